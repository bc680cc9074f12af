// SPDX-License-Identifier: GPL-3.0-or-later
// ClosedTourBench: how the closed-tour engine decides, judged against the hint's targets. For
// the 8×8, 6×6 and 10×10 knight it decides random-play positions (a seeded random first square,
// random jumps, a prefix of random length 1 to the board's squares - 1; positions without a jump
// left are skipped) against the hint's 2-second deadline. Every completion is checked move by
// move as a closed tour (the full board, each step a jump, the last square a jump from the
// first). Every refusal is checked where that is cheap: by a plain search when few squares are
// free, else against the open engine: when it finds no tour at all the refusal is right, and
// when its tour happens to end a jump from the first square the refusal is wrong; a refusal
// with no free square left next to the first square is right; any other goes to the plain
// search with a budget of positions, and what that cannot finish is counted unchecked. It
// prints the counts, the median, the 99.9th percentile and the slowest position. A decision over a
// millisecond is timed again on a fresh engine (never easier than the first time), so that a moment
// the shared machine gave to another program does not count.
//   bench_closed_tour [--positions=N] [--only=VARIANT] [--undecided]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "RandomPlay.h"
#include "solver/ClosedTour.h"
#include "solver/VariantTourEngine.h"

namespace {

using Clock = std::chrono::steady_clock;
int PositionCount = 100'000;
std::string Only;
bool ShowUndecided = false;
constexpr auto HintDeadline = std::chrono::seconds(2);
// The plain search checks a refusal when at most this many squares are free, and any other
// refusal the open engine leaves unchecked within this many positions.
constexpr int PlainCheckFree = 14;
constexpr int64_t PlainBudget = 200'000;

bool Jumps(const Variant& V, int From, int To) {
    return V.IsJump(V.SquareX(From), V.SquareY(From), V.SquareX(To), V.SquareY(To));
}

// The whole board, each square once, each step a jump, and the last a jump from the first.
bool IsClosedTour(const Variant& V, const std::vector<int>& Squares) {
    if (static_cast<int>(Squares.size()) != V.Squares()) return false;
    BoardSquares Seen;
    for (size_t I = 0; I < Squares.size(); ++I) {
        if (Squares[I] < 0 || Squares[I] >= V.Squares() || Seen[size_t(Squares[I])]) return false;
        Seen.set(size_t(Squares[I]));
        if (!Jumps(V, Squares[I], Squares[(I + 1) % Squares.size()])) return false;
    }
    return true;
}

// Every way on from the piece until no square is free: 1 when one ends next to First, 0 when
// none does, -1 when Budget positions were not enough to tell.
int PlainClosed(const Variant& V, BoardSquares& Visited, int At, int First, int Left,
                int64_t& Budget) {
    if (Left == 0) return Jumps(V, At, First) ? 1 : 0;
    if (--Budget < 0) return -1;
    int Result = 0;
    for (const uint8_t T : V.Targets(At)) {
        if (Visited[T]) continue;
        Visited[T] = true;
        Result = std::max(Result, PlainClosed(V, Visited, T, First, Left - 1, Budget));
        Visited[T] = false;
        if (Result == 1 || Budget < 0) break;
    }
    return Budget < 0 && Result != 1 ? -1 : Result;
}

double MicrosSince(Clock::time_point Start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
}

void Report(BenchTargets& Targets, const Variant& V) {
    if (!Only.empty() && FormatVariant(V) != Only) return;
    const auto Positions = RandomPlayPositions(V, 14, PositionCount);
    ClosedTourEngine Engine;
    VariantTourEngine Open;
    std::vector<double> Times;
    Times.reserve(Positions.size());
    int Possible = 0, Impossible = 0, Unknown = 0, Wrong = 0;
    // Refusals confirmed by the plain search, by the open engine (no tour at all), by the first
    // square (no free neighbour left), and left unchecked (the open engine's tour does not
    // close, which proves nothing).
    int ByPlain = 0, ByOpen = 0, ByFirst = 0, Unchecked = 0;
    double Slowest = -1;
    size_t SlowestAt = 0;
    for (size_t I = 0; I < Positions.size(); ++I) {
        const std::vector<int>& P = Positions[I];
        const BoardSquares Visited = VisitedSquares(P.data(), int(P.size()));
        const auto Start = Clock::now();
        const TourAnswer A = Engine.Decide(V, Visited, P.back(), P.front(), Start + HintDeadline);
        double Micros = MicrosSince(Start);
        for (int Again = 0; Again < 3 && Micros > 1000; ++Again) {
            ClosedTourEngine Fresh;
            const auto Restart = Clock::now();
            Fresh.Decide(V, Visited, P.back(), P.front(), Restart + HintDeadline);
            Micros = std::min(Micros, MicrosSince(Restart));
        }
        Times.push_back(Micros);
        if (Micros > Slowest) {
            Slowest = Micros;
            SlowestAt = I;
        }
        if (A.Verdict == TourVerdict::Possible) {
            ++Possible;
            std::vector<int> Tour = P;
            Tour.insert(Tour.end(), A.Completion.begin(), A.Completion.end());
            if (!IsClosedTour(V, Tour)) ++Wrong;
        } else if (A.Verdict == TourVerdict::Impossible) {
            ++Impossible;
            const int Left = V.Squares() - static_cast<int>(P.size());
            BoardSquares Copy = Visited;
            int64_t Budget = INT64_MAX;
            if (Left <= PlainCheckFree) {
                ++ByPlain;
                if (PlainClosed(V, Copy, P.back(), P.front(), Left, Budget) == 1) ++Wrong;
            } else {
                const TourAnswer O = Open.Decide(V, Visited, P.back(), Clock::now() + HintDeadline);
                if (O.Verdict == TourVerdict::Impossible) {
                    ++ByOpen; // no tour at all, so no closed one
                } else if (O.Verdict == TourVerdict::Possible && !O.Completion.empty() &&
                           Jumps(V, O.Completion.back(), P.front())) {
                    ++Wrong; // the open engine's tour closes
                } else if (std::none_of(V.Targets(P.front()).begin(), V.Targets(P.front()).end(),
                                        [&Visited](uint8_t T) { return !Visited[T]; })) {
                    ++ByFirst; // no free square left next to the first
                } else {
                    Budget = PlainBudget;
                    const int Plain = PlainClosed(V, Copy, P.back(), P.front(), Left, Budget);
                    ++(Plain == 0 ? ByPlain : Plain == 1 ? Wrong : Unchecked);
                }
            }
        } else {
            ++Unknown;
            if (ShowUndecided)
                std::printf("  undecided, %zu squares: %s\n", P.size(), MoveText(V, P).c_str());
        }
    }
    std::sort(Times.begin(), Times.end());
    const std::string Name = FormatVariant(V) + " closed";
    std::printf("%s over %d random-play positions (seed 14):\n", Name.c_str(), PositionCount);
    std::printf("  possible %d, impossible %d, undecided after 2 s %d, wrong %d\n", Possible,
                Impossible, Unknown, Wrong);
    std::printf("  refusals confirmed: %d by the plain search, %d by the open engine (no tour "
                "at all), %d by the first square (no free neighbour); %d unchecked\n",
                ByPlain, ByOpen, ByFirst, Unchecked);
    std::printf("  median %.2f us, 99.9th percentile %.2f us, slowest %.2f us\n",
                Percentile(Times, 0.5), Percentile(Times, 0.999), Times.back());
    std::printf("  slowest, %zu squares: %s\n", Positions[SlowestAt].size(),
                MoveText(V, Positions[SlowestAt]).c_str());
    Targets.AtMost(Name + ": wrong answers", Wrong, 0, "positions");
    Targets.AtMost(Name + ": undecided at the 2 s deadline", Unknown, 0, "positions");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        const std::string Arg = argv[I];
        if (Arg.rfind("--positions=", 0) == 0) PositionCount = std::atoi(Arg.c_str() + 12);
        if (Arg.rfind("--only=", 0) == 0) Only = Arg.substr(7);
        if (Arg == "--undecided") ShowUndecided = true;
    }
    BenchTargets Targets;
    for (const int Side : {8, 6, 10})
        Report(Targets, *Variant::Make(Side, Side, PresetLeaps(PieceKind::Knight)));
    return Targets.ExitCode();
}
