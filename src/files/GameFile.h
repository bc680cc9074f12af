// SPDX-License-Identifier: GPL-3.0-or-later
// GameFile: the game file format. The reader turns the bytes of a file into the time line and
// the moves in the order the loader must play them, stopping at the first bad line; the writer
// produces the 65 lines of a saved game. No file system and no game state here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Configuration.h"
#include "game/Variant.h"
#include "shared/ErrorCodes.h"
#include "shared/MoveRow.h"

// The filter of the open and save dialogs for games.
inline constexpr const char* GameFileFilter = QT_TRANSLATE_NOOP(
    "Calvetra", "Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*");

// A file stores at most one row per square; on the 8×8 board a 64th move ends the reading.
inline constexpr int GameFileMaxMoves = 64;

// A game on another board or with another piece names them on the line after the time, which
// starts with this mark: "-2 10x10 Zebra". A move line never starts with it (a reader that knows
// only the 8×8 knight refuses such a file as not a game file), and the 8×8 knight's files never
// hold the line, so they stay as they always were.
inline constexpr std::string_view VariantLineMark = "-2";

// A game with another goal or other rules than any tour on the Easy rules names them on the line
// after the time and the variant line: the hints taken so far, then the goal and rules as
// FormatGoalAndRules writes them ("-3 0 closed expert", "-3 2 any custom h1 u0 n5"). Like the
// variant line it is refused by a reader that does not know it, and a game of any tour on the
// Easy rules never holds it.
inline constexpr std::string_view RulesLineMark = "-3";

// The goal, rules and hints taken that a game file carries.
struct GameFileRules {
    TourGoal Goal = TourGoal::Any;
    GameRules Rules;
    int16_t HintsTaken = 0;
};

enum class GameFileFaultKind {
    Rejected, // not a game file at all: "This is not a Calvetra Game File!"
    Failed,   // a game file that cannot be opened: the open-failure message with Error
};

// Where the fault was found, which decides how much of the file the loader has applied.
enum class GameFileFaultAt {
    TimeLine,    // line 1: nothing was taken from the file
    VariantLine, // the board and piece, or the goal and rules, after the time: nothing was
                 // taken from the file
    MoveLine,    // a move line: the time and the moves before it were taken
    AfterMoves,  // the moves ended before the first one (the file holds no move)
};

struct GameFileFault {
    GameFileFaultKind Kind = GameFileFaultKind::Failed;
    GameFileFaultAt At = GameFileFaultAt::MoveLine;
    ErrorInfo Error; // Failed only
};

struct GameFileParse {
    int32_t GameTime = 0;         // half-seconds; meaningful unless the fault is on the time line
    bool ScoreLockedMark = false; // the time line ends in "-"
    Variant TheVariant;           // the file's board and piece; the 8×8 knight without the line
    GameFileRules Rules;          // the file's goal and rules; any tour on Easy without the line
    // The moves read before the fault (all of them when there is none), in file order. Each
    // lies on the board and differs from the ones before it.
    std::vector<MoveRow> Moves;
    std::optional<GameFileFault> Fault;

    // The time and the variant were read (the loader may apply them).
    bool TimeRead() const {
        return !Fault || (Fault->At != GameFileFaultAt::TimeLine &&
                          Fault->At != GameFileFaultAt::VariantLine);
    }
};

// Reads a game file's bytes. Lines end with CR LF or LF alone. A move line's X is read from
// its first two characters and its Y from its last two, each by the number rule of the
// program's text files. The reading ends at a line whose X is -1 (its Y is not looked at) or
// after the board's last square (the 64th move on 8×8); a file that ends before either fails
// with "input past end of file". A variant line (VariantLineMark, the board size, a blank, the
// piece, as FormatVariant writes them) may follow the time line; one out of range (a side
// outside 3..16, a leap outside 0..4) fails as subscript out of range before anything of the
// file is taken, a malformed one is refused as any move line with an X below -1 is. A rules
// line (RulesLineMark) may follow; one whose goal does not fit the board (a magic check on a
// board that is not square) or whose hint count is out of range fails the same way, and a
// malformed one is refused.
//   rejected:  X below -1, or X at least 0 with a negative Y;
//   failed:    a time that does not fit 32 bits or is negative (overflow), a coordinate of 8 or
//              more, or beyond the variant's board (subscript out of range: the board has no
//              such square), a square that the
//              file already holds (invalid argument: a repeat would leave the game unfinished
//              after 64 moves with a full move list), no move at all (subscript out of range:
//              there is no last square to look at).
// Moves need not be knight jumps.
GameFileParse ParseGameFile(std::string_view Bytes);

// The lines of a saved game, each ended by CR LF: the time (with "-" when the score is locked),
// the variant line unless the game is the 8×8 knight's, the rules line unless the game is of any
// tour on the Easy rules, then a row per square of MoveList, "X Y"
// below TotalMoves and the end marker "-1 -1" from there on, so taken-back moves are never
// stored. The 8×8 knight's game has 65 lines.
std::string FormatGameFile(const Variant& TheVariant, int32_t GameTime, bool ScoreLocked,
                           int16_t TotalMoves, const MoveRow* MoveList,
                           const GameFileRules& Rules = {});
// The variant line's board and piece ("10x10 Zebra", after the mark and its blank).
VariantParse<Variant> ParseVariantText(std::string_view Text);
