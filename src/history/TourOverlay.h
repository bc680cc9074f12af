// SPDX-License-Identifier: GPL-3.0-or-later
// TourOverlay: the tour drawn over a board: the path through the centres of the visited squares
// in move order, with a mark on the first square, and each visited square's move number. The
// board widget draws it over its squares; anything else that shows a board draws it the same
// way. Black or white, whichever stands further from the squares' colours; the numbers always
// with a rim of the other, the path where its ink alone is not enough (or pictures lie under it).
#pragma once

#include <QRectF>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/GameState.h"

class QPainter;

struct TourOverlayView {
    bool Path = false;
    bool Numbers = false;
    bool Any() const { return Path || Numbers; }
};

// The view the settings ask for (View > Path, View > Move Numbers).
TourOverlayView OverlayFromSettings();

struct TourOverlayBoard {
    // The visited squares in move order: row N is move N + 1.
    std::vector<MoveRow> Rows;
    // A square's area in the painter's coordinates, by file X and row Y.
    std::function<QRectF(int X, int Y)> Area;
    // The colour (red + 256 x green + 65536 x blue) a square shows under its number.
    std::function<int32_t(int X, int Y)> Fill;
    // Every colour a square can show under the path.
    std::vector<int32_t> SquareColours;
    // Pictures lie under the path and numbers: their colours are not known, so a rim always goes.
    bool Pictures = false;
};

// The visited squares of the game's position, in move order (the rows Redo would play are not).
std::vector<MoveRow> VisitedRows(const GameState& G);
// A value that changes whenever VisitedRows does (what the board widget compares).
uint64_t VisitedRowsKey(const GameState& G);

// The ink of the path: black or white, whichever stands further from the darkest-contrasting of
// Colours, and whether a rim of the other colour must go round it to stand apart by MarkContrast.
struct OverlayInk {
    int32_t Ink = 0;
    int32_t Rim = 0xFFFFFF;
    bool NeedsRim = false;
};
OverlayInk InkAgainst(const std::vector<int32_t>& Colours, bool Pictures, double Least);

void DrawTourOverlay(QPainter& Painter, const TourOverlayBoard& Board, TourOverlayView View);

// The path's width and the first square's mark, as parts of a square's side.
inline constexpr double PathWidthPart = 1.0 / 14;
inline constexpr double FirstMarkPart = 1.0 / 5; // the dot's radius
inline constexpr double FirstRingPart = 0.42;
// A number's size, and the most that three digits may take of a side.
inline constexpr double NumberSizePart = 0.45, NumberWidthPart = 0.8;
// The rim round the path (a part of its width) and round a number (of its size).
inline constexpr double PathRimPart = 0.5, NumberRimPart = 1.0 / 6; // the ring's, round a number
