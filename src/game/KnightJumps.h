// SPDX-License-Identifier: GPL-3.0-or-later
// KnightJumps: the knight's eight jumps, in the two orders the game uses, and the rule that
// tells a jump from any other step.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "shared/Squares.h"

struct Jump {
    int8_t DX, DY;
};

// The order the end-of-game test looks at the targets (the result does not depend on it).
inline constexpr std::array<Jump, 8> GameOverJumps{
    {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}};

// The order the solver tries the jumps, and the directions 0..7 of autoplay.
inline constexpr std::array<Jump, 8> SolverJumps{
    {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};

// (|dx|, |dy|) is (1, 2) or (2, 1).
inline constexpr bool IsKnightJump(int FromX, int FromY, int ToX, int ToY) {
    const int DX = FromX > ToX ? FromX - ToX : ToX - FromX;
    const int DY = FromY > ToY ? FromY - ToY : ToY - FromY;
    return (DX == 1 && DY == 2) || (DX == 2 && DY == 1);
}

// For every square index, its on-board targets as square indices in SolverJumps order.
struct JumpTargets {
    uint8_t Count = 0;
    uint8_t Index[8] = {};
};

inline constexpr std::array<JumpTargets, 64> MakeJumpTable() {
    std::array<JumpTargets, 64> Table{};
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) {
            JumpTargets& T = Table[SquareIndex(X, Y)];
            for (const Jump& J : SolverJumps) {
                const int TX = X + J.DX, TY = Y + J.DY;
                if (OnBoard(TX, TY)) T.Index[T.Count++] = static_cast<uint8_t>(SquareIndex(TX, TY));
            }
        }
    return Table;
}
inline constexpr std::array<JumpTargets, 64> JumpTable = MakeJumpTable();

// For every square index, its targets as a set: bit i for square index i.
inline constexpr std::array<uint64_t, 64> MakeJumpMasks() {
    std::array<uint64_t, 64> Masks{};
    for (int S = 0; S < 64; ++S)
        for (int I = 0; I < JumpTable[S].Count; ++I)
            Masks[S] |= uint64_t{1} << JumpTable[S].Index[I];
    return Masks;
}
inline constexpr std::array<uint64_t, 64> JumpMask = MakeJumpMasks();
