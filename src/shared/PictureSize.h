// SPDX-License-Identifier: GPL-3.0-or-later
// PictureSize: the side in pixels of an exported picture of a game (its longer side on a board
// that is not square), as File > Export Picture... asks for it and --size gives it.
#pragma once

#include <optional>
#include <string_view>

inline constexpr int PictureSizeLeast = 64, PictureSizeLargest = 4096, PictureSizeDefault = 800;

// A size as typed: decimal digits only, within the range; nothing otherwise.
inline std::optional<int> PictureSizeFrom(std::string_view Text) {
    if (Text.empty() || Text.size() > 5) return std::nullopt;
    int Value = 0;
    for (const char C : Text) {
        if (C < '0' || C > '9') return std::nullopt;
        Value = Value * 10 + (C - '0');
    }
    if (Value < PictureSizeLeast || Value > PictureSizeLargest) return std::nullopt;
    return Value;
}
