// SolverSearch: the depth-first search for a completion of the current game. It plays and
// takes back real moves on the live game (ValidMove and Undo), never on a copy.
#pragma once

#include <string>

#include "game/GameState.h"

// The Solve window's progress display, told when the search shows where it is.
class SolverRefresh {
public:
    virtual ~SolverRefresh() = default;
    virtual void UpdateProgress() = 0;
};

// Looks for a full 64-square tour from the knight's square by trying the jumps in SolverJumps
// order. True: the tour stays on the board and the clock is stopped. False (no completion, or
// StopSolving was set during a refresh): every move made has been taken back and left as redo
// data. The caller sets TestedPositions, RefreshCounter, StopSolving to 0/false, NoRefresh and
// QuietMoves to true before the root call. Progress may be null.
bool SolveTheGameNoRefresh(GameState& G, SolverRefresh* Progress);

// The three progress texts, computed from the shared state.
struct SolveProgressTexts {
    std::string Move;     // TotalMoves
    std::string Position; // the name of the last square in MoveList ("" before any move)
    std::string Tested;   // TestedPositions - 1: the root invocation is not counted
};
SolveProgressTexts CurrentSolveProgress();
