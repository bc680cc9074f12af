// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the history window and its two commands: the Move History list that stays
// unselected and its Options menu, the Command History selection rules for mouse and keys,
// the multi-step Undo and Redo with events between the steps, and the clock afterwards.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "HistoryFixture.h"
#include "TempFolder.h"
#include "history/HistoryLines.h"
#include "history/MoveListExport.h"
#include "history/frmHistory.h"

namespace {

std::string Text(const QString& S) { return S.toStdString(); }

class HistoryWindowTest : public HistoryFixture {
protected:
    std::unique_ptr<frmHistory> Form;

    void SetUp() override {
        HistoryFixture::SetUp();
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
    }
    void TearDown() override {
        Form.reset();
        P.VerifyAllShown();
    }

    frmHistory& Open(bool MoveHistory) {
        Form = std::make_unique<frmHistory>(G);
        if (MoveHistory)
            Form->LoadMoveHistory();
        else
            Form->LoadCommandHistory();
        Form->show();
        return *Form;
    }

    static void ClickLine(frmHistory& H, int Row, Qt::KeyboardModifiers Modifiers = {}) {
        QListWidget* List = H.lstMoves;
        List->scrollToItem(List->item(Row));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, Modifiers,
                          List->visualItemRect(List->item(Row)).center());
    }

    static std::vector<int> SelectedRows(const frmHistory& H) {
        std::vector<int> Rows;
        for (int I = 0; I < H.lstMoves->count(); ++I)
            if (H.lstMoves->item(I)->isSelected()) Rows.push_back(I);
        return Rows;
    }
    static std::vector<int> Run(int First, int Last) {
        std::vector<int> Rows;
        for (int I = First; I <= Last; ++I) Rows.push_back(I);
        return Rows;
    }

    // Runs Command with Action played on its modal window once it is shown.
    void WithModal(const std::function<void(frmHistory&)>& Action,
                   const std::function<void()>& Command) {
        bool Reached = false;
        QTimer::singleShot(0, [&] {
            auto* Shown = qobject_cast<frmHistory*>(QApplication::activeModalWidget());
            if (!Shown) {
                ADD_FAILURE() << "the history window is not shown modally";
                if (QWidget* Modal = QApplication::activeModalWidget()) Modal->hide();
                return;
            }
            Reached = true;
            Action(*Shown);
            // Never leave the command waiting.
            if (Shown->isVisible()) Shown->cmdClose_Click();
        });
        Command();
        EXPECT_TRUE(Reached);
    }
};

// ============================================================================ Move History

TEST_F(HistoryWindowTest, MoveHistoryListsTheMovesForReadingOnly) {
    PlayTour(12);
    frmHistory& H = Open(true);
    EXPECT_EQ(Text(H.windowTitle()), "Move History");
    EXPECT_EQ(Text(H.cmdOptionsOrUndo->text()), "&Options");
    EXPECT_TRUE(H.cmdOptionsOrUndo->isDefault());
    EXPECT_EQ(Text(H.cmdClose->text()), "&Close");
    EXPECT_TRUE(H.lstMovesTag.isEmpty());
    EXPECT_TRUE(H.IsMoveHistory());

    const std::vector<std::string> Lines = H.ListLines();
    ASSERT_EQ(Lines.size(), 12u);
    EXPECT_EQ(Lines.front(), "1.\tA8");
    EXPECT_EQ(Lines[9], "10.\tH2");
    EXPECT_EQ(Lines.back(), "12.\tH6");

    // Mouse clicks, Ctrl-clicks, Shift-clicks and keys all leave nothing selected.
    ClickLine(H, 3);
    EXPECT_TRUE(SelectedRows(H).empty());
    ClickLine(H, 5, Qt::ControlModifier);
    ClickLine(H, 9, Qt::ShiftModifier);
    EXPECT_TRUE(SelectedRows(H).empty());
    QTest::keyClick(H.lstMoves, Qt::Key_Down);
    QTest::keyClick(H.lstMoves, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(SelectedRows(H).empty());
}

TEST_F(HistoryWindowTest, OptionsOpensTheEditMenuUnderTheButton) {
    PlayTour(3);
    frmHistory& H = Open(true);
    QTest::mouseClick(H.cmdOptionsOrUndo, Qt::LeftButton);
    ASSERT_TRUE(H.mnuEdit->isVisible());
    EXPECT_EQ(H.mnuEdit->pos(),
              H.cmdOptionsOrUndo->mapToGlobal(QPoint(0, H.cmdOptionsOrUndo->height())));

    std::vector<std::string> Items;
    for (QAction* Item : H.mnuEdit->actions())
        Items.push_back(Item->isSeparator() ? "-" : Text(Item->text()));
    EXPECT_EQ(Items, (std::vector<std::string>{
                         "Copy &Moves to Clipboard", "&Save Moves to File...",
                         "&Print Moves on Default Printer", "Print Moves with the &Board's Picture",
                         "Show the Move &Numbers as a Square...", "-", "&Cancel"}));

    // Cancel closes the menu and does nothing else (no prompt, no clipboard, no print).
    H.mnuEditCancel->trigger();
    H.mnuEdit->hide();
    EXPECT_EQ(P.ClipboardClears, 0);
    EXPECT_TRUE(P.PrintJobs.empty());
}

// The square of move numbers on the classic board and on one wider than high: each visited
// square holds its move, the others nothing, headed by the files and the ranks, and a screen
// reader reads it as a table. The Options menu opens it over the window.
TEST_F(HistoryWindowTest, TheNumberSquareShowsEachSquaresMoveUnderItsFileAndRank) {
    const auto Check = [this](int Width, int Height, const char* LastFile) {
        SCOPED_TRACE(std::to_string(Width) + "x" + std::to_string(Height));
        QWidget Parent;
        std::unique_ptr<QTableWidget> Table(MakeNumberSquareTable(G, &Parent));
        ASSERT_EQ(Table->columnCount(), Width);
        ASSERT_EQ(Table->rowCount(), Height);
        EXPECT_EQ(Table->horizontalHeaderItem(0)->text(), "A");
        EXPECT_EQ(Table->horizontalHeaderItem(Width - 1)->text(), LastFile);
        EXPECT_EQ(Table->verticalHeaderItem(0)->text(), QString::number(Height));
        EXPECT_EQ(Table->verticalHeaderItem(Height - 1)->text(), "1");
        std::vector<std::vector<QString>> Expected(Height, std::vector<QString>(Width));
        for (int I = 0; I < G.TotalMoves(); ++I)
            Expected[G.MoveList()[I].Y][G.MoveList()[I].X] = QString::number(I + 1);
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X)
                EXPECT_EQ(Table->item(Y, X)->text(), Expected[Y][X]) << X << ", " << Y;
        EXPECT_EQ(Table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(Table.get());
        ASSERT_NE(Spoken->tableInterface(), nullptr);
        EXPECT_EQ(Spoken->text(QAccessible::Name), "Move number on each square");
        EXPECT_EQ(Spoken->tableInterface()->columnCount(), Width);
    };
    PlayTour(5);
    Check(8, 8, "H");
    P.ExpectQuestion("Your current game is not finished. Do you want to start a new game?",
                     "New Game?", true);
    ASSERT_TRUE(G.NewGameWithVariant(*Variant::Make(10, 4, PresetLeaps(PieceKind::Knight))));
    for (int Move = 0; Move < 2; ++Move) {
        const Variant& V = G.GameVariant();
        const int Next = *V.Targets(V.SquareIndex(G.KnightX(), G.KnightY())).begin();
        Play({{static_cast<int16_t>(V.SquareX(Next)), static_cast<int16_t>(V.SquareY(Next))}});
    }
    ASSERT_EQ(G.TotalMoves(), 3);
    Check(10, 4, "J");

    frmHistory& H = Open(true);
    bool Shown = false;
    QTimer::singleShot(0, [&] {
        auto* Square = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Square, nullptr);
        Shown = true;
        EXPECT_EQ(Square->windowTitle(), "Move Numbers");
        auto* Table = Square->findChild<QTableWidget*>();
        ASSERT_NE(Table, nullptr);
        const MoveRow Second = G.MoveList()[1];
        EXPECT_EQ(Table->item(Second.Y, Second.X)->text(), "2");
        EXPECT_EQ(Square->focusWidget(), Table) << "the table has the focus";
        Square->reject();
    });
    H.mnuEditNumberSquare->trigger();
    EXPECT_TRUE(Shown);
}

TEST_F(HistoryWindowTest, EditMenuExportsTheListShown) {
    PlayTour(3);
    frmHistory& H = Open(true);
    const std::vector<std::string> Lines = {"1.\tA8", "2.\tB6", "3.\tA4"};

    H.mnuEditCopy->trigger();
    EXPECT_EQ(P.ClipboardText, "1.\tA8\r\n2.\tB6\r\n3.\tA4\r\n");

    TempFolder Dir;
    P.ExpectSave(Dir.File("moves.rtf"));
    H.mnuEditExport->trigger();
    EXPECT_EQ(ReadBytes(Dir.File("moves.rtf")), MoveListRichText(Lines));

    H.mnuEditPrint->trigger();
    ASSERT_EQ(P.PrintJobs.size(), 1u);
    EXPECT_EQ(P.PrintJobs[0].Lines[6], "\t1.\tA8");
    EXPECT_EQ(P.PrintJobs[0].Lines[8], "\t3.\tA4");
    EXPECT_TRUE(P.PrintJobs[0].PicturePng.empty()) << "the list alone unless asked";

    // The same page with the board's picture above the list.
    H.mnuEditPrintPicture->trigger();
    ASSERT_EQ(P.PrintJobs.size(), 2u);
    EXPECT_EQ(P.PrintJobs[1].Lines, P.PrintJobs[0].Lines);
    QImage Picture;
    ASSERT_TRUE(
        Picture.loadFromData(reinterpret_cast<const uchar*>(P.PrintJobs[1].PicturePng.data()),
                             static_cast<int>(P.PrintJobs[1].PicturePng.size()), "PNG"));
    EXPECT_EQ(Picture.width(), Picture.height());
    EXPECT_GT(P.PrintJobs[1].PictureSide, 0);
}

// ============================================================================ Command History

TEST_F(HistoryWindowTest, CommandHistoryOpensOnNoChange) {
    PlayTour(6);
    UndoTimes(2);
    frmHistory& H = Open(false);
    EXPECT_EQ(Text(H.windowTitle()), "Command History");
    EXPECT_FALSE(H.IsMoveHistory());
    EXPECT_EQ(H.ListLines(), (std::vector<std::string>{"Undo\tB6", "Undo\tA4", "Undo\tB2",
                                                       "No Change", "Redo\tD1", "Redo\tF2"}));
    EXPECT_EQ(Text(H.lstMovesTag), "3");
    EXPECT_EQ(SelectedRows(H), std::vector<int>{3});
    EXPECT_FALSE(H.cmdOptionsOrUndo->isEnabled());
    EXPECT_EQ(Text(H.cmdOptionsOrUndo->text()), "Undo/Redo");
    EXPECT_EQ(Text(H.cmdClose->text()), "Cancel");
}

// After 8 moves and 3 undos: Undo lines 0-3, "No Change" at 4, Redo lines 5-7. The clicks run
// in order on one window, so each also shows the change from the one before.
struct SelectionCase {
    int Clicked;
    Qt::KeyboardModifiers Modifiers;
    int First, Last;
    const char* Caption;
    bool Enabled;
};

// clang-format off
const SelectionCase SelectionCases[] = {
    {1, {}, 1, 3, "Un&do", true},                      // the third Undo line above "No Change"
    {1, Qt::ControlModifier, 1, 3, "Un&do", true},     // Ctrl-click cannot punch a hole
    {0, {}, 0, 3, "Un&do", true},
    {3, {}, 3, 3, "Un&do", true},
    {6, {}, 5, 6, "Re&do", true},
    {7, Qt::ShiftModifier, 5, 7, "Re&do", true},
    {4, {}, 4, 4, "Undo/Redo", false},                 // "No Change" again
    {2, Qt::ShiftModifier, 2, 3, "Un&do", true},
    {4, Qt::ControlModifier, 4, 4, "Undo/Redo", false},
};
// clang-format on

TEST_F(HistoryWindowTest, ClicksSelectTheRunBetweenNoChangeAndTheLine) {
    PlayTour(8);
    UndoTimes(3);
    frmHistory& H = Open(false);
    ASSERT_EQ(Text(H.lstMovesTag), "4");
    for (const SelectionCase& C : SelectionCases) {
        SCOPED_TRACE(C.Clicked);
        ClickLine(H, C.Clicked, C.Modifiers);
        EXPECT_EQ(SelectedRows(H), Run(C.First, C.Last));
        EXPECT_EQ(Text(H.cmdOptionsOrUndo->text()), C.Caption);
        EXPECT_EQ(H.cmdOptionsOrUndo->isEnabled(), C.Enabled);
    }
}

TEST_F(HistoryWindowTest, KeysFollowTheSameRules) {
    PlayTour(8);
    UndoTimes(3);
    frmHistory& H = Open(false);
    H.lstMoves->setFocus();
    for (int I = 0; I < 3; ++I) QTest::keyClick(H.lstMoves, Qt::Key_Up);
    EXPECT_EQ(SelectedRows(H), Run(1, 3));
    EXPECT_EQ(Text(H.cmdOptionsOrUndo->text()), "Un&do");
    for (int I = 0; I < 5; ++I) QTest::keyClick(H.lstMoves, Qt::Key_Down);
    EXPECT_EQ(SelectedRows(H), Run(5, 6));
    EXPECT_EQ(Text(H.cmdOptionsOrUndo->text()), "Re&do");
    QTest::keyClick(H.lstMoves, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(H.lstMoves, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(SelectedRows(H), Run(4, 4));
    EXPECT_FALSE(H.cmdOptionsOrUndo->isEnabled());
}

TEST_F(HistoryWindowTest, EnterPressesTheUndoRedoButton) {
    PlayTour(8);
    frmHistory& H = Open(false);
    H.lstMoves->setFocus();
    QTest::keyClick(H.lstMoves, Qt::Key_Return); // "No Change": the button is disabled
    EXPECT_EQ(G.TotalMoves(), 8);
    EXPECT_TRUE(H.isVisible());
    QTest::keyClick(H.lstMoves, Qt::Key_Up);
    QTest::keyClick(H.lstMoves, Qt::Key_Up);
    QTest::keyClick(H.lstMoves, Qt::Key_Return);
    EXPECT_EQ(G.TotalMoves(), 6);
    EXPECT_FALSE(H.isVisible());
}

TEST_F(HistoryWindowTest, UndoRunTakesBackTheSelectedMovesOneStepAtATime) {
    PlayTour(8);
    UndoTimes(3); // 5 moves on the board
    frmHistory& H = Open(false);
    ClickLine(H, 1); // three Undo lines
    std::vector<int> CountsSeen;
    P.OnDoEvents = [&] {
        CountsSeen.push_back(G.TotalMoves());
        EXPECT_FALSE(H.isVisible()) << "the window is hidden while the moves are played";
        QCoreApplication::processEvents();
    };
    QTest::mouseClick(H.cmdOptionsOrUndo, Qt::LeftButton);

    EXPECT_EQ(CountsSeen, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(G.TotalMoves(), 2);
    const std::vector<Square> Tour = FullTour();
    EXPECT_EQ(std::make_pair(G.KnightX(), G.KnightY()), Tour[1]);
    for (int I = 2; I < 8; ++I) EXPECT_EQ(G.Board()[Tour[I].first][Tour[I].second], 0) << I;
    EXPECT_FALSE(H.isVisible());
    EXPECT_EQ(H.result(), QDialog::Accepted);
    EXPECT_TRUE(H.MovesApplied());
}

TEST_F(HistoryWindowTest, RedoRunReplaysTheSelectedMovesInOrder) {
    PlayTour(8);
    UndoTimes(3);
    frmHistory& H = Open(false);
    ClickLine(H, 6); // two of the three Redo lines
    std::vector<int> CountsSeen;
    P.OnDoEvents = [&] { CountsSeen.push_back(G.TotalMoves()); };
    QTest::mouseClick(H.cmdOptionsOrUndo, Qt::LeftButton);

    EXPECT_EQ(CountsSeen, (std::vector<int>{6, 7}));
    EXPECT_EQ(std::make_pair(G.KnightX(), G.KnightY()), FullTour()[6]);
    EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuEditRedo)) << "one move is still to redo";
}

// ============================================================================ the commands

// How the window is left, and the game and clock it leaves behind.
struct CommandCase {
    const char* Name;
    int Played;    // squares of the tour, or
    int DeadEnd;   // the length of a finished game
    int UndoFirst; // moves taken back before the command
    bool ClockBefore;
    std::function<void(frmHistory&)> Action;
    int MovesAfter;
    bool ClockAfter;
    int GameOversShown; // during the command
};
void PrintTo(const CommandCase& C, std::ostream* Out) { *Out << C.Name; }

void CancelButton(frmHistory& H) { QTest::mouseClick(H.cmdClose, Qt::LeftButton); }
void EscapeKey(frmHistory& H) { QTest::keyClick(H.lstMoves, Qt::Key_Escape); }
void CloseBox(frmHistory& H) { H.close(); }
// Selects the run of lines from "No Change" to Offset lines away and presses the button.
std::function<void(frmHistory&)> RunOf(int Offset) {
    return [Offset](frmHistory& H) {
        const int T = H.lstMovesTag.toInt();
        H.lstMoves->setCurrentRow(T + Offset);
        QTest::mouseClick(H.cmdOptionsOrUndo, Qt::LeftButton);
    };
}

class CommandHistoryCommand : public HistoryWindowTest,
                              public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandHistoryCommand, LeavesTheGameAndClock) {
    const CommandCase& C = GetParam();
    if (C.DeadEnd)
        PlayPath(DeadEndPath(C.DeadEnd), false);
    else
        PlayTour(C.Played);
    UndoTimes(C.UndoFirst);
    G.SetClock(C.ClockBefore);
    const size_t GameOversBefore = W.GameOvers.size();
    const std::vector<MoveRow> RowsBefore(std::begin(G.MoveList()), std::end(G.MoveList()));

    WithModal(
        [&](frmHistory& H) {
            EXPECT_EQ(Text(H.windowTitle()), "Command History");
            EXPECT_FALSE(G.ClockRunning()) << "the clock stops while the window is open";
            C.Action(H);
        },
        [&] { mnuEditHistory_Click(G, nullptr); });

    EXPECT_EQ(G.TotalMoves(), C.MovesAfter);
    EXPECT_EQ(G.ClockRunning(), C.ClockAfter);
    EXPECT_EQ(W.GameOvers.size() - GameOversBefore, static_cast<size_t>(C.GameOversShown));
    // The move list itself never changes: undo and redo only move the count through it.
    for (int I = 0; I < MoveListRows; ++I)
        EXPECT_EQ(G.MoveList()[I].X, RowsBefore[I].X) << "row " << I;
}

// clang-format off
const CommandCase CommandCases[] = {
    {"CancelKeepsARunningGameRunning", 6, 0, 0, true, CancelButton, 6, true, 0},
    {"EscapeIsCancel", 6, 0, 2, true, EscapeKey, 4, true, 0},
    {"CloseBoxIsCancel", 6, 0, 0, true, CloseBox, 6, true, 0},
    {"CancelLeavesAFinishedGameStopped", 0, 10, 0, false, CancelButton, 10, false, 0},
    {"CancelBeforeTheFirstJumpDoesNotStartTheClock", 1, 0, 0, false, CancelButton, 1, false, 0},
    {"UndoReopensAFinishedGame", 0, 10, 0, false, RunOf(-2), 8, true, 0},
    {"UndoThreeMoves", 8, 0, 0, true, RunOf(-3), 5, true, 0},
    {"RedoToTheEndShowsTheGameOverAgain", 0, 10, 2, true, RunOf(2), 10, false, 1},
    {"RedoPartOfTheTail", 8, 0, 3, true, RunOf(1), 6, true, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ways, CommandHistoryCommand, ::testing::ValuesIn(CommandCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(HistoryWindowTest, MoveHistoryCommandPausesTheClockAndRestoresIt) {
    PlayTour(5);
    for (const bool Running : {true, false}) {
        SCOPED_TRACE(Running);
        G.SetClock(Running);
        WithModal(
            [&](frmHistory& H) {
                EXPECT_EQ(Text(H.windowTitle()), "Move History");
                EXPECT_EQ(H.ListLines().size(), 5u);
                EXPECT_FALSE(G.ClockRunning());
                QTest::mouseClick(H.cmdClose, Qt::LeftButton);
            },
            [&] { mnuViewHistory_Click(G, nullptr); });
        EXPECT_EQ(G.ClockRunning(), Running);
        EXPECT_EQ(G.TotalMoves(), 5);
    }
}

// "Command History" makes the window wider than its list was designed: the list takes the
// width, edge to edge with the buttons below it, at any font.
TEST_F(HistoryWindowTest, TheListSpansTheWindowAboveItsButtons) {
    const QFont Platform = QApplication::font();
    for (const int Points : {0, 14}) {
        QFont Font = Platform;
        if (Points) Font.setPointSize(Points);
        QApplication::setFont(Font);
        for (const bool MoveHistory : {true, false}) {
            SCOPED_TRACE(testing::Message() << (MoveHistory ? "Move" : "Command") << " History, "
                                            << Points << " points");
            frmHistory& H = Open(MoveHistory);
            QCoreApplication::processEvents();
            const QRect List = H.lstMoves->geometry();
            EXPECT_GE(List.width(), 2700 / 15) << "narrower than designed";
            EXPECT_EQ(List.left(), H.cmdOptionsOrUndo->geometry().left());
            EXPECT_EQ(List.right(), H.cmdClose->geometry().right());
            EXPECT_EQ(List.height(), 3600 / 15);
        }
    }
    QApplication::setFont(Platform);
}

TEST_F(HistoryWindowTest, WindowIsCentredOverTheMainWindow) {
    QWidget Main;
    Main.setGeometry(300, 200, 600, 500);
    Main.show();
    frmHistory H(G, &Main);
    H.LoadMoveHistory();
    H.show();
    const QPoint Centre = H.frameGeometry().center();
    EXPECT_NEAR(Centre.x(), Main.frameGeometry().center().x(), 2);
    EXPECT_NEAR(Centre.y(), Main.frameGeometry().center().y(), 2);
}

} // namespace
