// SPDX-License-Identifier: GPL-3.0-or-later
// BoardAccessible: the board as assistive technology (a screen reader over AT-SPI) sees it: a
// table of one row per rank (the top rank first: 8 to 1 on 8×8) by one column per file (A to
// H on 8×8), whose cells are named by their square ("A8") and described by its state ("knight",
// "visited, move 3", "open jump", "unvisited"). The cell of the keyboard cursor (or, without one,
// of the knight) has the focus, and a cell's Press action plays it as Enter would. What a player
// must hear at once is also spoken as a message (Announcement): every move, a refused square, the
// square when the board gets the focus back, and the square when the cursor changes rank (a screen
// reader reads the whole rank then). Nothing is computed while no client listens, so the solver's
// refreshes cost nothing more.
#pragma once

#include "game/Variant.h"
#include "shared/Translation.h"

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
} // namespace SpokenTexts

// Installs the factory that gives each board widget its interface; later calls do nothing.
void InstallBoardAccessibility();

// Whether an assistive client listens (or a test records).
bool BoardAccessibilityActive();

// Tells the client what changed since the last call: the description of every square whose
// state changed, and, while the board has the keyboard focus, the focus when the focus square
// moved or changed its state. A move (or a position taken back) is spoken as "B6, knight,
// move 2"; a cursor that changed rank, and the board that got the focus (FocusIn: the focus
// is sent in any case), speak their square ("B7, unvisited"). Only while
// BoardAccessibilityActive(), and not while the program plays its own moves (QuietMoves): what
// changed then is told, and the position reached spoken once, by the first call after it.
void BoardAccessibilityChanged(BoardWidget* Board, bool FocusIn = false);

// Speaks a move that waits to be spoken now (the move's own event is not over yet, and a window
// is about to open over the board).
void BoardAccessibilityFlush(BoardWidget* Board);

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
