// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader reads it, through Qt's accessibility interfaces: a table of 64
// named squares described by their state, the focus on the keyboard cursor's square, the events
// after a move, and squares typed by name on the real widget.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ManualPace.h"
#include "mainwindow/BoardAccessible.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/frmGame.h"
#include "platform/Announcement.h"
#include "platform/Pace.h"

namespace {

// What a screen reader would have been told: the event with its square's words at the time.
struct Told {
    QAccessible::Event Type;
    std::string Name, Description;
};
std::vector<Told> Events;

void Record(QAccessibleEvent* Event) {
    QAccessibleInterface* Cell = Event->accessibleInterface();
    Events.push_back({Event->type(), Cell ? Cell->text(QAccessible::Name).toStdString() : "",
                      Cell ? Cell->text(QAccessible::Description).toStdString() : ""});
}

// What was spoken as a message, and in which window.
std::vector<std::string> Spoken;
std::vector<QWidget*> SpokenIn;

void RecordSpoken(const QString& Text, QWidget* Window) {
    Spoken.push_back(Text.toStdString());
    SpokenIn.push_back(Window);
}

class BoardAccessibleTest : public MainWindowFixture {
protected:
    void TearDown() override {
        SetBoardAccessibleRecorder(nullptr);
        SetAnnouncementRecorder(nullptr);
        UseBoardSpeechPace({});
        Events.clear();
        Spoken.clear();
        SpokenIn.clear();
        MainWindowFixture::TearDown();
    }

    BoardWidget* Board() { return Main->BoardView(); }
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(Board()); }
    // The cell of a square by its name, through the table's rows and columns.
    QAccessibleInterface* Cell(const char* Name) {
        const int Column = Name[0] - 'A', Row = '8' - Name[1];
        return Table()->tableInterface()->cellAt(Row, Column);
    }
    std::string Says(const char* Name) {
        return Cell(Name)->text(QAccessible::Description).toStdString();
    }
    std::string Focused() {
        QAccessibleInterface* Focus = Table()->focusChild();
        return Focus ? Focus->text(QAccessible::Name).toStdString() : "";
    }
    void FocusTheBoard() {
        Main->activateWindow();
        Board()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
        ASSERT_TRUE(Board()->hasFocus());
    }
    // Records from here on: the board counts as listened to.
    void Listen() {
        SetBoardAccessibleRecorder(&Record);
        SetAnnouncementRecorder(&RecordSpoken);
        Events.clear();
        Spoken.clear();
    }
    // What was spoken once the pending events ran, from the last call on.
    std::vector<std::string> Heard() {
        QCoreApplication::processEvents();
        std::vector<std::string> Now = Spoken;
        Spoken.clear();
        return Now;
    }
    std::vector<Told> FocusEvents() const {
        std::vector<Told> Focus;
        for (const Told& T : Events)
            if (T.Type == QAccessible::Focus) Focus.push_back(T);
        return Focus;
    }
};

TEST_F(BoardAccessibleTest, TheBoardIsATableOf64NamedSquaresRowByRow) {
    QAccessibleInterface* T = Table();
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->role(), QAccessible::Table);
    EXPECT_EQ(T->text(QAccessible::Name).toStdString(), "Chessboard");
    ASSERT_EQ(T->childCount(), 64);
    ASSERT_NE(T->tableInterface(), nullptr);
    EXPECT_EQ(T->tableInterface()->rowCount(), 8);
    EXPECT_EQ(T->tableInterface()->columnCount(), 8);
    for (int Child = 0; Child < 64; ++Child) {
        QAccessibleInterface* C = T->child(Child);
        ASSERT_NE(C, nullptr);
        const std::string Name{char('A' + Child % 8), char('8' - Child / 8)};
        EXPECT_EQ(C->text(QAccessible::Name).toStdString(), Name) << "child " << Child;
        EXPECT_EQ(C->role(), QAccessible::Cell) << Name;
        EXPECT_EQ(C->parent(), T) << Name;
        EXPECT_EQ(T->indexOfChild(C), Child) << Name;
        EXPECT_EQ(T->child(Child), C) << Name << ": the same cell each time";
        ASSERT_NE(C->tableCellInterface(), nullptr);
        EXPECT_EQ(C->tableCellInterface()->rowIndex(), Child / 8) << Name;
        EXPECT_EQ(C->tableCellInterface()->columnIndex(), Child % 8) << Name;
    }
    EXPECT_EQ(T->child(64), nullptr);
    EXPECT_EQ(T->child(-1), nullptr);
}

TEST_F(BoardAccessibleTest, ChildAtAnswersForTheMouse) {
    Main->resize(600, 640);
    QCoreApplication::processEvents();
    for (const char* Name : {"A8", "B6", "H1", "E4"}) {
        const QRect Area = Cell(Name)->rect();
        ASSERT_FALSE(Area.isEmpty()) << Name;
        QAccessibleInterface* Hit = Table()->childAt(Area.center().x(), Area.center().y());
        ASSERT_NE(Hit, nullptr) << Name;
        EXPECT_EQ(Hit->text(QAccessible::Name).toStdString(), Name);
    }
    // The frame around the board is no square.
    const QPoint Corner = Board()->mapToGlobal(QPoint(2, 2));
    EXPECT_EQ(Table()->childAt(Corner.x(), Corner.y()), nullptr);
}

TEST_F(BoardAccessibleTest, DescriptionsFollowMovesUndoAndRedo) {
    EXPECT_EQ(Says("A8"), "knight");
    EXPECT_EQ(Says("B6"), "open jump");
    EXPECT_EQ(Says("C7"), "open jump");
    EXPECT_EQ(Says("H1"), "unvisited");
    Main->pctGrid_Click(1 * 8 + 2); // B6
    EXPECT_EQ(Says("A8"), "visited, move 1");
    EXPECT_EQ(Says("B6"), "knight");
    EXPECT_EQ(Says("D5"), "open jump");
    EXPECT_EQ(Says("C7"), "unvisited") << "no jump from B6";
    Main->mnuEditUndo->trigger();
    EXPECT_EQ(Says("A8"), "knight");
    EXPECT_EQ(Says("B6"), "open jump");
    EXPECT_EQ(Says("D5"), "unvisited");
    Main->mnuEditRedo->trigger();
    EXPECT_EQ(Says("B6"), "knight");
    EXPECT_EQ(Says("A8"), "visited, move 1");
}

TEST_F(BoardAccessibleTest, TheFocusCellIsTheKeyboardCursorOrElseTheKnight) {
    FocusTheBoard();
    EXPECT_EQ(Focused(), "A8");
    EXPECT_TRUE(Cell("A8")->state().focused);
    Main->pctGrid_KeyDown(39); // right
    EXPECT_EQ(Focused(), "B8");
    EXPECT_TRUE(Cell("B8")->state().focused);
    EXPECT_FALSE(Cell("A8")->state().focused);
    Main->pctGrid_KeyDown(40); // down
    Main->pctGrid_KeyDown(40);
    EXPECT_EQ(Focused(), "B6");
    Main->pctGrid_KeyDown(13);
    EXPECT_EQ(Focused(), "B6");
    Main->mnuEditUndo->trigger(); // clears the cursor
    EXPECT_EQ(Main->Game().CursorX(), -1);
    EXPECT_EQ(Focused(), "A8") << "without a cursor the knight's square";
}

TEST_F(BoardAccessibleTest, AMoveTellsTheNewSquareWithItsState) {
    FocusTheBoard();
    Listen();
    QTest::keyClicks(Board(), "b6");
    const std::vector<Told> Focus = FocusEvents();
    ASSERT_FALSE(Focus.empty()) << "no focus event after the move";
    EXPECT_EQ(Focus.back().Name, "B6");
    EXPECT_EQ(Focus.back().Description, "knight") << "spoken as \"B6, knight\"";
    bool A8Changed = false;
    for (const Told& T : Events)
        A8Changed |= T.Type == QAccessible::DescriptionChanged && T.Name == "A8" &&
                     T.Description == "visited, move 1";
    EXPECT_TRUE(A8Changed) << "A8's new state is announced";

    // The cursor moving tells its square; Undo puts the focus back on the knight.
    Events.clear();
    QTest::keyClick(Board(), Qt::Key_Right);
    ASSERT_EQ(FocusEvents().size(), 1u);
    EXPECT_EQ(FocusEvents()[0].Name, "C6");
    EXPECT_EQ(FocusEvents()[0].Description, "unvisited");
    Events.clear();
    QTest::keyClick(Board(), Qt::Key_Backspace);
    ASSERT_FALSE(FocusEvents().empty());
    EXPECT_EQ(FocusEvents().back().Name, "A8");
    EXPECT_EQ(FocusEvents().back().Description, "knight");

    // A repaint that changes nothing tells nothing.
    Events.clear();
    Main->RestoreColors(-1, -1);
    EXPECT_TRUE(Events.empty());
}

// The messages spoken after each key: a move once it has counted itself, a refused square,
// the square of a cursor that changed rank (along a rank the screen reader reads the square
// from the focus alone), and the square when the board gets the focus back.
TEST_F(BoardAccessibleTest, APlayerHearsMovesRefusalsRankChangesAndTheFocusSquare) {
    FocusTheBoard();
    Listen();
    using Words = std::vector<std::string>;
    struct Step {
        const char* Keys;
        Qt::Key Key; // when Keys is empty
        Words Said;
    };
    const Step Steps[] = {
        {"b6", Qt::Key_unknown, {"B6, knight, move 2"}},
        {"", Qt::Key_Right, {}},
        {"", Qt::Key_Down, {"C5, unvisited"}},
        {"", Qt::Key_Return, {"C5: no jump"}},
        {"a1", Qt::Key_unknown, {"A1: no jump"}},
        {"", Qt::Key_Up, {"C6, unvisited"}},
        {"", Qt::Key_Backspace, {"A8, knight, move 1"}},
        {"c7", Qt::Key_unknown, {"C7, knight, move 2"}},
    };
    for (const Step& S : Steps) {
        const std::string Label = *S.Keys ? S.Keys : QKeySequence(S.Key).toString().toStdString();
        if (*S.Keys)
            QTest::keyClicks(Board(), S.Keys);
        else
            QTest::keyClick(Board(), S.Key);
        EXPECT_EQ(Heard(), S.Said) << Label;
    }
    EXPECT_EQ(Main->Game().TotalMoves(), 2);
    for (QWidget* Window : SpokenIn) EXPECT_EQ(Window, Main.get());

    // The focus back on the board, as after a menu or a dialog.
    Board()->clearFocus();
    EXPECT_EQ(Heard(), Words{});
    Board()->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(Heard(), Words{"C7, knight"}) << "the cursor's square, on the knight";

    // The program's own moves are not spoken; the position they reached is, once.
    GameState& G = Main->Game();
    QuietScope Quiet(G);
    G.ValidMove(4, 2); // E6
    G.ValidMove(6, 3); // G5
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{});
    Quiet.End();
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{"G5, knight, move 4"});
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{}) << "a repaint that changes nothing says nothing";
}

// A screen reader flooded by rapid play drops messages: the last move of a burst (moves less
// than 200 ms apart) is said once more when the moves have paused for 500 ms; a move on its own
// is said once. The time is the test's own.
TEST_F(BoardAccessibleTest, TheLastMoveOfABurstIsSaidAgainOnceTheMovesPause) {
    ManualPace Time;
    UseBoardSpeechPace(Time.Get());
    FocusTheBoard();
    Listen();
    using Words = std::vector<std::string>;
    QTest::keyClicks(Board(), "b6");
    EXPECT_EQ(Heard(), Words{"B6, knight, move 2"});
    Time.Pass(199);
    QTest::keyClicks(Board(), "c4");
    EXPECT_EQ(Heard(), Words{"C4, knight, move 3"});
    Time.Pass(499);
    EXPECT_EQ(Heard(), Words{}) << "not before the pause is over";
    Time.Pass(1);
    EXPECT_EQ(Heard(), Words{"C4, knight, move 3"}) << "said again after the burst";
    Time.Pass(200);
    QTest::keyClicks(Board(), "d6");
    Time.Pass(1000);
    EXPECT_EQ(Heard(), Words{"D6, knight, move 4"}) << "a move after a pause, once";

    // A burst whose repeat is overtaken by something else said: the repeat is dropped.
    QTest::keyClicks(Board(), "e4");
    EXPECT_EQ(Heard(), Words{"E4, knight, move 5"});
    Time.Pass(100);
    QTest::keyClicks(Board(), "d2");
    EXPECT_EQ(Heard(), Words{"D2, knight, move 6"});
    QTest::keyClicks(Board(), "a1");
    EXPECT_EQ(Heard(), Words{"A1: no jump"});
    Time.Pass(1000);
    EXPECT_EQ(Heard(), Words{}) << "old news after the refusal";
    EXPECT_EQ(Time.Pending(), 0u);
}

TEST_F(BoardAccessibleTest, NoFocusEventWhileTheBoardHasNoKeyboardFocus) {
    Listen();
    Board()->clearFocus();
    Main->pctGrid_Click(1 * 8 + 2);
    EXPECT_TRUE(FocusEvents().empty());
    EXPECT_FALSE(Events.empty()) << "the descriptions still change";
}

TEST_F(BoardAccessibleTest, WhileTheProgramPlaysNothingIsToldUntilItStops) {
    FocusTheBoard();
    Listen();
    GameState& G = Main->Game();
    QuietScope Quiet(G); // as autoplay and the solver play
    G.ValidMove(1, 2);   // B6
    G.ValidMove(3, 3);   // D5
    Main->RestoreColors(-1, -1);
    EXPECT_TRUE(Events.empty()) << "told during the program's own moves";
    EXPECT_EQ(Says("D5"), "knight") << "but the tree reads the position as it is";
    Quiet.End();
    Main->RestoreColors(-1, -1);
    std::vector<std::string> Changed;
    for (const Told& T : Events)
        if (T.Type == QAccessible::DescriptionChanged) Changed.push_back(T.Name);
    std::sort(Changed.begin(), Changed.end());
    // C7 was an open jump from A8 and is one from D5: unchanged, so not told.
    EXPECT_EQ(Changed,
              (std::vector<std::string>{"A8", "B4", "B6", "C3", "D5", "E3", "E7", "F4", "F6"}))
        << "every square whose state changed since the last telling";
    ASSERT_EQ(FocusEvents().size(), 1u);
    EXPECT_EQ(FocusEvents()[0].Name, "D5");
    EXPECT_EQ(FocusEvents()[0].Description, "knight");
}

TEST_F(BoardAccessibleTest, PressOnACellPlaysItAsEnterWould) {
    QAccessibleActionInterface* Action = Cell("C7")->actionInterface();
    ASSERT_NE(Action, nullptr);
    EXPECT_TRUE(Action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Cell("D6")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(G().TotalMoves(), 1) << "no jump: refused";
    Action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(G().TotalMoves(), 2);
    EXPECT_EQ(Says("C7"), "knight");
}

// Squares typed on the real widget, as key events.
struct TypedCase {
    const char* Name;
    const char* Keys;
    int16_t Moves;      // TotalMoves afterwards
    const char* Knight; // the knight's square afterwards
};
void PrintTo(const TypedCase& C, std::ostream* Out) { *Out << C.Name; }

class TypedOnTheWidget : public BoardAccessibleTest,
                         public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedOnTheWidget, PlayTheSquare) {
    const TypedCase& C = GetParam();
    FocusTheBoard();
    QTest::keyClicks(Board(), C.Keys);
    EXPECT_EQ(G().TotalMoves(), C.Moves) << C.Name;
    EXPECT_EQ(Says(C.Knight), "knight") << C.Name;
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedOnTheWidget,
                         ::testing::Values(TypedCase{"lower case", "b6", 2, "B6"},
                                           TypedCase{"upper case", "B6", 2, "B6"},
                                           TypedCase{"two moves", "c7e8", 3, "E8"},
                                           TypedCase{"no jump", "b7", 1, "A8"},
                                           TypedCase{"no such file", "i6", 1, "A8"},
                                           TypedCase{"no such rank", "b9", 1, "A8"}),
                         [](const ::testing::TestParamInfo<TypedCase>& Info) {
                             std::string Name = Info.param.Name;
                             for (char& Ch : Name)
                                 if (!isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
                             return Name;
                         });

TEST_F(BoardAccessibleTest, ALetterWaitsForItsDigitOnlySoLong) {
    ManualPace Time;
    Board()->UseRankPace(Time.Get());
    FocusTheBoard();
    QTest::keyClick(Board(), Qt::Key_C);
    Time.Pass(TypedRankWaitMs - 1);
    QTest::keyClick(Board(), Qt::Key_B); // a new letter starts the wait afresh
    Time.Pass(TypedRankWaitMs - 1);
    QTest::keyClick(Board(), Qt::Key_6);
    EXPECT_EQ(G().TotalMoves(), 2) << "B6, just in time";
    QTest::keyClick(Board(), Qt::Key_A);
    Time.Pass(TypedRankWaitMs);
    QTest::keyClick(Board(), Qt::Key_8);
    EXPECT_EQ(G().TotalMoves(), 2) << "the letter was forgotten";
    QTest::keyClicks(Board(), "c4");
    EXPECT_EQ(G().TotalMoves(), 3);
}

TEST_F(BoardAccessibleTest, TheFirstSquareToChooseMayBeTypedAnywhere) {
    Globals.StartingPosition = 1;
    Main->Game().mnuFileNew_Click();
    FocusTheBoard();
    EXPECT_EQ(Says("E4"), "unvisited");
    QTest::keyClicks(Board(), "E4");
    EXPECT_EQ(G().TotalMoves(), 1);
    EXPECT_EQ(Says("E4"), "knight");
}

// On another board the table has a row per rank and a column per file, named as the board is.
TEST_F(BoardAccessibleTest, AnotherBoardIsATableOfItsRanksAndFiles) {
    const auto Wide = Variant::Make(12, 7, PresetLeaps(PieceKind::Zebra));
    ASSERT_TRUE(G().NewGameWithVariant(*Wide));
    QCoreApplication::processEvents();
    QAccessibleInterface* T = Table();
    ASSERT_NE(T, nullptr);
    ASSERT_EQ(T->childCount(), 84);
    ASSERT_NE(T->tableInterface(), nullptr);
    EXPECT_EQ(T->tableInterface()->rowCount(), 7);
    EXPECT_EQ(T->tableInterface()->columnCount(), 12);
    const struct {
        int Row, Column;
        const char* Name;
    } Cells[] = {{0, 0, "A7"}, {0, 11, "L7"}, {6, 0, "A1"}, {6, 11, "L1"}, {3, 9, "J4"}};
    for (const auto& C : Cells) {
        QAccessibleInterface* Cell = T->tableInterface()->cellAt(C.Row, C.Column);
        ASSERT_NE(Cell, nullptr) << C.Name;
        EXPECT_EQ(Cell->text(QAccessible::Name).toStdString(), C.Name);
        EXPECT_EQ(Cell->tableCellInterface()->rowIndex(), C.Row) << C.Name;
        EXPECT_EQ(Cell->tableCellInterface()->columnIndex(), C.Column) << C.Name;
    }
    EXPECT_EQ(T->tableInterface()->cellAt(7, 0), nullptr);
    EXPECT_EQ(T->child(84), nullptr);
    // The zebra's jumps from A7 are open; a knight's jump from there is not.
    EXPECT_EQ(T->tableInterface()->cellAt(3, 2)->text(QAccessible::Description).toStdString(),
              "open jump"); // C4
    EXPECT_EQ(T->tableInterface()->cellAt(2, 1)->text(QAccessible::Description).toStdString(),
              "unvisited"); // B5
    // Back on 8×8 the cells past the 64th are gone.
    ASSERT_TRUE(G().NewGameWithVariant(Variant()));
    QCoreApplication::processEvents();
    EXPECT_EQ(T->childCount(), 64);
    EXPECT_EQ(T->tableInterface()->columnCount(), 8);
}

} // namespace
