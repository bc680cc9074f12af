// SPDX-License-Identifier: GPL-3.0-or-later
// TourEngineSearch: the tour engine's search and prunings, shared by its two builds (one for
// every x86-64 processor, one with the processor's popcount instruction; TourEngine picks one
// when it is first used), and the state one Decide call gives them.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/TourEngine.h"

// Positions proved to have no completion, keyed by the free squares and the knight's square:
// those two decide the answer whatever moves led there, so an entry stays true for ever and
// across calls. Direct-mapped: a new entry replaces the old one in its slot.
struct TourRefutedTable {
    static constexpr int Bits = 16;
    struct Slot {
        uint64_t Free = 0;
        int32_t Knight = -1;
        uint32_t Generation = 0;
    };
    std::vector<Slot> Slots = std::vector<Slot>(size_t{1} << Bits);
    // Emptying the table starts a new generation: older entries no longer match.
    uint32_t Generation = 1;
    static size_t Hash(uint64_t Free, int Knight) {
        const uint64_t H =
            (Free ^ (uint64_t(Knight) * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<size_t>(H >> (64 - Bits));
    }
    bool Contains(uint64_t Free, int Knight) const {
        const Slot& S = Slots[Hash(Free, Knight)];
        return S.Knight == Knight && S.Free == Free && S.Generation == Generation;
    }
    void Add(uint64_t Free, int Knight) { Slots[Hash(Free, Knight)] = {Free, Knight, Generation}; }
    void Clear() {
        if (++Generation == 0) { // after 2^32 clears: wipe for real
            Slots.assign(Slots.size(), Slot{});
            Generation = 1;
        }
    }
};

struct TourSearchState {
    uint32_t Rules = TourRules::All;
    TourRefutedTable Refutations;
    // The state of one Decide call.
    TourEngine::Clock::time_point Deadline{};
    const std::atomic<bool>* Stop = nullptr;
    bool Aborted = false; // the deadline passed or a stop was asked for
    int64_t Nodes = 0;
    int64_t TableHits = 0;
    int64_t NodeBudget = 0;           // the node count at which the current attempt gives up
    const uint8_t* TieRank = nullptr; // per square: its place among targets of equal degree
    int Path[64] = {};
};

// What the prunings leave of a position: the jumps from the knight a completion may still use
// and the squares that may still be its last.
struct TourOpenings {
    uint64_t Moves = 0;
    uint64_t Ends = 0;
};

// Search: 1 when a completion was found (its squares are in Path from Depth on), 0 when none
// exists, -1 when the deadline passed, a stop was asked for or the attempt's nodes ran out.
// Prune: false when the rules prove the position doomed (with its last square among MayEnd),
// else what a completion may still use in Open.
#define TOUR_SEARCH_DECLARATIONS                                                                   \
    int Search(TourSearchState& State, uint64_t Free, int Knight, int Depth);                      \
    bool Prune(uint32_t Rules, uint64_t Free, int Knight, uint64_t MayEnd, TourOpenings& Open);
namespace TourSearchBaseline {
TOUR_SEARCH_DECLARATIONS
}
namespace TourSearchPopcount {
TOUR_SEARCH_DECLARATIONS
}
#undef TOUR_SEARCH_DECLARATIONS
