// SPDX-License-Identifier: GPL-3.0-or-later
// The Solve search on any variant against the plain recursive search it stands for: the same
// positions at every refresh, the same counts, the same end, with and without a stop request,
// on boards of one word and of the wider set.
#include <gtest/gtest.h>

#include <chrono>

#include "VariantSolveReference.h"
#include "solver/VariantSolve.h"
#include "solver/VariantTourEngine.h"

namespace {

// Records what the game would be shown, and asks for a stop at one refresh.
class RecordingHost : public VariantSolveHost {
public:
    int Interval = 9;
    int StopAtRefresh = -1; // the refresh (from 0) that asks for a stop; -1: none
    std::vector<VariantSolvePosition> Seen;
    int Outcome = -1; // 1 solved, 0 not

    int SolveRefresh() override { return Interval; }
    bool Refresh(VariantSolvePosition& P) override {
        Seen.push_back(P);
        return static_cast<int>(Seen.size()) - 1 == StopAtRefresh;
    }
    void Solved(VariantSolvePosition& P) override {
        Seen.push_back(P);
        Outcome = 1;
    }
    void NotSolved(VariantSolvePosition& P) override {
        Seen.push_back(P);
        Outcome = 0;
    }
};

void ExpectSame(const VariantSolvePosition& A, const VariantSolvePosition& B, size_t At) {
    EXPECT_EQ(A.MoveList, B.MoveList) << "at " << At;
    EXPECT_EQ(A.TotalMoves, B.TotalMoves) << "at " << At;
    EXPECT_EQ(A.StartMoves, B.StartMoves) << "at " << At;
    EXPECT_EQ(A.TestedPositions, B.TestedPositions) << "at " << At;
    EXPECT_EQ(A.RefreshCounter, B.RefreshCounter) << "at " << At;
    EXPECT_EQ(A.LastWasTakeBack, B.LastWasTakeBack) << "at " << At;
}

// The start: the first squares of a completion the tour engine finds from First (so that the
// search's end comes soon on large boards), then a redo row the search will overwrite.
VariantSolvePosition StartOf(const Variant& V, const char* First, int Played) {
    VariantTourEngine Engine;
    const int Square = V.SquareOfName(First);
    const TourAnswer A = Engine.Decide(V, BoardSquares{}.set(size_t(Square)), Square,
                                       VariantTourEngine::Clock::now() + std::chrono::seconds(60));
    VariantSolvePosition P;
    P.MoveList.assign(size_t(V.Squares()) + 1, -1);
    P.MoveList[0] = Square;
    for (int I = 1; I < Played; ++I) P.MoveList[size_t(I)] = A.Completion[size_t(I) - 1];
    P.TotalMoves = Played;
    if (A.Verdict == TourVerdict::Possible && Played < V.Squares())
        P.MoveList[size_t(Played)] = A.Completion[size_t(Played) - 1];
    P.TestedPositions = 5; // counters carried over from an earlier run
    P.RefreshCounter = 3;
    return P;
}

TEST(VariantSolveTest, SameAsThePlainSearch) {
    struct Case {
        Variant V;
        const char* First;
        int Played;
        int Interval;
        int StopAt;
    } Cases[] = {
        // Whole searches: one that fails, ones that succeed, in one word and in the wide set.
        {*Variant::Make(4, 4, PresetLeaps(PieceKind::Knight)), "A1", 1, 0, -1},
        {*Variant::Make(3, 4, PresetLeaps(PieceKind::Knight)), "A1", 1, 2, -1},
        {*Variant::Make(10, 10, PresetLeaps(PieceKind::Knight)), "A10", 92, 3, -1},
        {*Variant::Make(16, 16, PresetLeaps(PieceKind::Knight)), "H8", 246, 1, -1},
        {*Variant::Make(9, 9, PresetLeaps(PieceKind::Star)), "E5", 70, 5, -1},
        // Long searches, stopped at a refresh.
        {*Variant::Make(5, 5, PresetLeaps(PieceKind::Knight)), "B5", 1, 100, 50},
        {*Variant::Make(6, 5, PresetLeaps(PieceKind::Star)), "C3", 1, 50, 4},
        {*Variant::Make(7, 7, PresetLeaps(PieceKind::Knight)), "D4", 20, 1000, 3},
        {*Variant::Make(12, 7, PresetLeaps(PieceKind::Zebra)), "A1", 1, 7, 300},
        {*Variant::Make(16, 16, PresetLeaps(PieceKind::Knight)), "H8", 150, 500, 40},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(FormatVariant(C.V) + " from " + C.First);
        VariantSolvePosition Compact = StartOf(C.V, C.First, C.Played), Plain = Compact;
        RecordingHost CompactHost, PlainHost;
        CompactHost.Interval = PlainHost.Interval = C.Interval;
        CompactHost.StopAtRefresh = PlainHost.StopAtRefresh = C.StopAt;
        const bool Solved = SolveVariant(C.V, Compact, false, CompactHost);
        EXPECT_EQ(Solved, VariantSolveReference::PlainSolve(C.V, Plain, PlainHost).Run());
        EXPECT_EQ(CompactHost.Outcome, Solved ? 1 : 0);
        ASSERT_EQ(CompactHost.Seen.size(), PlainHost.Seen.size());
        for (size_t I = 0; I < CompactHost.Seen.size(); ++I)
            ExpectSame(CompactHost.Seen[I], PlainHost.Seen[I], I);
        EXPECT_EQ(CompactHost.Seen.back().MovesMade, PlainHost.Seen.back().MovesMade);
        if (Solved) {
            EXPECT_EQ(Compact.TotalMoves, C.V.Squares());
        }
    }
}

// A stop asked for before the search starts: the root counts itself and returns, unless the
// tour is complete already, which counts as solved.
TEST(VariantSolveTest, StopBeforeTheStart) {
    const Variant V = *Variant::Make(6, 6, PresetLeaps(PieceKind::Knight));
    for (const int Played : {1, 36}) {
        VariantSolvePosition P = StartOf(V, "A1", Played);
        RecordingHost Host;
        EXPECT_EQ(SolveVariant(V, P, true, Host), Played == 36);
        EXPECT_EQ(Host.Outcome, Played == 36 ? 1 : 0);
        ASSERT_EQ(Host.Seen.size(), 1u);
        EXPECT_EQ(P.TestedPositions, 6);
        EXPECT_EQ(P.TotalMoves, Played);
    }
}

} // namespace
