// SPDX-License-Identifier: GPL-3.0-or-later
// Move-list lines for the export and print tests.
#pragma once

#include <string>
#include <vector>

#include "shared/Squares.h"

// A list of Count lines in which move k+1 stands on the square with index k, so that move 1 is
// A8, move 8 A1, move 9 B8, move 32 D1, move 33 E8, move 40 E1 and move 64 H1.
inline std::vector<std::string> ListOf(int Count) {
    std::vector<std::string> Lines;
    for (int K = 0; K < Count; ++K)
        Lines.push_back(
            std::to_string(K + 1) + ".\t" +
            SquareName(SquareX(static_cast<int16_t>(K)), SquareY(static_cast<int16_t>(K))));
    return Lines;
}
