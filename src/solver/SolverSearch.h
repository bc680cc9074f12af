// SPDX-License-Identifier: GPL-3.0-or-later
// SolverSearch: the depth-first search for a completion of the current game. It searches on a
// compact position of its own and hands that position to the game (GameState::SetPosition)
// whenever the game can be looked at: at every refresh, at success and when it returns.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// The Solve window's progress display, told when the search shows where it is.
class SolverRefresh {
public:
    virtual ~SolverRefresh() = default;
    virtual void UpdateProgress() = 0;
    // Asked at each refresh before anything else: whether this refresh repaints the board and
    // processes pending window events (UpdateProgress is called at every refresh). A window
    // whose board shows only some refreshes may let those that come very soon after the last
    // event processing pass without either; no one can tell, and the search's counts, results
    // and refresh points do not depend on the answer. The refresh at success always does both.
    virtual bool LiveRefresh() { return true; }
};

// The solver's counters and its stop request, owned by whoever runs the search (the Solve
// window). TestedPositions is 64-bit so a search of days never wraps.
struct SolveCounters {
    int64_t TestedPositions = 0;
    int16_t RefreshCounter = 0;
    bool StopSolving = false; // the player asked the solver to stop
};

// Looks for a full 64-square tour from the knight's square by trying the jumps in SolverJumps
// order. True: the tour stays on the board and the clock is stopped. False (no completion, or
// StopSolving was set during a refresh): every move made has been taken back and left as redo
// data. The caller sets the counters to 0 and StopSolving to false, turns NoRefresh on and
// holds a QuietScope before the root call, with at least the first square on the board.
// Progress may be null. Between refreshes nothing of the game is read or written.
bool SolveTheGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress);

// The moments a search lets the window live: the board repainted, the progress shown and
// pending events processed (the repaint and the events only when Progress lets this refresh
// live); at success (StopClock) the clock stops first, so the last events see the finished time.
// NoRefresh is off while they happen. The solvers of every board use it.
void ShowSearch(GameState& G, SolverRefresh* Progress, bool StopClock);

// The search's two builds of its loop, for the tests and the benchmarks: whether the one with
// the PEXT instruction is in use on this processor, and the search with the loop for every
// processor whatever the processor has.
namespace SolverLoops {
bool PextInUse();
bool SolvePortable(GameState& G, SolveCounters& C, SolverRefresh* Progress);
} // namespace SolverLoops

// The three progress texts, computed from the game.
struct SolveProgressTexts {
    std::string Move;     // TotalMoves
    std::string Position; // the name of the last square in MoveList ("" before any move)
    std::string Tested;   // TestedPositions - 1: the root invocation is not counted
};
SolveProgressTexts CurrentSolveProgress(const GameState& G, const SolveCounters& C);
