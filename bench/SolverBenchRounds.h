// SPDX-License-Identifier: GPL-3.0-or-later
// SolverBenchRounds: time ratios of searches measured in interleaved rounds (each round runs
// every search once, one after the other, so a busy moment of the shared machine falls on all
// of them alike), printed as min/median/max over the rounds and judged on the median.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTargets.h"

// Seconds of wall-clock time.
inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The machine's load average over the last minute, as the kernel reports it ("?" elsewhere).
inline std::string LoadAverage() {
    std::ifstream In("/proc/loadavg");
    std::string One;
    return In >> One ? One : std::string("?");
}

// One ratio per round; speed of A per speed of B, so above 1 means A is faster.
class RoundRatios {
public:
    explicit RoundRatios(std::string What) : Name(std::move(What)) {}
    void Add(double Ratio) { Values.push_back(Ratio); }

    void Print() const {
        if (Values.empty()) return;
        std::vector<double> Sorted = Values;
        std::sort(Sorted.begin(), Sorted.end());
        std::printf("%s in time, %zu rounds: min %.3f, median %.3f, max %.3f (", Name.c_str(),
                    Sorted.size(), Sorted.front(), Median(), Sorted.back());
        for (size_t I = 0; I < Values.size(); ++I) std::printf("%s%.3f", I ? " " : "", Values[I]);
        std::printf(")\n");
        std::fflush(stdout);
    }
    // Judged on the median of the rounds.
    void Judge(BenchTargets& Targets, double AtLeast) const {
        Print();
        if (Values.empty()) {
            Targets.AtLeast(Name + ", rounds that finished", 0, 1, "rounds");
            return;
        }
        Targets.AtLeast(Name + ", median of the rounds", Median(), AtLeast, "of its speed");
    }
    double Median() const {
        std::vector<double> Sorted = Values;
        std::sort(Sorted.begin(), Sorted.end());
        const size_t N = Sorted.size();
        return N % 2 ? Sorted[N / 2] : (Sorted[N / 2 - 1] + Sorted[N / 2]) / 2;
    }

private:
    std::string Name;
    std::vector<double> Values;
};
