// SPDX-License-Identifier: GPL-3.0-or-later
// SolveCommand: the File menu's Solve command, which opens the Solve window docked beside the
// main window and brings the menus and clock back in line with the game when it closes.
#pragma once

#include "game/GameState.h"
#include "game/MainWindowLink.h"

class QWidget;

namespace SolveCommandTexts {
inline constexpr const char* WarningTitle = QT_TRANSLATE_NOOP("Calvetra", "Solve?");
inline constexpr const char* WarningText = QT_TRANSLATE_NOOP(
    "Calvetra", "You have made less than 40 moves before choosing Solve.\r\n"
                "It may take several hours, or even days, to test for a solution.\r\n"
                "It is recommended that you use the \"Solve\" feature only with games that\r\n"
                "have 40 or more completed moves.  Proceed?");
// Below this many moves the command warns that a search can take very long.
inline constexpr int WarnBelowMoves = 40;
// On other boards the same warning counts the squares left: more than the 8×8 board leaves at
// 40 moves (24).
inline constexpr int WarnAboveSquaresLeft = 64 - WarnBelowMoves;
//: %1 is the number of empty squares, %2 the largest number the Solve feature is meant for.
inline constexpr const char* VariantWarningText = QT_TRANSLATE_NOOP(
    "Calvetra", "%1 squares of the board are still empty.\r\n"
                "It may take several hours, or even days, to test for a solution.\r\n"
                "It is recommended that you use the \"Solve\" feature only with games that\r\n"
                "have %2 or fewer empty squares.  Proceed?");
} // namespace SolveCommandTexts

// Main is the window the Solve window docks beside (null: not docked, for tests).
void mnuFileSolve_Click(GameState& G, MainWindowLink& Link, QWidget* Main);
