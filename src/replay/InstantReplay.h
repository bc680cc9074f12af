// SPDX-License-Identifier: GPL-3.0-or-later
// InstantReplay: the View > Instant Replay command, which rewinds the current game and plays
// it again in the Replay window docked beside the main window.
#pragma once

#include "game/GameState.h"

class QWidget;

// Runs the whole command and returns when the Replay window has closed. Main is the main
// window the Replay window docks beside (none: the window is not docked).
void mnuViewReplay_Click(GameState& G, QWidget* Main);
