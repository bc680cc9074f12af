// SPDX-License-Identifier: GPL-3.0-or-later
// TourReasonsBench: which reason a player is given for a lost tour, and what finding it costs.
// Before the benchmark it plays 20,000 seeded random games to the knight's last jump, asks the
// tour engine about every position, and prints how often each reason comes first: at the move
// where a game's tour was lost (what the hint's box explains) and over every lost position of
// the games (what the tour status shows as the game goes on).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "BenchTargets.h"
#include "game/KnightJumps.h"
#include "solver/TourEngine.h"
#include "solver/TourReasons.h"

namespace {

constexpr int Games = 20'000;
constexpr auto Deadline = std::chrono::seconds(2);

struct Lost {
    uint64_t Visited;
    int Knight;
};

const char* const KindNames[] = {
    "no jump left",     "unreachable square", "single ways in",       "cut off from the knight",
    "split into parts", "colour parity",      "last square's colour", "search only"};
constexpr int Kinds = static_cast<int>(std::size(KindNames));

std::vector<Lost>& LostPositions() {
    static std::vector<Lost> Positions;
    return Positions;
}

void Survey() {
    std::mt19937_64 Random(20270103);
    TourEngine Engine;
    std::array<long, Kinds> AtTheLoss{}, Everywhere{};
    long Unknown = 0;
    for (int Game = 0; Game < Games; ++Game) {
        int Knight = static_cast<int>(Random() % 64);
        uint64_t Visited = uint64_t{1} << Knight;
        bool Doomed = false;
        for (;;) {
            // Once lost, lost for good: the engine is asked until the first refutation.
            if (!Doomed && Visited != ~uint64_t{0}) {
                const TourVerdict Verdict =
                    Engine.Decide(Visited, Knight, TourEngine::Clock::now() + Deadline).Verdict;
                if (Verdict == TourVerdict::Unknown) {
                    ++Unknown;
                    break;
                }
                if (Verdict == TourVerdict::Impossible) {
                    Doomed = true;
                    ++AtTheLoss[static_cast<int>(ExplainLoss(Visited, Knight).Kind)];
                }
            }
            if (Doomed) {
                ++Everywhere[static_cast<int>(ExplainLoss(Visited, Knight).Kind)];
                LostPositions().push_back({Visited, Knight});
            }
            const JumpTargets& T = JumpTable[Knight];
            int Open[8], N = 0;
            for (int I = 0; I < T.Count; ++I)
                if (!(Visited >> T.Index[I] & 1)) Open[N++] = T.Index[I];
            if (N == 0) break;
            Knight = Open[Random() % N];
            Visited |= uint64_t{1} << Knight;
        }
    }
    long First = 0, All = 0;
    for (int K = 0; K < Kinds; ++K) First += AtTheLoss[K], All += Everywhere[K];
    std::printf("Reasons for a lost tour, %d random games (%ld undecided in time)\n", Games,
                Unknown);
    std::printf("  %-24s %16s %22s\n", "first reason", "at the loss", "every lost position");
    for (int K = 0; K < Kinds; ++K)
        std::printf("  %-24s %8ld %6.2f %% %12ld %6.2f %%\n", KindNames[K], AtTheLoss[K],
                    100.0 * AtTheLoss[K] / (First ? First : 1), Everywhere[K],
                    100.0 * Everywhere[K] / (All ? All : 1));
    std::fflush(stdout);
}

void BM_ExplainLoss(benchmark::State& State) {
    const std::vector<Lost>& Positions = LostPositions();
    size_t I = 0;
    for (auto _ : State) {
        const Lost& P = Positions[I++ % Positions.size()];
        benchmark::DoNotOptimize(ExplainLoss(P.Visited, P.Knight));
    }
}
BENCHMARK(BM_ExplainLoss);

} // namespace

int main(int argc, char** argv) {
    Survey();
    return RunQuietBenchmarks(argc, argv) ? 0 : 1;
}
