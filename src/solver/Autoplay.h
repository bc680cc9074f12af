// SPDX-License-Identifier: GPL-3.0-or-later
// Autoplay: the program finishes the current game by itself with random knight jumps.
#pragma once

#include "game/GameState.h"

// Plays random jumps (never taking one back) until no jump is left, then leaves the menus of a
// finished game that cannot go to the score lists.
void mnuFileAutoplay_Click(GameState& G);
