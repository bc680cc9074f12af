// SPDX-License-Identifier: GPL-3.0-or-later
// Squares: the one rule for square indices (X * 8 + Y) and square names (A8 is X 0, Y 0).
#pragma once

#include <cstdint>
#include <string>

inline constexpr int16_t SquareIndex(int16_t X, int16_t Y) {
    return static_cast<int16_t>(X * 8 + Y);
}
inline constexpr int16_t SquareX(int16_t Index) { return static_cast<int16_t>(Index / 8); }
inline constexpr int16_t SquareY(int16_t Index) { return static_cast<int16_t>(Index % 8); }
inline constexpr bool OnBoard(int X, int Y) { return X >= 0 && X <= 7 && Y >= 0 && Y <= 7; }

// "A".."H" for the column, then the digit 8 - row.
inline std::string SquareName(int16_t X, int16_t Y) {
    std::string Name;
    Name += static_cast<char>('A' + X);
    Name += static_cast<char>('0' + (8 - Y));
    return Name;
}

// The board's two colours: a square is dark where its file and row add up to an even number
// (the top-left corner is dark), on every board.
inline constexpr bool IsDarkSquare(int X, int Y) { return (X + Y) % 2 == 0; }
