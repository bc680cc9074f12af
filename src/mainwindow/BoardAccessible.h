// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessible: the board as assistive technology (a screen reader over AT-SPI) sees it: a
// table whose cells go rank by rank from the top (8 to 1 on 8×8), file by file (A to H on 8×8)
// within a rank, one cell per square of the game's board, each named in one line by its square
// and its state ("B6, open jump", "A8, knight", "C3, visited, move 3"; another piece's square is
// "piece"). It offers no table interface: a screen reader reads a whole row of a table each time
// the focus enters another row ("A6. B6. ... H6.", seven seconds of names), where a player wants
// the one square and its state. The cell of the keyboard cursor (or, without one, of the knight)
// has the focus, and a cell's Press action plays it as Enter would. A board of another size or
// piece is told as a model reset. What a player must hear at once is also spoken as a message
// (Announcement): a move the focus did not say, a refused square, the square when the board gets
// the focus back. Nothing is computed while no client listens, so the solver's refreshes cost
// nothing more.
#pragma once

#include "game/Variant.h"
#include "shared/Translation.h"

#include <QString>

#include "platform/KeyCodes.h"

class BoardWidget;
class QAccessibleEvent;
struct Pace;

// The board table's own name.
inline constexpr const char* BoardAccessibleName = QT_TRANSLATE_NOOP("Calvetra", "Chessboard");

// The spoken messages of the board (%1 the square's name, %2 its state's words, %3 the move).
namespace SpokenTexts {
inline constexpr const char* Square = QT_TRANSLATE_NOOP("Calvetra", "%1, %2"); // "B7, unvisited"
//: A move as a screen reader speaks it: the square, "knight", the move's number.
inline constexpr const char* Move =
    QT_TRANSLATE_NOOP("Calvetra", "%1, %2, move %3"); // "B6, knight, move 2"
//: A refused square as a screen reader speaks it: "D7: no jump".
inline constexpr const char* NoJump = QT_TRANSLATE_NOOP("Calvetra", "%1: no jump");
//: Said by the S key: the squares the knight can jump to, "C5, D6, F6".
inline constexpr const char* OpenJumps = QT_TRANSLATE_NOOP("Calvetra", "Open jumps: %1.");
//: Said by the S key when the knight has no jump left (or is not on the board yet).
inline constexpr const char* NoOpenJumps = QT_TRANSLATE_NOOP("Calvetra", "No open jumps.");
//: Said by the T key: the move's number and the game's time ("Move 5, time 0:01:23.4").
inline constexpr const char* MoveAndTime = QT_TRANSLATE_NOOP("Calvetra", "Move %1, time %2");
//: Said by the R key: the last moves, oldest first ("Last moves: 3 B3, 4 D2, 5 C4.").
inline constexpr const char* LastMoves = QT_TRANSLATE_NOOP("Calvetra", "Last moves: %1.");
//: One of the last moves: its number and its square ("5 C4").
inline constexpr const char* NumberedMove = QT_TRANSLATE_NOOP("Calvetra", "%1 %2");
//: Said by the R key before the first square is chosen.
inline constexpr const char* NoMovesYet = QT_TRANSLATE_NOOP("Calvetra", "No moves yet.");
//: Said by Backspace when there is no move to take back (on the first square).
inline constexpr const char* NoUndo = QT_TRANSLATE_NOOP("Calvetra", "Nothing to take back.");
//: Said by an arrow key that would leave the board: the square the cursor stays on.
inline constexpr const char* Edge = QT_TRANSLATE_NOOP("Calvetra", "%1: edge of the board");
} // namespace SpokenTexts

// The keys that only speak (the letters' own codes, see WindowsKeyCode): the open jumps, the
// move number and time, the last moves.
inline constexpr int SayOpenJumpsKey = VirtualKey::SayJumps, SayMoveKey = VirtualKey::SayMove,
                     SayLastMovesKey = VirtualKey::SayLastMoves;
// How many moves the R key says.
inline constexpr int SpokenLastMoves = 5;

// The text that one of the speaking keys says for the game shown on the board ("" for another
// key).
QString BoardSpokenAnswer(const BoardWidget* Board, int KeyCode);

// Installs the factory that gives each board widget its interface; later calls do nothing.
void InstallBoardAccessibility();

// Whether an assistive client listens (or a test records).
bool BoardAccessibilityActive();

// Tells the client what changed since the last call: the description of every square whose
// state changed, and, while the board has the keyboard focus, the focus when the focus square
// moved or changed its state. A move (or a position taken back) that took the focus to the
// knight's new square is said by the focus ("B6", "knight"); any other is spoken as "B6,
// knight, move 2". The board that got the focus (FocusIn: the focus is sent in any case)
// speaks its square ("B7, unvisited"). Only while
// BoardAccessibilityActive(), and not while the program plays its own moves (QuietMoves): what
// changed then is told, and the position reached spoken once, by the first call after it.
void BoardAccessibilityChanged(BoardWidget* Board, bool FocusIn = false);

// Speaks a move that waits to be spoken now (the move's own event is not over yet, and a window
// is about to open over the board).
void BoardAccessibilityFlush(BoardWidget* Board);

// Speaks Text for the board (one of BoardSpokenAnswer's answers); a move waiting to be said
// again is old news then.
void BoardAccessibilitySay(BoardWidget* Board, const QString& Text);

// Speaks that the cursor stays on the square at the board's edge ("A8: edge of the board").
void BoardAccessibilityEdge(BoardWidget* Board, int Index);

// Speaks that the square was refused ("D7: no jump"); nothing else shows it.
void BoardAccessibilityRefused(BoardWidget* Board, int Index);

// The child index of a square of the variant (children go row by row from the top rank's
// file A to the bottom rank's last file: A8 to H1 on 8×8) and back.
inline int BoardChildOfSquare(const Variant& V, int Index) {
    return V.SquareY(Index) * V.Width() + V.SquareX(Index);
}
inline int BoardSquareOfChild(const Variant& V, int Child) {
    return V.SquareIndex(Child % V.Width(), Child / V.Width());
}

// The test hook: while a recorder is set, the board counts as listened to and its events go to
// the recorder instead of the accessibility bridge. nullptr ends it.
using BoardAccessibleRecorder = void (*)(QAccessibleEvent* Event);
void SetBoardAccessibleRecorder(BoardAccessibleRecorder Recorder);

// The clock and the delayed call that tell a burst of moves and its pause, after which the
// burst's last move is said again; by default the steady clock and a timer. A test gives its
// own; an empty Pace brings the default back.
void UseBoardSpeechPace(Pace NewPace);
