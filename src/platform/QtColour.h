// SPDX-License-Identifier: GPL-3.0-or-later
// QtColour: the program's colour values (red in the low byte, then green and blue, as the
// settings store them) as Qt colours and back.
#pragma once

#include <QColor>

#include <cstdint>

#include "platform/Platform.h"

inline QColor QColorOf(int32_t Colour) {
    return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
}

inline int32_t ColourValue(const QColor& C) { return C.red() + 256 * C.green() + 65536 * C.blue(); }

// A colour value or a system colour's index (see ResolveColor) as the Qt colour it shows.
inline QColor ResolvedQColor(Platform& P, int32_t Colour) {
    return QColorOf(ResolveColor(P, Colour));
}
