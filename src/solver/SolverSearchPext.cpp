// SPDX-License-Identifier: GPL-3.0-or-later
// The Solve search's loop with the PEXT instruction (built with -mbmi -mbmi2 on x86-64; the
// search runs it only on a processor that has both). PEXT gathers a square's open targets
// into a number below 2^(its targets), which picks their packed list from one small table.
#include <immintrin.h>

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
// it: bit i for the square's i-th lowest target square.
constexpr std::array<uint64_t, PextListCount> MakePextLists() {
    std::array<uint64_t, PextListCount> Lists{};
    for (int Square = 0; Square < 64; ++Square) {
        const uint64_t Mask = MaskByCode[CodeOf(Square)];
        int Lowest[8] = {}, Count = 0;
        for (int Target = 0; Target < 64; ++Target)
            if (Mask >> Target & 1) Lowest[Count++] = Target;
        for (unsigned Subset = 0; Subset < 1u << Count; ++Subset) {
            unsigned JumpSet = 0;
            for (int K = 0; K < 8; ++K) {
                const int X = Square / 8 + SolverJumps[K].DX, Y = Square % 8 + SolverJumps[K].DY;
                if (X < 0 || X > 7 || Y < 0 || Y > 7) continue;
                for (int I = 0; I < Count; ++I)
                    if (Lowest[I] == X * 8 + Y && (Subset >> I & 1)) JumpSet |= 1u << K;
            }
            Lists[BaseByCode[CodeOf(Square)] + Subset] = ListOfJumps(Square, JumpSet);
        }
    }
    return Lists;
}
constexpr std::array<uint64_t, PextListCount> Lists = MakePextLists();

struct PextTable {
    static uint64_t Open(uint64_t Code, uint64_t Empty) {
        return Lists[BaseByCode[Code] + _pext_u64(Empty, MaskByCode[Code])];
    }
};

} // namespace

bool RunWithPext(BitboardSearch& Search) { return Search.Run<PextTable>(); }

} // namespace SolverSearchLoop
