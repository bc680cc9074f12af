// TourEngine: the tour decider. A completion of a position is a path that starts on the
// knight's square K and visits every free (unvisited) square exactly once, each step a knight
// jump. Every pruning below names a property that all such paths have; a position without it
// has no completion, so refusing it never loses a tour.
#include "solver/TourEngine.h"

#include <array>
#include <bit>

#include "game/KnightJumps.h"

namespace {

constexpr uint64_t Bit(int Square) { return uint64_t{1} << Square; }

// The squares of each colour: colour 0 where X + Y is even (A8 is one), 1 where it is odd.
constexpr uint64_t MakeColourMask(int Colour) {
    uint64_t Mask = 0;
    for (int S = 0; S < 64; ++S)
        if (((S / 8 + S % 8) & 1) == Colour) Mask |= Bit(S);
    return Mask;
}
constexpr uint64_t ColourMask[2] = {MakeColourMask(0), MakeColourMask(1)};
constexpr int ColourOf(int Square) { return (Square / 8 + Square % 8) & 1; }

// The set of squares a knight reaches from any square of a set, by shifting the whole board:
// a jump (DX, DY) moves bit X * 8 + Y by DX * 8 + DY. Columns fall off the ends of the word by
// themselves; rows would wrap into the next column, so the sources are masked by row.
struct BoardShift {
    int By;
    uint64_t From;
};
constexpr std::array<BoardShift, 8> MakeShifts() {
    std::array<BoardShift, 8> Shifts{};
    for (int J = 0; J < 8; ++J) {
        const Jump& D = SolverJumps[J];
        Shifts[J].By = D.DX * 8 + D.DY;
        for (int S = 0; S < 64; ++S) {
            const int X = S / 8 + D.DX, Y = S % 8 + D.DY;
            if (X >= 0 && X <= 7 && Y >= 0 && Y <= 7) Shifts[J].From |= Bit(S);
        }
    }
    return Shifts;
}
constexpr std::array<BoardShift, 8> Shifts = MakeShifts();

inline uint64_t Shifted(uint64_t Set, int By) { return By >= 0 ? Set << By : Set >> -By; }

inline uint64_t Attacks(uint64_t Set) {
    uint64_t Reached = 0;
    for (const BoardShift& S : Shifts) Reached |= Shifted(Set & S.From, S.By);
    return Reached;
}

// The squares with at least one and at least two jumps from a square of Set.
struct Cover {
    uint64_t One = 0, Two = 0;
};
inline Cover Covered(uint64_t Set) {
    Cover C;
    for (const BoardShift& S : Shifts) {
        const uint64_t Reached = Shifted(Set & S.From, S.By);
        C.Two |= C.One & Reached;
        C.One |= Reached;
    }
    return C;
}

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
//    until then its far end may not link to Z.
// Only squares of the colour the last square must have (see Parity) may link to Z.
// Striking out and forcing repeat until nothing changes. The jumps from K that survive are the
// only first steps a completion can take.
class ForcedEdges {
public:
    ForcedEdges(uint64_t Free, int Knight, uint64_t MayEnd) : K(Knight) {
        N = std::popcount(Free);
        All = Free | Bit(Knight);
        for (uint64_t Rest = All; Rest; Rest &= Rest - 1) {
            const int V = std::countr_zero(Rest);
            Adj[V] = JumpMask[V] & All;
            Forced[V] = 0;
            End[V] = static_cast<uint8_t>(V);
            Size[V] = 1;
        }
        ZFree = MayEnd & Free;
        Work = All;
    }

    // False when the position is doomed; else the surviving jumps from the knight in Moves.
    bool Run(uint64_t& Moves) {
        if (ZFree == 0) return false;
        for (;;) {
            while (Work && !Contradiction) {
                const int V = std::countr_zero(Work);
                Work &= Work - 1;
                Examine(V);
            }
            if (Contradiction || !Pigeonhole()) break;
        }
        Moves = Adj[K];
        return !Contradiction;
    }

private:
    int K;
    int N = 0;
    uint64_t All = 0; // free squares and the knight
    uint64_t Adj[64];
    uint64_t Forced[64];
    uint8_t End[64];  // at a chain's end: its other end
    uint8_t Size[64]; // at a chain's end: the squares in the chain
    uint64_t ZFree = 0, ZForced = 0;
    uint64_t Work = 0;
    bool Contradiction = false;

    bool HasZ(uint64_t Set, int V) const { return (Set >> V) & 1; }
    int Need(int V) const { return V == K ? 1 : 2; }
    int Degree(int V) const { return std::popcount(Adj[V]) + (HasZ(ZFree, V) ? 1 : 0); }
    int ForcedCount(int V) const { return std::popcount(Forced[V]) + (HasZ(ZForced, V) ? 1 : 0); }

    void Examine(int V) {
        const int Needed = Need(V), Deg = Degree(V), Fixed = ForcedCount(V);
        if (Deg < Needed) {
            Contradiction = true;
        } else if (Fixed == Needed && Deg > Needed) {
            for (uint64_t Rest = Adj[V] & ~Forced[V]; Rest; Rest &= Rest - 1)
                StrikeOut(V, std::countr_zero(Rest));
            if (HasZ(ZFree, V) && !HasZ(ZForced, V)) StrikeOutZ(V);
        } else if (Deg == Needed && Fixed < Needed) {
            for (uint64_t Rest = Adj[V] & ~Forced[V]; Rest && !Contradiction; Rest &= Rest - 1)
                Force(V, std::countr_zero(Rest));
            if (!Contradiction && HasZ(ZFree, V) && !HasZ(ZForced, V)) ForceZ(V);
        }
    }

    // Pigeonhole: a free square W with two jumps left that may still link to Z uses both
    // jumps unless it is the last square, and only one square is last. So a square V with
    // room for R more neighbours that is a jump of R + 2 or more such squares (by jumps not
    // yet forced) cannot serve them all; with exactly R + 1 of them, one of those is the last
    // square and the other R fill V, so V's other jumps and its link to Z are struck out and
    // only those R + 1 may link to Z. True when something changed.
    bool Pigeonhole() {
        uint64_t TwoLeft = 0;
        for (uint64_t Rest = ZFree; Rest; Rest &= Rest - 1) {
            const int W = std::countr_zero(Rest);
            if (std::popcount(Adj[W]) == 2) TwoLeft |= Bit(W);
        }
        if (TwoLeft == 0) return false;
        const uint64_t Work0 = Work, ZFree0 = ZFree;
        for (uint64_t Rest = Attacks(TwoLeft) & All; Rest && !Contradiction; Rest &= Rest - 1) {
            const int V = std::countr_zero(Rest);
            const uint64_t Open = Adj[V] & ~Forced[V];
            const uint64_t Claims = Open & TwoLeft;
            const int Room = Need(V) - ForcedCount(V);
            const int Count = std::popcount(Claims);
            if (Count <= Room) continue;
            if (Count > Room + 1) {
                Contradiction = true;
                break;
            }
            for (uint64_t Other = Open & ~Claims; Other; Other &= Other - 1)
                StrikeOut(V, std::countr_zero(Other));
            if (HasZ(ZFree, V) && !HasZ(ZForced, V)) StrikeOutZ(V);
            if (!Contradiction) RestrictZ(Claims);
        }
        return Contradiction || Work != Work0 || ZFree != ZFree0;
    }

    void RestrictZ(uint64_t Allowed) {
        for (uint64_t Rest = ZFree & ~Allowed; Rest && !Contradiction; Rest &= Rest - 1)
            StrikeOutZ(std::countr_zero(Rest));
    }

    void StrikeOut(int A, int B) {
        Adj[A] &= ~Bit(B);
        Adj[B] &= ~Bit(A);
        Work |= Bit(A) | Bit(B);
    }
    void StrikeOutZ(int V) {
        ZFree &= ~Bit(V);
        Work |= Bit(V);
        if (ZFree == 0) Contradiction = true;
    }

    void Force(int A, int B) {
        if (Forced[A] & Bit(B)) return;
        if (ForcedCount(A) >= Need(A) || ForcedCount(B) >= Need(B)) {
            Contradiction = true;
            return;
        }
        // Both are chain ends (fewer than two forced jumps each).
        const int EndA = End[A], EndB = End[B];
        if (EndA == B) { // would close a loop
            Contradiction = true;
            return;
        }
        Forced[A] |= Bit(B);
        Forced[B] |= Bit(A);
        const uint8_t Joined = static_cast<uint8_t>(Size[A] + Size[B]);
        End[EndA] = static_cast<uint8_t>(EndB);
        End[EndB] = static_cast<uint8_t>(EndA);
        Size[EndA] = Size[EndB] = Joined;
        Work |= Bit(A) | Bit(B);
        // (A chain of two is its own closing jump, which stays.)
        if ((Adj[EndA] & ~Forced[EndA]) & Bit(EndB)) StrikeOut(EndA, EndB);
        if (EndA == K || EndB == K) {
            const int Far = EndA == K ? EndB : EndA;
            if (Joined < N + 1) {
                if (HasZ(ZForced, Far))
                    Contradiction = true;
                else if (HasZ(ZFree, Far))
                    StrikeOutZ(Far);
            }
        }
    }

    void ForceZ(int V) {
        if (ZForced != 0 || ForcedCount(V) >= 2) { // Z takes one free square only
            Contradiction = true;
            return;
        }
        ZForced = Bit(V);
        Work |= Bit(V);
        for (uint64_t Rest = ZFree & ~Bit(V); Rest; Rest &= Rest - 1)
            StrikeOutZ(std::countr_zero(Rest));
        if (End[V] == K && Size[V] < N + 1) Contradiction = true;
    }
};

} // namespace

// ---------------------------------------------------------------- refuted table

// Positions proved to have no completion, keyed by the free squares and the knight's square:
// those two decide the answer whatever moves led there, so an entry stays true for ever and
// across calls. Direct-mapped: a new entry replaces the old one in its slot.
struct TourEngine::Table {
    static constexpr int Bits = 16;
    struct Slot {
        uint64_t Free = 0;
        int32_t Knight = -1;
        uint32_t Generation = 0;
    };
    std::vector<Slot> Slots = std::vector<Slot>(size_t{1} << Bits);
    // Emptying the table starts a new generation: older entries no longer match.
    uint32_t Generation = 1;
    static size_t Hash(uint64_t Free, int Knight) {
        const uint64_t H =
            (Free ^ (uint64_t(Knight) * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<size_t>(H >> (64 - Bits));
    }
    bool Contains(uint64_t Free, int Knight) const {
        const Slot& S = Slots[Hash(Free, Knight)];
        return S.Knight == Knight && S.Free == Free && S.Generation == Generation;
    }
    void Add(uint64_t Free, int Knight) {
        Slots[Hash(Free, Knight)] = {Free, Knight, Generation};
    }
    void Clear() {
        if (++Generation == 0) { // after 2^32 clears: wipe for real
            Slots.assign(Slots.size(), Slot{});
            Generation = 1;
        }
    }
};

TourEngine::TourEngine(uint32_t EnabledRules)
    : Rules(EnabledRules), Refutations(std::make_unique<Table>()) {}

TourEngine::~TourEngine() = default;

void TourEngine::ClearTable() { Refutations->Clear(); }

uint64_t VisitedMask(const int* Squares, int Count) {
    uint64_t Visited = 0;
    for (int I = 0; I < Count; ++I) Visited |= Bit(Squares[I]);
    return Visited;
}

// ---------------------------------------------------------------- the prunings

bool TourEngine::Prune(uint64_t Free, int Knight, uint64_t& Moves) const {
    Moves = JumpMask[Knight] & Free;
    // The rule of the game itself: with squares left, the knight needs a jump.
    if (Moves == 0) return false;
    const int Left = std::popcount(Free);

    // Parity: every jump changes the square's colour, so P1, P3, ... have the colour opposite
    // to K's and P2, P4, ... K's own. Of the free squares, ceil(n / 2) must be of the other
    // colour and floor(n / 2) of K's, and the last square Pn has K's colour exactly when n is
    // even.
    uint64_t MayEnd = ~uint64_t{0};
    if (Rules & TourRules::Parity) {
        const int Own = ColourOf(Knight);
        const int Other = std::popcount(Free & ColourMask[1 - Own]);
        if (Other != Left - Left / 2) return false;
        MayEnd = ColourMask[Own ^ (Left & 1)];
    }

    if (Rules & (TourRules::Unreachable | TourRules::SingleWayIn)) {
        // Ways in: the free squares and the knight a free square can be reached from.
        const Cover C = Covered(Free | Bit(Knight));
        // Unreachable: every free square is entered from P(i-1), a free square or K.
        if ((Rules & TourRules::Unreachable) && (Free & ~C.One)) return false;
        // Single way in: a free square with one neighbour among the free squares and K has
        // only one path neighbour, so it is an end of the path; K is the other end, so it is
        // Pn. Only one square can be Pn, and it has the colour parity gives the last square.
        if (Rules & TourRules::SingleWayIn) {
            const uint64_t Single = Free & C.One & ~C.Two;
            if (Single & (Single - 1)) return false;
            if (Single & ~MayEnd) return false;
        }
    }

    // Cut off: P1 .. Pn are all free and each is a jump from the one before, so the free
    // squares form one connected piece that holds a jump target of K. Flood from one target.
    if (Rules & TourRules::CutOff) {
        uint64_t Reached = Moves & (~Moves + 1);
        for (;;) {
            const uint64_t Next = Reached | (Attacks(Reached) & Free);
            if (Next == Reached) break;
            Reached = Next;
        }
        if (Reached != Free) return false;
    }

    if (Rules & TourRules::ForcedEdges) {
        ForcedEdges Edges(Free, Knight, MayEnd);
        if (!Edges.Run(Moves)) return false;
        if (Moves == 0) return false;
    }
    return true;
}

bool TourEngine::RefutedAtOnce(uint64_t Visited, int Knight) const {
    const uint64_t Free = ~(Visited | Bit(Knight));
    if (Free == 0) return false;
    uint64_t Moves = 0;
    return !Prune(Free, Knight, Moves);
}

// ---------------------------------------------------------------- the search

// 1: a completion was found (its squares are in Path from Depth on), 0: none exists, -1: the
// deadline passed or a stop was asked for.
int TourEngine::Search(uint64_t Free, int Knight, int Depth) {
    if (Free == 0) return 1;
    ++Nodes;
    if ((Nodes & 1023) == 0 &&
        ((Stop && Stop->load(std::memory_order_relaxed)) || Clock::now() >= Deadline)) {
        Aborted = true;
        return -1;
    }
    const bool UseTable = (Rules & TourRules::Refuted) != 0;
    if (UseTable && Refutations->Contains(Free, Knight)) {
        ++TableHits;
        return 0;
    }
    uint64_t Moves = 0;
    if (!Prune(Free, Knight, Moves)) {
        if (UseTable) Refutations->Add(Free, Knight);
        return 0;
    }

    // Warnsdorff: the target with the fewest onward jumps first; ties keep the solver's jump
    // order, so the same position always gives the same completion.
    int Order[8];
    int Keys[8];
    int Count = 0;
    const JumpTargets& Targets = JumpTable[Knight];
    for (int I = 0; I < Targets.Count; ++I) {
        const int Target = Targets.Index[I];
        if (!(Moves & Bit(Target))) continue;
        const int Key = std::popcount(JumpMask[Target] & Free);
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
        const int Target = Order[I];
        const int Result = Search(Free & ~Bit(Target), Target, Depth + 1);
        if (Result == 1) {
            Path[Depth] = Target;
            return 1;
        }
        if (Result < 0) return -1;
    }
    if (UseTable) Refutations->Add(Free, Knight);
    return 0;
}

TourAnswer TourEngine::Decide(uint64_t Visited, int Knight, Clock::time_point Until,
                              const std::atomic<bool>* StopFlag) {
    TourAnswer Answer;
    Deadline = Until;
    Stop = StopFlag;
    Aborted = false;
    Nodes = 0;
    TableHits = 0;
    if ((Stop && Stop->load()) || Clock::now() >= Deadline) return Answer;
    const uint64_t Free = ~(Visited | Bit(Knight));
    const int Result = Search(Free, Knight, 0);
    Answer.Nodes = Nodes;
    Answer.TableHits = TableHits;
    if (Result == 1) {
        Answer.Verdict = TourVerdict::Possible;
        Answer.Completion.assign(Path, Path + std::popcount(Free));
    } else if (Result == 0) {
        Answer.Verdict = TourVerdict::Impossible;
    }
    return Answer;
}

// ---------------------------------------------------------------- a game's history

GameAnalysis AnalyseGame(TourEngine& Engine, const std::vector<int>& Squares,
                         TourEngine::Clock::time_point Deadline, const std::atomic<bool>* Stop) {
    GameAnalysis Result;
    const int Count = static_cast<int>(Squares.size());
    if (Count == 0) return Result;
    const TourAnswer Now =
        Engine.Decide(VisitedMask(Squares.data(), Count), Squares.back(), Deadline, Stop);
    Result.Verdict = Now.Verdict;
    if (Now.Verdict == TourVerdict::Possible) {
        if (!Now.Completion.empty()) Result.NextSquare = Now.Completion.front();
        return Result;
    }
    if (Now.Verdict != TourVerdict::Impossible) return Result;
    // A completion of a later position, after the moves that led there, completes every
    // earlier one; so every position after a doomed one is doomed too, and walking back the
    // first position with a completion is the last one the game had.
    for (int Moves = Count - 1; Moves >= 1; --Moves) {
        const TourAnswer Earlier =
            Engine.Decide(VisitedMask(Squares.data(), Moves), Squares[Moves - 1], Deadline, Stop);
        if (Earlier.Verdict == TourVerdict::Unknown) return Result;
        if (Earlier.Verdict == TourVerdict::Possible) {
            Result.LastPossibleMove = Moves;
            return Result;
        }
    }
    Result.LastPossibleMove = 0;
    return Result;
}
