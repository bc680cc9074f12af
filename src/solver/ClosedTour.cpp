// SPDX-License-Identifier: GPL-3.0-or-later
// ClosedTour: the closed-tour search (its prunings are argued in the header) and the closed
// goal's analysis of a game. Sets of squares are a few 64-bit words, the search built once per
// size (one word up to 64 squares, two up to 128, four up to 256).
#include "solver/ClosedTour.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/VariantReasons.h"

namespace {

bool OddBoardBars(const Variant& V) { return V.ChangesColour() && V.Squares() % 2 != 0; }

// ---------------------------------------------------------------- sets of squares

template <int W> struct SquareSet {
    std::array<uint64_t, W> Bits{};

    bool Has(int S) const { return (Bits[size_t(S >> 6)] >> (S & 63)) & 1; }
    void Put(int S) { Bits[size_t(S >> 6)] |= uint64_t{1} << (S & 63); }
    void Drop(int S) { Bits[size_t(S >> 6)] &= ~(uint64_t{1} << (S & 63)); }
    bool Empty() const {
        for (const uint64_t B : Bits)
            if (B) return false;
        return true;
    }
    int Size() const {
        int N = 0;
        for (const uint64_t B : Bits) N += std::popcount(B);
        return N;
    }
    int Lowest() const {
        for (int I = 0; I < W; ++I)
            if (Bits[size_t(I)]) return I * 64 + std::countr_zero(Bits[size_t(I)]);
        return -1;
    }
    SquareSet operator&(const SquareSet& O) const {
        SquareSet R;
        for (int I = 0; I < W; ++I) R.Bits[size_t(I)] = Bits[size_t(I)] & O.Bits[size_t(I)];
        return R;
    }
    SquareSet Minus(const SquareSet& O) const {
        SquareSet R;
        for (int I = 0; I < W; ++I) R.Bits[size_t(I)] = Bits[size_t(I)] & ~O.Bits[size_t(I)];
        return R;
    }
    bool operator==(const SquareSet& O) const { return Bits == O.Bits; }
    template <typename F> void Each(F&& Do) const {
        for (int I = 0; I < W; ++I)
            for (uint64_t Rest = Bits[size_t(I)]; Rest; Rest &= Rest - 1)
                Do(I * 64 + std::countr_zero(Rest));
    }
};

// ---------------------------------------------------------------- the board

constexpr int Attempts = 6;

template <int W> struct ClosedBoard {
    int N = 0;
    std::vector<SquareSet<W>> Near;            // each square's jump targets
    std::vector<std::vector<uint8_t>> Targets; // the same, in the variant's jump order
    SquareSet<W> Light;
    bool Bipartite = false;
    // Per attempt, a rank for each square that breaks ties in the order of moves: the first
    // puts squares near the edge first (they have few ways in and are cut off first), the
    // others are fixed scrambles.
    std::array<std::vector<uint8_t>, Attempts> Rank;

    explicit ClosedBoard(const Variant& V) : N(V.Squares()) {
        Near.resize(size_t(N));
        Targets.resize(size_t(N));
        for (int S = 0; S < N; ++S) {
            if (V.IsLight(S)) Light.Put(S);
            for (const uint8_t T : V.Targets(S)) {
                Near[size_t(S)].Put(T);
                Targets[size_t(S)].push_back(T);
            }
        }
        Bipartite = V.ChangesColour();
        uint32_t Mix = 0x9E3779B9u;
        for (int A = 0; A < Attempts; ++A) {
            Rank[size_t(A)].resize(size_t(N));
            for (int S = 0; S < N; ++S) {
                const int X = V.SquareX(S), Y = V.SquareY(S);
                const int Edge = std::min({X, Y, V.Width() - 1 - X, V.Height() - 1 - Y});
                Mix ^= Mix << 13;
                Mix ^= Mix >> 17;
                Mix ^= Mix << 5;
                Rank[size_t(A)][size_t(S)] = static_cast<uint8_t>(A == 0 ? Edge : Mix >> 24);
            }
        }
    }
    bool Jump(int A, int B) const { return Near[size_t(A)].Has(B); }
};

// The squares the path joins: the free ones, K and F. Their links are the jumps among them but
// the one between K and F.
template <int W> struct PathGraph {
    const ClosedBoard<W>& B;
    const SquareSet<W>& Free;
    int K, F;
    SquareSet<W> Alive;
    PathGraph(const ClosedBoard<W>& Board, const SquareSet<W>& FreeSquares, int Piece, int First)
        : B(Board), Free(FreeSquares), K(Piece), F(First), Alive(FreeSquares) {
        Alive.Put(K);
        Alive.Put(F);
    }
    SquareSet<W> LinksOf(int V) const {
        if (V == K || V == F) return B.Near[size_t(V)] & Free;
        return B.Near[size_t(V)] & Alive;
    }
    int Need(int V) const { return V == K || V == F ? 1 : 2; }
};

// ---------------------------------------------------------------- separation
//
// A depth-first search from K over the path's squares. A square V with a child C whose subtree
// reaches nothing above V (Low[C] >= Disc[V]) splits that subtree off from K when V is taken
// out: the subtree must then hold F, and V must not be F. K itself must have one child only.
template <int W> bool Separated(const PathGraph<W>& G) {
    const int Count = G.Alive.Size();
    std::array<int16_t, Variant::MaxSquares> Disc, Low, Parent, Next;
    std::array<int16_t, Variant::MaxSquares + 1> Stack;
    G.Alive.Each([&](int V) { Disc[size_t(V)] = -1; });
    int Time = 0, Top = 0, RootChildren = 0;
    const auto Enter = [&](int V, int From) {
        Disc[size_t(V)] = Low[size_t(V)] = static_cast<int16_t>(Time++);
        Parent[size_t(V)] = static_cast<int16_t>(From);
        Next[size_t(V)] = 0;
        Stack[size_t(Top++)] = static_cast<int16_t>(V);
    };
    Enter(G.K, -1);
    while (Top > 0) {
        const int V = Stack[size_t(Top - 1)];
        const std::vector<uint8_t>& Targets = G.B.Targets[size_t(V)];
        if (Next[size_t(V)] < static_cast<int>(Targets.size())) {
            const int U = Targets[size_t(Next[size_t(V)]++)];
            if (!G.Alive.Has(U) || (V == G.K && U == G.F) || (V == G.F && U == G.K)) continue;
            if (Disc[size_t(U)] < 0) {
                if (V == G.K) ++RootChildren;
                Enter(U, V);
            } else if (U != Parent[size_t(V)]) {
                Low[size_t(V)] = std::min(Low[size_t(V)], Disc[size_t(U)]);
            }
            continue;
        }
        --Top;
        const int P = Parent[size_t(V)];
        if (P < 0) break;
        Low[size_t(P)] = std::min(Low[size_t(P)], Low[size_t(V)]);
        if (P != G.K && Low[size_t(V)] >= Disc[size_t(P)]) {
            // V's subtree: the squares entered from Disc[V] until now.
            if (P == G.F) return false;
            const int AtF = Disc[size_t(G.F)];
            if (AtF < Disc[size_t(V)]) return false;
        }
    }
    return Time == Count && RootChildren == 1;
}

// ---------------------------------------------------------------- forced links

template <int W> class ForcedLinks {
public:
    // False when no path is left; else the piece's surviving moves in Moves.
    bool Run(const PathGraph<W>& G, SquareSet<W>& Moves) {
        Path = &G;
        Total = G.Alive.Size();
        Broken = false;
        G.Alive.Each([&](int V) {
            Open[size_t(V)] = G.LinksOf(V);
            Fixed[size_t(V)] = SquareSet<W>{};
            Other[size_t(V)] = static_cast<int16_t>(V);
            Length[size_t(V)] = 1;
        });
        Dirty = G.Alive;
        while (!Broken) {
            const int V = Dirty.Lowest();
            if (V < 0) break;
            Dirty.Drop(V);
            Examine(V);
        }
        Moves = Open[size_t(G.K)];
        return !Broken;
    }

private:
    const PathGraph<W>* Path = nullptr;
    int Total = 0;
    bool Broken = false;
    SquareSet<W> Dirty;
    std::array<SquareSet<W>, Variant::MaxSquares> Open;  // links still possible
    std::array<SquareSet<W>, Variant::MaxSquares> Fixed; // links every path uses
    std::array<int16_t, Variant::MaxSquares> Other;      // at a chain's end: its other end
    std::array<int16_t, Variant::MaxSquares> Length;     // at a chain's end: its squares

    void Examine(int V) {
        const int Need = Path->Need(V);
        const int Have = Open[size_t(V)].Size(), Sure = Fixed[size_t(V)].Size();
        if (Have < Need) {
            Broken = true;
        } else if (Sure == Need && Have > Need) {
            Open[size_t(V)].Minus(Fixed[size_t(V)]).Each([&](int T) { Cut(V, T); });
        } else if (Have == Need && Sure < Need) {
            Open[size_t(V)].Minus(Fixed[size_t(V)]).Each([&](int T) { Tie(V, T); });
        }
    }

    void Cut(int A, int B) {
        Open[size_t(A)].Drop(B);
        Open[size_t(B)].Drop(A);
        Dirty.Put(A);
        Dirty.Put(B);
    }

    void Tie(int A, int B) {
        if (Broken || Fixed[size_t(A)].Has(B)) return;
        if (Fixed[size_t(A)].Size() >= Path->Need(A) || Fixed[size_t(B)].Size() >= Path->Need(B) ||
            Other[size_t(A)] == B) { // too many links, or a loop
            Broken = true;
            return;
        }
        Fixed[size_t(A)].Put(B);
        Fixed[size_t(B)].Put(A);
        const int EndA = Other[size_t(A)], EndB = Other[size_t(B)];
        const auto Joined = static_cast<int16_t>(Length[size_t(EndA)] + Length[size_t(EndB)]);
        Other[size_t(EndA)] = static_cast<int16_t>(EndB);
        Other[size_t(EndB)] = static_cast<int16_t>(EndA);
        Length[size_t(EndA)] = Length[size_t(EndB)] = Joined;
        Dirty.Put(A);
        Dirty.Put(B);
        const int K = Path->K, F = Path->F;
        if ((EndA == K && EndB == F) || (EndA == F && EndB == K)) {
            if (Joined < Total) Broken = true; // K and F joined with squares left out
            return;
        }
        // A link between the new chain's ends would close a loop (unless it is the one just
        // tied, between two single squares).
        if (Open[size_t(EndA)].Has(EndB) && !Fixed[size_t(EndA)].Has(EndB)) Cut(EndA, EndB);
        // The chains from K and from F may meet only with every square in them.
        const int FromK = Other[size_t(K)], FromF = Other[size_t(F)];
        if (Open[size_t(FromK)].Has(FromF) && !Fixed[size_t(FromK)].Has(FromF) &&
            Length[size_t(K)] + Length[size_t(F)] < Total)
            Cut(FromK, FromF);
    }
};

// ---------------------------------------------------------------- the colour bound
//
// A flow from the light squares to the dark ones along the path's links, one unit a link, each
// square's capacity what it needs. The path is such a flow with every capacity filled. Every
// light square's room is filled by augmenting paths in turn; when one finds none, the flow
// cannot fill all (the difference to a filling flow would give one), so no path exists.
template <int W> class ColourBound {
public:
    bool Holds(const PathGraph<W>& G) {
        Path = &G;
        int LightNeed = 0, DarkNeed = 0;
        G.Alive.Each([&](int V) {
            (G.B.Light.Has(V) ? LightNeed : DarkNeed) += G.Need(V);
            Load[size_t(V)] = 0;
            Used[size_t(V)] = SquareSet<W>{};
        });
        if (LightNeed != DarkNeed) return false;
        bool Filled = true;
        (G.Alive & G.B.Light).Each([&](int V) {
            while (Filled && Load[size_t(V)] < G.Need(V)) {
                Seen = SquareSet<W>{};
                Seen.Put(V);
                Filled = Augment(V);
            }
        });
        return Filled;
    }

private:
    const PathGraph<W>* Path = nullptr;
    std::array<int8_t, Variant::MaxSquares> Load;
    std::array<SquareSet<W>, Variant::MaxSquares> Used; // at a light square: its dark partners
    SquareSet<W> Seen;

    // From light square L: along an unused link to a dark square with room, or to a dark
    // square full already and back along one of its used links to another light square.
    bool Augment(int L) {
        const SquareSet<W> Ways = Path->LinksOf(L).Minus(Used[size_t(L)]).Minus(Seen);
        bool Done = false;
        Ways.Each([&](int D) {
            if (Done || Seen.Has(D)) return;
            Seen.Put(D);
            if (Load[size_t(D)] < Path->Need(D)) {
                Link(L, D);
                Done = true;
                return;
            }
            (Path->LinksOf(D) & Path->B.Light).Each([&](int Back) {
                if (Done || Seen.Has(Back) || !Used[size_t(Back)].Has(D)) return;
                Seen.Put(Back);
                if (Augment(Back)) {
                    Unlink(Back, D);
                    Link(L, D);
                    Done = true;
                }
            });
        });
        return Done;
    }
    void Link(int L, int D) {
        Used[size_t(L)].Put(D);
        ++Load[size_t(L)];
        ++Load[size_t(D)];
    }
    void Unlink(int L, int D) {
        Used[size_t(L)].Drop(D);
        --Load[size_t(L)];
        --Load[size_t(D)];
    }
};

// ---------------------------------------------------------------- the refuted table

template <int W> class RefutedPositions {
public:
    bool Has(const SquareSet<W>& Free, int K, int F) const {
        if (Slots.empty()) return false;
        const Slot& S = Slots[Where(Free, K, F)];
        return S.Stamp == Stamp && S.K == K && S.F == F && S.Free == Free;
    }
    void Add(const SquareSet<W>& Free, int K, int F) {
        if (Slots.empty()) Slots.resize(size_t{1} << Bits);
        Slots[Where(Free, K, F)] = {Free, int16_t(K), int16_t(F), Stamp};
    }
    void Clear() {
        if (++Stamp == 0) {
            Slots.assign(Slots.size(), Slot{});
            Stamp = 1;
        }
    }

private:
    static constexpr int Bits = 15;
    struct Slot {
        SquareSet<W> Free;
        int16_t K = -1, F = -1;
        uint32_t Stamp = 0;
    };
    std::vector<Slot> Slots; // made at the first refutation: most decisions need none
    uint32_t Stamp = 1;
    static size_t Where(const SquareSet<W>& Free, int K, int F) {
        uint64_t H = (uint64_t(K) << 8 | uint64_t(F)) * 0xD6E8FEB86659FD93ull;
        for (const uint64_t B : Free.Bits) H = (H ^ B) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(H >> (64 - Bits));
    }
};

} // namespace

// ---------------------------------------------------------------- the search

class ClosedSearchCore {
public:
    virtual ~ClosedSearchCore() = default;
    virtual TourAnswer Decide(const BoardSquares& Visited, int K, int F,
                              TourEngine::Clock::time_point Deadline,
                              const std::atomic<bool>* Stop) = 0;
};

namespace {

constexpr int64_t FirstBudget = 4000;
constexpr int BudgetGrowth = 4;
constexpr int MaxMoves = 80;
// The nodes of a decision before it pays for the separation and for the colour bound.
constexpr int64_t LateSeparation = 64;
constexpr int64_t LateColourBound = 500;

template <int W> class ClosedCore final : public ClosedSearchCore {
public:
    ClosedCore(const Variant& V, uint32_t EnabledRules, bool Eager)
        : Board(V), Rules(EnabledRules), SeparationAfter(Eager ? 0 : LateSeparation),
          BoundAfter(Eager ? 0 : LateColourBound) {
        Links = std::make_unique<ForcedLinks<W>>();
        Colours = std::make_unique<ColourBound<W>>();
    }

    TourAnswer Decide(const BoardSquares& Visited, int K, int F,
                      TourEngine::Clock::time_point Until,
                      const std::atomic<bool>* StopFlag) override {
        TourAnswer Answer;
        Deadline = Until;
        Stop = StopFlag;
        Aborted = false;
        Nodes = Hits = 0;
        SquareSet<W> Free;
        for (int S = 0; S < Board.N; ++S)
            if (!Visited[size_t(S)] && S != K && S != F) Free.Put(S);
        int Result = -1;
        const bool Restarting = (Rules & ClosedRules::Restarts) != 0;
        int64_t Budget = FirstBudget;
        for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
            const bool Last = !Restarting || Attempt + 1 == Attempts;
            Order = Board.Rank[size_t(Attempt)].data();
            NodeBudget = Last ? INT64_MAX : Nodes + Budget;
            Budget *= BudgetGrowth;
            Result = K == F ? FromFirst(Free, K) : Search(Free, K, F, 0);
            if (Result >= 0 || Aborted || Last) break;
        }
        Answer.Nodes = Nodes;
        Answer.TableHits = Hits;
        if (Result == 1) {
            Answer.Verdict = TourVerdict::Possible;
            Answer.Completion.assign(Steps.begin(), Steps.begin() + Free.Size());
        } else if (Result == 0) {
            Answer.Verdict = TourVerdict::Impossible;
        }
        return Answer;
    }

private:
    ClosedBoard<W> Board;
    uint32_t Rules;
    int64_t SeparationAfter, BoundAfter;
    std::unique_ptr<ForcedLinks<W>> Links;
    std::unique_ptr<ColourBound<W>> Colours;
    RefutedPositions<W> Refuted;
    TourEngine::Clock::time_point Deadline{};
    const std::atomic<bool>* Stop = nullptr;
    bool Aborted = false;
    int64_t Nodes = 0, Hits = 0, NodeBudget = 0;
    const uint8_t* Order = nullptr;
    std::array<int, Variant::MaxSquares> Steps{};

    bool On(uint32_t Rule) const { return (Rules & Rule) != 0; }

    // Only the first square visited: the tour is a loop through it, entered by its first move.
    int FromFirst(const SquareSet<W>& Free, int F) {
        if (Free.Empty()) return 0; // a board of one square has no jump back
        SquareSet<W> Rest = Free;
        int Result = 0;
        (Board.Near[size_t(F)] & Free).Each([&](int T) {
            if (Result != 0) return;
            Rest.Drop(T);
            Result = Search(Rest, T, F, 1);
            Rest.Put(T);
            if (Result == 1) Steps[0] = T;
        });
        return Result;
    }

    // The prunings of the header; false when the position is lost, else the moves worth trying.
    bool Viable(const SquareSet<W>& Free, int K, int F, SquareSet<W>& Moves) {
        Moves = Board.Near[size_t(K)] & Free;
        const PathGraph<W> G(Board, Free, K, F);
        if (On(ClosedRules::Ends)) {
            const SquareSet<W> Last = Board.Near[size_t(F)] & Free;
            if (Moves.Empty() || Last.Empty()) return false;
            if (Free.Size() == 1 && (Moves & Last).Empty()) return false;
        }
        if (On(ClosedRules::WaysIn)) {
            bool Short = false;
            Free.Each([&](int V) { Short = Short || (G.LinksOf(V)).Size() < 2; });
            if (Short) return false;
        }
        // The separation rarely refuses what the forced links would not, and costs as much; the
        // colour bound costs more than the rest together: each is paid only in long decisions.
        if (On(ClosedRules::Separation) && Nodes > SeparationAfter && !Separated(G)) return false;
        if (On(ClosedRules::ColourBound) && Board.Bipartite && Nodes > BoundAfter &&
            !Colours->Holds(G))
            return false;
        if (On(ClosedRules::Links) && !Links->Run(G, Moves)) return false;
        return !Moves.Empty();
    }

    // 1 when a closed completion was found (its squares in Steps from Depth on), 0 when there is
    // none, -1 when the deadline, a stop or the attempt's nodes ended it.
    int Search(const SquareSet<W>& Free, int K, int F, int Depth) {
        if (Free.Empty()) return Board.Jump(K, F) ? 1 : 0;
        if (++Nodes >= NodeBudget) return -1;
        if ((Nodes & 255) == 0 && ((Stop && Stop->load(std::memory_order_relaxed)) ||
                                   TourEngine::Clock::now() >= Deadline)) {
            Aborted = true;
            return -1;
        }
        const bool Table = On(ClosedRules::Refuted);
        if (Table && Refuted.Has(Free, K, F)) {
            ++Hits;
            return 0;
        }
        SquareSet<W> Moves;
        if (!Viable(Free, K, F, Moves)) {
            if (Table) Refuted.Add(Free, K, F);
            return 0;
        }
        // Fewest onward ways first, a neighbour of the first square counting the jump back as
        // one more (so the squares the tour needs for its end tend to be kept for it); ties by
        // the attempt's order.
        std::array<int, MaxMoves> Next{}, Key{};
        int Count = 0;
        Moves.Each([&](int T) {
            const int Onward = (Board.Near[size_t(T)] & Free).Size() + (Board.Jump(T, F) ? 1 : 0);
            const int Mine = Onward * 256 + Order[T];
            int At = Count++;
            for (; At > 0 && Key[size_t(At - 1)] > Mine; --At) {
                Key[size_t(At)] = Key[size_t(At - 1)];
                Next[size_t(At)] = Next[size_t(At - 1)];
            }
            Key[size_t(At)] = Mine;
            Next[size_t(At)] = T;
        });
        SquareSet<W> Rest = Free;
        for (int I = 0; I < Count; ++I) {
            const int T = Next[size_t(I)];
            Rest.Drop(T);
            const int Result = Search(Rest, T, F, Depth + 1);
            Rest.Put(T);
            if (Result == 1) {
                Steps[size_t(Depth)] = T;
                return 1;
            }
            if (Result < 0) return -1;
        }
        if (Table) Refuted.Add(Free, K, F);
        return 0;
    }
};

} // namespace

ClosedTourEngine::ClosedTourEngine(uint32_t EnabledRules, bool AllPruningsAtOnce)
    : Rules(EnabledRules), Eager(AllPruningsAtOnce) {}
ClosedTourEngine::~ClosedTourEngine() = default;

TourAnswer ClosedTourEngine::Decide(const Variant& V, const BoardSquares& Visited, int Piece,
                                    int First, TourEngine::Clock::time_point Deadline,
                                    const std::atomic<bool>* Stop) {
    if (OddBoardBars(V)) return {TourVerdict::Impossible, {}, 0, 0};
    if ((Stop && Stop->load()) || TourEngine::Clock::now() >= Deadline) return {};
    if (!Core || !(Board == V)) {
        Board = V;
        if (V.Squares() <= 64)
            Core = std::make_unique<ClosedCore<1>>(V, Rules, Eager);
        else if (V.Squares() <= 128)
            Core = std::make_unique<ClosedCore<2>>(V, Rules, Eager);
        else
            Core = std::make_unique<ClosedCore<4>>(V, Rules, Eager);
    }
    return Core->Decide(Visited, Piece, First, Deadline, Stop);
}

TourAnswer DecideClosed(const Variant& V, const BoardSquares& Visited, int Piece, int First,
                        TourEngine::Clock::time_point Deadline, const std::atomic<bool>* Stop) {
    ClosedTourEngine Engine;
    return Engine.Decide(V, Visited, Piece, First, Deadline, Stop);
}

VariantAnalysis AnalyseClosedGame(VariantTourEngine&, const Variant& V,
                                  const std::vector<int>& Squares,
                                  TourEngine::Clock::time_point Deadline,
                                  const std::atomic<bool>* Stop) {
    VariantAnalysis Result;
    if (Squares.empty()) return Result;
    const int First = Squares.front();
    ClosedTourEngine Closed; // one refuted table for the decisions below
    const auto Decide = [&](size_t Count) {
        const BoardSquares Visited = VisitedSquares(Squares.data(), static_cast<int>(Count));
        return Closed.Decide(V, Visited, Squares[Count - 1], First, Deadline, Stop);
    };
    const TourAnswer Now = Decide(Squares.size());
    Result.Verdict = Now.Verdict;
    if (Now.Verdict == TourVerdict::Possible) {
        if (!Now.Completion.empty()) Result.NextSquare = Now.Completion.front();
        return Result;
    }
    if (Now.Verdict != TourVerdict::Impossible) return Result;

    // Why, in the position on the board.
    const BoardSquares Visited = VisitedSquares(Squares.data(), static_cast<int>(Squares.size()));
    const int Piece = Squares.back();
    const bool FirstCut = static_cast<int>(Squares.size()) < V.Squares() &&
                          std::none_of(V.Targets(First).begin(), V.Targets(First).end(),
                                       [&Visited](uint8_t T) { return !Visited[T]; });
    if (OddBoardBars(V)) {
        Result.Closed = ClosedLoss::OddBoard;
    } else if (FirstCut) {
        Result.Closed = ClosedLoss::FirstSquareCut;
        Result.Reason.Squares = {First};
    } else if (static_cast<int>(Squares.size()) < V.Squares() &&
               (Result.Reason = ExplainVariantLoss(V, Visited, Piece)).Kind != LossKind::Search) {
        Result.Closed = ClosedLoss::None;
    } else {
        Result.Reason = VariantLossReason{};
        Result.Closed = ClosedLoss::Search;
    }

    // The last move after which a closed tour was possible: once lost it stays lost, so the
    // answer is where the verdicts change, found by halving.
    if (OddBoardBars(V)) {
        Result.LastPossibleMove = 0;
        return Result;
    }
    size_t Good = 0, Bad = Squares.size(); // Good: a possible prefix (0: none known)
    while (Bad - Good > 1) {
        const size_t Mid = Good + (Bad - Good) / 2;
        const TourVerdict Verdict = Decide(Mid).Verdict;
        if (Verdict == TourVerdict::Unknown) return Result; // LastPossibleMove stays -1
        (Verdict == TourVerdict::Possible ? Good : Bad) = Mid;
    }
    Result.LastPossibleMove = static_cast<int>(Good);
    return Result;
}
