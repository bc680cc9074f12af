// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader reads it, through Qt's accessibility interfaces: 64 cells named
// by their square and its state, the focus on the keyboard cursor's square, the events after a
// move, the keys that only speak, and squares typed by name on the real widget.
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

// A cell's name, "B6, knight": the square and its state.
struct CellWords {
    std::string Square, State;
};
CellWords WordsOf(QAccessibleInterface* Cell) {
    const std::string Name = Cell ? Cell->text(QAccessible::Name).toStdString() : "";
    const size_t Comma = Name.find(", ");
    if (Comma == std::string::npos) return {Name, ""};
    return {Name.substr(0, Comma), Name.substr(Comma + 2)};
}

// What a screen reader would have been told: the event with its square's words at the time.
struct Told {
    QAccessible::Event Type;
    std::string Name, State;
};
// The recorder is a plain function that can capture nothing, so the events are kept outside the
// fixture. They outlive a test and have to be cleared between tests.
std::vector<Told> Events;

void Record(QAccessibleEvent* Event) {
    const CellWords Words = WordsOf(Event->accessibleInterface());
    Events.push_back({Event->type(), Words.Square, Words.State});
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
    // The cell of a square of the game's board by its name.
    QAccessibleInterface* Cell(const char* Name) {
        const Variant& V = G().GameVariant();
        const int Square = V.SquareOfName(Name);
        return Square >= 0 ? Table()->child(BoardChildOfSquare(V, Square)) : nullptr;
    }
    std::string Says(const char* Name) { return WordsOf(Cell(Name)).State; }
    std::string Focused() { return WordsOf(Table()->focusChild()).Square; }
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

// The cells are named "A8, knight", one line for a screen reader; the board offers no table
// rows, so that a screen reader does not read a whole rank each time the cursor changes rank.
TEST_F(BoardAccessibleTest, TheBoardIs64CellsNamedBySquareAndStateRankByRank) {
    QAccessibleInterface* T = Table();
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->role(), QAccessible::Table);
    EXPECT_EQ(T->text(QAccessible::Name).toStdString(), "Chessboard");
    EXPECT_EQ(T->tableInterface(), nullptr) << "a table's row is read whole";
    ASSERT_EQ(T->childCount(), 64);
    for (int Child = 0; Child < 64; ++Child) {
        QAccessibleInterface* C = T->child(Child);
        ASSERT_NE(C, nullptr);
        const std::string Square{char('A' + Child % 8), char('8' - Child / 8)};
        EXPECT_EQ(WordsOf(C).Square, Square) << "child " << Child;
        EXPECT_EQ(C->text(QAccessible::Description).toStdString(), "")
            << Square << ": the state is in the name, not said twice";
        EXPECT_EQ(C->role(), QAccessible::Cell) << Square;
        EXPECT_EQ(C->tableCellInterface(), nullptr) << Square;
        EXPECT_EQ(C->parent(), T) << Square;
        EXPECT_EQ(T->indexOfChild(C), Child) << Square;
        EXPECT_EQ(T->child(Child), C) << Square << ": the same cell each time";
    }
    EXPECT_EQ(T->child(0)->text(QAccessible::Name).toStdString(), "A8, knight");
    EXPECT_EQ(T->child(63)->text(QAccessible::Name).toStdString(), "H1, unvisited");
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
        EXPECT_EQ(WordsOf(Hit).Square, Name);
    }
    // The frame around the board is no square.
    const QPoint Corner = Board()->mapToGlobal(QPoint(2, 2));
    EXPECT_EQ(Table()->childAt(Corner.x(), Corner.y()), nullptr);
}

TEST_F(BoardAccessibleTest, StatesFollowMovesUndoAndRedo) {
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
    EXPECT_EQ(Focus.back().State, "knight") << "spoken as \"B6, knight\"";
    bool A8Changed = false;
    for (const Told& T : Events)
        A8Changed |=
            T.Type == QAccessible::NameChanged && T.Name == "A8" && T.State == "visited, move 1";
    EXPECT_TRUE(A8Changed) << "A8's new state is announced";

    // The cursor moving tells its square; Undo puts the focus back on the knight.
    Events.clear();
    QTest::keyClick(Board(), Qt::Key_Right);
    ASSERT_EQ(FocusEvents().size(), 1u);
    EXPECT_EQ(FocusEvents()[0].Name, "C6");
    EXPECT_EQ(FocusEvents()[0].State, "unvisited");
    Events.clear();
    QTest::keyClick(Board(), Qt::Key_Backspace);
    ASSERT_FALSE(FocusEvents().empty());
    EXPECT_EQ(FocusEvents().back().Name, "A8");
    EXPECT_EQ(FocusEvents().back().State, "knight");

    // A repaint that changes nothing tells nothing.
    Events.clear();
    Main->RestoreColors(-1, -1);
    EXPECT_TRUE(Events.empty());
}

// The messages spoken after each key (beside the focus, which the screen reader reads itself:
// a typed move is heard as the focus on "B6, knight"): a move on the square the focus stays
// on, once it has counted itself; a refused square; the edge of the board; what the speaking
// keys ask for; and the square when the board gets the focus back.
TEST_F(BoardAccessibleTest, APlayerHearsMovesRefusalsEdgesAnswersAndTheFocusSquare) {
    FocusTheBoard();
    Listen();
    using Words = std::vector<std::string>;
    struct Step {
        const char* Keys;
        Qt::Key Key; // when Keys is empty
        Words Said;
    };
    const Step Steps[] = {
        {"", Qt::Key_Backspace, {"Nothing to take back."}},
        {"b6", Qt::Key_unknown, {}},
        {"", Qt::Key_Right, {}},
        {"", Qt::Key_Down, {}},
        {"", Qt::Key_Return, {"C5: no jump"}},
        {"a1", Qt::Key_unknown, {"A1: no jump"}},
        {"", Qt::Key_Up, {}},
        {"", Qt::Key_Backspace, {}},
        {"s", Qt::Key_unknown, {"Open jumps: B6, C7."}},
        {"", Qt::Key_Left, {"A8: edge of the board"}},
        {"", Qt::Key_Up, {"A8: edge of the board"}},
        {"", Qt::Key_Down, {}},
        {"", Qt::Key_Right, {}},
        {"", Qt::Key_Return, {"B7: no jump"}},
        {"", Qt::Key_Down, {}},
        {"", Qt::Key_Return, {"B6, knight, move 2"}},
        {"c4", Qt::Key_unknown, {}},
        {"S", Qt::Key_unknown, {"Open jumps: A3, A5, B2, D2, D6, E3, E5."}},
        {"r", Qt::Key_unknown, {"Last moves: 1 A8, 2 B6, 3 C4."}},
        {"", Qt::Key_Backspace, {}},
        {"", Qt::Key_Backspace, {}},
        {"c7", Qt::Key_unknown, {}},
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
    // The move's number and the clock; the last moves are at most five.
    QTest::keyClick(Board(), Qt::Key_T);
    const Words MoveAndTime = Heard();
    ASSERT_EQ(MoveAndTime.size(), 1u);
    EXPECT_EQ(MoveAndTime[0].rfind("Move 2, time 0:00:", 0), 0u) << MoveAndTime[0];
    QTest::keyClicks(Board(), "e6g5h3f2h1");
    Heard();
    QTest::keyClick(Board(), Qt::Key_R);
    EXPECT_EQ(Heard(), Words{"Last moves: 3 E6, 4 G5, 5 H3, 6 F2, 7 H1."});
    EXPECT_EQ(Main->Game().TotalMoves(), 7);
    for (int Undo = 0; Undo < 5; ++Undo) Main->mnuEditUndo->trigger();
    Heard();

    // The program's own moves are not spoken; the position they reached is, once.
    GameState& G = Main->Game();
    QuietScope Quiet(G);
    G.ValidMove(4, 2); // E6
    G.ValidMove(6, 3); // G5
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{});
    Quiet.End();
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{"G5, knight, move 4"})
        << "with its number, although the focus went there";
    Main->RestoreColors(-1, -1);
    EXPECT_EQ(Heard(), Words{}) << "a repaint that changes nothing says nothing";
}

// A screen reader flooded by rapid play drops messages: the last move of a burst (moves less
// than 200 ms apart) is said once more when the moves have paused for 500 ms; a move on its own
// is said once. (Moves made while the board has no focus, as from the command history, are
// spoken as messages.) The time is the test's own.
TEST_F(BoardAccessibleTest, TheLastMoveOfABurstIsSaidAgainOnceTheMovesPause) {
    ManualPace Time;
    UseBoardSpeechPace(Time.Get());
    Listen();
    Board()->clearFocus();
    using Words = std::vector<std::string>;
    Main->pctGrid_Click(1 * 8 + 2); // B6
    EXPECT_EQ(Heard(), Words{"B6, knight, move 2"});
    Time.Pass(199);
    Main->pctGrid_Click(2 * 8 + 4); // C4
    EXPECT_EQ(Heard(), Words{"C4, knight, move 3"});
    Time.Pass(499);
    EXPECT_EQ(Heard(), Words{}) << "not before the pause is over";
    Time.Pass(1);
    EXPECT_EQ(Heard(), Words{"C4, knight, move 3"}) << "said again after the burst";
    Time.Pass(200);
    Main->pctGrid_Click(3 * 8 + 2); // D6
    Time.Pass(1000);
    EXPECT_EQ(Heard(), Words{"D6, knight, move 4"}) << "a move after a pause, once";

    // A burst whose repeat is overtaken by something else said: the repeat is dropped.
    Main->pctGrid_Click(4 * 8 + 4); // E4
    EXPECT_EQ(Heard(), Words{"E4, knight, move 5"});
    Time.Pass(100);
    Main->pctGrid_Click(3 * 8 + 6); // D2
    EXPECT_EQ(Heard(), Words{"D2, knight, move 6"});
    BoardAccessibilityRefused(Board(), 0 * 8 + 7); // A1, as a typed name asked in vain says
    EXPECT_EQ(Heard(), Words{"A1: no jump"});
    Time.Pass(1000);
    EXPECT_EQ(Heard(), Words{}) << "old news after the refusal";
    EXPECT_EQ(Time.Pending(), 0u);
}

TEST_F(BoardAccessibleTest, NoFocusEventWhileTheBoardHasNoKeyboardFocus) {
    Listen();
    // The window may have given the board the focus on its own, so it is taken away before the
    // move.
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
        if (T.Type == QAccessible::NameChanged) Changed.push_back(T.Name);
    std::sort(Changed.begin(), Changed.end());
    // C7 was an open jump from A8 and is one from D5: unchanged, so not told.
    EXPECT_EQ(Changed,
              (std::vector<std::string>{"A8", "B4", "B6", "C3", "D5", "E3", "E7", "F4", "F6"}))
        << "every square whose state changed since the last telling";
    ASSERT_EQ(FocusEvents().size(), 1u);
    EXPECT_EQ(FocusEvents()[0].Name, "D5");
    EXPECT_EQ(FocusEvents()[0].State, "knight");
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
    // Also becomes part of the test's name, once its spaces have been replaced.
    const char* Name;
    const char* Keys;
    // The starting square counts as the first move, so 1 means that nothing was played.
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
                             // GoogleTest does not accept spaces in names, so "two moves" becomes
                             // "two_moves". The cast is needed because isalnum is undefined for
                             // negative characters.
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

// On another board there is a cell per square, rank by rank from the top, each named by the
// board's own square names; a change of board is told as a reset, and the zebra's square is
// "zebra".
TEST_F(BoardAccessibleTest, AnotherBoardHasACellPerSquareNamedAsTheBoardIs) {
    Listen();
    const auto Wide = Variant::Make(12, 7, PresetLeaps(PieceKind::Zebra));
    ASSERT_TRUE(G().NewGameWithVariant(*Wide));
    QCoreApplication::processEvents();
    QAccessibleInterface* T = Table();
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->tableInterface(), nullptr);
    ASSERT_EQ(T->childCount(), 84);
    const struct {
        int Child;
        const char* Name;
    } Cells[] = {{0, "A7, zebra"},      {11, "L7, unvisited"}, {72, "A1, unvisited"},
                 {83, "L1, unvisited"}, {45, "J4, unvisited"}, {38, "C4, open jump"},
                 {25, "B5, unvisited"}};
    for (const auto& C : Cells)
        EXPECT_EQ(T->child(C.Child)->text(QAccessible::Name).toStdString(), C.Name) << C.Child;
    EXPECT_EQ(T->child(84), nullptr);
    EXPECT_EQ(T->indexOfChild(T->child(83)), 83);
    EXPECT_EQ(Says("C4"), "open jump") << "the zebra's jump from A7";
    EXPECT_EQ(Says("B5"), "unvisited") << "a knight's jump from A7 is none of the zebra's";
    const auto Reset = std::find_if(Events.begin(), Events.end(), [](const Told& E) {
        return E.Type == QAccessible::TableModelChanged;
    });
    EXPECT_NE(Reset, Events.end()) << "the new board is told as a reset";
    // Back on 8×8 the cells past the 64th are gone.
    QAccessibleInterface* Last = T->child(83);
    ASSERT_TRUE(G().NewGameWithVariant(Variant()));
    QCoreApplication::processEvents();
    EXPECT_EQ(T->childCount(), 64);
    EXPECT_FALSE(Last->isValid());
    EXPECT_EQ(T->child(63)->text(QAccessible::Name).toStdString(), "H1, unvisited");
}

// Each named piece's square says the piece's name; a piece of the player's own leaps is
// "piece", and back on the knight it is "knight" again.
TEST_F(BoardAccessibleTest, ThePiecesSquareSaysWhichPieceStandsThere) {
    Globals.StartingPosition = 0;
    Globals.StartingX = 0;
    Globals.StartingY = 0;
    const struct {
        LeapSet Piece;
        const char* Said;
    } Pieces[] = {
        {PresetLeaps(PieceKind::Camel), "camel"},     {PresetLeaps(PieceKind::Zebra), "zebra"},
        {PresetLeaps(PieceKind::Giraffe), "giraffe"}, {PresetLeaps(PieceKind::Star), "star"},
        {ParsePiece("1,1;0,2").Value, "piece"},       {PresetLeaps(PieceKind::Knight), "knight"}};
    for (const auto& Case : Pieces) {
        const auto V = Variant::Make(10, 10, Case.Piece);
        ASSERT_TRUE(V) << Case.Said;
        ASSERT_TRUE(G().NewGameWithVariant(*V)) << Case.Said;
        QCoreApplication::processEvents();
        EXPECT_EQ(Says("A10"), Case.Said);
        EXPECT_EQ(Table()->child(0)->text(QAccessible::Name).toStdString(),
                  std::string("A10, ") + Case.Said);
    }
}

} // namespace

namespace {

// Autoplay's moves are not spoken one by one: the position it reached is, with its number, and
// then that the game is over, once.
TEST_F(BoardAccessibleTest, AutoplaySpeaksThePositionReachedAndTheEndOnce) {
    FocusTheBoard();
    Listen();
    for (int Round = 0; Round < 400; ++Round) P.RandomValues.push_back((Round % 8) / 8.0f);
    Main->mnuFileAutoplay->trigger();
    const GameState& Game = Main->Game();
    ASSERT_TRUE(Game.CheckIfGameOver(Game.KnightX(), Game.KnightY()));
    const std::string Reached = SquareName(Game.KnightX(), Game.KnightY()) + ", knight, move " +
                                std::to_string(Game.TotalMoves());
    const std::string Over = Game.TotalMoves() == 64
                                 ? "Congratulations, you have mastered Calvetra."
                                 : "There are no more valid moves.";
    EXPECT_EQ(Heard(), (std::vector<std::string>{Reached, Over}));
    QTest::qWait(700);
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "said once";
}

} // namespace
