// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsTable: every setting the program keeps, once: its section and key in the settings
// file, the Globals variable that holds it, its default, the values accepted on reading and
// the text form it is written in. Readers and writers walk this table; no key is typed twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "shared/Globals.h"

// The value stored for a system colour: 0x80000000 + its index, negative as a signed number.
inline constexpr int32_t SystemColorValue(int Index) {
    return static_cast<int32_t>(static_cast<uint32_t>(0x80000000u) + static_cast<uint32_t>(Index));
}

enum class SettingId {
    PreviousDirectory,
    PreferencesPreviousDirectory,
    ScoresImage,
    AboutImage,
    ShowTime,
    ShowScore,
    ShowSolveWarnings,
    ShowTourStatus,
    ShowPath,
    ShowMoveNumbers,
    GameVariant,
    GameRules,
    SolveRefresh,
    Left,
    Top,
    Width,
    Height,
    State,
    CornerDistance,
    StartingPosition,
    StartingX,
    StartingY,
    StartingSquares,
    LightColor,
    DarkColor,
    VisitedColor,
    KnightColor,
    LightImage,
    DarkImage,
    VisitedImage,
    KnightImage,
    HighlightImage,
    ChessboardBackgroundColor,
    ChessboardBackgroundImage,
    UseImages,
    UseBorders,
    ImagePositioning,
    HighlightColor,
    HighlightingMethod,
    AdvanceSpeed,
    Advancement,
    Count // not a setting: the number of them
};
inline constexpr size_t SettingCount = static_cast<size_t>(SettingId::Count);

// Where a setting lives while the program runs. The window placement and the replay keys
// have no Globals variable: their owners keep them (std::monostate).
using SettingTarget =
    std::variant<std::monostate, std::string GlobalsModule::*, bool GlobalsModule::*,
                 int16_t GlobalsModule::*, int32_t GlobalsModule::*>;

// How a successfully read text becomes a value.
enum class ReadRule {
    Text,            // taken verbatim (an empty value never reads successfully)
    FolderOrProgram, // a text; a failed read or an empty text gives the program folder
    NumericTrue,     // Boolean: numeric value 0 is false, any other true
    ExactOne,        // Boolean: exactly "1" is true, anything else false
    Number,          // whole number, rounded half to even; not validated
    AboveLowAtMost,  // Low < number <= High compared before rounding, else the default
    Within,          // Low <= rounded number <= High, else the default
};

// The text form a writer puts in the file.
enum class WriteForm {
    Text,         // verbatim
    OneZero,      // "1" / "0"
    Decimal,      // digits, a minus sign when negative, no blanks
    BlankDecimal, // one blank, then Decimal
};

// Who writes a setting into the file: its place (0 first) among the writes of each writer
// that writes it, -1 for a writer that does not. Every row has at least one writer, is
// written by the code that changes it (Own), or is marked NeverWritten.
struct WritePlaces {
    int8_t Exit = -1;        // the exit writer (also after a chessboard file is opened)
    int8_t Preferences = -1; // OK in the Preferences window
    int8_t Chessboard = -1;  // Chessboard > Save, and the appearance part of the settings file
    bool Own = false;        // written alone by its owner when it changes (View menu, Replay)
    bool NeverWritten = false;
};

// The writers that write a list of settings from the table, in the table's write places.
enum class SettingWriter { Exit, Preferences, Chessboard };

struct SettingEntry {
    SettingId Id;
    std::string_view Section;
    std::string_view Key;
    SettingTarget Target;
    ReadRule Rule;
    WriteForm Form;
    WritePlaces Writes;
    std::string_view DefaultText; // text settings ("" for the program folder)
    int32_t DefaultNumber;        // numbers, colours and Booleans (0 / 1)
    double Low = 0;
    double High = 0;
};

// The section names, for callers that read the file section by section.
inline constexpr std::string_view SectionSettings = "Settings";
inline constexpr std::string_view SectionPosition = "Position";
inline constexpr std::string_view SectionChessboard = "Chessboard";
inline constexpr std::string_view SectionHighlight = "Highlight";
inline constexpr std::string_view SectionReplay = "Replay";

// All settings, in the order LoadGameSetup reads them.
std::span<const SettingEntry> SettingsTable();
const SettingEntry& Setting(SettingId Id);
// The settings a writer writes, in its order (the rows' write places).
std::span<const SettingId> WriteOrder(SettingWriter Writer);
// The appearance settings in the order a chessboard file is read: the table's (read) order.
std::span<const SettingId> ChessboardReadOrder();
