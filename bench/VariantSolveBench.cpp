// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolveBench: the Solve search's speed on other boards, in positions per second, against
// the plain recursive search it is proved equal to. Each run searches from a corner until its
// 20th refresh (one every 1,000,001 positions) asks it to stop; the runs of the two searches are
// interleaved, three each, and the minimum, median and maximum are printed, with the ratio of the
// medians. These are figures, not targets: the classic board's search has its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "VariantSolveReference.h"
#include "solver/VariantSolve.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Interval = 1'000'000;
constexpr int Refreshes = 20;

class StoppingHost : public VariantSolveHost {
public:
    int Seen = 0;
    int SolveRefresh() override { return Interval; }
    bool Refresh(VariantSolvePosition&) override { return ++Seen == Refreshes; }
    void Solved(VariantSolvePosition&) override {}
    void NotSolved(VariantSolvePosition&) override {}
};

VariantSolvePosition Start(const Variant& V) {
    VariantSolvePosition P;
    P.MoveList.assign(size_t(V.Squares()) + 1, -1);
    P.MoveList[0] = 0;
    P.TotalMoves = 1;
    return P;
}

// Positions per second of one run.
template <typename Run> double Speed(Run&& Search) {
    const auto Begin = Clock::now();
    const int64_t Positions = Search();
    return double(Positions) / std::chrono::duration<double>(Clock::now() - Begin).count();
}

void Report(const Variant& V) {
    std::vector<double> Compact, Plain;
    for (int Run = 0; Run < 3; ++Run) {
        Compact.push_back(Speed([&] {
            VariantSolvePosition P = Start(V);
            StoppingHost Host;
            SolveVariant(V, P, false, Host);
            return P.TestedPositions;
        }));
        Plain.push_back(Speed([&] {
            VariantSolvePosition P = Start(V);
            StoppingHost Host;
            VariantSolveReference::PlainSolve(V, P, Host).Run();
            return P.TestedPositions;
        }));
    }
    std::sort(Compact.begin(), Compact.end());
    std::sort(Plain.begin(), Plain.end());
    const std::string Name = FormatVariant(V);
    std::printf("Solve on %s (%s set): %.1f / %.1f / %.1f million positions/s (min / median / "
                "max); plain search %.1f / %.1f / %.1f\n",
                Name.c_str(), V.Squares() <= 64 ? "one-word" : "wide", Compact[0] / 1e6,
                Compact[1] / 1e6, Compact[2] / 1e6, Plain[0] / 1e6, Plain[1] / 1e6, Plain[2] / 1e6);
    std::printf("  the compact search at %.2f times the plain search's median speed\n",
                Compact[1] / Plain[1]);
}

} // namespace

int main() {
    const auto Make = [](int W, int H, PieceKind Piece) {
        return *Variant::Make(W, H, PresetLeaps(Piece));
    };
    Report(Make(7, 7, PieceKind::Knight));
    Report(Make(10, 10, PieceKind::Knight));
    Report(Make(12, 7, PieceKind::Knight));
    Report(Make(16, 16, PieceKind::Knight));
    Report(Make(10, 10, PieceKind::Zebra));
    Report(Make(10, 10, PieceKind::Star));
    return 0;
}
