// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the game core: the rules, the flow with its questions, the menus, the clock and
// caption, and undo/redo, on a scripted platform and a recording window.
#include "GameFixture.h"

#include <climits>
#include <functional>
#include <string>

namespace {

std::vector<Square> Tail(const std::vector<Square>& Path, size_t From) {
    return {Path.begin() + static_cast<long>(From), Path.end()};
}

struct MenuExpectation {
    MenuItem Item;
    bool Enabled;
};

void ExpectMenus(const GameState& G, const RecordingGameWindow& W,
                 std::initializer_list<MenuExpectation> List, const char* When) {
    for (const MenuExpectation& E : List) {
        EXPECT_EQ(G.MenuEnabled(E.Item), E.Enabled)
            << When << ", item " << static_cast<int>(E.Item);
        EXPECT_EQ(W.Enabled(E.Item), E.Enabled)
            << When << " (window), item " << static_cast<int>(E.Item);
    }
}

} // namespace

// ---------------------------------------------------------------- move rules

TEST_F(GameFixture, CornerIsOverOnlyWhenBothTargetsAreVisited) {
    MarkVisited(G, {{0, 0}}, false);
    EXPECT_FALSE(G.CheckIfGameOver(0, 0));
    MarkVisited(G, {{2, 1}});
    EXPECT_FALSE(G.CheckIfGameOver(0, 0));
    MarkVisited(G, {{1, 2}});
    EXPECT_TRUE(G.CheckIfGameOver(0, 0));
}

TEST_F(GameFixture, StartUpWithPresetSquare) {
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.Board()[0][0], -1);
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_EQ(G.GameTime(), 0);
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:00.0");
    EXPECT_EQ(G.CursorX(), 0);
    EXPECT_EQ(G.CursorY(), 0);
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuEditRedo, false},
                 {MenuItem::mnuEditHistory, false},
                 {MenuItem::mnuViewHistory, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuViewReplay, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileSaveReplay, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true}},
                "start-up");
}

TEST_F(GameFixture, FirstAndSecondSquaresEnableTheirCommands) {
    StartWith(1);
    EXPECT_FALSE(G.KnightPlaced());
    EXPECT_EQ(G.CursorX(), -1);
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true}},
                "chosen start, nothing placed");
    G.PlayMove(3, 3);
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, true},
                 {MenuItem::mnuViewHistory, true},
                 {MenuItem::mnuEditHistory, true},
                 {MenuItem::mnuFileSave, true},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuViewReplay, false}},
                "first square");
    EXPECT_TRUE(G.ClockRunning()) << "every move the player makes starts the clock";
    G.ValidMove(4, 5);
    ExpectMenus(G, W, {{MenuItem::mnuFileRestart, true}, {MenuItem::mnuViewReplay, true}},
                "second square");
}

TEST_F(GameFixture, ValidMoveRecordsTheSquare) {
    Play({{1, 2}});
    EXPECT_EQ(G.TotalMoves(), 2);
    EXPECT_EQ(G.MoveList()[1].X, 1);
    EXPECT_EQ(G.MoveList()[1].Y, 2);
    EXPECT_EQ(G.KnightX(), 1);
    EXPECT_EQ(G.KnightY(), 2);
    EXPECT_EQ(G.CursorX(), 1);
    EXPECT_EQ(G.CursorY(), 2);
    EXPECT_EQ(G.Board()[1][2], -1);
    EXPECT_EQ(W.CaptionText, "Calvetra: 2 - 0:00:00.0");
}

struct EndCase {
    int Squares;
    const char* Message;
};
void PrintTo(const EndCase& C, std::ostream* Out) { *Out << C.Squares << " squares"; }

class GameOverMessages : public GameFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameOverMessages, ReachTheEndOfGameWindows) {
    const EndCase& C = GetParam();
    const std::vector<Square> Path = C.Squares == 64 ? FullTour() : DeadEndPath(C.Squares);
    ASSERT_EQ(static_cast<int>(Path.size()), C.Squares);
    G.LoadClock(77, G.ScoreLocked());
    Play(Tail(Path, 1));
    ASSERT_EQ(W.GameOvers.size(), 1u);
    EXPECT_EQ(W.GameOvers[0].Message, C.Message);
    EXPECT_EQ(W.GameOvers[0].ButtonCaption, "&Submit to Scores");
    EXPECT_EQ(W.GameOvers[0].TotalFilled, C.Squares);
    EXPECT_EQ(W.GameOvers[0].GameTime, 77);
    EXPECT_FALSE(G.ClockRunning());
    ExpectMenus(G, W,
                {{MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileSaveReplay, true},
                 {MenuItem::mnuFileAutoplay, false},
                 {MenuItem::mnuFileSolve, false}},
                "game over");
    EXPECT_FALSE(G.GameInProgress());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameOverMessages,
    ::testing::Values(EndCase{32, "There are no more valid moves."},
                      EndCase{33, "Sorry, there are no more valid moves."},
                      EndCase{64, "Congratulations, you have mastered Calvetra."}));

TEST_F(GameFixture, LockedGameOffersReplayAndQuietMovesShowNothing) {
    G.LockScore();
    const std::vector<Square> Path = DeadEndPath(20);
    QuietScope Quiet(G);
    Play(Tail(Path, 1));
    EXPECT_TRUE(W.GameOvers.empty()) << "quiet moves never end the game";
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_TRUE(Menu(MenuItem::mnuFileSave));
    Quiet.End();
    G.mnuEditUndo_Click();
    G.mnuEditRedo_Click();
    ASSERT_EQ(W.GameOvers.size(), 1u);
    EXPECT_EQ(W.GameOvers[0].ButtonCaption, "View &Replay");
}

// ---------------------------------------------------------------- game flow

TEST_F(GameFixture, GameInProgressByStartingPosition) {
    EXPECT_FALSE(G.GameInProgress()) << "only the program-placed square";
    Play({{1, 2}});
    EXPECT_TRUE(G.GameInProgress());

    StartWith(1);
    EXPECT_FALSE(G.GameInProgress());
    G.PlayMove(4, 4);
    EXPECT_TRUE(G.GameInProgress()) << "a chosen first square is a start";
}

TEST_F(GameFixture, NewGameAsksOnlyForAGameInProgress) {
    G.mnuFileNew_Click(); // one program-placed square: no question
    EXPECT_EQ(P.History.size(), 0u);

    Play({{1, 2}, {2, 4}});
    G.LoadClock(40, G.ScoreLocked());
    ASSERT_TRUE(G.ClockRunning());
    P.ExpectQuestion("Your current game is not finished. Do you want to start a new game?",
                     "New Game?", false);
    G.mnuFileNew_Click();
    EXPECT_EQ(G.TotalMoves(), 3) << "No keeps the game";
    EXPECT_TRUE(G.ClockRunning()) << "No restores the clock";
    EXPECT_EQ(G.GameTime(), 40);

    G.mnuEditUndo_Click(); // leaves redo data behind
    G.LockScore();
    P.ExpectQuestion("Your current game is not finished. Do you want to start a new game?",
                     "New Game?", true);
    G.mnuFileNew_Click();
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_FALSE(G.ScoreLocked());
    EXPECT_EQ(G.GameTime(), 0);
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_EQ(G.MoveList()[1].X, -1) << "redo data cleared";
    EXPECT_EQ(G.Board()[1][2], 0);
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:00.0");
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuEditRedo, false},
                 {MenuItem::mnuEditHistory, false},
                 {MenuItem::mnuViewHistory, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuViewReplay, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileSaveReplay, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true}},
                "new game");
}

TEST_F(GameFixture, NewGameOnAFinishedGameAsksNothing) {
    Play(Tail(DeadEndPath(20), 1));
    G.mnuFileNew_Click();
    EXPECT_EQ(G.TotalMoves(), 1);
}

TEST_F(GameFixture, NewGameWithChosenStartLeavesNoKnightAndNoCursor) {
    Play({{1, 2}});
    Globals.StartingPosition = 1;
    P.ExpectQuestion("Your current game is not finished. Do you want to start a new game?",
                     "New Game?", true);
    G.mnuFileNew_Click();
    EXPECT_FALSE(G.KnightPlaced());
    EXPECT_EQ(G.TotalMoves(), 0);
    EXPECT_EQ(G.CursorX(), -1);
    EXPECT_EQ(G.CursorY(), -1);
    EXPECT_EQ(G.GameStartingPosition(), 1);
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true}},
                "chosen start");
}

TEST_F(GameFixture, RandomStartReseedsAndDrawsXBeforeY) {
    Globals.StartingPosition = 2;
    P.RandomValues = {0.99f, 0.125f};
    G.mnuFileNew_Click();
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_EQ(G.KnightX(), 7);
    EXPECT_EQ(G.KnightY(), 1);
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_TRUE(G.KnightPlaced());
}

TEST_F(GameFixture, RestartRewindsToTheFirstSquare) {
    Play({{1, 2}, {2, 4}, {3, 6}, {5, 7}});
    G.LoadClock(99, G.ScoreLocked());
    G.LockScore();
    P.ExpectQuestion("Are you sure you want to restart this game?", "Restart?", false);
    G.mnuFileRestart_Click();
    EXPECT_EQ(G.TotalMoves(), 5);
    EXPECT_TRUE(G.ClockRunning());

    P.ExpectQuestion("Are you sure you want to restart this game?", "Restart?", true);
    const int EventsBefore = P.DoEventsCount;
    G.mnuFileRestart_Click();
    EXPECT_EQ(P.DoEventsCount - EventsBefore, 4) << "events processed after every take-back";
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.KnightX(), 0);
    EXPECT_EQ(G.KnightY(), 0);
    EXPECT_EQ(G.MoveList()[1].X, -1) << "a restart from the menu clears the redo tail";
    EXPECT_FALSE(G.ScoreLocked());
    EXPECT_EQ(G.GameTime(), 0);
    EXPECT_TRUE(G.ClockRunning()) << "the clock counts from 0 after a restart";
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuEditRedo, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuViewReplay, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileAutoplay, true}},
                "restart");
}

TEST_F(GameFixture, QuietRestartKeepsRedoDataTimeAndLock) {
    Play({{1, 2}, {2, 4}, {3, 6}});
    G.LoadClock(50, G.ScoreLocked());
    G.LockScore();
    QuietScope Quiet(G);
    G.mnuFileRestart_Click(); // asks nothing
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.MoveList()[3].X, 3);
    EXPECT_TRUE(Menu(MenuItem::mnuEditRedo));
    EXPECT_TRUE(G.ScoreLocked());
    EXPECT_EQ(G.GameTime(), 50);
    for (int I = 0; I < 3; ++I) G.mnuEditRedo_Click();
    EXPECT_EQ(G.TotalMoves(), 4);
    EXPECT_FALSE(Menu(MenuItem::mnuEditRedo));
}

// ---------------------------------------------------------------- clock and caption

TEST(TimeString, Formats) {
    const struct {
        int32_t HalfSeconds;
        const char* Text;
    } Cases[] = {{0, "0:00:00.0"},      {1, "0:00:00.5"},
                 {123, "0:01:01.5"},    {7199, "0:59:59.5"},
                 {7200, "1:00:00.0"},   {7201, "1:00:00.5"},
                 {90592, "12:34:56.0"}, {INT32_MAX, "298261:37:03.5"}};
    for (const auto& C : Cases)
        EXPECT_EQ(GameState::TimeString(C.HalfSeconds), C.Text) << C.HalfSeconds;
}

TEST_F(GameFixture, CaptionCombinations) {
    G.LoadClock(375, G.ScoreLocked());
    Play({{1, 2}});
    const struct {
        bool Score, Time;
        const char* Caption;
    } Cases[] = {{true, true, "Calvetra: 2 - 0:03:07.5"},
                 {true, false, "Calvetra: 2"},
                 {false, true, "Calvetra - 0:03:07.5"},
                 {false, false, "Calvetra"}};
    for (const auto& C : Cases) {
        if (Globals.ShowScore != C.Score) G.mnuViewScore_Click();
        if (Globals.ShowTime != C.Time) G.mnuViewTime_Click();
        EXPECT_EQ(W.CaptionText, C.Caption);
        EXPECT_EQ(W.ScoreChecked, C.Score);
        EXPECT_EQ(W.TimeChecked, C.Time);
    }
}

TEST_F(GameFixture, TicksRefreshTheCaptionOnlyWhenTimeIsShown) {
    G.tmrTime_Timer();
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:00.5");
    G.mnuViewTime_Click();
    const int Notifications = W.CaptionNotifications;
    G.tmrTime_Timer();
    EXPECT_EQ(G.GameTime(), 2);
    EXPECT_EQ(W.CaptionNotifications, Notifications);
    G.mnuViewTime_Click();
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:01.0");
}

TEST_F(GameFixture, NoRefreshFreezesTheCaption) {
    G.SetNoRefresh(true);
    Play({{1, 2}});
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:00.0");
    G.SetNoRefresh(false);
    G.DoCaption();
    EXPECT_EQ(W.CaptionText, "Calvetra: 2 - 0:00:00.0");
}

TEST_F(GameFixture, ClockStopsGrowingAtTheLargestValue) {
    G.LoadClock(INT32_MAX - 1, G.ScoreLocked());
    G.tmrTime_Timer();
    G.tmrTime_Timer();
    EXPECT_EQ(G.GameTime(), INT32_MAX);
    EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 298261:37:03.5");
}

TEST_F(GameFixture, DoTimingStopsAndReports) {
    EXPECT_FALSE(G.DoTiming());
    Play({{1, 2}});
    EXPECT_TRUE(G.DoTiming());
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_FALSE(W.ClockOn);
}

TEST_F(GameFixture, ResizeClockRule) {
    EXPECT_TRUE(G.ResizeClock(false));
    EXPECT_FALSE(G.ClockRunning()) << "only the program-placed square: not started";
    Play({{1, 2}});
    G.DoTiming();
    EXPECT_FALSE(G.ResizeClock(true));
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_TRUE(G.ResizeClock(false, true));
    EXPECT_FALSE(G.ClockRunning()) << "held by a modal window: the layout runs, the clock not";
    EXPECT_TRUE(G.ResizeClock(false));
    EXPECT_TRUE(G.ClockRunning()) << "restoring resumes a game in progress";
    QuietScope Quiet(G);
    EXPECT_FALSE(G.ResizeClock(false));
    EXPECT_FALSE(G.ClockRunning());
}

// ---------------------------------------------------------------- undo and redo

TEST_F(GameFixture, UndoOnTheProgramPlacedSquareOnlyClearsTheCursor) {
    G.mnuEditUndo_Click();
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.CursorX(), -1);
    EXPECT_EQ(G.Board()[0][0], -1);
}

TEST_F(GameFixture, UndoFromTwoSquaresWithPresetStart) {
    Play({{1, 2}});
    G.DoTiming();
    G.mnuEditUndo_Click();
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.Board()[1][2], 0);
    EXPECT_EQ(G.KnightX(), 0);
    EXPECT_EQ(G.KnightY(), 0);
    EXPECT_EQ(G.MoveList()[1].X, 1) << "the taken-back move stays as redo data";
    EXPECT_TRUE(G.ClockRunning()) << "undo restarts the clock";
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuViewHistory, false},
                 {MenuItem::mnuFileRestart, false},
                 {MenuItem::mnuViewReplay, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileSaveReplay, false},
                 {MenuItem::mnuEditHistory, true},
                 {MenuItem::mnuEditRedo, true}},
                "undo to the first square");
}

TEST_F(GameFixture, UndoOfTheChosenFirstSquare) {
    StartWith(1);
    G.PlayMove(2, 5);
    Play({{3, 3}});
    G.mnuEditUndo_Click();
    ExpectMenus(G, W, {{MenuItem::mnuFileRestart, false}, {MenuItem::mnuViewReplay, false}},
                "back to the chosen square");
    G.mnuEditUndo_Click();
    EXPECT_EQ(G.TotalMoves(), 0);
    EXPECT_FALSE(G.KnightPlaced());
    EXPECT_EQ(G.KnightX(), 0);
    EXPECT_EQ(G.KnightY(), 0);
    for (auto& Column : G.Board())
        for (int16_t Value : Column) EXPECT_EQ(Value, 0);
    ExpectMenus(G, W,
                {{MenuItem::mnuEditUndo, false},
                 {MenuItem::mnuViewHistory, false},
                 {MenuItem::mnuViewReplay, false},
                 {MenuItem::mnuFileSave, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true},
                 {MenuItem::mnuEditRedo, true}},
                "chosen square taken back");
    G.mnuEditRedo_Click();
    G.mnuEditRedo_Click();
    EXPECT_EQ(G.TotalMoves(), 2);
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_EQ(G.KnightX(), 3);
    EXPECT_EQ(G.KnightY(), 3);
    EXPECT_FALSE(Menu(MenuItem::mnuEditRedo));
}

TEST_F(GameFixture, UndoThreeRedoOneThenANewMoveErasesTheTail) {
    Play({{1, 2}, {2, 4}, {3, 6}, {5, 7}});
    for (int I = 0; I < 3; ++I) G.mnuEditUndo_Click();
    G.mnuEditRedo_Click();
    EXPECT_EQ(G.TotalMoves(), 3);
    EXPECT_TRUE(Menu(MenuItem::mnuEditRedo));
    Play({{0, 3}}); // a different legal square from (2, 4)
    EXPECT_FALSE(Menu(MenuItem::mnuEditRedo));
    EXPECT_EQ(G.MoveList()[3].X, 0);
    EXPECT_EQ(G.MoveList()[4].X, -1);
    EXPECT_EQ(G.Board()[5][7], 0);
}

TEST_F(GameFixture, FullBoardUndoRedoShowsTheDialogAgain) {
    Play(Tail(FullTour(), 1));
    ASSERT_EQ(W.GameOvers.size(), 1u);
    EXPECT_EQ(G.MoveList()[64].X, -1);
    G.LockScore(); // the score was submitted from the dialog
    G.mnuEditUndo_Click();
    EXPECT_TRUE(Menu(MenuItem::mnuFileSave));
    EXPECT_FALSE(Menu(MenuItem::mnuFileSaveReplay));
    G.mnuEditRedo_Click();
    ASSERT_EQ(W.GameOvers.size(), 2u);
    EXPECT_EQ(W.GameOvers[1].ButtonCaption, "View &Replay");
    EXPECT_FALSE(Menu(MenuItem::mnuEditRedo));
    G.mnuEditRedo_Click();
    EXPECT_EQ(G.TotalMoves(), 64);
    EXPECT_EQ(W.GameOvers.size(), 2u);
}

TEST_F(GameFixture, UndoInsideTheGameOverDialogReopensTheGame) {
    const std::vector<Square> Path = DeadEndPath(33);
    W.OnGameOver = [this](const GameOverInfo&) { G.mnuEditUndo_Click(); };
    Play(Tail(Path, 1));
    EXPECT_EQ(G.TotalMoves(), 32);
    EXPECT_TRUE(G.GameInProgress());
    EXPECT_TRUE(G.ClockRunning());
    ExpectMenus(G, W,
                {{MenuItem::mnuFileSave, true},
                 {MenuItem::mnuFileSaveReplay, false},
                 {MenuItem::mnuFileAutoplay, true},
                 {MenuItem::mnuFileSolve, true}},
                "undo in the dialog");
}

TEST_F(GameFixture, RepaintsAreSkippedWhileNoRefresh) {
    const int Before = W.FullRepaints;
    G.SetNoRefresh(true);
    Play({{1, 2}});
    G.mnuEditUndo_Click();
    EXPECT_EQ(W.FullRepaints, Before);
    G.SetNoRefresh(false);
    Play({{1, 2}});
    EXPECT_EQ(W.FullRepaints, Before + 1);
}

// ---------------------------------------------------------------- the menu rules

// Which menu items are on in each state of a game, one row per state; the columns are the
// items in MenuItem order: Undo, Redo, Edit History, View History, Restart, View Replay,
// Save, Save Replay, Autoplay, Solve. The window must show the same.
TEST_F(GameFixture, MenusInEachStateOfAGame) {
    const std::vector<Square> DeadEnd = DeadEndPath(20);
    const struct {
        const char* State;
        std::function<void()> Reach;
        const char* On;
    } Cases[] = {
        {"start, preset square", [] {}, "0000000011"},
        {"start, the player chooses", [this] { StartWith(1); }, "0000000011"},
        {"first square chosen",
         [this] {
             StartWith(1);
             G.PlayMove(3, 3);
         },
         "1011001011"},
        {"mid-game",
         [this] {
             Play({{1, 2}, {2, 4}});
         },
         "1011111011"},
        {"all undone to the preset square",
         [this] {
             Play({{1, 2}, {2, 4}});
             G.mnuEditUndo_Click();
             G.mnuEditUndo_Click();
             G.mnuEditUndo_Click(); // refused: the program's square stays
         },
         "0110000011"},
        {"all undone, chosen start",
         [this] {
             StartWith(1);
             G.PlayMove(3, 3);
             Play({{5, 4}});
             G.mnuEditUndo_Click();
             G.mnuEditUndo_Click();
         },
         "0110000011"},
        {"game over", [&] { Play(Tail(DeadEnd, 1)); }, "1011110100"},
        {"after a submitted score",
         [&] {
             Play(Tail(DeadEnd, 1));
             G.LockScore();
         },
         "1011110100"},
        {"during quiet moves, at a dead end",
         [&] {
             QuietScope Quiet(G);
             Play(Tail(DeadEnd, 1));
             EXPECT_TRUE(G.QuietMoves());
         },
         "1011111011"},
        {"redo played to its end",
         [this] {
             Play({{1, 2}, {2, 4}});
             G.mnuEditUndo_Click();
             G.mnuEditRedo_Click();
         },
         "1011111011"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.State);
        StartWith(0);
        W.GameOvers.clear();
        C.Reach();
        std::string Game, Window;
        for (int I = 0; I < MenuItemCount; ++I) {
            Game += G.MenuEnabled(static_cast<MenuItem>(I)) ? '1' : '0';
            Window += W.Enabled(static_cast<MenuItem>(I)) ? '1' : '0';
        }
        EXPECT_EQ(Game, C.On);
        EXPECT_EQ(Window, C.On);
    }
}

// ---------------------------------------------------------------- other boards and pieces

Variant MakeVariant(int Width, int Height, const char* Piece) {
    const auto V = Variant::Make(Width, Height, ParsePiece(Piece).Value);
    EXPECT_TRUE(V.has_value()) << Width << "x" << Height << " " << Piece;
    return V.value_or(Variant());
}

// A complete tour of V from (X, Y) by a plain depth-first search (small boards only).
std::vector<Square> SomeTour(const Variant& V, int X, int Y) {
    std::vector<int> Path{V.SquareIndex(X, Y)};
    std::vector<bool> Seen(static_cast<size_t>(V.Squares()));
    Seen[static_cast<size_t>(Path[0])] = true;
    const auto Extend = [&](auto& Self) -> bool {
        if (static_cast<int>(Path.size()) == V.Squares()) return true;
        for (const uint8_t Next : V.Targets(Path.back())) {
            if (Seen[Next]) continue;
            Seen[Next] = true;
            Path.push_back(Next);
            if (Self(Self)) return true;
            Path.pop_back();
            Seen[Next] = false;
        }
        return false;
    };
    std::vector<Square> Tour;
    if (!Extend(Extend)) return Tour;
    for (const int S : Path)
        Tour.push_back({static_cast<int16_t>(V.SquareX(S)), static_cast<int16_t>(V.SquareY(S))});
    return Tour;
}

TEST_F(GameFixture, AFiveByFiveTourIsTheWinAndEndsAtItsLastSquare) {
    const Variant Small = MakeVariant(5, 5, "Knight");
    Globals.StartingX = 7; // the preset square lies off the small board: its nearest square
    Globals.StartingY = 0;
    ASSERT_TRUE(G.NewGameWithVariant(Small)); // the first game is not in progress: no question
    EXPECT_EQ(P.History.size(), 0u);
    EXPECT_TRUE(G.GameVariant() == Small);
    EXPECT_EQ(G.KnightX(), 4);
    EXPECT_EQ(G.KnightY(), 0);

    const std::vector<Square> Tour = SomeTour(Small, 4, 0);
    ASSERT_EQ(Tour.size(), 25u);
    Play(Tail(Tour, 1));
    ASSERT_EQ(W.GameOvers.size(), 1u);
    // Won, and submitted to the lists of the 5×5 knight.
    EXPECT_EQ(W.GameOvers[0].Message, "Congratulations, you have mastered Calvetra.");
    EXPECT_EQ(W.GameOvers[0].ButtonCaption, "&Submit to Scores");
    EXPECT_EQ(W.GameOvers[0].TotalFilled, 25);
    EXPECT_EQ(G.TotalMoves(), 25);
    EXPECT_EQ(G.MoveList()[25].X, -1); // the row after the board's squares ends the list
    G.ValidMove(0, 0);                 // a full board takes no further square
    EXPECT_EQ(G.TotalMoves(), 25);
}

TEST_F(GameFixture, AWideBoardTakesSquaresBeyondTheEighthFile) {
    const Variant Wide = MakeVariant(12, 7, "Zebra");
    ASSERT_TRUE(G.NewGameWithVariant(Wide));
    Play({{2, 3}, {5, 5}, {8, 3}, {11, 5}}); // zebra jumps from the preset square (0, 0)
    EXPECT_EQ(G.TotalMoves(), 5);
    EXPECT_EQ(G.Board()[11][5], -1);
    EXPECT_FALSE(G.CheckIfGameOver(11, 5)); // (9, 2) is an open zebra jump
    EXPECT_TRUE(G.GameInProgress());

    // Another variant while this game goes on asks first; No keeps the game as it is.
    const char* Question = "Your current game is not finished. Do you want to start a new game?";
    P.ExpectQuestion(Question, "New Game?", false);
    EXPECT_FALSE(G.NewGameWithVariant(MakeVariant(5, 5, "Knight")));
    EXPECT_TRUE(G.GameVariant() == Wide);
    EXPECT_EQ(G.TotalMoves(), 5);
    P.ExpectQuestion(Question, "New Game?", true);
    EXPECT_TRUE(G.NewGameWithVariant(MakeVariant(5, 5, "Knight")));
    EXPECT_EQ(G.GameVariant().Squares(), 25);
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(G.Board()[11][5], 0);
}

// A board other than 8×8 starts on its own kept square; a board without one on the 8×8 preset
// brought onto it; the 8×8 board on its preset alone, whatever the kept text says.
TEST_F(GameFixture, EachBoardStartsOnItsOwnKeptSquare) {
    Globals.StartingX = 7;
    Globals.StartingY = 7;
    Globals.StartingSquares = "10x10 J1;5x5 C3;8x8 A1";
    const struct {
        int Width, Height;
        int16_t X, Y;
    } Cases[] = {{10, 10, 9, 9}, {5, 5, 2, 2}, {12, 7, 7, 6}, {8, 8, 7, 7}};
    for (const auto& C : Cases) {
        ASSERT_TRUE(G.NewGameWithVariant(MakeVariant(C.Width, C.Height, "Zebra")));
        EXPECT_EQ(G.KnightX(), C.X) << C.Width << "x" << C.Height;
        EXPECT_EQ(G.KnightY(), C.Y) << C.Width << "x" << C.Height;
        EXPECT_EQ(G.TotalMoves(), 1);
    }
}

TEST_F(GameFixture, ARandomFirstSquareLiesOnTheVariantsBoard) {
    Globals.StartingPosition = 2;
    P.RandomValues = {0.99f, 0.99f};
    ASSERT_TRUE(G.NewGameWithVariant(MakeVariant(3, 16, "Giraffe")));
    EXPECT_EQ(G.KnightX(), 2);
    EXPECT_EQ(G.KnightY(), 15);
}

TEST(HighScoreGame, MoreThanHalfTheBoard) {
    EXPECT_FALSE(IsHighScoreGame(32, 64));
    EXPECT_TRUE(IsHighScoreGame(33, 64));
    EXPECT_FALSE(IsHighScoreGame(12, 25));
    EXPECT_TRUE(IsHighScoreGame(13, 25));
    EXPECT_FALSE(IsHighScoreGame(128, 256));
}
