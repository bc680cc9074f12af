// CommonTexts: the texts that several windows show alike, each written once.
#pragma once

namespace CommonTexts {
inline constexpr const char* ProgramName = "Calvetra";
inline constexpr const char* CloseButton = "&Close";
inline constexpr const char* KnightFrame = " Knight: ";
inline constexpr const char* ControlsFrame = " Controls: ";
inline constexpr const char* MoveLabel = "Move:";
inline constexpr const char* PositionLabel = "Position:";
inline constexpr const char* SaveFailureSentence =
    "Your file was not saved due to the following error:";
} // namespace CommonTexts
