// SPDX-License-Identifier: GPL-3.0-or-later
// GameSaver: File > Save... and File > Save Replay..., which write the current game to a game
// file chosen in the save dialog.
#pragma once

#include "shared/CommonTexts.h"

#include "game/GameState.h"

namespace SaverTexts {
inline constexpr const char* SaveFailureSentence = CommonTexts::SaveFailureSentence;
} // namespace SaverTexts

// Saves the game (time, score lock and the visited squares; never the redo tail). The clock
// is paused while the dialog is open. A failed write leaves an earlier file of that name as
// it was and no partial file behind.
void mnuFileSave_Click(GameState& G);

// Save Replay writes the same file; it differs from Save only in when it is enabled.
inline void mnuFileSaveReplay_Click(GameState& G) { mnuFileSave_Click(G); }
