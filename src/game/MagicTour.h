// SPDX-License-Identifier: GPL-3.0-or-later
// MagicTour: the sums of a finished tour's move numbers on a square board. Written into the
// squares in playing order (the first square 1), a tour is semi-magic when every row and every
// column has the same sum, n(n² + 1) / 2 on an n×n board, and magic when both diagonals have
// it too. No Qt.
#pragma once

#include <optional>
#include <vector>

#include "game/Variant.h"
#include "shared/MoveRow.h"

struct MagicSums {
    int MagicSum = 0;         // n(n² + 1) / 2
    std::vector<int> Rows;    // from the top
    std::vector<int> Columns; // from the left
    int Diagonal = 0;         // from the top-left corner
    int AntiDiagonal = 0;     // from the top-right corner
    bool SemiMagic = false;
    bool Magic = false;
};

// The sums of a full tour (Count equal to the board's squares) on a square board; empty
// otherwise.
std::optional<MagicSums> CheckMagicTour(const Variant& V, const MoveRow* MoveList, int Count);

// The move number on each square of a finished or unfinished game, as rows from the top: 0
// for a square not visited.
std::vector<std::vector<int>> MoveNumberSquare(const Variant& V, const MoveRow* MoveList,
                                               int Count);
