// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast: how well two colours (red + 256 x green + 65536 x blue) stand apart, as the ratio
// of their relative luminances (1 for equal colours up to 21 for black on white), and a colour
// moved towards black or white until it stands apart from its background by a given ratio.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The least ratios: text against its background, and a mark (a ring, a border) against what
// lies around it.
inline constexpr double TextContrast = 4.5;
inline constexpr double MarkContrast = 3.0;

inline double RelativeLuminance(int32_t Colour) {
    const auto Linear = [](int Channel) {
        const double C = Channel / 255.0;
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Colour & 0xFF) + 0.7152 * Linear((Colour >> 8) & 0xFF) +
           0.0722 * Linear((Colour >> 16) & 0xFF);
}

inline double ContrastRatio(int32_t A, int32_t B) {
    const double LA = RelativeLuminance(A), LB = RelativeLuminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// Colour itself when it already stands apart from Background by Least; else the nearest mix
// of it with white (on a dark background) or black (on a light one) that does.
inline int32_t StandingApart(int32_t Colour, int32_t Background, double Least) {
    if (ContrastRatio(Colour, Background) >= Least) return Colour;
    // Towards the end that can stand further apart from the background.
    const bool Lighter = ContrastRatio(0xFFFFFF, Background) > ContrastRatio(0, Background);
    const int Target = Lighter ? 255 : 0;
    int32_t Mixed = Colour;
    for (int Step = 1; Step <= 64; ++Step) {
        const auto Mix = [&](int Channel) {
            return static_cast<int>(std::lround(Channel + (Target - Channel) * Step / 64.0));
        };
        Mixed =
            Mix(Colour & 0xFF) | Mix((Colour >> 8) & 0xFF) << 8 | Mix((Colour >> 16) & 0xFF) << 16;
        if (ContrastRatio(Mixed, Background) >= Least) break;
    }
    return Mixed;
}
