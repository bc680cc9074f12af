// SPDX-License-Identifier: GPL-3.0-or-later
// LiveSearchReference: the solver search written the plain way, playing and taking back every
// move on the live game through ValidMove and Undo. The real search runs on a position of its
// own; this is what it must be indistinguishable from (counts, refresh points, the game at every
// refresh and at the end). Used by the tests and by the benchmark as the yardstick of the live
// moves.
#pragma once

#include "game/GameState.h"
#include "game/KnightJumps.h"
#include "solver/SolverSearch.h"

namespace LiveSearchReference {

inline void ShowPlainSearch(GameState& G, SolverRefresh* Progress, bool StopClock) {
    G.SetNoRefresh(false);
    if (StopClock) G.SetClock(false);
    G.Win().RestoreColors(-1, -1);
    if (Progress) Progress->UpdateProgress();
    G.Plat().DoEvents();
    G.SetNoRefresh(true);
}

inline bool Solve(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    ++C.TestedPositions;
    const bool NoJumpLeft = G.CheckIfGameOver(G.KnightX(), G.KnightY());
    if (NoJumpLeft && G.TotalMoves() == 64) {
        ShowPlainSearch(G, Progress, true);
        return true;
    }
    if (C.StopSolving) return false;
    if (++C.RefreshCounter > Globals.SolveRefresh) {
        C.RefreshCounter = 0;
        ShowPlainSearch(G, Progress, false);
    }
    for (int I = 0;; ++I) {
        const JumpTargets& Targets = JumpTable[SquareIndex(G.KnightX(), G.KnightY()) & 63];
        if (I >= Targets.Count) return false;
        const int16_t Target = Targets.Index[I];
        if (G.Board()[SquareX(Target)][SquareY(Target)] != 0) continue;
        G.ValidMove(SquareX(Target), SquareY(Target));
        if (Solve(G, C, Progress)) return true;
        G.mnuEditUndo_Click();
    }
}

} // namespace LiveSearchReference
