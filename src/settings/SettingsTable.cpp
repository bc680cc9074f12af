// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsTable: the table of every setting, its key, default and accepted range.
#include "settings/SettingsTable.h"

#include <array>

namespace {

using G = GlobalsModule;
using S = SettingId;
using R = ReadRule;
using W = WriteForm;
// Marks a row whose value has no variable in GlobalsModule. The rows for Left, Top, Width, Height,
// State, Advance Speed and Advancement use it, so code that walks the table has to handle the
// std::monostate alternative before it reaches for a member pointer: std::get with a member type
// throws std::bad_variant_access on such a row. Section, key, read rule, write form and default
// still apply to these rows. The constant is constexpr because the table that contains it is built
// at compile time.
constexpr std::monostate OwnedElsewhere{};

// Section, key, variable, read rule, write form, writers, default text, default number, range.
constexpr std::array<SettingEntry, SettingCount> Table{{
    {S::PreviousDirectory,
     SectionSettings,
     "Previous Directory",
     &G::PreviousDirectory,
     R::FolderOrProgram,
     W::Text,
     {.Exit = 0},
     "",
     0},
    {S::PreferencesPreviousDirectory,
     SectionSettings,
     "Preferences Previous Directory",
     &G::PreferencesPreviousDirectory,
     R::FolderOrProgram,
     W::Text,
     {.Exit = 1, .Preferences = 21},
     "",
     0},
    {S::ScoresImage,
     SectionSettings,
     "Scores Image",
     &G::ScoresImage,
     R::Text,
     W::Text,
     {.NeverWritten = true},
     "Scores.gif",
     0},
    {S::AboutImage,
     SectionSettings,
     "About Image",
     &G::AboutImage,
     R::Text,
     W::Text,
     {.NeverWritten = true},
     "About.gif",
     0},
    {S::ShowTime,
     SectionSettings,
     "Show Time",
     &G::ShowTime,
     R::NumericTrue,
     W::OneZero,
     {.Exit = 7},
     "",
     1},
    {S::ShowScore,
     SectionSettings,
     "Show Score",
     &G::ShowScore,
     R::NumericTrue,
     W::OneZero,
     {.Exit = 8},
     "",
     1},
    {S::ShowSolveWarnings,
     SectionSettings,
     "Show Solve Warnings",
     &G::ShowSolveWarnings,
     R::NumericTrue,
     W::OneZero,
     {.Preferences = 20},
     "",
     1},
    // The status bar under the board; the View menu writes it when it is switched.
    {S::ShowTourStatus,
     SectionSettings,
     "Show Tour Status",
     &G::ShowTourStatus,
     R::NumericTrue,
     W::OneZero,
     {.Own = true},
     "",
     0},
    // The tour drawn over the board; the View menu writes each when it is switched.
    {S::ShowPath,
     SectionSettings,
     "Show Path",
     &G::ShowPath,
     R::NumericTrue,
     W::OneZero,
     {.Own = true},
     "",
     0},
    {S::ShowMoveNumbers,
     SectionSettings,
     "Show Move Numbers",
     &G::ShowMoveNumbers,
     R::NumericTrue,
     W::OneZero,
     {.Own = true},
     "",
     0},
    // The board and piece of the next start; Game > Variant writes it when the player chooses
    // one, so a player who never does keeps the settings file of the 8×8 game.
    {S::GameVariant,
     SectionSettings,
     "Variant",
     &G::GameVariant,
     R::Text,
     W::Text,
     {.Own = true},
     "8x8 Knight",
     0},
    // The goal and rules of the next start, kept the same way: written only when the player
    // chooses them in the Variant window.
    {S::GameRules,
     SectionSettings,
     "Rules",
     &G::GameRules,
     R::Text,
     W::Text,
     {.Own = true},
     "any easy",
     0},
    {S::SolveRefresh,
     SectionSettings,
     "Solve Refresh",
     &G::SolveRefresh,
     R::AboveLowAtMost,
     W::BlankDecimal,
     {.Exit = 9},
     "",
     1000,
     0,
     32000},
    {S::Left, SectionSettings, "Left", OwnedElsewhere, R::Number, W::Decimal, {.Exit = 3}, "", 0},
    {S::Top, SectionSettings, "Top", OwnedElsewhere, R::Number, W::Decimal, {.Exit = 4}, "", 0},
    {S::Width, SectionSettings, "Width", OwnedElsewhere, R::Number, W::Decimal, {.Exit = 6}, "", 0},
    {S::Height,
     SectionSettings,
     "Height",
     OwnedElsewhere,
     R::Number,
     W::Decimal,
     {.Exit = 5},
     "",
     0},
    {S::State, SectionSettings, "State", OwnedElsewhere, R::Number, W::Decimal, {.Exit = 2}, "", 0},
    {S::CornerDistance,
     SectionChessboard,
     "Corner Distance",
     &G::CornerDistance,
     R::Within,
     W::Decimal,
     {.Preferences = 17, .Chessboard = 15},
     "",
     240,
     0,
     1500},
    {S::StartingPosition,
     SectionPosition,
     "Starting Position",
     &G::StartingPosition,
     R::Number,
     W::Decimal,
     {.Preferences = 0},
     "",
     0},
    // Only 0..7 name a column or row; anything else is taken as if the key were missing.
    {S::StartingX,
     SectionPosition,
     "Starting X",
     &G::StartingX,
     R::Within,
     W::Decimal,
     {.Preferences = 1},
     "",
     0,
     0,
     7},
    {S::StartingY,
     SectionPosition,
     "Starting Y",
     &G::StartingY,
     R::Within,
     W::Decimal,
     {.Preferences = 2},
     "",
     0,
     0,
     7},
    // The other boards' preset first squares, written by Preferences only when the player picks
    // one on such a board, so a player of the 8×8 board alone keeps the file as it was.
    {S::StartingSquares,
     SectionPosition,
     "Starting Squares",
     &G::StartingSquares,
     R::Text,
     W::Text,
     {.Own = true},
     "",
     0},
    {S::LightColor,
     SectionChessboard,
     "Light Color",
     &G::LightColor,
     R::Number,
     W::Decimal,
     {.Preferences = 3, .Chessboard = 0},
     "",
     SystemColorValue(22)},
    {S::DarkColor,
     SectionChessboard,
     "Dark Color",
     &G::DarkColor,
     R::Number,
     W::Decimal,
     {.Preferences = 4, .Chessboard = 1},
     "",
     SystemColorValue(16)},
    {S::VisitedColor,
     SectionChessboard,
     "Visited Color",
     &G::VisitedColor,
     R::Number,
     W::Decimal,
     {.Preferences = 5, .Chessboard = 2},
     "",
     SystemColorValue(21)},
    {S::KnightColor,
     SectionChessboard,
     "Knight Color",
     &G::KnightColor,
     R::Number,
     W::Decimal,
     {.Preferences = 6, .Chessboard = 3},
     "",
     SystemColorValue(13)},
    {S::LightImage,
     SectionChessboard,
     "Light Image",
     &G::LightImage,
     R::Text,
     W::Text,
     {.Preferences = 7, .Chessboard = 4},
     "Wood Light.gif",
     0},
    {S::DarkImage,
     SectionChessboard,
     "Dark Image",
     &G::DarkImage,
     R::Text,
     W::Text,
     {.Preferences = 8, .Chessboard = 5},
     "Wood Dark.gif",
     0},
    {S::VisitedImage,
     SectionChessboard,
     "Visited Image",
     &G::VisitedImage,
     R::Text,
     W::Text,
     {.Preferences = 9, .Chessboard = 6},
     "Wood Visited.gif",
     0},
    {S::KnightImage,
     SectionChessboard,
     "Knight Image",
     &G::KnightImage,
     R::Text,
     W::Text,
     {.Preferences = 10, .Chessboard = 7},
     "Wood Knight.gif",
     0},
    {S::HighlightImage,
     SectionHighlight,
     "Highlight Image",
     &G::HighlightImage,
     R::Text,
     W::Text,
     {.Preferences = 15, .Chessboard = 12},
     "Wood Highlight.gif",
     0},
    {S::ChessboardBackgroundColor,
     SectionChessboard,
     "Chessboard Background Color",
     &G::ChessboardBackgroundColor,
     R::Number,
     W::Decimal,
     {.Preferences = 18, .Chessboard = 13},
     "",
     SystemColorValue(15)},
    {S::ChessboardBackgroundImage,
     SectionChessboard,
     "Chessboard Background Image",
     &G::ChessboardBackgroundImage,
     R::Text,
     W::Text,
     {.Preferences = 19, .Chessboard = 14},
     "Wood Chessboard.gif",
     0},
    {S::UseImages,
     SectionChessboard,
     "Use Images",
     &G::UseImages,
     R::ExactOne,
     W::OneZero,
     {.Preferences = 11, .Chessboard = 8},
     "",
     1},
    {S::UseBorders,
     SectionChessboard,
     "Use Borders",
     &G::UseBorders,
     R::ExactOne,
     W::OneZero,
     {.Preferences = 13, .Chessboard = 10},
     "",
     0},
    {S::ImagePositioning,
     SectionChessboard,
     "Image Positioning",
     &G::ImagePositioning,
     R::Number,
     W::Decimal,
     {.Preferences = 12, .Chessboard = 9},
     "",
     0},
    {S::HighlightColor,
     SectionHighlight,
     "Highlight Color",
     &G::HighlightColor,
     R::Number,
     W::Decimal,
     {.Preferences = 14, .Chessboard = 11},
     "",
     SystemColorValue(24)},
    {S::HighlightingMethod,
     SectionHighlight,
     "Highlighting Method",
     &G::HighlightingMethod,
     R::Number,
     W::Decimal,
     {.Preferences = 16},
     "",
     2},
    // The replay window keeps these two itself: the speed as the text read, the mode as a flag.
    {S::AdvanceSpeed,
     SectionReplay,
     "Advance Speed",
     OwnedElsewhere,
     R::AboveLowAtMost,
     W::Text,
     {.Own = true},
     "5",
     5,
     0,
     20},
    {S::Advancement,
     SectionReplay,
     "Advancement",
     OwnedElsewhere,
     R::NumericTrue,
     W::OneZero,
     {.Own = true},
     "0",
     0},
}};

// Setting() indexes the table by SettingId, so the rows must stay in SettingId order.
constexpr bool TableInIdOrder() {
    // Compares each row's Id with its own position. If the rows for StartingX (16) and StartingY
    // (17) were swapped, I = 16 would find Id 17 and the result would be false. A row left out at
    // the end is caught too: std::array fills the gap with a zeroed entry, whose Id is
    // PreviousDirectory (0), and 0 does not equal the last index, 35.
    for (size_t I = 0; I < Table.size(); ++I)
        if (static_cast<size_t>(Table[I].Id) != I) return false;
    return true;
}
// Evaluated while compiling, so a misplaced row stops the build and costs nothing at run time.
// When a setting is added, its enumerator and its row must go in at the same position. If it comes
// after Advancement, SettingCount must be changed as well, because the count is taken from that
// enumerator.
static_assert(TableInIdOrder(), "settings table rows out of SettingId order");

constexpr bool HasWriter(const WritePlaces& Places) {
    return Places.Exit >= 0 || Places.Preferences >= 0 || Places.Chessboard >= 0 || Places.Own;
}
// Every row is written by someone, unless it says it never is (and then by no one).
constexpr bool EveryRowWritten() {
    for (const SettingEntry& Row : Table)
        if (HasWriter(Row.Writes) == Row.Writes.NeverWritten) return false;
    return true;
}
static_assert(EveryRowWritten(), "a setting no writer writes (or one marked NeverWritten that is)");

template <int8_t WritePlaces::*Place> constexpr size_t WrittenBy() {
    size_t Count = 0;
    for (const SettingEntry& Row : Table) Count += Row.Writes.*Place >= 0;
    return Count;
}
// A writer's places run 0, 1, 2, ... without a gap or a place taken twice.
template <int8_t WritePlaces::*Place> constexpr bool PlacesInSequence() {
    std::array<int, SettingCount> Taken{};
    for (const SettingEntry& Row : Table) {
        const int At = Row.Writes.*Place;
        if (At < 0) continue;
        if (static_cast<size_t>(At) >= WrittenBy<Place>() || Taken[static_cast<size_t>(At)]++)
            return false;
    }
    return true;
}
template <int8_t WritePlaces::*Place> constexpr auto OrderOf() {
    static_assert(PlacesInSequence<Place>(), "a writer's places skip or repeat a number");
    std::array<SettingId, WrittenBy<Place>()> Order{};
    for (const SettingEntry& Row : Table)
        if (Row.Writes.*Place >= 0) Order[static_cast<size_t>(Row.Writes.*Place)] = Row.Id;
    return Order;
}
constexpr auto ExitOrder = OrderOf<&WritePlaces::Exit>();
constexpr auto PreferencesOrder = OrderOf<&WritePlaces::Preferences>();
constexpr auto ChessboardOrder = OrderOf<&WritePlaces::Chessboard>();

constexpr auto ChessboardInTableOrder() {
    std::array<SettingId, ChessboardOrder.size()> Order{};
    size_t Next = 0;
    for (const SettingEntry& Row : Table)
        if (Row.Writes.Chessboard >= 0) Order[Next++] = Row.Id;
    return Order;
}
constexpr auto ChessboardRead = ChessboardInTableOrder();

} // namespace

// The span points into the constant table itself, so nothing is copied and it stays valid for the
// whole run of the program.
std::span<const SettingEntry> SettingsTable() { return Table; }

// Plain indexing without a range check: Id must be one of the named enumerators, since any value
// from SettingCount (36) upward would read past the array. For example, SettingId::CornerDistance
// is 14 and gives the row with default 240 and range 0 to 1500. The reference stays valid for the
// whole run.
const SettingEntry& Setting(SettingId Id) { return Table[static_cast<size_t>(Id)]; }

std::span<const SettingId> WriteOrder(SettingWriter Writer) {
    switch (Writer) {
    case SettingWriter::Exit: return ExitOrder;
    case SettingWriter::Preferences: return PreferencesOrder;
    case SettingWriter::Chessboard: break;
    }
    return ChessboardOrder;
}

std::span<const SettingId> ChessboardReadOrder() { return ChessboardRead; }
