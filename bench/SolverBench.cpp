// SPDX-License-Identifier: GPL-3.0-or-later
// SolverBench: how fast the search runs, measured in time against a tight bitboard search of
// the same tree written apart from it (the yardstick, SolverBenchYardstick.h) in interleaved
// rounds, and against the same search playing every position through ValidMove and Undo on the
// live game; what one move with its take-back costs; and a fixed search of some 2 million
// positions from A8 for callgrind (bench/SolverCallgrind.sh counts its instructions per
// position). The bare search's speed per the yardstick's is judged against its target.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "LiveSearchReference.h"
#include "SilentSeam.h"
#include "SolverBenchRounds.h"
#include "SolverBenchYardstick.h"
#include "game/GameState.h"
#include "solver/SolverSearch.h"

namespace {

constexpr int64_t PositionsPerRun = 200'000'000;

// ---------------------------------------------------------------- benchmarks

// The same search playing every position through ValidMove and Undo on the live game.
void BM_LiveMovesSearch(benchmark::State& State) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    int64_t Positions = 0;
    for (auto _ : State) {
        ReadyAtA8(G, C, 32000);
        StopAfter Stop(C, PositionsPerRun / 4);
        benchmark::DoNotOptimize(LiveSearchReference::Solve(G, C, &Stop));
        Positions += C.TestedPositions;
    }
    State.SetItemsProcessed(Positions);
}

// All three must walk the same tree: stopped at the same count they have tested the same
// number of positions. Reported as a counter (1 when they agree) so a drift is visible.
void BM_SameTree(benchmark::State& State) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    bool Same = true;
    for (auto _ : State) {
        ReadyAtA8(G, C, 1000);
        StopAfter Stop(C, 5'000'000);
        SolveTheGameNoRefresh(G, C, &Stop);
        const int64_t Bare = C.TestedPositions;
        ReadyAtA8(G, C, 1000);
        LiveSearchReference::Solve(G, C, &Stop);
        const int64_t Live = C.TestedPositions;
        Same = Same && Live == Bare;
        if (BitboardYardstick::Available()) {
            BitboardYardstick S;
            S.Solve(0, 1, 1, 1000, 5'000'000);
            Same = Same && S.Tested == Bare;
        }
    }
    if (!Same) State.SkipWithError("the searches and the yardstick walked different trees");
    State.counters["same_tree"] = Same ? 1 : 0;
}

// A fixed bare search from A8, stopped at the first refresh past 2 million positions (Solve
// Refresh 1000): the run bench/SolverCallgrind.sh counts. "positions" is its exact count.
void BM_TwoMillionFromA8(benchmark::State& State) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    for (auto _ : State) {
        ReadyAtA8(G, C, 1000);
        StopAfter Stop(C, 2'000'000);
        benchmark::DoNotOptimize(SolveTheGameNoRefresh(G, C, &Stop));
    }
    State.counters["positions"] = static_cast<double>(C.TestedPositions);
}

// The yardstick over the same positions, for the callgrind count beside the search's.
void BM_YardstickTwoMillionFromA8(benchmark::State& State) {
    if (!BitboardYardstick::Available()) {
        State.SkipWithError("this processor has no PEXT");
        return;
    }
    BitboardYardstick Yardstick;
    for (auto _ : State) benchmark::DoNotOptimize(Yardstick.Solve(0, 1, 1, 1000, 2'000'000));
    State.counters["positions"] = static_cast<double>(Yardstick.Tested);
}

// One move and its take-back after Arg moves of the solver's tour from A8 (with 1 move the
// pair crosses the point where Undo and the other per-game commands switch on and off).
void BM_MoveAndTakeBack(benchmark::State& State) {
    static const int16_t Tour[] = {0, 0, 1, 2, 0, 4, 1, 6, 3, 7, 5, 6, 7, 7, 6, 5, 5, 7, 7, 6,
                                   6, 4, 7, 2, 6, 0, 4, 1, 2, 0, 0, 1, 1, 3, 0, 5, 1, 7, 2, 5,
                                   0, 6, 2, 7, 4, 6, 6, 7, 7, 5, 6, 3, 7, 1, 5, 0, 6, 2, 7, 0};
    const int Before = static_cast<int>(State.range(0));
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    ReadyAtA8(G, C, 32000);
    for (int I = 1; I < Before; ++I) G.ValidMove(Tour[2 * I], Tour[2 * I + 1]);
    const int16_t X = Tour[2 * Before], Y = Tour[2 * Before + 1];
    for (auto _ : State) {
        G.ValidMove(X, Y);
        G.mnuEditUndo_Click();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_CheckIfGameOver(benchmark::State& State) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    ReadyAtA8(G, C, 32000);
    int16_t X = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(G.CheckIfGameOver(X, 3));
        X = static_cast<int16_t>((X + 1) & 7);
    }
}

} // namespace

// The live search three times (the machine is shared: read the median).
BENCHMARK(BM_LiveMovesSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SameTree)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TwoMillionFromA8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_YardstickTwoMillionFromA8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MoveAndTakeBack)->Arg(1)->Arg(2)->Arg(20);
BENCHMARK(BM_CheckIfGameOver);

// ---------------------------------------------------------------- the judged rounds

// The bare search as Start runs it, without a window, from the preset first square A8, and the
// yardstick over the same positions, one after the other in every round. Both stop at the
// first refresh past PositionsPerRun positions (Solve Refresh 32000) and unwind from there.
void BareAgainstYardstick(BenchTargets& Targets, int Rounds) {
    if (!BitboardYardstick::Available()) {
        std::printf("bare search per yardstick: not measured, this processor has no PEXT\n");
        Targets.AtLeast("bare search per yardstick, rounds that ran", 0, 1, "rounds");
        return;
    }
    std::printf("bare search against the yardstick from A8, %d rounds (load average %s)\n", Rounds,
                LoadAverage().c_str());
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    BitboardYardstick Yardstick;
    RoundRatios PerYardstick("bare search per yardstick");
    // The loop for every processor, which runs where PEXT is missing: shown, not judged.
    RoundRatios PortablePerYardstick("bare search with the portable loop per yardstick");
    for (int Round = 0; Round < Rounds; ++Round) {
        ReadyAtA8(G, C, 32000);
        StopAfter PortableStop(C, PositionsPerRun);
        double Begin = WallSeconds();
        benchmark::DoNotOptimize(SolverLoops::SolvePortable(G, C, &PortableStop));
        const double Portable = WallSeconds() - Begin;
        const int64_t PortableTested = C.TestedPositions;
        ReadyAtA8(G, C, 32000);
        StopAfter Stop(C, PositionsPerRun);
        Begin = WallSeconds();
        benchmark::DoNotOptimize(SolveTheGameNoRefresh(G, C, &Stop));
        const double Bare = WallSeconds() - Begin;
        Begin = WallSeconds();
        benchmark::DoNotOptimize(Yardstick.Solve(0, 1, 1, 32000, PositionsPerRun));
        const double Plain = WallSeconds() - Begin;
        if (Yardstick.Tested != C.TestedPositions || PortableTested != C.TestedPositions ||
            G.TotalMoves() != 1) {
            std::printf("round %d: the bare search tested %lld positions, the yardstick %lld\n",
                        Round + 1, static_cast<long long>(C.TestedPositions),
                        static_cast<long long>(Yardstick.Tested));
            Targets.AtLeast("bare search and yardstick on the same tree", 0, 1, "");
            return;
        }
        std::printf(
            "round %d: %lld positions, bare %.3f s (portable loop %.3f s), yardstick %.3f s\n",
            Round + 1, static_cast<long long>(C.TestedPositions), Bare, Portable, Plain);
        PerYardstick.Add(Plain / Bare);
        PortablePerYardstick.Add(Plain / Portable);
    }
    std::printf("load average after the rounds %s; the search runs the %s loop\n",
                LoadAverage().c_str(), SolverLoops::PextInUse() ? "PEXT" : "portable");
    PortablePerYardstick.Print();
    PerYardstick.Judge(Targets, 1.0);
}

int main(int argc, char** argv) {
    // Only the whole program's run is judged; a run of some benchmarks (callgrind's) is not.
    bool Filtered = false;
    for (int I = 1; I < argc; ++I)
        Filtered = Filtered || std::string(argv[I]).rfind("--benchmark_filter=", 0) == 0;
    if (!RunQuietBenchmarks(argc, argv)) return 1;
    if (Filtered) return 0;
    BenchTargets Targets;
    BareAgainstYardstick(Targets, 7);
    return Targets.ExitCode();
}
