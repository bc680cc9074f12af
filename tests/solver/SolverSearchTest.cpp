// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the solver search on the live game core: known results from known positions, the
// order of the success, stop and refresh tests, and the unwinding after a stop.
#include "SolverFixture.h"

namespace {

// From these 44 squares the search succeeds after 37277 further positions. They must match the
// opening of FortyFourTour square for square, because the search never takes back a move of its
// root.
const char* const FortyFourMoves =
    "0 0 1 2 0 4 1 6 3 7 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 2 0 0 1 1 3 0 5 1 7 2 5 0 6 2 7 4 6 "
    "6 7 7 5 6 3 7 1 5 0 6 2 7 0 5 1 3 0 1 1 0 3 1 5 0 7 2 6 4 7 6 6 7 4 5 5 3 6 4 4 3 2";
// The 44 squares above followed by the 20 the search has to find. The test compares the whole
// list, so a change in the order in which jumps are tried fails here even if it ends in another
// valid tour.
const char* const FortyFourTour =
    "0 0 1 2 0 4 1 6 3 7 5 6 7 7 6 5 5 7 7 6 6 4 7 2 6 0 4 1 2 0 0 1 1 3 0 5 1 7 2 5 0 6 2 7 4 6 "
    "6 7 7 5 6 3 7 1 5 0 6 2 7 0 5 1 3 0 1 1 0 3 1 5 0 7 2 6 4 7 6 6 7 4 5 5 3 6 4 4 3 2 5 3 4 5 "
    "2 4 4 3 3 5 5 4 7 3 6 1 4 2 3 4 2 2 1 4 3 3 5 2 4 0 2 1 0 2 2 3 3 1 1 0";
// 36 squares with no tour left: the search runs through every continuation, 7135 positions, and
// returns to this root by itself.
const char* const ThirtySixMoves =
    "3 4 5 3 4 1 6 0 5 2 7 1 6 3 4 4 3 6 1 5 0 7 2 6 4 7 5 5 7 4 6 6 5 4 7 5 5 6 7 7 6 5 5 7 4 5 "
    "3 7 2 5 0 6 2 7 3 5 2 3 3 1 1 2 0 0 2 1 3 3 1 4 2 2";

// The counts depend on each other: a refresh comes every SolveRefresh + 1 invocations, and the
// root's own invocation counts too. SolvedFrom44 makes 37278 invocations, and 37278 / 1001 gives
// 37 whole intervals, hence 37 refreshes.
struct GoldenCase {
    const char* Name;
    const char* Moves;
    int16_t SolveRefresh;
    int StopAtRefresh; // 0: no stop request
    bool Solved;
    // For a stopped case this includes the unwinding. With interval 1 and a stop at refresh 5, the
    // stop comes at invocation 10, yet the total is 42: the other 32 are made on the way back to
    // the root and cause no refresh.
    int64_t Tested;   // TestedPositions - 1, as the Solve window shows it
    int Refreshes;    // -1: not checked
    const char* Tour; // the full tour when solved
    // Lets GoogleTest print the case by its name instead of dumping the bytes of the struct.
    friend void PrintTo(const GoldenCase& C, std::ostream* Out) { *Out << C.Name; }
};

const GoldenCase GoldenCases[] = {
    {"SolvedFrom44", FortyFourMoves, 1000, 0, true, 37277, 37, FortyFourTour},
    {"NoSolutionFrom36", ThirtySixMoves, 1000, 0, false, 7135, 7, nullptr},
    {"DeadEndAtRoot", "2 6 3 4 1 5 0 7", 1000, 0, false, 0, 0, nullptr},
    {"StoppedFromA8", "0 0", 1000, 2000, false, 2002095, 2000, nullptr},
    {"StoppedFromA8EveryOtherPosition", "0 0", 1, 5, false, 41, 5, nullptr},
};

// Each case gets a new fixture, so the platform's and the window's counts start afresh; Globals
// outlives the fixture and is reset by SetUpPosition.
class SolverGolden : public SolverFixture, public ::testing::WithParamInterface<GoldenCase> {};

} // namespace

TEST_P(SolverGolden, ReachesTheKnownResult) {
    const GoldenCase& C = GetParam();
    SetUpPosition(ParseSquares(C.Moves), C.SolveRefresh);
    G.SetClock(true); // the Solve command runs the clock while the window is open
    // Playing the set-up moves may already have notified the window, so repaints and captions are
    // compared as differences. DoEventsCount is compared as it stands, so the set-up must not
    // process events.
    const int RepaintsBefore = W.FullRepaints;
    const int CaptionsBefore = W.CaptionNotifications;

    int64_t TestedAtStop = -1;
    P.OnDoEvents = [&] {
        EXPECT_FALSE(G.NoRefresh()) << "events are processed with the board live";
        if (P.DoEventsCount == C.StopAtRefresh) {
            Counters.StopSolving = true;
            TestedAtStop = Counters.TestedPositions;
        }
    };
    ProgressRecorder Progress(G, Counters);
    // The margin of 10 lets a search with a few refreshes too many finish and fail on the exact
    // counts below; only one that runs further is broken off.
    const bool Result = RunSearch(&Progress, C.Refreshes + 10);

    EXPECT_EQ(Result, C.Solved);
    EXPECT_EQ(Counters.TestedPositions - 1, C.Tested);
    EXPECT_EQ(CurrentSolveProgress(G, Counters).Tested, std::to_string(C.Tested));
    EXPECT_TRUE(G.NoRefresh()) << "the search leaves the board quiet; the window lifts it";
    EXPECT_EQ(W.GameOvers.size(), 0u);
    EXPECT_EQ(W.CaptionNotifications, CaptionsBefore) << "the caption is never touched";

    // One board repaint, one progress update and one event processing per refresh (and at
    // success), never one per move.
    const int Shown = C.Refreshes + (C.Solved ? 1 : 0);
    EXPECT_EQ(P.DoEventsCount, Shown);
    EXPECT_EQ(Progress.Updates, Shown);
    EXPECT_EQ(W.FullRepaints - RepaintsBefore, Shown);

    if (C.Solved) {
        EXPECT_EQ(MovesPlayed(G), ParseSquares(C.Tour));
        EXPECT_FALSE(G.ClockRunning()) << "success stops the clock";
        EXPECT_FALSE(W.ClockOn);
        EXPECT_EQ(Progress.Texts.back().Move, "64");
        EXPECT_EQ(Progress.Texts.back().Position, "B8");
    } else {
        // Holds for an exhausted search and a stopped one alike: both must undo every jump they
        // played.
        ExpectBackAtRoot();
        EXPECT_TRUE(G.ClockRunning()) << "only success stops the clock";
    }
    if (C.StopAtRefresh != 0) {
        EXPECT_TRUE(Counters.StopSolving);
        // In StoppedFromA8 the stop comes at 2000 * 1001 = 2002000 invocations and the search ends
        // at 2002096.
        EXPECT_GT(Counters.TestedPositions, TestedAtStop)
            << "the invocations made while unwinding are counted";
    }
    // DeadEndAtRoot is left out because it never plays a jump, so it has nothing to leave in the
    // row after the last move.
    if (!C.Solved && C.Tested > 0) {
        // What was taken back is left as redo data by Undo.
        const MoveRow Redo = G.MoveList()[G.TotalMoves()];
        EXPECT_TRUE(OnBoard(Redo.X, Redo.Y));
        EXPECT_TRUE(W.Enabled(MenuItem::mnuEditRedo));
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Positions, SolverGolden, ::testing::ValuesIn(GoldenCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------- the end of the tour

TEST_F(SolverFixture, LastJumpCompletesTheTour) {
    const std::vector<Square> Tour = FullTour();
    SetUpPosition({Tour.begin(), Tour.end() - 1});
    G.SetClock(true);
    // The expectations inside the callback would pass unnoticed if it never ran; this flag proves
    // that it did.
    bool SawSuccess = false;
    P.OnDoEvents = [&] {
        SawSuccess = true;
        EXPECT_FALSE(G.NoRefresh());
        EXPECT_FALSE(W.ClockOn) << "the clock is stopped before the last events are processed";
        EXPECT_EQ(G.TotalMoves(), 64);
    };
    ProgressRecorder Progress(G, Counters);

    EXPECT_TRUE(SolveTheGameNoRefresh(G, Counters, &Progress));
    EXPECT_TRUE(SawSuccess);
    // One invocation for the root with 63 squares and one for the full board. That is far below
    // the interval of 1000, so the single progress update is the one made at success.
    EXPECT_EQ(Counters.TestedPositions, 2);
    EXPECT_EQ(MovesPlayed(G), Tour);
    ASSERT_EQ(Progress.Texts.size(), 1u);
    EXPECT_EQ(Progress.Texts[0].Move, "64");
    EXPECT_EQ(Progress.Texts[0].Position, "B8");
    EXPECT_EQ(Progress.Texts[0].Tested, "1");
    EXPECT_TRUE(G.NoRefresh());
    EXPECT_TRUE(G.QuietMoves());
    EXPECT_TRUE(W.GameOvers.empty()) << "quiet moves never reach the game-over dialog";
}

TEST_F(SolverFixture, TourCompletedRightAfterStopStillCounts) {
    // From 62 moves one path is left. With a refresh on every second invocation, Stop arrives
    // at the 63rd move; the 64th is still played and reported as the tour.
    const std::vector<Square> Tour = FullTour();
    SetUpPosition({Tour.begin(), Tour.end() - 2}, 1);
    // The root is invocation 1, the 63rd move is 2 and refreshes, the 64th is 3. The tour is
    // reached only if the stop flag is not tested again after the refresh, and if a full board is
    // recognised before the flag is looked at.
    StopDuringRefresh(1);

    EXPECT_TRUE(RunSearch(nullptr, 10));
    EXPECT_TRUE(Counters.StopSolving);
    EXPECT_EQ(MovesPlayed(G), Tour);
    EXPECT_EQ(Counters.TestedPositions, 3);
}

// ---------------------------------------------------------------- refresh points

namespace {

struct RefreshCase {
    const char* Name;
    int16_t SolveRefresh;
    // The new interval counts from the refresh that set it: after 1001, an interval of 10 gives
    // 1001 + 11 = 1012, then 1023.
    int16_t ChangedTo;                // a new SolveRefresh set during the first refresh, 0 none
    std::vector<int64_t> RefreshedAt; // TestedPositions at each refresh
    friend void PrintTo(const RefreshCase& C, std::ostream* Out) { *Out << C.Name; }
};

class SolverRefreshPoints : public SolverFixture,
                            public ::testing::WithParamInterface<RefreshCase> {};

} // namespace

TEST_P(SolverRefreshPoints, RefreshOnEveryIntervalPlusOnePositions) {
    const RefreshCase& C = GetParam();
    // From a single square the search neither finds a tour nor runs out of jumps within these
    // counts, so only the stop request ends it.
    SetUpPosition({{0, 0}}, C.SolveRefresh);
    const int Count = static_cast<int>(C.RefreshedAt.size());
    P.OnDoEvents = [&] {
        if (P.DoEventsCount == 1 && C.ChangedTo != 0) Globals.SolveRefresh = C.ChangedTo;
        // Stopping at the last expected refresh makes the comparison exact: a refresh during the
        // unwinding would add an entry to TestedAtUpdate and fail the test.
        if (P.DoEventsCount == Count) Counters.StopSolving = true;
    };
    ProgressRecorder Progress(G, Counters);

    EXPECT_FALSE(RunSearch(&Progress, Count + 10));
    EXPECT_EQ(Progress.TestedAtUpdate, C.RefreshedAt);
    ASSERT_FALSE(Progress.Texts.empty());
    EXPECT_EQ(Progress.Texts[0].Tested, std::to_string(C.RefreshedAt[0] - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, SolverRefreshPoints,
    ::testing::Values(RefreshCase{"EverySecond", 1, 0, {2, 4, 6, 8, 10}},
                      RefreshCase{"EveryThousandAndFirst", 1000, 0, {1001, 2002, 3003}},
                      RefreshCase{"Largest", 32000, 0, {32001, 64002}},
                      RefreshCase{"ChangedDuringSearch", 1000, 10, {1001, 1012, 1023}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------- progress texts

TEST_F(SolverFixture, ProgressTextsDescribeTheLastSquare) {
    SetUpPosition(ParseSquares("0 0 1 2 3 3 4 5 6 6 7 4"));
    // Above 2147483647, the largest signed 32-bit value, so a narrowing anywhere on the way to the
    // text would show.
    Counters.TestedPositions = 3000000000LL; // past a 32-bit count
    const SolveProgressTexts Texts = CurrentSolveProgress(G, Counters);
    EXPECT_EQ(Texts.Move, "6");
    // The last square is 7 4: column 7 is H, and rows count down from 8, so 8 - 4 = 4.
    EXPECT_EQ(Texts.Position, "H4");
    EXPECT_EQ(Texts.Tested, "2999999999");

    G.ClearBoardAndMoves();
    EXPECT_EQ(CurrentSolveProgress(G, Counters).Position, "") << "no square before the first move";
    EXPECT_EQ(CurrentSolveProgress(G, Counters).Move, "0");
}
