// SPDX-License-Identifier: GPL-3.0-or-later
// FileFixture: a started game (preset first square A8) with a temporary folder for game
// files, and the checks the file tests share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "TempFolder.h"
#include "files/GameLoader.h"
#include "files/GameSaver.h"

using Moves = std::vector<std::pair<int, int>>;

// A game file's text: the time line, the move lines and (unless left out) the end marker.
inline std::string GameText(const std::string& TimeLine, const Moves& Squares,
                            bool EndMarker = true) {
    std::string Text = TimeLine + "\r\n";
    for (auto [X, Y] : Squares) Text += std::to_string(X) + " " + std::to_string(Y) + "\r\n";
    if (EndMarker) Text += "-1 -1\r\n";
    return Text;
}

inline Moves AsMoves(const std::vector<Square>& Squares) {
    Moves Result;
    for (auto [X, Y] : Squares) Result.push_back({X, Y});
    return Result;
}

class FileFixture : public GameFixture {
protected:
    TempFolder Dir;

    std::string Folder() const { return Dir.Path().string() + "/"; }
    std::string Write(const std::string& Name, const std::string& Bytes) {
        const std::string Path = Dir.File(Name);
        WriteBytes(Path, Bytes);
        return Path;
    }

    // File > Open... (or Open Replay...) with the dialog answering Path.
    void Open(const std::string& Path, bool Replaying = false) {
        P.ExpectOpen(Path);
        LoadGame(G, Replaying, false, "");
    }
    void Save(const std::string& Path) {
        P.ExpectSave(Path);
        mnuFileSave_Click(G);
    }

    // The visited squares in order, as the move list holds them.
    Moves Played() const {
        Moves Result;
        for (int I = 0; I < G.TotalMoves(); ++I)
            Result.push_back({G.MoveList()[I].X, G.MoveList()[I].Y});
        return Result;
    }
    int VisitedSquares() const {
        int Count = 0;
        for (const auto& Column : G.Board())
            for (int16_t Value : Column) Count += Value != 0;
        return Count;
    }

    // What New Game leaves with the preset first square A8.
    void ExpectFreshGame(const char* When) {
        SCOPED_TRACE(When);
        EXPECT_EQ(Played(), (Moves{{0, 0}}));
        EXPECT_EQ(G.MoveList()[1].X, -1);
        EXPECT_EQ(VisitedSquares(), 1);
        EXPECT_EQ(G.Board()[0][0], -1);
        EXPECT_EQ(G.GameTime(), 0);
        EXPECT_FALSE(G.ClockRunning());
        EXPECT_FALSE(W.ClockOn);
        EXPECT_FALSE(G.ScoreLocked());
        EXPECT_FALSE(G.QuietMoves());
        EXPECT_EQ(W.CaptionText, "Calvetra: 1 - 0:00:00.0");
        EXPECT_FALSE(W.Enabled(MenuItem::mnuFileSave));
        EXPECT_FALSE(W.Enabled(MenuItem::mnuFileSaveReplay));
        EXPECT_FALSE(W.Enabled(MenuItem::mnuEditUndo));
        EXPECT_TRUE(W.Enabled(MenuItem::mnuFileAutoplay));
        EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSolve));
    }
};
