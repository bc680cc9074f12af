// SPDX-License-Identifier: GPL-3.0-or-later
// BoardInput: a click applies a legal square, the hover highlights by the highlighting
// method, and the keys move a cursor square that shows as the highlight.
#include "mainwindow/BoardInput.h"

#include "game/KnightJumps.h"
#include "platform/KeyCodes.h"
#include "shared/Squares.h"

namespace {
using namespace VirtualKey;
constexpr int KeyBack = Back, KeyClear = Clear, KeyReturn = Return, KeySpace = Space;
constexpr int KeyPageUp = Prior, KeyPageDown = Next, KeyEnd = End, KeyHome = Home;
constexpr int KeyLeft = Left, KeyUp = Up, KeyRight = Right, KeyDown = Down;
constexpr int KeyPad2 = Numpad2, KeyPad4 = Numpad4, KeyPad5 = Numpad5, KeyPad6 = Numpad6,
              KeyPad8 = Numpad8;
} // namespace

bool BoardInput::IsPlayable(int Index) const {
    if (G.QuietMoves()) return false;
    if (!G.KnightPlaced()) return true; // any square may be the first
    const int16_t X = SquareX(static_cast<int16_t>(Index));
    const int16_t Y = SquareY(static_cast<int16_t>(Index));
    return G.Board()[X][Y] == 0 && IsKnightJump(G.KnightX(), G.KnightY(), X, Y);
}

void BoardInput::pctGrid_Click(int Index) {
    // An ignored click gives no message or sound.
    if (!IsPlayable(Index)) return;
    const int16_t X = SquareX(static_cast<int16_t>(Index));
    const int16_t Y = SquareY(static_cast<int16_t>(Index));
    G.PlayMove(X, Y);
}

bool BoardInput::PlaySquare(int Index) {
    if (Index < 0 || Index > 63) return false;
    if (!IsPlayable(Index)) {
        if (!G.QuietMoves()) Refused = Index;
        return false;
    }
    pctGrid_MouseMove(Index, ForcedHover);
    pctGrid_Click(Index);
    return true;
}

void BoardInput::pctGrid_MouseMove(int Index, int Button) {
    const bool Over = G.CheckIfGameOver(G.KnightX(), G.KnightY());
    if (!(Button == ForcedHover || (!Over && !G.QuietMoves()))) return;
    const int16_t SqX = SquareX(static_cast<int16_t>(Index));
    const int16_t SqY = SquareY(static_cast<int16_t>(Index));
    const int32_t Colour = M.pctGrid[Index].BackColor;
    if (Button == ForcedHover || (Colour != Globals.HighlightColor &&
                                  (Globals.HighlightingMethod == 1 || !G.KnightPlaced()))) {
        M.RestoreColors(G, SqX, SqY);
        G.SetCursor(SqX, SqY);
        M.Highlight(Index);
    } else if (Globals.HighlightingMethod == 2) {
        M.RestoreColors(G, SqX, SqY);
        if (M.pctGrid[Index].BackColor != Globals.HighlightColor && G.Board()[SqX][SqY] == 0 &&
            IsKnightJump(G.KnightX(), G.KnightY(), SqX, SqY)) {
            G.SetCursor(SqX, SqY);
            M.Highlight(Index);
        }
    }
}

void BoardInput::pctGrid_KeyDown(int KeyCode) {
    if (KeyCode >= FileA && KeyCode <= FileH) {
        TypedFile = KeyCode - FileA; // a second letter replaces the first
        return;
    }
    const int File = TypedFile;
    TypedFile = -1;
    if (KeyCode >= Rank1 && KeyCode <= Rank8) {
        const int Rank = KeyCode - Rank1 + 1;
        if (File >= 0)
            PlaySquare(SquareIndex(static_cast<int16_t>(File), static_cast<int16_t>(8 - Rank)));
        return;
    }
    switch (KeyCode) {
    case KeyBack:
        if (G.MenuEnabled(MenuItem::mnuEditUndo)) G.Undo();
        return;
    case KeyReturn:
    case KeySpace:
    case KeyClear:
    case KeyPad5:
        if (G.CursorX() == -1) return;
        if (!IsPlayable(SquareIndex(G.CursorX(), G.CursorY())) && !G.QuietMoves())
            Refused = SquareIndex(G.CursorX(), G.CursorY());
        pctGrid_Click(SquareIndex(G.CursorX(), G.CursorY()));
        return;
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
    const bool HasCursor = G.CursorX() != -1;
    int X = HasCursor ? G.CursorX() : G.KnightX();
    int Y = HasCursor ? G.CursorY() : G.KnightY();
    // Refused at the edge the key moves toward.
    switch (Dir) {
    case Right:
    case End:
        if (X == 7) return;
        break;
    case Left:
    case Home:
        if (X == 0) return;
        break;
    case Down:
    case PageDown:
        if (Y == 7) return;
        break;
    case Up:
    case PageUp:
        if (Y == 0) return;
        break;
    case None: return;
    }
    // With no cursor and no knight on the board, start just before the top-left corner.
    if (!HasCursor && G.Board()[G.KnightX()][G.KnightY()] == 0) {
        switch (Dir) {
        case Right:
            X = -1;
            Y = 0;
            break;
        case Down:
            X = 0;
            Y = -1;
            break;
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
    case End: X = 7; break;
    case Home: X = 0; break;
    case PageDown: Y = 7; break;
    case PageUp: Y = 0; break;
    case None: return;
    }
    pctGrid_MouseMove(SquareIndex(X, Y), ForcedHover);
}

// ============================================================================ square states

void SquareStates(const GameState& G, int16_t (&States)[64]) {
    for (int16_t& State : States) State = StateUnvisited;
    const int Moves = G.TotalMoves() < MoveListRows ? G.TotalMoves() : MoveListRows;
    for (int Row = 0; Row < Moves; ++Row) {
        const MoveRow& R = G.MoveList()[Row];
        if (OnBoard(R.X, R.Y) && G.Board()[R.X][R.Y] != 0)
            States[SquareIndex(R.X, R.Y)] = static_cast<int16_t>(Row + 1);
    }
    if (!G.KnightPlaced() || !OnBoard(G.KnightX(), G.KnightY())) return;
    for (const Jump& J : GameOverJumps) {
        const int X = G.KnightX() + J.DX, Y = G.KnightY() + J.DY;
        if (OnBoard(X, Y) && G.Board()[X][Y] == 0)
            States[SquareIndex(static_cast<int16_t>(X), static_cast<int16_t>(Y))] = StateOpenJump;
    }
    if (G.Board()[G.KnightX()][G.KnightY()] != 0)
        States[SquareIndex(G.KnightX(), G.KnightY())] = StateKnight;
}

int16_t SquareState(const GameState& G, int Index) {
    int16_t States[64];
    SquareStates(G, States);
    return States[Index & 63];
}

std::string SquareStateText(int16_t State) {
    switch (State) {
    case StateKnight: return Translated(SquareTexts::Knight);
    case StateOpenJump: return Translated(SquareTexts::OpenJump);
    case StateUnvisited: return Translated(SquareTexts::Unvisited);
    default: return Translated(SquareTexts::Visited) + std::to_string(State);
    }
}
