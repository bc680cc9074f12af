// SPDX-License-Identifier: GPL-3.0-or-later
// SilentSeam: a main window and a platform that do nothing, and the Stop button of a bare
// search, for the benchmarks that run the search without a window.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "solver/SolverSearch.h"

class SilentWindow : public GameWindow {
public:
    void MenuEnabledChanged(MenuItem, bool) override {}
    void ViewChecksChanged(bool, bool) override {}
    void ClockChanged(bool) override {}
    void CaptionChanged(const std::string&) override {}
    void RestoreColors(int16_t, int16_t) override {}
    void ShowGameOver(const GameOverInfo&) override {}
    void mnuViewReplay_Click() override {}
};

class SilentPlatform : public Platform {
public:
    MsgResult MsgBox(const std::string&, const std::string&, MsgButtons, MsgIcon, bool) override {
        return MsgResult::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string ShowOpen(const FileDialogRequest&) override { return {}; }
    std::string ShowSave(const FileDialogRequest&) override { return {}; }
    bool ShowColor(int32_t&) override { return false; }
    void ShowHelp(const std::string&, int, const std::string&) override {}
    bool Print(const PrintJob&, std::string&) override { return false; }
    void ClipboardClear() override {}
    void ClipboardSetText(const std::string&) override {}
    void Randomize() override {}
    float Rnd() override { return 0.0f; }
    int ScreenWidth() override { return 1920 * 15; }
    int ScreenHeight() override { return 1080 * 15; }
    int TwipsPerPixelX() override { return 15; }
    int TwipsPerPixelY() override { return 15; }
    int BitsPerPixel() override { return 24; }
    int32_t SystemColor(int) override { return 0; }
    void DoEvents() override {}
};

// Plays the Stop button once enough positions have been tested (checked at every refresh).
class StopAfter : public SolverRefresh {
public:
    StopAfter(SolveCounters& Counters, int64_t StopAt) : C(Counters), Limit(StopAt) {}
    void UpdateProgress() override {
        if (C.TestedPositions >= Limit) C.StopSolving = true;
    }

private:
    SolveCounters& C;
    int64_t Limit;
};

// A game at its preset first square A8, in the state Start leaves it before the root call.
// ResetForStartUp leaves the quiet moves on, as the Solve command has them.
inline void ReadyAtA8(GameState& G, SolveCounters& C, int16_t SolveRefresh) {
    Globals = GlobalsModule{};
    Globals.SolveRefresh = SolveRefresh;
    G.ResetForStartUp();
    G.PlayMove(0, 0);
    C = {};
    G.SetNoRefresh(true);
}
