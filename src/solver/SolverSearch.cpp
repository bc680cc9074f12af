// SPDX-License-Identifier: GPL-3.0-or-later
// SolverSearch: one invocation per position; the board is repainted, the progress shown and
// window events processed only every SolveRefresh + 1 invocations, or at success.
//
// The search runs on a compact position of its own: the visited squares as one 64-bit board,
// the squares of the move list as a stack of square indices, and per square its targets as a
// mask (the dead-end test) and in SolverJumps order (the order the jumps are tried). A jump
// counts exactly as ValidMove, the invocation it leads to and Undo would: a target that is a
// dead end is counted (and its move-list row written) without being played, since its
// invocation could do nothing but count itself (and refresh, which plays it for that moment).
// Whenever the game can be looked at, at every refresh, at success and when the search returns, the
// position is written into the game as the ValidMove and Undo calls that lead there would have left
// it; in between the game is not touched.
#include "solver/SolverSearch.h"

#include <array>
#include <bit>
#include <cstring>

#include "game/KnightJumps.h"

namespace {

// Every square's targets as a mask: the dead-end test is one AND.
constexpr std::array<uint64_t, 64> MakeTargetMasks() {
    std::array<uint64_t, 64> Masks{};
    for (int Square = 0; Square < 64; ++Square)
        for (int I = 0; I < JumpTable[Square].Count; ++I)
            Masks[Square] |= uint64_t{1} << JumpTable[Square].Index[I];
    return Masks;
}
constexpr std::array<uint64_t, 64> TargetMasks = MakeTargetMasks();

// The jumps as steps of the square index, in SolverJumps order: bit k of a position's jump
// set is jump k.
constexpr std::array<int8_t, 8> MakeSteps() {
    std::array<int8_t, 8> Steps{};
    for (int K = 0; K < 8; ++K)
        Steps[K] = static_cast<int8_t>(SolverJumps[K].DX * 8 + SolverJumps[K].DY);
    return Steps;
}
constexpr std::array<int8_t, 8> Steps = MakeSteps();

// The open targets of a square, as the set of its jumps in SolverJumps order. Rotating the
// mask of open targets right by (square - 17) puts the target of the jump with step s at bit
// s + 17 whatever the square (steps are -17..17; the targets off the board are never in the
// mask), and a multiplication gathers those eight bits into one distinct byte per set.
constexpr uint64_t JumpGather = 0x500400100500bc60;
constexpr uint64_t GatherIndex(uint64_t Rotated, uint64_t Gather = JumpGather) {
    return (Rotated * Gather) >> 56;
}

constexpr std::array<uint8_t, 256> MakeJumpSets() {
    std::array<uint8_t, 256> Sets{};
    std::array<bool, 256> Used{};
    for (int Set = 0; Set < 256; ++Set) {
        uint64_t Rotated = 0;
        for (int K = 0; K < 8; ++K)
            if (Set >> K & 1) Rotated |= uint64_t{1} << (Steps[K] + 17);
        const uint64_t Index = GatherIndex(Rotated);
        if (Used[Index]) throw "two jump sets gather to the same byte";
        Used[Index] = true;
        Sets[Index] = static_cast<uint8_t>(Set);
    }
    return Sets;
}
constexpr std::array<uint8_t, 256> JumpSets = MakeJumpSets();

// The first jump of a non-empty set. On x86-64 one bit scan gives it as a 64-bit index, where
// the compiler's own count adds a register clear and a sign extension on every position.
inline uint64_t FirstJump(uint64_t Jumps) {
#if defined(__x86_64__) && defined(__GNUC__)
    uint64_t Index;
    __asm__("bsfq %1, %0" : "=r"(Index) : "r"(Jumps) : "cc");
    return Index;
#else
    return static_cast<uint64_t>(std::countr_zero(Jumps));
#endif
}

// On x86-64 the rotation is spelled out: its count (Square + 47, which the instruction takes
// modulo 64) is then computed where it is needed instead of a copy of the target on every
// position.
inline uint64_t OpenJumps(uint64_t Square, uint64_t Open, uint64_t Gather = JumpGather) {
#if defined(__x86_64__) && defined(__GNUC__)
    uint64_t Rotated = Open;
    __asm__("rorq %%cl, %0" : "+r"(Rotated) : "c"(Square + 47) : "cc");
    return JumpSets[GatherIndex(Rotated, Gather)];
#else
    return JumpSets[GatherIndex(std::rotr(Open, static_cast<int>((Square - 17) & 63)), Gather)];
#endif
}

// For every square, the target of each jump (bit k of a jump set is jump k); 0 for a jump off
// the board, which never is in a set of open jumps.
constexpr std::array<std::array<uint8_t, 8>, 64> MakeJumpTargets() {
    std::array<std::array<uint8_t, 8>, 64> Targets{};
    for (int Square = 0; Square < 64; ++Square)
        for (int K = 0; K < 8; ++K) {
            const int X = Square / 8 + SolverJumps[K].DX, Y = Square % 8 + SolverJumps[K].DY;
            if (X >= 0 && X <= 7 && Y >= 0 && Y <= 7)
                Targets[Square][K] = static_cast<uint8_t>(SquareIndex(X, Y));
        }
    return Targets;
}
constexpr std::array<std::array<uint8_t, 8>, 64> JumpTargets = MakeJumpTargets();

constexpr uint8_t NoSquare = 0xFF; // a move-list row without a square
constexpr int Rows = 65;           // the 8×8 board's move list: 64 squares and the end row
constexpr int PathBytes = 72;      // the 65 rows, rounded up to whole 8-byte words

// The moments the search lets the window live: repaint, progress, pending events. At success
// the clock stops first, so the last events processed see the finished time.
void ShowSearch(GameState& G, SolverRefresh* Progress, bool StopClock) {
    G.SetNoRefresh(false);
    if (StopClock) G.SetClock(false);
    const bool Live = StopClock || !Progress || Progress->LiveRefresh();
    if (Live) G.Win().RestoreColors(-1, -1);
    if (Progress) Progress->UpdateProgress();
    if (Live) G.Plat().DoEvents();
    G.SetNoRefresh(true);
}

class BitboardSearch {
public:
    BitboardSearch(GameState& Game, SolveCounters& Counters, SolverRefresh* Refresh)
        : G(Game), C(Counters), Progress(Refresh) {
        for (int X = 0; X < 8; ++X)
            for (int Y = 0; Y < 8; ++Y)
                if (G.Board()[X][Y] != 0) Visited |= uint64_t{1} << SquareIndex(X, Y);
        std::memset(Path, NoSquare, sizeof Path);
        for (int Row = 0; Row < Rows; ++Row) {
            const MoveRow& R = G.MoveList()[Row];
            if (OnBoard(R.X, R.Y)) Path[Row] = static_cast<uint8_t>(SquareIndex(R.X, R.Y));
        }
        Root = Depth = G.TotalMoves();
        // The root position's square is the knight's; the take-backs return to it.
        if (Root >= 1 && Root <= 64)
            Path[Root - 1] = static_cast<uint8_t>(SquareIndex(G.KnightX(), G.KnightY()) & 63);
        ReadCounters();
    }

    bool Run();

private:
    GameState& G;
    SolveCounters& C;
    SolverRefresh* Progress;

    uint64_t Visited = 0;
    unsigned Depth = 0; // squares on the board (TotalMoves); the knight is on row Depth - 1
    unsigned Root = 0;
    alignas(8) uint8_t Path[PathBytes]; // the move list's rows, redo rows included
    uint8_t Rest[Rows] = {};            // per depth: the jumps still to try, as from OpenJumps

    // Counting. Every invocation that reaches the refresh test counts down Countdown, the
    // invocations left until the next refresh; the others (the root's quick answers, those
    // after a stop request) are counted in Uncounted. Settle folds both into Counted, the
    // invocations of this search.
    int Countdown = 1;
    int CountdownAtRead = 1;
    int64_t Uncounted = 0;
    int64_t Counted = 0;
    int64_t TestedBase = 0; // TestedPositions - Counted
    int CounterAtRead = 0;  // RefreshCounter when Countdown was last set

    void Settle() {
        const int Done = CountdownAtRead - Countdown;
        Counted += Done + Uncounted;
        Uncounted = 0;
        CounterAtRead += Done;
        CountdownAtRead = Countdown;
    }
    void WriteCounters() {
        Settle();
        C.TestedPositions = TestedBase + Counted;
        C.RefreshCounter = static_cast<int16_t>(CounterAtRead);
    }
    // SolveRefresh and the counters as the next invocation reads them (a refresh's handlers
    // may change them). A counter already past the interval refreshes at the next test.
    void ReadCounters() {
        TestedBase = C.TestedPositions - Counted;
        CounterAtRead = C.RefreshCounter;
        const int Left = Globals.SolveRefresh + 1 - CounterAtRead;
        Countdown = CountdownAtRead = Left < 1 ? 1 : Left;
    }

    // The refresh of the position just entered: true when a stop was requested during it.
    bool Refresh() {
        WriteCounters();
        C.RefreshCounter = 0;
        WriteIntoGame(false);
        ShowSearch(G, Progress, false);
        ReadCounters();
        return C.StopSolving;
    }
    bool Solved() {
        WriteCounters();
        WriteIntoGame(false);
        ShowSearch(G, Progress, true);
        return true;
    }
    bool NotSolved() {
        WriteCounters();
        WriteIntoGame(true);
        return false;
    }
    void WriteIntoGame(bool AfterTakeBack);
};

bool BitboardSearch::Run() {
    // The inner loop keeps the position in locals (registers): the empty squares rather than
    // the visited ones, the depth, the countdown, the knight's square as its row of targets and
    // the jumps still to try from it. The members get them only for the calls that write the
    // position into the game.
    uint64_t Empty = ~Visited;
    uint64_t D = Depth;
    int Left = Countdown;
    int64_t Quick = 0; // Uncounted
    const uint64_t RootDepth = Root;
    // The gathering constant in a register of its own: left to itself the compiler loads the
    // 64-bit constant again at every position (the empty statement hides its value).
    uint64_t Gather = JumpGather;
    __asm__("" : "+r"(Gather));
    const auto Store = [&] {
        Visited = ~Empty;
        Depth = static_cast<unsigned>(D);
        Countdown = Left;
        Uncounted = Quick;
    };
    // The square played is empty and the one taken back is not: one bit flips either way.
    const auto Play = [&](uint64_t Target) {
        Path[D] = static_cast<uint8_t>(Target);
        Empty ^= uint64_t{1} << Target;
        ++D;
    };
    const auto TakeBack = [&] {
        --D;
        Empty ^= uint64_t{1} << Path[D];
    };
    const auto RefreshHere = [&] {
        Store();
        const bool Stop = Refresh();
        Left = Countdown;
        Quick = 0;
        return Stop;
    };
    const auto SolvedHere = [&] {
        Store();
        return Solved();
    };
    const auto NotSolvedHere = [&] {
        Store();
        return NotSolved();
    };

    // The root invocation.
    if (D < 1 || D > 64) {
        ++Quick;
        return NotSolvedHere(); // no knight to search from
    }
    uint64_t Square = Path[D - 1];
    const uint64_t RootOpen = TargetMasks[Square] & Empty;
    // Success is tested before the stop request: a tour completed right after Stop counts.
    if (RootOpen == 0 && D == 64) {
        ++Quick;
        return SolvedHere();
    }
    if (C.StopSolving) {
        ++Quick;
        return NotSolvedHere();
    }
    // The jumps still to try from the knight's square (row D - 1). The set of open targets
    // does not change while a position waits for its moves to be taken back.
    const uint8_t* Targets = JumpTargets[Square].data();
    uint64_t Jumps = OpenJumps(Square, RootOpen);
    if (--Left == 0 && RefreshHere()) goto Unwind;
    if (D == 63 && Jumps != 0) {
        Path[D] = Targets[std::countr_zero(Jumps)];
        goto LastSquare;
    }

    for (;;) {
        while (Jumps != 0) {
            const uint64_t Target = Targets[FirstJump(Jumps)];
            Jumps &= Jumps - 1;
            // Its row of the move list, which stays as redo data when it is taken back.
            Path[D] = static_cast<uint8_t>(Target);
            const uint64_t Open = TargetMasks[Target] & Empty;
            if (Open == 0) {
                // With 63 squares on the board an open jump can only be to the last square,
                // which has no open jump: the tour.
                if (D == 63) goto LastSquare;
                // A dead end: its invocation counts itself and may refresh; it tries nothing.
                if (--Left == 0) {
                    Play(Target);
                    const bool Stop = RefreshHere();
                    TakeBack();
                    if (Stop) goto Unwind;
                }
                continue;
            }
            Rest[D] = static_cast<uint8_t>(Jumps);
            Play(Target);
            Targets = JumpTargets[Target].data();
            Jumps = OpenJumps(Target, Open, Gather);
            if (--Left == 0 && RefreshHere()) goto Unwind;
        }
        if (D == RootDepth) return NotSolvedHere();
        TakeBack();
        Targets = JumpTargets[Path[D - 1]].data();
        Jumps = Rest[D];
    }

Unwind:
    // After a stop request every invocation returns at once without trying a jump, except the
    // one that completes the tour; each waiting position still plays its remaining jumps.
    for (;;) {
        while (Jumps != 0) {
            const uint64_t Target = Targets[std::countr_zero(Jumps)];
            Jumps &= Jumps - 1;
            Path[D] = static_cast<uint8_t>(Target);
            if (D == 63) goto LastSquare;
            ++Quick;
        }
        if (D == Root) return NotSolvedHere();
        TakeBack();
        Targets = JumpTargets[Path[D - 1]].data();
        Jumps = Rest[D];
    }

LastSquare:
    // The tour, its last square on its row already: its 64th invocation reports success before
    // anything else. Every square is visited now.
    ++Quick;
    Empty = 0;
    ++D;
    return SolvedHere();
}

// The position as the game takes it: squares, move list, count, and how it was reached.
void BitboardSearch::WriteIntoGame(bool AfterTakeBack) {
    ReachedPosition Reached;
    Reached.Visited = Visited;
    for (int Row = 0; Row < Rows; ++Row) {
        const uint8_t Square = Path[Row];
        if (Square != NoSquare) Reached.MoveList[Row] = {SquareX(Square), SquareY(Square)};
    }
    Reached.TotalMoves = static_cast<int16_t>(Depth);
    Reached.StartMoves = static_cast<int16_t>(Root);
    // Every invocation but the root was reached by one move.
    Reached.MovesMade = Counted - 1;
    Reached.LastWasTakeBack = AfterTakeBack;
    G.SetPosition(Reached);
}

} // namespace

bool SolveTheGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    BitboardSearch Search(G, C, Progress);
    return Search.Run();
}

SolveProgressTexts CurrentSolveProgress(const GameState& G, const SolveCounters& C) {
    SolveProgressTexts Texts;
    Texts.Move = std::to_string(G.TotalMoves());
    const int Last = G.TotalMoves() - 1;
    if (Last >= 0 && Last < MoveListRows) {
        const MoveRow& Row = G.MoveList()[Last];
        const Variant& V = G.GameVariant();
        if (V.OnBoard(Row.X, Row.Y)) Texts.Position = V.SquareName(Row.X, Row.Y);
    }
    Texts.Tested = std::to_string(C.TestedPositions - 1);
    return Texts;
}
