// SPDX-License-Identifier: GPL-3.0-or-later
// SolverSearch: one invocation per position; the board is repainted, the progress shown and
// window events processed only every SolveRefresh + 1 invocations, or at success.
//
// The search runs on a compact position of its own (SolverSearchLoop.h): the visited squares as
// one 64-bit board, the squares of the move list as a stack of square codes, and per depth the
// jumps still to try as a packed list. A jump counts exactly as ValidMove, the invocation it
// leads to and Undo would: a target that is a dead end is counted (and its move-list row
// written) without being played, since its invocation could do nothing but count itself (and
// refresh, which plays it for that moment). Whenever the game can be looked at, at every
// refresh, at success and when the search returns, the position is written into the game as the
// ValidMove and Undo calls that lead there would have left it; in between the game is not
// touched. That write-back changes only what differs from the last one.
//
// The loop is built twice: here for every processor, where a multiplication gathers a square's
// open targets into one byte that picks their list, and in SolverSearchPext.cpp with the PEXT
// instruction, which the search uses when the processor has it.
#include "solver/SolverSearch.h"

#include <bit>
#include <cstring>

#include "solver/SolverSearchLoop.h"

using namespace SolverSearchLoop;

namespace {

// ---------------------------------------------------------------- the portable lists

// The jumps as steps of the square index, in SolverJumps order.
constexpr std::array<int8_t, 8> MakeSteps() {
    std::array<int8_t, 8> Steps{};
    for (int K = 0; K < 8; ++K)
        Steps[K] = static_cast<int8_t>(SolverJumps[K].DX * 8 + SolverJumps[K].DY);
    return Steps;
}
constexpr std::array<int8_t, 8> Steps = MakeSteps();

// Rotating the mask of open targets right by (square - 17) puts the target of the jump with
// step s at bit s + 17 whatever the square (steps are -17..17; the targets off the board are
// never in the mask), and a multiplication gathers those eight bits into one distinct byte per
// set of jumps.
constexpr uint64_t JumpGather = 0x500400100500bc60;
constexpr uint64_t GatherIndex(uint64_t Rotated) { return (Rotated * JumpGather) >> 56; }

// The set of jumps (bit k for SolverJumps[k]) behind each gathered byte.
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

// Every square's list for each gathered byte. Filled at the first search that uses it (too
// much work for a compiler's constant evaluation, and the processors with PEXT never need it).
using GatheredLists = std::array<std::array<uint64_t, 256>, 64>;
void FillGatheredLists(GatheredLists& Lists) {
    constexpr std::array<uint8_t, 256> Sets = MakeJumpSets();
    for (int Square = 0; Square < 64; ++Square)
        for (int Index = 0; Index < 256; ++Index)
            Lists[Square][Index] = ListOfJumps(Square, Sets[Index]);
}
const GatheredLists& Gathered() {
    static GatheredLists Lists;
    static const bool Filled = (FillGatheredLists(Lists), true);
    (void)Filled;
    return Lists;
}

struct PortableLists {
    const GatheredLists& Lists;
    uint64_t Open(uint64_t Code, uint64_t Empty) const {
        const int Square = SquareOf(Code);
        const uint64_t Open = MaskByCode[Code] & Empty;
        return Lists[Square][GatherIndex(std::rotr(Open, (Square - 17) & 63))];
    }
};

// ---------------------------------------------------------------- the choice of loop

enum class Loop { Portable, Pext };

bool ProcessorHasPext() {
#if defined(CALVETRA_PEXT_BUILD)
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}
// Chosen at the first search.
Loop ChosenLoop() {
    static const Loop Chosen = ProcessorHasPext() ? Loop::Pext : Loop::Portable;
    return Chosen;
}

bool RunLoop(BitboardSearch& Search, Loop With) {
#if defined(CALVETRA_PEXT_BUILD)
    if (With == Loop::Pext) return RunWithPext(Search);
#else
    (void)With;
#endif
    return Search.Run(PortableLists{Gathered()});
}

} // namespace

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

// ---------------------------------------------------------------- the search's state

namespace SolverSearchLoop {

BitboardSearch::BitboardSearch(GameState& Game, SolveCounters& Counters, SolverRefresh* Refresh)
    : G(Game), C(Counters), Progress(Refresh) {
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y)
            if (G.Board()[X][Y] != 0) Visited |= uint64_t{1} << SquareIndex(X, Y);
    for (int Row = 0; Row < Rows; ++Row) {
        const MoveRow& R = G.MoveList()[Row];
        Shown.MoveList[Row] = R;
        if (OnBoard(R.X, R.Y)) Path[Row] = static_cast<uint8_t>(CodeOf(SquareIndex(R.X, R.Y)));
    }
    // The game as it is now: the first write-back changes what differs from it.
    Shown.Visited = Visited;
    std::memcpy(ShownPath, Path, sizeof Path);
    Root = Depth = static_cast<unsigned>(G.TotalMoves());
    // The root position's square is the knight's; the take-backs return to it.
    if (Root >= 1 && Root <= 64)
        Path[Root - 1] = static_cast<uint8_t>(CodeOf(SquareIndex(G.KnightX(), G.KnightY()) & 63));
    ReadCounters();
}

void BitboardSearch::Settle() {
    const int StepsTaken = CountdownAtRead - Countdown;
    Counted += StepsTaken + Uncounted;
    Uncounted = 0;
    CounterAtRead += StepsTaken;
    CountdownAtRead = Countdown;
}

void BitboardSearch::WriteCounters() {
    Settle();
    C.TestedPositions = TestedBase + Counted;
    C.RefreshCounter = static_cast<int16_t>(CounterAtRead);
}

// SolveRefresh and the counters as the next invocation reads them (a refresh's handlers may
// change them). A counter already past the interval refreshes at the next test.
void BitboardSearch::ReadCounters() {
    TestedBase = C.TestedPositions - Counted;
    CounterAtRead = C.RefreshCounter;
    const int Left = Globals.SolveRefresh + 1 - CounterAtRead;
    Countdown = CountdownAtRead = Left < 1 ? 1 : Left;
}

bool BitboardSearch::Refresh() {
    WriteCounters();
    C.RefreshCounter = 0;
    WriteIntoGame(false);
    ShowSearch(G, Progress, false);
    ReadCounters();
    return C.StopSolving;
}

bool BitboardSearch::Solved() {
    WriteCounters();
    WriteIntoGame(false);
    ShowSearch(G, Progress, true);
    return true;
}

bool BitboardSearch::NotSolved() {
    WriteCounters();
    WriteIntoGame(true);
    return false;
}

// The position as the game takes it: squares, move list, count, and how it was reached. Only
// the squares and the rows that changed since the last write-back are handed over.
void BitboardSearch::WriteIntoGame(bool AfterTakeBack) {
    Shown.ChangedSquares = Visited ^ Shown.Visited;
    Shown.Visited = Visited;
    int First = PathBytes, End = 0;
    for (int Word = 0; Word < PathWords; ++Word) {
        uint64_t Now, Before;
        std::memcpy(&Now, Path + 8 * Word, 8);
        std::memcpy(&Before, ShownPath + 8 * Word, 8);
        const uint64_t Differ = Now ^ Before;
        if (Differ == 0) continue;
        // The path's bytes are in memory order, the first row in the lowest address.
        const int Low =
            8 * Word + (std::endian::native == std::endian::little ? std::countr_zero(Differ) / 8
                                                                   : std::countl_zero(Differ) / 8);
        const int High = 8 * Word + (std::endian::native == std::endian::little
                                         ? 7 - std::countl_zero(Differ) / 8
                                         : 7 - std::countr_zero(Differ) / 8);
        if (First == PathBytes) First = Low;
        End = High + 1;
    }
    if (End > Rows) End = Rows;
    for (int Row = First; Row < End; ++Row) {
        const uint8_t Code = Path[Row];
        if (Code != ShownPath[Row])
            Shown.MoveList[Row] = Code == NoSquare
                                      ? MoveRow{}
                                      : MoveRow{SquareX(static_cast<int16_t>(SquareOf(Code))),
                                                SquareY(static_cast<int16_t>(SquareOf(Code)))};
        ShownPath[Row] = Code;
    }
    Shown.FirstChangedRow = static_cast<int16_t>(First < End ? First : 0);
    Shown.EndChangedRow = static_cast<int16_t>(First < End ? End : 0);
    Shown.TotalMoves = static_cast<int16_t>(Depth);
    Shown.StartMoves = static_cast<int16_t>(Root);
    // Every invocation but the root was reached by one move.
    Shown.MovesMade = Counted - 1;
    Shown.LastWasTakeBack = AfterTakeBack;
    G.SetPosition(Shown);
}

} // namespace SolverSearchLoop

bool SolveTheGameNoRefresh(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    BitboardSearch Search(G, C, Progress);
    return RunLoop(Search, ChosenLoop());
}

namespace SolverLoops {

bool PextInUse() { return ChosenLoop() == Loop::Pext; }

bool SolvePortable(GameState& G, SolveCounters& C, SolverRefresh* Progress) {
    BitboardSearch Search(G, C, Progress);
    return RunLoop(Search, Loop::Portable);
}

} // namespace SolverLoops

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
