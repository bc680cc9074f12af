// SPDX-License-Identifier: GPL-3.0-or-later
// RecordingGameWindow: a main window without widgets for core tests. It mirrors what the core
// tells it (menus, check marks, clock, caption), counts repaints, and records the game-over
// hand-over; a test may hook the game-over to play the dialog's part. As the other windows'
// MainWindowLink it counts the reloads and the new looks shown.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/MainWindowLink.h"

class RecordingGameWindow : public GameWindow, public MainWindowLink {
public:
    // Every item is available in the window's design.
    std::array<bool, MenuItemCount> Menu = [] {
        std::array<bool, MenuItemCount> All{};
        All.fill(true);
        return All;
    }();
    bool ScoreChecked = true, TimeChecked = true;
    bool ClockOn = false;
    std::string CaptionText = "Calvetra";
    int FullRepaints = 0;
    int MenuNotifications = 0, CaptionNotifications = 0, ClockNotifications = 0;
    std::vector<GameOverInfo> GameOvers;
    std::function<void(const GameOverInfo&)> OnGameOver;
    int InstantReplays = 0;
    int SetupLoads = 0, Appearances = 0;
    std::vector<int> PaintIntervals;
    std::function<void()> OnInstantReplay;

    bool Enabled(MenuItem Item) const { return Menu[static_cast<size_t>(Item)]; }

    void MenuEnabledChanged(MenuItem Item, bool Enabled) override {
        ++MenuNotifications;
        Menu[static_cast<size_t>(Item)] = Enabled;
    }
    void ViewChecksChanged(bool ShowScore, bool ShowTime) override {
        ScoreChecked = ShowScore;
        TimeChecked = ShowTime;
    }
    void ClockChanged(bool Running) override {
        ++ClockNotifications;
        ClockOn = Running;
    }
    void CaptionChanged(const std::string& Caption) override {
        ++CaptionNotifications;
        CaptionText = Caption;
    }
    void RestoreColors(int16_t X, int16_t Y) override {
        if (X == -1 && Y == -1) ++FullRepaints;
    }
    void ShowGameOver(const GameOverInfo& Info) override {
        GameOvers.push_back(Info);
        if (OnGameOver) OnGameOver(Info);
    }
    void LoadGameSetup() override { ++SetupLoads; }
    // The main window's ApplyAppearance: the reload, then the look shown.
    void ApplyAppearance() override {
        LoadGameSetup();
        ++Appearances;
    }
    void SetBoardPaintInterval(int Milliseconds) override {
        PaintIntervals.push_back(Milliseconds);
    }
    void mnuViewReplay_Click() override {
        ++InstantReplays;
        if (OnInstantReplay) OnInstantReplay();
    }
};
