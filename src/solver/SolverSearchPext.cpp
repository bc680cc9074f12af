// SPDX-License-Identifier: GPL-3.0-or-later
// The Solve search's loop with the PEXT instruction (built with -mbmi -mbmi2 on x86-64; the
// search runs it only on a processor that has both). PEXT gathers a square's open targets
// into a number below 2^(its targets), which picks their packed list from one small table.
#include <immintrin.h>

#include <bit>

#include "solver/SolverSearchLoop.h"

namespace SolverSearchLoop {
namespace {

// Where each square's lists begin in the table, by the square's code.
constexpr std::array<uint64_t, 128> MakeBaseByCode() {
    std::array<uint64_t, 128> ByCode{};
    uint64_t Base = 0;
    for (int Square = 0; Square < 64; ++Square) {
        ByCode[CodeOf(Square)] = Base;
        Base += uint64_t{1} << JumpTable[Square].Count;
    }
    return ByCode;
}
constexpr std::array<uint64_t, 128> BaseByCode = MakeBaseByCode();

// For every square, one list per subset of its targets, the subset numbered as PEXT numbers
// it: bit i for the square's i-th lowest target square. Filled at the first search (too much
// work for a compiler's constant evaluation).
using SubsetLists = std::array<uint64_t, PextListCount>;
void FillPextLists(SubsetLists& Lists) {
    for (int Square = 0; Square < 64; ++Square) {
        const uint64_t Mask = MaskByCode[CodeOf(Square)];
        // The rank of each jump's target among the square's targets, -1 off the board.
        int Rank[8];
        for (int K = 0; K < 8; ++K) {
            Rank[K] = -1;
            const int X = Square / 8 + SolverJumps[K].DX, Y = Square % 8 + SolverJumps[K].DY;
            if (X < 0 || X > 7 || Y < 0 || Y > 7) continue;
            Rank[K] = std::popcount(Mask & ((uint64_t{1} << (X * 8 + Y)) - 1));
        }
        for (unsigned Subset = 0; Subset < 1u << JumpTable[Square].Count; ++Subset) {
            unsigned JumpSet = 0;
            for (int K = 0; K < 8; ++K)
                if (Rank[K] >= 0 && (Subset >> Rank[K] & 1)) JumpSet |= 1u << K;
            Lists[BaseByCode[CodeOf(Square)] + Subset] = ListOfJumps(Square, JumpSet);
        }
    }
}
const SubsetLists& PextLists() {
    static SubsetLists Lists;
    static const bool Filled = (FillPextLists(Lists), true);
    (void)Filled;
    return Lists;
}

// Where each square's lists begin, by the square's code: one load instead of an index and an
// addition on every position.
using ListStarts = std::array<const uint64_t*, 128>;
const ListStarts& PextListStarts() {
    static ListStarts Starts;
    static const bool Filled = [] {
        const SubsetLists& Lists = PextLists();
        for (int Square = 0; Square < 64; ++Square)
            Starts[CodeOf(Square)] = Lists.data() + BaseByCode[CodeOf(Square)];
        return true;
    }();
    (void)Filled;
    return Starts;
}

struct PextTable {
    const ListStarts& Starts;
    uint64_t Open(uint64_t Code, uint64_t Empty) const {
        return Starts[Code][_pext_u64(Empty, MaskByCode[Code])];
    }
};

} // namespace

bool RunWithPext(BitboardSearch& Search) { return Search.Run(PextTable{PextListStarts()}); }

} // namespace SolverSearchLoop
