// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine benchmarks share: the random-play positions they decide on any board and
// piece, the percentile of sorted times, and a position written as its square names.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/Variant.h"

// Count positions of random play: a seeded random first square, random jumps, a prefix of
// random length 1 to the board's squares - 1; positions without a jump left are skipped.
inline std::vector<std::vector<int>> RandomPlayPositions(const Variant& V, uint64_t Seed,
                                                         int Count) {
    std::mt19937_64 Random(Seed);
    std::vector<std::vector<int>> Positions;
    while (static_cast<int>(Positions.size()) < Count) {
        const int Length = static_cast<int>(Random() % uint64_t(V.Squares() - 1)) + 1;
        std::vector<int> Moves{static_cast<int>(Random() % uint64_t(V.Squares()))};
        BoardSquares Visited;
        Visited.set(size_t(Moves[0]));
        bool JumpLeft = true;
        while (JumpLeft) {
            std::vector<int> Open;
            for (const uint8_t T : V.Targets(Moves.back()))
                if (!Visited[T]) Open.push_back(T);
            JumpLeft = !Open.empty();
            if (!JumpLeft || static_cast<int>(Moves.size()) == Length) break;
            Moves.push_back(Open[Random() % Open.size()]);
            Visited.set(size_t(Moves.back()));
        }
        if (static_cast<int>(Moves.size()) == Length && JumpLeft)
            Positions.push_back(std::move(Moves));
    }
    return Positions;
}

inline double Percentile(const std::vector<double>& Sorted, double Fraction) {
    if (Sorted.empty()) return 0;
    const size_t At = std::min(Sorted.size() - 1, static_cast<size_t>(Fraction * Sorted.size()));
    return Sorted[At];
}

inline std::string MoveText(const Variant& V, const std::vector<int>& Moves) {
    std::string Text;
    for (const int S : Moves) {
        if (!Text.empty()) Text += ' ';
        Text += V.SquareName(S);
    }
    return Text;
}
