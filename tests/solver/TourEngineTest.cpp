// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the tour engine: its verdict against the Solve command's exhaustive search, the
// completions it gives, what each pruning proves on its own, and its deadline and stop flag.
#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "SolverFixture.h"
#include "solver/TourEngine.h"
#include "solver/TourEngineSearch.h"

namespace {

using Clock = TourEngine::Clock;
const auto Plenty = std::chrono::seconds(60);
// The tests of a search choice or a pruning that the search needs long without compare it with
// the trial of single jumps off, which would cut those searches short whatever the choice.
constexpr uint32_t NoProbing = TourRules::All & ~TourRules::Probing;

std::vector<int> Indices(const std::vector<Square>& Squares) {
    std::vector<int> Result;
    for (auto [X, Y] : Squares) Result.push_back(SquareIndex(X, Y));
    return Result;
}

TourAnswer DecideAfter(TourEngine& Engine, const std::vector<Square>& Moves,
                       Clock::duration Within = Plenty) {
    const std::vector<int> Squares = Indices(Moves);
    return Engine.Decide(VisitedMask(Squares.data(), static_cast<int>(Squares.size())),
                         Squares.back(), Clock::now() + Within);
}

// The moves followed by the completion visit all 64 squares, each a knight jump from the last.
::testing::AssertionResult CompletesTheTour(const std::vector<Square>& Moves,
                                            const std::vector<int>& Completion) {
    std::vector<int> Tour = Indices(Moves);
    Tour.insert(Tour.end(), Completion.begin(), Completion.end());
    uint64_t Seen = 0;
    for (size_t I = 0; I < Tour.size(); ++I) {
        if (Seen >> Tour[I] & 1) return ::testing::AssertionFailure() << "square repeated at " << I;
        Seen |= uint64_t{1} << Tour[I];
        if (I >= Moves.size() &&
            !IsKnightJump(Tour[I - 1] / 8, Tour[I - 1] % 8, Tour[I] / 8, Tour[I] % 8))
            return ::testing::AssertionFailure() << "step " << I << " is no knight jump";
    }
    if (Seen != ~uint64_t{0}) return ::testing::AssertionFailure() << "squares left over";
    return ::testing::AssertionSuccess();
}

// The solver's golden positions.
const char* const FortyFourMoves =
    "0 0 1 2 0 4 1 6 3 7 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 2 0 0 1 1 3 0 5 1 7 2 5 0 6 2 7 4 6 "
    "6 7 7 5 6 3 7 1 5 0 6 2 7 0 5 1 3 0 1 1 0 3 1 5 0 7 2 6 4 7 6 6 7 4 5 5 3 6 4 4 3 2";
const char* const ThirtySixMoves =
    "3 4 5 3 4 1 6 0 5 2 7 1 6 3 4 4 3 6 1 5 0 7 2 6 4 7 5 5 7 4 6 6 5 4 7 5 5 6 7 7 6 5 5 7 4 5 "
    "3 7 2 5 0 6 2 7 3 5 2 3 3 1 1 2 0 0 2 1 3 3 1 4 2 2";

// A seeded random game of at least MinMoves squares that still has a jump left. Random play
// that long is nearly always doomed, so every other game follows a guide's completion for a
// while and only then plays at random: possible positions are among them too.
std::vector<Square> RandomPlay(std::mt19937& Random, int MinMoves, TourEngine& Guide, bool Guided) {
    for (;;) {
        std::vector<Square> Moves{
            {static_cast<int16_t>(Random() % 8), static_cast<int16_t>(Random() % 8)}};
        bool Visited[8][8] = {};
        Visited[Moves[0].first][Moves[0].second] = true;
        const auto Open = [&] {
            std::vector<Square> Targets;
            for (const Jump& J : SolverJumps) {
                const int X = Moves.back().first + J.DX, Y = Moves.back().second + J.DY;
                if (OnBoard(X, Y) && !Visited[X][Y])
                    Targets.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y)});
            }
            return Targets;
        };
        const auto PlayAtRandom = [&](int Length) {
            while (static_cast<int>(Moves.size()) < Length) {
                const std::vector<Square> Targets = Open();
                if (Targets.empty()) return;
                Moves.push_back(Targets[Random() % Targets.size()]);
                Visited[Moves.back().first][Moves.back().second] = true;
            }
        };
        const int Length = MinMoves + static_cast<int>(Random() % (64 - MinMoves));
        if (Guided) {
            PlayAtRandom(1 + static_cast<int>(Random() % 8));
            const TourAnswer A = DecideAfter(Guide, Moves);
            if (A.Verdict != TourVerdict::Possible) continue;
            const int Follow = Length - static_cast<int>(Random() % 4);
            for (size_t I = 0; I < A.Completion.size() && static_cast<int>(Moves.size()) < Follow;
                 ++I) {
                Moves.push_back({SquareX(static_cast<int16_t>(A.Completion[I])),
                                 SquareY(static_cast<int16_t>(A.Completion[I]))});
                Visited[Moves.back().first][Moves.back().second] = true;
            }
        }
        PlayAtRandom(Length);
        if (static_cast<int>(Moves.size()) == Length && !Open().empty()) return Moves;
    }
}

class TourEngineVsSolver : public SolverFixture {
protected:
    // The Solve command's search from the position, broken off after MaxRefreshes refreshes
    // of 1000 positions; nullopt when it could not finish.
    std::optional<bool> Solve(const std::vector<Square>& Moves, int MaxRefreshes) {
        SetUpPosition(Moves, 1000);
        P.DoEventsCount = 0;
        StopDuringRefresh(MaxRefreshes);
        const bool Solved = RunSearch(nullptr, MaxRefreshes + 1);
        if (!Solved && Counters.StopSolving) return std::nullopt;
        return Solved;
    }
};

} // namespace

// ---------------------------------------------------------------- verdicts

TEST_F(TourEngineVsSolver, AgreesOnTheGoldenPositions) {
    TourEngine Engine;
    const struct {
        const char* Moves;
        bool Solvable;
    } Cases[] = {{FortyFourMoves, true}, {ThirtySixMoves, false}};
    for (const auto& C : Cases) {
        const std::vector<Square> Moves = ParseSquares(C.Moves);
        const std::optional<bool> Solved = Solve(Moves, 1000);
        ASSERT_TRUE(Solved.has_value());
        EXPECT_EQ(*Solved, C.Solvable);
        const TourAnswer A = DecideAfter(Engine, Moves);
        EXPECT_EQ(A.Verdict, C.Solvable ? TourVerdict::Possible : TourVerdict::Impossible);
        if (C.Solvable) {
            EXPECT_TRUE(CompletesTheTour(Moves, A.Completion));
        }
    }
}

TEST_F(TourEngineVsSolver, AgreesOnASeededSoakFromFortyMovesOn) {
    std::mt19937 Random(1414);
    TourEngine Engine, Guide;
    int Finished = 0, Possible = 0;
    for (int Game = 0; Game < 200; ++Game) {
        const std::vector<Square> Moves = RandomPlay(Random, 40, Guide, Game % 2 == 1);
        const TourAnswer A = DecideAfter(Engine, Moves);
        ASSERT_NE(A.Verdict, TourVerdict::Unknown);
        if (A.Verdict == TourVerdict::Possible) {
            ++Possible;
            EXPECT_TRUE(CompletesTheTour(Moves, A.Completion)) << "game " << Game;
        }
        const std::optional<bool> Solved = Solve(Moves, 50);
        if (!Solved) continue;
        ++Finished;
        EXPECT_EQ(*Solved, A.Verdict == TourVerdict::Possible) << "game " << Game;
    }
    EXPECT_GT(Finished, 180) << "the soak must compare most of its positions";
    EXPECT_GT(Possible, 50) << "the soak must hold possible positions too";
}

TEST(TourEngine, EveryRuleAndSearchChoiceLeavesTheVerdictsAlone) {
    // The pigeonhole step, the tie order, the restarts and the end split change how fast, never
    // what: the
    // same seeded positions (from 30 squares on, where every variant is quick) get the same
    // verdict from each variant, and every completion is a tour.
    const uint32_t Variants[] = {
        TourRules::All & ~TourRules::Pigeonhole, TourRules::All & ~TourRules::EdgeFirst,
        TourRules::All & ~TourRules::Restarts,   TourRules::All & ~TourRules::Refuted,
        TourRules::All & ~TourRules::EndSplit,   TourRules::All & ~TourRules::Probing};
    std::mt19937 Random(2526);
    TourEngine Engine, Guide;
    int Possible = 0;
    for (int Game = 0; Game < 150; ++Game) {
        const std::vector<Square> Moves = RandomPlay(Random, 30, Guide, Game % 2 == 1);
        const TourAnswer A = DecideAfter(Engine, Moves);
        ASSERT_NE(A.Verdict, TourVerdict::Unknown) << "game " << Game;
        if (A.Verdict == TourVerdict::Possible) ++Possible;
        for (const uint32_t Rules : Variants) {
            TourEngine Variant(Rules);
            const TourAnswer V = DecideAfter(Variant, Moves);
            EXPECT_EQ(V.Verdict, A.Verdict) << "game " << Game << ", rules " << Rules;
            if (V.Verdict == TourVerdict::Possible) {
                EXPECT_TRUE(CompletesTheTour(Moves, V.Completion))
                    << "game " << Game << ", rules " << Rules;
            }
        }
    }
    EXPECT_GT(Possible, 30) << "possible positions are compared too";
}

TEST(TourEngine, CompletesEveryFirstSquareOfAnEmptyBoardAndRepeatsItself) {
    TourEngine Engine;
    for (int16_t Index = 0; Index < 64; ++Index) {
        const std::vector<Square> First{{SquareX(Index), SquareY(Index)}};
        const TourAnswer A = DecideAfter(Engine, First);
        ASSERT_EQ(A.Verdict, TourVerdict::Possible) << SquareName(First[0].first, First[0].second);
        EXPECT_TRUE(CompletesTheTour(First, A.Completion));
        EXPECT_EQ(DecideAfter(Engine, First).Completion, A.Completion) << "a fixed tie rule";
    }
}

TEST(TourEngine, AFullBoardIsComplete) {
    TourEngine Engine;
    const TourAnswer A = Engine.Decide(~uint64_t{0}, 7, Clock::now() + Plenty);
    EXPECT_EQ(A.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(A.Completion.empty());
}

// ---------------------------------------------------------------- the prunings

namespace {

struct RuleCase {
    const char* Name;
    const char* Moves;
    uint32_t Rule;
    uint32_t AlsoRefutedBy; // the other single rules that prove it too (some rules overlap)
};
void PrintTo(const RuleCase& C, std::ostream* Out) { *Out << C.Name; }

const RuleCase RuleCases[] = {
    // A6 after A8 is no jump, as a loaded file may hold: 30 squares of one colour left and 32
    // of the other, where a path of 62 alternates 31 and 31.
    {"Parity", "0 0 0 2", TourRules::Parity, 0},
    // Every square that reaches A8 is taken, so nothing can enter it.
    {"Unreachable", "2 1 3 3 1 2 2 4", TourRules::Unreachable,
     TourRules::CutOff | TourRules::ForcedEdges},
    // Two squares with one way in each: both would have to be last.
    // (One of them has the wrong colour to be last, too.)
    {"SingleWayIn", "5 6 6 4 4 3 6 2 4 1", TourRules::SingleWayIn,
     TourRules::ForcedEdges | TourRules::LastColour},
    // The squares left fall in two pieces.
    {"CutOff", "1 5 3 4 2 6", TourRules::CutOff, TourRules::ForcedEdges},
    // Squares with two ways in force a chain that cannot be part of one path.
    // (The square with one way in, forced to be last, has the wrong colour too.)
    {"ForcedEdges", "6 3 5 1 7 2 6 4 5 2", TourRules::ForcedEdges, TourRules::LastColour},
    // F1 G3 E2: H1's one way in is F2, so H1 is last; but the last of 61 squares is dark.
    {"LastColour", "5 7 6 5 4 6", TourRules::LastColour, 0},
};

class TourEngineRule : public ::testing::TestWithParam<RuleCase> {};

constexpr uint32_t SingleRules[] = {TourRules::Parity,      TourRules::Unreachable,
                                    TourRules::SingleWayIn, TourRules::CutOff,
                                    TourRules::ForcedEdges, TourRules::LastColour};

} // namespace

TEST_P(TourEngineRule, ProvesItsPositionDoomedWithoutSearching) {
    const RuleCase& C = GetParam();
    const std::vector<int> Squares = Indices(ParseSquares(C.Moves));
    const uint64_t Visited = VisitedMask(Squares.data(), static_cast<int>(Squares.size()));
    for (const uint32_t Rule : SingleRules) {
        const bool Expected = Rule == C.Rule || (C.AlsoRefutedBy & Rule) != 0;
        EXPECT_EQ(TourEngine(Rule).RefutedAtOnce(Visited, Squares.back()), Expected)
            << "rule " << Rule;
    }
    EXPECT_FALSE(TourEngine(0).RefutedAtOnce(Visited, Squares.back()))
        << "without rules the position needs a search";
    TourEngine Engine;
    const TourAnswer A = Engine.Decide(Visited, Squares.back(), Clock::now() + Plenty);
    EXPECT_EQ(A.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(A.Nodes, 1) << "decided at the first position";
}

INSTANTIATE_TEST_SUITE_P(Rules, TourEngineRule, ::testing::ValuesIn(RuleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {

// B7 D6 B5 D4 E6 F8 D7 E5 C4: a full tour is possible; after A3 it is not.
const char* const NineSquares = "1 1 3 2 1 3 3 4 4 2 5 0 3 1 4 3 2 4";
const char* const NineSquaresThenA3 = "1 1 3 2 1 3 3 4 4 2 5 0 3 1 4 3 2 4 0 5";

uint64_t VisitedBy(const std::vector<int>& Squares) {
    return VisitedMask(Squares.data(), static_cast<int>(Squares.size()));
}

// Squares by their names: "H8 G6 F8".
std::vector<Square> Named(const char* Text) {
    std::vector<Square> Moves;
    std::istringstream In(Text);
    for (std::string Name; In >> Name;)
        Moves.push_back({static_cast<int16_t>(Name[0] - 'A'), static_cast<int16_t>('8' - Name[1])});
    return Moves;
}

} // namespace

TEST(TourEngine, ThePigeonholeStepRefutesWhatForcedEdgesAloneCannot) {
    // Doomed after A3, but the forced-edge pass alone does not see it: more squares with two
    // jumps left are jumps of one square than it can serve, when only one can be last. (Its
    // trials of single jumps see it too.)
    const std::vector<int> Squares = Indices(ParseSquares(NineSquaresThenA3));
    const uint64_t Visited = VisitedBy(Squares);
    EXPECT_FALSE(
        TourEngine(NoProbing & ~TourRules::Pigeonhole).RefutedAtOnce(Visited, Squares.back()));
    EXPECT_TRUE(TourEngine(TourRules::ForcedEdges | TourRules::Pigeonhole)
                    .RefutedAtOnce(Visited, Squares.back()));
    EXPECT_FALSE(TourEngine(TourRules::Pigeonhole).RefutedAtOnce(Visited, Squares.back()))
        << "a step of the forced-edge pass, nothing alone";

    // The position before: its first try, A3, is refuted at once, and a tour follows.
    TourEngine Engine;
    const std::vector<Square> Moves = ParseSquares(NineSquares);
    const TourAnswer A = DecideAfter(Engine, Moves);
    ASSERT_EQ(A.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(CompletesTheTour(Moves, A.Completion));
    EXPECT_LT(A.Nodes, 100);
}

TEST(TourEngine, TheEndSplitDecidesAtOnceWhatTheOpenSearchBacktracksOver) {
    // Few squares may be the last one; fixed in turn as the last, each is refuted at once or
    // leads straight to a tour, where the open search keeps them all and backtracks long.
    const struct {
        const char* Moves;
        TourVerdict Verdict;
        int64_t SplitNodes; // at most, with the split
    } Cases[] = {
        {"B8 C6 A5 C4 D6 E4 C3 A2 B4 D5 E7 G8 F6 H7", TourVerdict::Impossible, 1},
        {"H2 G4 E3 F5 G7 E8 F6 H7 G5 H3 G1 E2 C1 A2 C3 A4 C5", TourVerdict::Possible, 100},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Moves);
        const std::vector<Square> Moves = Named(C.Moves);
        TourEngine Split(NoProbing), Open(NoProbing & ~TourRules::EndSplit);
        const TourAnswer WithSplit = DecideAfter(Split, Moves);
        const TourAnswer Without = DecideAfter(Open, Moves);
        EXPECT_EQ(WithSplit.Verdict, C.Verdict);
        EXPECT_EQ(Without.Verdict, C.Verdict);
        if (C.Verdict == TourVerdict::Possible) {
            EXPECT_TRUE(CompletesTheTour(Moves, WithSplit.Completion));
        }
        EXPECT_LE(WithSplit.Nodes, C.SplitNodes);
        EXPECT_GT(Without.Nodes, 10'000);
    }
}

TEST(TourEngine, TrialsOfSingleJumpsRefuteEarlyPositionsAlongTheEdge) {
    // Every square has enough jumps and no chain of forced ones closes, yet each way to choose
    // them closes a loop or strands a square: the forced-edge pass alone does not see it, and
    // the search without the trials needs thousands of positions (the first of these some
    // 300,000). Striking single jumps out on trial, a few trials force what refutes them.
    const char* const Cases[] = {
        "H8 G6 F8 D7 E5 D3 C1 A2 C3 D5 E7 G8 H6 F5 G7",
        "A8 C7 A6 B4 D5 F4 H3 G1 F3 D4 B5 A7 C8 D6 B7",
        "F8 D7 E5 D3 C1 A2 C3 D5 B6 A8 C7 E8 G7 F5 E7 G6",
    };
    for (const char* Text : Cases) {
        SCOPED_TRACE(Text);
        const std::vector<int> Squares = Indices(Named(Text));
        const uint64_t Visited = VisitedBy(Squares);
        EXPECT_TRUE(TourEngine().RefutedAtOnce(Visited, Squares.back()));
        EXPECT_FALSE(TourEngine(NoProbing).RefutedAtOnce(Visited, Squares.back()));
        EXPECT_FALSE(TourEngine(TourRules::Probing).RefutedAtOnce(Visited, Squares.back()))
            << "a step of the forced-edge pass, nothing alone";
    }
    // The search, which starts the trials once a decision has taken 64 positions.
    const std::vector<Square> Moves = Named(Cases[2]);
    TourEngine With, Without(NoProbing);
    const TourAnswer Tried = DecideAfter(With, Moves), Searched = DecideAfter(Without, Moves);
    EXPECT_EQ(Tried.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Searched.Verdict, TourVerdict::Impossible);
    EXPECT_LT(Tried.Nodes, 200);
    EXPECT_GT(Searched.Nodes, 10'000);
}

TEST(TourEngine, TiesGoToTheSquareFartherFromTheCentre) {
    // D6 C4 A3 C2 A1 B3 D2 E4 C5 D7: in the solver's jump order the search wanders into the
    // middle of the board first and must come back; preferring the edge, it never backtracks.
    const std::vector<Square> Moves = ParseSquares("3 2 2 4 0 5 2 6 0 7 1 5 3 6 4 4 2 3 3 1");
    const int Left = 64 - static_cast<int>(Moves.size());
    TourEngine EdgeFirst(NoProbing & ~TourRules::Restarts);
    TourEngine JumpOrder(NoProbing & ~TourRules::Restarts & ~TourRules::EdgeFirst);
    const TourAnswer Edge = DecideAfter(EdgeFirst, Moves);
    const TourAnswer Plain = DecideAfter(JumpOrder, Moves);
    ASSERT_EQ(Edge.Verdict, TourVerdict::Possible);
    ASSERT_EQ(Plain.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(CompletesTheTour(Moves, Edge.Completion));
    EXPECT_EQ(Edge.Nodes, Left) << "one position per square left";
    EXPECT_GT(Plain.Nodes, 10 * Left);
}

TEST(TourEngine, RestartsInAnotherTieOrderCutALongSearchShort) {
    // Without the pigeonhole step, the position before A3 tries A3 first and needs some four
    // million positions to refute it; a restart in another order finds a tour in a few
    // thousand. (Given 0.3 s, the single order gets nowhere near: it either runs out of time
    // or has visited more than a million positions.)
    const std::vector<Square> Moves = ParseSquares(NineSquares);
    TourEngine Restarting(NoProbing & ~TourRules::Pigeonhole);
    TourEngine OneOrder(NoProbing & ~TourRules::Pigeonhole & ~TourRules::Restarts);
    const TourAnswer Restarted = DecideAfter(Restarting, Moves);
    ASSERT_EQ(Restarted.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(CompletesTheTour(Moves, Restarted.Completion));
    EXPECT_LT(Restarted.Nodes, 50'000);
    const TourAnswer Single = DecideAfter(OneOrder, Moves, std::chrono::milliseconds(300));
    EXPECT_TRUE(Single.Verdict == TourVerdict::Unknown || Single.Nodes > 1'000'000)
        << Single.Nodes << " positions";
}

TEST(TourEngine, BothBuildsOfTheSearchAgree) {
    if (!TourEngine::UsesPopcountInstruction())
        GTEST_SKIP() << "this processor has no popcount instruction";
    // The same seeded random-play positions through both builds' prunings.
    std::mt19937 Random(2525);
    int Doomed = 0;
    for (int Game = 0; Game < 2000; ++Game) {
        uint64_t Visited = 0;
        int Knight = static_cast<int>(Random() % 64);
        Visited |= uint64_t{1} << Knight;
        const int Length = 1 + static_cast<int>(Random() % 40);
        for (int Move = 1; Move < Length; ++Move) {
            int Open[8], N = 0;
            for (int I = 0; I < JumpTable[Knight].Count; ++I)
                if (!(Visited >> JumpTable[Knight].Index[I] & 1))
                    Open[N++] = JumpTable[Knight].Index[I];
            if (N == 0) break;
            Knight = Open[Random() % N];
            Visited |= uint64_t{1} << Knight;
        }
        const uint64_t Free = ~Visited;
        if (Free == 0) continue;
        TourOpenings BaselineOpen, PopcountOpen;
        const bool Baseline =
            TourSearchBaseline::Prune(TourRules::All, Free, Knight, ~uint64_t{0}, BaselineOpen);
        const bool Popcount =
            TourSearchPopcount::Prune(TourRules::All, Free, Knight, ~uint64_t{0}, PopcountOpen);
        ASSERT_EQ(Baseline, Popcount) << "game " << Game;
        if (Baseline) {
            EXPECT_EQ(BaselineOpen.Moves, PopcountOpen.Moves) << "game " << Game;
            EXPECT_EQ(BaselineOpen.Ends, PopcountOpen.Ends) << "game " << Game;
        } else {
            ++Doomed;
        }
    }
    EXPECT_GT(Doomed, 100) << "both outcomes compared";
}

TEST(TourEngine, TheRefutedTableAnswersPositionsItHasSeen) {
    // Doomed, but only a search shows it; the search meets some positions twice.
    const std::vector<Square> Moves =
        ParseSquares("2 5 4 4 2 3 1 1 3 2 2 4 4 5 6 6 4 7 3 5 5 4 7 3 5 2 7 1");
    TourEngine Without(NoProbing & ~TourRules::Refuted);
    TourEngine With(NoProbing);
    const TourAnswer Plain = DecideAfter(Without, Moves);
    const TourAnswer Tabled = DecideAfter(With, Moves);
    EXPECT_EQ(Plain.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Tabled.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Plain.TableHits, 0);
    EXPECT_GT(Tabled.TableHits, 0) << "transpositions met again";
    EXPECT_LT(Tabled.Nodes, Plain.Nodes);
    // The table outlives the call: asked again, the root is already known.
    const TourAnswer Again = DecideAfter(With, Moves);
    EXPECT_EQ(Again.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Again.Nodes, 1);
    EXPECT_EQ(Again.TableHits, 1);
}

// ---------------------------------------------------------------- deadline and stop

TEST(TourEngine, APassedDeadlineOrAStopGivesUnknown) {
    // Without its prunings the engine cannot refute this doomed position in any useful time.
    const std::vector<Square> Moves = ParseSquares("1 5 3 4 2 6");
    TourEngine Engine(0);
    const TourAnswer Late = DecideAfter(Engine, Moves, std::chrono::milliseconds(20));
    EXPECT_EQ(Late.Verdict, TourVerdict::Unknown);
    EXPECT_GT(Late.Nodes, 0);
    EXPECT_TRUE(Late.Completion.empty());

    const std::vector<int> Squares = Indices(Moves);
    const uint64_t Visited = VisitedMask(Squares.data(), static_cast<int>(Squares.size()));
    std::atomic<bool> Stop{true};
    EXPECT_EQ(Engine.Decide(Visited, Squares.back(), Clock::now() + Plenty, &Stop).Verdict,
              TourVerdict::Unknown);

    Stop = false;
    std::thread Stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Stop = true;
    });
    const TourAnswer Stopped = Engine.Decide(Visited, Squares.back(), Clock::now() + Plenty, &Stop);
    Stopper.join();
    EXPECT_EQ(Stopped.Verdict, TourVerdict::Unknown);
    EXPECT_GT(Stopped.Nodes, 0);

    // The same position with the prunings is decided, whatever the deadline.
    TourEngine Full;
    EXPECT_EQ(DecideAfter(Full, Moves, std::chrono::milliseconds(20)).Verdict,
              TourVerdict::Impossible);
}

// ---------------------------------------------------------------- a game's history

TEST(TourEngine, AnalysingAGameFindsTheHintOrTheLastPositionWithATour) {
    TourEngine Engine;
    const auto Analyse = [&](const char* Moves, Clock::duration Within = Plenty) {
        return AnalyseGame(Engine, Indices(ParseSquares(Moves)), Clock::now() + Within);
    };
    // Doomed by move 7 (D3): after move 6 a tour was still possible.
    const GameAnalysis Doomed = Analyse("0 0 1 2 3 3 5 4 7 5 5 6 3 5 4 3");
    EXPECT_EQ(Doomed.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Doomed.LastPossibleMove, 6);
    EXPECT_EQ(Doomed.NextSquare, -1);

    const GameAnalysis Open = Analyse("0 0 1 2 3 3");
    EXPECT_EQ(Open.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(IsKnightJump(3, 3, SquareX(static_cast<int16_t>(Open.NextSquare)),
                             SquareY(static_cast<int16_t>(Open.NextSquare))));

    const GameAnalysis Late = Analyse("0 0 1 2 3 3", std::chrono::seconds(-1));
    EXPECT_EQ(Late.Verdict, TourVerdict::Unknown);
    EXPECT_EQ(Late.NextSquare, -1);
}
