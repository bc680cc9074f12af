// SPDX-License-Identifier: GPL-3.0-or-later
// ClosedTour: decides whether a position on any variant can still be completed to a closed
// tour (a path through every unvisited square whose last square is a jump from the first
// square), gives one completion when it can, and analyses a game for the closed goal as the
// open engine's analysis does for any tour. It works on a copy of the position (worker-safe); a
// deadline and a stop flag make it answer Unknown instead of guessing.
//
// The prunings, each of which only refuses positions that have no closed completion:
//  - a piece that changes colour at every jump closes no tour on a board of an odd number of
//    squares (a closed tour alternates colours all the way round);
//  - the last square is a free neighbour of the first square, so none left ends the search;
//  - a free square with no way in (no free neighbour and not next to the piece) is never
//    visited;
//  - a free square with one way in must be the last: two such squares, or one that is not a
//    neighbour of the first square, cannot all be met;
//  - the free squares must all be reachable from the piece (one part).
#pragma once

#include <atomic>
#include <vector>

#include "game/Variant.h"
#include "solver/TourEngine.h"
#include "solver/VariantTourEngine.h"

// Visited holds every visited square, the piece's square included; First is the first square of
// the game. Possible answers carry the completion (the free squares in playing order).
TourAnswer DecideClosed(const Variant& V, const BoardSquares& Visited, int Piece, int First,
                        TourEngine::Clock::time_point Deadline,
                        const std::atomic<bool>* Stop = nullptr);

// The analysis of a game for the closed goal, from its squares in playing order: the verdict,
// the next square of a closed completion, the last move after which a closed tour was still
// possible, and why none is (ClosedLoss, with the open tour's own reason in Reason when the
// open tour is lost too).
VariantAnalysis AnalyseClosedGame(VariantTourEngine& Engine, const Variant& V,
                                  const std::vector<int>& Squares,
                                  TourEngine::Clock::time_point Deadline,
                                  const std::atomic<bool>* Stop = nullptr);
