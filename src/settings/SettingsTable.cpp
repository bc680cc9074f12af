// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsTable: the table of every setting, its key, default and accepted range.
#include "settings/SettingsTable.h"

#include <array>

namespace {

using G = GlobalsModule;
using S = SettingId;
using R = ReadRule;
using W = WriteForm;
constexpr std::monostate OwnedElsewhere{};

// Section, key, variable, read rule, write form, default text, default number, range.
constexpr std::array<SettingEntry, SettingCount> Table{{
    {S::PreviousDirectory, SectionSettings, "Previous Directory", &G::PreviousDirectory,
     R::FolderOrProgram, W::Text, "", 0},
    {S::PreferencesPreviousDirectory, SectionSettings, "Preferences Previous Directory",
     &G::PreferencesPreviousDirectory, R::FolderOrProgram, W::Text, "", 0},
    {S::ScoresImage, SectionSettings, "Scores Image", &G::ScoresImage, R::Text, W::Text,
     "Scores.gif", 0},
    {S::AboutImage, SectionSettings, "About Image", &G::AboutImage, R::Text, W::Text, "About.gif",
     0},
    {S::ShowTime, SectionSettings, "Show Time", &G::ShowTime, R::NumericTrue, W::OneZero, "", 1},
    {S::ShowScore, SectionSettings, "Show Score", &G::ShowScore, R::NumericTrue, W::OneZero, "", 1},
    {S::ShowSolveWarnings, SectionSettings, "Show Solve Warnings", &G::ShowSolveWarnings,
     R::NumericTrue, W::OneZero, "", 1},
    // The status bar under the board; the View menu writes it when it is switched.
    {S::ShowTourStatus, SectionSettings, "Show Tour Status", &G::ShowTourStatus, R::NumericTrue,
     W::OneZero, "", 0},
    {S::SolveRefresh, SectionSettings, "Solve Refresh", &G::SolveRefresh, R::AboveLowAtMost,
     W::BlankDecimal, "", 1000, 0, 32000},
    {S::Left, SectionSettings, "Left", OwnedElsewhere, R::Number, W::Decimal, "", 0},
    {S::Top, SectionSettings, "Top", OwnedElsewhere, R::Number, W::Decimal, "", 0},
    {S::Width, SectionSettings, "Width", OwnedElsewhere, R::Number, W::Decimal, "", 0},
    {S::Height, SectionSettings, "Height", OwnedElsewhere, R::Number, W::Decimal, "", 0},
    {S::State, SectionSettings, "State", OwnedElsewhere, R::Number, W::Decimal, "", 0},
    {S::CornerDistance, SectionChessboard, "Corner Distance", &G::CornerDistance, R::Within,
     W::Decimal, "", 240, 0, 1500},
    {S::StartingPosition, SectionPosition, "Starting Position", &G::StartingPosition, R::Number,
     W::Decimal, "", 0},
    // Only 0..7 name a column or row; anything else is taken as if the key were missing.
    {S::StartingX, SectionPosition, "Starting X", &G::StartingX, R::Within, W::Decimal, "", 0, 0,
     7},
    {S::StartingY, SectionPosition, "Starting Y", &G::StartingY, R::Within, W::Decimal, "", 0, 0,
     7},
    {S::LightColor, SectionChessboard, "Light Color", &G::LightColor, R::Number, W::Decimal, "",
     SystemColorValue(22)},
    {S::DarkColor, SectionChessboard, "Dark Color", &G::DarkColor, R::Number, W::Decimal, "",
     SystemColorValue(16)},
    {S::VisitedColor, SectionChessboard, "Visited Color", &G::VisitedColor, R::Number, W::Decimal,
     "", SystemColorValue(21)},
    {S::KnightColor, SectionChessboard, "Knight Color", &G::KnightColor, R::Number, W::Decimal, "",
     SystemColorValue(13)},
    {S::LightImage, SectionChessboard, "Light Image", &G::LightImage, R::Text, W::Text,
     "Wood Light.gif", 0},
    {S::DarkImage, SectionChessboard, "Dark Image", &G::DarkImage, R::Text, W::Text,
     "Wood Dark.gif", 0},
    {S::VisitedImage, SectionChessboard, "Visited Image", &G::VisitedImage, R::Text, W::Text,
     "Wood Visited.gif", 0},
    {S::KnightImage, SectionChessboard, "Knight Image", &G::KnightImage, R::Text, W::Text,
     "Wood Knight.gif", 0},
    {S::HighlightImage, SectionHighlight, "Highlight Image", &G::HighlightImage, R::Text, W::Text,
     "Wood Highlight.gif", 0},
    {S::ChessboardBackgroundColor, SectionChessboard, "Chessboard Background Color",
     &G::ChessboardBackgroundColor, R::Number, W::Decimal, "", SystemColorValue(15)},
    {S::ChessboardBackgroundImage, SectionChessboard, "Chessboard Background Image",
     &G::ChessboardBackgroundImage, R::Text, W::Text, "Wood Chessboard.gif", 0},
    {S::UseImages, SectionChessboard, "Use Images", &G::UseImages, R::ExactOne, W::OneZero, "", 1},
    {S::UseBorders, SectionChessboard, "Use Borders", &G::UseBorders, R::ExactOne, W::OneZero, "",
     0},
    {S::ImagePositioning, SectionChessboard, "Image Positioning", &G::ImagePositioning, R::Number,
     W::Decimal, "", 0},
    {S::HighlightColor, SectionHighlight, "Highlight Color", &G::HighlightColor, R::Number,
     W::Decimal, "", SystemColorValue(24)},
    {S::HighlightingMethod, SectionHighlight, "Highlighting Method", &G::HighlightingMethod,
     R::Number, W::Decimal, "", 2},
    // The replay window keeps these two itself: the speed as the text read, the mode as a flag.
    {S::AdvanceSpeed, SectionReplay, "Advance Speed", OwnedElsewhere, R::AboveLowAtMost, W::Text,
     "5", 5, 0, 20},
    {S::Advancement, SectionReplay, "Advancement", OwnedElsewhere, R::NumericTrue, W::OneZero, "0",
     0},
}};

// Setting() indexes the table by SettingId, so the rows must stay in SettingId order.
constexpr bool TableInIdOrder() {
    for (size_t I = 0; I < Table.size(); ++I)
        if (static_cast<size_t>(Table[I].Id) != I) return false;
    return true;
}
static_assert(TableInIdOrder(), "settings table rows out of SettingId order");

} // namespace

std::span<const SettingEntry> SettingsTable() { return Table; }

const SettingEntry& Setting(SettingId Id) { return Table[static_cast<size_t>(Id)]; }
