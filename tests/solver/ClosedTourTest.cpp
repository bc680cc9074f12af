// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-tour decision: the known facts about closed knight's tours, a cross-check against
// a plain search on small boards, and the closed goal's analysis of a game.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "solver/ClosedTour.h"

namespace {

using Clock = TourEngine::Clock;

Variant Board(int Width, int Height, PieceKind Piece = PieceKind::Knight) {
    return *Variant::Make(Width, Height, PresetLeaps(Piece));
}

Clock::time_point Far() { return Clock::now() + std::chrono::seconds(60); }

// True when Squares, then Completion, is a closed tour of the whole board.
bool IsClosedTour(const Variant& V, std::vector<int> Squares, const std::vector<int>& Completion) {
    Squares.insert(Squares.end(), Completion.begin(), Completion.end());
    if (static_cast<int>(Squares.size()) != V.Squares()) return false;
    BoardSquares Seen;
    for (size_t I = 0; I < Squares.size(); ++I) {
        if (Seen[static_cast<size_t>(Squares[I])]) return false;
        Seen[static_cast<size_t>(Squares[I])] = true;
        const int Next = Squares[(I + 1) % Squares.size()];
        if (!V.IsJump(V.SquareX(Squares[I]), V.SquareY(Squares[I]), V.SquareX(Next),
                      V.SquareY(Next)))
            return false;
    }
    return true;
}

// The plain search, without a pruning: every way on from the piece, until the board is full.
bool PlainClosed(const Variant& V, BoardSquares& Visited, int At, int First, int Left) {
    if (Left == 0)
        return V.IsJump(V.SquareX(At), V.SquareY(At), V.SquareX(First), V.SquareY(First));
    for (const uint8_t T : V.Targets(At)) {
        if (Visited[T]) continue;
        Visited[T] = true;
        const bool Found = PlainClosed(V, Visited, T, First, Left - 1);
        Visited[T] = false;
        if (Found) return true;
    }
    return false;
}

TEST(ClosedTour, KnownFactsAboutClosedKnightsTours) {
    struct Case {
        int Width, Height;
        bool Closed;
    } Cases[] = {
        // None on a board of an odd number of squares, on 4×n, on 3×4, 3×6 and 3×8.
        {3, 3, false},
        {5, 5, false},
        {3, 5, false},
        {7, 7, false},
        {5, 9, false},
        {4, 4, false},
        {4, 5, false},
        {4, 6, false},
        {4, 8, false},
        {3, 4, false},
        {3, 6, false},
        {3, 8, false},
        // One on 3×10 and 3×12 and on every board with both sides even and at least 6.
        {3, 10, true},
        {10, 3, true},
        {3, 12, true},
        {6, 6, true},
        {6, 8, true},
        {8, 8, true},
        {8, 10, true},
        {10, 10, true},
        {6, 12, true},
        {12, 12, true},
        {16, 16, true},
    };
    for (const Case& C : Cases) {
        const Variant V = Board(C.Width, C.Height);
        // A closed tour passes every square, so one first square answers for all.
        BoardSquares Visited;
        Visited[0] = true;
        const TourAnswer Answer = DecideClosed(V, Visited, 0, 0, Far());
        EXPECT_EQ(Answer.Verdict, C.Closed ? TourVerdict::Possible : TourVerdict::Impossible)
            << C.Width << "x" << C.Height;
        if (C.Closed) {
            EXPECT_TRUE(IsClosedTour(V, {0}, Answer.Completion)) << C.Width << "x" << C.Height;
        }
    }
}

// Random games on boards up to 30 squares: at every position with few enough free squares for
// the plain search, both give the same verdict, and a completion found is a closed tour.
TEST(ClosedTour, AgreesWithThePlainSearchOnSmallBoards) {
    struct Case {
        int Width, Height;
        PieceKind Piece;
    } Cases[] = {
        {3, 4, PieceKind::Knight}, {4, 4, PieceKind::Knight},  {3, 6, PieceKind::Knight},
        {4, 5, PieceKind::Knight}, {5, 5, PieceKind::Knight},  {4, 6, PieceKind::Knight},
        {5, 6, PieceKind::Knight}, {3, 10, PieceKind::Knight}, {4, 7, PieceKind::Knight},
        {6, 5, PieceKind::Zebra},  {5, 6, PieceKind::Star},    {6, 4, PieceKind::Giraffe},
    };
    std::mt19937 Random(39);
    int Possible = 0, Impossible = 0;
    for (const Case& C : Cases) {
        const Variant V = Board(C.Width, C.Height, C.Piece);
        for (int Game = 0; Game < 30; ++Game) {
            std::vector<int> Squares{static_cast<int>(Random() % uint32_t(V.Squares()))};
            BoardSquares Visited;
            Visited[size_t(Squares[0])] = true;
            // Half the games first follow a closed completion for a while, so that positions
            // that still close are met as often as those that do not.
            if (Game % 2 == 1) {
                const TourAnswer Guide = DecideClosed(V, Visited, Squares[0], Squares[0], Far());
                const size_t Steps =
                    Guide.Completion.empty() ? 0 : Random() % Guide.Completion.size();
                for (size_t I = 0; I < Steps; ++I) {
                    Squares.push_back(Guide.Completion[I]);
                    Visited[size_t(Guide.Completion[I])] = true;
                }
            }
            for (;;) {
                const int Left = V.Squares() - static_cast<int>(Squares.size());
                if (Left <= 20) {
                    BoardSquares Copy = Visited;
                    const bool Plain = PlainClosed(V, Copy, Squares.back(), Squares[0], Left);
                    const TourAnswer Answer =
                        DecideClosed(V, Visited, Squares.back(), Squares[0], Far());
                    ASSERT_EQ(Answer.Verdict,
                              Plain ? TourVerdict::Possible : TourVerdict::Impossible)
                        << FormatVariant(V) << " after " << Squares.size() << " squares";
                    if (Plain) {
                        EXPECT_TRUE(IsClosedTour(V, Squares, Answer.Completion));
                        ++Possible;
                    } else {
                        ++Impossible;
                    }
                }
                std::vector<int> Next;
                for (const uint8_t T : V.Targets(Squares.back()))
                    if (!Visited[T]) Next.push_back(T);
                if (Next.empty()) break;
                const int S = Next[Random() % Next.size()];
                Visited[size_t(S)] = true;
                Squares.push_back(S);
            }
        }
    }
    // Both verdicts were met often enough for the comparison to mean something.
    EXPECT_GT(Possible, 50);
    EXPECT_GT(Impossible, 500);
}

TEST(ClosedTour, TheAnalysisFlagsTheMoveThatBrokeTheClosing) {
    const Variant V = Board(6, 6);
    VariantTourEngine Engine;
    const auto At = [&V](int X, int Y) { return V.SquareIndex(X, Y); };
    // From A6 (0, 0), whose only neighbours are (1, 2) and (2, 1): the fourth move takes the
    // last of them.
    const std::vector<int> Game{At(0, 0), At(1, 2), At(3, 3), At(2, 1)};
    const VariantAnalysis Broken = AnalyseClosedGame(Engine, V, Game, Far());
    EXPECT_EQ(Broken.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Broken.Closed, ClosedLoss::FirstSquareCut);
    EXPECT_EQ(Broken.LastPossibleMove, 3);
    EXPECT_EQ(Broken.Reason.Squares, std::vector<int>{At(0, 0)});

    // The open tour is not lost there: any-tour analysis still finds one.
    EXPECT_EQ(AnalyseVariantGame(Engine, V, Game, Far()).Verdict, TourVerdict::Possible);

    // An odd board is lost for the closed goal from its first square.
    const VariantAnalysis Odd = AnalyseClosedGame(Engine, Board(5, 5), {0}, Far());
    EXPECT_EQ(Odd.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Odd.Closed, ClosedLoss::OddBoard);
    EXPECT_EQ(Odd.LastPossibleMove, 0);
}

// Following the hint from the first square to the last fills the 6×6 board with a closed tour.
TEST(ClosedTour, HintsLeadToAClosedTour) {
    const Variant V = Board(6, 6);
    VariantTourEngine Engine;
    std::vector<int> Game{V.SquareIndex(2, 3)};
    while (static_cast<int>(Game.size()) < V.Squares()) {
        const VariantAnalysis Hint = AnalyseClosedGame(Engine, V, Game, Far());
        ASSERT_EQ(Hint.Verdict, TourVerdict::Possible) << "after " << Game.size();
        ASSERT_GE(Hint.NextSquare, 0);
        Game.push_back(Hint.NextSquare);
    }
    EXPECT_TRUE(IsClosedTour(V, Game, {}));
    EXPECT_EQ(AnalyseClosedGame(Engine, V, Game, Far()).Verdict, TourVerdict::Possible);
}

} // namespace
