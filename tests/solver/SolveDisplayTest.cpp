// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a running search shows, on the real main window and Solve window: the board
// and the progress labels are painted from the same refresh, and when refreshes come more
// slowly than the paint interval every one of them is shown. The window's pace clock is the
// test's, so what is shown does not depend on how fast the machine is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <string>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/frmGame.h"
#include "platform/Announcement.h"
#include "solver/frmSolve.h"

namespace {

// Calls Painted before a watched widget paints.
class PaintWatch : public QObject {
public:
    std::function<void(QObject*)> Painted;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Painted) Painted(Watched);
        return false;
    }
};

class SolveDisplayFixture : public ::testing::Test {
protected:
    TempFolder Dir;
    ScriptedPlatform P;
    std::unique_ptr<frmGame> Main;
    std::unique_ptr<frmSolve> Form;
    PaintWatch Watch;
    // Runs in every event processing of the search: before Qt's, and after it.
    std::function<void()> Before, After;
    // The Solve window's clock: it moves on by ClockStep at every reading (once per refresh).
    int64_t ClockNow = 0;
    int64_t ClockStep = 0;

    // What the screen shows: the position the board was last painted with (the knight's
    // square and the number of squares), and the last painted texts of the two labels.
    std::string BoardSquare, BoardMoves, LabelSquare, LabelMoves;
    int BoardPaints = 0, LabelPaints = 0;

    void SetUp() override {
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Dir.Path().string();
        P.OnDoEvents = [this] {
            if (Before) Before();
            QCoreApplication::processEvents();
            if (After) After();
        };
        Main = std::make_unique<frmGame>(P);
        Main->Form_Load("");
        Main->show();
        QCoreApplication::processEvents();
        GameState& G = Main->Game();
        ASSERT_EQ(G.TotalMoves(), 1) << "the first game starts on its preset square";

        // As the Solve command opens the window.
        G.DoTiming();
        G.SetClock(true);
        QuietScope Quiet(G);
        Form = std::make_unique<frmSolve>(G, *Main, Main.get());
        Form->UsePaceClock([this] { return ClockNow += ClockStep; });
        Form->StartAt(G.TotalMoves());
        Form->show();
        QCoreApplication::processEvents();

        Watch.Painted = [this, &G](QObject* Widget) {
            if (Widget == Main->BoardView()) {
                // The board paints the position of the game's last repaint, which is the
                // game's position during the event processing of a refresh.
                BoardSquare = SquareName(G.KnightX(), G.KnightY());
                BoardMoves = std::to_string(G.TotalMoves());
                ++BoardPaints;
            } else if (Widget == Form->lblPositionValue) {
                LabelSquare = Form->lblPositionValue->text().toStdString();
                ++LabelPaints;
            } else if (Widget == Form->lblMoveValue) {
                LabelMoves = Form->lblMoveValue->text().toStdString();
            }
        };
        for (QObject* Widget : {static_cast<QObject*>(Main->BoardView()),
                                static_cast<QObject*>(Form->lblPositionValue),
                                static_cast<QObject*>(Form->lblMoveValue)})
            Widget->installEventFilter(&Watch);
    }
    void TearDown() override {
        Form.reset();
        Main.reset();
    }

    void ClickStop() { Form->cmdStartStop->click(); }
};

std::vector<std::string> Spoken;
void RecordSpoken(const QString& Text, QWidget*) { Spoken.push_back(Text.toStdString()); }

} // namespace

TEST_F(SolveDisplayFixture, BoardAndLabelsShowTheSamePosition) {
    Globals.SolveRefresh = 1;
    Form->hsclRefreshRateValue->setValue(1);
    // A millisecond per refresh: events at every fourth, one shown at every fortieth. Some ten
    // paint intervals of a search that refreshes every second position.
    ClockStep = 1'000'000;
    int Checked = 0;
    int Mismatches = 0;
    int Processings = 0;
    After = [&] {
        if (!Form->Searching()) return;
        if (++Processings == 100 &&
            Form->cmdStartStop->text() == QString::fromUtf8(SolveTexts::StopButton))
            ClickStop();
        if (BoardPaints < 2 || LabelPaints < 2) return;
        ++Checked;
        if (BoardSquare != LabelSquare || BoardMoves != LabelMoves) {
            if (Mismatches++ == 0)
                ADD_FAILURE() << "the board shows " << BoardSquare << " after " << BoardMoves
                              << " squares, the labels " << LabelSquare << " after " << LabelMoves;
        }
    };

    Form->cmdStartStop_Click();

    EXPECT_EQ(Mismatches, 0) << "of " << Checked << " event processings";
    EXPECT_GT(Checked, 0);
    EXPECT_GT(BoardPaints, 3) << "the board is painted while the search runs";
    // Once the search has returned, the two show the position it left.
    QCoreApplication::processEvents();
    EXPECT_EQ(BoardSquare, LabelSquare);
    EXPECT_EQ(LabelSquare, "A8");
}

TEST_F(SolveDisplayFixture, EveryRefreshIsShownWhenRefreshesAreSlow) {
    Globals.SolveRefresh = 1;
    Form->hsclRefreshRateValue->setValue(1);
    int Refreshes = 0;
    std::string RefreshSquare;
    // Every refresh comes later than a paint interval after the last.
    ClockStep = int64_t{frmSolve::SearchPaintInterval + 15} * 1'000'000;
    Before = [&] {
        if (!Form->Searching()) return;
        RefreshSquare = SquareName(Main->Game().KnightX(), Main->Game().KnightY());
    };
    After = [&] {
        if (!Form->Searching()) return;
        ++Refreshes;
        EXPECT_EQ(BoardSquare, RefreshSquare) << "refresh " << Refreshes;
        EXPECT_EQ(LabelSquare, RefreshSquare) << "refresh " << Refreshes;
        if (Refreshes == 4) ClickStop();
    };

    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    ASSERT_TRUE(Form->cmdStartStop->hasFocus());
    Form->cmdStartStop_Click();
    SetAnnouncementRecorder(nullptr);

    EXPECT_EQ(Refreshes, 4);
    // The button's new name is heard from the button (a screen reader does not say a renamed
    // button it stands on). Stop is the one outcome without a message box: a screen reader is
    // told where it stopped.
    EXPECT_EQ(Spoken, (std::vector<std::string>{
                          "Stop", "Stopped at move " + std::to_string(Main->Game().TotalMoves())}));
}

// While searching, the progress labels show every refresh but tell a screen reader their texts
// only every SpokenProgressInterval (a label with an accessible name tells nothing when its
// text changes); when the search ends they tell their final texts and follow them again.
TEST_F(SolveDisplayFixture, TheProgressReachesAScreenReaderAFewTimesASecond) {
    Globals.SolveRefresh = 1;
    Form->hsclRefreshRateValue->setValue(1);
    // Every refresh is shown (each comes later than a paint interval after the last).
    constexpr int StepMilliseconds = frmSolve::SearchPaintInterval + 15;
    ClockStep = int64_t{StepMilliseconds} * 1'000'000;
    int Refreshes = 0, Named = 0, Renamed = 0;
    QString LastName;
    After = [&] {
        if (!Form->Searching()) return;
        ++Refreshes;
        const QString Name = Form->lblPositionValue->accessibleName();
        Named += !Name.isEmpty();
        Renamed += Name != LastName;
        LastName = Name;
        if (Refreshes == 16) ClickStop();
    };
    Form->cmdStartStop_Click();

    EXPECT_EQ(Refreshes, 16);
    EXPECT_EQ(Named, Refreshes) << "every text change is silent during the search";
    // Told at the first refresh, then once SpokenProgressInterval has passed.
    EXPECT_EQ(Renamed, 1 + (Refreshes - 1) * StepMilliseconds / frmSolve::SpokenProgressInterval);
    for (QLabel* Label : {Form->lblMoveValue, Form->lblPositionValue, Form->lblTestedValue})
        EXPECT_TRUE(Label->accessibleName().isEmpty()) << "the label's text is its name again";
    EXPECT_EQ(Form->lblPositionValue->text().toStdString(),
              SquareName(Main->Game().KnightX(), Main->Game().KnightY()));
}
