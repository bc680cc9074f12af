// SPDX-License-Identifier: GPL-3.0-or-later
// SolverBenchYardstick: a second, deliberately plain but tight bitboard search of the solver's
// tree, written apart from the solver so that its speed is something to measure the solver
// against. Explicit stack; each square's unvisited targets are packed with the processor's
// PEXT instruction and put in the fixed jump order by a table; a dead end is counted without a
// push. It counts, refreshes and stops exactly as the solver does (a stop request is made at
// the first refresh past Limit positions and the search then unwinds), so both test the same
// number of positions from the same start.
#pragma once

#include <cstdint>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CALVETRA_YARDSTICK_PEXT 1
#endif

class BitboardYardstick {
public:
    // Whether this processor can run the yardstick (it needs PEXT).
    static bool Available() {
#if defined(CALVETRA_YARDSTICK_PEXT)
        __builtin_cpu_init();
        return __builtin_cpu_supports("bmi2");
#else
        return false;
#endif
    }

    BitboardYardstick() {
        static const int Jumps[8][2] = {{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                        {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
        for (int Square = 0; Square < 64; ++Square) {
            const int X = Square / 8, Y = Square % 8;
            int InJumpOrder[8], Count = 0;
            for (const auto& J : Jumps) {
                const int TX = X + J[0], TY = Y + J[1];
                if (TX >= 0 && TX < 8 && TY >= 0 && TY < 8) {
                    InJumpOrder[Count++] = TX * 8 + TY;
                    Mask[Square] |= uint64_t{1} << (TX * 8 + TY);
                }
            }
            // One order per subset of the square's targets, the subset given as PEXT gives
            // it: bit i for the i-th lowest target square.
            First[Square] = static_cast<uint32_t>(Orders.size());
            int Lowest[8], N = 0;
            for (int T = 0; T < 64; ++T)
                if (Mask[Square] >> T & 1) Lowest[N++] = T;
            for (int Subset = 0; Subset < 1 << Count; ++Subset) {
                Order O{};
                for (int K = 0; K < Count; ++K)
                    for (int I = 0; I < Count; ++I)
                        if (Lowest[I] == InJumpOrder[K] && (Subset >> I & 1))
                            O.To[O.Count++] = static_cast<uint8_t>(InJumpOrder[K]);
                Orders.push_back(O);
            }
        }
    }

    // Searches from Square with the squares of Visited (Square among them) and Moves squares
    // on the board, with a refresh every Refresh + 1 positions; true when it reached the
    // tour. Tested holds the positions tested, the root's included.
    bool Solve(int Square, uint64_t Visited, int Moves, int Refresh, int64_t Limit);
    int64_t Tested = 0;

private:
    struct Order {
        uint8_t Count = 0;
        uint8_t To[8] = {};
    };
    struct Frame {
        const Order* Jumps;
        int Next;
        int Square;
    };
    uint64_t Mask[64] = {};
    uint32_t First[64] = {};
    std::vector<Order> Orders;

#if defined(CALVETRA_YARDSTICK_PEXT)
    __attribute__((target("bmi2"))) const Order* OpenOf(int Square, uint64_t Empty) const {
        return &Orders[First[Square] + _pext_u64(Empty, Mask[Square])];
    }
#else
    const Order* OpenOf(int, uint64_t) const { return nullptr; }
#endif
    bool Search(int Square, uint64_t Visited, int Moves, int Refresh, int64_t Limit);
};

#if defined(CALVETRA_YARDSTICK_PEXT)
__attribute__((target("bmi2")))
#endif
inline bool
BitboardYardstick::Search(int Square, uint64_t Visited, int Moves, int Refresh, int64_t Limit) {
    // The position being searched is in locals (its square, its open targets in jump order and
    // the next one to try); the stack holds the positions waiting below it.
    Frame Stack[65];
    Frame* F = Stack;
    uint64_t Empty = ~Visited;
    int64_t Count = 1;
    int Left = Refresh + 1;
    bool Result = false;

    // The root: the tour already, or its first position of the refresh interval.
    if ((Mask[Square] & Empty) == 0 && Moves == 64) {
        Tested = Count;
        return true;
    }
    const Order* Jumps = OpenOf(Square, Empty);
    int Next = 0;
    if (--Left == 0) {
        Left = Refresh + 1;
        if (Count >= Limit) goto Unwind;
    }
    for (;;) {
        if (Next < Jumps->Count) {
            const int Target = Jumps->To[Next++];
            ++Count;
            if ((Mask[Target] & Empty) == 0) {
                if (Moves == 63) goto Solved; // the last square
                if (--Left == 0) {
                    Left = Refresh + 1;
                    if (Count >= Limit) goto Unwind;
                }
                continue;
            }
            *F++ = {Jumps, Next, Square};
            Empty ^= uint64_t{1} << Target;
            ++Moves;
            Square = Target;
            Jumps = OpenOf(Target, Empty);
            Next = 0;
            if (--Left == 0) {
                Left = Refresh + 1;
                if (Count >= Limit) goto Unwind;
            }
        } else {
            if (F == Stack) goto Done;
            Empty ^= uint64_t{1} << Square;
            --Moves;
            --F;
            Jumps = F->Jumps;
            Next = F->Next;
            Square = F->Square;
        }
    }

Unwind:
    // Stopped: every position still waiting plays its remaining jumps, each a position that
    // returns at once, unless it is the tour's last square.
    for (;;) {
        if (Next < Jumps->Count) {
            if (Moves == 63) {
                ++Count;
                goto Solved;
            }
            Count += Jumps->Count - Next;
            Next = Jumps->Count;
            continue;
        }
        if (F == Stack) goto Done;
        --Moves;
        --F;
        Jumps = F->Jumps;
        Next = F->Next;
    }

Solved:
    Result = true;
Done:
    Tested = Count;
    return Result;
}

inline bool BitboardYardstick::Solve(int Square, uint64_t Visited, int Moves, int Refresh,
                                     int64_t Limit) {
    return Search(Square, Visited, Moves, Refresh, Limit);
}
