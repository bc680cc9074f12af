// SPDX-License-Identifier: GPL-3.0-or-later
// SolverBench: how fast the search runs, measured against a tight depth-first search on plain
// arrays that tries the same jumps in the same order (the yardstick) and against the same search
// playing every position through ValidMove and Undo on the live game; what one move with its
// take-back costs; and a fixed search of some 2 million positions from A8 for callgrind
// (bench/SolverCallgrind.sh counts its instructions per position).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "LiveSearchReference.h"
#include "SilentSeam.h"
#include "game/GameState.h"
#include "solver/SolverSearch.h"

namespace {

constexpr int64_t PositionsPerRun = 200'000'000;

// ---------------------------------------------------------------- the yardstick

// The same search on a plain 2-D board: count at entry, success before stop, the stop test at
// the refresh interval, the jumps in the solver's order. Nothing else.
struct PlainSearch {
    std::array<std::array<int8_t, 8>, 64> Targets{};
    std::array<int8_t, 64> Count{};
    std::array<bool, 64> Visited{};
    int Moves = 0;
    int64_t Tested = 0;
    int64_t Limit = 0;
    int RefreshCounter = 0;
    int Refresh = 32000;
    bool Stop = false;

    PlainSearch() {
        const int Jumps[8][2] = {{1, 2},  {2, 1},  {-1, 2},  {-2, 1},
                                 {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
        for (int X = 0; X < 8; ++X)
            for (int Y = 0; Y < 8; ++Y)
                for (const auto& J : Jumps) {
                    const int TX = X + J[0], TY = Y + J[1];
                    if (TX >= 0 && TX < 8 && TY >= 0 && TY < 8)
                        Targets[X * 8 + Y][Count[X * 8 + Y]++] = static_cast<int8_t>(TX * 8 + TY);
                }
    }

    bool Solve(int Square) {
        ++Tested;
        bool Open = false;
        for (int I = 0; I < Count[Square] && !Open; ++I) Open = !Visited[Targets[Square][I]];
        if (!Open && Moves == 64) return true;
        if (Stop) return false;
        if (++RefreshCounter > Refresh) {
            RefreshCounter = 0;
            if (Tested >= Limit) Stop = true;
        }
        for (int I = 0; I < Count[Square]; ++I) {
            const int Next = Targets[Square][I];
            if (Visited[Next]) continue;
            Visited[Next] = true;
            ++Moves;
            if (Solve(Next)) return true;
            --Moves;
            Visited[Next] = false;
        }
        return false;
    }
};

// ---------------------------------------------------------------- benchmarks

// The search as Start runs it, without a window, from the preset first square A8.
void BM_BareSearch(benchmark::State& State) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    int64_t Positions = 0;
    for (auto _ : State) {
        ReadyAtA8(G, C, 32000);
        StopAfter Stop(C, PositionsPerRun);
        benchmark::DoNotOptimize(SolveTheGameNoRefresh(G, C, &Stop));
        Positions += C.TestedPositions;
    }
    State.SetItemsProcessed(Positions);
    State.counters["moves_left"] = G.TotalMoves(); // 1: unwound to the root
}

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

void BM_PlainYardstick(benchmark::State& State) {
    int64_t Positions = 0;
    for (auto _ : State) {
        PlainSearch S;
        S.Limit = PositionsPerRun;
        S.Visited[0] = true;
        S.Moves = 1;
        benchmark::DoNotOptimize(S.Solve(0));
        Positions += S.Tested;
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
        PlainSearch S;
        S.Limit = 5'000'000;
        S.Refresh = 1000;
        S.Visited[0] = true;
        S.Moves = 1;
        S.Solve(0);
        Same = Same && S.Tested == Bare && Live == Bare;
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
        G.Undo();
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

// Five runs each (the machine is shared: read the medians).
BENCHMARK(BM_BareSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_PlainYardstick)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LiveMovesSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SameTree)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TwoMillionFromA8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MoveAndTakeBack)->Arg(1)->Arg(2)->Arg(20);
BENCHMARK(BM_CheckIfGameOver);

int main(int argc, char** argv) { return RunQuietBenchmarks(argc, argv) ? 0 : 1; }
