// SPDX-License-Identifier: GPL-3.0-or-later
// HistoryLines: the lines of the history window's list in its two modes, built from the move
// list. Plain C++, so both lists can be checked without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Variant.h"
#include "shared/MoveRow.h"
#include "shared/Translation.h"

// The texts of the Command History lines.
namespace HistoryLineTexts {
inline constexpr const char* Undo = QT_TRANSLATE_NOOP("Calvetra", "Undo");
inline constexpr const char* Redo = QT_TRANSLATE_NOOP("Calvetra", "Redo");
inline constexpr const char* NoChange = QT_TRANSLATE_NOOP("Calvetra", "No Change");
} // namespace HistoryLineTexts

// Move History: one line per move made, "12." TAB square name (named on V's board).
std::vector<std::string> MoveHistoryLines(const Variant& V, const MoveRow (&MoveList)[MoveListRows],
                                          int16_t TotalMoves);

struct CommandHistoryList {
    std::vector<std::string> Lines;
    int NoChangeIndex = 0; // the index of the "No Change" line in Lines
};

// Command History: "Undo" TAB square for every move that can be taken back, then "No Change",
// then "Redo" TAB square for the redo data in the order it would be replayed. A first square
// the program placed (StartingPosition other than 1) cannot be taken back and has no line.
CommandHistoryList CommandHistoryLines(const Variant& V, const MoveRow (&MoveList)[MoveListRows],
                                       int16_t TotalMoves, int16_t GameStartingPosition);
