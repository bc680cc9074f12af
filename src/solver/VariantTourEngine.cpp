// SPDX-License-Identifier: GPL-3.0-or-later
// VariantTourEngine: the tour decider for any board and any piece. A completion of a position is
// a path that starts on the piece's square K and visits every free (unvisited) square exactly
// once, each step a jump of the piece. A piece's jumps come in mirrored pairs ((dx, dy) with
// (-dx, -dy)), so the jump graph is undirected: a square's ways in are its ways out. Every
// pruning below names a property that all such paths have in any undirected graph; a position
// without it has no completion, so refusing it never loses a tour. The one that needs more than
// that, the colour count, is used only where the graph is bipartite by the board's colours.
//
// Sets of squares are a few 64-bit words (one for boards up to 64 squares, two up to 128, four
// up to 256): the search is built once per size.
#include "solver/VariantTourEngine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <system_error>
#include <thread>

namespace {

// ---------------------------------------------------------------- sets of squares

template <int W> struct Set {
    uint64_t Word[W] = {};

    bool Test(int S) const { return (Word[S >> 6] >> (S & 63)) & 1; }
    void Add(int S) { Word[S >> 6] |= uint64_t{1} << (S & 63); }
    void Remove(int S) { Word[S >> 6] &= ~(uint64_t{1} << (S & 63)); }
    bool Any() const {
        uint64_t Or = 0;
        for (int I = 0; I < W; ++I) Or |= Word[I];
        return Or != 0;
    }
    int Count() const {
        int N = 0;
        for (int I = 0; I < W; ++I) N += std::popcount(Word[I]);
        return N;
    }
    // The lowest square, or -1.
    int First() const {
        for (int I = 0; I < W; ++I)
            if (Word[I]) return I * 64 + std::countr_zero(Word[I]);
        return -1;
    }
    // Two or more squares.
    bool Several() const {
        int N = 0;
        for (int I = 0; I < W; ++I) {
            if (Word[I] & (Word[I] - 1)) return true;
            N += Word[I] != 0;
        }
        return N > 1;
    }
    Set operator&(const Set& O) const {
        Set R;
        for (int I = 0; I < W; ++I) R.Word[I] = Word[I] & O.Word[I];
        return R;
    }
    Set operator|(const Set& O) const {
        Set R;
        for (int I = 0; I < W; ++I) R.Word[I] = Word[I] | O.Word[I];
        return R;
    }
    Set Without(const Set& O) const {
        Set R;
        for (int I = 0; I < W; ++I) R.Word[I] = Word[I] & ~O.Word[I];
        return R;
    }
    Set& operator|=(const Set& O) {
        for (int I = 0; I < W; ++I) Word[I] |= O.Word[I];
        return *this;
    }
    bool operator==(const Set& O) const {
        for (int I = 0; I < W; ++I)
            if (Word[I] != O.Word[I]) return false;
        return true;
    }
    template <typename F> void ForEach(F&& Do) const {
        for (int I = 0; I < W; ++I)
            for (uint64_t Rest = Word[I]; Rest; Rest &= Rest - 1)
                Do(I * 64 + std::countr_zero(Rest));
    }
    static Set Of(int S) {
        Set R;
        R.Add(S);
        return R;
    }
};

// The set moved By squares up (By > 0) or down the index.
template <int W> Set<W> Shifted(const Set<W>& A, int By) {
    Set<W> R;
    if (By >= 0) {
        const int Q = By / 64, B = By % 64;
        for (int I = W - 1; I >= Q; --I) {
            uint64_t V = A.Word[I - Q] << B;
            if (B && I - Q - 1 >= 0) V |= A.Word[I - Q - 1] >> (64 - B);
            R.Word[I] = V;
        }
    } else {
        const int Q = -By / 64, B = -By % 64;
        for (int I = 0; I + Q < W; ++I) {
            uint64_t V = A.Word[I + Q] >> B;
            if (B && I + Q + 1 < W) V |= A.Word[I + Q + 1] << (64 - B);
            R.Word[I] = V;
        }
    }
    return R;
}

// ---------------------------------------------------------------- the board's jump graph

constexpr int TieOrders = 8;
constexpr int MaxTargets = 80; // 14 leaps: 4 + 4 + 4 + 8 + 4 + 4 + 8 + 8 + 4 + 4 + 8 + 8 + 8 + 4

template <int W> struct Graph {
    int N = 0;
    Set<W> Board;
    std::vector<Set<W>> Adj;
    std::vector<std::vector<uint8_t>> Targets; // in the variant's jump order
    // The whole jump set as shifts: jump j moves square S by By[j]; From[j] holds the squares
    // whose target is on the board.
    std::vector<int> By;
    std::vector<Set<W>> From;
    bool Bipartite = false; // every jump changes colour
    Set<W> Colour[2];       // colour 0 where X + Y is even
    std::array<std::vector<uint8_t>, TieOrders> TieRank;

    explicit Graph(const Variant& V) {
        N = V.Squares();
        Adj.resize(size_t(N));
        Targets.resize(size_t(N));
        for (int S = 0; S < N; ++S) {
            Board.Add(S);
            Colour[V.IsLight(S) ? 0 : 1].Add(S);
            for (const uint8_t T : V.Targets(S)) {
                Adj[size_t(S)].Add(T);
                Targets[size_t(S)].push_back(T);
            }
        }
        for (const Jump& J : V.Jumps()) {
            Set<W> Sources;
            for (int S = 0; S < N; ++S)
                if (V.OnBoard(V.SquareX(S) + J.DX, V.SquareY(S) + J.DY)) Sources.Add(S);
            By.push_back(J.DX * V.Height() + J.DY);
            From.push_back(Sources);
        }
        Bipartite = V.ChangesColour();
        // Ties: the first order prefers the square farther from the centre (squares near the
        // edge have few ways in and are the first to be cut off); the others are fixed random
        // orders, for the restarts.
        const int MaxDistance =
            (V.Width() - 1) * (V.Width() - 1) + (V.Height() - 1) * (V.Height() - 1);
        uint64_t Seed = 0x2545F4914F6CDD1Dull;
        for (int Order = 0; Order < TieOrders; ++Order) {
            TieRank[size_t(Order)].resize(size_t(N));
            for (int S = 0; S < N; ++S) {
                const int DX = 2 * V.SquareX(S) - (V.Width() - 1);
                const int DY = 2 * V.SquareY(S) - (V.Height() - 1);
                Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
                TieRank[size_t(Order)][size_t(S)] =
                    Order == 0 ? static_cast<uint8_t>((MaxDistance - DX * DX - DY * DY) / 2)
                               : static_cast<uint8_t>(Seed >> 56);
            }
        }
    }

    Set<W> Attacks(const Set<W>& S) const {
        Set<W> Reached;
        for (size_t J = 0; J < By.size(); ++J) Reached |= Shifted(S & From[J], By[J]);
        return Reached;
    }
    // The squares with at least one and at least two jumps from a square of S.
    void Covered(const Set<W>& S, Set<W>& One, Set<W>& Two) const {
        for (size_t J = 0; J < By.size(); ++J) {
            const Set<W> Reached = Shifted(S & From[J], By[J]);
            Two |= One & Reached;
            One |= Reached;
        }
    }
};

// ---------------------------------------------------------------- forced edges
//
// Think of a completion K = P0, P1, ..., Pn as a cycle through one extra point Z ("the end"):
// K - P1 - ... - Pn - Z - K. In that cycle every free square has exactly two neighbours (a
// jump or Z), K has exactly one jump, and Z has exactly one free square. So:
//  - a free square with exactly two possible neighbours left uses both ("forced"); K with one
//    possible jump uses it;
//  - a square whose needed neighbours are all forced uses no other: its remaining jumps (and
//    its link to Z) are struck out;
//  - a square with fewer possible neighbours than it needs, a second free square forced to Z,
//    or no square left that may link to Z, means no completion;
//  - forced jumps form chains; a jump joining the two ends of one chain would close a loop,
//    which a path never has, so it is struck out (forcing it is a contradiction);
//  - the chain that starts at K ends the tour only if it already covers every free square, so
//    until then its far end may not link to Z;
//  - pigeonhole: a free square with two jumps left that may still link to Z uses both jumps
//    unless it is the last square, and only one square is last; a square with room for R more
//    neighbours cannot serve R + 2 such squares, and with R + 1 of them one is the last square.
// None of this looks at the board's shape: it holds in any undirected graph. Only squares of
// the colour the last square must have (see the colour count) may link to Z.
// One object serves every position of a search (its tables are large for a stack frame).
template <int W> class ForcedEdges {
public:
    explicit ForcedEdges(const Graph<W>& Jumps) : G(Jumps) {}

    // False when the position is doomed; else the surviving jumps from the piece in Moves.
    bool Run(const Set<W>& Free, int Knight, const Set<W>& MayEnd, bool UsePigeonhole,
             bool UseProbing, Set<W>& Moves) {
        K = Knight;
        WithPigeonhole = UsePigeonhole;
        Contradiction = false;
        ZForced = Set<W>{};
        N = Free.Count();
        All = Free;
        All.Add(Knight);
        All.ForEach([&](int V) {
            Adj[V] = G.Adj[size_t(V)] & All;
            Forced[V] = Set<W>{};
            End[V] = static_cast<uint16_t>(V);
            Size[V] = 1;
        });
        ZFree = MayEnd & Free;
        Work = All;
        if (!ZFree.Any()) return false;
        Settle();
        if (UseProbing && !Contradiction) Probe();
        Moves = Adj[K];
        return !Contradiction;
    }

    // The search over jumps instead of moves, on the state Run left (which must hold): pick the
    // unsettled square with the fewest ways left and one of its open jumps (or its link to the
    // end); a completion either uses it or does not, so forcing it in a copy and, when that
    // fails, striking it out here covers every completion. When every square has exactly the
    // neighbours it needs, the forced jumps are a path from the piece through every free square
    // (they never close a loop): a completion, written into Path. 1: found; 0: none exists; -1:
    // Abort() said stop.
    template <typename F> int Branch(int* Path, int64_t& Count, F&& Abort) {
        for (;;) {
            if (Contradiction || !Connected()) return 0;
            ++Count;
            if (Abort()) return -1;
            int V = -1, Best = INT_MAX;
            All.ForEach([&](int S) {
                if (ForcedCount(S) >= Need(S)) return;
                const int Deg = Degree(S);
                if (Deg < Best) Best = Deg, V = S;
            });
            if (V < 0) return Walk(Path) ? 1 : -1;
            int T = -1;
            Best = INT_MAX;
            Adj[V].Without(Forced[V]).ForEach([&](int S) {
                const int Deg = Degree(S);
                if (Deg < Best) Best = Deg, T = S;
            });
            if (!Deeper) Deeper = std::make_unique<ForcedEdges>(G);
            ForcedEdges& Child = *Deeper;
            CopyInto(Child);
            if (T >= 0)
                Child.Force(V, T);
            else
                Child.ForceZ(V);
            Child.Settle();
            const int Result = Child.Branch(Path, Count, Abort);
            if (Result != 0) return Result;
            if (T >= 0)
                StrikeOut(V, T);
            else
                StrikeOutZ(V);
            Settle();
        }
    }

private:
    std::unique_ptr<ForcedEdges> Deeper; // Branch's copy, one level down

    // Every square reachable from the piece over the jumps left.
    bool Connected() const {
        Set<W> Seen = Set<W>::Of(K), Front = Seen;
        while (Front.Any()) {
            Set<W> Next;
            Front.ForEach([&](int V) { Next |= Adj[V]; });
            Front = Next.Without(Seen);
            Seen |= Front;
        }
        return Seen == All;
    }
    // The forced jumps from the piece, as a completion, checked square by square.
    bool Walk(int* Path) const {
        Set<W> Seen = Set<W>::Of(K);
        int Prev = -1, At = K;
        for (int I = 0; I < N; ++I) {
            const Set<W> Ahead = Prev < 0 ? Forced[At] : Forced[At].Without(Set<W>::Of(Prev));
            const int Next = Ahead.First();
            if (Next < 0 || Seen.Test(Next) || !G.Adj[size_t(At)].Test(Next)) return false;
            Seen.Add(Next);
            Path[I] = Next;
            Prev = At;
            At = Next;
        }
        return Seen == All;
    }

    const Graph<W>& G;
    int K = 0;
    bool WithPigeonhole = true;
    int N = 0;
    Set<W> All;
    Set<W> Adj[Variant::MaxSquares];
    Set<W> Forced[Variant::MaxSquares];
    uint16_t End[Variant::MaxSquares];  // at a chain's end: its other end
    uint16_t Size[Variant::MaxSquares]; // at a chain's end: the squares in the chain
    Set<W> ZFree, ZForced, Work;
    bool Contradiction = false;
    std::unique_ptr<ForcedEdges> Trial; // Probe's copy

    // Striking out and forcing until nothing changes.
    void Settle() {
        for (;;) {
            while (!Contradiction) {
                const int V = Work.First();
                if (V < 0) break;
                Work.Remove(V);
                Examine(V);
            }
            if (Contradiction || !WithPigeonhole || !Pigeonhole()) break;
        }
    }

    // Probing: every step above is a sound deduction, so when a copy of the state in which the
    // jump V-T is struck out runs into a contradiction, no completion goes without that jump,
    // and it is forced (in any graph). Tried on the open jumps of squares with exactly one
    // neighbour more than they need, where one forced jump settles the square; each success can
    // settle others, so the round repeats until a whole round forces nothing. The trials run on
    // a second object, so one position's probing copies the state once per trial and no more.
    void Probe() {
        if (!Trial) Trial = std::make_unique<ForcedEdges>(G);
        for (bool Changed = true; Changed && !Contradiction;) {
            Changed = false;
            All.ForEach([&](int V) {
                if (Changed || Contradiction || !Tight(V)) return;
                Adj[V].Without(Forced[V]).ForEach([&](int T) {
                    if (Changed || Contradiction || (T < V && Tight(T))) return; // tried from T
                    CopyInto(*Trial);
                    Trial->StrikeOut(V, T);
                    Trial->Settle();
                    if (Trial->Contradiction) {
                        Force(V, T);
                        Settle();
                        Changed = true;
                    }
                });
            });
        }
    }
    // A square with one jump (or link to the end) more than it still needs.
    bool Tight(int V) const { return ForcedCount(V) < Need(V) && Degree(V) == Need(V) + 1; }
    void CopyInto(ForcedEdges& To) const {
        To.K = K;
        To.WithPigeonhole = WithPigeonhole;
        To.N = N;
        To.All = All;
        All.ForEach([&](int V) {
            To.Adj[V] = Adj[V];
            To.Forced[V] = Forced[V];
            To.End[V] = End[V];
            To.Size[V] = Size[V];
        });
        To.ZFree = ZFree;
        To.ZForced = ZForced;
        To.Work = Work;
        To.Contradiction = Contradiction;
    }

    int Need(int V) const { return V == K ? 1 : 2; }
    int Degree(int V) const { return Adj[V].Count() + (ZFree.Test(V) ? 1 : 0); }
    int ForcedCount(int V) const { return Forced[V].Count() + (ZForced.Test(V) ? 1 : 0); }

    void Examine(int V) {
        const int Needed = Need(V), Deg = Degree(V), Fixed = ForcedCount(V);
        if (Deg < Needed) {
            Contradiction = true;
        } else if (Fixed == Needed && Deg > Needed) {
            Adj[V].Without(Forced[V]).ForEach([&](int T) { StrikeOut(V, T); });
            if (ZFree.Test(V) && !ZForced.Test(V)) StrikeOutZ(V);
        } else if (Deg == Needed && Fixed < Needed) {
            Adj[V].Without(Forced[V]).ForEach([&](int T) {
                if (!Contradiction) Force(V, T);
            });
            if (!Contradiction && ZFree.Test(V) && !ZForced.Test(V)) ForceZ(V);
        }
    }

    bool Pigeonhole() {
        Set<W> TwoLeft;
        ZFree.ForEach([&](int V) {
            if (Adj[V].Count() == 2) TwoLeft.Add(V);
        });
        if (!TwoLeft.Any()) return false;
        const Set<W> Work0 = Work, ZFree0 = ZFree;
        const Set<W> Around = G.Attacks(TwoLeft) & All;
        Around.ForEach([&](int V) {
            if (Contradiction) return;
            const Set<W> Open = Adj[V].Without(Forced[V]);
            const Set<W> Claims = Open & TwoLeft;
            const int Room = Need(V) - ForcedCount(V);
            const int Count = Claims.Count();
            if (Count <= Room) return;
            if (Count > Room + 1) {
                Contradiction = true;
                return;
            }
            Open.Without(Claims).ForEach([&](int T) { StrikeOut(V, T); });
            if (ZFree.Test(V) && !ZForced.Test(V)) StrikeOutZ(V);
            if (!Contradiction)
                ZFree.Without(Claims).ForEach([&](int T) {
                    if (!Contradiction) StrikeOutZ(T);
                });
        });
        return Contradiction || !(Work == Work0) || !(ZFree == ZFree0);
    }

    void StrikeOut(int A, int B) {
        Adj[A].Remove(B);
        Adj[B].Remove(A);
        Work.Add(A);
        Work.Add(B);
    }
    void StrikeOutZ(int V) {
        ZFree.Remove(V);
        Work.Add(V);
        if (!ZFree.Any()) Contradiction = true;
    }

    void Force(int A, int B) {
        if (Forced[A].Test(B)) return;
        if (ForcedCount(A) >= Need(A) || ForcedCount(B) >= Need(B)) {
            Contradiction = true;
            return;
        }
        const int EndA = End[A], EndB = End[B];
        if (EndA == B) { // would close a loop
            Contradiction = true;
            return;
        }
        Forced[A].Add(B);
        Forced[B].Add(A);
        const auto Joined = static_cast<uint16_t>(Size[A] + Size[B]);
        End[EndA] = static_cast<uint16_t>(EndB);
        End[EndB] = static_cast<uint16_t>(EndA);
        Size[EndA] = Size[EndB] = Joined;
        Work.Add(A);
        Work.Add(B);
        if (Adj[EndA].Without(Forced[EndA]).Test(EndB)) StrikeOut(EndA, EndB);
        if (EndA == K || EndB == K) {
            const int Far = EndA == K ? EndB : EndA;
            if (Joined < N + 1) {
                if (ZForced.Test(Far))
                    Contradiction = true;
                else if (ZFree.Test(Far))
                    StrikeOutZ(Far);
            }
        }
    }

    void ForceZ(int V) {
        if (ZForced.Any() || ForcedCount(V) >= 2) { // Z takes one free square only
            Contradiction = true;
            return;
        }
        ZForced = Set<W>::Of(V);
        Work.Add(V);
        ZFree.Without(ZForced).ForEach([&](int T) {
            if (!Contradiction) StrikeOutZ(T);
        });
        if (End[V] == K && Size[V] < N + 1) Contradiction = true;
    }
};

// ---------------------------------------------------------------- cut squares
//
// P1 .. Pn are all free and each is a jump from the one before. Take K away and what is left of
// the path is one piece: the free squares are connected. Take away a free square V instead and
// at most two pieces are left, the one before V (with K) and the one after it, which runs to the
// last square. So the free squares and K without V fall into at most two connected parts, and
// when they fall into two, the part without K holds the path's end. A depth-first search from K
// finds every such V and its part at once: the parts are subtrees of the search, so any two are
// nested or apart, and two parts apart would need two last squares. False when the position is
// doomed; else MayEnd keeps only the squares that can still be last.
template <int W> bool CutSquares(const Graph<W>& G, const Set<W>& Free, int K, Set<W>& MayEnd) {
    int16_t Disc[Variant::MaxSquares], Low[Variant::MaxSquares], Finish[Variant::MaxSquares];
    int16_t Parent[Variant::MaxSquares], Next[Variant::MaxSquares], Order[Variant::MaxSquares + 1];
    uint8_t Cuts[Variant::MaxSquares];
    int16_t Stack[Variant::MaxSquares + 1];
    Set<W> All = Free;
    All.Add(K);
    All.ForEach([&](int V) {
        Disc[V] = -1;
        Cuts[V] = 0;
    });
    int Time = 0, Top = 0, RootChildren = 0;
    int Lo = 1, Hi = 0; // the squares that may be last: Order[Lo .. Hi - 1]
    const auto Enter = [&](int V, int From) {
        Disc[V] = Low[V] = static_cast<int16_t>(Time);
        Order[Time++] = static_cast<int16_t>(V);
        Parent[V] = static_cast<int16_t>(From);
        Next[V] = 0;
        Stack[Top++] = static_cast<int16_t>(V);
    };
    Enter(K, -1);
    Hi = INT16_MAX;
    while (Top > 0) {
        const int V = Stack[Top - 1];
        const std::vector<uint8_t>& Targets = G.Targets[size_t(V)];
        if (Next[V] < static_cast<int>(Targets.size())) {
            const int U = Targets[size_t(Next[V]++)];
            if (!All.Test(U)) continue;
            if (Disc[U] < 0) {
                if (V == K) ++RootChildren;
                Enter(U, V);
            } else if (U != Parent[V]) {
                Low[V] = std::min(Low[V], Disc[U]);
            }
            continue;
        }
        --Top;
        Finish[V] = static_cast<int16_t>(Time);
        const int P = Parent[V];
        if (P < 0) break;
        Low[P] = std::min(Low[P], Low[V]);
        if (P != K && Low[V] >= Disc[P]) {
            if (++Cuts[P] >= 2) return false; // three parts without P
            Lo = std::max(Lo, static_cast<int>(Disc[V]));
            Hi = std::min(Hi, static_cast<int>(Finish[V]));
            if (Lo >= Hi) return false; // two parts apart, each with the last square
        }
    }
    if (Time != All.Count() || RootChildren != 1) return false; // not connected without K
    Hi = std::min(Hi, Time);
    Set<W> Region;
    for (int I = Lo; I < Hi; ++I) Region.Add(Order[I]);
    MayEnd = MayEnd & Region;
    return (MayEnd & Free).Any();
}

// ---------------------------------------------------------------- the degree bound
//
// For a piece that changes colour at every jump: the completion's n jumps each join a square of
// K's colour to one of the other colour, and each free square is an end of at most two of them,
// K of one. So the jumps between the two colours must hold n jumps with at most two at each free
// square and one at K (a flow from one colour to the other). The colour count makes one side's
// capacities add up to n exactly (the other colour when n is even, K's when it is odd), so every
// square of that side must be filled. Augmenting paths find the largest such set of jumps; when
// they can no longer add one from any square of that side and a square is not filled, there is
// no completion. Every augmenting path starts at a square of that side with room left, so when
// a whole pass adds none the set is the largest there is.
template <int W> class DegreeBound {
public:
    explicit DegreeBound(const Graph<W>& Jumps) : G(Jumps) {}

    // False when the jumps cannot hold a completion.
    bool Holds(const Set<W>& Free, int Knight) {
        K = Knight;
        All = Free;
        All.Add(K);
        const int N = Free.Count();
        const int Own = G.Colour[0].Test(K) ? 0 : 1;
        const Set<W> Side = All & G.Colour[(N % 2 == 0) ? 1 - Own : Own];
        Other = All.Without(Side);
        All.ForEach([&](int V) {
            Load[V] = 0;
            Partner[V][0] = Partner[V][1] = -1;
        });
        bool Added = true, Short = true;
        while (Added && Short) {
            Added = false;
            Short = false;
            Side.ForEach([&](int V) {
                while (Load[V] < Capacity(V)) {
                    Seen = Set<W>{};
                    if (!Augment(V)) {
                        Short = true;
                        break;
                    }
                    Added = true;
                }
            });
        }
        return !Short;
    }

private:
    const Graph<W>& G;
    int K = 0;
    Set<W> All, Other, Seen;
    int8_t Load[Variant::MaxSquares];
    int16_t Partner[Variant::MaxSquares][2]; // the side's squares joined to a square (either side)

    int Capacity(int V) const { return V == K ? 1 : 2; }
    bool Joined(int V, int T) const { return Partner[T][0] == V || Partner[T][1] == V; }
    void Join(int V, int T) {
        Partner[T][Partner[T][0] < 0 ? 0 : 1] = static_cast<int16_t>(V);
        ++Load[T];
        ++Load[V];
    }
    void Leave(int V, int T) {
        Partner[T][Partner[T][0] == V ? 0 : 1] = -1;
        --Load[T];
        --Load[V];
    }

    // One more jump at V (a square of the side), moving others' jumps along the way if need be.
    bool Augment(int V) {
        bool Done = false;
        (G.Adj[size_t(V)] & Other).ForEach([&](int T) {
            if (Done || Seen.Test(T) || Joined(V, T)) return;
            Seen.Add(T);
            if (Load[T] < Capacity(T)) {
                Join(V, T);
                Done = true;
                return;
            }
            for (int I = 0; I < 2 && !Done; ++I) {
                const int S = Partner[T][I];
                if (S < 0 || S == V) continue;
                // S gives up T if it can find another jump.
                Leave(S, T);
                if (Augment(S)) {
                    Join(V, T);
                    Done = true;
                } else {
                    Join(S, T);
                }
            }
        });
        return Done;
    }
};

// ---------------------------------------------------------------- the prunings

template <int W> struct Scratch {
    std::unique_ptr<ForcedEdges<W>> Edges;
    std::unique_ptr<DegreeBound<W>> Degrees;
    explicit Scratch(const Graph<W>& G)
        : Edges(std::make_unique<ForcedEdges<W>>(G)), Degrees(std::make_unique<DegreeBound<W>>(G)) {
    }
};

template <int W>
bool Prune(const Graph<W>& G, Scratch<W>& Work, uint32_t Rules, const Set<W>& Free, int Knight,
           Set<W>& Moves, bool WithDegrees = true, bool WithProbing = true) {
    Moves = G.Adj[size_t(Knight)] & Free;
    // The rule of the game itself: with squares left, the piece needs a jump.
    if (!Moves.Any()) return false;
    const int Left = Free.Count();

    // The colour count, for a piece that changes colour at every jump: P1, P3, ... have the
    // colour opposite to K's and P2, P4, ... K's own. Of the free squares, ceil(n / 2) must be
    // of the other colour, and the last square Pn has K's colour exactly when n is even.
    Set<W> MayEnd = G.Board;
    if ((Rules & TourRules::Parity) && G.Bipartite) {
        const int Own = G.Colour[0].Test(Knight) ? 0 : 1;
        if ((Free & G.Colour[1 - Own]).Count() != Left - Left / 2) return false;
        MayEnd = G.Colour[Own ^ (Left & 1)];
    }

    if (Rules & (TourRules::Unreachable | TourRules::SingleWayIn)) {
        Set<W> One, Two;
        Set<W> Around = Free;
        Around.Add(Knight);
        G.Covered(Around, One, Two);
        // Every free square is entered from P(i-1), a free square or K.
        if ((Rules & TourRules::Unreachable) && Free.Without(One).Any()) return false;
        // A free square with one neighbour among the free squares and K is an end of the path;
        // K is the other end, so it is Pn: only one square can be, with Pn's colour.
        if (Rules & TourRules::SingleWayIn) {
            const Set<W> Single = (Free & One).Without(Two);
            if (Single.Several()) return false;
            if (Single.Without(MayEnd).Any()) return false;
        }
    }

    if ((Rules & TourRules::CutOff) && !CutSquares(G, Free, Knight, MayEnd)) return false;

    // The degree bound needs the colour count to hold (see DegreeBound).
    if (WithDegrees && (Rules & TourRules::ForcedEdges) && (Rules & TourRules::Parity) &&
        G.Bipartite && !Work.Degrees->Holds(Free, Knight))
        return false;

    if (Rules & TourRules::ForcedEdges) {
        if (!Work.Edges->Run(Free, Knight, MayEnd, (Rules & TourRules::Pigeonhole) != 0,
                             WithProbing && (Rules & TourRules::Probing) != 0, Moves))
            return false;
        if (!Moves.Any()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- the refuted table

// Positions proved to have no completion, keyed by the free squares and the piece's square
// (which decide the answer whatever moves led there). Direct-mapped.
template <int W> struct RefutedTable {
    static constexpr int Bits = 16;
    struct Slot {
        Set<W> Free;
        int32_t Knight = -1;
        uint32_t Generation = 0;
    };
    std::vector<Slot> Slots = std::vector<Slot>(size_t{1} << Bits);
    uint32_t Generation = 1;
    static size_t Hash(const Set<W>& Free, int Knight) {
        uint64_t H = uint64_t(Knight) * 0x9E3779B97F4A7C15ull;
        for (int I = 0; I < W; ++I) H = (H ^ Free.Word[I]) * 0xBF58476D1CE4E5B9ull;
        return static_cast<size_t>(H >> (64 - Bits));
    }
    bool Contains(const Set<W>& Free, int Knight) const {
        const Slot& S = Slots[Hash(Free, Knight)];
        return S.Knight == Knight && S.Generation == Generation && S.Free == Free;
    }
    void Add(const Set<W>& Free, int Knight) {
        Slots[Hash(Free, Knight)] = {Free, Knight, Generation};
    }
    void Clear() {
        if (++Generation == 0) {
            Slots.assign(Slots.size(), Slot{});
            Generation = 1;
        }
    }
};

// ---------------------------------------------------------------- the search

class SearchCore {
public:
    virtual ~SearchCore() = default;
    virtual TourAnswer Decide(const BoardSquares& Visited, int Knight,
                              TourEngine::Clock::time_point Deadline,
                              const std::atomic<bool>* Stop) = 0;
    virtual TourAnswer DecideByJumps(const BoardSquares& Visited, int Knight,
                                     TourEngine::Clock::time_point Deadline,
                                     const std::atomic<bool>* Stop) = 0;
    virtual bool RefutedAtOnce(const BoardSquares& Visited, int Knight) = 0;
    virtual void Clear() = 0;
};

constexpr int64_t FirstBudget = 1000;
constexpr int64_t DegreesAfter = 2000; // the nodes of a search before it uses the degree bound
constexpr int64_t ProbeAfter = 64;     // and before it probes
constexpr int64_t BudgetGrowth = 4;
constexpr int64_t WanderUnit = 1000; // the second search's shortest attempt

template <int W> class Core final : public SearchCore {
public:
    // SecondAfter: the nodes before the second search joins (0: it never does).
    Core(const Variant& V, uint32_t EnabledRules, int64_t SecondAfter)
        : Source(V), G(V), Work(G), Rules(EnabledRules), HelperAfter(SecondAfter) {}
    ~Core() override { StopHelper(); }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    TourAnswer Decide(const BoardSquares& Visited, int Knight, TourEngine::Clock::time_point Until,
                      const std::atomic<bool>* StopFlag) override {
        TourAnswer Answer;
        Deadline = Until;
        Stop = StopFlag;
        Aborted = false;
        Nodes = TableHits = 0;
        if ((StopFlag && StopFlag->load()) || TourEngine::Clock::now() >= Until) return Answer;
        Root = FreeSquares(Visited, Knight);
        RootKnight = Knight;
        // Restarts: each attempt is a complete search in its own tie order, broken off when
        // its nodes run out; only finished refutations enter the table, and those hold whatever
        // the order, so the first attempt that finishes decides. The last one has no limit but
        // the deadline.
        const bool Restarting = (Rules & TourRules::Restarts) != 0;
        int64_t Budget = FirstBudget;
        int Result = -1;
        for (int Attempt = 0; Attempt < TieOrders; ++Attempt) {
            const bool Last = !Restarting || Attempt + 1 == TieOrders;
            TieRank = Attempt > 0 || (Rules & TourRules::EdgeFirst)
                          ? G.TieRank[size_t(Attempt)].data()
                          : nullptr;
            NodeBudget = Last ? INT64_MAX : Nodes + Budget;
            Budget *= BudgetGrowth;
            Result = Search(Root, Knight, 0);
            if (Result >= 0 || Aborted || Last) break;
        }
        const bool Joined = HelpersRunning;
        const TourAnswer* Helped = StopHelper();
        Answer.Nodes = Nodes + (Joined ? HelperNodes(&TourAnswer::Nodes) : 0);
        Answer.TableHits = TableHits + (Joined ? HelperNodes(&TourAnswer::TableHits) : 0);
        if (Result == 1) {
            Answer.Verdict = TourVerdict::Possible;
            Answer.Completion.assign(Path.begin(), Path.begin() + Root.Count());
        } else if (Result == 0) {
            Answer.Verdict = TourVerdict::Impossible;
        } else if (Helped) {
            Answer.Verdict = Helped->Verdict;
            Answer.Completion = Helped->Completion;
        }
        return Answer;
    }

    TourAnswer DecideByJumps(const BoardSquares& Visited, int Knight,
                             TourEngine::Clock::time_point Until,
                             const std::atomic<bool>* StopFlag) override {
        if ((StopFlag && StopFlag->load()) || TourEngine::Clock::now() >= Until) return {};
        return Sweep(FreeSquares(Visited, Knight), Knight, Until, StopFlag);
    }

    bool RefutedAtOnce(const BoardSquares& Visited, int Knight) override {
        const Set<W> Free = FreeSquares(Visited, Knight);
        if (!Free.Any()) return false;
        Set<W> Moves;
        return !Prune(G, Work, Rules, Free, Knight, Moves);
    }

    void Clear() override {
        Refutations.Clear();
        for (Companion& C : Helpers)
            if (C.Search) C.Search->Refutations.Clear();
    }

private:
    Variant Source;
    Graph<W> G;
    Scratch<W> Work;
    uint32_t Rules;
    int64_t HelperAfter;
    RefutedTable<W> Refutations;
    Set<W> Root;
    int RootKnight = 0;

    // The portfolio: a search that has run HelperAfter positions without an answer is joined by
    // two others, each on a thread of its own with its own graph, table and scratch: one that
    // branches over jumps instead of moves (Sweep: it refutes and completes many positions that
    // defeat the search over moves), and one that restarts in random tie orders (short attempts
    // first, then longer ones; Wander: the way to find a completion that the fixed orders miss).
    // Each search's answer is sound alone (a completion is a completion; a finished refutation
    // holds in any order), so whichever finishes first answers, the fixed search's answer
    // winning a tie and then the first companion's. Below HelperAfter positions no thread
    // starts and every answer is the fixed search's own.
    enum class Way : uint8_t { Moves, Jumps, Restarts };
    struct Companion {
        std::unique_ptr<Core> Search;
        std::thread Thread;
        TourAnswer Answer;
    };
    std::array<Companion, 2> Helpers;
    std::atomic<bool> HelperStop{false}, HelperDone{false};
    bool HelpersRunning = false;

    void StartHelper() {
        if (!Helpers[0].Search) {
            Helpers[0].Search = std::make_unique<Core>(Source, Rules, 0);
            Helpers[0].Search->By = Way::Jumps;
            Helpers[1].Search = std::make_unique<Core>(Source, Rules, 0);
            Helpers[1].Search->By = Way::Restarts;
        }
        HelperStop = false;
        HelperDone = false;
        HelpersRunning = true;
        for (Companion& C : Helpers) {
            C.Answer = TourAnswer{};
            try {
                C.Thread = std::thread([this, &C] {
                    C.Answer = C.Search->By == Way::Jumps
                                   ? C.Search->Sweep(Root, RootKnight, Deadline, &HelperStop)
                                   : C.Search->Wander(Root, RootKnight, Deadline, &HelperStop);
                    if (C.Answer.Verdict != TourVerdict::Unknown) HelperStop = true; // the others
                    HelperDone.store(true, std::memory_order_release);
                });
            } catch (const std::system_error&) {
                break; // no more threads to be had: those started go on
            }
        }
    }
    // Stops and joins the other searches; the first of them with an answer, or null.
    const TourAnswer* StopHelper() {
        if (!HelpersRunning) return nullptr;
        HelpersRunning = false;
        HelperStop = true;
        const TourAnswer* Found = nullptr;
        for (Companion& C : Helpers) {
            if (!C.Thread.joinable()) continue;
            C.Thread.join();
            if (!Found && C.Answer.Verdict != TourVerdict::Unknown) Found = &C.Answer;
        }
        return Found;
    }
    int64_t HelperNodes(int64_t TourAnswer::*Field) const {
        int64_t Sum = 0;
        for (const Companion& C : Helpers) Sum += C.Answer.*Field;
        return Sum;
    }

    // The second search: attempts in fresh random tie orders, their node budgets following the
    // sequence 1, 1, 2, 1, 1, 2, 4, ... times WanderUnit, until one finishes.
    TourAnswer Wander(const Set<W>& Free, int Knight, TourEngine::Clock::time_point Until,
                      const std::atomic<bool>* StopFlag) {
        TourAnswer Answer;
        Deadline = Until;
        Stop = StopFlag;
        Aborted = false;
        Nodes = TableHits = 0;
        std::vector<uint8_t> Rank(size_t(G.N));
        uint64_t Seed = 0x9E3779B97F4A7C15ull;
        int Result = -1;
        for (int64_t Attempt = 1; Result < 0 && !Aborted; ++Attempt) {
            for (uint8_t& R : Rank) {
                Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
                R = static_cast<uint8_t>(Seed >> 56);
            }
            TieRank = Rank.data();
            NodeBudget = Nodes + WanderUnit * Luby(Attempt);
            Result = Search(Free, Knight, 0);
        }
        Answer.Nodes = Nodes;
        Answer.TableHits = TableHits;
        if (Result == 1) {
            Answer.Verdict = TourVerdict::Possible;
            Answer.Completion.assign(Path.begin(), Path.begin() + Free.Count());
        } else if (Result == 0) {
            Answer.Verdict = TourVerdict::Impossible;
        }
        return Answer;
    }
    // The search over jumps (ForcedEdges::Branch) from the position the prunings leave; it needs
    // the forced-edges rule, and answers Unknown without it.
    TourAnswer Sweep(const Set<W>& Free, int Knight, TourEngine::Clock::time_point Until,
                     const std::atomic<bool>* StopFlag) {
        TourAnswer Answer;
        if (!(Rules & TourRules::ForcedEdges)) return Answer;
        if (!Free.Any()) {
            Answer.Verdict = TourVerdict::Possible;
            return Answer;
        }
        Set<W> Moves;
        if (!Prune(G, Work, Rules, Free, Knight, Moves, true, !G.Bipartite)) {
            Answer.Verdict = TourVerdict::Impossible;
            return Answer;
        }
        int64_t Count = 0;
        const int Result = Work.Edges->Branch(Path.data(), Count, [&] {
            return (Count & 255) == 0 && ((StopFlag && StopFlag->load(std::memory_order_relaxed)) ||
                                          TourEngine::Clock::now() >= Until);
        });
        Answer.Nodes = Count;
        if (Result == 1) {
            Answer.Verdict = TourVerdict::Possible;
            Answer.Completion.assign(Path.begin(), Path.begin() + Free.Count());
        } else if (Result == 0) {
            Answer.Verdict = TourVerdict::Impossible;
        }
        return Answer;
    }
    // 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...: the I-th term (from 1).
    static int64_t Luby(int64_t I) {
        for (int64_t Size = 1;; Size = 2 * Size + 1) {
            if (Size == I) return (Size + 1) / 2;
            if (Size > I) return Luby(I - (Size - 1) / 2);
        }
    }
    TourEngine::Clock::time_point Deadline{};
    const std::atomic<bool>* Stop = nullptr;
    bool Aborted = false;
    int64_t Nodes = 0, TableHits = 0, NodeBudget = 0;
    const uint8_t* TieRank = nullptr;
    Way By = Way::Moves;
    std::array<int, Variant::MaxSquares> Path{};

    Set<W> FreeSquares(const BoardSquares& Visited, int Knight) const {
        Set<W> Free;
        for (int S = 0; S < G.N; ++S)
            if (!Visited[size_t(S)] && S != Knight) Free.Add(S);
        return Free;
    }

    // 1 when a completion was found (its squares in Path from Depth on), 0 when none exists,
    // -1 when the deadline passed, a stop was asked for or the attempt's nodes ran out.
    int Search(const Set<W>& Free, int Knight, int Depth) {
        if (!Free.Any()) return 1;
        ++Nodes;
        if (Nodes == HelperAfter) StartHelper();
        if (Nodes >= NodeBudget) return -1;
        if ((Nodes & 255) == 0) {
            if ((Stop && Stop->load(std::memory_order_relaxed)) ||
                TourEngine::Clock::now() >= Deadline ||
                (HelpersRunning && HelperDone.load(std::memory_order_acquire))) {
                Aborted = true;
                return -1;
            }
        }
        const bool UseTable = (Rules & TourRules::Refuted) != 0;
        if (UseTable && Refutations.Contains(Free, Knight)) {
            ++TableHits;
            return 0;
        }
        Set<W> Moves;
        // The degree bound costs more than the rest together: a search pays for it only once it
        // has shown itself long.
        // Probing likewise, and only for a piece that keeps its colour on some jump: for the
        // others the colour count and the degree bound decide long searches, and the trials
        // would only slow them.
        if (!Prune(G, Work, Rules, Free, Knight, Moves, Nodes > DegreesAfter,
                   !G.Bipartite && Nodes > ProbeAfter)) {
            if (UseTable) Refutations.Add(Free, Knight);
            return 0;
        }
        // Warnsdorff: the target with the fewest onward jumps first, ties by the attempt's
        // order and then the jump order, so the same position and table give the same answer.
        int Order[MaxTargets];
        int Keys[MaxTargets];
        int Count = 0;
        for (const uint8_t Target : G.Targets[size_t(Knight)]) {
            if (!Moves.Test(Target)) continue;
            const int Key = (G.Adj[Target] & Free).Count() * 256 + (TieRank ? TieRank[Target] : 0);
            int At = Count++;
            while (At > 0 && Keys[At - 1] > Key) {
                Keys[At] = Keys[At - 1];
                Order[At] = Order[At - 1];
                --At;
            }
            Keys[At] = Key;
            Order[At] = Target;
        }
        for (int I = 0; I < Count; ++I) {
            Set<W> Next = Free;
            Next.Remove(Order[I]);
            const int Result = Search(Next, Order[I], Depth + 1);
            if (Result == 1) {
                Path[size_t(Depth)] = Order[I];
                return 1;
            }
            if (Result < 0) return -1;
        }
        if (UseTable) Refutations.Add(Free, Knight);
        return 0;
    }
};

} // namespace

BoardSquares VisitedSquares(const int* Squares, int Count) {
    BoardSquares Visited;
    for (int I = 0; I < Count; ++I) Visited.set(size_t(Squares[I]));
    return Visited;
}

struct VariantTourEngine::State {
    Variant V;
    std::unique_ptr<SearchCore> Core;
};

VariantTourEngine::VariantTourEngine(uint32_t EnabledRules, int64_t SecondSearchFrom)
    : Rules(EnabledRules), SecondAfter(SecondSearchFrom), Default(EnabledRules) {}

VariantTourEngine::~VariantTourEngine() = default;

VariantTourEngine::State& VariantTourEngine::For(const Variant& V) {
    if (!Search || !(Search->V == V)) {
        auto Made = std::make_unique<State>();
        Made->V = V;
        if (V.Squares() <= 64)
            Made->Core = std::make_unique<Core<1>>(V, Rules, SecondAfter);
        else if (V.Squares() <= 128)
            Made->Core = std::make_unique<Core<2>>(V, Rules, SecondAfter);
        else
            Made->Core = std::make_unique<Core<4>>(V, Rules, SecondAfter);
        Search = std::move(Made);
    }
    return *Search;
}

TourAnswer VariantTourEngine::Decide(const Variant& V, const BoardSquares& Visited, int Piece,
                                     Clock::time_point Deadline, const std::atomic<bool>* Stop) {
    return For(V).Core->Decide(Visited, Piece, Deadline, Stop);
}

TourAnswer VariantTourEngine::DecideByJumps(const Variant& V, const BoardSquares& Visited,
                                            int Piece, Clock::time_point Deadline,
                                            const std::atomic<bool>* Stop) {
    return For(V).Core->DecideByJumps(Visited, Piece, Deadline, Stop);
}

bool VariantTourEngine::RefutedAtOnce(const Variant& V, const BoardSquares& Visited, int Piece) {
    return For(V).Core->RefutedAtOnce(Visited, Piece);
}

void VariantTourEngine::ClearTable() {
    if (Search) Search->Core->Clear();
    Default.ClearTable();
}

// ---------------------------------------------------------------- a game's history

namespace {

uint64_t ClassicMask(const std::vector<int>& Squares, int Count) {
    return VisitedMask(Squares.data(), Count);
}

} // namespace

VariantAnalysis AnalyseVariantGame(VariantTourEngine& Engine, const Variant& V,
                                   const std::vector<int>& Squares,
                                   TourEngine::Clock::time_point Deadline,
                                   const std::atomic<bool>* Stop) {
    VariantAnalysis Result;
    const int Count = static_cast<int>(Squares.size());
    if (Count == 0) return Result;
    const auto Decide = [&](int Moves) {
        if (V.IsDefault())
            return Engine.DefaultEngine().Decide(ClassicMask(Squares, Moves),
                                                 Squares[size_t(Moves) - 1], Deadline, Stop);
        return Engine.Decide(V, VisitedSquares(Squares.data(), Moves), Squares[size_t(Moves) - 1],
                             Deadline, Stop);
    };
    const TourAnswer Now = Decide(Count);
    Result.Verdict = Now.Verdict;
    if (Now.Verdict == TourVerdict::Possible) {
        if (!Now.Completion.empty()) Result.NextSquare = Now.Completion.front();
        return Result;
    }
    if (Now.Verdict != TourVerdict::Impossible) return Result;
    Result.Reason = ExplainVariantLoss(V, VisitedSquares(Squares.data(), Count), Squares.back());
    // A completion of a later position, after the moves that led there, completes every earlier
    // one; so every position after a doomed one is doomed too, and walking back the first
    // position with a completion is the last one the game had.
    for (int Moves = Count - 1; Moves >= 1; --Moves) {
        const TourAnswer Earlier = Decide(Moves);
        if (Earlier.Verdict == TourVerdict::Unknown) return Result;
        if (Earlier.Verdict == TourVerdict::Possible) {
            Result.LastPossibleMove = Moves;
            return Result;
        }
    }
    Result.LastPossibleMove = 0;
    // No tour from this first square. When no simple fact says why, the board may have no tour
    // from any first square: the search is asked about each (the default board has tours).
    if (V.IsDefault() || Result.Reason.Start != FromTheStart::No) return Result;
    const VariantLossReason First =
        ExplainVariantLoss(V, VisitedSquares(Squares.data(), 1), Squares[0]);
    if (First.Kind != LossKind::Search) return Result;
    for (int S = 0; S < V.Squares(); ++S) {
        if (S == Squares[0]) continue;
        const TourAnswer From = Engine.Decide(V, BoardSquares{}.set(size_t(S)), S, Deadline, Stop);
        if (From.Verdict != TourVerdict::Impossible) return Result;
    }
    Result.Reason.Start = FromTheStart::NoTourAnywhere;
    return Result;
}
