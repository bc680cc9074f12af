// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolve: one invocation per position, as the plain recursive search has it:
//   count the position; a full board with no jump left is the tour; a stop request returns;
//   every SolveRefresh + 1 positions refresh; then try each unvisited target in jump order,
//   taking the move back when it leads nowhere.
// Here the recursion is a loop over a stack of squares, and the visited squares are a few
// 64-bit words (one up to 64 squares, four beyond).
#include "solver/VariantSolve.h"

#include <array>

namespace {

template <int W> class CompactSearch {
public:
    CompactSearch(const Variant& Of, VariantSolvePosition& At, bool StopAsked,
                  VariantSolveHost& Into)
        : V(Of), P(At), Stop(StopAsked), Host(Into) {
        N = V.Squares();
        Masks.resize(size_t(N));
        for (int S = 0; S < N; ++S) {
            First[size_t(S)] = static_cast<uint16_t>(Targets.size());
            for (const uint8_t T : V.Targets(S)) {
                Targets.push_back(T);
                Masks[size_t(S)][size_t(T >> 6)] |= uint64_t{1} << (T & 63);
            }
        }
        First[size_t(N)] = static_cast<uint16_t>(Targets.size());
        P.MoveList.resize(size_t(N) + 1, -1);
        for (int Row = 0; Row <= N; ++Row) Path[size_t(Row)] = P.MoveList[size_t(Row)];
        D = Root = P.TotalMoves;
        for (int Row = 0; Row < D && Row <= N; ++Row)
            if (Path[size_t(Row)] >= 0) Visit(Path[size_t(Row)]);
        Tested = P.TestedPositions;
        Counter = P.RefreshCounter;
        Interval = Host.SolveRefresh();
    }

    bool Run() {
        if (D < 1 || D > N) { // no piece to search from, or more squares than the board
            ++Tested;
            ++Invocations;
            return Finish(false);
        }
    Enter:
        ++Tested;
        ++Invocations;
        {
            const int Piece = Path[size_t(D - 1)];
            uint64_t Open = 0;
            for (int I = 0; I < W; ++I) Open |= Masks[size_t(Piece)][size_t(I)] & ~Set[size_t(I)];
            // Success is tested before the stop request: a tour completed right after Stop
            // counts.
            if (!Open && D == N) return Finish(true);
            if (Stop) goto Leave;
            if (++Counter > Interval) {
                Counter = 0;
                Write(false);
                Stop = Host.Refresh(P);
                Tested = P.TestedPositions;
                Counter = P.RefreshCounter;
                Interval = Host.SolveRefresh();
            }
            Next[size_t(D)] = First[size_t(Piece)];
        }
    Try : {
        const int Piece = Path[size_t(D - 1)];
        while (Next[size_t(D)] < First[size_t(Piece) + 1]) {
            const int Target = Targets[size_t(Next[size_t(D)]++)];
            if (Visited(Target)) continue;
            Path[size_t(D)] = Target; // its move-list row, which stays as redo data
            Visit(Target);
            ++D;
            goto Enter;
        }
    }
    Leave:
        if (D == Root) return Finish(false);
        --D;
        Unvisit(Path[size_t(D)]);
        goto Try;
    }

private:
    const Variant& V;
    VariantSolvePosition& P;
    bool Stop;
    VariantSolveHost& Host;
    int N = 0, D = 0, Root = 0;
    int64_t Tested = 0, Invocations = 0;
    int Counter = 0;
    int Interval = 0; // SolveRefresh, as read at the start and after every refresh
    std::array<uint64_t, W> Set{};
    std::vector<std::array<uint64_t, W>> Masks; // per square: its targets
    std::vector<uint8_t> Targets;
    std::array<uint16_t, Variant::MaxSquares + 1> First{};
    std::array<uint16_t, Variant::MaxSquares + 1> Next{};
    std::array<int, Variant::MaxSquares + 1> Path{};

    bool Visited(int S) const { return (Set[size_t(S >> 6)] >> (S & 63)) & 1; }
    void Visit(int S) { Set[size_t(S >> 6)] |= uint64_t{1} << (S & 63); }
    void Unvisit(int S) { Set[size_t(S >> 6)] &= ~(uint64_t{1} << (S & 63)); }

    void Write(bool AfterTakeBack) {
        for (int Row = 0; Row <= N; ++Row) P.MoveList[size_t(Row)] = Path[size_t(Row)];
        P.TotalMoves = D;
        P.StartMoves = Root;
        // Every invocation but the root was reached by one move.
        P.MovesMade = Invocations - 1;
        P.LastWasTakeBack = AfterTakeBack;
        P.TestedPositions = Tested;
        P.RefreshCounter = Counter;
    }
    bool Finish(bool Solved) {
        Write(!Solved);
        if (Solved)
            Host.Solved(P);
        else
            Host.NotSolved(P);
        return Solved;
    }
};

} // namespace

bool SolveVariant(const Variant& V, VariantSolvePosition& Position, bool Stop,
                  VariantSolveHost& Host) {
    if (V.Squares() <= 64) {
        CompactSearch<1> Search(V, Position, Stop, Host);
        return Search.Run();
    }
    CompactSearch<4> Search(V, Position, Stop, Host);
    return Search.Run();
}
