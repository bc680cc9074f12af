// SPDX-License-Identifier: GPL-3.0-or-later
// GameLoader: File > Open..., File > Open Replay... and a game named on the command line. A
// game is loaded by clearing the board and playing the file's squares back through ValidMove.
#pragma once

#include <optional>
#include <string>

#include "game/GameState.h"

namespace LoaderTexts {
inline constexpr const char* OpenGameTitle = QT_TRANSLATE_NOOP("Calvetra", "Open Game?");
inline constexpr const char* OpenGameText =
    QT_TRANSLATE_NOOP("Calvetra", "Your current game is not finished. Do you want to open a game?");
inline constexpr const char* GameOverTitle = QT_TRANSLATE_NOOP("Calvetra", "Game Over");
inline constexpr const char* GameOverText = QT_TRANSLATE_NOOP(
    "Calvetra", "This game is over. Do you want to watch a replay of it instead?");
inline constexpr const char* NotAGameFileText =
    QT_TRANSLATE_NOOP("Calvetra", "This is not a Calvetra Game File!");
inline constexpr const char* OpenFailureSentence =
    QT_TRANSLATE_NOOP("Calvetra", "Your file could not be opened due to the following error:");
} // namespace LoaderTexts

// Loads a game file. Replaying: show the loaded game in the replay window instead of letting it
// go on. NoCdlog: open NoCdlogFilename without the open dialog (PreviousDirectory unchanged).
// A failure is reported to the player and ends in New Game; the moves applied before it stay
// on the board until New Game clears them.
void LoadGame(GameState& G, bool Replaying, bool NoCdlog, const std::string& NoCdlogFilename);

// The game file named by the program's command line (its arguments joined by blanks): a line
// of more than 7 characters ending in ".knight" is the name itself; one ending in knight and a
// double quote is a quoted name, opened without its first and last characters. Anything else
// names no game (".kni" is not recognised here; letter case must match).
std::optional<std::string> CommandLineGameFile(const std::string& CommandLine);
