// SPDX-License-Identifier: GPL-3.0-or-later
// MoveRow: one row of a game's move list, and the list's length.
#pragma once

#include <cstdint>

// One row of the move list: the square's column and row, both -1 for an empty row.
struct MoveRow {
    int16_t X = -1;
    int16_t Y = -1;
};

// Room for the largest board (16 × 16 squares) and the row that always ends the list; a game of
// N squares uses rows 0..N-1 and row N ends it (the 8×8 board: rows 0..63, row 64).
inline constexpr int MoveListRows = 16 * 16 + 1;
