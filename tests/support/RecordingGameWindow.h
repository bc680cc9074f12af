// RecordingGameWindow: a main window without widgets for core tests. It mirrors what the core
// tells it (menus, check marks, clock, caption), counts repaints, and records the game-over
// hand-over; a test may hook the game-over to play the dialog's part.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/GameState.h"

class RecordingGameWindow : public GameWindow {
public:
    bool Menu[MenuItemCount] = {true, true, true, true, true, true, true, true, true, true};
    bool ScoreChecked = true, TimeChecked = true;
    bool ClockOn = false;
    std::string CaptionText = "Calvetra";
    int FullRepaints = 0;
    int MenuNotifications = 0, CaptionNotifications = 0, ClockNotifications = 0;
    std::vector<GameOverInfo> GameOvers;
    std::function<void(const GameOverInfo&)> OnGameOver;
    int InstantReplays = 0;
    int SetupLoads = 0, ForcedHovers = 0, Layouts = 0;
    std::function<void()> OnInstantReplay;

    bool Enabled(MenuItem Item) const { return Menu[static_cast<int>(Item)]; }

    void MenuEnabledChanged(MenuItem Item, bool Enabled) override {
        ++MenuNotifications;
        Menu[static_cast<int>(Item)] = Enabled;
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
    void pctGrid_MouseMove(int, int Button) override { ForcedHovers += Button == -1; }
    void Form_Resize() override { ++Layouts; }
    void mnuViewReplay_Click() override {
        ++InstantReplays;
        if (OnInstantReplay) OnInstantReplay();
    }
};
