// SPDX-License-Identifier: GPL-3.0-or-later
// The search against the plain search that plays every move through ValidMove and Undo: from
// many positions (random knight paths, prefixes of a tour, a redo tail left by the player, each
// kind of first square), at several refresh intervals, with Stop and a changed interval during
// refreshes, both must report the same, count the same and leave the game the same at every
// refresh and at the end: squares, knight, cursor, move list with its redo rows, move count,
// menus, clock, counters.
#include "LiveSearchReference.h"
#include "SolverFixture.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Everything of the game a window or a later command can see.
struct GameSnapshot {
    std::array<int16_t, 64> Board{};
    int16_t KnightX = 0, KnightY = 0, CursorX = 0, CursorY = 0;
    bool KnightPlaced = false, QuietMoves = false, Clock = false, WindowClock = false;
    std::array<int16_t, 2 * MoveListRows> MoveList{};
    int16_t TotalMoves = 0;
    std::array<bool, MenuItemCount> Menus{}, WindowMenus{};
    std::string Caption;
    int64_t TestedPositions = 0;
    int16_t RefreshCounter = 0, SolveRefresh = 0;
    bool NoRefresh = false, StopSolving = false;
    int FullRepaints = 0, GameOvers = 0;

    bool operator==(const GameSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const GameSnapshot& S) {
    Out << "moves " << S.TotalMoves << " knight " << S.KnightX << "," << S.KnightY << " cursor "
        << S.CursorX << "," << S.CursorY << " tested " << S.TestedPositions << " counter "
        << S.RefreshCounter << " repaints " << S.FullRepaints << " menus ";
    for (bool M : S.Menus) Out << M;
    Out << " window menus ";
    for (bool M : S.WindowMenus) Out << M;
    Out << " list";
    for (int I = 0; I < 2 * MoveListRows; I += 2) Out << " " << S.MoveList[I] << S.MoveList[I + 1];
    Out << " board ";
    for (int16_t B : S.Board) Out << (B ? 'x' : '.');
    return Out;
}

GameSnapshot Snap(const GameState& G, const SolveCounters& C, const RecordingGameWindow& W) {
    GameSnapshot S;
    for (int I = 0; I < 64; ++I) S.Board[size_t(I)] = G.Board()[SquareX(I)][SquareY(I)];
    S.KnightX = G.KnightX();
    S.KnightY = G.KnightY();
    S.CursorX = G.CursorX();
    S.CursorY = G.CursorY();
    S.KnightPlaced = G.KnightPlaced();
    S.QuietMoves = G.QuietMoves();
    S.Clock = G.ClockRunning();
    S.WindowClock = W.ClockOn;
    for (int I = 0; I < MoveListRows; ++I) {
        S.MoveList[2 * I] = G.MoveList()[I].X;
        S.MoveList[2 * I + 1] = G.MoveList()[I].Y;
    }
    S.TotalMoves = G.TotalMoves();
    for (int I = 0; I < MenuItemCount; ++I) {
        S.Menus[I] = G.MenuEnabled(static_cast<MenuItem>(I));
        S.WindowMenus[I] = W.Menu[I];
    }
    S.Caption = G.Caption();
    S.TestedPositions = C.TestedPositions;
    S.RefreshCounter = C.RefreshCounter;
    S.SolveRefresh = Globals.SolveRefresh;
    S.NoRefresh = G.NoRefresh();
    S.StopSolving = C.StopSolving;
    S.FullRepaints = W.FullRepaints;
    S.GameOvers = static_cast<int>(W.GameOvers.size());
    return S;
}

struct SearchCase {
    std::string Name;
    int16_t StartingPosition = 0; // how the first square was placed
    std::vector<Square> Moves;    // played as the player plays them
    int TakenBack = 0;            // then taken back with Undo: the redo tail the search finds
    int16_t SolveRefresh = 1000;
    int StopAtRefresh = 0;   // 0: never
    int ChangeAtRefresh = 0; // the scroll bar moved during this refresh, to ChangedTo
    int16_t ChangedTo = 0;
    bool StopBefore = false; // a stop request already there at the root call
};

struct SearchRun {
    bool Result = false;
    std::vector<GameSnapshot> AtRefresh; // inside every event processing
    std::vector<SolveProgressTexts> Progress;
    GameSnapshot AtEnd;
};

class Recorder : public SolverRefresh {
public:
    const GameState* Game = nullptr;
    const SolveCounters* Counters = nullptr;
    std::vector<SolveProgressTexts>* Texts = nullptr;
    void UpdateProgress() override { Texts->push_back(CurrentSolveProgress(*Game, *Counters)); }
};

// Sets the game up as the player and the Solve window leave it, then runs one of the searches.
template <typename Search> SearchRun RunCase(const SearchCase& C, Search&& TheSearch) {
    ScriptedPlatform P;
    RecordingGameWindow W;
    GameState G(P, W);
    Globals = GlobalsModule{};
    Globals.ShowTime = true;
    Globals.ShowScore = true;
    Globals.StartingPosition = C.StartingPosition;
    size_t First = 0;
    if (C.StartingPosition != 1) { // the program's first square, played at the start
        Globals.StartingX = C.Moves[0].first;
        Globals.StartingY = C.Moves[0].second;
        Globals.StartingPosition = 0;
        First = 1;
    }
    G.ResetForStartUp();
    G.StartFirstGame();
    // The player's clicks, the first of a chosen start included.
    for (size_t I = First; I < C.Moves.size(); ++I) G.PlayMove(C.Moves[I].first, C.Moves[I].second);
    for (int I = 0; I < C.TakenBack; ++I) G.mnuEditUndo_Click();
    // The Solve command and Start.
    G.DoTiming();
    G.SetClock(true);
    QuietScope Quiet(G);
    G.LockScore();
    Globals.SolveRefresh = C.SolveRefresh;
    SolveCounters Counters;
    Counters.StopSolving = C.StopBefore;
    G.SetNoRefresh(true);

    SearchRun Run;
    Recorder Progress;
    Progress.Game = &G;
    Progress.Counters = &Counters;
    Progress.Texts = &Run.Progress;
    P.OnDoEvents = [&] {
        Run.AtRefresh.push_back(Snap(G, Counters, W));
        if (P.DoEventsCount == C.StopAtRefresh) Counters.StopSolving = true;
        if (P.DoEventsCount == C.ChangeAtRefresh) Globals.SolveRefresh = C.ChangedTo;
    };
    Run.Result = TheSearch(G, Counters, &Progress);
    Run.AtEnd = Snap(G, Counters, W);
    return Run;
}

// A fixed pseudo-random sequence, so that every run tests the same positions.
class Sequence {
public:
    explicit Sequence(uint32_t Seed) : State(Seed) {}
    int Below(int N) {
        State = State * 1664525u + 1013904223u;
        return static_cast<int>((State >> 8) % static_cast<uint32_t>(N));
    }

private:
    uint32_t State;
};

// A knight path of up to Length squares from a random square, each jump chosen at random
// among the open ones, that still has an open jump at its end.
std::vector<Square> RandomPath(Sequence& R, int Length) {
    for (;;) {
        bool Seen[8][8] = {};
        std::vector<Square> Path{
            {static_cast<int16_t>(R.Below(8)), static_cast<int16_t>(R.Below(8))}};
        Seen[Path[0].first][Path[0].second] = true;
        bool Open = true;
        while (Open && static_cast<int>(Path.size()) < Length) {
            std::vector<Square> Choices;
            for (const Jump& J : SolverJumps) {
                const int X = Path.back().first + J.DX, Y = Path.back().second + J.DY;
                if (OnBoard(X, Y) && !Seen[X][Y])
                    Choices.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y)});
            }
            Open = !Choices.empty();
            if (!Open) break;
            const Square Next = Choices[R.Below(static_cast<int>(Choices.size()))];
            Seen[Next.first][Next.second] = true;
            Path.push_back(Next);
        }
        if (Open) return Path;
    }
}

std::vector<SearchCase> Cases() {
    std::vector<SearchCase> All;
    Sequence R(20261218u);
    const int16_t Refreshes[] = {1, 2, 7, 100, 1000};
    const std::vector<Square> Tour = FullTour();
    for (int I = 0; I < 160; ++I) {
        SearchCase C;
        C.StartingPosition = static_cast<int16_t>(R.Below(3));
        const int Kind = R.Below(4);
        if (Kind == 0) {
            // Close to the tour from A8: these end in a solution or in no solution.
            C.Moves.assign(Tour.begin(), Tour.begin() + 40 + R.Below(23));
        } else {
            const int Lengths[] = {1, 2, 3 + R.Below(20), 30 + R.Below(33)};
            C.Moves = RandomPath(R, Lengths[R.Below(4)]);
        }
        const int Moves = static_cast<int>(C.Moves.size());
        // A redo tail, but never below the first square.
        if (Moves > 2 && R.Below(3) == 0) C.TakenBack = 1 + R.Below(std::min(Moves - 2, 6));
        C.SolveRefresh = Refreshes[R.Below(5)];
        C.StopAtRefresh = 1 + R.Below(40);
        if (R.Below(4) == 0) {
            C.ChangeAtRefresh = 1 + R.Below(C.StopAtRefresh);
            C.ChangedTo = Refreshes[R.Below(5)];
        }
        C.Name = "case " + std::to_string(I) + ": start " + std::to_string(C.StartingPosition) +
                 ", " + std::to_string(Moves) + " squares, " + std::to_string(C.TakenBack) +
                 " taken back, refresh " + std::to_string(C.SolveRefresh) + ", stop at " +
                 std::to_string(C.StopAtRefresh);
        All.push_back(C);
    }
    return All;
}

void ExpectSameRun(const SearchCase& C, const SearchRun& Live, const SearchRun& Fast) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Fast.Result, Live.Result);
    ASSERT_EQ(Fast.AtRefresh.size(), Live.AtRefresh.size());
    for (size_t I = 0; I < Live.AtRefresh.size(); ++I)
        ASSERT_EQ(Fast.AtRefresh[I], Live.AtRefresh[I]) << "at event processing " << I + 1;
    ASSERT_EQ(Fast.Progress.size(), Live.Progress.size());
    for (size_t I = 0; I < Live.Progress.size(); ++I) {
        EXPECT_EQ(Fast.Progress[I].Move, Live.Progress[I].Move);
        EXPECT_EQ(Fast.Progress[I].Position, Live.Progress[I].Position);
        EXPECT_EQ(Fast.Progress[I].Tested, Live.Progress[I].Tested);
    }
    EXPECT_EQ(Fast.AtEnd, Live.AtEnd);
}

// The search as the program runs it (its loop chosen for the processor) and the search with the
// loop for every processor, which the program runs where the processor lacks an instruction.
struct SearchBuild {
    const char* Name;
    bool (*Solve)(GameState&, SolveCounters&, SolverRefresh*);
};
const SearchBuild Builds[] = {{"chosen loop", SolveTheGameNoRefresh},
                              {"portable loop", SolverLoops::SolvePortable}};

} // namespace

TEST(SolverEquivalence, SameCountsRefreshesAndGameAsPlayingEveryMove) {
    int Solved = 0, Stopped = 0, Exhausted = 0;
    for (const SearchCase& C : Cases()) {
        const SearchRun Live = RunCase(C, LiveSearchReference::Solve);
        for (const SearchBuild& B : Builds) {
            SCOPED_TRACE(B.Name);
            ExpectSameRun(C, Live, RunCase(C, B.Solve));
        }
        if (Live.Result)
            ++Solved;
        else if (Live.AtEnd.StopSolving)
            ++Stopped;
        else
            ++Exhausted;
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The cases reach all three outcomes.
    EXPECT_GT(Solved, 0);
    EXPECT_GT(Stopped, 0);
    EXPECT_GT(Exhausted, 0);
}

// The first square is the root: the last take-back leaves only it, with the menus that depend
// on how it was placed.
TEST(SolverEquivalence, BackToTheFirstSquare) {
    for (int16_t Start : {0, 1, 2}) {
        for (int StopAt : {1, 3}) {
            SearchCase C;
            C.Name = "start " + std::to_string(Start) + ", stop at " + std::to_string(StopAt);
            C.StartingPosition = Start;
            C.Moves = {{3, 3}};
            C.SolveRefresh = 5;
            C.StopAtRefresh = StopAt;
            const SearchRun Live = RunCase(C, LiveSearchReference::Solve);
            for (const SearchBuild& B : Builds) {
                SCOPED_TRACE(B.Name);
                const SearchRun Fast = RunCase(C, B.Solve);
                ExpectSameRun(C, Live, Fast);
                EXPECT_EQ(Fast.AtEnd.TotalMoves, 1);
            }
        }
    }
}

// The root's own answers: a full board is the tour at once, a stop request already there ends
// the search before any jump, a dead end tries nothing.
TEST(SolverEquivalence, AnswersAtTheRoot) {
    const std::vector<Square> Tour = FullTour();
    struct Case {
        const char* Name;
        std::vector<Square> Moves;
        bool StopBefore;
        bool Solved;
    };
    const Case Cases[] = {
        {"full board", Tour, false, true},
        {"full board after Stop", Tour, true, true},
        {"stop requested", {Tour.begin(), Tour.begin() + 20}, true, false},
        {"dead end", ParseSquares("2 6 3 4 1 5 0 7"), false, false},
    };
    for (const Case& K : Cases) {
        SearchCase C;
        C.Name = K.Name;
        C.Moves = K.Moves;
        C.StopBefore = K.StopBefore;
        const SearchRun Live = RunCase(C, LiveSearchReference::Solve);
        for (const SearchBuild& B : Builds) {
            SCOPED_TRACE(B.Name);
            const SearchRun Fast = RunCase(C, B.Solve);
            ExpectSameRun(C, Live, Fast);
            EXPECT_EQ(Fast.Result, K.Solved) << K.Name;
            EXPECT_EQ(Fast.AtEnd.TestedPositions, 1) << K.Name;
        }
    }
}
