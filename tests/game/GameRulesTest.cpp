// SPDX-License-Identifier: GPL-3.0-or-later
// A game's goal and rules: undo refused, hints counted, the goal judged at the end, and what a
// new game keeps of them.
#include "GameFixture.h"
#include "KnownTours.h"
#include "game/MagicTour.h"

namespace {

Variant KnightBoard(int Width, int Height) {
    return *Variant::Make(Width, Height, PresetLeaps(PieceKind::Knight));
}

using GameRulesFixture = GameFixture;

TEST_F(GameRulesFixture, AnExpertGameTakesNoMoveBack) {
    const Configuration Expert{Variant(), TourGoal::Any, PresetRules(RulesPreset::Expert)};
    ASSERT_TRUE(G.NewGameWithConfiguration(Expert));
    EXPECT_EQ(G.GameConfiguration(), Expert);
    EXPECT_FALSE(G.UndoAllowed());
    Play({{1, 2}, {2, 4}, {3, 6}});
    for (const MenuItem Item :
         {MenuItem::mnuEditUndo, MenuItem::mnuEditRedo, MenuItem::mnuEditHistory})
        EXPECT_FALSE(Menu(Item)) << static_cast<int>(Item);
    EXPECT_TRUE(Menu(MenuItem::mnuViewHistory)); // reading the moves is no undo
    EXPECT_EQ(G.Caption(), "Calvetra (Expert): 4 - 0:00:00.0");

    // The next game of the classic rules takes moves back again from its second square on.
    P.ExpectQuestion("Your current game is not finished. Do you want to start a new game?",
                     "New Game?", true);
    ASSERT_TRUE(G.NewGameWithConfiguration(Configuration{}));
    Play({{1, 2}});
    EXPECT_TRUE(Menu(MenuItem::mnuEditUndo));
    EXPECT_TRUE(Menu(MenuItem::mnuEditHistory));
    EXPECT_EQ(G.Caption(), "Calvetra: 2 - 0:00:00.0");
}

TEST_F(GameRulesFixture, HintsAreCountedAgainstTheRules) {
    // Any number: never used up.
    EXPECT_EQ(G.HintsLeft(), GameRules::AnyHints);
    for (int I = 0; I < 20; ++I) EXPECT_TRUE(G.CountHint());

    ASSERT_TRUE(
        G.NewGameWithConfiguration({Variant(), TourGoal::Any, PresetRules(RulesPreset::Medium)}));
    EXPECT_EQ(G.HintsTaken(), 0); // a new game starts with its hints unused
    EXPECT_EQ(G.HintsLeft(), 3);
    EXPECT_TRUE(G.CountHint());
    EXPECT_TRUE(G.CountHint());
    EXPECT_TRUE(G.CountHint());
    EXPECT_EQ(G.HintsLeft(), 0);
    EXPECT_FALSE(G.CountHint());
    EXPECT_EQ(G.HintsTaken(), 3);

    // Restart begins the game again, hints and all.
    Play({{1, 2}});
    P.ExpectQuestion("Are you sure you want to restart this game?", "Restart?", true);
    G.mnuFileRestart_Click();
    EXPECT_EQ(G.HintsLeft(), 3);

    ASSERT_TRUE(
        G.NewGameWithConfiguration({Variant(), TourGoal::Any, PresetRules(RulesPreset::Expert)}));
    EXPECT_EQ(G.HintsLeft(), 0);
    EXPECT_FALSE(G.CountHint());
}

TEST_F(GameRulesFixture, TheClosedGoalIsWonOnlyByAClosedTour) {
    struct Case {
        Variant V;
        TourGoal Goal;
        const std::vector<Square>* Tour;
        bool Won;
        const char* Message;
    } Cases[] = {
        {KnightBoard(6, 6), TourGoal::Closed, &ClosedSixBySix, true,
         "Congratulations, you have mastered Calvetra.\r\nIt is a closed tour: the knight could "
         "jump back to where it began."},
        {KnightBoard(5, 5), TourGoal::Closed, &OpenFiveByFive, false,
         "Every square is visited, but the tour is not closed: the last square is not a jump "
         "away from the first, so the goal of a closed tour is missed."},
        {KnightBoard(5, 5), TourGoal::Any, &OpenFiveByFive, true,
         "Congratulations, you have mastered Calvetra."},
    };
    for (const Case& C : Cases) {
        W.GameOvers.clear();
        ASSERT_TRUE(G.NewGameWithConfiguration({C.V, C.Goal, {}}));
        ASSERT_EQ(G.KnightX(), 0);
        ASSERT_EQ(G.KnightY(), 0);
        Play({C.Tour->begin() + 1, C.Tour->end()});
        ASSERT_EQ(W.GameOvers.size(), 1u);
        EXPECT_EQ(W.GameOvers[0].Won, C.Won) << C.Message;
        EXPECT_EQ(W.GameOvers[0].Message, C.Message);
        // Every board's games are submitted, to the lists of their own configuration.
        EXPECT_EQ(W.GameOvers[0].ButtonCaption, "&Submit to Scores");
    }
}

TEST_F(GameRulesFixture, OtherRulesOnTheClassicBoardAreSubmittedLikeTheDefault) {
    ASSERT_TRUE(
        G.NewGameWithConfiguration({Variant(), TourGoal::Any, PresetRules(RulesPreset::Hard)}));
    // Every jump from (1, 2) taken: the move onto it ends the game.
    MarkVisited(G, {{2, 0}, {3, 1}, {3, 3}, {2, 4}, {0, 4}});
    Play({{1, 2}});
    ASSERT_EQ(W.GameOvers.size(), 1u);
    EXPECT_FALSE(W.GameOvers[0].Won);
    EXPECT_EQ(W.GameOvers[0].ButtonCaption, "&Submit to Scores");
    EXPECT_EQ(W.GameOvers[0].Message, "There are no more valid moves.");
}

TEST_F(GameRulesFixture, AnotherBoardKeepsTheGoalAndRulesThatFitIt) {
    const GameRules Hard = PresetRules(RulesPreset::Hard);
    ASSERT_TRUE(G.NewGameWithConfiguration({KnightBoard(6, 6), TourGoal::Magic, Hard}));
    EXPECT_EQ(G.Goal(), TourGoal::Magic);
    EXPECT_EQ(G.Caption(), "Calvetra (6×6 Knight, Magic check, Hard): 1 - 0:00:00.0");
    ASSERT_TRUE(G.NewGameWithVariant(KnightBoard(8, 8)));
    EXPECT_EQ(G.Goal(), TourGoal::Magic);
    EXPECT_EQ(G.Rules(), Hard);
    // A board that is not square has no magic check: the game is of any tour.
    ASSERT_TRUE(G.NewGameWithVariant(KnightBoard(6, 8)));
    EXPECT_EQ(G.Goal(), TourGoal::Any);
    EXPECT_EQ(G.Rules(), Hard);
    ASSERT_TRUE(G.NewGameWithConfiguration({KnightBoard(6, 8), TourGoal::Magic, Hard}));
    EXPECT_EQ(G.Goal(), TourGoal::Any);
}

TEST_F(GameRulesFixture, TheMagicCheckNamesTheSums) {
    ASSERT_TRUE(G.NewGameWithConfiguration({Variant(), TourGoal::Magic, {}}));
    Play({SemiMagicEightByEight.begin() + 1, SemiMagicEightByEight.end()});
    ASSERT_EQ(W.GameOvers.size(), 1u);
    EXPECT_TRUE(W.GameOvers[0].Won);
    EXPECT_EQ(W.GameOvers[0].Message,
              "Congratulations, you have mastered Calvetra.\r\nIt is a semi-magic tour: every row "
              "and every column add up to 260; the diagonals add up to 282 and 210.");

    // A tour that is not semi-magic: every row's and column's sum is told.
    W.GameOvers.clear();
    ASSERT_TRUE(G.NewGameWithConfiguration({KnightBoard(5, 5), TourGoal::Magic, {}}));
    Play({OpenFiveByFive.begin() + 1, OpenFiveByFive.end()});
    ASSERT_EQ(W.GameOvers.size(), 1u);
    const auto Sums = CheckMagicTour(G.GameVariant(), G.MoveList(), G.TotalMoves());
    ASSERT_TRUE(Sums);
    EXPECT_FALSE(Sums->SemiMagic);
    EXPECT_EQ(Sums->MagicSum, 65);
    int Total = 0;
    for (const int S : Sums->Rows) Total += S;
    EXPECT_EQ(Total, 325); // 1 + 2 + ... + 25
    EXPECT_NE(W.GameOvers[0].Message.find("It is not a semi-magic tour: the rows and columns "
                                          "would each add up to 65. Rows: "),
              std::string::npos);
}

TEST(MagicTour, OnlyAFullTourOfASquareBoardIsChecked) {
    std::vector<MoveRow> Rows;
    for (const auto& [X, Y] : SemiMagicEightByEight) Rows.push_back({X, Y});
    const auto Sums = CheckMagicTour(Variant(), Rows.data(), 64);
    ASSERT_TRUE(Sums);
    EXPECT_TRUE(Sums->SemiMagic);
    EXPECT_FALSE(Sums->Magic);
    EXPECT_EQ(Sums->Rows, std::vector<int>(8, 260));
    EXPECT_EQ(Sums->Columns, std::vector<int>(8, 260));
    EXPECT_EQ(Sums->Diagonal, 282);
    EXPECT_EQ(Sums->AntiDiagonal, 210);
    EXPECT_FALSE(CheckMagicTour(Variant(), Rows.data(), 63));
    EXPECT_FALSE(CheckMagicTour(KnightBoard(8, 6), Rows.data(), 48));
    // The square of move numbers: the first square 1, the last 64, one not reached 0.
    const auto Square = MoveNumberSquare(Variant(), Rows.data(), 63);
    EXPECT_EQ(Square[0][0], 1);
    EXPECT_EQ(Square[0][1], 30); // B8
    EXPECT_EQ(Square[7][2], 0);  // C1, the 64th square, not played
}

} // namespace
