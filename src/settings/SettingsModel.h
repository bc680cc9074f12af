// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsModel: reading the settings file into Globals and the writers that store groups of
// settings (at exit, on OK of the preferences, into chessboard files). All of them walk the
// settings table; the window-side effects of loading are the main window's.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsTable.h"
#include "settings/clsIniFile.h"
#include "shared/WindowPlacement.h"

// The settings file's name in its folder (FileLocations' settings folder).
inline constexpr std::string_view IniFileName = "Calvetra.ini";
// Folder + "/Calvetra.ini".
std::string IniFilePathIn(const std::string& ProgramFolder);

// The readers take the path (the file is read once per call) or contents read before.

// Reads one setting into its Globals variable: the default when the read fails, else the text
// converted by the setting's rule. A number that does not fit the variable leaves it as it was.
// Settings without a Globals variable (placement, replay) are not touched.
void ReadSettingInto(clsIniFile& Ini, const std::string& IniPath, SettingId Id);
void ReadSettingInto(clsIniFile& Ini, const IniFileContents& Contents, SettingId Id);

// Every setting LoadGameSetup loads (all but the window placement and the replay keys), in
// its order. The directories fall back to the default directory of CurrentFileLocations().
void ReadGameSetup(clsIniFile& Ini, const std::string& IniPath);
void ReadGameSetup(clsIniFile& Ini, const IniFileContents& Contents);

// The 16 appearance settings of a chessboard file, in the order the save command writes them.
std::span<const SettingId> ChessboardAppearanceKeys();
// Reads the 16 appearance settings from a chessboard file, "Corner Distance" first; a key
// that cannot be read takes its default.
void ReadChessboardAppearance(clsIniFile& Ini, const std::string& ChessboardPath);
void ReadChessboardAppearance(clsIniFile& Ini, const IniFileContents& Contents);

// The writers put each group into the file in ONE replacement (the bytes that writing the keys
// one by one in the same order gives), with the file locked meanwhile; they return false with
// *Error filled when the file could not be written, and then leave it as it was.

// The 16 appearance settings from Globals, in ChessboardAppearanceKeys() order.
std::vector<IniWrite> ChessboardAppearanceWrites();
// Edit > Chessboard > Save...: a chessboard file of the 16 appearance settings, from scratch.
bool WriteChessboardFile(clsIniFile& Ini, const std::string& ChessboardPath,
                         ErrorInfo* Error = nullptr);
// The 16 appearance settings into the settings file (the rest of the file kept).
bool WriteChessboardAppearance(clsIniFile& Ini, const std::string& IniPath,
                               ErrorInfo* Error = nullptr);

// The main window's normal-state geometry in twips, and its state (0 normal, 2 maximised).
struct WindowPlacementValues {
    bool Minimised = false;
    int State = 0;
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int Width = 0;
    // False where the platform cannot tell a window's position: "Left" and "Top" are then
    // left as they are stored.
    bool PositionKnown = true;
};

// Section "Settings" at exit: the two directories, "State" (not when minimised), "Left",
// "Top" (when the position is known), "Height", "Width", "Show Time", "Show Score",
// "Solve Refresh".
std::vector<IniWrite> ExitSettingsWrites(const WindowPlacementValues& Placement);
bool WriteExitSettings(clsIniFile& Ini, const std::string& IniPath,
                       const WindowPlacementValues& Placement, ErrorInfo* Error = nullptr);

// Opening a chessboard file: the 16 appearance settings, then what the exit writes, so that
// the reload that follows keeps everything in force.
bool WriteChessboardOpenSettings(clsIniFile& Ini, const std::string& IniPath,
                                 const WindowPlacementValues& Placement,
                                 ErrorInfo* Error = nullptr);

// On OK of the preferences: "Position", "Chessboard", "Highlight", "Chessboard" again, then
// "Show Solve Warnings" and "Preferences Previous Directory".
bool WritePreferencesSettings(clsIniFile& Ini, const std::string& IniPath,
                              ErrorInfo* Error = nullptr);

// One setting from Globals in its text form (a command that stores its setting at once).
bool WriteSingleSetting(clsIniFile& Ini, const std::string& IniPath, SettingId Id,
                        ErrorInfo* Error = nullptr);

// The stored window placement read at start-up (StoredPlacement, shared/WindowPlacement.h).
StoredPlacement ReadStoredPlacement(clsIniFile& Ini, const std::string& IniPath);
StoredPlacement ReadStoredPlacement(clsIniFile& Ini, const IniFileContents& Contents);

// The replay window's two settings: the speed as the text read (tenths of a second, "5" when
// missing or not above 0 and at most 20), and manual mode ("Advancement" numerically not 0).
struct ReplaySettings {
    std::string SpeedText;
    bool Manual = false;
};
ReplaySettings ReadReplaySettings(clsIniFile& Ini, const std::string& IniPath);
ReplaySettings ReadReplaySettings(clsIniFile& Ini, const IniFileContents& Contents);
// Both replay keys in one replacement; the result is not reported.
void WriteReplaySettings(clsIniFile& Ini, const std::string& IniPath, const ReplaySettings& Replay);

// The text a writer stores for a setting's current Globals value.
std::string SettingText(SettingId Id);
