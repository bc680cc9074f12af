// SPDX-License-Identifier: GPL-3.0-or-later
// Twips: conversions between twips (1/1440 inch), the unit of every stored position and size,
// and the screen's pixels.
#pragma once

#include <cmath>

// 1440 / logical dots per inch, rounded: 15 at 96 dpi, 12 at 120 dpi, 10 at 144 dpi.
// A screen that reports no sensible dpi is taken as 96 dpi.
inline int TwipsPerPixelForDpi(double LogicalDpi) {
    if (!(LogicalDpi > 0)) return 15;
    const long PerPixel = std::lround(1440.0 / LogicalDpi);
    return PerPixel < 1 ? 1 : static_cast<int>(PerPixel);
}

// Rounds to the nearest pixel, halves away from zero, so a position and its mirror image
// land symmetrically.
inline int TwipsToPixels(int Twips, int TwipsPerPixel) {
    if (TwipsPerPixel < 1) TwipsPerPixel = 1;
    const long long T = Twips;
    const long long Half = TwipsPerPixel / 2;
    if (T >= 0) return static_cast<int>((T + Half) / TwipsPerPixel);
    return -static_cast<int>((-T + Half) / TwipsPerPixel);
}

inline int PixelsToTwips(int Pixels, int TwipsPerPixel) {
    if (TwipsPerPixel < 1) TwipsPerPixel = 1;
    return Pixels * TwipsPerPixel;
}
