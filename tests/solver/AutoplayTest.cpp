// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of autoplay: the drawn directions map to the jumps, closed directions are drawn again
// without processing events, and the game ends as a finished game kept from the score lists.
#include <deque>

#include "GameFixture.h"
#include "solver/Autoplay.h"

namespace {

// The directions 0..7 of autoplay, written out here so the test does not lean on the table
// under test.
const int Directions[8][2] = {{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                              {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};

// A fixed stream of values in [0, 1), long enough for any game.
std::deque<float> FixedValues(uint32_t Seed, int Count) {
    std::deque<float> Values;
    for (int I = 0; I < Count; ++I) {
        Seed = Seed * 1664525u + 1013904223u;
        Values.push_back(static_cast<float>(Seed >> 8) / 16777216.0f);
    }
    return Values;
}

// The game autoplay must produce from Start with these values, worked out on a plain board.
std::vector<Square> AutoplayByRule(std::vector<Square> Game, std::deque<float> Values) {
    bool Seen[8][8] = {};
    for (auto [X, Y] : Game) Seen[X][Y] = true;
    auto Open = [&](int X, int Y) { return X >= 0 && X < 8 && Y >= 0 && Y < 8 && !Seen[X][Y]; };
    for (;;) {
        const auto [KX, KY] = Game.back();
        bool Any = false;
        for (const auto& D : Directions) Any = Any || Open(KX + D[0], KY + D[1]);
        if (!Any || Values.empty()) break;
        const int Drawn = static_cast<int>(Values.front() * 8.0f);
        Values.pop_front();
        const int X = KX + Directions[Drawn][0], Y = KY + Directions[Drawn][1];
        if (!Open(X, Y)) continue;
        Seen[X][Y] = true;
        Game.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y)});
    }
    return Game;
}

std::vector<Square> MovesPlayed(const GameState& G) {
    std::vector<Square> Moves;
    for (int I = 0; I < G.TotalMoves(); ++I)
        Moves.push_back({G.MoveList()[I].X, G.MoveList()[I].Y});
    return Moves;
}

class AutoplayFixture : public GameFixture {
protected:
    // The state every autoplay leaves behind, whatever the board shows.
    void ExpectFinishedAndLocked() {
        EXPECT_TRUE(G.ScoreLocked());
        EXPECT_FALSE(G.QuietMoves());
        EXPECT_FALSE(G.ClockRunning());
        EXPECT_FALSE(W.ClockOn);
        for (MenuItem Item :
             {MenuItem::mnuFileAutoplay, MenuItem::mnuFileSolve, MenuItem::mnuFileSave}) {
            EXPECT_FALSE(G.MenuEnabled(Item)) << static_cast<int>(Item);
            EXPECT_FALSE(W.Enabled(Item)) << static_cast<int>(Item);
        }
        EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSaveReplay));
        EXPECT_TRUE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
        EXPECT_TRUE(W.GameOvers.empty()) << "no game-over dialog and no score after autoplay";
        const std::vector<Square> Moves = MovesPlayed(G);
        for (size_t I = 1; I < Moves.size(); ++I)
            EXPECT_TRUE(IsKnightJump(Moves[I - 1].first, Moves[I - 1].second, Moves[I].first,
                                     Moves[I].second))
                << "move " << I + 1;
    }
};

} // namespace

TEST_F(AutoplayFixture, PlaysTheDrawnDirectionsAndDrawsAgainWhenClosed) {
    // From A8: 7 and 4 leave the board, 1 reaches C7; 3 reaches A6; 2 leaves the board, 5
    // returns to C7, 0 reaches B4; 6 returns to A6, 4 reaches C6.
    const std::vector<float> Prefix = {0.95f, 0.55f, 0.13f, 0.40f, 0.26f,
                                       0.70f, 0.0f,  0.87f, 0.62f};
    std::deque<float> Values(Prefix.begin(), Prefix.end());
    for (float V : FixedValues(7, 5000)) Values.push_back(V);
    P.RandomValues = Values;
    G.SetClock(true);

    mnuFileAutoplay_Click(G);

    const std::vector<Square> Moves = MovesPlayed(G);
    ASSERT_GE(Moves.size(), 5u);
    EXPECT_EQ(std::vector<Square>(Moves.begin(), Moves.begin() + 5),
              (std::vector<Square>{{0, 0}, {2, 1}, {0, 2}, {1, 4}, {2, 2}}));
    EXPECT_EQ(Moves, AutoplayByRule({{0, 0}}, Values));
    EXPECT_EQ(P.DoEventsCount, G.TotalMoves() - 1)
        << "events once per move played, never between draws";
    EXPECT_EQ(P.RandomizeCount, 1) << "the generator is reseeded at the start";
    ExpectFinishedAndLocked();
}

TEST_F(AutoplayFixture, TheOnlyOpenJumpIsPlayedAndAFullBoardIsNotScored) {
    // After 63 squares of the tour only direction 7 is open from the knight's square.
    std::vector<Square> Tour = FullTour();
    Play({Tour.begin() + 1, Tour.end() - 1});
    P.RandomValues = {0.0f, 0.125f, 0.3f, 0.45f, 0.5f, 0.7f, 0.8f, 0.99999994f};

    mnuFileAutoplay_Click(G);

    EXPECT_EQ(MovesPlayed(G), Tour);
    EXPECT_TRUE(P.RandomValues.empty()) << "each closed direction is drawn once, then 7";
    EXPECT_EQ(P.DoEventsCount, 1);
    ExpectFinishedAndLocked();
}

TEST_F(AutoplayFixture, BeforeAnyMoveARandomFirstSquareIsPlaced) {
    StartWith(1); // the player chooses the first square, none chosen yet
    ASSERT_EQ(G.TotalMoves(), 0);
    const std::deque<float> Rest = FixedValues(99, 5000);
    P.RandomValues = {0.3f, 0.6f}; // X 2, Y 4: C4
    for (float V : Rest) P.RandomValues.push_back(V);

    mnuFileAutoplay_Click(G);

    ASSERT_GE(G.TotalMoves(), 2);
    EXPECT_EQ(MovesPlayed(G), AutoplayByRule({{2, 4}}, Rest));
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_EQ(P.RandomizeCount, 2) << "once for the first square, once for the play";
    ExpectFinishedAndLocked();
}

TEST_F(AutoplayFixture, EveryFirstSquareEndsInAFinishedGame) {
    for (int16_t Index = 0; Index < 64; ++Index) {
        StartWith(0, SquareX(Index), SquareY(Index));
        std::deque<float> Values = FixedValues(static_cast<uint32_t>(Index) + 1, 5000);
        P.RandomValues = Values;
        mnuFileAutoplay_Click(G);
        EXPECT_EQ(MovesPlayed(G), AutoplayByRule({{SquareX(Index), SquareY(Index)}}, Values))
            << SquareName(SquareX(Index), SquareY(Index));
        ExpectFinishedAndLocked();
    }
}

// Another piece draws among its own directions in the fixed jump order: the Star's eight,
// (0, 3) first.
TEST_F(AutoplayFixture, AnotherPieceDrawsAmongItsOwnJumps) {
    const Variant Star = *Variant::Make(10, 10, ParsePiece("Star").Value);
    ASSERT_EQ(Star.Jumps().size(), 8u);
    ASSERT_TRUE(G.NewGameWithVariant(Star));
    std::deque<float> Values = {0.0f, 0.125f};
    for (float V : FixedValues(5, 5000)) Values.push_back(V);
    P.RandomValues = Values;

    mnuFileAutoplay_Click(G);

    const std::vector<Square> Moves = MovesPlayed(G);
    ASSERT_GE(Moves.size(), 3u);
    EXPECT_EQ(Moves[1], (Square{0, 3})) << "direction 0 is (0, 3)";
    EXPECT_EQ(Moves[2], (Square{3, 3})) << "direction 1 is (3, 0)";
    for (size_t I = 1; I < Moves.size(); ++I)
        EXPECT_TRUE(
            Star.IsJump(Moves[I - 1].first, Moves[I - 1].second, Moves[I].first, Moves[I].second))
            << "move " << I + 1;
    EXPECT_TRUE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
    EXPECT_TRUE(G.ScoreLocked());
}
