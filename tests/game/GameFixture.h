// SPDX-License-Identifier: GPL-3.0-or-later
// GameFixture: a game core on a scripted platform and a recording window, started the way
// the main window starts it, with the default settings that matter to the rules.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "RecordingGameWindow.h"
#include "ScriptedPlatform.h"
#include "game/GameState.h"
#include "game/KnightJumps.h"

using Square = std::pair<int16_t, int16_t>;

// Marks squares visited (or not) without a move, the rest of the game unchanged.
inline void MarkVisited(GameState& G, std::initializer_list<Square> Squares, bool Visited = true) {
    ReachedPosition R;
    for (int16_t I = 0; I < 64; ++I)
        if (G.Board()[SquareX(I)][SquareY(I)] != 0) R.Visited |= uint64_t{1} << I;
    for (auto [X, Y] : Squares) {
        const uint64_t Bit = uint64_t{1} << SquareIndex(X, Y);
        R.Visited = Visited ? R.Visited | Bit : R.Visited & ~Bit;
    }
    for (int Row = 0; Row < MoveListRows; ++Row) R.MoveList[Row] = G.MoveList()[Row];
    R.TotalMoves = G.TotalMoves();
    G.SetPosition(R); // no move made: the squares, the rows and the count only
}

class GameFixture : public ::testing::Test {
protected:
    ScriptedPlatform P;
    RecordingGameWindow W;
    GameState G{P, W};

    void SetUp() override { StartWith(0); }

    // A fresh program start with the given Starting Position (preset square 0, 0).
    void StartWith(int16_t StartingPosition, int16_t X = 0, int16_t Y = 0) {
        Globals = GlobalsModule{};
        Globals.ShowTime = true;
        Globals.ShowScore = true;
        Globals.SolveRefresh = 1000;
        Globals.StartingPosition = StartingPosition;
        Globals.StartingX = X;
        Globals.StartingY = Y;
        G.ResetForStartUp();
        G.StartFirstGame();
        G.PlaceCursorOnKnight();
        G.DoCaption();
    }

    // Plays the squares as the player would (a click on a legal square clears the redo tail).
    void Play(const std::vector<Square>& Squares) {
        for (auto [X, Y] : Squares) {
            G.ClearRedo();
            G.ValidMove(X, Y);
        }
    }

    // Plays Path as the player would: its first square is the preset start already on the
    // board, or (ChosenStart) a square the player chooses on a new game.
    void PlayPath(const std::vector<Square>& Path, bool ChosenStart) {
        if (ChosenStart) {
            StartWith(1);
            G.PlayMove(Path[0].first, Path[0].second);
        }
        Play({Path.begin() + 1, Path.end()});
        ASSERT_EQ(G.TotalMoves(), static_cast<int16_t>(Path.size()));
    }

    bool Menu(MenuItem Item) const { return G.MenuEnabled(Item); }
};

// The complete tour from A8 that the solver finds from its preset start.
inline std::vector<Square> FullTour() {
    static const int16_t Coordinates[] = {
        0, 0, 1, 2, 0, 4, 1, 6, 3, 7, 5, 6, 7, 7, 6, 5, 5, 7, 7, 6, 6, 4, 7, 2, 6, 0,
        4, 1, 2, 0, 0, 1, 1, 3, 0, 5, 1, 7, 2, 5, 0, 6, 2, 7, 4, 6, 6, 7, 7, 5, 6, 3,
        7, 1, 5, 0, 6, 2, 7, 0, 5, 1, 3, 0, 1, 1, 0, 3, 1, 5, 0, 7, 2, 6, 4, 7, 6, 6,
        7, 4, 5, 5, 3, 6, 4, 4, 3, 2, 5, 3, 4, 5, 2, 4, 4, 3, 3, 5, 5, 4, 7, 3, 6, 1,
        4, 2, 3, 4, 2, 2, 1, 4, 3, 3, 5, 2, 4, 0, 2, 1, 0, 2, 2, 3, 3, 1, 1, 0};
    std::vector<Square> Tour;
    for (size_t I = 0; I < std::size(Coordinates); I += 2)
        Tour.push_back({Coordinates[I], Coordinates[I + 1]});
    return Tour;
}

// A knight path from A8 of exactly Length squares that ends with no open jump.
inline std::vector<Square> DeadEndPath(int Length) {
    std::vector<Square> Path{{0, 0}};
    bool Seen[8][8] = {};
    Seen[0][0] = true;
    auto Search = [&](auto&& Self) -> bool {
        const auto [X, Y] = Path.back();
        bool Open = false;
        for (const Jump& J : SolverJumps) {
            const int TX = X + J.DX, TY = Y + J.DY;
            if (TX < 0 || TX > 7 || TY < 0 || TY > 7 || Seen[TX][TY]) continue;
            Open = true;
            if (static_cast<int>(Path.size()) == Length) return false;
            Seen[TX][TY] = true;
            Path.push_back({static_cast<int16_t>(TX), static_cast<int16_t>(TY)});
            if (Self(Self)) return true;
            Path.pop_back();
            Seen[TX][TY] = false;
        }
        return !Open && static_cast<int>(Path.size()) == Length;
    };
    Search(Search);
    return Path;
}
