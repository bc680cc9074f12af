// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolveGame: the variant search's host on the game.
#include "solver/VariantSolveGame.h"

#include <algorithm>

#include "solver/VariantSolve.h"

namespace {

class GameHost : public VariantSolveHost {
public:
    GameHost(GameState& Game, SolveCounters& Counters, SolverRefresh* Refresh)
        : G(Game), C(Counters), Progress(Refresh) {}

    int SolveRefresh() override { return Globals.SolveRefresh; }

    bool Refresh(VariantSolvePosition& Position) override {
        Take(Position);
        Show(false);
        // A refresh's events may have changed the counters (a new start clears them).
        Position.TestedPositions = C.TestedPositions;
        Position.RefreshCounter = C.RefreshCounter;
        return C.StopSolving;
    }
    void Solved(VariantSolvePosition& Position) override {
        Take(Position);
        Show(true);
    }
    void NotSolved(VariantSolvePosition& Position) override { Take(Position); }

private:
    GameState& G;
    SolveCounters& C;
    SolverRefresh* Progress;

    // The position and the counters as the game keeps them.
    void Take(const VariantSolvePosition& Position) {
        const Variant& V = G.GameVariant();
        C.TestedPositions = Position.TestedPositions;
        C.RefreshCounter = static_cast<int16_t>(Position.RefreshCounter);
        ReachedPosition Reached;
        const int Rows = std::min<int>(static_cast<int>(Position.MoveList.size()), MoveListRows);
        for (int Row = 0; Row < Rows; ++Row) {
            const int Square = Position.MoveList[static_cast<size_t>(Row)];
            if (Square < 0) continue;
            Reached.MoveList[Row] = {static_cast<int16_t>(V.SquareX(Square)),
                                     static_cast<int16_t>(V.SquareY(Square))};
            // Up to 64 squares the visited squares go as one word; beyond, the game reads
            // them from the rows below TotalMoves.
            if (Row < Position.TotalMoves && V.Squares() <= 64)
                Reached.Visited |= uint64_t{1} << Square;
        }
        Reached.TotalMoves = static_cast<int16_t>(Position.TotalMoves);
        Reached.StartMoves = static_cast<int16_t>(Position.StartMoves);
        Reached.MovesMade = Position.MovesMade;
        Reached.LastWasTakeBack = Position.LastWasTakeBack;
        G.SetPosition(Reached);
    }

    void Show(bool StopClock) { ShowSearch(G, Progress, StopClock); }
};

} // namespace

bool SolveVariantGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    const Variant& V = G.GameVariant();
    VariantSolvePosition Position;
    Position.MoveList.assign(static_cast<size_t>(V.Squares() + 1), -1);
    for (int Row = 0; Row <= V.Squares() && Row < MoveListRows; ++Row) {
        const MoveRow& R = G.MoveList()[Row];
        if (V.OnBoard(R.X, R.Y))
            Position.MoveList[static_cast<size_t>(Row)] = V.SquareIndex(R.X, R.Y);
    }
    Position.TotalMoves = G.TotalMoves();
    Position.TestedPositions = C.TestedPositions;
    Position.RefreshCounter = C.RefreshCounter;
    GameHost Host(G, C, Progress);
    return SolveVariant(V, Position, C.StopSolving, Host);
}

bool SolveGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    if (G.GameVariant().IsDefault()) return SolveTheGameNoRefresh(G, C, Progress);
    return SolveVariantGameNoRefresh(G, C, Progress);
}
