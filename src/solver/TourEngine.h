// SPDX-License-Identifier: GPL-3.0-or-later
// TourEngine: decides whether a position can still be completed to a full 64-square tour and,
// when it can, gives one completion. It works on a copy of the position (a 64-bit board of
// visited squares and the knight's square), never on the live game, so it may run on a worker
// thread. A Warnsdorff-ordered depth-first search with sound prunings, split on the tour's last
// square when only a few may be last, restarted in other tie orders when it takes long; a
// deadline and a stop flag make it answer Unknown instead of guessing. The Solve command's
// search is separate and keeps its own fixed order.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// The prunings and search choices, each of which can be switched off (tests show what each
// one does alone).
namespace TourRules {
inline constexpr uint32_t Parity = 1u << 0;      // colour count of the squares left
inline constexpr uint32_t Unreachable = 1u << 1; // a square nothing can jump to
inline constexpr uint32_t SingleWayIn = 1u << 2; // more than one square that must be last
inline constexpr uint32_t CutOff = 1u << 3;      // squares cut off from the knight
inline constexpr uint32_t ForcedEdges = 1u << 4; // jumps forced by squares with two ways in
inline constexpr uint32_t Refuted = 1u << 5;     // the table of positions already refuted
inline constexpr uint32_t Pigeonhole = 1u << 6;  // too many squares of two jumps on one square
inline constexpr uint32_t EdgeFirst = 1u << 7;   // ties go to the square farther from the centre
inline constexpr uint32_t Restarts = 1u << 8;    // searches again with a new tie order
inline constexpr uint32_t LastColour = 1u << 9;  // the one square that must be last, wrong colour
inline constexpr uint32_t EndSplit = 1u << 10;   // few squares may be last: tries each in turn
inline constexpr uint32_t Probing = 1u << 11;    // a jump whose loss the forced edges refute
inline constexpr uint32_t All = (1u << 12) - 1;
} // namespace TourRules

enum class TourVerdict : uint8_t { Possible, Impossible, Unknown };

struct TourAnswer {
    TourVerdict Verdict = TourVerdict::Unknown;
    // Possible: the squares (index X * 8 + Y) that complete the tour, in order.
    std::vector<int> Completion;
    int64_t Nodes = 0;     // positions the search entered
    int64_t TableHits = 0; // positions answered by the refuted table
};

struct TourSearchState;

class TourEngine {
public:
    using Clock = std::chrono::steady_clock;

    explicit TourEngine(uint32_t Rules = TourRules::All);
    ~TourEngine();
    TourEngine(const TourEngine&) = delete;
    TourEngine& operator=(const TourEngine&) = delete;

    // Visited holds bit X * 8 + Y for every visited square, the knight's square included.
    // Gives Unknown when the deadline passes or *Stop becomes true (Stop may be null).
    TourAnswer Decide(uint64_t Visited, int Knight, Clock::time_point Deadline,
                      const std::atomic<bool>* Stop = nullptr);

    // True when the enabled rules prove the position doomed without searching.
    bool RefutedAtOnce(uint64_t Visited, int Knight) const;

    // The refuted table keeps its entries across calls (a refuted position stays refuted);
    // this empties it.
    void ClearTable();

    // True when the search runs with the processor's popcount instruction.
    static bool UsesPopcountInstruction();

private:
    std::unique_ptr<TourSearchState> State;
};

// The position after the first Count squares of a list of square indices.
uint64_t VisitedMask(const int* Squares, int Count);

// What Hint and Tour Status want to know about a game, given its squares in playing order.
struct GameAnalysis {
    TourVerdict Verdict = TourVerdict::Unknown; // of the position after the last square
    int NextSquare = -1;                        // Possible: the first square of a completion
    // Impossible: the last move (counted from 1, the first square) after which a full tour was
    // still possible; 0 when none was; -1 when that could not be found in time.
    int LastPossibleMove = -1;
};
// One deadline and stop flag cover the whole analysis.
GameAnalysis AnalyseGame(TourEngine& Engine, const std::vector<int>& Squares,
                         TourEngine::Clock::time_point Deadline,
                         const std::atomic<bool>* Stop = nullptr);
