// TourEngineBench: how fast the tour engine decides positions of random play. Before the
// benchmarks run, it decides 10,000 positions (a seeded random first square, random jumps, a
// prefix of random length 1..63; positions without a jump left are skipped) against the hint's
// 2-second deadline and prints the counts, the median, the median of the possible ones, the
// 99.9th percentile and the five slowest with their moves; then it follows the engine's
// completion from each of the 64 first squares of an empty board and checks the tour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "game/KnightJumps.h"
#include "shared/Squares.h"
#include "solver/TourEngine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int PositionCount = 10'000;
// Added to the current time at each Decide call, so it bounds one decision, not a whole run.
constexpr auto HintDeadline = std::chrono::seconds(2);

// The mask and the knight's square are both worked out from Moves, so they can't disagree. Moves
// must hold at least one square before Knight is called.
struct Position {
    std::vector<int> Moves; // square indices, the knight on the last
    uint64_t Visited() const { return VisitedMask(Moves.data(), static_cast<int>(Moves.size())); }
    int Knight() const { return Moves.back(); }
};

// Bit S of Visited stands for square index S. The shift binds tighter than the &, so each test
// reads just the target's bit.
bool HasJump(uint64_t Visited, int Square) {
    const JumpTargets& T = JumpTable[Square];
    for (int I = 0; I < T.Count; ++I)
        if (!(Visited >> T.Index[I] & 1)) return true;
    return false;
}

// Draws whole candidates and throws away the unusable ones until Count are kept. The generator's
// raw output is reduced with %, so a seed gives the same positions with any standard library. A
// smaller Count with the same seed gives the first part of the same list.
std::vector<Position> RandomPlayPositions(uint64_t Seed, int Count) {
    std::mt19937_64 Random(Seed);
    std::vector<Position> Positions;
    while (static_cast<int>(Positions.size()) < Count) {
        // The remainder is 0..62, so the length is 1..63 and at least one square is still
        // unvisited.
        const int Length = static_cast<int>(Random() % 63) + 1;
        Position P;
        P.Moves.push_back(static_cast<int>(Random() % 64));
        uint64_t Visited = uint64_t{1} << P.Moves[0];
        while (static_cast<int>(P.Moves.size()) < Length) {
            const JumpTargets& T = JumpTable[P.Moves.back()];
            int Open[8], N = 0;
            for (int I = 0; I < T.Count; ++I)
                if (!(Visited >> T.Index[I] & 1)) Open[N++] = T.Index[I];
            // A dead end leaves Moves shorter than Length, which the test after the loop uses to
            // reject the candidate.
            if (N == 0) break;
            const int Next = Open[Random() % N];
            P.Moves.push_back(Next);
            Visited |= uint64_t{1} << Next;
        }
        // A walk meant for 40 squares that sticks at 35 is dropped, not kept as a shorter one, and
        // a new length is drawn. HasJump also drops walks that reach their length on a square with
        // no way on.
        if (static_cast<int>(P.Moves.size()) == Length && HasJump(Visited, P.Knight()))
            Positions.push_back(std::move(P));
    }
    return Positions;
}

std::string MoveText(const std::vector<int>& Moves) {
    std::string Text;
    for (const int S : Moves) {
        if (!Text.empty()) Text += ' ';
        Text += SquareName(SquareX(static_cast<int16_t>(S)), SquareY(static_cast<int16_t>(S)));
    }
    return Text;
}

// With exactly 64 entries, a repeated square must leave another one out, so the full mask at the
// end also proves there are no duplicates. Entries must be 0..63, or the shift is undefined. An
// index is X * 8 + Y, hence the / 8 and % 8.
bool IsFullTour(const std::vector<int>& Squares) {
    if (Squares.size() != 64) return false;
    uint64_t Seen = 0;
    for (size_t I = 0; I < Squares.size(); ++I) {
        Seen |= uint64_t{1} << Squares[I];
        if (I > 0 &&
            !IsKnightJump(Squares[I - 1] / 8, Squares[I - 1] % 8, Squares[I] / 8, Squares[I] % 8))
            return false;
    }
    return Seen == ~uint64_t{0};
}

// Expects values already in ascending order and does not sort them. For 10,000 values, 0.5 picks
// index 5000 and 0.999 picks index 9990, with no interpolation. The min keeps a fraction of 1 on
// the last element.
double Percentile(std::vector<double> Sorted, double Fraction) {
    if (Sorted.empty()) return 0;
    const size_t At = std::min(Sorted.size() - 1, static_cast<size_t>(Fraction * Sorted.size()));
    return Sorted[At];
}

void ReportRandomPlay() {
    const std::vector<Position> Positions = RandomPlayPositions(14, PositionCount);
    TourEngine Engine;
    struct Timed {
        double Micros;
        size_t Index;
        TourVerdict Verdict;
    };
    std::vector<Timed> Times;
    int Possible = 0, Impossible = 0, Unknown = 0, BadCompletions = 0;
    for (size_t I = 0; I < Positions.size(); ++I) {
        const Position& P = Positions[I];
        const auto Start = Clock::now();
        // Start serves as both the deadline's base and the start of the timing, so building the
        // mask is counted in the measured time.
        const TourAnswer A = Engine.Decide(P.Visited(), P.Knight(), Start + HintDeadline);
        const double Micros =
            std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
        // The index is stored because Times is sorted by duration later, and it is then the only
        // way back to the position's moves.
        Times.push_back({Micros, I, A.Verdict});
        if (A.Verdict == TourVerdict::Possible) {
            ++Possible;
            // The completion holds just the squares still to come, so the played prefix goes in
            // front before the whole tour is checked. A bad one is counted and the run goes on.
            std::vector<int> Tour = P.Moves;
            Tour.insert(Tour.end(), A.Completion.begin(), A.Completion.end());
            if (!IsFullTour(Tour)) ++BadCompletions;
        } else if (A.Verdict == TourVerdict::Impossible) {
            ++Impossible;
        } else {
            ++Unknown;
        }
    }
    std::vector<double> All, OfPossible;
    for (const Timed& T : Times) {
        All.push_back(T.Micros);
        if (T.Verdict == TourVerdict::Possible) OfPossible.push_back(T.Micros);
    }
    // Both lists must be sorted before the printing below, as Percentile relies on it and
    // All.back() is taken as the slowest.
    std::sort(All.begin(), All.end());
    std::sort(OfPossible.begin(), OfPossible.end());
    std::printf("Tour engine over %d random-play positions (seed 14):\n", PositionCount);
    std::printf("  possible %d, impossible %d, undecided after 2 s %d, wrong completions %d\n",
                Possible, Impossible, Unknown, BadCompletions);
    std::printf("  median %.2f us, median of the possible %.2f us, 99.9th percentile %.2f us, "
                "slowest %.2f us\n",
                Percentile(All, 0.5), Percentile(OfPossible, 0.5), Percentile(All, 0.999),
                All.back());
    std::sort(Times.begin(), Times.end(),
              [](const Timed& A, const Timed& B) { return A.Micros > B.Micros; });
    std::printf("  slowest five:\n");
    for (size_t I = 0; I < 5 && I < Times.size(); ++I) {
        const Timed& T = Times[I];
        std::printf("    %.2f us, %s, %zu squares: %s\n", T.Micros,
                    T.Verdict == TourVerdict::Possible     ? "possible"
                    : T.Verdict == TourVerdict::Impossible ? "impossible"
                                                           : "unknown",
                    Positions[T.Index].Moves.size(), MoveText(Positions[T.Index].Moves).c_str());
    }
}

// Following the hints from each first square: every hint asks the engine afresh on the
// position reached, as the window does, and plays the first square of its completion.
void ReportHintsFromEveryFirstSquare() {
    // One engine serves all 64 walks, so whatever it keeps between calls carries over from one
    // first square to the next.
    TourEngine Engine;
    int Tours = 0;
    double Slowest = 0;
    for (int First = 0; First < 64; ++First) {
        std::vector<int> Moves{First};
        const auto Start = Clock::now();
        // Each pass adds one square, so a full walk from 1 to 64 squares takes 63 decisions. Any
        // verdict other than Possible ends the walk early, and the short list then fails
        // IsFullTour and is not counted.
        while (Moves.size() < 64) {
            const TourAnswer A = Engine.Decide(VisitedMask(Moves.data(), int(Moves.size())),
                                               Moves.back(), Clock::now() + HintDeadline);
            if (A.Verdict != TourVerdict::Possible) break;
            Moves.push_back(A.Completion.front());
        }
        // The time covers the whole walk from one first square, not a single hint.
        Slowest = std::max(Slowest,
                           std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
        if (IsFullTour(Moves)) ++Tours;
    }
    std::printf("63 hints from each of the 64 first squares: %d full tours, no take-back; "
                "slowest square %.2f ms for all 63 hints\n",
                Tours, Slowest);
}

void BM_DecideRandomPlay(benchmark::State& State) {
    // The seed is the one ReportRandomPlay uses, so these are the first 1,000 of its 10,000
    // positions. They are built before the timed loop, which goes round them again as often as it
    // needs.
    const std::vector<Position> Positions = RandomPlayPositions(14, 1000);
    TourEngine Engine;
    size_t I = 0;
    for (auto _ : State) {
        const Position& P = Positions[I++ % Positions.size()];
        benchmark::DoNotOptimize(
            Engine.Decide(P.Visited(), P.Knight(), Clock::now() + HintDeadline));
    }
}
BENCHMARK(BM_DecideRandomPlay);

void BM_DecideEmptyBoard(benchmark::State& State) {
    // The mask switches off the Refuted rule and leaves the other bits of All set, while the other
    // engines here are built with their default rules.
    TourEngine Engine(TourRules::All & ~TourRules::Refuted);
    for (auto _ : State) {
        // Mask 1 has only bit 0 set: the knight stands on square 0 and the other 63 are open. Each
        // pass asks about this same position.
        benchmark::DoNotOptimize(Engine.Decide(uint64_t{1}, 0, Clock::now() + HintDeadline));
    }
}
BENCHMARK(BM_DecideEmptyBoard);

} // namespace

// Both reports run before the benchmark library reads its arguments, so a benchmark filter on the
// command line does not skip them.
int main(int argc, char** argv) {
    ReportRandomPlay();
    ReportHintsFromEveryFirstSquare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
