// SPDX-License-Identifier: GPL-3.0-or-later
// KnownTours: tours of known properties that the game's and the windows' tests play.
#pragma once

#include <vector>

#include "GameFixture.h"

// A closed knight's tour of the 6×6 board from its top-left square.
inline const std::vector<Square> ClosedSixBySix = {
    {0, 0}, {1, 2}, {0, 4}, {2, 5}, {4, 4}, {5, 2}, {4, 0}, {3, 2}, {5, 1}, {3, 0}, {1, 1}, {0, 3},
    {1, 5}, {2, 3}, {3, 5}, {5, 4}, {4, 2}, {5, 0}, {3, 1}, {1, 0}, {0, 2}, {1, 4}, {3, 3}, {4, 5},
    {5, 3}, {4, 1}, {2, 0}, {0, 1}, {2, 2}, {3, 4}, {5, 5}, {4, 3}, {2, 4}, {0, 5}, {1, 3}, {2, 1}};

// An open knight's tour of the 5×5 board from its top-left square (a board of 25 squares has
// no closed one).
inline const std::vector<Square> OpenFiveByFive = {
    {0, 0}, {1, 2}, {0, 4}, {2, 3}, {4, 4}, {3, 2}, {4, 0}, {2, 1}, {0, 2},
    {1, 4}, {3, 3}, {4, 1}, {2, 0}, {0, 1}, {1, 3}, {3, 4}, {4, 2}, {3, 0},
    {1, 1}, {0, 3}, {2, 4}, {4, 3}, {3, 1}, {1, 0}, {2, 2}};

// A semi-magic knight's tour of the 8×8 board from A8, as typed in from its square of move
// numbers: every row and column adds up to 260, the diagonals to 282 and 210.
inline const std::vector<Square> SemiMagicEightByEight = {
    {0, 0}, {2, 1}, {1, 3}, {3, 2}, {4, 0}, {6, 1}, {7, 3}, {5, 2}, {4, 4}, {6, 5}, {7, 7},
    {5, 6}, {3, 7}, {1, 6}, {2, 4}, {0, 5}, {2, 6}, {0, 7}, {1, 5}, {3, 4}, {4, 6}, {6, 7},
    {7, 5}, {5, 4}, {4, 2}, {6, 3}, {7, 1}, {5, 0}, {3, 1}, {1, 0}, {0, 2}, {2, 3}, {0, 4},
    {2, 5}, {1, 7}, {3, 6}, {5, 7}, {7, 6}, {6, 4}, {4, 5}, {5, 3}, {7, 2}, {6, 0}, {4, 1},
    {3, 3}, {1, 2}, {2, 0}, {0, 1}, {2, 2}, {0, 3}, {1, 1}, {3, 0}, {5, 1}, {7, 0}, {6, 2},
    {4, 3}, {5, 5}, {7, 4}, {6, 6}, {4, 7}, {3, 5}, {1, 4}, {0, 6}, {2, 7}};
