// SPDX-License-Identifier: GPL-3.0-or-later
// VariantTourEngineBench: how the tour engine decides on other boards and pieces, judged against
// the hint's targets. For each variant it decides random-play positions (a seeded random first
// square, random jumps, a prefix of random length 1 to the board's squares - 1; positions without
// a jump left are skipped) against the hint's 2-second deadline, checks every completion move by
// move, and prints the counts, the median, the 99.9th percentile and the slowest position.
//   bench_variant_tour_engine [--positions=N] [--only=VARIANT] [--undecided]
// --only runs one variant of the table ("10x10 Star"); --undecided prints every position left
// undecided at the deadline, to be studied or kept as a test's fixture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "RandomPlay.h"
#include "solver/VariantTourEngine.h"

namespace {

using Clock = std::chrono::steady_clock;
int PositionCount = 100'000;
std::string Only;
bool ShowUndecided = false;
constexpr auto HintDeadline = std::chrono::seconds(2);

bool IsFullTour(const Variant& V, const std::vector<int>& Squares) {
    if (static_cast<int>(Squares.size()) != V.Squares()) return false;
    BoardSquares Seen;
    for (size_t I = 0; I < Squares.size(); ++I) {
        if (Squares[I] < 0 || Squares[I] >= V.Squares() || Seen[size_t(Squares[I])]) return false;
        Seen.set(size_t(Squares[I]));
        if (I > 0 && !V.IsJump(V.SquareX(Squares[I - 1]), V.SquareY(Squares[I - 1]),
                               V.SquareX(Squares[I]), V.SquareY(Squares[I])))
            return false;
    }
    return true;
}

void Report(BenchTargets& Targets, const Variant& V, bool AllDecided) {
    if (!Only.empty() && FormatVariant(V) != Only) return;
    const auto Positions = RandomPlayPositions(V, 14, PositionCount);
    VariantTourEngine Engine;
    std::vector<double> Times;
    Times.reserve(Positions.size());
    int Possible = 0, Impossible = 0, Unknown = 0, Wrong = 0;
    double Slowest = -1;
    size_t SlowestAt = 0;
    for (size_t I = 0; I < Positions.size(); ++I) {
        const std::vector<int>& P = Positions[I];
        const auto Start = Clock::now();
        const TourAnswer A = Engine.Decide(V, VisitedSquares(P.data(), int(P.size())), P.back(),
                                           Start + HintDeadline);
        const double Micros =
            std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
        Times.push_back(Micros);
        if (Micros > Slowest) {
            Slowest = Micros;
            SlowestAt = I;
        }
        if (A.Verdict == TourVerdict::Possible) {
            ++Possible;
            std::vector<int> Tour = P;
            Tour.insert(Tour.end(), A.Completion.begin(), A.Completion.end());
            if (!IsFullTour(V, Tour)) ++Wrong;
        } else if (A.Verdict == TourVerdict::Impossible) {
            ++Impossible;
        } else {
            ++Unknown;
            if (ShowUndecided)
                std::printf("  undecided, %zu squares: %s\n", P.size(), MoveText(V, P).c_str());
        }
    }
    std::sort(Times.begin(), Times.end());
    const std::string Name = FormatVariant(V);
    std::printf("%s over %d random-play positions (seed 14):\n", Name.c_str(), PositionCount);
    std::printf("  possible %d, impossible %d, undecided after 2 s %d, wrong completions %d\n",
                Possible, Impossible, Unknown, Wrong);
    std::printf("  median %.2f us, 99.9th percentile %.2f us, slowest %.2f us\n",
                Percentile(Times, 0.5), Percentile(Times, 0.999), Times.back());
    std::printf("  slowest, %zu squares: %s\n", Positions[SlowestAt].size(),
                MoveText(V, Positions[SlowestAt]).c_str());
    Targets.AtMost(Name + ": wrong completions", Wrong, 0, "positions");
    if (AllDecided)
        Targets.AtMost(Name + ": undecided at the 2 s deadline", Unknown, 0, "positions");
    else
        std::printf("%s: undecided at the 2 s deadline %d positions (goal 0)\n", Name.c_str(),
                    Unknown);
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
    const auto Make = [](int Side, PieceKind Piece) {
        return *Variant::Make(Side, Side, PresetLeaps(Piece));
    };
    for (const int Side : {5, 6, 7, 10, 12}) Report(Targets, Make(Side, PieceKind::Knight), true);
    Report(Targets, Make(10, PieceKind::Zebra), true);
    Report(Targets, Make(10, PieceKind::Star), true);
    Report(Targets, Make(16, PieceKind::Knight), false);
    return Targets.ExitCode();
}
