// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessible: the board's accessible interface, its cells, and the events that keep a
// screen reader up to date.
#include "mainwindow/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "mainwindow/BoardInput.h"
#include "mainwindow/BoardWidget.h"
#include "platform/Announcement.h"
#include "platform/Pace.h"
#include "platform/QtTranslation.h"

void BoardAccessibilityRepeat(BoardWidget* Board, uint64_t Spoken);

namespace {

BoardAccessibleRecorder Recorder = nullptr;
Pace SpeechPace = Pace::Steady();

// Events are built on the caller's stack, so a recorder must read what it needs during the call
// and not keep the pointer.
void Send(QAccessibleEvent* Event) {
    if (Recorder)
        Recorder(Event);
    else
        QAccessible::updateAccessibility(Event);
}

QString NameOf(const Variant& V, int Square) {
    return QString::fromStdString(V.SquareName(Square));
}

// "B7, unvisited"
QString SquareSpoken(const Variant& V, int Square, int16_t State) {
    return Tr(SpokenTexts::Square)
        .arg(NameOf(V, Square), QString::fromStdString(SquareStateText(State, V.Kind())));
}

// The knight's square: the first square or a jump.
int KnightSquare(const GameState& G) {
    const Variant& V = G.GameVariant();
    return G.KnightPlaced() && V.OnBoard(G.KnightX(), G.KnightY()) &&
                   G.Board()[G.KnightX()][G.KnightY()] != 0
               ? V.SquareIndex(G.KnightX(), G.KnightY())
               : -1;
}

class BoardTable;
BoardTable* TableOf(BoardWidget* Board);

// One square of the board.
class SquareCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SquareCell(BoardTable* Of, int Index) : Table(Of), Child(Index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text T) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // ---- Press plays the square ----
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    BoardTable* Table;
    int Child;
    int Square() const;
};

// The board widget: a table of squares that offers no table interface (see the header).
class BoardTable : public QAccessibleWidget {
public:
    // A client reads the squares as they are now; from here on it is told what changes.
    explicit BoardTable(BoardWidget* Board) : QAccessibleWidget(Board, QAccessible::Table) {
        if (const GameState* G = Game()) {
            SquareStates(*G, Last);
            LastShape = G->GameVariant();
            LastFocus = FocusSquare();
            LastMoves = G->TotalMoves();
            LastKnight = KnightSquare(*G);
            Told = true;
        }
    }
    ~BoardTable() override {
        for (QAccessible::Id Id : CellIds)
            if (Id) QAccessible::deleteAccessibleInterface(Id);
    }

    BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }
    const GameState* Game() const { return isValid() ? Board()->GameShown() : nullptr; }
    // The board and piece whose squares the cells show (the default without a game).
    Variant Shape() const {
        const GameState* G = Game();
        return G ? G->GameVariant() : Variant();
    }

    // The square with the focus: the keyboard cursor, or the knight without one; -1 for none.
    int FocusSquare() const {
        const GameState* G = Game();
        if (!G) return -1;
        const Variant& V = G->GameVariant();
        if (V.OnBoard(G->CursorX(), G->CursorY())) return V.SquareIndex(G->CursorX(), G->CursorY());
        if (G->KnightPlaced() && V.OnBoard(G->KnightX(), G->KnightY()))
            return V.SquareIndex(G->KnightX(), G->KnightY());
        return -1;
    }

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name && Board()->accessibleName().isEmpty())
            return Tr(BoardAccessibleName);
        return QAccessibleWidget::text(T);
    }
    int childCount() const override { return Shape().Squares(); }
    QAccessibleInterface* child(int Child) const override {
        if (Child < 0 || Child >= childCount()) return nullptr;
        QAccessible::Id& Id = CellIds[static_cast<size_t>(Child)];
        if (!Id)
            Id = QAccessible::registerAccessibleInterface(
                new SquareCell(const_cast<BoardTable*>(this), Child));
        return QAccessible::accessibleInterface(Id);
    }
    int indexOfChild(const QAccessibleInterface* Cell) const override {
        for (int Child = 0; Child < Variant::MaxSquares; ++Child)
            if (CellIds[static_cast<size_t>(Child)] &&
                QAccessible::accessibleInterface(CellIds[static_cast<size_t>(Child)]) == Cell)
                return Child;
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const int Square = Board()->SquareAtPixel(Board()->mapFromGlobal(QPoint(X, Y)));
        return Square >= 0 ? child(BoardChildOfSquare(Shape(), Square)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int Square = FocusSquare();
        return Square >= 0 ? child(BoardChildOfSquare(Shape(), Square)) : nullptr;
    }
    // What the client was last told, and telling it what changed since.
    void Changed(bool FocusIn) {
        const GameState* G = Game();
        if (!G) return;
        const Variant& V = G->GameVariant();
        // A board of another size or piece has cells of its own: the client reads them afresh.
        if (Told && !(V == LastShape)) {
            QAccessibleTableModelChangeEvent Reset(Board(),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            Send(&Reset);
            LastFocus = -1;
        }
        const bool SameShape = V == LastShape;
        LastShape = V;
        int16_t Now[Variant::MaxSquares];
        SquareStates(*G, Now);
        // Made before the game was shown, the table told nothing yet: every square is news.
        for (int Square = 0; Square < V.Squares(); ++Square) {
            if (Told && SameShape && Now[Square] == Last[Square]) continue;
            QAccessibleEvent Event(Board(), QAccessible::NameChanged);
            Event.setChild(BoardChildOfSquare(V, Square));
            Send(&Event);
        }
        const int Focus = FocusSquare();
        const bool FocusMoved =
            !Told || Focus != LastFocus || (Focus >= 0 && Now[Focus] != Last[Focus]);
        const bool Focused = Focus >= 0 && Board()->hasFocus();
        if (Focused && (FocusIn || FocusMoved)) {
            QAccessibleEvent Event(Board(), QAccessible::Focus);
            Event.setChild(BoardChildOfSquare(V, Focus));
            Send(&Event);
        }
        // Spoken after the focus, so that the message is the last word. A move is spoken once
        // the event that made it is done (a move repaints before it counts itself), or before
        // the game-over window opens (BoardAccessibilityFlush). A move that took the focus to
        // the knight's new square has been said by the focus ("B6", "knight"): the message then
        // waits only for a window that opens over the board.
        const int Knight = KnightSquare(*G);
        const int Moves = G->TotalMoves();
        if (Told && (Moves != LastMoves || Knight != LastKnight)) {
            if (!MovePending) {
                MovePending = true;
                SaidByFocus = false;
                QTimer::singleShot(0, Board(), [Board = QPointer<BoardWidget>(Board())] {
                    if (auto* Table = Board ? TableOf(Board) : nullptr) Table->SpeakMove(false);
                });
            }
            // The position the program's own moves reached is spoken with its number.
            if (Focused && Focus == Knight && Focus != LastFocus && !AfterQuiet) SaidByFocus = true;
        } else if (Focused && !MovePending && FocusIn) {
            Announce(SquareSpoken(V, Focus, Now[Focus]), Board());
            SaidOther(); // a move waiting to be said again is old news now
        }
        std::copy(std::begin(Now), std::end(Now), std::begin(Last));
        LastFocus = Focus;
        LastMoves = Moves;
        LastKnight = Knight;
        Told = true;
        AfterQuiet = false;
    }
    // The program plays its own moves: nothing is told until they are over.
    void Quiet() { AfterQuiet = true; }

    // Speaks the move that waits: where the knight stands and the move count, as they are now
    // (also when another window, the command history, made the move). Always: also when the
    // focus said it (a window opens over the board and cuts the focus short); then as the focus
    // says it ("E3, knight"), which keeps a typed move's speech as short.
    void SpeakMove(bool Always) {
        if (!MovePending) return;
        MovePending = false;
        const GameState* G = Game();
        if (!G || G->QuietMoves()) return;
        const Variant& V = G->GameVariant();
        const int Knight = KnightSquare(*G);
        // What was spoken is what the next change is measured against.
        LastMoves = G->TotalMoves();
        LastKnight = Knight;
        if (SaidByFocus && !Always) {
            SaidOther();
            return;
        }
        QString Text;
        if (SaidByFocus && Knight >= 0) // what the focus, cut short by a window, would have said
            Text = SquareSpoken(V, Knight, StateKnight);
        else if (Knight >= 0)
            Text = Tr(SpokenTexts::Move)
                       .arg(NameOf(V, Knight),
                            QString::fromStdString(SquareStateText(StateKnight, V.Kind())))
                       .arg(G->TotalMoves());
        else if (const int Focus = FocusSquare(); Focus >= 0 && Board()->hasFocus())
            Text = SquareSpoken(V, Focus, SquareState(*G, Focus));
        if (Text.isEmpty()) return;
        Announce(Text, Board());
        // A screen reader flooded by rapid play drops messages, at times the last one: the
        // last move of a burst is said once more when the moves have paused.
        const int64_t Now = SpeechPace.Now();
        const bool Burst = LastMoveAt >= 0 && Now - LastMoveAt < BurstMilliseconds;
        LastMoveAt = Now;
        LastMoveText = Text;
        const uint64_t Spoken = ++MovesSpoken;
        if (Burst)
            SpeechPace.Later(SettleMilliseconds, [Board = QPointer<BoardWidget>(Board()), Spoken] {
                if (Board) BoardAccessibilityRepeat(Board, Spoken);
            });
    }
    // Something else was said: the last move is not said again.
    void SaidOther() { ++MovesSpoken; }
    // Says the last move again, unless something else was said since.
    void RepeatMove(uint64_t Spoken) {
        const GameState* G = Game();
        if (Spoken == MovesSpoken && G && !G->QuietMoves()) Announce(LastMoveText, Board());
    }

private:
    static constexpr int BurstMilliseconds = 200, SettleMilliseconds = 500;
    bool MovePending = false;
    bool SaidByFocus = false; // the waiting move took the focus to the knight's new square
    bool AfterQuiet = false;  // the program played its own moves since the last telling
    int64_t LastMoveAt = -1;  // when the last move was spoken (SpeechPace's clock)
    QString LastMoveText;
    uint64_t MovesSpoken = 0;
    mutable std::array<QAccessible::Id, Variant::MaxSquares> CellIds{};
    int16_t Last[Variant::MaxSquares] = {};
    Variant LastShape;
    int LastFocus = -1;
    int LastMoves = 0;
    int LastKnight = -1;
    bool Told = false;
};

BoardTable* TableOf(BoardWidget* Board) {
    return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(Board));
}

// A cell beyond the board (a larger board was shown before) is no cell of the board.
bool SquareCell::isValid() const { return Table->isValid() && Child < Table->childCount(); }
int SquareCell::Square() const { return BoardSquareOfChild(Table->Shape(), Child); }
QWindow* SquareCell::window() const { return Table->window(); }
QAccessibleInterface* SquareCell::parent() const { return Table; }

QString SquareCell::text(QAccessible::Text T) const {
    if (!isValid()) return {};
    switch (T) {
    case QAccessible::Name: {
        const GameState* G = Table->Game();
        const Variant V = Table->Shape();
        return G ? SquareSpoken(V, Square(), SquareState(*G, Square())) : NameOf(V, Square());
    }
    default: return {};
    }
}

QRect SquareCell::rect() const {
    if (!isValid()) return {};
    const BoardWidget* Board = Table->Board();
    const QRect Area = Board->SquareArea(Square());
    // Only the corner is moved to screen coordinates; the size is the same in both systems.
    return QRect(Board->mapToGlobal(Area.topLeft()), Area.size());
}

QAccessible::State SquareCell::state() const {
    QAccessible::State S;
    S.focusable = true;
    // Validity is tested first because the board pointer is used right after it.
    if (isValid() && Table->Board()->hasFocus() && Table->FocusSquare() == Square())
        S.focused = true;
    return S;
}

void SquareCell::doAction(const QString& Name) {
    if (Name != pressAction() || !isValid()) return;
    BoardWidget* Board = Table->Board();
    // The handler may be unset, and then Press does nothing. The square is passed on without a
    // check of whether it can be played.
    if (Board->OnPlaySquare) Board->OnPlaySquare(Square());
}

QAccessibleInterface* BoardFactory(const QString& ClassName, QObject* Object) {
    // Qt tries an object's class name and then those of its base classes. Returning null for other
    // names leaves those objects to other factories.
    if (ClassName != QLatin1String("BoardWidget")) return nullptr;
    if (auto* Board = qobject_cast<BoardWidget*>(Object)) return new BoardTable(Board);
    return nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    // A local static is initialised once, on the first call, so the factory is installed a single
    // time.
    static const bool Installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)Installed;
}

bool BoardAccessibilityActive() { return Recorder || QAccessible::isActive(); }

void BoardAccessibilityChanged(BoardWidget* Board, bool FocusIn) {
    if (!BoardAccessibilityActive()) return;
    // While the program plays its own moves (the solver, autoplay, loading) nothing is told: a
    // client hearing of every refresh would slow the search many times over. What changed is
    // told at the first change after it, and the tree always reads the position as it is.
    const GameState* G = Board->GameShown();
    if (!G) return;
    if (auto* Table = TableOf(Board)) {
        if (G->QuietMoves())
            Table->Quiet();
        else
            Table->Changed(FocusIn);
    }
}

void BoardAccessibilityRepeat(BoardWidget* Board, uint64_t Spoken) {
    if (!BoardAccessibilityActive()) return;
    if (auto* Table = dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(Board)))
        Table->RepeatMove(Spoken);
}

void BoardAccessibilityFlush(BoardWidget* Board) {
    if (!BoardAccessibilityActive()) return;
    if (auto* Table = TableOf(Board)) Table->SpeakMove(true);
}

void SetBoardAccessibleRecorder(BoardAccessibleRecorder NewRecorder) { Recorder = NewRecorder; }

QString BoardSpokenAnswer(const BoardWidget* Board, int KeyCode) {
    const GameState* G = Board->GameShown();
    if (!G) return {};
    const Variant& V = G->GameVariant();
    switch (KeyCode) {
    case SayOpenJumpsKey: {
        int16_t States[Variant::MaxSquares];
        SquareStates(*G, States);
        QStringList Open;
        // File by file, each file's ranks upward: "A3, A5, B2" (and A9 before A10).
        for (int X = 0; X < V.Width(); ++X)
            for (int Y = V.Height() - 1; Y >= 0; --Y)
                if (const int Square = V.SquareIndex(X, Y); States[Square] == StateOpenJump)
                    Open << NameOf(V, Square);
        if (Open.empty()) return Tr(SpokenTexts::NoOpenJumps);
        return Tr(SpokenTexts::OpenJumps).arg(Open.join(QStringLiteral(", ")));
    }
    case SayMoveKey:
        return Tr(SpokenTexts::MoveAndTime)
            .arg(G->TotalMoves())
            .arg(QString::fromStdString(GameState::TimeString(G->GameTime())));
    case SayLastMovesKey: {
        const int Moves = std::min<int>(G->TotalMoves(), MoveListRows);
        if (Moves <= 0) return Tr(SpokenTexts::NoMovesYet);
        QStringList Said;
        for (int Row = std::max(0, Moves - SpokenLastMoves); Row < Moves; ++Row)
            Said << Tr(SpokenTexts::NumberedMove)
                        .arg(Row + 1)
                        .arg(QString::fromStdString(
                            V.SquareName(G->MoveList()[Row].X, G->MoveList()[Row].Y)));
        return Tr(SpokenTexts::LastMoves).arg(Said.join(QStringLiteral(", ")));
    }
    default: return {};
    }
}

void BoardAccessibilitySay(BoardWidget* Board, const QString& Text) {
    if (Text.isEmpty()) return;
    if (auto* Table = BoardAccessibilityActive() ? TableOf(Board) : nullptr) Table->SaidOther();
    Announce(Text, Board);
}

void UseBoardSpeechPace(Pace NewPace) {
    SpeechPace = NewPace.Now ? std::move(NewPace) : Pace::Steady();
}

void BoardAccessibilityRefused(BoardWidget* Board, int Index) {
    const GameState* G = Board->GameShown();
    if (!G || Index < 0 || Index >= G->GameVariant().Squares() || !BoardAccessibilityActive())
        return;
    if (auto* Table = dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(Board)))
        Table->SaidOther();
    Announce(Tr(SpokenTexts::NoJump).arg(NameOf(G->GameVariant(), Index)), Board);
}

void BoardAccessibilityEdge(BoardWidget* Board, int Index) {
    const GameState* G = Board->GameShown();
    if (!G || Index < 0 || Index >= G->GameVariant().Squares() || !BoardAccessibilityActive())
        return;
    BoardAccessibilitySay(Board, Tr(SpokenTexts::Edge).arg(NameOf(G->GameVariant(), Index)));
}
