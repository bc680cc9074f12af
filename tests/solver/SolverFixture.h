// SPDX-License-Identifier: GPL-3.0-or-later
// SolverFixture: a game core on a scripted platform and a recording window, set to a given
// position the way the program's own moves would leave it, and ready for a search.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "solver/SolverSearch.h"

// "0 0 1 2 0 4" -> {{0,0},{1,2},{0,4}}
inline std::vector<Square> ParseSquares(const std::string& Text) {
    std::istringstream In(Text);
    std::vector<Square> Squares;
    int X = 0, Y = 0;
    while (In >> X >> Y) Squares.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y)});
    return Squares;
}

inline std::vector<Square> MovesPlayed(const GameState& G) {
    std::vector<Square> Moves;
    for (int I = 0; I < G.TotalMoves(); ++I)
        Moves.push_back({G.MoveList()[I].X, G.MoveList()[I].Y});
    return Moves;
}

// The Solve window's part in a core test: records every progress update (one per refresh and
// one at success) with the count and the texts it would show.
class ProgressRecorder : public SolverRefresh {
public:
    ProgressRecorder(const GameState& Game, const SolveCounters& Counters) : G(Game), C(Counters) {}
    const GameState& G;
    const SolveCounters& C;
    int Updates = 0;
    std::vector<int64_t> TestedAtUpdate;
    std::vector<SolveProgressTexts> Texts;
    void UpdateProgress() override {
        ++Updates;
        TestedAtUpdate.push_back(C.TestedPositions);
        Texts.push_back(CurrentSolveProgress(G, C));
    }
};

class SolverFixture : public ::testing::Test {
protected:
    ScriptedPlatform P;
    RecordingGameWindow W;
    GameState G{P, W};

    // The position after these moves, with a preset first square, and the search's start.
    void SetUpPosition(const std::vector<Square>& Moves, int16_t SolveRefresh = 1000) {
        Globals = GlobalsModule{};
        Globals.ShowTime = true;
        Globals.ShowScore = true;
        Globals.SolveRefresh = SolveRefresh;
        G.ResetForStartUp();
        Quiet.emplace(G); // the program plays the position, the first square included
        for (auto [X, Y] : Moves) G.PlayMove(X, Y);
        Root = Moves;
        for (int X = 0; X < 8; ++X)
            for (int Y = 0; Y < 8; ++Y) RootBoard[X][Y] = G.Board()[X][Y];
        ReadyToSearch();
    }
    void ReadyToSearch() {
        Counters = {};
        G.SetNoRefresh(true);
        if (!Quiet) Quiet.emplace(G);
    }

    // Stop is requested in the event processing of refresh number StopAt (counted by the
    // event pump; the success's own event processing is not a refresh, but the search ends
    // there anyway).
    void StopDuringRefresh(int StopAt) {
        P.OnDoEvents = [this, StopAt] {
            if (P.DoEventsCount == StopAt) Counters.StopSolving = true;
        };
    }

    // Runs the search from the root; a search that goes on past MaxEvents event processings
    // (a stop request not heeded) is broken off and fails the test instead of running for hours.
    bool RunSearch(SolverRefresh* Progress, int MaxEvents) {
        struct Runaway {};
        const std::function<void()> Inner = P.OnDoEvents;
        P.OnDoEvents = [this, Inner, MaxEvents] {
            if (Inner) Inner();
            if (P.DoEventsCount > MaxEvents) throw Runaway{};
        };
        bool Result = false;
        try {
            Result = SolveTheGameNoRefresh(G, Counters, Progress);
        } catch (const Runaway&) {
            ADD_FAILURE() << "the search was still running after " << MaxEvents << " refreshes";
        }
        P.OnDoEvents = Inner;
        return Result;
    }

    void ExpectBackAtRoot() {
        EXPECT_EQ(MovesPlayed(G), Root);
        ASSERT_FALSE(Root.empty());
        EXPECT_EQ(G.KnightX(), Root.back().first);
        EXPECT_EQ(G.KnightY(), Root.back().second);
        EXPECT_TRUE(SameBoard(G, RootBoard))
            << "the board differs from the position at the root call";
    }

    static bool SameBoard(const GameState& Game, const int16_t (&Board)[8][8]) {
        for (int X = 0; X < 8; ++X)
            for (int Y = 0; Y < 8; ++Y)
                if (Game.Board()[X][Y] != Board[X][Y]) return false;
        return true;
    }

    std::vector<Square> Root;
    int16_t RootBoard[8][8] = {};
    SolveCounters Counters;
    std::optional<QuietScope> Quiet; // the Solve command's quiet moves
};
