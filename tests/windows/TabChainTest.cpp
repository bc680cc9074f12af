// SPDX-License-Identifier: GPL-3.0-or-later
// TabChainTest: every window of the program by keyboard alone. Tab walks its controls in
// reading order (frames in columns top to bottom, left to right, then the buttons), Shift+Tab
// walks back the same way, a group of options is one stop that lands on the checked option,
// and a control that disables itself hands the focus on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WindowStage.h"
#include "decorations/frmAbout.h"
#include "decorations/frmWin.h"
#include "history/frmHistory.h"
#include "replay/frmReplay.h"
#include "scores/frmGameOver.h"
#include "scores/frmScores.h"
#include "settings/PreviewBoard.h"
#include "settings/frmPreferences.h"
#include "solver/frmSolve.h"
#include "stats/frmStatistics.h"

namespace {

std::string Describe(const QWidget* W) {
    if (!W) return "(nothing)";
    std::string Text = W->metaObject()->className();
    if (const auto* Button = qobject_cast<const QAbstractButton*>(W))
        return Text + " \"" + Button->text().toStdString() + "\"";
    if (!W->accessibleName().isEmpty())
        return Text + " \"" + W->accessibleName().toStdString() + "\"";
    if (!W->objectName().isEmpty()) return Text + " " + W->objectName().toStdString();
    return Text;
}

std::string Describe(const std::vector<QWidget*>& Chain) {
    std::string Text;
    for (const QWidget* W : Chain) Text += "\n  " + Describe(W);
    return Text;
}

QWidget* Focused() { return QApplication::focusWidget(); }

// Shows Window, gives First the focus and walks the chain with Key until it comes back to
// First (or has gone round far more often than Window has controls).
std::vector<QWidget*> Walk(QWidget& Window, QWidget* First, bool Backward) {
    std::vector<QWidget*> Chain;
    First->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (Focused() != First) return {nullptr};
    Chain.push_back(First);
    const int Limit = static_cast<int>(Window.findChildren<QWidget*>().size()) + 2;
    for (int I = 0; I < Limit; ++I) {
        QTest::keyClick(Focused(), Backward ? Qt::Key_Backtab : Qt::Key_Tab,
                        Backward ? Qt::ShiftModifier : Qt::NoModifier);
        if (Focused() == First) return Chain;
        // The links of a page are stops inside it; the page counts once.
        if (Focused() != Chain.back()) Chain.push_back(Focused());
    }
    return Chain;
}

void ShowActive(QWidget& Window) {
    Window.show();
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
}

// Every widget that receives the focus, in turn.
struct FocusIns : QObject {
    std::vector<QWidget*> Got;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn)
            if (auto* W = qobject_cast<QWidget*>(Watched)) Got.push_back(W);
        return false;
    }
};

// Tab walks Expected in order and Shift+Tab walks it back; no other control has the focus
// even for a moment on the way (a screen reader would speak it: an option passed over).
void ExpectChain(QWidget& Window, const std::vector<QWidget*>& Expected) {
    ShowActive(Window);
    FocusIns Touched;
    qApp->installEventFilter(&Touched);
    const std::vector<QWidget*> Forward = Walk(Window, Expected.front(), false);
    EXPECT_EQ(Forward, Expected) << "Tab goes" << Describe(Forward) << "\ninstead of"
                                 << Describe(Expected);
    std::vector<QWidget*> Back(Expected.rbegin(), Expected.rend() - 1);
    Back.insert(Back.begin(), Expected.front());
    const std::vector<QWidget*> Backward = Walk(Window, Expected.front(), true);
    EXPECT_EQ(Backward, Back) << "Shift+Tab goes" << Describe(Backward) << "\ninstead of"
                              << Describe(Back);
    qApp->removeEventFilter(&Touched);
    for (QWidget* W : Touched.Got)
        EXPECT_NE(std::find(Expected.begin(), Expected.end(), W), Expected.end())
            << "the focus passed through " << Describe(W);
}

struct ChainCase {
    const char* Name;
    std::function<void(Stage&)> Check;
};

const std::vector<ChainCase>& Chains() {
    static const std::vector<ChainCase> Cases = {
        {"PreferencesColours",
         [](Stage& S) {
             Globals.StartingPosition = 1;
             Globals.HighlightingMethod = 2;
             frmPreferences Form(S.G, S.W, &S.Main);
             ExpectChain(Form,
                         {Form.pctGrid[0], Form.optPosition[1], Form.cmdAppearance[ButtonLight],
                          Form.cmdAppearance[ButtonDark], Form.cmdAppearance[ButtonVisited],
                          Form.cmdAppearance[ButtonKnight], Form.cmdAppearance[ButtonFrame],
                          Form.chkUseImages, Form.optHighlight[2],
                          Form.cmdAppearance[ButtonHighlight], Form.cmdDefaultConfiguration,
                          Form.cmdClearScores, Form.cmdOK, Form.cmdCancel});
         }},
        // The mini board is one Tab stop, at its marked square, on any board.
        {"PreferencesMarkedSquare",
         [](Stage& S) {
             Globals.StartingPosition = 0;
             Globals.StartingX = 3;
             Globals.StartingY = 2;
             Globals.HighlightingMethod = 0;
             frmPreferences Form(S.G, S.W, &S.Main);
             ShowActive(Form); // the squares past the first are made as it opens
             ExpectChain(Form,
                         {Form.pctGrid[3 * 8 + 2], Form.optPosition[0],
                          Form.cmdAppearance[ButtonLight], Form.cmdAppearance[ButtonDark],
                          Form.cmdAppearance[ButtonVisited], Form.cmdAppearance[ButtonKnight],
                          Form.cmdAppearance[ButtonFrame], Form.chkUseImages, Form.optHighlight[0],
                          Form.cmdAppearance[ButtonHighlight], Form.cmdDefaultConfiguration,
                          Form.cmdClearScores, Form.cmdOK, Form.cmdCancel});
         }},
        {"PreferencesOnAWideBoard",
         [](Stage& S) {
             Globals.StartingPosition = 0;
             Globals.StartingSquares = "12x7 L1";
             Globals.HighlightingMethod = 0;
             S.G.UseVariant(*Variant::Make(12, 7, PresetLeaps(PieceKind::Zebra)));
             frmPreferences Form(S.G, S.W, &S.Main);
             ShowActive(Form);
             ExpectChain(Form,
                         {Form.pctGrid[11 * 7 + 6], Form.optPosition[0],
                          Form.cmdAppearance[ButtonLight], Form.cmdAppearance[ButtonDark],
                          Form.cmdAppearance[ButtonVisited], Form.cmdAppearance[ButtonKnight],
                          Form.cmdAppearance[ButtonFrame], Form.chkUseImages, Form.optHighlight[0],
                          Form.cmdAppearance[ButtonHighlight], Form.cmdDefaultConfiguration,
                          Form.cmdClearScores, Form.cmdOK, Form.cmdCancel});
         }},
        {"Solve",
         [](Stage& S) {
             frmSolve Form(S.G, S.W, &S.Main);
             // Backtrack is off until a search has run.
             ExpectChain(Form, {Form.hsclRefreshRateValue, Form.cmdStartStop, Form.cmdClose});
         }},
        {"ReplayAutomatic",
         [](Stage& S) {
             frmReplay Form(S.G, &S.Main);
             Form.StartWith(3);
             Form.tmrAdvance.stop();
             Form.DoUpdateReplay(1);
             ExpectChain(Form,
                         {Form.cmdAdvancePause, Form.cmdFinish, Form.cmdRestart, Form.cmdClose,
                          Form.optAdvance[frmReplay::Automatic], Form.hsclSpeedSeekSet});
         }},
        {"ReplayManual",
         [](Stage& S) {
             frmReplay Form(S.G, &S.Main);
             Form.StartWith(3);
             Form.optAdvance_Click(frmReplay::Manual);
             Form.DoUpdateReplay(1);
             ExpectChain(Form,
                         {Form.cmdAdvancePause, Form.cmdFinish, Form.cmdRestart, Form.cmdClose,
                          Form.optAdvance[frmReplay::Manual], Form.hsclSpeedSeekSet});
         }},
        {"MoveHistory",
         [](Stage& S) {
             frmHistory Form(S.G, &S.Main);
             Form.LoadMoveHistory();
             ExpectChain(Form, {Form.lstMoves, Form.cmdOptionsOrUndo, Form.cmdClose});
         }},
        {"Statistics",
         [](Stage& S) {
             GameRecord R;
             R.Key = "5x5 Knight any easy";
             R.Filled = 7;
             R.Ended = true;
             R.EndSquare = 3;
             const std::string Path = S.Folder.File(StatisticsFile::FileName);
             WriteBytes(Path, FormatStatistics({R}));
             frmStatistics Form(Path, R.Key, S.P, &S.Main);
             // The plots are seen; the table holds their figures for the keyboard.
             ExpectChain(Form,
                         {Form.cboConfiguration, Form.grdFigures, Form.cmdClear, Form.cmdClose});
         }},
        {"GameOver",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             ExpectChain(Dialog, {Dialog.cmdScoresReplay, Dialog.cmdUndo});
         }},
        {"GameOverWithThePicture",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.OfferPicture([] {});
             ExpectChain(Dialog, {Dialog.cmdScoresReplay, Dialog.cmdUndo, Dialog.cmdPicture});
         }},
        {"HighScoresWithANewEntry",
         [](Stage& S) {
             frmScores Form(S.G, &S.Main);
             Form.LoadHigh();
             Form.SendScore(40, 600, true);
             Form.txtHighScore->setText(QStringLiteral("Ann"));
             // The name is taken when Tab leaves its box; then the buttons from left to right,
             // then the list, which a screen reader reads row by row.
             ShowActive(Form);
             Form.txtHighScore->setFocus(Qt::TabFocusReason);
             QTest::keyClick(Form.txtHighScore, Qt::Key_Tab);
             EXPECT_EQ(Focused(), Form.cmdClose) << Describe(Focused());
             ExpectChain(Form,
                         {Form.cmdClose, Form.cmdReplay, Form.cmdNewGame, Form.picBackground});
         }},
        {"Help",
         [](Stage& S) {
             const std::string Page = S.Folder.File("Calvetra.hlp");
             {
                 QFile File(QString::fromStdString(Page));
                 ASSERT_TRUE(File.open(QIODevice::WriteOnly));
                 File.write("<html><body><p><a href=\"#Two\">Two</a></p><h2><a name=\"Two\">"
                            "</a>Two</h2></body></html>");
             }
             S.Qt.ShowHelp(Page, HelpContents, "");
             QTextBrowser* View = S.Qt.HelpBrowser();
             ASSERT_NE(View, nullptr);
             QWidget& Window = *View->window();
             // Back and Forward take their turn once there is somewhere to go.
             View->setSource(View->source().resolved(QUrl(QStringLiteral("#Two"))));
             View->backward();
             auto* Back = Window.findChild<QPushButton*>(QStringLiteral("cmdBack"));
             auto* Forward = Window.findChild<QPushButton*>(QStringLiteral("cmdForward"));
             auto* Find = Window.findChild<QLineEdit*>(QStringLiteral("txtFind"));
             ASSERT_TRUE(Back && Forward && Find);
             ASSERT_TRUE(Forward->isEnabled());
             ExpectChain(Window, {Forward, Find, View});
             Window.close();
         }},
    };
    return Cases;
}

class TabChainTest : public testing::TestWithParam<size_t> {};

TEST_P(TabChainTest, TabFollowsTheReadingOrder) {
    Stage S;
    Chains()[GetParam()].Check(S);
}

std::vector<size_t> AllChains() {
    std::vector<size_t> Indices;
    for (size_t I = 0; I < Chains().size(); ++I) Indices.push_back(I);
    return Indices;
}

INSTANTIATE_TEST_SUITE_P(Windows, TabChainTest, testing::ValuesIn(AllChains()),
                         [](const testing::TestParamInfo<size_t>& Info) {
                             return std::string(Chains()[Info.param].Name);
                         });

// A bar in the chain takes the focus by Tab and by a click, and its keys move it by its small
// and large changes and to its ends.
TEST(KeyboardReach, ScrollBarsTakeTheFocusAndMoveByTheirChanges) {
    Stage S;
    frmSolve Solve(S.G, S.W, &S.Main);
    frmReplay Replay(S.G, &S.Main);
    Replay.StartWith(3);
    Replay.tmrAdvance.stop();
    struct BarCase {
        QWidget* Window;
        QWidget* Before; // the control Tab comes from
        QScrollBar* Bar;
    };
    for (const BarCase& Case :
         {BarCase{&Solve, Solve.cmdClose, Solve.hsclRefreshRateValue},
          BarCase{&Replay, Replay.optAdvance[frmReplay::Automatic], Replay.hsclSpeedSeekSet}}) {
        SCOPED_TRACE(Case.Window->windowTitle().toStdString());
        ShowActive(*Case.Window);
        Case.Before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Case.Before, Qt::Key_Tab);
        EXPECT_EQ(Focused(), Case.Bar) << Describe(Focused());
        QScrollBar* Bar = Case.Bar;
        Bar->setValue(Bar->minimum() + 2 * Bar->pageStep());
        struct KeyStep {
            Qt::Key Key;
            int Expected;
        };
        const int Middle = Bar->value();
        for (const KeyStep& Step :
             {KeyStep{Qt::Key_Right, Middle + Bar->singleStep()}, KeyStep{Qt::Key_Left, Middle},
              KeyStep{Qt::Key_Down, Middle + Bar->singleStep()}, KeyStep{Qt::Key_Up, Middle},
              KeyStep{Qt::Key_PageUp, Middle - Bar->pageStep()}, KeyStep{Qt::Key_PageDown, Middle},
              KeyStep{Qt::Key_Home, Bar->minimum()}, KeyStep{Qt::Key_End, Bar->maximum()}}) {
            QTest::keyClick(Bar, Step.Key);
            EXPECT_EQ(Bar->value(), Step.Expected) << "after key " << Step.Key;
        }
        Case.Before->setFocus();
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->rect().center());
        EXPECT_EQ(Focused(), Bar) << "a click gives the bar the focus";
        Case.Window->hide();
    }
}

// Pressing a button that then disables itself leaves the focus on a control that can take it.
TEST(KeyboardReach, AButtonThatDisablesItselfHandsTheFocusOn) {
    struct DisableCase {
        const char* Name;
        QPushButton* frmReplay::*Button;
    };
    for (const DisableCase& Case : {DisableCase{"Restart", &frmReplay::cmdRestart},
                                    DisableCase{"Finish", &frmReplay::cmdFinish}}) {
        SCOPED_TRACE(Case.Name);
        Stage S;
        S.G.mnuEditRedo_Click(); // the whole game to replay
        const int16_t Moves = S.G.TotalMoves();
        while (S.G.TotalMoves() > 1) S.G.mnuEditUndo_Click();
        QuietScope Quiet(S.G);
        frmReplay Form(S.G, &S.Main);
        Form.StartWith(Moves);
        Form.tmrAdvance.stop();
        Form.DoUpdateReplay(1);
        ShowActive(Form);
        QPushButton* Button = Form.*Case.Button;
        ASSERT_TRUE(Button->isEnabled());
        Button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Button->isEnabled());
        QWidget* Now = Focused();
        ASSERT_NE(Now, nullptr) << "no control has the focus";
        EXPECT_EQ(Now->window(), &Form);
        EXPECT_TRUE(Now->isEnabled() && Now->isVisible()) << Describe(Now);
        Form.tmrAdvance.stop();
    }
}

// An access key acts while the key is down, not a tenth of a second later.
TEST(KeyboardReach, AccessKeysActAtOnce) {
    Stage S;
    {
        S.G.mnuEditRedo_Click();
        const int16_t Moves = S.G.TotalMoves();
        while (S.G.TotalMoves() > 1) S.G.mnuEditUndo_Click();
        QuietScope Quiet(S.G);
        frmReplay Form(S.G, &S.Main);
        Form.StartWith(Moves);
        Form.tmrAdvance.stop();
        ShowActive(Form);
        QTest::keyClick(&Form, Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(Form.CurrentMove, Form.LastMove) << "Alt+F finishes the replay at once";
        Form.tmrAdvance.stop();
    }
    {
        frmSolve Form(S.G, S.W, &S.Main);
        ShowActive(Form);
        QTest::keyClick(&Form, Qt::Key_C, Qt::AltModifier);
        EXPECT_FALSE(Form.isVisible()) << "Alt+C closes the Solve window at once";
    }
}

} // namespace
