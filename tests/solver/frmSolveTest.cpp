// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Solve window and the Solve command on a shown window: the window's states,
// the outcome messages, closing during a search, Backtrack and the refresh-rate label.
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "SolverFixture.h"
#include "solver/SolveCommand.h"
#include "solver/frmSolve.h"

namespace {

// 44 squares as X Y pairs, starting on 0 0 (A8) and ending on 3 2 (D6). The tests that use it rely
// on the count: 44 is the initial place given to the window, and MoveList()[44] is the first entry
// past these moves.
const char* const FortyFourMoves =
    "0 0 1 2 0 4 1 6 3 7 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 2 0 0 1 1 3 0 5 1 7 2 5 0 6 2 7 4 6 "
    "6 7 7 5 6 3 7 1 5 0 6 2 7 0 5 1 3 0 1 1 0 3 1 5 0 7 2 6 4 7 6 6 7 4 5 5 3 6 4 4 3 2";
// From the last square, 0 7 (A1), a knight reaches only 1 5 and 2 6, and both are already in the
// list, so a search from here has no position to test.
const char* const DeadEndAfterFour = "2 6 3 4 1 5 0 7";

// Gives EXPECT_EQ a std::string on one side, so that it compares the text with a const char* by
// content and prints it readably on failure.
std::string Std(const QString& Text) { return Text.toStdString(); }

// The search runs inside the Start click and returns only when it has ended, so a test acts during
// it through DuringEvents, which the platform double P calls at each event processing. What must
// happen mid-search is therefore set up before the click, and the lines after the click see the
// finished state.
class SolveWindowFixture : public SolverFixture {
protected:
    int Refreshes = 0; // event processings seen (refreshes, and the ones after them)
    // Runs inside every event processing of the search and the window, before Qt's own.
    std::function<void(int)> DuringEvents;
    // The windows' clock, which moves on by ClockStep at every reading: by default a paint
    // interval, so that every refresh is shown and processes events however fast the search.
    int64_t ClockNow = 0;
    // The braces make the product 64-bit. The paint interval needs the factor of a million to
    // reach the clock's unit, while SearchEventInterval is used in that unit as it stands.
    int64_t ClockStep = int64_t{frmSolve::SearchPaintInterval} * 1'000'000;
    void UseTestClock(frmSolve& Form) {
        // The step is added before the value is returned, so no two readings are equal while
        // ClockStep is above zero. The lambda reads the fixture's fields at each call, so a
        // ClockStep set later still takes effect; it also ties the window to the fixture's
        // lifetime.
        Form.UsePaceClock([this] { return ClockNow += ClockStep; });
    }

    void SetUp() override {
        // The count goes up before the hook runs, so the first event processing is number 1. The
        // hook comes before processEvents, so whatever it posts can be delivered in the same
        // round.
        P.OnDoEvents = [this] {
            ++Refreshes;
            if (DuringEvents) DuringEvents(Refreshes);
            QCoreApplication::processEvents();
        };
    }

    // The game as the Solve command leaves it before the window opens.
    void OpenedAt(const std::vector<Square>& Moves, int16_t SolveRefresh = 1000) {
        // SetUpPosition alone is not enough here: the window is to find a board that refreshes and
        // a clock that runs, and some tests check both again after the search.
        SetUpPosition(Moves, SolveRefresh);
        G.SetNoRefresh(false);
        G.SetClock(true);
    }

    // InitialPlace is the number of squares that Backtrack goes back to, which may be lower than
    // the number on the board. The test clock goes in before StartAt and show, so that no reading
    // made by them comes from the real clock.
    std::unique_ptr<frmSolve> ShowWindow(int16_t InitialPlace) {
        auto Form = std::make_unique<frmSolve>(G, W);
        UseTestClock(*Form);
        Form->StartAt(InitialPlace);
        Form->show();
        return Form;
    }

    // When goes into each failure message, which tells apart the checks made during a search from
    // those made after it.
    static void ExpectState(const frmSolve& Form, const char* Caption, bool StartEnabled,
                            bool BacktrackEnabled, const char* When) {
        EXPECT_EQ(Std(Form.cmdStartStop->text()), Caption) << When;
        EXPECT_EQ(Form.cmdStartStop->isEnabled(), StartEnabled) << When;
        EXPECT_EQ(Form.cmdBacktrack->isEnabled(), BacktrackEnabled) << When;
    }
    static void ExpectLabels(const frmSolve& Form, const char* Move, const char* Position,
                             const char* Tested) {
        EXPECT_EQ(Std(Form.lblMoveValue->text()), Move);
        EXPECT_EQ(Std(Form.lblPositionValue->text()), Position);
        EXPECT_EQ(Std(Form.lblTestedValue->text()), Tested);
    }

    // To be called before the search that shows the box, since the box appears while the Start
    // click is still running.
    void ExpectSolvedBox() {
        P.ExpectMsgBox(SolveTexts::SolvedText, SolveTexts::SolvedTitle, MsgButtons::OK,
                       MsgIcon::Information, MsgResult::OK);
    }
};

} // namespace

// ---------------------------------------------------------------- the window's states

TEST_F(SolveWindowFixture, LoadsReadyWithTheGamesProgress) {
    OpenedAt(ParseSquares("0 0 1 2 3 3"), 250);
    auto Form = ShowWindow(3);

    EXPECT_EQ(Std(Form->windowTitle()), "Solve");
    EXPECT_EQ(Std(Form->fraRefresh->title()), " Refresh: ");
    EXPECT_EQ(Std(Form->fraControls->title()), " Controls: ");
    EXPECT_EQ(Std(Form->fraKnight->title()), " Knight: ");
    EXPECT_EQ(Std(Form->cmdBacktrack->text()), "&Backtrack");
    EXPECT_EQ(Std(Form->cmdClose->text()), "&Close");
    EXPECT_EQ(Std(Form->lblMove->text()), "Move:");
    EXPECT_EQ(Std(Form->lblPosition->text()), "Position:");
    EXPECT_EQ(Std(Form->lblTested->text()), "Tested:");
    EXPECT_EQ(Form->hsclRefreshRateValue->orientation(), Qt::Horizontal);
    EXPECT_EQ(Form->hsclRefreshRateValue->minimum(), 1);
    EXPECT_EQ(Form->hsclRefreshRateValue->maximum(), 32000);
    EXPECT_EQ(Form->hsclRefreshRateValue->singleStep(), 100);
    EXPECT_EQ(Form->hsclRefreshRateValue->pageStep(), 1000);
    EXPECT_EQ(Form->hsclRefreshRateValue->value(), 250);
    EXPECT_EQ(Std(Form->lblRefreshRate->text()), "Every 250 Moves");

    ExpectState(*Form, "&Start", true, false, "loaded");
    // Three squares are placed and the last is 3 3: the column is counted from A, giving D, and
    // the row is 8 - 3 = 5.
    ExpectLabels(*Form, "3", "D5", "0");
}

TEST_F(SolveWindowFixture, SolvedLeavesOnlyBacktrackAndClose) {
    const std::vector<Square> Tour = FullTour();
    // Leaves 62 squares on the board and two to find, so the search is short and its result is
    // known exactly.
    OpenedAt({Tour.begin(), Tour.end() - 2});
    auto Form = ShowWindow(62);
    // The state check inside the hook would pass unnoticed if it never ran; this flag proves that
    // it did.
    bool SawSearching = false;
    DuringEvents = [&](int) {
        if (Form->Searching()) {
            SawSearching = true;
            ExpectState(*Form, "&Stop", true, false, "searching");
        }
    };
    ExpectSolvedBox();

    QTest::mouseClick(Form->cmdStartStop, Qt::LeftButton);

    EXPECT_TRUE(SawSearching);
    ExpectState(*Form, "&Start", false, true, "solved");
    // The last square of the tour is 1 0, shown as B8. Two tested positions are just the two
    // missing squares, 62 + 2 = 64.
    ExpectLabels(*Form, "64", "B8", "2");
    EXPECT_EQ(MovesPlayed(G), Tour);
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_FALSE(G.NoRefresh()) << "the board is live again once the search has returned";
    EXPECT_TRUE(G.ScoreLocked());
}

TEST_F(SolveWindowFixture, NoSolutionKeepsBacktrackDisabled) {
    OpenedAt(ParseSquares(DeadEndAfterFour));
    auto Form = ShowWindow(4);
    P.ExpectMsgBox(SolveTexts::NoSolutionText, SolveTexts::NoSolutionTitle, MsgButtons::OK,
                   MsgIcon::Information, MsgResult::OK);
    // The other tests compare with the constant itself, so a changed wording would pass them; this
    // pins the text and its line breaks.
    ASSERT_EQ(std::string(SolveTexts::NoSolutionText),
              "At the current position, there is no solution to this game.\r\n"
              "Undo a few moves and try solving again.");

    Form->cmdStartStop_Click();

    ExpectState(*Form, "&Start", true, false, "no solution");
    ExpectLabels(*Form, "4", "A1", "0");
    ExpectBackAtRoot();
    // Without a solution the player's game goes on, so the clock must still run, while a solved
    // game stops it.
    EXPECT_TRUE(G.ClockRunning());
}

namespace {
struct StoppedCase {
    const char* Name;
    const char* Moves;
    int16_t InitialPlace;
    bool BacktrackEnabled;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
    // of the bytes of the struct.
    friend void PrintTo(const StoppedCase& C, std::ostream* Out) { *Out << C.Name; }
};
class SolveWindowStopped : public SolveWindowFixture,
                           public ::testing::WithParamInterface<StoppedCase> {};
} // namespace

TEST_P(SolveWindowStopped, StopUnwindsAndOffersBacktrackOnlyAboveTheInitialPlace) {
    OpenedAt(ParseSquares(GetParam().Moves));
    auto Form = ShowWindow(GetParam().InitialPlace);
    DuringEvents = [&](int Count) {
        // An equality and not "3 or more": the same button reads Start once the search has
        // stopped, so a later click could start another search.
        if (Count == 3) QTest::mouseClick(Form->cmdStartStop, Qt::LeftButton);
    };

    Form->cmdStartStop_Click();

    // With "0 0 1 2" and initial place 1, two squares remain after the stop and 2 > 1 enables
    // Backtrack. With "0 0" one square remains, which equals the initial place, so it stays
    // disabled.
    ExpectState(*Form, "&Start", true, GetParam().BacktrackEnabled, "stopped");
    ExpectBackAtRoot();
    EXPECT_TRUE(Form->Counters().StopSolving);
    EXPECT_FALSE(Form->Searching());
    // After a stop the label shows one less than the counter: a counter of 3001 would read 3000.
    EXPECT_EQ(Std(Form->lblTestedValue->text()),
              std::to_string(Form->Counters().TestedPositions - 1));
}

// A square played before the window opened stays above the initial place after a stop.
INSTANTIATE_TEST_SUITE_P(InitialPlaces, SolveWindowStopped,
                         ::testing::Values(StoppedCase{"AtTheRoot", "0 0", 1, false},
                                           StoppedCase{"BelowTheRoot", "0 0 1 2", 1, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SolveWindowFixture, StartPressedRightAfterStopDoesNotNestASecondSearch) {
    OpenedAt(ParseSquares("0 0"));
    auto Form = ShowWindow(1);
    DuringEvents = [&](int Count) {
        if (Count > 10) Form->RequestStop(); // a nested search must not run for hours
        if (Count != 2) return;
        // Both clicks arrive in one event processing, before the search has had a chance to
        // unwind, so the second finds it still on the stack and must not begin another.
        QTest::mouseClick(Form->cmdStartStop, Qt::LeftButton); // Stop
        QTest::mouseClick(Form->cmdStartStop, Qt::LeftButton); // Start, in the same batch
    };

    Form->cmdStartStop_Click();

    ExpectBackAtRoot();
    ExpectState(*Form, "&Start", true, false, "stopped");
    // The exact count is the real check: a nested search would process events of its own and raise
    // it above 3.
    EXPECT_EQ(Refreshes, 3) << "two refreshes of the one search and the event processing after it";
}

TEST_F(SolveWindowFixture, BacktrackTakesTheMovesBackToTheInitialPlace) {
    struct Case {
        int16_t InitialPlace;
        const char* Left;
        // Four squares are placed. Down to place 2 takes two take-backs. Down to place 0 takes
        // four tries, of which three succeed and the fourth meets the first square, which stays.
        int TakeBacks; // event processings, one per take-back tried
        const char* Position;
    };
    // Below the first square: the placed first square is never taken back, and Backtrack
    // does not wait for it.
    for (const Case& C : {Case{2, "0 0 1 2", 2, "B6"}, Case{0, "0 0", 4, "A8"}}) {
        OpenedAt(ParseSquares("0 0 1 2 3 3 4 5"));
        // Both cases run in one fixture, so the count left by the first must not carry over into
        // the second.
        Refreshes = 0;
        auto Form = ShowWindow(C.InitialPlace);
        // No search has run, so the button is still disabled, and a mouse click on a disabled
        // button does nothing.
        Form->cmdBacktrack->setEnabled(true);

        QTest::mouseClick(Form->cmdBacktrack, Qt::LeftButton);

        EXPECT_EQ(MovesPlayed(G), ParseSquares(C.Left)) << C.InitialPlace;
        EXPECT_EQ(Refreshes, C.TakeBacks) << "events are processed after every take-back";
        ExpectState(*Form, "&Start", true, false, "backtracked");
        EXPECT_EQ(Std(Form->lblMoveValue->text()), std::to_string(G.TotalMoves()));
        EXPECT_EQ(Std(Form->lblPositionValue->text()), C.Position);
        EXPECT_EQ(Std(Form->lblTestedValue->text()), "0");
    }
}

// ---------------------------------------------------------------- closing

TEST_F(SolveWindowFixture, ClosingDuringASearchStopsItFirst) {
    OpenedAt(ParseSquares(FortyFourMoves));
    auto Form = ShowWindow(44);
    DuringEvents = [&](int Count) {
        // The close arrives from inside the running search, which still uses the window when
        // close() returns. Form keeps the object alive until the search has unwound.
        if (Count == 3) Form->close(); // the close box, at the third refresh
    };

    Form->cmdStartStop_Click();

    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->Searching());
    EXPECT_TRUE(Form->Counters().StopSolving);
    ExpectBackAtRoot();
    EXPECT_EQ(Std(Form->cmdStartStop->text()), "&Start");
    // No question: nothing was above the initial place when the window closed.
    EXPECT_TRUE(P.History.empty());
}

namespace {
class SolveWindowBacktrackQuestion : public SolveWindowFixture,
                                     public ::testing::WithParamInterface<bool> {};
} // namespace

// The search adds two squares above the initial place of 62, which is what makes closing ask. Yes
// takes them back to 62, No keeps all 64.
TEST_P(SolveWindowBacktrackQuestion, AfterASolutionClosingAsksAboutBacktrack) {
    const bool Yes = GetParam();
    const std::vector<Square> Tour = FullTour();
    OpenedAt({Tour.begin(), Tour.end() - 2});
    auto Form = ShowWindow(62);
    ExpectSolvedBox();
    Form->cmdStartStop_Click();
    P.ExpectQuestion("Do you want to backtrack before closing?", "Backtrack?", Yes);

    // Escape takes the dialog's own way out instead of the Close button, so this shows that the
    // question is asked on that path too.
    QTest::keyClick(Form.get(), Qt::Key_Escape);

    P.VerifyAllShown();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(G.TotalMoves(), Yes ? 62 : 64);
}

INSTANTIATE_TEST_SUITE_P(Answers, SolveWindowBacktrackQuestion, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Yes" : "No"; });

// ---------------------------------------------------------------- the refresh rate

TEST_F(SolveWindowFixture, RefreshRateLabelAndSetting) {
    struct Case {
        int Value;
        const char* Text;
    };
    // 1 and 32000 are the ends of the bar. 2 is the first value with the plural text, next to the
    // special wording for 1.
    const Case Cases[] = {{1, "On Every Move"},
                          {2, "Every 2 Moves"},
                          {1000, "Every 1000 Moves"},
                          {32000, "Every 32000 Moves"}};
    OpenedAt(ParseSquares("0 0"));
    for (const Case& C : Cases) {
        // The value the window loads with, and the same value set by the bar.
        Globals.SolveRefresh = static_cast<int16_t>(C.Value);
        auto Form = ShowWindow(1);
        EXPECT_EQ(Std(Form->lblRefreshRate->text()), C.Text) << "loaded with " << C.Value;
        // A slider signals only a real change of value, and the bar already stands at C.Value
        // after loading. Moving it away first makes the next call a change; for 1 the detour is
        // 32000, for the others 1.
        Form->hsclRefreshRateValue->setValue(C.Value == 1 ? 32000 : 1);
        Form->hsclRefreshRateValue->setValue(C.Value);
        EXPECT_EQ(Std(Form->lblRefreshRate->text()), C.Text) << "set to " << C.Value;
        EXPECT_EQ(Globals.SolveRefresh, C.Value);
    }
}

TEST_F(SolveWindowFixture, DraggingTheBarDuringASearchTakesEffectAtOnce) {
    // Every refresh updates the progress; pending events are processed at those that come an
    // event interval or more after the last processing (and at those shown).
    struct RecordingSolve : frmSolve {
        RecordingSolve(GameState& Game, MainWindowLink& Main) : frmSolve(Game, Main) {}
        std::vector<int64_t> RefreshedAt;
        // Updates outside a search, such as the one on loading, are left out so that the list
        // starts with the search's first refresh. The base call is still needed, as it does the
        // real work of the refresh.
        void UpdateProgress() override {
            if (Searching()) RefreshedAt.push_back(Counters().TestedPositions);
            frmSolve::UpdateProgress();
        }
    };
    OpenedAt(ParseSquares("0 0"), 1000);
    RecordingSolve Form(G, W);
    // A tenth of the event interval between refreshes: events at every tenth.
    ClockStep = frmSolve::SearchEventInterval / 10;
    UseTestClock(Form);
    Form.StartAt(1);
    Form.show();
    bool Changed = false;
    DuringEvents = [&](int) {
        if (!Form.Searching()) return;
        // The first event processing of the search moves the bar and the later ones only wait for
        // enough refreshes, so the change of rate falls at a known place.
        if (!Changed) {
            QTest::keyClick(Form.hsclRefreshRateValue, Qt::Key_Home); // to 1
            Changed = true;
        } else if (Form.RefreshedAt.size() >= 5000) {
            QTest::mouseClick(Form.cmdStartStop, Qt::LeftButton);
        }
    };

    Form.cmdStartStop_Click();

    ASSERT_GE(Form.RefreshedAt.size(), 5000u);
    // For 5000 refreshes about 500 event processings are expected, one in ten. The limits of a
    // quarter (1250) and a twentieth (250) leave room for those that come from elsewhere.
    EXPECT_LT(Refreshes, static_cast<int>(Form.RefreshedAt.size()) / 4)
        << "events are not processed at every refresh";
    EXPECT_GT(Refreshes, static_cast<int>(Form.RefreshedAt.size()) / 20)
        << "but at every tenth, once an event interval has passed";
    // A refresh comes when the positions tested since the last one exceed the rate: the first at
    // 1001 with rate 1000, then every second position with rate 1. The step from 1001 to 1003
    // shows that the new rate already counted for the very next refresh.
    EXPECT_EQ(std::vector<int64_t>(Form.RefreshedAt.begin(), Form.RefreshedAt.begin() + 3),
              (std::vector<int64_t>{1001, 1003, 1005}));
    EXPECT_EQ(Std(Form.lblRefreshRate->text()), "On Every Move");
}

// ---------------------------------------------------------------- the Solve command

namespace {

class SolveCommandFixture : public SolveWindowFixture {
protected:
    QWidget Main;

    // Plays the player's part in the modal Solve window once it is open. The window is made
    // to close afterwards in any case, so a test never waits for ever.
    void WhenOpen(std::function<void(frmSolve&)> Action) {
        // To be called before the Solve command, which blocks in the modal window; the timer then
        // fires in that window's own event loop. Action is captured by copy because the parameter
        // is gone by that time.
        QTimer::singleShot(0, [this, Action] {
            frmSolve* Form = qobject_cast<frmSolve*>(QApplication::activeModalWidget());
            if (!Form) {
                ADD_FAILURE() << "the Solve window is not open";
                // Without a modal window to act on, any Solve window that exists is ended here, so
                // that the command can return and the failure is reported instead of a hang.
                for (QWidget* Top : QApplication::topLevelWidgets())
                    if (auto* Any = qobject_cast<frmSolve*>(Top)) Any->done(0);
                return;
            }
            // Read before Action runs, so it is the place that the command opened the window with.
            // The test clock can only be installed here, as the command makes the window itself.
            OpenedWith = Form->InitialPlace();
            UseTestClock(*Form);
            Action(*Form);
            // Action may run a whole search before it returns. A window that is still visible and
            // idle after that would wait for a player, so it counts as a failure and is closed.
            if (Form->isVisible() && !Form->Searching()) {
                ADD_FAILURE() << "the Solve window was left open";
                Form->done(0);
            }
        });
    }
    // Stays -1 when no window was seen, which lets a test check that the command never opened one.
    int OpenedWith = -1;

    // The game as the player leaves it: not quiet, the clock running.
    void Played(const std::vector<Square>& Moves) {
        SetUpPosition(Moves);
        G.SetNoRefresh(false);
        // OpenedAt leaves Quiet in place; here it is released first, so that QuietMoves() after
        // the command tells of the command and not of the fixture.
        Quiet.reset();
        G.SetClock(true);
    }
};

} // namespace

TEST_F(SolveCommandFixture, ShortGameWarnsAndNoLeavesEverythingAsItWas) {
    Played(ParseSquares("0 0 1 2 3 3"));
    Globals.ShowSolveWarnings = true;
    P.ExpectQuestion("You have made less than 40 moves before choosing Solve.\r\n"
                     "It may take several hours, or even days, to test for a solution.\r\n"
                     "It is recommended that you use the \"Solve\" feature only with games that\r\n"
                     "have 40 or more completed moves.  Proceed?",
                     "Solve?", false);

    mnuFileSolve_Click(G, W, &Main);

    EXPECT_TRUE(G.ClockRunning());
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_EQ(MovesPlayed(G), ParseSquares("0 0 1 2 3 3"));
    EXPECT_EQ(OpenedWith, -1) << "no Solve window";
}

TEST_F(SolveCommandFixture, NoWarningFromFortyMovesOrWithWarningsOff) {
    struct Case {
        const char* Moves;
        bool Warnings;
    };
    const std::vector<Square> Tour = FullTour();
    // Case holds a pointer into this string, so it must outlive the loop and must not change once
    // c_str() has been taken.
    std::string Forty;
    for (int I = 0; I < 40; ++I)
        Forty += std::to_string(Tour[I].first) + " " + std::to_string(Tour[I].second) + " ";
    // 40 squares with warnings on is the first count that does not ask, and 2 squares with
    // warnings off shows that the setting alone silences it. The differing totals also keep an
    // OpenedWith left from the first case from passing the second.
    for (const Case& C : {Case{Forty.c_str(), true}, Case{"0 0 1 2", false}}) {
        Played(ParseSquares(C.Moves));
        Globals.ShowSolveWarnings = C.Warnings;
        WhenOpen([](frmSolve& Form) { Form.cmdClose_Click(); });
        mnuFileSolve_Click(G, W, &Main); // an unexpected question fails the test
        EXPECT_EQ(OpenedWith, G.TotalMoves());
    }
}

TEST_F(SolveCommandFixture, BeforeAnyMoveARandomFirstSquareIsPlacedAboveNothing) {
    Globals = GlobalsModule{};
    Globals.SolveRefresh = 1000;
    Globals.StartingPosition = 1;
    G.ResetForStartUp();
    G.StartFirstGame(); // the player is to choose the first square
    ASSERT_EQ(G.TotalMoves(), 0);
    // Each value is scaled by the board's 8 squares a side: 0.5 gives column 4 (E) and 0.25 gives
    // row 2, shown as 8 - 2 = 6.
    P.RandomValues = {0.5f, 0.25f}; // E6
    WhenOpen([](frmSolve& Form) { Form.cmdClose_Click(); });

    mnuFileSolve_Click(G, W, &Main);

    // The random square is placed before the window opens, so it counts towards the initial place
    // and Backtrack does not remove it.
    EXPECT_EQ(OpenedWith, 1);
    EXPECT_EQ(MovesPlayed(G), ParseSquares("4 2"));
    EXPECT_TRUE(G.ClockRunning());
}

TEST_F(SolveCommandFixture, ClosingDuringASearchEndsTheCommandAtTheStartPosition) {
    Played(ParseSquares(FortyFourMoves));
    WhenOpen([this](frmSolve& Form) {
        DuringEvents = [&Form](int Count) {
            if (Count == 2) QTest::keyClick(&Form, Qt::Key_Escape);
        };
        QTest::mouseClick(Form.cmdStartStop, Qt::LeftButton);
        // The hook refers to the window, which belongs to the command and not to the test, so it
        // is dropped as soon as the click has returned.
        DuringEvents = nullptr;
    });

    mnuFileSolve_Click(G, W, &Main);

    ExpectBackAtRoot();
    // The list counts from 0, so index 44 is the entry for a 45th move, where the search placed
    // its first square. An X of -1 marks it as empty again.
    EXPECT_EQ(G.MoveList()[44].X, -1) << "the moves the search took back are not redo data";
    EXPECT_FALSE(W.Enabled(MenuItem::mnuEditRedo));
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_FALSE(G.NoRefresh());
    EXPECT_TRUE(G.ClockRunning());
    for (auto [Item, Enabled] :
         {std::pair{MenuItem::mnuFileSave, true}, std::pair{MenuItem::mnuFileSaveReplay, false},
          std::pair{MenuItem::mnuFileAutoplay, true}, std::pair{MenuItem::mnuFileSolve, true}})
        EXPECT_EQ(W.Enabled(Item), Enabled) << static_cast<int>(Item);
}

TEST_F(SolveCommandFixture, KeepingTheSolutionLeavesAFinishedGameWithoutScore) {
    Played(ParseSquares(FortyFourMoves));
    WhenOpen([this](frmSolve& Form) {
        // The two dialogs are expected one at a time, each just before the click that shows it:
        // the solved box from Start, then the question from Close.
        ExpectSolvedBox();
        QTest::mouseClick(Form.cmdStartStop, Qt::LeftButton);
        P.ExpectQuestion(SolveTexts::BacktrackText, SolveTexts::BacktrackTitle, false);
        QTest::mouseClick(Form.cmdClose, Qt::LeftButton);
    });

    mnuFileSolve_Click(G, W, &Main);

    EXPECT_EQ(G.TotalMoves(), 64);
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_TRUE(G.ScoreLocked());
    // The board is full, yet the window must not have been told of a game over, since the player
    // did not finish this game.
    EXPECT_TRUE(W.GameOvers.empty());
    for (auto [Item, Enabled] :
         {std::pair{MenuItem::mnuFileSave, false}, std::pair{MenuItem::mnuFileSaveReplay, true},
          std::pair{MenuItem::mnuFileAutoplay, false}, std::pair{MenuItem::mnuFileSolve, false}})
        EXPECT_EQ(W.Enabled(Item), Enabled) << static_cast<int>(Item);
}

// ---------------------------------------------------------------- the caption after a search

namespace {
struct CaptionCase {
    const char* Name;
    const char* Moves; // nullptr: the tour from A8 but its last two squares
    // Event processings are counted from 1, so 0 never matches and the search runs to its own end.
    int StopAtRefresh; // 0: none
    int Squares;       // on the board when the search has returned
    friend void PrintTo(const CaptionCase& C, std::ostream* Out) { *Out << C.Name; }
};
class SolveWindowCaption : public SolveWindowFixture,
                           public ::testing::WithParamInterface<CaptionCase> {};
} // namespace

// The clock ticks during the search's refreshes and the caption shows the count of that
// moment; once the search has returned, it counts the squares on the board, whatever the
// outcome.
TEST_P(SolveWindowCaption, CountsTheSquaresOnTheBoardWhenTheSearchReturns) {
    const CaptionCase& C = GetParam();
    const std::vector<Square> Tour = FullTour();
    if (C.Moves) {
        OpenedAt(ParseSquares(C.Moves), 100);
    } else {
        OpenedAt({Tour.begin(), Tour.end() - 2}, 100);
    }
    G.DoCaption();
    auto Form = ShowWindow(G.TotalMoves());
    int Ticks = 0;
    DuringEvents = [&](int Count) {
        if (!Form->Searching()) return;
        // The clock may already have stopped while the window still counts as searching; a tick
        // then would be one that the real timer does not deliver.
        if (G.ClockRunning()) {
            G.tmrTime_Timer(); // the clock's tick, as the event processing delivers it
            ++Ticks;
        }
        if (Count == C.StopAtRefresh) QTest::mouseClick(Form->cmdStartStop, Qt::LeftButton);
    };
    // A stopped search shows no box, so nothing is expected for it and an unexpected one would
    // fail the test.
    if (!C.Moves) {
        ExpectSolvedBox();
    } else if (C.StopAtRefresh == 0) {
        P.ExpectMsgBox(SolveTexts::NoSolutionText, SolveTexts::NoSolutionTitle, MsgButtons::OK,
                       MsgIcon::Information, MsgResult::OK);
    }

    Form->cmdStartStop_Click();

    P.VerifyAllShown();
    ASSERT_EQ(G.TotalMoves(), C.Squares);
    // The solved case has only two squares to place and is not held to having had a tick.
    if (C.Moves) {
        EXPECT_GT(Ticks, 0) << "the caption was refreshed during the search";
    }
    // Built from the game time after the search, as the ticks have moved it on. The number must be
    // that of the board: in the stopped case 2, not the deeper count that the last tick may have
    // shown.
    const std::string Caption =
        "Calvetra: " + std::to_string(C.Squares) + " - " + GameState::TimeString(G.GameTime());
    EXPECT_EQ(W.CaptionText, Caption);
    EXPECT_EQ(G.Caption(), Caption);
}

// The unsolvable case starts and ends with 36 squares, because the search takes back all that it
// tried; the stopped one returns to its 2, and only the solved one grows, from 62 to 64.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SolveWindowCaption,
    ::testing::Values(
        CaptionCase{"Solved", nullptr, 0, 64},
        CaptionCase{"NoSolution",
                    "3 4 5 3 4 1 6 0 5 2 7 1 6 3 4 4 3 6 1 5 0 7 2 6 4 7 5 5 7 4 6 6 5 4 7 5 5 6 7 "
                    "7 6 5 5 7 4 5 3 7 2 5 0 6 2 7 3 5 2 3 3 1 1 2 0 0 2 1 3 3 1 4 2 2",
                    0, 36},
        CaptionCase{"Stopped", "0 0 1 2", 3, 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });
