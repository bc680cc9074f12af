// CommonTexts: the texts that several windows show alike, each written once.
#pragma once

namespace CommonTexts {
inline constexpr const char* ProgramName = "Calvetra";
// The installed command, as it names itself on the command line and on standard error.
inline constexpr const char* CommandName = "calvetra";
inline constexpr const char* CloseButton = "&Close";
inline constexpr const char* KnightFrame = " Knight: ";
inline constexpr const char* ControlsFrame = " Controls: ";
inline constexpr const char* MoveLabel = "Move:";
inline constexpr const char* PositionLabel = "Position:";
inline constexpr const char* SaveFailureSentence =
    "Your file was not saved due to the following error:";
// The settings file could not be written (at exit, on OK of the preferences, on opening a
// chessboard file); "%1" is the file's name (FileFailureText).
inline constexpr const char* SettingsNotSavedSentence =
    "Your settings were not saved to \"%1\" due to the following error:";
} // namespace CommonTexts
