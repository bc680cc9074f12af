// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsBench: what recording a game costs at its end. Before the benchmarks it plays 300
// seeded random 8×8 games to the knight's last jump and times the analysis of where each one's
// tour was lost (the part that runs before the Game Over window opens), with min, median and
// max, and how often the analysis ran into its deadline. Then the file's update at its bound
// (read, parse, add, write) and the figures of a configuration over the bound's records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

#include "BenchTargets.h"
#include "game/Configuration.h"
#include "game/KnightJumps.h"
#include "solver/VariantTourEngine.h"
#include "stats/GameStatistics.h"
#include "stats/StatisticsRecorder.h"

namespace {

constexpr int Games = 300;
const std::string Classic = "8x8 Knight any easy";

void SurveyAnalysis(BenchTargets& Targets) {
    std::mt19937_64 Random(20270104);
    VariantTourEngine Engine;
    const Variant V;
    std::vector<double> Milliseconds;
    int Unknown = 0;
    for (int Game = 0; Game < Games; ++Game) {
        int Knight = static_cast<int>(Random() % 64);
        uint64_t Visited = uint64_t{1} << Knight;
        std::vector<int> Squares{Knight};
        for (;;) {
            const JumpTargets& T = JumpTable[Knight];
            int Open[8], N = 0;
            for (int I = 0; I < T.Count; ++I)
                if (!(Visited >> T.Index[I] & 1)) Open[N++] = T.Index[I];
            if (N == 0) break;
            Knight = Open[Random() % N];
            Visited |= uint64_t{1} << Knight;
            Squares.push_back(Knight);
        }
        if (Squares.size() == 64) continue;
        const auto Start = std::chrono::steady_clock::now();
        const VariantAnalysis A = AnalyseVariantGame(
            Engine, V, Squares,
            TourEngine::Clock::now() +
                std::chrono::milliseconds(StatisticsRecorder::AnalysisMilliseconds));
        Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
                .count());
        if (A.Verdict != TourVerdict::Impossible || A.LastPossibleMove < 0) ++Unknown;
    }
    std::sort(Milliseconds.begin(), Milliseconds.end());
    std::printf("Where the tour was lost, %zu random 8x8 dead ends: min %.3f ms, median %.3f ms, "
                "max %.3f ms; %d not found within %d ms\n",
                Milliseconds.size(), Milliseconds.front(), Milliseconds[Milliseconds.size() / 2],
                Milliseconds.back(), Unknown, StatisticsRecorder::AnalysisMilliseconds);
    // The deadline bounds the wait; the median game should not come near it.
    Targets.AtMost("loss analysis, median game", Milliseconds[Milliseconds.size() / 2], 50, "ms");
    std::fflush(stdout);
}

GameRecord Game(int I) {
    GameRecord R;
    R.Key = Classic;
    R.Stamp = I;
    R.Filled = 1 + I % 64;
    R.Time = 20 * I;
    R.Ended = true;
    R.Completed = R.Filled == 64;
    R.EndSquare = I % 64;
    if (!R.Completed) {
        R.LostMove = 1;
        R.LostSquare = 0;
    }
    return R;
}

std::string FullFileIn(const std::filesystem::path& Folder) {
    std::vector<GameRecord> Full;
    for (size_t I = 0; I < StatisticsFile::KeptPerConfiguration; ++I)
        Full.push_back(Game(static_cast<int>(I)));
    // Other configurations up to the whole bound.
    for (size_t I = Full.size(); I < StatisticsFile::KeptInAll; ++I) {
        GameRecord R = Game(static_cast<int>(I));
        R.Key = std::to_string(3 + I % 14) + "x3 Knight any easy";
        R.Filled = 1;
        R.EndSquare = 0;
        R.LostSquare = 0;
        Full.push_back(R);
    }
    const std::string Path = (Folder / StatisticsFile::FileName).string();
    FILE* F = std::fopen(Path.c_str(), "wb");
    const std::string Text = FormatStatistics(Full);
    std::fwrite(Text.data(), 1, Text.size(), F);
    std::fclose(F);
    return Path;
}

// One game recorded into a file at its bound: the update the end of every game makes.
void BM_RecordIntoAFullFile(benchmark::State& State) {
    const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("calvetra-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    const std::string Path = FullFileIn(Folder);
    int I = 100000;
    for (auto _ : State) benchmark::DoNotOptimize(RecordGame(Path, Game(I++)).Written);
    std::filesystem::remove_all(Folder);
}
BENCHMARK(BM_RecordIntoAFullFile)->Unit(benchmark::kMillisecond);

// The figures the window shows for a configuration, over a file at its bound.
void BM_FiguresOfAConfiguration(benchmark::State& State) {
    std::vector<GameRecord> Records;
    for (size_t I = 0; I < StatisticsFile::KeptInAll; ++I)
        Records.push_back(Game(static_cast<int>(I)));
    BoundStatistics(Records);
    for (auto _ : State) benchmark::DoNotOptimize(FiguresOf(Records, Classic).MedianTime);
}
BENCHMARK(BM_FiguresOfAConfiguration)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    BenchTargets Targets;
    SurveyAnalysis(Targets);
    const bool Ran = RunQuietBenchmarks(argc, argv);
    return Ran ? Targets.ExitCode() : 1;
}
