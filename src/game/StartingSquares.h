// SPDX-License-Identifier: GPL-3.0-or-later
// StartingSquares: the preset first square kept for each board other than 8×8, as one text
// ("10x10 J1;12x7 A7": the board, a blank and the square's name; the board chosen last comes
// first). The 8×8 board keeps its preset in Starting X and Starting Y, as it always has; a
// board with no square of its own starts on that preset, brought onto the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct StartingSquare {
    int X = 0, Y = 0; // from the top left, as Starting X and Starting Y count
};

// The longest kept text: a settings value holds no more.
inline constexpr size_t StartingSquaresLimit = 255;

// The square kept for a board of Width × Height in Kept, if one is there and names a square of
// that board. Entries that do not read are passed over.
std::optional<StartingSquare> KeptStartingSquare(std::string_view Kept, int Width, int Height);

// Kept with the board's square set to (X, Y): that board's entry first, the others after it in
// their order, entries that do not read dropped, and the oldest entries left out where the text
// would be longer than StartingSquaresLimit.
std::string KeepStartingSquare(std::string_view Kept, int Width, int Height, StartingSquare Square);
