// SPDX-License-Identifier: GPL-3.0-or-later
// SolverSearchLoop: the Solve search's compact position and its inner loop, for the two files
// that build the loop (SolverSearch.cpp for every processor, SolverSearchPext.cpp with the
// PEXT instruction). Nothing outside the solver includes it.
//
// A square is carried as its index with bit 6 set (64..127), so that a byte 0 can end a list:
// the jumps still to try from a position are the targets' bytes packed into one 64-bit word in
// SolverJumps order, the next one in the low byte. A shift takes one off; the word is 0 when
// none is left. The instruction that shifts a bit by a square uses its count modulo 64.
#pragma once

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "game/KnightJumps.h"
#include "solver/SolverSearch.h"

namespace SolverSearchLoop {

constexpr uint64_t SquareFlag = 64;
constexpr uint64_t CodeOf(int Square) { return SquareFlag | static_cast<uint64_t>(Square); }
constexpr int SquareOf(uint64_t Code) { return static_cast<int>(Code & 63); }
constexpr uint64_t BitOf(uint64_t Code) { return uint64_t{1} << (Code & 63); }

constexpr uint8_t NoSquare = 0; // a move-list row without a square
constexpr int Rows = 65;        // the 8×8 board's move list: 64 squares and the end row
constexpr int PathBytes = 72;   // the 65 rows, rounded up to whole 8-byte words
constexpr int PathWords = PathBytes / 8;

// Every square's targets as a mask (the dead-end test is one AND), by the square's code, so
// that no instruction strips the flag.
constexpr std::array<uint64_t, 128> MakeMaskByCode() {
    std::array<uint64_t, 128> ByCode{};
    for (int Square = 0; Square < 64; ++Square) ByCode[CodeOf(Square)] = JumpMask[Square];
    return ByCode;
}
inline constexpr std::array<uint64_t, 128> MaskByCode = MakeMaskByCode();
// The PEXT build's lists of all squares: one per subset of each square's targets.
constexpr int PextListCount = [] {
    int Total = 0;
    for (int Square = 0; Square < 64; ++Square) Total += 1 << JumpTable[Square].Count;
    return Total;
}();

// The targets of a set of open jumps of Square (bit k for SolverJumps[k]) as a packed list.
constexpr uint64_t ListOfJumps(int Square, unsigned JumpSet) {
    uint64_t List = 0;
    int Shift = 0;
    for (int K = 0; K < 8; ++K) {
        if (!(JumpSet >> K & 1)) continue;
        const int X = Square / 8 + SolverJumps[K].DX, Y = Square % 8 + SolverJumps[K].DY;
        if (X < 0 || X > 7 || Y < 0 || Y > 7) continue;
        List |= CodeOf(SquareIndex(static_cast<int16_t>(X), static_cast<int16_t>(Y))) << Shift;
        Shift += 8;
    }
    return List;
}

// The search's state. The loop (Run) keeps the position in registers and stores it here only
// for the calls that show it (Refresh, Solved, NotSolved), which are not in the loop's files.
class BitboardSearch {
public:
    BitboardSearch(GameState& Game, SolveCounters& Counters, SolverRefresh* Refresh);

    // The loop, with Lists.Open(Code, Empty) giving the packed list of a square's open
    // targets (Empty: the unvisited squares; the square itself is visited).
    template <class Lists> bool Run(const Lists& With);

    // The refresh of the position just entered: true when a stop was requested during it.
    // The loop hands over its position (empty squares, depth, countdown, uncounted).
    bool RefreshAt(uint64_t Empty, uint64_t D, int Left, int64_t Quick) {
        Store(Empty, D, Left, Quick);
        return Refresh();
    }
    bool SolvedAt(uint64_t Empty, uint64_t D, int Left, int64_t Quick) {
        Store(Empty, D, Left, Quick);
        return Solved();
    }
    bool NotSolvedAt(uint64_t Empty, uint64_t D, int Left, int64_t Quick) {
        Store(Empty, D, Left, Quick);
        return NotSolved();
    }

    uint64_t Visited = 0;
    unsigned Depth = 0; // squares on the board (TotalMoves); the knight is on row Depth - 1
    unsigned Root = 0;
    alignas(8) uint8_t Path[PathBytes] = {}; // the move list's rows, redo rows included
    uint64_t Rest[Rows] = {};                // per depth: the jumps still to try, packed

    // Counting. Every invocation that reaches the refresh test counts down Countdown, the
    // invocations left until the next refresh; the others (the root's quick answers, those
    // after a stop request) are counted in Uncounted. Settle folds both into Counted, the
    // invocations of this search.
    int Countdown = 1;
    int64_t Uncounted = 0;

private:
    GameState& G;
    SolveCounters& C;
    SolverRefresh* Progress;

    void Store(uint64_t Empty, uint64_t D, int Left, int64_t Quick) {
        Visited = ~Empty;
        Depth = static_cast<unsigned>(D);
        Countdown = Left;
        Uncounted = Quick;
    }
    bool Refresh();
    bool Solved();
    bool NotSolved();

    int CountdownAtRead = 1;
    int64_t Counted = 0;
    int64_t TestedBase = 0; // TestedPositions - Counted
    int CounterAtRead = 0;  // RefreshCounter when Countdown was last set

    // What the game shows, as the search last wrote it there (or read it): the write-back
    // at a refresh changes only the squares and rows that differ.
    ReachedPosition Shown;
    alignas(8) uint8_t ShownPath[PathBytes] = {};

    void Settle();
    void WriteCounters();
    void ReadCounters();
    void WriteIntoGame(bool AfterTakeBack);
};

template <class Lists> bool BitboardSearch::Run(const Lists& With) {
    // The inner loop keeps the position in locals: the empty squares rather than the visited
    // ones, the depth, the countdown and the jumps still to try from the knight's square. They
    // reach the members only through the calls that show the position, by value, so that they
    // stay in registers.
    uint64_t Empty = ~Visited;
    uint64_t D = Depth;
    int Left = Countdown;
    int64_t Quick = 0; // Uncounted
    const uint64_t RootDepth = Root;

    // The root invocation.
    if (D < 1 || D > 64) return NotSolvedAt(Empty, D, Left, Quick + 1); // no knight
    const uint64_t RootCode = Path[D - 1];
    const bool RootOpen = (MaskByCode[RootCode] & Empty) != 0;
    // Success is tested before the stop request: a tour completed right after Stop counts.
    if (!RootOpen && D == 64) return SolvedAt(Empty, D, Left, Quick + 1);
    if (C.StopSolving) return NotSolvedAt(Empty, D, Left, Quick + 1);
    // The jumps still to try from the knight's square (row D - 1). The set of open targets
    // does not change while a position waits for its moves to be taken back.
    uint64_t List = RootOpen ? With.Open(RootCode, Empty) : 0;
    if (--Left == 0) [[unlikely]] {
        const bool Stop = RefreshAt(Empty, D, Left, Quick);
        Left = Countdown;
        Quick = 0;
        if (Stop) goto Unwind;
    }
    if (D == 63 && List != 0) {
        Path[D] = static_cast<uint8_t>(List);
        goto LastSquare;
    }

    for (;;) {
        while (List != 0) {
            const uint64_t Target = List & 0xFF;
            List >>= 8;
            // Its row of the move list, which stays as redo data when it is taken back.
            Path[D] = static_cast<uint8_t>(Target);
            if ((MaskByCode[Target] & Empty) == 0) {
                // With 63 squares on the board an open jump can only be to the last square,
                // which has no open jump: the tour.
                if (D == 63) [[unlikely]]
                    goto LastSquare;
                // A dead end: its invocation counts itself and may refresh; it tries nothing.
                if (--Left == 0) [[unlikely]] {
                    // Played for the moment of its refresh.
                    const bool Stop = RefreshAt(Empty ^ BitOf(Target), D + 1, Left, Quick);
                    Left = Countdown;
                    Quick = 0;
                    if (Stop) goto Unwind;
                }
                continue;
            }
            Rest[D] = List;
            // The square played is empty and the one taken back is not: one bit flips.
            Empty ^= BitOf(Target);
            ++D;
            List = With.Open(Target, Empty);
            if (--Left == 0) [[unlikely]] {
                const bool Stop = RefreshAt(Empty, D, Left, Quick);
                Left = Countdown;
                Quick = 0;
                if (Stop) goto Unwind;
            }
        }
        if (D == RootDepth) return NotSolvedAt(Empty, D, Left, Quick);
        --D;
        Empty ^= BitOf(Path[D]);
        List = Rest[D];
    }

Unwind:
    // After a stop request every invocation returns at once without trying a jump, except the
    // one that completes the tour; each waiting position still plays its remaining jumps.
    for (;;) {
        while (List != 0) {
            Path[D] = static_cast<uint8_t>(List);
            List >>= 8;
            if (D == 63) goto LastSquare;
            ++Quick;
        }
        if (D == RootDepth) return NotSolvedAt(Empty, D, Left, Quick);
        --D;
        Empty ^= BitOf(Path[D]);
        List = Rest[D];
    }

LastSquare:
    // The tour, its last square on its row already: its 64th invocation reports success before
    // anything else. Every square is visited now.
    return SolvedAt(0, D + 1, Left, Quick + 1);
}

// The loop with the PEXT instruction (SolverSearchPext.cpp); only for a processor that has it.
bool RunWithPext(BitboardSearch& Search);

} // namespace SolverSearchLoop
