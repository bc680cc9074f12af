// SPDX-License-Identifier: GPL-3.0-or-later
// ChessboardFiles: Edit > Chessboard > Save... and Open...: a board appearance (the 16
// appearance settings) kept in an INI file of its own and taken back into the settings.
#pragma once

#include "shared/CommonTexts.h"

#include <functional>

#include "game/GameState.h"
#include "game/MainWindowLink.h"
#include "settings/SettingsModel.h"

inline constexpr const char* ChessboardFileFilter = QT_TRANSLATE_NOOP(
    "Calvetra", "Calvetra Chessboards (*.chessboard;*.che)|*.chessboard;*.che|All Files (*.*)|*.*");

namespace ChessboardTexts {
// A chessboard file that could not be written; "%1" is its name (FileFailureText).
inline constexpr const char* SaveFailureSentence = QT_TRANSLATE_NOOP(
    "Calvetra", "Your chessboard was not saved to \"%1\" due to the following error:");
// Opening a chessboard stores it in the settings file, which may fail in its turn.
inline constexpr const char* SettingsFailureSentence = CommonTexts::SettingsNotSavedSentence;
} // namespace ChessboardTexts

void mnuEditChessboardSave_Click(GameState& G);

// NormalPlacement puts the main window into its normal state and tells its placement, as the
// exit does, so that the reload keeps it.
void mnuEditChessboardOpen_Click(GameState& G, MainWindowLink& Main,
                                 const std::function<WindowPlacementValues()>& NormalPlacement);
