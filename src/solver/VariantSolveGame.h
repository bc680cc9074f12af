// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolveGame: the Solve command's search on a board other than the 8×8 knight's, run on
// the game: the variant search (VariantSolve.h) with the game as its host. Its position is
// written into the game (GameState::SetPosition) at every refresh, at success and when it
// returns, and the window is shown the position at the refreshes exactly as the classic
// board's search shows it.
#pragma once

#include "game/GameState.h"
#include "solver/SolverSearch.h"

// As SolveTheGameNoRefresh, for the game's own variant (any board and piece; the 8×8 knight's
// game goes to SolveTheGameNoRefresh, whose search is faster there).
bool SolveVariantGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress);

// The Solve command's search for the game on the board: the classic one on the 8×8 knight's
// board, the variant search elsewhere.
bool SolveGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress);
