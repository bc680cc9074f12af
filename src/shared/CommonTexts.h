// SPDX-License-Identifier: GPL-3.0-or-later
// CommonTexts: the texts that several windows show alike, each written once.
#pragma once

#include "shared/Translation.h"

namespace CommonTexts {
inline constexpr const char* ProgramName = "Calvetra";
// The installed command, as it names itself on the command line and on standard error.
inline constexpr const char* CommandName = "calvetra";
inline constexpr const char* CloseButton = QT_TRANSLATE_NOOP("Calvetra", "&Close");
inline constexpr const char* KnightFrame = QT_TRANSLATE_NOOP("Calvetra", " Knight: ");
inline constexpr const char* ControlsFrame = QT_TRANSLATE_NOOP("Calvetra", " Controls: ");
inline constexpr const char* MoveLabel = QT_TRANSLATE_NOOP("Calvetra", "Move:");
inline constexpr const char* PositionLabel = QT_TRANSLATE_NOOP("Calvetra", "Position:");
inline constexpr const char* SaveFailureSentence =
    QT_TRANSLATE_NOOP("Calvetra", "Your file was not saved due to the following error:");
// The settings file could not be written (at exit, on OK of the preferences, on opening a
// chessboard file); "%1" is the file's name (FileFailureText).
inline constexpr const char* SettingsNotSavedSentence = QT_TRANSLATE_NOOP(
    "Calvetra", "Your settings were not saved to \"%1\" due to the following error:");
} // namespace CommonTexts
