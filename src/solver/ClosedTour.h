// SPDX-License-Identifier: GPL-3.0-or-later
// ClosedTour: decides whether a position on any variant can still be completed to a closed
// tour (a path through every unvisited square whose last square is a jump from the first
// square), gives one completion when it can, and analyses a game for the closed goal as the
// open engine's analysis does for any tour. It works on a copy of the position (worker-safe); a
// deadline and a stop flag make it answer Unknown instead of guessing.
//
// How the search sees a position. The game so far runs from the first square F to the piece's
// square K; a closed completion is a path K, P1, ..., Pn through the n free squares, each step
// a jump, with Pn a jump from F. Read it as a path with two fixed ends, K and F, through every
// free square: in it K and F have exactly one neighbour each (P1 and Pn; K and F are never
// joined while a square is free), every free square exactly two, and it has no loop. A piece's
// jumps come in mirrored pairs, so the jump graph is undirected. Each pruning below is a
// property every such path has; a position without it has no closed completion, so refusing it
// never loses a tour:
//  - colours: a piece that changes colour at every jump closes no tour on a board of an odd
//    number of squares (a closed tour alternates colours all the way round). On a board of an
//    even number of squares the colours are even and the game alternates, so the free squares'
//    colour count and Pn's colour (opposite to F's) hold by themselves;
//  - the ends: K needs a free neighbour for P1 and F one for Pn; with one square left it must
//    be a neighbour of both;
//  - ways in: every free square needs two neighbours among the free squares, K and F;
//  - separation: take a free square V out of the path and two pieces are left, one holding K and
//    the other F; take K or F out and one piece is left. So among the free squares, K and F,
//    without V, every connected part holds K or F (at most two, and K and F apart when two),
//    and without K or without F everything is connected;
//  - forced links: a square with exactly as many possible neighbours left as it needs uses them
//    all; one whose needed neighbours are all forced uses no other; forced links form chains,
//    and a link that would join a chain's two ends makes a loop, which a path has not; the chain
//    from K may meet the chain from F only when together they hold every square;
//  - the colour bound, for a piece that changes colour at every jump: the path's n + 1 jumps
//    each join a light square to a dark one, with two at every free square and one at K and at
//    F, so the jumps between the colours must hold such a set (a perfect matching with those
//    capacities, found by augmenting paths: when none starts at a square with room left, there
//    is no such set).
// The refuted table keeps positions searched in vain, keyed by the free squares, K and F, which
// decide the answer whatever moves led there; restarts search again in a new order of ties once
// an attempt has used its nodes, and only finished refutations enter the table, which hold
// whatever the order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/Variant.h"
#include "solver/TourEngine.h"
#include "solver/VariantTourEngine.h"

// The prunings and helps of the closed search, each of which may be turned off (for the tests,
// which hold each alone to a plain search).
namespace ClosedRules {
inline constexpr uint32_t Ends = 1u << 0;        // K and F each need a free neighbour
inline constexpr uint32_t WaysIn = 1u << 1;      // every free square needs two neighbours
inline constexpr uint32_t Separation = 1u << 2;  // parts left without one square
inline constexpr uint32_t Links = 1u << 3;       // forced links, chains, no loop
inline constexpr uint32_t ColourBound = 1u << 4; // the light-dark matching
inline constexpr uint32_t Refuted = 1u << 5;     // the table of positions searched in vain
inline constexpr uint32_t Restarts = 1u << 6;    // searches again in a new order of ties
inline constexpr uint32_t All = (1u << 7) - 1;
} // namespace ClosedRules

class ClosedSearchCore;

class ClosedTourEngine {
public:
    // The separation and the colour bound cost more than the other prunings: a decision pays
    // for them only once it has shown itself long, unless Eager (the tests use it, to hold
    // them to the plain search on small boards).
    explicit ClosedTourEngine(uint32_t Rules = ClosedRules::All, bool Eager = false);
    ~ClosedTourEngine();
    ClosedTourEngine(const ClosedTourEngine&) = delete;
    ClosedTourEngine& operator=(const ClosedTourEngine&) = delete;

    // Visited holds every visited square, the piece's square included; First is the first square
    // of the game. Possible answers carry the completion (the free squares in playing order).
    // The refuted table keeps its entries across calls on one variant (a new variant empties
    // it).
    TourAnswer Decide(const Variant& V, const BoardSquares& Visited, int Piece, int First,
                      TourEngine::Clock::time_point Deadline,
                      const std::atomic<bool>* Stop = nullptr);

private:
    uint32_t Rules;
    bool Eager;
    Variant Board;
    std::unique_ptr<ClosedSearchCore> Core;
};

// One decision on an engine of its own.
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
