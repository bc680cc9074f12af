// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the reasons a tour is lost: for a table of positions and for random lost ones, the
// reason given, checked against the position by a plain count of jumps and a walk over the
// board written here, and its sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/KnightJumps.h"
#include "shared/Squares.h"
#include "solver/TourEngine.h"
#include "solver/TourReasons.h"

namespace {

// ------------------------------------------------------------ the position, seen plainly

struct Position {
    std::array<bool, 64> Visited{};
    int Knight = -1;
};

int Parse(const std::string& Name) { return SquareIndex(Name[0] - 'A', '8' - Name[1]); }

// A knight's path by square names; each step must be a jump onto a new square.
Position Path(const std::string& Squares) {
    Position P;
    std::istringstream In(Squares);
    for (std::string Name; In >> Name;) {
        const int S = Parse(Name);
        EXPECT_FALSE(P.Visited[S]) << Name;
        if (P.Knight >= 0) {
            EXPECT_TRUE(IsKnightJump(P.Knight / 8, P.Knight % 8, S / 8, S % 8)) << Name;
        }
        P.Visited[S] = true;
        P.Knight = S;
    }
    return P;
}

uint64_t Mask(const Position& P) {
    uint64_t M = 0;
    for (int S = 0; S < 64; ++S)
        if (P.Visited[S]) M |= uint64_t{1} << S;
    return M;
}

std::vector<int> Neighbours(int S) {
    std::vector<int> Result;
    for (int DX = -2; DX <= 2; ++DX)
        for (int DY = -2; DY <= 2; ++DY) {
            const int X = S / 8 + DX, Y = S % 8 + DY;
            if (std::abs(DX * DY) == 2 && OnBoard(X, Y)) Result.push_back(X * 8 + Y);
        }
    return Result;
}

int WaysIn(const Position& P, int S) {
    int Ways = 0;
    for (const int N : Neighbours(S)) Ways += !P.Visited[N] || N == P.Knight;
    return Ways;
}

// The free squares a walk over free squares reaches from the free squares in Start.
std::array<bool, 64> Walk(const Position& P, const std::vector<int>& Start) {
    std::array<bool, 64> Seen{};
    std::queue<int> Queue;
    for (const int S : Start)
        if (!P.Visited[S] && !Seen[S]) Seen[S] = true, Queue.push(S);
    while (!Queue.empty()) {
        const int S = Queue.front();
        Queue.pop();
        for (const int N : Neighbours(S))
            if (!P.Visited[N] && !Seen[N]) Seen[N] = true, Queue.push(N);
    }
    return Seen;
}

std::vector<int> Free(const Position& P) {
    std::vector<int> Result;
    for (int S = 0; S < 64; ++S)
        if (!P.Visited[S]) Result.push_back(S);
    return Result;
}

// Whether each kind's claim is true of the position, decided without the code under test.
// NoJump: no free square is a jump away. Unreachable: a free square has no way in.
// SingleWayIn: two free squares have one. CutOff: a free square no walk from the knight
// reaches. Split: the knight reaches every free square, but not all in one piece.
// Parity: the colours do not alternate. LastColour: one free square has one way in and its
// colour is not the one the jumps bring the knight to on the last square.
bool Holds(LossKind Kind, const Position& P) {
    const std::vector<int> Left = Free(P);
    const std::array<bool, 64> FromKnight = Walk(P, Neighbours(P.Knight));
    switch (Kind) {
    case LossKind::NoJump:
        for (const int N : Neighbours(P.Knight))
            if (!P.Visited[N]) return false;
        return !Left.empty();
    case LossKind::Unreachable:
        for (const int S : Left)
            if (WaysIn(P, S) == 0) return true;
        return false;
    case LossKind::SingleWayIn: {
        int Singles = 0;
        for (const int S : Left) Singles += WaysIn(P, S) == 1;
        return Singles >= 2;
    }
    case LossKind::CutOff:
        for (const int S : Left)
            if (!FromKnight[S]) return true;
        return false;
    case LossKind::Split:
        for (const int S : Left) {
            const std::array<bool, 64> Part = Walk(P, {S});
            for (const int T : Left)
                if (!Part[T]) return true;
            break; // the first square's part holds them all: one piece
        }
        return false;
    case LossKind::Parity: {
        int Other = 0;
        const int KnightColour = (P.Knight / 8 + P.Knight % 8) % 2;
        for (const int S : Left) Other += (S / 8 + S % 8) % 2 != KnightColour;
        const int N = static_cast<int>(Left.size());
        return Other != N - N / 2;
    }
    case LossKind::LastColour: {
        std::vector<int> Singles;
        for (const int S : Left)
            if (WaysIn(P, S) == 1) Singles.push_back(S);
        // The last of N squares is N jumps away: the knight's colour when N is even.
        const int N = static_cast<int>(Left.size());
        const int LastColour = ((P.Knight / 8 + P.Knight % 8) + N) % 2;
        return Singles.size() == 1 && (Singles[0] / 8 + Singles[0] % 8) % 2 != LastColour;
    }
    case LossKind::Search: return true;
    }
    return false;
}

constexpr LossKind Order[] = {LossKind::NoJump,     LossKind::Unreachable, LossKind::SingleWayIn,
                              LossKind::CutOff,     LossKind::Split,       LossKind::Parity,
                              LossKind::LastColour, LossKind::Search};

LossKind FirstThatHolds(const Position& P) {
    for (const LossKind Kind : Order)
        if (Holds(Kind, P)) return Kind;
    return LossKind::Search;
}

// The named squares bear the claim out, square by square.
void ExpectNamedSquaresBearItOut(const LossReason& Reason, const Position& P) {
    const std::array<bool, 64> FromKnight = Walk(P, Neighbours(P.Knight));
    for (const int S : Reason.Squares) {
        SCOPED_TRACE(
            SquareName(SquareX(static_cast<int16_t>(S)), SquareY(static_cast<int16_t>(S))));
        switch (Reason.Kind) {
        case LossKind::NoJump: EXPECT_EQ(S, P.Knight); break;
        case LossKind::Unreachable: EXPECT_EQ(WaysIn(P, S), 0); break;
        case LossKind::SingleWayIn:
        case LossKind::LastColour: EXPECT_EQ(WaysIn(P, S), 1); break;
        case LossKind::CutOff:
            EXPECT_FALSE(P.Visited[S]);
            EXPECT_FALSE(FromKnight[S]);
            break;
        case LossKind::Split: {
            // Its part holds only named squares, and the knight can step into it.
            const std::array<bool, 64> Part = Walk(P, {S});
            for (const int T : Free(P)) {
                if (Part[T]) {
                    EXPECT_NE(std::find(Reason.Squares.begin(), Reason.Squares.end(), T),
                              Reason.Squares.end());
                }
            }
            EXPECT_TRUE(FromKnight[S]);
            break;
        }
        case LossKind::Parity:
        case LossKind::Search: ADD_FAILURE() << "names no squares"; break;
        }
    }
    if (Reason.Kind == LossKind::SingleWayIn) {
        EXPECT_GE(Reason.Squares.size(), 2u);
    }
    if (Reason.Kind == LossKind::LastColour) {
        EXPECT_EQ(Reason.Squares.size(), 1u);
    }
    int Light = 0, Dark = 0;
    for (const int S : Free(P)) ((S / 8 + S % 8) % 2 == 0 ? Light : Dark)++;
    EXPECT_EQ(Reason.Light, Light);
    EXPECT_EQ(Reason.Dark, Dark);
}

TourVerdict EngineVerdict(const Position& P) {
    TourEngine Engine;
    return Engine.Decide(Mask(P), P.Knight, TourEngine::Clock::now() + std::chrono::seconds(60))
        .Verdict;
}

// ------------------------------------------------------------ a table of lost positions

struct Case {
    const char* Name;
    Position Where;
    LossKind Kind;
    const char* Text;
};

Position Constructed(const std::vector<std::string>& Visited, const std::string& Knight) {
    Position P;
    for (const std::string& Name : Visited) P.Visited[Parse(Name)] = true;
    P.Knight = Parse(Knight);
    P.Visited[P.Knight] = true;
    return P;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> Table = {
        {"KnightStuck", Path("B3 D4 C2 A1"), LossKind::NoJump, "The knight has no jump left."},
        // A1's two ways in are both visited (and it has a single way in with H8 at the start
        // of the next case too: Unreachable comes first).
        {"CornerWithNoWayIn", Path("B3 D4 C2 E3"), LossKind::Unreachable,
         "A1 can no longer be reached."},
        {"TwoCornersWithOneWayIn", Path("F7 D6 C8 B6 A4"), LossKind::SingleWayIn,
         "A8 and H8 have one way in each; only the last square of a tour may have one."},
        {"KnightWalledIn", Path("A3 B1 D2 F3 E5 G4 E3 D1 F2 H1 G3 F1"), LossKind::CutOff,
         "A8, A7, A6, A5, A4, A2 and 45 other squares are cut off from the knight."},
        {"CornerOnlyTheKnightReaches", Path("C2 D4 B3"), LossKind::Split,
         "A1 is cut off from the other unvisited squares; the knight can visit only one part."},
        // Two light squares visited, no dark one: not a position play can reach.
        {"ColoursOutOfStep", Constructed({"C8"}, "A8"), LossKind::Parity,
         "30 light and 32 dark squares are left; the knight changes colour at every jump, so "
         "it cannot visit them all."},
        // H1's one way in is F2, so H1 would be last; but the last of 61 squares is dark.
        {"OneWayInOnTheWrongColour", Path("F1 G3 E2"), LossKind::LastColour,
         "H1 has a single way in, so a tour would have to end there; but from here a tour ends "
         "on a dark square."},
        // The same for a dark square (A1's one way in is B3): the last square is light.
        {"DarkSquareWithOneWayIn", Path("D4 C2 E1"), LossKind::LastColour,
         "A1 has a single way in, so a tour would have to end there; but from here a tour ends "
         "on a light square."},
        {"OnlyTheSearchKnows", Path("B8 C6 E5 C4 D2 B3"), LossKind::Search,
         "Every way on runs into a dead end."},
    };
    return Table;
}

class TourReasonsTable : public ::testing::TestWithParam<size_t> {};

TEST_P(TourReasonsTable, GivesTheFirstReasonThatHoldsAndItIsTrue) {
    const Case& C = Cases()[GetParam()];
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(EngineVerdict(C.Where), TourVerdict::Impossible);
    EXPECT_EQ(FirstThatHolds(C.Where), C.Kind) << "the table's own claim";
    const LossReason Reason = ExplainLoss(Mask(C.Where), C.Where.Knight);
    EXPECT_EQ(Reason.Kind, C.Kind);
    ExpectNamedSquaresBearItOut(Reason, C.Where);
    EXPECT_EQ(LossText(Reason), C.Text);
}

INSTANTIATE_TEST_SUITE_P(Positions, TourReasonsTable, ::testing::Range(size_t{0}, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& Info) {
                             return std::string(Cases()[Info.param].Name);
                         });

// ------------------------------------------------------------ random games

// Random play from every first square, to the knight's last jump: every position the engine
// refutes gets the first reason that holds, its squares bear it out, and no position with a
// tour gets any reason but the search's (which it never shows: the caller asks only about
// refuted ones). Also the several-reasons case: the order is the table's.
TEST(TourReasons, RandomGamesGetTrueReasonsInOrder) {
    std::mt19937 Random(2027);
    TourEngine Engine;
    int Refuted = 0, Possible = 0;
    for (int First = 0; First < 64; ++First) {
        Position P;
        P.Knight = First;
        P.Visited[First] = true;
        for (;;) {
            std::vector<int> Open;
            for (const int N : Neighbours(P.Knight))
                if (!P.Visited[N]) Open.push_back(N);
            const LossReason Reason = ExplainLoss(Mask(P), P.Knight);
            const TourVerdict Verdict =
                Engine
                    .Decide(Mask(P), P.Knight, TourEngine::Clock::now() + std::chrono::seconds(60))
                    .Verdict;
            ASSERT_NE(Verdict, TourVerdict::Unknown);
            if (Verdict == TourVerdict::Possible) {
                ++Possible;
                EXPECT_EQ(Reason.Kind, LossKind::Search) << "a reason for a position with a tour";
            } else {
                ++Refuted;
                EXPECT_EQ(Reason.Kind, FirstThatHolds(P));
                ExpectNamedSquaresBearItOut(Reason, P);
            }
            if (Open.empty()) break;
            const int Next = Open[Random() % Open.size()];
            P.Visited[Next] = true;
            P.Knight = Next;
        }
    }
    EXPECT_GT(Refuted, 0);
    EXPECT_GT(Possible, 0);
}

// ------------------------------------------------------------ the sentences

TEST(TourReasons, ListsNameSquaresInBoardOrderAndCountTheRest) {
    const struct {
        std::vector<int> Squares;
        const char* Text;
    } Lists[] = {
        {{Parse("H1")}, "H1 can no longer be reached."},
        {{Parse("G2"), Parse("H1")}, "G2 and H1 can no longer be reached."},
        {{Parse("A1"), Parse("B3"), Parse("C2")}, "A1, B3 and C2 can no longer be reached."},
        {{0, 1, 2, 3, 4, 5, 6}, "A8, A7, A6, A5, A4, A3 and A2 can no longer be reached."},
        {{0, 1, 2, 3, 4, 5, 6, 7},
         "A8, A7, A6, A5, A4, A3 and 2 other squares can no longer be reached."},
    };
    for (const auto& L : Lists) {
        LossReason Reason;
        Reason.Kind = LossKind::Unreachable;
        Reason.Squares = L.Squares;
        EXPECT_EQ(LossText(Reason), L.Text);
    }
}

TEST(TourReasons, TheMoveTextNamesWhatTheMoveAdded) {
    LossReason After;
    After.Kind = LossKind::SingleWayIn;
    After.Squares = {Parse("G2"), Parse("H1")};
    const uint64_t G2Before = uint64_t{1} << Parse("G2");
    EXPECT_EQ(LossMoveText(7, After, G2Before), "Move 7 left H1 a single way in.");
    EXPECT_EQ(LossMoveText(7, After, 0), "Move 7 left G2 and H1 a single way in each.");
    // The move made nothing new of this kind: all its squares are named.
    EXPECT_EQ(LossMoveText(7, After, G2Before | uint64_t{1} << Parse("H1")),
              "Move 7 left G2 and H1 a single way in each.");
    After.Kind = LossKind::LastColour;
    After.Squares = {Parse("H1")};
    EXPECT_EQ(LossMoveText(3, After, 0),
              "Move 3 left H1 a single way in, on a square of the wrong colour to be last.");
    After.Kind = LossKind::Search;
    After.Squares.clear();
    EXPECT_EQ(LossMoveText(12, After, 0), "After move 12 every way on runs into a dead end.");
}

std::vector<int> Squares(const std::string& Names) {
    std::vector<int> Result;
    std::istringstream In(Names);
    for (std::string Name; In >> Name;) Result.push_back(Parse(Name));
    return Result;
}

// A game's move is told by what it did: the square it left with a single way in, not the one
// that already had one (H8 since move 4).
TEST(TourReasons, AGamesMoveIsToldByWhatItAdded) {
    const Position Before = Path("F7 D6 C8 B6"), After = Path("F7 D6 C8 B6 A4");
    EXPECT_EQ(WaysIn(Before, Parse("H8")), 1);
    EXPECT_NE(WaysIn(Before, Parse("A8")), 1);
    EXPECT_EQ(WaysIn(After, Parse("A8")), 1);
    EXPECT_EQ(GameMoveLossText(Squares("F7 D6 C8 B6 A4"), 5), "Move 5 left A8 a single way in.");
    EXPECT_EQ(WaysIn(Path("B3 D4 C2 E3"), Parse("A1")), 0);
    EXPECT_EQ(GameMoveLossText(Squares("B3 D4 C2 E3"), 4), "Move 4 left A1 no way in.");
    EXPECT_EQ(GameMoveLossText(Squares("B3 D4 C2 A1"), 4), "Move 4 left the knight no jump.");
    // No such move.
    EXPECT_EQ(GameMoveLossText(Squares("B3 D4 C2 A1"), 0), "");
    EXPECT_EQ(GameMoveLossText(Squares("B3 D4 C2 A1"), 5), "");
}

// A stand-in for the program's translator: two of the pieces in another language.
std::string Upper(const char* Text) {
    const std::string T = Text;
    if (T == LossTexts::CutOffMany) return std::string("%1 abgeschnitten.");
    if (T == LossTexts::ListLastSeparator) return std::string(" und ");
    return T;
}

TEST(TourReasons, TextsPassThroughTheTranslator) {
    LossReason Reason;
    Reason.Kind = LossKind::CutOff;
    Reason.Squares = {Parse("A1"), Parse("B3")};
    SetTranslator(&Upper);
    const std::string Text = LossText(Reason);
    SetTranslator(nullptr);
    EXPECT_EQ(Text, "A1 und B3 abgeschnitten.");
}

} // namespace
