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

#include "shared/ErrorCodes.h"
#include "shared/MoveRow.h"

// The filter of the open and save dialogs for games.
inline constexpr const char* GameFileFilter = QT_TRANSLATE_NOOP(
    "Calvetra", "Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*");

// A file stores at most one row per square; a 64th move ends the reading.
inline constexpr int GameFileMaxMoves = 64;

enum class GameFileFaultKind {
    Rejected, // not a game file at all: "This is not a Calvetra Game File!"
    Failed,   // a game file that cannot be opened: the open-failure message with Error
};

// Where the fault was found, which decides how much of the file the loader has applied.
enum class GameFileFaultAt {
    TimeLine,   // line 1: nothing was taken from the file
    MoveLine,   // a move line: the time and the moves before it were taken
    AfterMoves, // the moves ended before the first one (the file holds no move)
};

struct GameFileFault {
    GameFileFaultKind Kind = GameFileFaultKind::Failed;
    GameFileFaultAt At = GameFileFaultAt::MoveLine;
    ErrorInfo Error; // Failed only
};

struct GameFileParse {
    int32_t GameTime = 0;         // half-seconds; meaningful unless the fault is on the time line
    bool ScoreLockedMark = false; // the time line ends in "-"
    // The moves read before the fault (all of them when there is none), in file order. Each
    // lies on the board and differs from the ones before it.
    std::vector<MoveRow> Moves;
    std::optional<GameFileFault> Fault;

    bool TimeRead() const { return !Fault || Fault->At != GameFileFaultAt::TimeLine; }
};

// Reads a game file's bytes. Lines end with CR LF or LF alone. A move line's X is read from
// its first two characters and its Y from its last two, each by the number rule of the
// program's text files. The reading ends at a line whose X is -1 (its Y is not looked at) or
// after the 64th move; a file that ends before either fails with "input past end of file".
//   rejected:  X below -1, or X at least 0 with a negative Y;
//   failed:    a time that does not fit 32 bits or is negative (overflow), a coordinate of 8 or
//              more (subscript out of range: the board has no such square), a square that the
//              file already holds (invalid argument: a repeat would leave the game unfinished
//              after 64 moves with a full move list), no move at all (subscript out of range:
//              there is no last square to look at).
// Moves need not be knight jumps.
GameFileParse ParseGameFile(std::string_view Bytes);

// The 65 lines of a saved game, each ended by CR LF: the time (with "-" when the score is
// locked), then rows 0..63 of MoveList, "X Y" below TotalMoves and the end marker "-1 -1"
// from there on, so taken-back moves are never stored.
std::string FormatGameFile(int32_t GameTime, bool ScoreLocked, int16_t TotalMoves,
                           const MoveRow* MoveList);
