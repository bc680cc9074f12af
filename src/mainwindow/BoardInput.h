// BoardInput: the board's clicks, hovers and keys over the board model and the game.
// Key codes are the Windows virtual-key codes (platform/KeyCodes maps Qt's keys to them).
#pragma once

#include "game/GameState.h"
#include "mainwindow/BoardModel.h"

// The button value that never comes from a real mouse: highlight the square unconditionally.
inline constexpr int ForcedHover = -1;

class BoardInput {
public:
    BoardInput(GameState& Game, BoardModel& Model) : G(Game), M(Model) {}

    void pctGrid_Click(int Index);
    void pctGrid_MouseMove(int Index, int Button);
    void pctGrid_KeyDown(int KeyCode);

private:
    GameState& G;
    BoardModel& M;
    void MoveCursor(int KeyCode);
};
