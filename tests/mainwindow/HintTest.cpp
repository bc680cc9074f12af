// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of Edit > Hint and View > Tour Status on the offscreen platform: the question
// once per game, the hinted square under the keyboard cursor, 63 hints to a full tour, the
// doomed box with its take-back, the status texts and setting, and the closed-tour line.
#include <gtest/gtest.h>

#include <set>

#include "platform/QtTranslation.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <filesystem>

#include "MainWindowFixture.h"
#include "WhenDialogOpen.h"
#include "files/GameLoader.h"
#include "game/KnightJumps.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/HintController.h"
#include "mainwindow/frmGame.h"
#include "platform/Announcement.h"
#include "scores/frmGameOver.h"
#include "settings/frmPreferences.h"
#include "shared/CommonTexts.h"
#include "shared/ErrorCodes.h"

namespace {

using H = HintController;
using Square = std::pair<int16_t, int16_t>;

// From the preset first square A8: after move 6 a tour is still possible, move 7 (D3) dooms
// the game, and move 8 leaves the knight a jump.
const std::vector<Square> DoomedGame{{0, 0}, {1, 2}, {3, 3}, {5, 4},
                                     {7, 5}, {5, 6}, {3, 5}, {4, 3}};

const char* const DoomedStatus =
    "No full tour is possible any more (since move 7). H1 has a single way in, so a tour would "
    "have to end there; but from here a tour ends on a dark square.";

// From A8: doomed by move 9 (G6), and only the engine's search shows it, then and after H8.
const std::vector<Square> SearchOnlyGame{{0, 0}, {2, 1}, {4, 2}, {2, 3}, {1, 1},
                                         {0, 3}, {2, 2}, {4, 3}, {6, 2}, {7, 0}};

// From A8 again: move 8 (C1) leaves A1 a single way in beside A7's.
const std::vector<Square> TwoLastSquares{{0, 0}, {1, 2}, {2, 0}, {4, 1},
                                         {2, 2}, {0, 3}, {1, 5}, {2, 7}};

// A closed tour from A8: its last square, B6, is a jump from A8.
const char* const ClosedTour =
    "0 0 2 1 4 2 5 4 7 3 5 2 7 1 5 0 3 1 4 3 3 5 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 6 2 7 0 "
    "5 1 3 0 1 1 0 3 2 2 1 0 0 2 1 4 0 6 2 7 4 6 6 7 7 5 6 3 5 5 4 7 6 6 7 4 5 3 6 1 4 0 3 2 "
    "2 0 0 1 1 3 3 4 2 6 0 7 1 5 2 3 4 4 3 6 1 7 0 5 2 4 4 5 3 7 1 6 0 4 2 5 3 3 1 2";
// An open tour from A8 (the Solve command's from 44 moves): it ends on B8.
const char* const OpenTour =
    "0 0 1 2 0 4 1 6 3 7 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 2 0 0 1 1 3 0 5 1 7 2 5 0 6 2 7 4 6 "
    "6 7 7 5 6 3 7 1 5 0 6 2 7 0 5 1 3 0 1 1 0 3 1 5 0 7 2 6 4 7 6 6 7 4 5 5 3 6 4 4 3 2 5 3 4 5 "
    "2 4 4 3 3 5 5 4 7 3 6 1 4 2 3 4 2 2 1 4 3 3 5 2 4 0 2 1 0 2 2 3 3 1 1 0";

std::vector<Square> Parse(const char* Text) {
    std::vector<Square> Squares;
    std::istringstream In(Text);
    int X = 0, Y = 0;
    while (In >> X >> Y) Squares.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y)});
    return Squares;
}

std::vector<Square> MovesPlayed(const GameState& G) {
    std::vector<Square> Moves;
    for (int I = 0; I < G.TotalMoves(); ++I)
        Moves.push_back({G.MoveList()[I].X, G.MoveList()[I].Y});
    return Moves;
}

class HintFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Settle();
    }
    HintController& Hints() { return Main->Hints(); }

    // Processes events until the engine has answered and nothing is scheduled.
    void Settle() {
        QElapsedTimer Waited;
        Waited.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        } while (!Hints().Idle() && Waited.elapsed() < 20000);
        ASSERT_TRUE(Hints().Idle()) << "the engine did not answer";
    }
    // The squares clicked one by one after the first square.
    void Play(const std::vector<Square>& Moves) {
        for (size_t I = 1; I < Moves.size(); ++I)
            Main->pctGrid_Click(SquareIndex(Moves[I].first, Moves[I].second));
        Settle();
    }
    void AcceptQuestion(bool Yes) { P.ExpectQuestion(H::QuestionText, H::QuestionTitle, Yes); }
    void Hint() {
        Main->mnuEditHint->trigger();
        Settle();
    }
    // Runs Action, which ends the game; in the game-over dialog notes the message and the
    // moves, then presses Undo Last Move.
    QString LeaveGameOverByUndo(const std::function<void()>& Action) {
        QString Message;
        QTimer Closer;
        Closer.setInterval(10);
        QObject::connect(&Closer, &QTimer::timeout, [&] {
            auto* Dialog = qobject_cast<frmGameOver*>(QApplication::activeModalWidget());
            if (!Dialog) return;
            Closer.stop();
            MovesAtTheEnd = MovesPlayed(G());
            Message = Dialog->lblMessage->text();
            const QLabel* Label = Dialog->lblMessage;
            MessageFits = Label->height() >= Label->heightForWidth(Label->width()) &&
                          Label->geometry().bottom() < Dialog->cmdUndo->geometry().top();
            Dialog->cmdUndo->click();
        });
        Closer.start();
        Action();
        Closer.stop();
        return Message;
    }
    std::vector<Square> MovesAtTheEnd;
    bool MessageFits = false;
    bool Highlighted(int X, int Y) const {
        return Main->Board().pctGrid[SquareIndex(X, Y)].BackColor == Globals.HighlightColor;
    }
};

// What a screen reader is told, while a test records it.
std::vector<std::string> Spoken;
void RecordSpoken(const QString& Text, QWidget*) { Spoken.push_back(Text.toStdString()); }

// ---------------------------------------------------------------- other boards and pieces

TEST_F(HintFixture, TwentyFourHintsFinishATourOfTheFiveByFiveBoard) {
    const auto Small = Variant::Make(5, 5, PresetLeaps(PieceKind::Knight));
    ASSERT_TRUE(G().NewGameWithVariant(*Small));
    Settle();
    AcceptQuestion(true);
    QString Message;
    for (int Move = 1; Move < 25; ++Move) {
        Hint();
        ASSERT_TRUE(Small->IsJump(G().KnightX(), G().KnightY(), G().CursorX(), G().CursorY()))
            << "hint " << Move;
        if (Move < 24)
            Main->pctGrid_KeyDown(13);
        else
            Message = LeaveGameOverByUndo([this] { Main->pctGrid_KeyDown(13); });
    }
    Settle();
    ASSERT_EQ(MovesAtTheEnd.size(), 25u);
    std::set<Square> Seen(MovesAtTheEnd.begin(), MovesAtTheEnd.end());
    EXPECT_EQ(Seen.size(), 25u) << "every square once";
    for (size_t I = 1; I < MovesAtTheEnd.size(); ++I)
        EXPECT_TRUE(Small->IsJump(MovesAtTheEnd[I - 1].first, MovesAtTheEnd[I - 1].second,
                                  MovesAtTheEnd[I].first, MovesAtTheEnd[I].second));
    EXPECT_TRUE(Message.startsWith(Tr(GameTexts::FullTourMessage))) << Message.toStdString();
}

// ---------------------------------------------------------------- goals and rules

// A closed-tour game on 6×6: thirty-five hints lead to a closed tour, the win of the goal.
TEST_F(HintFixture, HintsOfTheClosedGoalFinishAClosedTour) {
    const Variant Six = *Variant::Make(6, 6, PresetLeaps(PieceKind::Knight));
    ASSERT_TRUE(G().NewGameWithConfiguration({Six, TourGoal::Closed, {}}));
    Settle();
    AcceptQuestion(true);
    QString Message;
    for (int Move = 1; Move < 36; ++Move) {
        Hint();
        ASSERT_TRUE(Six.IsJump(G().KnightX(), G().KnightY(), G().CursorX(), G().CursorY()))
            << "hint " << Move;
        if (Move < 35)
            Main->pctGrid_KeyDown(13);
        else
            Message = LeaveGameOverByUndo([this] { Main->pctGrid_KeyDown(13); });
    }
    Settle();
    ASSERT_EQ(MovesAtTheEnd.size(), 36u);
    const Square First = MovesAtTheEnd.front(), Last = MovesAtTheEnd.back();
    EXPECT_TRUE(Six.IsJump(Last.first, Last.second, First.first, First.second)) << "closed";
    EXPECT_TRUE(
        Message.startsWith(Tr(GameTexts::FullTourMessage) + "\n" + Tr(GameTexts::ClosedTourLine)))
        << Message.toStdString();
}

// The status of a closed-tour game flags the move that broke the closing, with the reason.
TEST_F(HintFixture, TheClosedGoalsStatusFlagsTheMoveThatBrokeTheClosing) {
    const Variant Six = *Variant::Make(6, 6, PresetLeaps(PieceKind::Knight));
    Main->mnuViewTourStatus->trigger();
    ASSERT_TRUE(G().NewGameWithConfiguration({Six, TourGoal::Closed, {}}));
    Settle();
    // From the preset A6, whose neighbours are B4 and C5: B4, D3, then C5, the last of them.
    Main->pctGrid_Click(Six.SquareIndex(1, 2));
    Main->pctGrid_Click(Six.SquareIndex(3, 3));
    Settle();
    EXPECT_EQ(Hints().StatusText(), Tr(H::ClosedPossibleText));
    Main->pctGrid_Click(Six.SquareIndex(2, 1));
    Settle();
    EXPECT_EQ(Hints().StatusText(),
              "No closed tour is possible any more (since move 4). The first square's last free "
              "neighbour was used.");
    EXPECT_TRUE(Hints().ShowWhyAvailable()) << "Show Why marks the first square";

    // The same moves in a game of any tour leave a full tour possible.
    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    ASSERT_TRUE(G().NewGameWithConfiguration({Six, TourGoal::Any, {}}));
    for (const auto& [X, Y] : {Square{1, 2}, Square{3, 3}, Square{2, 1}})
        Main->pctGrid_Click(Six.SquareIndex(X, Y));
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);
}

// Rules that count the hints: asked and counted, then refused; none at all under Expert, and
// no status either.
TEST_F(HintFixture, RulesLimitTheHints) {
    Main->mnuViewTourStatus->trigger();
    ASSERT_TRUE(G().NewGameWithConfiguration({Variant(), TourGoal::Any, {true, true, 1}}));
    Settle();
    EXPECT_EQ(Hints().StatusText(), Tr(H::StatusHiddenText));
    P.ExpectQuestion(Tr(H::LimitedQuestionText).arg(1).toStdString(), H::QuestionTitle, true);
    Hint();
    EXPECT_EQ(G().HintsLeft(), 0);
    EXPECT_FALSE(G().ScoreLocked()) << "a hint the rules allow keeps the game's score";
    P.ExpectMsgBox(Translated(H::HintsUsedText), Translated(H::HintTitle), MsgButtons::OK,
                   MsgIcon::Information, MsgResult::OK);
    Hint();

    ASSERT_TRUE(
        G().NewGameWithConfiguration({Variant(), TourGoal::Any, PresetRules(RulesPreset::Expert)}));
    Settle();
    P.ExpectMsgBox(Translated(H::NoHintsText), Translated(H::HintTitle), MsgButtons::OK,
                   MsgIcon::Information, MsgResult::OK);
    Hint();
    P.VerifyAllShown();
}

// Boards and first squares from which no tour exists: the status says so after the first square,
// with the reason.
TEST_F(HintFixture, TheStatusSaysWhenATourWasImpossibleFromTheStart) {
    const struct {
        int Width, Height;
        const char* Piece;
        int16_t X, Y; // the first square, chosen by the player
        const char* Reason;
    } Cases[] = {
        {5, 5, "Knight", 1, 0, "13 light and 11 dark squares are left"},
        {6, 6, "Camel", 2, 2, "The piece never changes colour"},
        {4, 4, "Knight", 0, 0, "no tour for this piece from any first square"},
    };
    Main->mnuViewTourStatus->trigger();
    Globals.StartingPosition = 1;
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Width) + "x" + std::to_string(C.Height) + " " + C.Piece);
        const auto V = Variant::Make(C.Width, C.Height, ParsePiece(C.Piece).Value);
        ASSERT_TRUE(V);
        // A chosen first square is a game in progress: the usual question first.
        if (G().GameInProgress())
            P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
        ASSERT_TRUE(G().NewGameWithVariant(*V));
        Settle();
        EXPECT_EQ(Hints().StatusText(), QString()) << "nothing claimed before the first square";
        Main->pctGrid_Click(V->SquareIndex(C.X, C.Y));
        Settle();
        const QString Status = Hints().StatusText();
        EXPECT_TRUE(Status.startsWith(Tr(H::StatusDoomedText).arg(1))) << Status.toStdString();
        EXPECT_TRUE(Status.contains(QString::fromUtf8(C.Reason))) << Status.toStdString();
    }
}

} // namespace

TEST_F(HintFixture, MenuItemsAndTheirPlaces) {
    EXPECT_EQ(Main->mnuEditHint->text(), "&Hint");
    EXPECT_EQ(Main->mnuEditHint->shortcut().toString(), "Ctrl+H");
    EXPECT_EQ(Main->mnuViewTourStatus->text(), "Tour St&atus");
    EXPECT_TRUE(Main->mnuViewTourStatus->isCheckable());
    EXPECT_FALSE(Main->mnuViewTourStatus->isChecked()) << "off by default";
    auto* EditMenu = qobject_cast<QMenu*>(Main->mnuEditUndo->parent());
    ASSERT_NE(EditMenu, nullptr);
    const QList<QAction*> Edit = EditMenu->actions();
    ASSERT_GE(Edit.size(), 3);
    EXPECT_EQ(Edit[1], Main->mnuEditRedo);
    EXPECT_EQ(Edit[2], Main->mnuEditHint) << "right after Redo";
    EXPECT_EQ(Main->findChild<QStatusBar*>(), nullptr) << "no status bar until it is switched on";
}

TEST_F(HintFixture, TheQuestionComesOncePerGameAndYesLocksTheScore) {
    EXPECT_TRUE(Main->mnuEditHint->isEnabled()) << "available from the first square on";
    AcceptQuestion(false);
    Hint();
    EXPECT_FALSE(G().ScoreLocked());
    EXPECT_EQ(G().CursorX(), 0) << "No changes nothing";
    EXPECT_EQ(G().CursorY(), 0);

    AcceptQuestion(true);
    Hint();
    EXPECT_TRUE(G().ScoreLocked());
    ASSERT_TRUE(IsKnightJump(0, 0, G().CursorX(), G().CursorY())) << "the cursor is on the hint";
    EXPECT_TRUE(Highlighted(G().CursorX(), G().CursorY()));
    EXPECT_FALSE(G().ClockRunning()) << "the clock waits for the player's first jump";

    // Enter plays the hinted square; the next hint asks nothing.
    const Square Hinted{G().CursorX(), G().CursorY()};
    Main->pctGrid_KeyDown(13);
    Settle();
    EXPECT_EQ(MovesPlayed(G()).back(), Hinted);
    Hint();
    EXPECT_TRUE(IsKnightJump(Hinted.first, Hinted.second, G().CursorX(), G().CursorY()));

    // A new game asks again.
    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    Main->mnuFileNew->trigger();
    Settle();
    EXPECT_FALSE(G().ScoreLocked());
    AcceptQuestion(false);
    Hint();
}

TEST_F(HintFixture, SixtyThreeHintsFromAFreshStartFinishAFullTour) {
    AcceptQuestion(true);
    QString Message;
    for (int Move = 1; Move < 64; ++Move) {
        Hint();
        ASSERT_TRUE(IsKnightJump(G().KnightX(), G().KnightY(), G().CursorX(), G().CursorY()))
            << "hint " << Move;
        if (Move < 63)
            Main->pctGrid_KeyDown(13);
        else
            Message = LeaveGameOverByUndo([this] { Main->pctGrid_KeyDown(13); });
    }
    Settle();
    const std::vector<Square>& AtTheEnd = MovesAtTheEnd;
    ASSERT_EQ(AtTheEnd.size(), 64u);
    uint64_t Seen = 0;
    for (size_t I = 0; I < AtTheEnd.size(); ++I) {
        Seen |= uint64_t{1} << SquareIndex(AtTheEnd[I].first, AtTheEnd[I].second);
        if (I > 0) {
            EXPECT_TRUE(IsKnightJump(AtTheEnd[I - 1].first, AtTheEnd[I - 1].second,
                                     AtTheEnd[I].first, AtTheEnd[I].second));
        }
    }
    EXPECT_EQ(Seen, ~uint64_t{0});
    EXPECT_TRUE(Message.startsWith(GameTexts::FullTourMessage));
}

TEST_F(HintFixture, ADoomedGameOffersToTakeTheMovesBack) {
    AcceptQuestion(true);
    Play(DoomedGame);
    // Why, and what move 7 did.
    const std::string Box = std::string(H::DoomedText) + "\r\n" +
                            "H1 has a single way in, so a tour would have to end there; but from "
                            "here a tour ends on a dark square.\r\n"
                            "Move 7 left H1 a single way in, on a square of the wrong colour to "
                            "be last.\r\n"
                            "The last position from which one could was after move 6. Take the "
                            "moves back to it?";
    P.ExpectMsgBox(Box, H::HintTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
    Hint();
    EXPECT_EQ(MovesPlayed(G()), DoomedGame) << "No keeps the game";
    EXPECT_TRUE(G().ClockRunning()) << "the clock is restored";

    P.ExpectMsgBox(Box, H::HintTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
    Hint();
    EXPECT_EQ(G().TotalMoves(), 6);
    EXPECT_TRUE(Main->mnuEditRedo->isEnabled()) << "taken back through Undo";
    Main->mnuEditRedo->trigger();
    Main->mnuEditRedo->trigger();
    EXPECT_EQ(MovesPlayed(G()), DoomedGame);

    // From move 6 a hint is a square again.
    Main->mnuEditUndo->trigger();
    Main->mnuEditUndo->trigger();
    Settle();
    Hint();
    EXPECT_TRUE(Highlighted(G().CursorX(), G().CursorY()));

    // One move too far: the question speaks of that one move.
    Main->mnuEditRedo->trigger();
    Settle();
    ASSERT_EQ(G().TotalMoves(), 7);
    P.ExpectMsgBox(std::string(H::DoomedText) + "\r\n" +
                       "H1 has a single way in, so a tour would have to end there; but from here "
                       "a tour ends on a dark square.\r\n"
                       "Move 7 left H1 a single way in, on a square of the wrong colour to be "
                       "last.\r\n"
                       "The last position from which one could was after move 6. Take the "
                       "last move back?",
                   H::HintTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::Yes);
    Hint();
    EXPECT_EQ(G().TotalMoves(), 6);
}

TEST_F(HintFixture, WhenOnlyTheSearchKnowsNoMoveLineRepeatsIt) {
    AcceptQuestion(true);
    Play(SearchOnlyGame);
    P.ExpectMsgBox(std::string(H::DoomedText) + "\r\n" +
                       "Every way on runs into a dead end.\r\n"
                       "The last position from which one could was after move 8. Take the "
                       "moves back to it?",
                   H::HintTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
    Hint();
    EXPECT_EQ(MovesPlayed(G()), SearchOnlyGame) << "No keeps the game";
}

// The answer comes while another window is open (here Preferences, opened before the engine
// could answer): no box over that window. Once it closes the box comes if the game is still
// where the hint was asked, and never when it moved on meanwhile.
TEST_F(HintFixture, AnAnswerNeverOpensOverAnotherWindow) {
    AcceptQuestion(true);
    Play(DoomedGame);
    const auto HintBoxes = [this] {
        return std::count_if(P.History.begin(), P.History.end(),
                             [](const auto& Shown) { return Shown.Title == H::HintTitle; });
    };
    for (const bool MoveOn : {false, true}) {
        SCOPED_TRACE(MoveOn ? "the game moved on" : "the same position");
        const auto BoxesBefore = HintBoxes();
        bool Held = false;
        WhenOpen<frmPreferences>([&](frmPreferences* Form) {
            QElapsedTimer Waited;
            Waited.start();
            while (Hints().HintBusy() && Waited.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::processEvents();
            Held = Hints().HintHeld();
            EXPECT_EQ(HintBoxes(), BoxesBefore) << "no box while Preferences is open";
            if (MoveOn) G().mnuEditUndo_Click();
            Form->cmdCancel_Click();
        });
        // Its text is the doomed game's (tested above); here what counts is when it comes.
        if (!MoveOn) P.ExpectMsgBox("", "", MsgButtons::YesNo, MsgIcon::None, MsgResult::No);
        // The hint is asked and Preferences opened before any event is processed, so the
        // answer can only come while the dialog is open.
        Main->mnuEditHint->trigger();
        Main->mnuPrefs->trigger();
        EXPECT_TRUE(Held) << "the answer came while Preferences was open and was held";
        Settle();
        P.VerifyAllShown();
        EXPECT_EQ(HintBoxes(), BoxesBefore + (MoveOn ? 0 : 1));
        if (MoveOn) Main->mnuEditRedo->trigger();
        EXPECT_EQ(MovesPlayed(G()), DoomedGame);
    }
}

TEST_F(HintFixture, AnEngineOutOfTimeSaysSo) {
    AcceptQuestion(true);
    Hints().ThinkingMilliseconds = 0;
    P.ExpectMsgBox(H::NotInTimeText, H::HintTitle, MsgButtons::OK, MsgIcon::Information,
                   MsgResult::OK);
    Hint();
    EXPECT_EQ(G().CursorX(), 0) << "no square is hinted";
}

TEST_F(HintFixture, NoHintAfterTheEndOrBeforeTheFirstSquare) {
    // A dead end, played quietly so that no game-over dialog opens.
    QuietScope Quiet(G());
    for (const Square& S : Parse("1 2 2 0 4 1 6 2 4 3 5 1 7 0")) G().ValidMove(S.first, S.second);
    Quiet.End();
    Settle();
    EXPECT_FALSE(Main->mnuEditHint->isEnabled());
    Main->Hints().mnuEditHint_Click(); // asks nothing, does nothing
    Settle();

    // The player chooses the first square: nothing to hint before it.
    Globals.StartingPosition = 1;
    G().mnuFileNew_Click();
    Settle();
    EXPECT_FALSE(Main->mnuEditHint->isEnabled());
    Main->pctGrid_Click(SquareIndex(4, 4));
    Settle();
    EXPECT_TRUE(Main->mnuEditHint->isEnabled());
}

TEST_F(HintFixture, TheStatusBarTellsWhetherATourIsStillPossible) {
    Main->mnuViewTourStatus->trigger();
    Settle();
    QStatusBar* Bar = Main->findChild<QStatusBar*>();
    ASSERT_NE(Bar, nullptr);
    EXPECT_TRUE(Bar->isVisible());
    EXPECT_TRUE(Main->mnuViewTourStatus->isChecked());
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);
    EXPECT_EQ(Main->BoardView()->width(), Main->BoardView()->height()) << "the board stays square";
    EXPECT_LE(Main->BoardView()->geometry().bottom(), Bar->geometry().top());
    auto* Label = Bar->findChild<QLabel*>();
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->accessibleDescription(), "Tour Status");

    // While the engine works the bar says so.
    Main->pctGrid_Click(SquareIndex(1, 2));
    Hints().UpdateNow();
    EXPECT_EQ(Hints().StatusText(), QString::fromUtf8("Checking\u2026"));
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);

    Play({DoomedGame.begin() + 1, DoomedGame.end()});
    EXPECT_EQ(Hints().StatusText(), DoomedStatus);
    EXPECT_FALSE(G().ScoreLocked()) << "the status locks nothing";
    Main->mnuEditUndo->trigger();
    Settle();
    EXPECT_EQ(Hints().StatusText(), DoomedStatus);
    Main->mnuEditUndo->trigger();
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText) << "after a take-back";
    Main->mnuEditRedo->trigger();
    Settle();
    EXPECT_EQ(Hints().StatusText(), DoomedStatus) << "after a redo";
    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    Main->mnuFileNew->trigger();
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText) << "after a new game";

    const std::string Ini = ReadBytes(Dir.File("Calvetra.ini"));
    EXPECT_NE(Ini.find("Show Tour Status=1\r\n"), std::string::npos) << Ini;
    Main->mnuViewTourStatus->trigger();
    EXPECT_FALSE(Bar->isVisible());
    EXPECT_EQ(Hints().StatusText(), "");
    EXPECT_NE(ReadBytes(Dir.File("Calvetra.ini")).find("Show Tour Status=0\r\n"),
              std::string::npos);
}

// The longest status at a large font and at the least window: whole, on a second line, with
// the board still square and above the bar. A finished tour says so.
TEST_F(HintFixture, TheStatusWrapsRatherThanBeingCutAndAFullTourSaysSo) {
    const QFont Saved = QApplication::font();
    QFont Large = Saved;
    Large.setPointSize(14);
    QApplication::setFont(Large);
    Main->mnuViewTourStatus->trigger();
    Play(DoomedGame);
    Main->resize(1, 1); // down to the least height, the width following the board
    for (int I = 0; I < 5; ++I) {
        QCoreApplication::processEvents();
        Settle();
    }
    ASSERT_TRUE(
        Hints().StatusText().startsWith("No full tour is possible any more (since move 7)."))
        << Hints().StatusText().toStdString();
    QStatusBar* Bar = Main->findChild<QStatusBar*>();
    ASSERT_NE(Bar, nullptr);
    auto* Label = Bar->findChild<QLabel*>();
    ASSERT_NE(Label, nullptr);
    const QFontMetrics Metrics(Label->font());
    ASSERT_GT(Metrics.horizontalAdvance(Label->text()), Label->width())
        << "the window is narrow enough for the text to need two lines";
    EXPECT_LE(Label->heightForWidth(Label->width()), Label->height()) << "no line is cut";
    EXPECT_LE(Label->mapTo(Main.get(), Label->rect().bottomRight()).x(), Main->width());
    EXPECT_EQ(Main->BoardView()->width(), Main->BoardView()->height()) << "the board stays square";
    EXPECT_LE(Main->BoardView()->geometry().bottom(), Bar->geometry().top());
    QApplication::setFont(Saved);

    // A finished tour, opened from a file and watched to its end.
    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    Main->mnuFileNew->trigger();
    std::string File = "10\r\n";
    for (const Square& S : Parse(OpenTour))
        File += std::to_string(S.first) + " " + std::to_string(S.second) + "\r\n";
    const std::string Path = Dir.File("tour.knight");
    WriteBytes(Path, File);
    P.ExpectQuestion(LoaderTexts::GameOverText, LoaderTexts::GameOverTitle, false);
    Main->LoadGame(false, true, Path);
    Settle();
    EXPECT_EQ(G().TotalMoves(), 64);
    EXPECT_EQ(Hints().StatusText(), H::StatusCompleteText);
}

// A screen reader hears the first verdict and each change of it (not the checks between), and
// the square a hint puts the cursor on.
TEST_F(HintFixture, AScreenReaderHearsTheVerdictWhenItChangesAndTheHintedSquare) {
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    const auto Verdicts = [] {
        std::vector<std::string> Said;
        for (const std::string& Text : Spoken)
            if (Text.find(", move ") == std::string::npos) Said.push_back(Text);
        Spoken.clear();
        return Said;
    };
    Main->mnuViewTourStatus->trigger();
    Settle();
    EXPECT_EQ(Verdicts(), std::vector<std::string>{H::StatusPossibleText});
    Play(DoomedGame);
    const std::string Doomed = Hints().StatusText().toStdString();
    EXPECT_EQ(Doomed.rfind("No full tour is possible any more (since move 7).", 0), 0u) << Doomed;
    EXPECT_EQ(Verdicts(), std::vector<std::string>{Doomed}) << "spoken as the bar shows it";
    Main->mnuEditUndo->trigger();
    Settle();
    EXPECT_EQ(Verdicts(), std::vector<std::string>{}) << "the same verdict is not said again";
    Main->mnuEditUndo->trigger();
    Settle();
    EXPECT_EQ(Verdicts(), std::vector<std::string>{H::StatusPossibleText});

    AcceptQuestion(true);
    Hint();
    const GameState& G = Main->Game();
    ASSERT_FALSE(Spoken.empty());
    EXPECT_EQ(Spoken.back(), "Hint: " + SquareName(G.CursorX(), G.CursorY()));
    SetAnnouncementRecorder(nullptr);
}

TEST_F(HintFixture, TheSettingIsReadAtStartUp) {
    Main->mnuViewTourStatus->trigger();
    Main.reset();
    Main = std::make_unique<frmGame>(P);
    Main->Form_Load("");
    Settle();
    EXPECT_TRUE(Main->mnuViewTourStatus->isChecked());
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);
}

// The setting is written at once: a write that fails is told as every settings write is, with
// the clock at rest meanwhile, and the status shows all the same for this run.
TEST_F(HintFixture, AFailedWriteOfTheSettingIsTold) {
    const std::string Ini = Globals.IniFilePathName;
    std::filesystem::remove(Ini);
    ASSERT_TRUE(MakeFifo(Ini));
    Main->pctGrid_Click(SquareIndex(1, 2));
    ASSERT_TRUE(G().ClockRunning());
    P.ExpectMsgBox(FileFailureText(CommonTexts::SettingsNotSavedSentence, Ini,
                                   MakeError(ErrorKind::PathFileAccessError)),
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK,
                   [&] { EXPECT_FALSE(G().ClockRunning()); });
    Main->mnuViewTourStatus->trigger();
    P.VerifyAllShown();
    EXPECT_TRUE(G().ClockRunning());
    EXPECT_TRUE(Main->mnuViewTourStatus->isChecked());
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);
}

TEST_F(HintFixture, AClosedTourSaysSoInTheGameOverMessage) {
    const struct {
        const char* Tour;
        bool Closed;
    } Cases[] = {{ClosedTour, true}, {OpenTour, false}};
    for (const auto& C : Cases) {
        const std::vector<Square> Tour = Parse(C.Tour);
        Play({Tour.begin(), Tour.end() - 1});
        G().LockScore(); // no win animation first
        const QString Message = LeaveGameOverByUndo(
            [&] { Main->pctGrid_Click(SquareIndex(Tour.back().first, Tour.back().second)); });
        const QString Expected =
            C.Closed ? QString(GameTexts::FullTourMessage) + "\n" + GameTexts::ClosedTourLine
                     : QString(GameTexts::FullTourMessage);
        EXPECT_EQ(Message, Expected);
        EXPECT_TRUE(MessageFits) << "every line of the message shows";
        P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
        Main->mnuFileNew->trigger();
        Settle();
    }
}

TEST_F(HintFixture, TheStatusFollowsALoadedGame) {
    Main->mnuViewTourStatus->trigger();
    Settle();
    std::string File = "10\r\n";
    for (const Square& S : DoomedGame)
        File += std::to_string(S.first) + " " + std::to_string(S.second) + "\r\n";
    for (size_t I = DoomedGame.size(); I < 64; ++I) File += "-1 -1\r\n";
    const std::string Path = Dir.File("doomed.knight");
    WriteBytes(Path, File);
    Main->LoadGame(false, true, Path);
    Settle();
    EXPECT_EQ(MovesPlayed(G()), DoomedGame);
    EXPECT_EQ(Hints().StatusText(), DoomedStatus);
}

TEST_F(HintFixture, TheStatusSaysWhyAndShowWhyMarksTheSquaresUntilTheNextMoveClickOrEscape) {
    Main->mnuViewTourStatus->trigger();
    Play(TwoLastSquares);
    EXPECT_EQ(Hints().StatusText(),
              "No full tour is possible any more (since move 8). A7 and A1 have one way in "
              "each; only the last square of a tour may have one.");
    auto* ShowWhy = Main->findChild<QStatusBar*>()->findChild<QPushButton*>();
    ASSERT_NE(ShowWhy, nullptr);
    EXPECT_TRUE(ShowWhy->isVisible());
    EXPECT_EQ(ShowWhy->text(), "Show &Why");
    const auto Marked = [this] { return Highlighted(0, 1) && Highlighted(0, 7); };
    EXPECT_FALSE(Marked());

    // Escape takes the marks off; a hover keeps them. A screen reader hears what is marked.
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    ShowWhy->click();
    SetAnnouncementRecorder(nullptr);
    EXPECT_EQ(Spoken, std::vector<std::string>{"Marked: A7 and A1."});
    EXPECT_TRUE(Marked());
    Main->pctGrid_MouseMove(SquareIndex(4, 4), 0);
    EXPECT_TRUE(Marked()) << "a hover keeps the marks";
    QTest::keyClick(Main->BoardView(), Qt::Key_Escape);
    EXPECT_FALSE(Highlighted(0, 1));
    EXPECT_FALSE(Highlighted(0, 7));

    // A click that plays nothing takes them off too, as does the next move.
    // The access key clicks the button as Qt animates it, a moment later.
    QTest::keyClick(Main->BoardView(), Qt::Key_W, Qt::AltModifier);
    QElapsedTimer Waited;
    Waited.start();
    while (!Marked() && Waited.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_TRUE(Marked()) << "Alt+W";
    Main->pctGrid_Click(SquareIndex(7, 0));
    EXPECT_FALSE(Marked());
    ShowWhy->click();
    EXPECT_TRUE(Marked());
    Main->pctGrid_Click(SquareIndex(0, 6)); // C1 -> A2
    Settle();
    EXPECT_FALSE(Highlighted(0, 1)) << "the move took the marks off";

    // A possible position has nothing to show.
    for (int I = 0; I < 2; ++I) Main->mnuEditUndo->trigger();
    Settle();
    EXPECT_EQ(Hints().StatusText(), H::StatusPossibleText);
    EXPECT_FALSE(ShowWhy->isVisible());
    EXPECT_FALSE(Hints().ShowWhyAvailable());
}

// A reason that names no square has Show Why too: it says the reason, and marks nothing.
TEST_F(HintFixture, ShowWhySaysAReasonThatNamesNoSquare) {
    Main->mnuViewTourStatus->trigger();
    Play(SearchOnlyGame);
    const std::string Reason = "Every way on runs into a dead end.";
    ASSERT_EQ(Hints().StatusText().toStdString(),
              "No full tour is possible any more (since move 9). " + Reason);
    auto* ShowWhy = Main->findChild<QStatusBar*>()->findChild<QPushButton*>();
    ASSERT_NE(ShowWhy, nullptr);
    EXPECT_TRUE(ShowWhy->isVisible());
    EXPECT_TRUE(Hints().ShowWhyAvailable());
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    ShowWhy->click();
    SetAnnouncementRecorder(nullptr);
    EXPECT_EQ(Spoken, std::vector<std::string>{Reason});
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) EXPECT_FALSE(Highlighted(X, Y)) << X << "," << Y;
}

TEST_F(HintFixture, TheDoomedBoxSaysWhyAndWhatTheLosingMoveDid) {
    AcceptQuestion(true);
    Play(TwoLastSquares);
    P.ExpectMsgBox(std::string(H::DoomedText) +
                       "\r\nA7 and A1 have one way in each; only the last square of a tour may "
                       "have one.\r\nMove 8 left A1 a single way in.\r\nThe last position from "
                       "which one could was after move 7. Take the last move back?",
                   H::HintTitle, MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
    Hint();
}

// While the program plays its own moves (the solver's trial positions, autoplay, a replay) the
// status is not worked out and nothing is said of those positions; the position it leaves is
// checked and its verdict said once.
TEST_F(HintFixture, NothingIsCheckedOrSaidWhileTheProgramPlaysItsOwnMoves) {
    Main->mnuViewTourStatus->trigger();
    Settle();
    const QString Before = Hints().StatusText();
    EXPECT_EQ(Before.toStdString(), H::StatusPossibleText);
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    GameState& Game = Main->Game();
    QuietScope Quiet(Game);
    for (size_t I = 1; I < DoomedGame.size(); ++I) {
        Game.ValidMove(DoomedGame[I].first, DoomedGame[I].second);
        Main->RestoreColors(-1, -1);
        QCoreApplication::processEvents();
    }
    QElapsedTimer Waited;
    Waited.start();
    while (Waited.elapsed() < 3 * H::QuietPollMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Hints().StatusBusy()) << "no engine at work on the program's positions";
    EXPECT_EQ(Hints().StatusText(), Before);
    EXPECT_EQ(Spoken, std::vector<std::string>{});

    Quiet.End();
    Settle();
    EXPECT_EQ(Hints().StatusText(), DoomedStatus);
    EXPECT_EQ(Spoken, std::vector<std::string>{DoomedStatus});
    SetAnnouncementRecorder(nullptr);
}
