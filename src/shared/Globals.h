// SPDX-License-Identifier: GPL-3.0-or-later
// Globals: what is program-wide: every setting variable and where the files are kept. Plain
// data, no Qt; the operations that change it live with their subsystems. A game's position,
// history and flags belong to its GameState.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shared/FileLocations.h"

struct GlobalsModule {
    // ---- settings (keys, defaults and ranges are in settings/SettingsTable) ----
    std::string PreviousDirectory;
    std::string PreferencesPreviousDirectory;
    std::string ScoresImage;
    std::string AboutImage;
    bool ShowTime = false;
    bool ShowScore = false;
    bool ShowSolveWarnings = false;
    bool ShowTourStatus = false;
    bool ShowPath = false;
    bool ShowMoveNumbers = false;
    // The board and piece of the next start ("10x10 Zebra"), as the player last chose them.
    std::string GameVariant = "8x8 Knight";
    std::string GameRules = "any easy"; // the goal and rules, as FormatGoalAndRules writes them
    int16_t SolveRefresh = 0;
    int16_t CornerDistance = 0;
    int16_t StartingPosition = 0;
    int16_t StartingX = 0;
    int16_t StartingY = 0;
    // The preset first square of each board other than 8×8 ("10x10 J1;12x7 A7"), written only
    // when the player picks one in Preferences on such a board (game/StartingSquares.h).
    std::string StartingSquares;
    int32_t LightColor = 0;
    int32_t DarkColor = 0;
    int32_t VisitedColor = 0;
    int32_t KnightColor = 0;
    std::string LightImage;
    std::string DarkImage;
    std::string VisitedImage;
    std::string KnightImage;
    std::string HighlightImage;
    int32_t ChessboardBackgroundColor = 0;
    std::string ChessboardBackgroundImage;
    bool UseImages = false;
    bool UseBorders = false;
    int16_t ImagePositioning = 0;
    int32_t HighlightColor = 0;
    int16_t HighlightingMethod = 0;

    // ---- files ----
    std::string ProgramFolder;   // the executable's folder, without a trailing separator
    std::string IniFilePathName; // the settings folder + "/Calvetra.ini"
    // Where data, settings and scores are kept, decided at start-up; unset, everything is in
    // ProgramFolder (see CurrentFileLocations).
    std::optional<FileLocations> Files;
};

// The single instance. Tests reset it with `Globals = GlobalsModule{}`.
extern GlobalsModule Globals;
