// SPDX-License-Identifier: GPL-3.0-or-later
// The kept first square of each board: read from its text whatever else the text holds, and
// written with the board chosen last first, within what a settings value holds.
#include <gtest/gtest.h>

#include "game/StartingSquares.h"

namespace {

TEST(StartingSquares, EachBoardReadsItsOwnSquareAndPassesOverWhatDoesNotRead) {
    const char* Kept = "10x10 J1;bad;12x7 A7;5x5 F1;3x3;16x16 p16;5x5 C3;7x9 B0";
    const struct {
        int Width, Height;
        bool Found;
        int X, Y;
    } Cases[] = {
        {10, 10, true, 9, 9}, {12, 7, true, 0, 0}, {16, 16, true, 15, 0},
        {5, 5, true, 2, 2}, // F1 lies off the 5×5 board: the next 5×5 entry counts
        {7, 12, false, 0, 0}, {3, 3, false, 0, 0}, {7, 9, false, 0, 0},
    };
    for (const auto& C : Cases) {
        const auto Square = KeptStartingSquare(Kept, C.Width, C.Height);
        ASSERT_EQ(Square.has_value(), C.Found) << C.Width << "x" << C.Height;
        if (!Square) continue;
        EXPECT_EQ(Square->X, C.X) << C.Width << "x" << C.Height;
        EXPECT_EQ(Square->Y, C.Y) << C.Width << "x" << C.Height;
    }
    EXPECT_FALSE(KeptStartingSquare("", 10, 10));
    EXPECT_FALSE(KeptStartingSquare(";;", 10, 10));
}

TEST(StartingSquares, TheBoardChosenLastComesFirstAndAnEarlierEntryGoes) {
    EXPECT_EQ(KeepStartingSquare("", 10, 10, {9, 9}), "10x10 J1");
    EXPECT_EQ(KeepStartingSquare("10x10 J1;5x5 C3", 5, 5, {0, 4}), "5x5 A1;10x10 J1");
    EXPECT_EQ(KeepStartingSquare("5x5 C3;bad;12x7 A7", 12, 7, {11, 6}), "12x7 L1;5x5 C3");
    // A square off the board changes nothing.
    EXPECT_EQ(KeepStartingSquare("5x5 C3", 5, 5, {5, 0}), "5x5 C3");
    EXPECT_EQ(KeepStartingSquare("5x5 C3", 2, 2, {0, 0}), "5x5 C3");
}

TEST(StartingSquares, TheOldestEntriesAreLeftOutBeyondWhatAValueHolds) {
    std::string Kept;
    for (int Width = 3; Width <= 16; ++Width)
        for (int Height = 3; Height <= 16; ++Height)
            Kept = KeepStartingSquare(Kept, Width, Height, {Width - 1, 0});
    EXPECT_LE(Kept.size(), StartingSquaresLimit);
    EXPECT_EQ(Kept.substr(0, 17), "16x16 P16;16x15 P");
    // The newest boards are kept, the oldest are gone.
    ASSERT_TRUE(KeptStartingSquare(Kept, 16, 14));
    EXPECT_EQ(KeptStartingSquare(Kept, 16, 14)->X, 15);
    EXPECT_FALSE(KeptStartingSquare(Kept, 3, 3));
    EXPECT_NE(Kept.back(), ';');
}

} // namespace
