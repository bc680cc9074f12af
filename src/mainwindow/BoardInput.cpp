// SPDX-License-Identifier: GPL-3.0-or-later
// BoardInput: a click applies a legal square, the hover highlights by the highlighting
// method, and the keys move a cursor square that shows as the highlight.
#include "mainwindow/BoardInput.h"

#include "platform/KeyCodes.h"

namespace {
using namespace VirtualKey;
constexpr int KeyBack = Back, KeyClear = Clear, KeyReturn = Return, KeySpace = Space;
constexpr int KeyPageUp = Prior, KeyPageDown = Next, KeyEnd = End, KeyHome = Home;
constexpr int KeyLeft = Left, KeyUp = Up, KeyRight = Right, KeyDown = Down;
constexpr int KeyPad2 = Numpad2, KeyPad4 = Numpad4, KeyPad5 = Numpad5, KeyPad6 = Numpad6,
              KeyPad8 = Numpad8;
} // namespace

// The order of the tests matters: the range check comes before the index is turned into
// coordinates, and the knight's position is used only once a knight is placed. After that a square
// needs both a board value of 0 and a jump from the knight.
bool BoardInput::IsPlayable(int Index) const {
    if (G.QuietMoves()) return false;
    const Variant& V = G.GameVariant();
    if (Index < 0 || Index >= V.Squares()) return false;
    if (!G.KnightPlaced()) return true; // any square may be the first
    const int X = V.SquareX(Index), Y = V.SquareY(Index);
    return G.Board()[X][Y] == 0 && V.IsJump(G.KnightX(), G.KnightY(), X, Y);
}

void BoardInput::pctGrid_Click(int Index) {
    // An ignored click gives no message or sound.
    if (!IsPlayable(Index)) return;
    const Variant& V = G.GameVariant();
    G.PlayMove(static_cast<int16_t>(V.SquareX(Index)), static_cast<int16_t>(V.SquareY(Index)));
}

// An index off the board returns false without being recorded, while a real square that cannot be
// played is kept in Refused for TakeRefused. While QuietMoves holds, a refusal is not recorded
// either.
bool BoardInput::PlaySquare(int Index) {
    if (Index < 0 || Index >= G.GameVariant().Squares()) return false;
    if (!IsPlayable(Index)) {
        if (!G.QuietMoves()) Refused = Index;
        return false;
    }
    // The forced hover puts the cursor and the highlight on the square before the move is played,
    // so a typed name acts like walking there and pressing Enter.
    pctGrid_MouseMove(Index, ForcedHover);
    pctGrid_Click(Index);
    return true;
}

void BoardInput::pctGrid_MouseMove(int Index, int Button) {
    const bool Over = G.CheckIfGameOver(G.KnightX(), G.KnightY());
    // A real mouse hover is ignored once the game is over or while quiet moves run; ForcedHover
    // passes in both cases, so the keys can still move the cursor.
    if (!(Button == ForcedHover || (!Over && !G.QuietMoves()))) return;
    const Variant& V = G.GameVariant();
    if (Index < 0 || Index >= V.Squares()) return;
    const auto SqX = static_cast<int16_t>(V.SquareX(Index));
    const auto SqY = static_cast<int16_t>(V.SquareY(Index));
    const int32_t Colour = M.pctGrid[Index].BackColor;
    // A game whose rules hide the jumps highlights only what the keys point at.
    const int16_t Method = G.Rules().Highlight ? Globals.HighlightingMethod : int16_t(0);
    // Method 1 highlights whichever square is hovered, and before the knight is placed so does
    // every other method. A square already in the highlight colour is skipped here unless the
    // hover is forced.
    if (Button == ForcedHover ||
        (Colour != Globals.HighlightColor && (Method == 1 || !G.KnightPlaced()))) {
        M.RestoreColors(G, SqX, SqY);
        G.SetCursor(SqX, SqY);
        M.Highlight(Index);
    } else if (Method == 2) {
        M.RestoreColors(G, SqX, SqY);
        // The colour is read again because RestoreColors has just run and the value in Colour may
        // be stale. Under method 2 only an unvisited square one jump from the knight takes the
        // cursor; over other squares the cursor stays where it was.
        if (M.pctGrid[Index].BackColor != Globals.HighlightColor && G.Board()[SqX][SqY] == 0 &&
            V.IsJump(G.KnightX(), G.KnightY(), SqX, SqY)) {
            G.SetCursor(SqX, SqY);
            M.Highlight(Index);
        }
    }
}

void BoardInput::pctGrid_KeyDown(int KeyCode) {
    const Variant& V = G.GameVariant();
    if (KeyCode >= FileA && KeyCode <= FileLast) {
        if (KeyCode - FileA >= V.Width()) return; // no file of this board
        TypedFile = KeyCode - FileA;              // a second letter replaces the first
        TypedTens = false;
        return;
    }
    if (KeyCode >= Digit0 && KeyCode <= Digit9) {
        const int Digit = KeyCode - Digit0;
        // After a waiting "1" the digit counts as units: "1" then "2" gives rank 12. Without it
        // the digit is the rank itself.
        const int Rank = TypedTens ? 10 + Digit : Digit;
        // A digit that can neither end nor begin a rank of this board is no board key.
        const bool Begins = !TypedTens && Digit == 1 && V.Height() >= 10;
        // This returns without forgetting the letter, so on 8 ranks "B", "9", "6" still plays B6.
        if (Rank < 1 || Rank > V.Height()) return;
        const int File = TypedFile;
        if (File < 0) return;
        if (Begins) {
            TypedTens = true; // "1" may begin 10 to 16: Enter plays rank 1
            return;
        }
        ForgetTypedFile();
        // Rows count from the top and ranks from the bottom: on 8 ranks, rank 6 is row 2.
        PlaySquare(V.SquareIndex(File, V.Height() - Rank));
        return;
    }
    // Both values are copied before the reset, since Enter or Space below may still need them to
    // finish a typed rank 1.
    const int File = TypedFile;
    const bool RankOne = TypedTens;
    ForgetTypedFile();
    switch (KeyCode) {
    case KeyBack:
        if (G.MenuEnabled(MenuItem::mnuEditUndo))
            G.mnuEditUndo_Click();
        else if (!G.QuietMoves())
            UndoRefused = true;
        return;
    case KeyReturn:
    case KeySpace:
    case KeyClear:
    case KeyPad5: {
        // Only Enter and Space complete the waiting "1"; Clear and keypad 5 drop it and act on the
        // cursor's square.
        if (RankOne && (KeyCode == KeyReturn || KeyCode == KeySpace)) {
            PlaySquare(V.SquareIndex(File, V.Height() - 1));
            return;
        }
        if (G.CursorX() == -1) return;
        const int Cursor = V.SquareIndex(G.CursorX(), G.CursorY());
        // pctGrid_Click ignores an unplayable square silently, so the refusal has to be noted here
        // first.
        if (!IsPlayable(Cursor) && !G.QuietMoves()) Refused = Cursor;
        pctGrid_Click(Cursor);
        return;
    }
    default: MoveCursor(KeyCode);
    }
}

void BoardInput::MoveCursor(int KeyCode) {
    enum Direction { None, Right, Left, Down, Up, End, Home, PageDown, PageUp } Dir = None;
    switch (KeyCode) {
    case KeyRight:
    case KeyPad6: Dir = Right; break;
    case KeyLeft:
    case KeyPad4: Dir = Left; break;
    case KeyDown:
    case KeyPad2: Dir = Down; break;
    case KeyUp:
    case KeyPad8: Dir = Up; break;
    case KeyEnd: Dir = End; break;
    case KeyHome: Dir = Home; break;
    case KeyPageDown: Dir = PageDown; break;
    case KeyPageUp: Dir = PageUp; break;
    default: return;
    }
    const Variant& V = G.GameVariant();
    const int LastX = V.Width() - 1, LastY = V.Height() - 1;
    const bool HasCursor = G.CursorX() != -1;
    // Without a cursor the move starts from the knight's coordinates, so the first arrow key steps
    // to a square beside the knight.
    int X = HasCursor ? G.CursorX() : G.KnightX();
    int Y = HasCursor ? G.CursorY() : G.KnightY();
    // Refused at the edge the key moves toward (a screen reader is told: TakeEdge).
    bool Blocked = false;
    switch (Dir) {
    case Right:
    case End: Blocked = X == LastX; break;
    case Left:
    case Home: Blocked = X == 0; break;
    case Down:
    case PageDown: Blocked = Y == LastY; break;
    case Up:
    case PageUp: Blocked = Y == 0; break;
    case None: return;
    }
    if (Blocked) {
        // OnBoard guards the index, so Edge only ever names a real square.
        if (V.OnBoard(X, Y)) Edge = V.SquareIndex(X, Y);
        return;
    }
    // With no cursor and no knight on the board, start just before the top-left corner.
    if (!HasCursor && G.Board()[G.KnightX()][G.KnightY()] == 0) {
        switch (Dir) {
        case Right:
            // The step below adds 1 to X, so Right lands on column 0, row 0; Down reaches the same
            // corner from row -1.
            X = -1;
            Y = 0;
            break;
        case Down:
            X = 0;
            Y = -1;
            break;
        // Only the row is set, because the step below sets the column: End lands in the top-right
        // corner and PageDown, likewise, in the bottom-left.
        case End: Y = 0; break;
        case PageDown: X = 0; break;
        default: break;
        }
    }
    switch (Dir) {
    case Right: ++X; break;
    case Left: --X; break;
    case Down: ++Y; break;
    case Up: --Y; break;
    case End: X = LastX; break;
    case Home: X = 0; break;
    case PageDown: Y = LastY; break;
    case PageUp: Y = 0; break;
    case None: return;
    }
    // Being forced, this moves the cursor and highlight whatever the highlighting method, and does
    // not play the square.
    pctGrid_MouseMove(V.SquareIndex(X, Y), ForcedHover);
}

// ============================================================================ square states

void SquareStates(const GameState& G, int16_t (&States)[Variant::MaxSquares]) {
    const Variant& V = G.GameVariant();
    for (int16_t& State : States) State = StateUnvisited;
    // The count is capped at MoveListRows so the loop never reads past the move list's rows.
    const int Moves = G.TotalMoves() < MoveListRows ? G.TotalMoves() : MoveListRows;
    for (int Row = 0; Row < Moves; ++Row) {
        const MoveRow& R = G.MoveList()[Row];
        // A listed move whose square now holds 0 on the board is left out. Row 0 is move 1, hence
        // the + 1.
        if (V.OnBoard(R.X, R.Y) && G.Board()[R.X][R.Y] != 0)
            States[V.SquareIndex(R.X, R.Y)] = static_cast<int16_t>(Row + 1);
    }
    if (!G.KnightPlaced() || !V.OnBoard(G.KnightX(), G.KnightY())) return;
    const int Knight = V.SquareIndex(G.KnightX(), G.KnightY());
    for (const int Target : V.Targets(Knight))
        if (G.Board()[V.SquareX(Target)][V.SquareY(Target)] == 0) States[Target] = StateOpenJump;
    // This comes last so that it replaces the move number the loop gave the knight's own square.
    if (G.Board()[G.KnightX()][G.KnightY()] != 0) States[Knight] = StateKnight;
}

int16_t SquareState(const GameState& G, int Index) {
    // The whole board is worked out to answer for one square; a caller that needs many squares
    // should call SquareStates once. An index outside the array reads as unvisited.
    int16_t States[Variant::MaxSquares];
    SquareStates(G, States);
    return Index >= 0 && Index < Variant::MaxSquares ? States[Index] : int16_t{StateUnvisited};
}

namespace {
const char* PieceSquareText(PieceKind Piece) {
    switch (Piece) {
    case PieceKind::Knight: return SquareTexts::Knight;
    case PieceKind::Camel: return SquareTexts::Camel;
    case PieceKind::Zebra: return SquareTexts::Zebra;
    case PieceKind::Giraffe: return SquareTexts::Giraffe;
    case PieceKind::Star: return SquareTexts::Star;
    case PieceKind::Custom: break;
    }
    return SquareTexts::Piece;
}
} // namespace

std::string SquareStateText(int16_t State, PieceKind Piece) {
    switch (State) {
    case StateKnight: return Translated(PieceSquareText(Piece));
    case StateOpenJump: return Translated(SquareTexts::OpenJump);
    case StateUnvisited: return Translated(SquareTexts::Unvisited);
    // Any other value is taken as a move number and appended to the translated words: 3 gives
    // "visited, move 3" in English.
    default: return Translated(SquareTexts::Visited) + std::to_string(State);
    }
}
