// SPDX-License-Identifier: GPL-3.0-or-later
// TourEngineBench: how fast the tour engine decides, judged against the hint's targets. Before
// the benchmarks run it decides 1,000,000 positions of random play (a seeded random first
// square, random jumps, a prefix of random length 1..63; positions without a jump left are
// skipped) against the hint's 2-second deadline; then it hunts for slow positions, climbing from
// the slowest it knows and their mirror images by changing either end of their paths,
// reversing or rotating them; then it follows the engine's completion from each of the 64
// first squares of an empty board and checks the tour. It prints the counts, the median, the
// median of the possible positions, the 99.9th percentile and the slowest positions with their
// moves, and one line per target. A decision over a millisecond is timed again (see Decide),
// so that a moment the shared machine gave to another program does not count.
//   bench_tour_engine [--positions=N] [--hunt=N] [--hunt_seed=N] [benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "game/KnightJumps.h"
#include "shared/Squares.h"
#include "solver/TourEngine.h"

namespace {

using Clock = std::chrono::steady_clock;
// The run's sizes and the hunt's seed; --positions=N, --hunt=N and --hunt_seed=N change them
// (the targets are judged on the defaults).
int PositionCount = 1'000'000;
int HuntDecisions = 1'000'000;
int HuntSeed = 25;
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

double Percentile(const std::vector<double>& Sorted, double Fraction) {
    if (Sorted.empty()) return 0;
    const size_t At = std::min(Sorted.size() - 1, static_cast<size_t>(Fraction * Sorted.size()));
    return Sorted[At];
}

const char* VerdictName(TourVerdict V) {
    return V == TourVerdict::Possible     ? "possible"
           : V == TourVerdict::Impossible ? "impossible"
                                          : "unknown";
}

// One decision, timed, with its completion checked.
struct Decision {
    double Micros = 0;
    int64_t Nodes = 0;
    TourVerdict Verdict = TourVerdict::Unknown;
    bool BadCompletion = false;
};

Decision Decide(TourEngine& Engine, const Position& P) {
    Decision D;
    const auto Start = Clock::now();
    const TourAnswer A = Engine.Decide(P.Visited(), P.Knight(), Start + HintDeadline);
    D.Micros = std::chrono::duration<double, std::micro>(Clock::now() - Start).count();
    D.Nodes = A.Nodes;
    D.Verdict = A.Verdict;
    // The machine is shared: a decision over a millisecond may have lost the processor to
    // another program for a while. It is timed again on an engine with an empty refuted
    // table (never easier than the first time), and the fastest of the runs counts.
    for (int Again = 0; Again < 3 && D.Micros > 1000; ++Again) {
        TourEngine Fresh;
        const auto Restart = Clock::now();
        Fresh.Decide(P.Visited(), P.Knight(), Restart + HintDeadline);
        D.Micros = std::min(
            D.Micros, std::chrono::duration<double, std::micro>(Clock::now() - Restart).count());
    }
    if (A.Verdict == TourVerdict::Possible) {
        std::vector<int> Tour = P.Moves;
        Tour.insert(Tour.end(), A.Completion.begin(), A.Completion.end());
        D.BadCompletion = !IsFullTour(Tour);
    }
    return D;
}

struct Slow {
    Decision D;
    Position P;
};

void PrintSlowest(std::vector<Slow> List, size_t Count) {
    std::sort(List.begin(), List.end(),
              [](const Slow& A, const Slow& B) { return A.D.Micros > B.D.Micros; });
    std::printf("  slowest %zu:\n", std::min(Count, List.size()));
    for (size_t I = 0; I < Count && I < List.size(); ++I) {
        const Slow& S = List[I];
        std::printf("    %.2f us, %lld nodes, %s, %zu squares: %s\n", S.D.Micros,
                    static_cast<long long>(S.D.Nodes), VerdictName(S.D.Verdict), S.P.Moves.size(),
                    MoveText(S.P.Moves).c_str());
    }
}

// Keeps the Count slowest decisions seen, by time.
class SlowestKept {
public:
    explicit SlowestKept(size_t Most) : Count(Most) {}
    void Offer(const Decision& D, const Position& P) {
        if (Kept.size() == Count && D.Micros <= Kept.back().D.Micros) return;
        Kept.push_back({D, P});
        std::sort(Kept.begin(), Kept.end(),
                  [](const Slow& A, const Slow& B) { return A.D.Micros > B.D.Micros; });
        if (Kept.size() > Count) Kept.pop_back();
    }
    const std::vector<Slow>& List() const { return Kept; }

private:
    size_t Count;
    std::vector<Slow> Kept;
};

// The positions the random-play run found slowest, by nodes: where the hunt starts.
std::vector<Position> ReportRandomPlay(BenchTargets& Targets) {
    const std::vector<Position> Positions = RandomPlayPositions(14, PositionCount);
    TourEngine Engine;
    std::vector<double> All, OfPossible;
    All.reserve(Positions.size());
    int Possible = 0, Impossible = 0, Unknown = 0, BadCompletions = 0;
    SlowestKept Slowest(5);
    std::vector<std::pair<int64_t, size_t>> ByNodes;
    for (size_t I = 0; I < Positions.size(); ++I) {
        const Decision D = Decide(Engine, Positions[I]);
        All.push_back(D.Micros);
        Slowest.Offer(D, Positions[I]);
        ByNodes.push_back({D.Nodes, I});
        if (D.BadCompletion) ++BadCompletions;
        if (D.Verdict == TourVerdict::Possible) {
            ++Possible;
            OfPossible.push_back(D.Micros);
        } else if (D.Verdict == TourVerdict::Impossible) {
            ++Impossible;
        } else {
            ++Unknown;
        }
    }
    std::sort(All.begin(), All.end());
    std::sort(OfPossible.begin(), OfPossible.end());
    const auto Over = [&](double Micros) {
        return All.end() - std::upper_bound(All.begin(), All.end(), Micros);
    };
    std::printf("Tour engine over %d random-play positions (seed 14):\n", PositionCount);
    std::printf("  possible %d, impossible %d, undecided after 2 s %d, wrong completions %d\n",
                Possible, Impossible, Unknown, BadCompletions);
    std::printf("  median %.2f us, median of the possible %.2f us, 99.9th percentile %.2f us, "
                "slowest %.2f us; over 1 ms %td, over 10 ms %td\n",
                Percentile(All, 0.5), Percentile(OfPossible, 0.5), Percentile(All, 0.999),
                All.back(), Over(1000), Over(10000));
    PrintSlowest(Slowest.List(), 5);
    Targets.AtMost("random play: undecided at the 2 s deadline", Unknown, 0, "positions");
    Targets.AtMost("random play: wrong completions", BadCompletions, 0, "positions");
    Targets.AtMost("random play: slowest position", All.back() / 1000, 20, "ms");
    Targets.AtMost("random play: median over possible positions", Percentile(OfPossible, 0.5), 30,
                   "us");

    std::sort(ByNodes.begin(), ByNodes.end(), std::greater<>());
    std::vector<Position> Seeds;
    for (size_t I = 0; I < 16 && I < ByNodes.size(); ++I)
        Seeds.push_back(Positions[ByNodes[I].second]);
    return Seeds;
}

// The open targets of a position's knight.
std::vector<int> OpenTargets(const Position& P) {
    std::vector<int> Open;
    const uint64_t Visited = P.Visited();
    const JumpTargets& T = JumpTable[P.Knight()];
    for (int I = 0; I < T.Count; ++I)
        if (!(Visited >> T.Index[I] & 1)) Open.push_back(T.Index[I]);
    return Open;
}

// Whether Square is free in the position (not among its moves).
bool IsFree(const Position& P, int Square) { return !(P.Visited() >> Square & 1); }

bool Jumps(int A, int B) { return (JumpMask[A] >> B & 1) != 0; }

// The position seen in one of the board's eight symmetries (0 leaves it alone).
Position Mirrored(const Position& From, int Symmetry) {
    Position P;
    for (const int S : From.Moves) {
        int X = S / 8, Y = S % 8;
        if (Symmetry & 1) X = 7 - X;
        if (Symmetry & 2) Y = 7 - Y;
        if (Symmetry & 4) std::swap(X, Y);
        P.Moves.push_back(X * 8 + Y);
    }
    return P;
}

// A neighbour of a position. At the knight's end: its tail regrown at random from a cut, one
// move more, its last square swapped for another target of the square before, one move less,
// or a rotation (the knight's square is a jump from an earlier square P(i): the squares after
// P(i) are walked backwards, so the knight ends on P(i + 1)). At the first square's end: one
// square more or less before it, or the same rotation there. And the whole path reversed (the
// knight on the first square), or an inner square replaced by another square both of its
// neighbours jump to. Empty when the change led nowhere (no jump left, or 64 squares).
Position Mutate(const Position& From, std::mt19937_64& Random) {
    Position P = From;
    std::vector<int>& M = P.Moves;
    const size_t N = M.size();
    switch (Random() % 10) {
    case 0: { // regrow
        const size_t Keep = 1 + Random() % N;
        const size_t Length = std::min<size_t>(63, Keep + Random() % 12);
        M.resize(Keep);
        while (M.size() < Length) {
            const std::vector<int> Open = OpenTargets(P);
            if (Open.empty()) break;
            M.push_back(Open[Random() % Open.size()]);
        }
        break;
    }
    case 1: { // add a move
        const std::vector<int> Open = OpenTargets(P);
        if (Open.empty() || N >= 63) return {};
        M.push_back(Open[Random() % Open.size()]);
        break;
    }
    case 2: { // swap the last square
        if (N < 2) return {};
        M.pop_back();
        std::vector<int> Open = OpenTargets(P);
        Open.erase(std::remove(Open.begin(), Open.end(), From.Moves.back()), Open.end());
        if (Open.empty()) return {};
        M.push_back(Open[Random() % Open.size()]);
        break;
    }
    case 3: // one move less
        if (N < 2) return {};
        M.pop_back();
        break;
    case 4: // the whole path reversed
        if (N < 2) return {};
        std::reverse(M.begin(), M.end());
        break;
    case 5:   // a rotation at the knight's end
    case 6: { // or at the first square's end
        const bool AtStart = Random() % 2 == 1;
        if (AtStart) std::reverse(M.begin(), M.end());
        std::vector<size_t> Pivots;
        for (size_t I = 0; I + 2 < N; ++I)
            if (Jumps(M[I], M.back())) Pivots.push_back(I);
        if (Pivots.empty()) return {};
        const size_t I = Pivots[Random() % Pivots.size()];
        std::reverse(M.begin() + static_cast<std::ptrdiff_t>(I) + 1, M.end());
        if (AtStart) std::reverse(M.begin(), M.end());
        break;
    }
    case 7: { // a square more before the first
        std::vector<int> Open;
        for (int T = 0; T < 64; ++T)
            if (Jumps(M.front(), T) && IsFree(P, T)) Open.push_back(T);
        if (Open.empty() || N >= 63) return {};
        M.insert(M.begin(), Open[Random() % Open.size()]);
        break;
    }
    case 8: // the first square taken off
        if (N < 2) return {};
        M.erase(M.begin());
        break;
    default: { // an inner square replaced
        if (N < 3) return {};
        const size_t I = 1 + Random() % (N - 2);
        std::vector<int> Open;
        for (int T = 0; T < 64; ++T)
            if (Jumps(M[I - 1], T) && Jumps(M[I + 1], T) && IsFree(P, T)) Open.push_back(T);
        if (Open.empty()) return {};
        M[I] = Open[Random() % Open.size()];
        break;
    }
    }
    if (M.size() >= 64 || !HasJump(P.Visited(), P.Knight())) return {};
    return P;
}

// Positions known to be slow, each with its mirror images among the hunt's first decisions:
// the hunt starts from them as well as from the random-play run's slowest.
const char* const KnownSlow[] = {
    // Possible, and impossible after A3.
    "B7 D6 B5 D4 E6 F8 D7 E5 C4",
    "B7 D6 B5 D4 E6 F8 D7 E5 C4 A3",
    // Few squares may be last: each tried as the last one decides at once.
    "B8 C6 A5 C4 D6 E4 C3 A2 B4 D5 E7 G8 F6 H7",
    "H2 G4 E3 F5 G7 E8 F6 H7 G5 H3 G1 E2 C1 A2 C3 A4 C5",
    // Early and impossible along the edge: the search alone needs up to 300,000 positions.
    "H8 G6 F8 D7 E5 D3 C1 A2 C3 D5 E7 G8 H6 F5 G7",
    "F8 D7 E5 D3 C1 A2 C3 D5 E3 F5 H6 G8 E7 G6 H8 F7",
    "F8 D7 E5 D3 C1 A2 C3 D5 F4 H3 G1 E2 D4 F5 H6 G8 E7 G6 H8 F7",
    "F8 D7 E5 D3 C1 A2 C3 D5 F4 H3 G1 E2 D4 F5 H6",
    "A8 C7 A6 B4 D5 F4 H3 G1 F3 D4 B5 A7 C8 D6 B7",
};

Position Parsed(const char* Text) {
    Position P;
    for (const char* C = Text; *C; ++C)
        if (*C >= 'A' && *C <= 'H') P.Moves.push_back((C[0] - 'A') * 8 + ('8' - C[1])), ++C;
    return P;
}

// The hunt: a pool of the slowest positions found (by nodes, which the machine's speed does
// not change), each decision a mutation of one of them; a fixed number of decisions from a
// fixed seed, so every run climbs the same way. Each decision starts with an empty refuted
// table, as a first question does.
void ReportHunt(BenchTargets& Targets, std::vector<Position> Seeds) {
    for (const char* Text : KnownSlow)
        for (int Symmetry = 0; Symmetry < 8; ++Symmetry)
            Seeds.push_back(Mirrored(Parsed(Text), Symmetry));

    std::mt19937_64 Random(static_cast<uint64_t>(HuntSeed));
    TourEngine Engine;
    struct Entry {
        int64_t Nodes;
        Position P;
    };
    constexpr size_t PoolSize = 32;
    std::vector<Entry> Pool;
    std::set<std::vector<int>> Seen;
    int Unknown = 0, BadCompletions = 0;
    SlowestKept Slowest(5);
    const auto Try = [&](const Position& P) {
        if (!Seen.insert(P.Moves).second) return false;
        Engine.ClearTable();
        const Decision D = Decide(Engine, P);
        if (D.Verdict == TourVerdict::Unknown) ++Unknown;
        if (D.BadCompletion) ++BadCompletions;
        Slowest.Offer(D, P);
        if (Pool.size() < PoolSize || D.Nodes > Pool.back().Nodes) {
            Pool.push_back({D.Nodes, P});
            std::sort(Pool.begin(), Pool.end(),
                      [](const Entry& A, const Entry& B) { return A.Nodes > B.Nodes; });
            if (Pool.size() > PoolSize) Pool.pop_back();
        }
        return true;
    };
    int Decisions = 0;
    for (const Position& P : Seeds)
        if (Try(P)) ++Decisions;
    while (Decisions < HuntDecisions) {
        // The slower half of the pool is picked more often; now and then a mirror image of one
        // of the pool, which the mutations cannot reach.
        const size_t Pick = std::min(Random() % Pool.size(), Random() % Pool.size());
        const Position Next = Random() % 64 == 0
                                  ? Mirrored(Pool[Pick].P, 1 + static_cast<int>(Random() % 7))
                                  : Mutate(Pool[Pick].P, Random);
        if (Next.Moves.empty()) continue;
        if (Try(Next)) ++Decisions;
    }
    std::printf("Hunt for slow positions: %d decisions (seed %d, %zu of them the known slow "
                "positions and their mirror images), the slowest by nodes %lld\n",
                Decisions, HuntSeed, std::size(KnownSlow) * 8,
                static_cast<long long>(Pool.front().Nodes));
    std::printf("  undecided after 2 s %d, wrong completions %d\n", Unknown, BadCompletions);
    PrintSlowest(Slowest.List(), 5);
    const double SlowestMs = Slowest.List().empty() ? 0 : Slowest.List().front().D.Micros / 1000;
    Targets.AtMost("hunt: undecided at the 2 s deadline", Unknown, 0, "positions");
    Targets.AtMost("hunt: wrong completions", BadCompletions, 0, "positions");
    Targets.AtMost("hunt: slowest position", SlowestMs, 20, "ms");
}

// Following the hints from each first square: every hint asks the engine afresh on the
// position reached, as the window does, and plays the first square of its completion.
void ReportHintsFromEveryFirstSquare(BenchTargets& Targets) {
    TourEngine Engine;
    int Tours = 0;
    double Slowest = 0;
    for (int First = 0; First < 64; ++First) {
        std::vector<int> Moves{First};
        const auto Start = Clock::now();
        while (Moves.size() < 64) {
            const TourAnswer A = Engine.Decide(VisitedMask(Moves.data(), int(Moves.size())),
                                               Moves.back(), Clock::now() + HintDeadline);
            if (A.Verdict != TourVerdict::Possible) break;
            Moves.push_back(A.Completion.front());
        }
        Slowest = std::max(Slowest,
                           std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
        if (IsFullTour(Moves)) ++Tours;
    }
    std::printf("63 hints from each of the 64 first squares: %d full tours, no take-back; "
                "slowest square %.2f ms for all 63 hints\n",
                Tours, Slowest);
    Targets.AtLeast("hints from every first square: full tours", Tours, 64, "tours");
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

// Takes this program's own options out of the arguments before the benchmark library sees
// them.
void ReadOptions(int& Argc, char** Argv) {
    int Kept = 1;
    for (int I = 1; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        const auto Value = [&](const char* Name, int& Into) {
            const std::string Prefix = std::string("--") + Name + "=";
            if (Arg.rfind(Prefix, 0) != 0) return false;
            Into = std::atoi(Arg.c_str() + Prefix.size());
            return true;
        };
        if (!Value("positions", PositionCount) && !Value("hunt", HuntDecisions) &&
            !Value("hunt_seed", HuntSeed))
            Argv[Kept++] = Argv[I];
    }
    Argc = Kept;
}

int main(int argc, char** argv) {
    ReadOptions(argc, argv);
    BenchTargets Targets;
    std::printf("Tour engine search built for the popcount instruction: %s\n",
                TourEngine::UsesPopcountInstruction() ? "in use" : "not in use");
    ReportHunt(Targets, ReportRandomPlay(Targets));
    ReportHintsFromEveryFirstSquare(Targets);
    if (!RunQuietBenchmarks(argc, argv)) return 1;
    return Targets.ExitCode();
}
