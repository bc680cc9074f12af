// SPDX-License-Identifier: GPL-3.0-or-later
// VariantTourEngine: decides whether a position on any variant (any board up to 16×16, any
// piece) can still be completed to a full tour and, when it can, gives one completion; and the
// analysis of a game that Hint and Tour Status show (the verdict, the next square, the last move
// after which a tour was still possible, why it is lost). It works on a copy of the position, so
// it may run on a worker thread; a deadline and a stop flag make it answer Unknown instead of
// guessing. The default variant's analysis goes to the specialised 8×8 engine (TourEngine), which
// a test proves equal to this one on 8×8 knight positions.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/Variant.h"
#include "solver/TourEngine.h"
#include "solver/VariantReasons.h"

// The first Count squares of a list of square indices, as a set.
BoardSquares VisitedSquares(const int* Squares, int Count);

struct VariantSearchGraph;

class VariantTourEngine {
public:
    using Clock = TourEngine::Clock;

    // A search still undecided after this many positions is joined by two others on threads of
    // their own (see Decide).
    static constexpr int64_t SecondSearchAfter = 20'000;

    // The same rules as TourEngine's (TourRules); Parity is applied only to pieces that change
    // colour at every jump, whatever the flags say. SecondAfter: the positions before the other
    // searches join (0: never).
    explicit VariantTourEngine(uint32_t Rules = TourRules::All,
                               int64_t SecondAfter = SecondSearchAfter);
    ~VariantTourEngine();
    VariantTourEngine(const VariantTourEngine&) = delete;
    VariantTourEngine& operator=(const VariantTourEngine&) = delete;

    // Visited holds every visited square, the piece's square included. Gives Unknown when the
    // deadline passes or *Stop becomes true (Stop may be null). Always the general search, on
    // the default variant too (the analysis below picks the 8×8 engine for it). A search that
    // runs long is joined by two others, each on a thread of its own: one that branches over the
    // jumps a completion uses rather than over the piece's moves, and one that restarts in
    // random orders; whichever finishes first answers (all are sound), so the completion given
    // for such a position may differ from one call to the next. Shorter searches answer alike
    // every time.
    TourAnswer Decide(const Variant& V, const BoardSquares& Visited, int Piece,
                      Clock::time_point Deadline, const std::atomic<bool>* Stop = nullptr);

    // The search over jumps alone, the one that joins long searches: Unknown at the deadline or
    // on a stop, and without the forced-edges rule.
    TourAnswer DecideByJumps(const Variant& V, const BoardSquares& Visited, int Piece,
                             Clock::time_point Deadline, const std::atomic<bool>* Stop = nullptr);

    // True when the enabled rules prove the position doomed without searching.
    bool RefutedAtOnce(const Variant& V, const BoardSquares& Visited, int Piece);

    // The refuted table keeps its entries across calls on one variant; this empties it (a new
    // variant empties it too).
    void ClearTable();

    // The 8×8 knight engine the analysis uses for the default variant.
    TourEngine& DefaultEngine() { return Default; }

private:
    struct State;
    uint32_t Rules;
    int64_t SecondAfter;
    std::unique_ptr<State> Search;
    TourEngine Default;
    State& For(const Variant& V);
};

// Why no closed tour remains, in an analysis for the closed goal; None in any other analysis,
// and when the open tour's own reason (Reason) says it.
enum class ClosedLoss : uint8_t {
    None,
    OddBoard,       // the piece changes colour at every jump and the board's squares are odd
    FirstSquareCut, // the first square's last free neighbour was used
    Search,         // the search found no way through the free squares that closes the tour
};

// What Hint and Tour Status want to know about a game on a variant.
struct VariantAnalysis {
    TourVerdict Verdict = TourVerdict::Unknown; // of the position after the last square
    int NextSquare = -1;                        // Possible: the first square of a completion
    // Impossible: the last move (counted from 1, the first square) after which a full tour was
    // still possible; 0 when none was; -1 when that could not be found in time.
    int LastPossibleMove = -1;
    // Impossible: why, in the position after the last square.
    VariantLossReason Reason;
    ClosedLoss Closed = ClosedLoss::None; // the closed goal's reason, when it is not Reason
};

// The analysis of a game given its squares in playing order (at least one). One deadline and
// stop flag cover it all. On the default variant the 8×8 engine decides, so the answers are
// exactly the classic game's; elsewhere the general search does.
VariantAnalysis AnalyseVariantGame(VariantTourEngine& Engine, const Variant& V,
                                   const std::vector<int>& Squares,
                                   TourEngine::Clock::time_point Deadline,
                                   const std::atomic<bool>* Stop = nullptr);
