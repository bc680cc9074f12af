// SPDX-License-Identifier: GPL-3.0-or-later
// BenchTargets: how a benchmark program judges itself. Each figure with a target is printed on
// a line of its own, "figure, target, met" or "... missed", and the program's exit status is
// non-zero when one was missed. QuietContext keeps the benchmark library's own preamble (the
// machine and a warning about how the library itself was built) out of the output.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

class BenchTargets {
public:
    // Met when Value <= Limit.
    void AtMost(const std::string& Figure, double Value, double Limit, const char* Unit) {
        Judge(Figure, Value, "at most", Limit, Unit, Value <= Limit);
    }
    // Met when Value >= Limit.
    void AtLeast(const std::string& Figure, double Value, double Limit, const char* Unit) {
        Judge(Figure, Value, "at least", Limit, Unit, Value >= Limit);
    }
    bool AllMet() const { return Missed == 0; }
    int ExitCode() const { return Missed == 0 ? 0 : 1; }

private:
    int Missed = 0;
    void Judge(const std::string& Figure, double Value, const char* Relation, double Limit,
               const char* Unit, bool Met) {
        if (!Met) ++Missed;
        std::printf("%s %s, target %s %s %s, %s\n", Figure.c_str(), Number(Value).c_str(), Relation,
                    Number(Limit).c_str(), Unit, Met ? "met" : "missed");
        std::fflush(stdout);
    }
    static std::string Number(double Value) {
        char Text[64];
        std::snprintf(Text, sizeof Text, "%.6g", Value);
        return Text;
    }
};

// The console reporter without the library's context block; in colour on a terminal only.
class QuietContext : public benchmark::ConsoleReporter {
public:
    QuietContext() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
    bool ReportContext(const Context&) override { return true; }
};

// Runs the registered benchmarks with the quiet console reporter; false when arguments were
// not understood.
// A run asked for another format (--benchmark_format=json) gets the library's own reporter.
inline bool RunQuietBenchmarks(int& Argc, char** Argv) {
    bool Console = true;
    for (int I = 1; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        const std::string Format = "--benchmark_format=";
        if (Arg.rfind(Format, 0) == 0 && Arg != Format + "console") Console = false;
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return false;
    QuietContext Reporter;
    if (Console)
        benchmark::RunSpecifiedBenchmarks(&Reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}
