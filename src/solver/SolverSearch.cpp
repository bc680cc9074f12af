// SolverSearch: one invocation per position; the board is repainted, the progress shown and
// window events processed only every SolveRefresh + 1 invocations, or at success.
#include "solver/SolverSearch.h"

#include "game/KnightJumps.h"

namespace {

// The moments the search lets the window live: repaint, progress, pending events. At success
// the clock stops first, so the last events processed see the finished time.
void ShowSearch(GameState& G, SolverRefresh* Progress, bool StopClock) {
    Globals.NoRefresh = false;
    if (StopClock) G.SetClock(false);
    G.Win().RestoreColors(-1, -1);
    if (Progress) Progress->UpdateProgress();
    G.Plat().DoEvents();
    Globals.NoRefresh = true;
}

} // namespace

bool SolveTheGameNoRefresh(GameState& G, SolverRefresh* Progress) {
    ++Globals.TestedPositions;

    const bool NoJumpLeft = G.CheckIfGameOver(G.KnightX, G.KnightY);
    // Success is tested before the stop request: a tour completed right after Stop counts.
    if (NoJumpLeft && Globals.TotalMoves == 64) {
        ShowSearch(G, Progress, true);
        return true;
    }
    if (Globals.StopSolving) return false;

    // SolveRefresh is read afresh each time: the scroll bar may change it during a refresh.
    if (++Globals.RefreshCounter > Globals.SolveRefresh) {
        Globals.RefreshCounter = 0;
        ShowSearch(G, Progress, false);
    }

    // The jumps in SolverJumps order, off-board ones left out by the table. The knight's
    // square is re-read before each: after a take-back it is this position's square again.
    const int16_t* Squares = &G.Board[0][0];
    for (int I = 0;; ++I) {
        const JumpTargets& Targets = JumpTable[SquareIndex(G.KnightX, G.KnightY) & 63];
        if (I >= Targets.Count) return false;
        const int16_t Target = Targets.Index[I];
        if (Squares[Target] != 0) continue;
        G.ValidMove(SquareX(Target), SquareY(Target));
        if (SolveTheGameNoRefresh(G, Progress)) return true;
        G.mnuEditUndo_Click();
    }
}

SolveProgressTexts CurrentSolveProgress() {
    SolveProgressTexts Texts;
    Texts.Move = std::to_string(Globals.TotalMoves);
    const int Last = Globals.TotalMoves - 1;
    if (Last >= 0 && Last < MoveListRows) {
        const MoveRow& Row = Globals.MoveList[Last];
        if (OnBoard(Row.X, Row.Y)) Texts.Position = SquareName(Row.X, Row.Y);
    }
    Texts.Tested = std::to_string(Globals.TestedPositions - 1);
    return Texts;
}
