// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the history list lines: Move History numbering, and the Command History lines
// around "No Change" for preset and chosen first squares, with and without a redo tail.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/HistoryLines.h"

namespace {

using HistoryLinesTest = HistoryFixture;

TEST_F(HistoryLinesTest, MoveHistoryNumbersEveryMoveMade) {
    PlayTour(12, false);
    G.mnuEditUndo_Click(); // a move taken back is not listed
    const std::vector<std::string> Lines =
        MoveHistoryLines(G.GameVariant(), G.MoveList(), G.TotalMoves());
    const std::vector<std::string> Expected = {"1.\tA8", "2.\tB6",  "3.\tA4", "4.\tB2",
                                               "5.\tD1", "6.\tF2",  "7.\tH1", "8.\tG3",
                                               "9.\tF1", "10.\tH2", "11.\tG4"};
    EXPECT_EQ(Lines, Expected);
}

// On a taller board the ranks count from its bottom and run past 9; files run past H.
TEST(MoveHistoryLines, NameTheSquaresOnTheVariantsBoard) {
    const Variant Tall = *Variant::Make(12, 10, ParsePiece("Knight").Value);
    MoveRow Rows[MoveListRows];
    Rows[0] = {0, 0};
    Rows[1] = {2, 1};
    Rows[2] = {11, 9};
    EXPECT_EQ(MoveHistoryLines(Tall, Rows, 3),
              (std::vector<std::string>{"1.\tA10", "2.\tC9", "3.\tL1"}));
}

struct CommandCase {
    const char* Name;
    bool ChosenStart;
    int Played;
    int Undone;
    std::vector<std::string> Lines;
    int NoChange;
};
void PrintTo(const CommandCase& C, std::ostream* Out) { *Out << C.Name; }

class CommandLines : public HistoryLinesTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLines, AroundNoChange) {
    const CommandCase& C = GetParam();
    PlayTour(C.Played, C.ChosenStart);
    UndoTimes(C.Undone);
    const CommandHistoryList List = CommandHistoryLines(G.GameVariant(), G.MoveList(),
                                                        G.TotalMoves(), G.GameStartingPosition());
    EXPECT_EQ(List.Lines, C.Lines);
    EXPECT_EQ(List.NoChangeIndex, C.NoChange);
}

// The tour begins A8 B6 A4 B2 D1.
// clang-format off
const CommandCase CommandCases[] = {
    {"PresetStartHasNoLineForTheFirstSquare", false, 3, 0,
     {"Undo\tB6", "Undo\tA4", "No Change"}, 2},
    {"ChosenStartCanTakeBackTheFirstSquare", true, 3, 0,
     {"Undo\tA8", "Undo\tB6", "Undo\tA4", "No Change"}, 3},
    {"RedoLinesFollowInReplayOrder", false, 5, 2,
     {"Undo\tB6", "Undo\tA4", "No Change", "Redo\tB2", "Redo\tD1"}, 2},
    {"PresetStartRewoundToItsFirstSquare", false, 3, 2,
     {"No Change", "Redo\tB6", "Redo\tA4"}, 0},
    {"ChosenStartWithEverySquareTakenBack", true, 2, 2,
     {"No Change", "Redo\tA8", "Redo\tB6"}, 0},
    {"FreshPresetGame", false, 1, 0, {"No Change"}, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Games, CommandLines, ::testing::ValuesIn(CommandCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(HistoryLinesTest, FullTourListsSixtyThreeUndoLines) {
    PlayTour(64, false);
    const CommandHistoryList List = CommandHistoryLines(G.GameVariant(), G.MoveList(),
                                                        G.TotalMoves(), G.GameStartingPosition());
    ASSERT_EQ(List.Lines.size(), 64u);
    EXPECT_EQ(List.NoChangeIndex, 63);
    EXPECT_EQ(List.Lines.back(), "No Change");
    EXPECT_EQ(List.Lines.front(), "Undo\tB6");
}

TEST(HistoryLinesRows, EmptyRowsAreSkippedAndNoChangeStaysInsideTheList) {
    MoveRow Rows[MoveListRows];
    Rows[0] = {0, 0};
    Rows[1] = {1, 2};
    Rows[3] = {0, 4}; // row 2 is empty
    CommandHistoryList List = CommandHistoryLines(Variant(), Rows, 2, 1);
    EXPECT_EQ(List.Lines,
              (std::vector<std::string>{"Undo\tA8", "Undo\tB6", "No Change", "Redo\tA4"}));
    EXPECT_EQ(List.NoChangeIndex, 2);

    // A count of 0 with a program-placed first square must not put the line before the list.
    List = CommandHistoryLines(Variant(), Rows, 0, 0);
    EXPECT_EQ(List.NoChangeIndex, 0);
    EXPECT_EQ(List.Lines.front(), "No Change");
}

} // namespace
