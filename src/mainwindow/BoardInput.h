// SPDX-License-Identifier: GPL-3.0-or-later
// BoardInput: the board's clicks, hovers and keys over the board model and the game, and the
// words a screen reader says for each square.
// Key codes are the Windows virtual-key codes (platform/KeyCodes maps Qt's keys to them).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/GameState.h"
#include "mainwindow/BoardModel.h"

// The button value that never comes from a real mouse: highlight the square unconditionally.
inline constexpr int ForcedHover = -1;

// How long a typed file letter waits for its rank digit; the window's timer forgets it then.
inline constexpr int TypedRankWaitMs = 1500;

class BoardInput {
public:
    BoardInput(GameState& Game, BoardModel& Model) : G(Game), M(Model) {}

    void pctGrid_Click(int Index);
    void pctGrid_MouseMove(int Index, int Button);
    // The key table, and squares typed by name: a file letter A to H, then a rank digit 1 to
    // 8, plays that square as Enter on it would. Any other key drops a waiting letter.
    void pctGrid_KeyDown(int KeyCode);

    // Whether a typed letter waits for its digit, and forgetting it (the wait ran out).
    bool AwaitingRank() const { return TypedFile >= 0; }
    // The name typed so far is forgotten: its letter and a "1" that waited for a second digit.
    void ForgetTypedFile() {
        TypedFile = -1;
        TypedTens = false;
    }
    // Whether a click on the square would play it now (the first square, or an open jump).
    bool IsPlayable(int Index) const;
    // Moves the cursor onto the square and plays it, as Enter on it would; a square that is
    // not playable changes nothing. Whether it was played.
    bool PlaySquare(int Index);
    // The square that Enter or a typed name (or PlaySquare) last asked for in vain, once; -1
    // for none. Nothing shows a refusal: the window only has it spoken.
    int TakeRefused() {
        const int Asked = Refused;
        Refused = -1;
        return Asked;
    }
    // Whether Backspace last found no move to take back, once (a screen reader is told).
    bool TakeUndoRefused() { return std::exchange(UndoRefused, false); }
    // The square the cursor stayed on when a key last moved it toward the board's edge, once;
    // -1 for none.
    int TakeEdge() {
        const int Stayed = Edge;
        Edge = -1;
        return Stayed;
    }

private:
    GameState& G;
    BoardModel& M;
    int TypedFile = -1;     // the column of a typed letter that waits for its digit
    bool TypedTens = false; // a "1" was typed after it, on a board of ten or more ranks
    int Refused = -1;
    int Edge = -1;
    bool UndoRefused = false;
    void MoveCursor(int KeyCode);
};

// ---------------------------------------------------------------- what a square says

namespace SquareTexts {
inline constexpr const char* Knight = QT_TRANSLATE_NOOP("Calvetra", "knight");
//: The square of the named pieces other than the knight, for a screen reader ("E3, camel").
inline constexpr const char* Camel = QT_TRANSLATE_NOOP("Calvetra", "camel");
//: The square of a zebra, for a screen reader ("E3, zebra").
inline constexpr const char* Zebra = QT_TRANSLATE_NOOP("Calvetra", "zebra");
//: The square of a giraffe, for a screen reader ("E3, giraffe").
inline constexpr const char* Giraffe = QT_TRANSLATE_NOOP("Calvetra", "giraffe");
//: The square of the star (the piece of leaps 3,0 and 2,2), for a screen reader ("E3, star").
inline constexpr const char* Star = QT_TRANSLATE_NOOP("Calvetra", "star");
//: The square of a piece of the player's own leaps, for a screen reader.
inline constexpr const char* Piece = QT_TRANSLATE_NOOP("Calvetra", "piece");
//: A square's state for a screen reader, followed by the move's number: "visited, move 3".
inline constexpr const char* Visited = QT_TRANSLATE_NOOP("Calvetra", "visited, move ");
inline constexpr const char* OpenJump = QT_TRANSLATE_NOOP("Calvetra", "open jump");
inline constexpr const char* Unvisited = QT_TRANSLATE_NOOP("Calvetra", "unvisited");
} // namespace SquareTexts

// A square's state in one number: the move that visited it (1..256), or one of these.
enum SquareStateCode : int16_t { StateUnvisited = 0, StateOpenJump = -1, StateKnight = -2 };

// The states of the board's squares by the variant's square index, in one pass over the move
// list; the entries beyond the board are StateUnvisited.
void SquareStates(const GameState& G, int16_t (&States)[Variant::MaxSquares]);
// The state of one square.
int16_t SquareState(const GameState& G, int Index);
// The words for a state: the piece's name ("knight", "zebra"..., "piece" for a piece of the
// player's own leaps), "visited, move N", "open jump" or "unvisited".
std::string SquareStateText(int16_t State, PieceKind Piece = PieceKind::Knight);
