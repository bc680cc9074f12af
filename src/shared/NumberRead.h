// SPDX-License-Identifier: GPL-3.0-or-later
// NumberRead: the one rule for numbers read from text files (game, chessboard, score and
// settings files) and the range-checked conversions to the program's whole-number widths.
#pragma once

#include <cstdint>
#include <string_view>

// The longest leading decimal number of Text: an optional sign, digits, an optional fraction
// ("." digits); no exponent. Blanks (spaces, tabs) are ignored, before the number and inside
// it ("1 2" reads 12, "- 3" reads -3). A text that does not begin with a number reads 0.
// A number too large for a double reads as an infinity, which no conversion accepts.
double ReadNumber(std::string_view Text);

// Rounds to the nearest whole number, a value exactly halfway to the even neighbour.
double RoundHalfEven(double Value);

// Round half to even, then store into Result when the whole number fits; otherwise (or for a
// NaN) return false and leave Result as it was.
bool ToInt16(double Value, int16_t& Result);
bool ToInt32(double Value, int32_t& Result);
