// SPDX-License-Identifier: GPL-3.0-or-later
// The tour engine on any variant: the known existence results for open knight's tours, an
// exhaustive cross-check against a plain search from every first square of every small board,
// the 8×8 engine's verdicts on the classic board, and the analysis of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>
#include <unordered_set>

#include "solver/VariantTourEngine.h"

namespace {

using Clock = VariantTourEngine::Clock;
const auto Plenty = std::chrono::seconds(60);

Variant Make(int Width, int Height, const char* Piece) {
    return *Variant::Make(Width, Height, ParsePiece(Piece).Value);
}

// The moves followed by the completion visit every square once, each step a jump of the piece.
::testing::AssertionResult IsTour(const Variant& V, std::vector<int> Moves,
                                  const std::vector<int>& Completion) {
    const size_t Given = Moves.size();
    Moves.insert(Moves.end(), Completion.begin(), Completion.end());
    if (static_cast<int>(Moves.size()) != V.Squares())
        return ::testing::AssertionFailure() << Moves.size() << " squares";
    BoardSquares Seen;
    for (size_t I = 0; I < Moves.size(); ++I) {
        if (Seen[size_t(Moves[I])]) return ::testing::AssertionFailure() << "repeated at " << I;
        Seen.set(size_t(Moves[I]));
        if (I >= Given && !V.IsJump(V.SquareX(Moves[I - 1]), V.SquareY(Moves[I - 1]),
                                    V.SquareX(Moves[I]), V.SquareY(Moves[I])))
            return ::testing::AssertionFailure() << "step " << I << " is no jump";
    }
    return ::testing::AssertionSuccess();
}

// The plain search: every path, nothing pruned but a free square no jump can reach any more.
// Targets with fewer onward jumps are tried first, which changes no answer; the positions (free
// squares and the piece's square) already searched in vain are remembered, which changes none
// either. Boards of up to 32 squares.
class PlainSearch {
public:
    explicit PlainSearch(const Variant& Of) : V(Of) {
        for (int S = 0; S < V.Squares(); ++S) {
            uint32_t Mask = 0;
            for (const uint8_t T : V.Targets(S)) Mask |= 1u << T;
            Adj.push_back(Mask);
        }
    }
    bool HasTour(int First) {
        const uint32_t All = V.Squares() == 32 ? ~0u : (1u << V.Squares()) - 1;
        return Search(All & ~(1u << First), First);
    }
    // After the squares of Moves, the piece on the last.
    bool HasCompletion(const std::vector<int>& Moves) {
        uint32_t Free = V.Squares() == 32 ? ~0u : (1u << V.Squares()) - 1;
        for (const int S : Moves) Free &= ~(1u << S);
        return Search(Free, Moves.back());
    }

private:
    const Variant& V;
    std::vector<uint32_t> Adj;
    std::unordered_set<uint64_t> Dead;

    bool Search(uint32_t Free, int Piece) {
        if (Free == 0) return true;
        const uint64_t Key = uint64_t{Free} << 8 | uint64_t(Piece);
        if (Dead.count(Key)) return false;
        const uint32_t Around = Free | 1u << Piece;
        for (uint32_t Rest = Free; Rest; Rest &= Rest - 1)
            if ((Adj[size_t(std::countr_zero(Rest))] & Around) == 0) return false;
        int Order[32], Keys[32], Count = 0; // targets by onward jumps
        for (uint32_t Rest = Adj[size_t(Piece)] & Free; Rest; Rest &= Rest - 1) {
            const int T = std::countr_zero(Rest), Onward = std::popcount(Adj[size_t(T)] & Free);
            int At = Count++;
            for (; At > 0 && Keys[At - 1] > Onward; --At) {
                Keys[At] = Keys[At - 1];
                Order[At] = Order[At - 1];
            }
            Keys[At] = Onward;
            Order[At] = T;
        }
        for (int I = 0; I < Count; ++I)
            if (Search(Free & ~(1u << Order[I]), Order[I])) return true;
        Dead.insert(Key);
        return false;
    }
};

// Open knight's tours exist exactly on these boards within 3..16 (both orientations): none on
// 3×3, 3×5, 3×6 and 4×4; tours on 3×4 and 3×n for n >= 7, on 4×n for n >= 5, and on every
// board with both sides at least 5.
bool KnightTourExists(int W, int H) {
    const int A = std::min(W, H), B = std::max(W, H);
    if (A == 3) return B == 4 || B >= 7;
    if (A == 4) return B >= 5;
    return true;
}

TEST(VariantTourEngineTest, KnightTourExistenceOnEveryBoard) {
    VariantTourEngine Engine;
    for (int W = Variant::MinSide; W <= Variant::MaxSide; ++W)
        for (int H = Variant::MinSide; H <= Variant::MaxSide; ++H) {
            const Variant V = Make(W, H, "Knight");
            bool Found = false, Unknown = false;
            for (int First = 0; First < V.Squares() && !Found; ++First) {
                const TourAnswer A = Engine.Decide(V, BoardSquares{}.set(size_t(First)), First,
                                                   Clock::now() + Plenty);
                Unknown = Unknown || A.Verdict == TourVerdict::Unknown;
                if (A.Verdict == TourVerdict::Possible) {
                    Found = true;
                    EXPECT_TRUE(IsTour(V, {First}, A.Completion)) << W << "x" << H;
                }
            }
            EXPECT_FALSE(Unknown) << W << "x" << H;
            EXPECT_EQ(Found, KnightTourExists(W, H)) << W << "x" << H;
        }
}

// Every first square of every board of up to 30 squares, for the knight, the Star (which does
// not change colour at every jump) and the Zebra. The plain answer of a board serves its
// transpose too (the jump graphs are the same, X and Y swapped); the engine is asked on both.
// The second engine starts its second search at once, so the two race on every position.
TEST(VariantTourEngineTest, AgreesWithThePlainSearchOnSmallBoards) {
    VariantTourEngine Alone, Racing(TourRules::All, 1);
    for (VariantTourEngine* Engine : {&Alone, &Racing})
        for (const char* Piece : {"Knight", "Star", "Zebra"})
            for (int W = 3; W <= 10; ++W)
                for (int H = W; W * H <= 30; ++H) {
                    const Variant V = Make(W, H, Piece), T = Make(H, W, Piece);
                    PlainSearch Plain(V);
                    for (int First = 0; First < V.Squares(); ++First) {
                        const bool Expected = Plain.HasTour(First);
                        const int Transposed = T.SquareIndex(V.SquareY(First), V.SquareX(First));
                        for (const auto& [Board, Square] :
                             {std::pair{&V, First}, {&T, Transposed}}) {
                            const TourAnswer A =
                                Engine->Decide(*Board, BoardSquares{}.set(size_t(Square)), Square,
                                               Clock::now() + Plenty);
                            ASSERT_EQ(A.Verdict,
                                      Expected ? TourVerdict::Possible : TourVerdict::Impossible)
                                << Piece << " " << FormatBoardSize(Board->Size()) << " from "
                                << Board->SquareName(Square);
                            if (Expected) {
                                EXPECT_TRUE(IsTour(*Board, {Square}, A.Completion));
                            }
                        }
                    }
                }
}

// On the classic board the general search and the 8×8 engine give the same verdicts. Random play
// that long is nearly always doomed, so half the games follow a completion for a while first.
TEST(VariantTourEngineTest, TheClassicEngineGivesTheSameVerdicts) {
    const Variant V;
    VariantTourEngine General;
    TourEngine Classic;
    std::mt19937 Random(33);
    int Verdicts[2] = {};
    for (int Game = 0; Game < 300; ++Game) {
        std::vector<int> Moves{int(Random() % 64)};
        const auto Visited = [&] { return VisitedSquares(Moves.data(), int(Moves.size())); };
        if (Game % 2) {
            const TourAnswer Guide = General.Decide(V, Visited(), Moves[0], Clock::now() + Plenty);
            ASSERT_EQ(Guide.Verdict, TourVerdict::Possible);
            const size_t Follow = Random() % 50;
            Moves.insert(Moves.end(), Guide.Completion.begin(),
                         Guide.Completion.begin() + long(Follow));
        }
        const size_t Length = Moves.size() + Random() % 30;
        while (Moves.size() < Length) {
            std::vector<int> Open;
            for (const uint8_t T : V.Targets(Moves.back()))
                if (!Visited()[T]) Open.push_back(T);
            if (Open.empty()) break;
            Moves.push_back(Open[Random() % Open.size()]);
        }
        const TourAnswer A = General.Decide(V, Visited(), Moves.back(), Clock::now() + Plenty);
        const TourAnswer B = Classic.Decide(VisitedMask(Moves.data(), int(Moves.size())),
                                            Moves.back(), Clock::now() + Plenty);
        ASSERT_NE(A.Verdict, TourVerdict::Unknown);
        ASSERT_EQ(A.Verdict, B.Verdict) << "after " << Moves.size() << " squares";
        ++Verdicts[A.Verdict == TourVerdict::Possible];
        if (A.Verdict == TourVerdict::Possible) {
            EXPECT_TRUE(IsTour(V, Moves, A.Completion));
        }
    }
    EXPECT_GT(Verdicts[0], 0);
    EXPECT_GT(Verdicts[1], 0);
}

// The analysis of a game on another board: the next square is a jump that keeps a tour, and a lost
// game names the last move after which a tour was still possible.
TEST(VariantTourEngineTest, AnalysisOfAGame) {
    const Variant V = Make(10, 10, "Knight");
    VariantTourEngine Engine;
    std::vector<int> Game;
    for (const char* Name : {"B8", "D7"}) Game.push_back(V.SquareOfName(Name));
    const VariantAnalysis Open = AnalyseVariantGame(Engine, V, Game, Clock::now() + Plenty);
    ASSERT_EQ(Open.Verdict, TourVerdict::Possible);
    EXPECT_TRUE(V.IsJump(V.SquareX(Game.back()), V.SquareY(Game.back()), V.SquareX(Open.NextSquare),
                         V.SquareY(Open.NextSquare)));
    // C9 then E8 take both ways into the corner A10.
    for (const char* Name : {"C9", "E8"}) Game.push_back(V.SquareOfName(Name));
    const VariantAnalysis Lost = AnalyseVariantGame(Engine, V, Game, Clock::now() + Plenty);
    EXPECT_EQ(Lost.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Lost.LastPossibleMove, 2);
    EXPECT_EQ(Lost.Reason.Kind, LossKind::Unreachable);
    EXPECT_EQ(VariantLossText(V, Lost.Reason), "A10 can no longer be reached.");
}

// Every pruning, the costly ones included, refuses only positions the plain search finds no
// completion for (random play on small boards, where the search could not show it alone).
TEST(VariantTourEngineTest, ThePruningsRefuseOnlyLostPositions) {
    VariantTourEngine Engine;
    std::mt19937 Random(5);
    int Refuted = 0, Kept = 0;
    for (const char* Piece : {"Knight", "Star", "1,1;1,2"})
        for (const auto& [W, H] : {std::pair{5, 6}, {4, 7}, {6, 5}, {5, 5}}) {
            const Variant V = Make(W, H, Piece);
            PlainSearch Plain(V);
            for (int Game = 0; Game < 150; ++Game) {
                std::vector<int> Moves{int(Random() % unsigned(V.Squares()))};
                const size_t Length = 1 + Random() % 12;
                while (Moves.size() < Length) {
                    std::vector<int> Open;
                    for (const uint8_t T : V.Targets(Moves.back()))
                        if (std::find(Moves.begin(), Moves.end(), T) == Moves.end())
                            Open.push_back(T);
                    if (Open.empty()) break;
                    Moves.push_back(Open[Random() % Open.size()]);
                }
                const bool Doomed = Engine.RefutedAtOnce(
                    V, VisitedSquares(Moves.data(), int(Moves.size())), Moves.back());
                if (Doomed) {
                    ++Refuted;
                    EXPECT_FALSE(Plain.HasCompletion(Moves)) << Piece << " " << W << "x" << H;
                } else {
                    ++Kept;
                }
            }
        }
    EXPECT_GT(Refuted, 0);
    EXPECT_GT(Kept, 0);
}

// Probing: positions that every other rule lets through, where striking one jump out on trial
// runs into a contradiction and forcing it then does too. On the small boards the plain search
// confirms that they are lost. The 10×10 Star position, left undecided by a 2-second hint before,
// is refuted in a few hundred positions with probing.
TEST(VariantTourEngineTest, ProbingRefutesWhatTheOtherRulesLetThrough) {
    VariantTourEngine Engine, WithoutProbing(TourRules::All & ~TourRules::Probing);
    struct Case {
        const char* Piece;
        int Width, Height;
        std::vector<const char*> Moves;
    };
    const std::vector<Case> Cases = {
        {"Star", 5, 6, {"D1", "D4", "A4", "C6"}},
        {"Star", 5, 6, {"C3", "A5", "D5", "B3", "B6", "D4", "D1"}},
        {"Star", 6, 5, {"A4", "A1", "D1", "D4", "B2", "B5", "D3", "B1", "E1", "E4"}},
    };
    for (const Case& C : Cases) {
        const Variant V = Make(C.Width, C.Height, C.Piece);
        std::vector<int> Moves;
        for (const char* Name : C.Moves) Moves.push_back(V.SquareOfName(Name));
        const BoardSquares Visited = VisitedSquares(Moves.data(), int(Moves.size()));
        EXPECT_TRUE(Engine.RefutedAtOnce(V, Visited, Moves.back())) << C.Moves.back();
        EXPECT_FALSE(WithoutProbing.RefutedAtOnce(V, Visited, Moves.back())) << C.Moves.back();
        EXPECT_FALSE(PlainSearch(V).HasCompletion(Moves)) << C.Moves.back();
    }

    const Variant Star = Make(10, 10, "Star");
    std::vector<int> Moves;
    for (const char* Name : {"F6", "F3", "H5", "E5", "G7", "G10", "D10", "D7",  "D4", "F2",
                             "I2", "I5", "I8", "G6", "I4", "I1",  "F1",  "H3",  "E3", "G5",
                             "G8", "E6", "H6", "H9", "F7", "I7",  "I10", "F10", "C10"})
        Moves.push_back(Star.SquareOfName(Name));
    const TourAnswer A = Engine.Decide(Star, VisitedSquares(Moves.data(), int(Moves.size())),
                                       Moves.back(), Clock::now() + Plenty);
    EXPECT_EQ(A.Verdict, TourVerdict::Impossible);
    EXPECT_LT(A.Nodes, 10'000);
}

// 10×10 Star positions that the search in its fixed orders left undecided at a 2-second hint:
// the searches that join it find a completion, and the answer is one.
TEST(VariantTourEngineTest, ALongSearchIsJoinedByASecondOne) {
    const Variant Star = Make(10, 10, "Star");
    const std::vector<std::vector<const char*>> Cases = {
        {"H9", "F7", "C7", "A9", "A6", "D6", "F8", "I8", "G6", "E4", "B4", "B7", "B10", "D8", "F10",
         "I10", "I7", "I4", "I1"},
        {"G3", "I5", "F5", "C5", "E3", "E6", "H6", "H3", "J1", "J4", "J7", "H5", "E5", "E8", "B8",
         "B5"},
        {"I4", "G6", "J6", "H8", "J10", "J7", "J4", "J1", "H3", "H6", "E6", "C8", "C5", "E7",
         "G9", "J9", "H7", "F9", "C9",  "C6", "E8", "B8", "B5", "E5", "H5", "J3", "G3", "I1"},
        {"E7", "C9", "C6",  "E4",  "C2", "A4", "D4", "B2", "E2", "H2", "J4",
         "G4", "E6", "G8",  "I6",  "I3", "G1", "J1", "H3", "E3", "C5", "F5",
         "D7", "A7", "A10", "D10", "F8", "I8", "G6", "G9", "J9", "J6", "J3"},
    };
    VariantTourEngine Engine;
    for (const auto& Names : Cases) {
        std::vector<int> Moves;
        for (const char* Name : Names) Moves.push_back(Star.SquareOfName(Name));
        const TourAnswer A = Engine.Decide(Star, VisitedSquares(Moves.data(), int(Moves.size())),
                                           Moves.back(), Clock::now() + Plenty);
        ASSERT_EQ(A.Verdict, TourVerdict::Possible) << Names.back();
        EXPECT_TRUE(IsTour(Star, Moves, A.Completion)) << Names.back();
    }
}

// The search over jumps alone, against the plain search: random play on small boards, for the
// knight, the Star and a piece with both a colour-keeping and a colour-changing leap. Its
// verdicts are the plain search's, its completions are tours.
TEST(VariantTourEngineTest, TheSearchOverJumpsAgreesWithThePlainSearch) {
    VariantTourEngine Engine;
    std::mt19937 Random(17);
    int Verdicts[2] = {};
    for (const char* Piece : {"Knight", "Star", "1,1;1,2"})
        for (const auto& [W, H] : {std::pair{5, 6}, {6, 5}, {5, 5}}) {
            const Variant V = Make(W, H, Piece);
            PlainSearch Plain(V);
            std::vector<std::vector<int>> Games;
            for (int Game = 0; Game < 80; ++Game) {
                std::vector<int> Moves{int(Random() % unsigned(V.Squares()))};
                const size_t Length = 1 + Random() % 6;
                while (Moves.size() < Length) {
                    std::vector<int> Open;
                    for (const uint8_t T : V.Targets(Moves.back()))
                        if (std::find(Moves.begin(), Moves.end(), T) == Moves.end())
                            Open.push_back(T);
                    if (Open.empty()) break;
                    Moves.push_back(Open[Random() % Open.size()]);
                }
                Games.push_back(Moves);
            }
            for (const std::vector<int>& Moves : Games) {
                const bool Expected = Plain.HasCompletion(Moves);
                const TourAnswer A =
                    Engine.DecideByJumps(V, VisitedSquares(Moves.data(), int(Moves.size())),
                                         Moves.back(), Clock::now() + Plenty);
                ASSERT_EQ(A.Verdict, Expected ? TourVerdict::Possible : TourVerdict::Impossible)
                    << Piece << " " << W << "x" << H << " after " << Moves.size() << " squares to "
                    << V.SquareName(Moves.back());
                ++Verdicts[Expected];
                if (Expected) {
                    EXPECT_TRUE(IsTour(V, Moves, A.Completion));
                }
            }
        }
    EXPECT_GT(Verdicts[0], 0);
    EXPECT_GT(Verdicts[1], 0);
}

// 10×10 Star positions that the search over moves, in fixed and in random orders, left
// undecided at a 2-second hint. The search over jumps decides each in a bounded number of
// branchings; the lost ones the search over moves refutes too, given seconds more. The engine,
// which that search joins, gives the same answer.
TEST(VariantTourEngineTest, TheSearchOverJumpsDecidesWhatTheMovesLeaveOpen) {
    const Variant Star = Make(10, 10, "Star");
    struct Case {
        TourVerdict Verdict;
        int64_t MaxNodes;
        std::vector<const char*> Moves;
    };
    const std::vector<Case> Cases = {
        {TourVerdict::Possible,
         1'000,
         {"D2", "A2", "A5", "C3", "A1", "D1", "D4",  "A4",  "A7", "C9", "C6", "E8", "H8", "J6",
          "J3", "H1", "H4", "J2", "J5", "J8", "H10", "E10", "C8", "C5", "A3", "A6", "C4", "E6"}},
        {TourVerdict::Possible,
         1'000,
         {"D7", "B9", "B6", "E6", "C8", "C5", "A3", "D3", "B1", "B4", "D2", "F4", "F1", "I1", "G3",
          "G6", "G9", "I7"}},
        {TourVerdict::Possible, 1'000, {"G7", "E5", "C7", "A9", "D9",  "G9", "I7", "I4",
                                        "I1", "G3", "I5", "I8", "G10", "E8", "G6", "J6",
                                        "J9", "H7", "H4", "F6", "C6",  "A8", "D8"}},
        {TourVerdict::Possible, 50'000, {"E10", "H10", "F8", "H6", "H3",  "F5",  "D7", "F9",
                                         "I9",  "G7",  "E5", "C7", "C10", "F10", "H8", "H5",
                                         "F3",  "D1",  "A1", "A4", "C2",  "E4",  "E1", "C3",
                                         "C6",  "A8",  "A5", "D5", "D8",  "B10", "B7", "B4"}},
        {TourVerdict::Impossible, 800'000, {"G1", "I3", "F3", "F6", "D4", "F2", "C2", "E4", "C6",
                                            "C9", "A7", "D7", "B9", "E9", "E6", "C4", "C1", "F1",
                                            "D3", "A3", "C5", "E3", "G5", "J5", "H3"}},
        {TourVerdict::Impossible, 400'000, {"E9", "H9", "J7", "H5", "H2", "F4",  "D2",  "A2", "A5",
                                            "C3", "E5", "C7", "A9", "D9", "G9",  "G6",  "D6", "F8",
                                            "F5", "C5", "E3", "E6", "C8", "E10", "H10", "H7", "J9",
                                            "J6", "J3", "H1", "H4", "F6", "D4",  "F2",  "C2"}},
    };
    VariantTourEngine Engine;
    for (const Case& C : Cases) {
        std::vector<int> Moves;
        for (const char* Name : C.Moves) Moves.push_back(Star.SquareOfName(Name));
        const BoardSquares Visited = VisitedSquares(Moves.data(), int(Moves.size()));
        const TourAnswer A =
            Engine.DecideByJumps(Star, Visited, Moves.back(), Clock::now() + Plenty);
        ASSERT_EQ(A.Verdict, C.Verdict) << C.Moves.back();
        EXPECT_LT(A.Nodes, C.MaxNodes) << C.Moves.back();
        if (C.Verdict == TourVerdict::Possible) {
            EXPECT_TRUE(IsTour(Star, Moves, A.Completion)) << C.Moves.back();
        }
        const TourAnswer Joined = Engine.Decide(Star, Visited, Moves.back(), Clock::now() + Plenty);
        ASSERT_EQ(Joined.Verdict, C.Verdict) << C.Moves.back();
        if (C.Verdict == TourVerdict::Possible) {
            EXPECT_TRUE(IsTour(Star, Moves, Joined.Completion)) << C.Moves.back();
        }
    }
}

} // namespace
