// SPDX-License-Identifier: GPL-3.0-or-later
// MoveRow: one row of a game's move list, and the list's length.
#pragma once

#include <cstdint>

// One row of the move list: the square's column and row, both -1 for an empty row.
struct MoveRow {
    int16_t X = -1;
    int16_t Y = -1;
};

inline constexpr int MoveListRows = 65; // rows 0..63 hold squares, row 64 always ends the list
