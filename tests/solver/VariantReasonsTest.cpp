// SPDX-License-Identifier: GPL-3.0-or-later
// Why a tour is lost on any variant: the reasons from the first square, the piece's words and the
// variant's square names, the classic texts on the default board, and that no reason is ever
// given for a position that still has a tour.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "solver/VariantTourEngine.h"

namespace {

using Clock = VariantTourEngine::Clock;
const auto Plenty = std::chrono::seconds(60);

Variant Make(int Width, int Height, const char* Piece) {
    return *Variant::Make(Width, Height, ParsePiece(Piece).Value);
}

std::vector<int> Squares(const Variant& V, std::initializer_list<const char*> Names) {
    std::vector<int> List;
    for (const char* Name : Names) List.push_back(V.SquareOfName(Name));
    return List;
}

TEST(VariantReasonsTest, LostFromTheFirstSquare) {
    struct Case {
        Variant V;
        const char* First;
        const char* Text;
    } Cases[] = {
        {Make(5, 5, "Camel"), "A5",
         "The piece never changes colour, so it can never reach the 12 squares of the other "
         "colour."},
        {Make(16, 16, "Camel"), "C7",
         "The piece never changes colour, so it can never reach the 128 squares of the other "
         "colour."},
        // 13 light squares and 12 dark ones: a tour starts on a light square.
        {Make(5, 5, "Knight"), "B5",
         "13 light and 11 dark squares are left; the knight changes colour at every jump, so it "
         "cannot visit them all."},
        {Make(3, 3, "Knight"), "A1", "B2 can no longer be reached."},
        {Make(4, 4, "Knight"), "A1",
         "This board has no tour for this piece from any first square."},
        {Make(3, 5, "Knight"), "B3",
         "8 light and 6 dark squares are left; the knight changes colour at every jump, so it "
         "cannot visit them all."},
        {Make(3, 5, "Knight"), "A1",
         "This board has no tour for this piece from any first square."},
    };
    VariantTourEngine Engine;
    for (const Case& C : Cases) {
        const VariantAnalysis A =
            AnalyseVariantGame(Engine, C.V, Squares(C.V, {C.First}), Clock::now() + Plenty);
        EXPECT_EQ(A.Verdict, TourVerdict::Impossible) << FormatVariant(C.V);
        EXPECT_EQ(A.LastPossibleMove, 0) << FormatVariant(C.V);
        EXPECT_EQ(VariantLossText(C.V, A.Reason), C.Text) << FormatVariant(C.V);
    }
}

TEST(VariantReasonsTest, PieceWordsAndSquareNames) {
    // The Zebra's jumps from A1 go to C4 and D3 only.
    const Variant Zebra = Make(10, 10, "Zebra");
    const BoardSquares Visited = VisitedSquares(Squares(Zebra, {"C4", "D3", "A1"}).data(), 3);
    const VariantLossReason R = ExplainVariantLoss(Zebra, Visited, Zebra.SquareOfName("A1"));
    EXPECT_EQ(R.Kind, LossKind::NoJump);
    EXPECT_EQ(VariantLossText(Zebra, R), "The piece has no jump left.");

    // The knight on 10×10: A10 is the top left corner; with B8 and C9 visited and the knight
    // gone on it has no way in.
    const Variant Knight = Make(10, 10, "Knight");
    const std::vector<int> Game = Squares(Knight, {"B8", "D7", "C9", "E8"});
    const VariantLossReason K =
        ExplainVariantLoss(Knight, VisitedSquares(Game.data(), int(Game.size())), Game.back());
    EXPECT_EQ(K.Kind, LossKind::Unreachable);
    EXPECT_EQ(VariantLossText(Knight, K), "A10 can no longer be reached.");
    EXPECT_EQ(VariantGameMoveLossText(Knight, Game, 4), "Move 4 left A10 no way in.");
}

TEST(VariantReasonsTest, TheDefaultBoardKeepsItsReasons) {
    const Variant V;
    const std::vector<int> Game{SquareIndex(0, 0), SquareIndex(1, 2), SquareIndex(2, 0),
                                SquareIndex(0, 1), SquareIndex(2, 2), SquareIndex(1, 0)};
    const VariantLossReason R =
        ExplainVariantLoss(V, VisitedSquares(Game.data(), int(Game.size())), Game.back());
    const LossReason Classic = ExplainLoss(VisitedMask(Game.data(), int(Game.size())), Game.back());
    EXPECT_EQ(R.Kind, Classic.Kind);
    EXPECT_EQ(R.Squares, Classic.Squares);
    EXPECT_EQ(VariantLossText(V, R), LossText(Classic));
    for (int Move = 1; Move <= int(Game.size()); ++Move)
        EXPECT_EQ(VariantGameMoveLossText(V, Game, Move), GameMoveLossText(Game, Move));
}

// Random play on several variants: a position the engine completes has no reason, and every
// position it refutes has a sentence.
TEST(VariantReasonsTest, NoReasonForAPositionWithATour) {
    VariantTourEngine Engine;
    std::mt19937 Random(7);
    int Possible = 0, Impossible = 0;
    for (const Variant& V : {Make(6, 6, "Knight"), Make(7, 5, "Star"), Make(8, 8, "Zebra"),
                             Make(9, 6, "Giraffe"), Make(10, 10, "Knight"), Make(6, 6, "0,1;1,2")})
        for (int Game = 0; Game < 40; ++Game) {
            std::vector<int> Moves{int(Random() % unsigned(V.Squares()))};
            BoardSquares Visited;
            Visited.set(size_t(Moves[0]));
            const size_t Length = 1 + Random() % unsigned(V.Squares() / 2);
            while (Moves.size() < Length) {
                std::vector<int> Open;
                for (const uint8_t T : V.Targets(Moves.back()))
                    if (!Visited[T]) Open.push_back(T);
                if (Open.empty()) break;
                Moves.push_back(Open[Random() % Open.size()]);
                Visited.set(size_t(Moves.back()));
            }
            const TourAnswer A = Engine.Decide(V, Visited, Moves.back(), Clock::now() + Plenty);
            const VariantLossReason R = ExplainVariantLoss(V, Visited, Moves.back());
            if (A.Verdict == TourVerdict::Possible) {
                ++Possible;
                EXPECT_EQ(R.Kind, LossKind::Search) << FormatVariant(V);
                EXPECT_EQ(R.Start, FromTheStart::No) << FormatVariant(V);
            } else {
                ASSERT_EQ(A.Verdict, TourVerdict::Impossible);
                ++Impossible;
                EXPECT_FALSE(VariantLossText(V, R).empty());
            }
        }
    // Both kinds were met, or the test proved little.
    EXPECT_GT(Possible, 0);
    EXPECT_GT(Impossible, 0);
}

} // namespace
