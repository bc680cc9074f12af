// SettingsModel: reading the settings file into Globals and the writers that store groups of
// settings (at exit, on OK of the preferences, into chessboard files). All of them walk the
// settings table; the window-side effects of loading are the main window's.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/SettingsTable.h"
#include "settings/clsIniFile.h"

// The settings file's name in its folder (FileLocations' settings folder).
inline constexpr std::string_view IniFileName = "Calvetra.ini";
// Folder + "/Calvetra.ini".
std::string IniFilePathIn(const std::string& ProgramFolder);

// Reads one setting into its Globals variable: the default when the read fails, else the text
// converted by the setting's rule. A number that does not fit the variable leaves it as it was.
// Settings without a Globals variable (placement, replay) are not touched.
void ReadSettingInto(clsIniFile& Ini, const std::string& IniPath, SettingId Id);

// Every setting LoadGameSetup loads (all but the window placement and the replay keys), in
// its order. The directories fall back to the default directory of CurrentFileLocations().
void ReadGameSetup(clsIniFile& Ini, const std::string& IniPath);

// The 16 appearance settings of a chessboard file, in the order the save command writes them.
std::span<const SettingId> ChessboardAppearanceKeys();
// Reads the 16 appearance settings from a chessboard file, "Corner Distance" first; a key
// that cannot be read takes its default.
void ReadChessboardAppearance(clsIniFile& Ini, const std::string& ChessboardPath);
// Writes the 16 appearance settings from Globals, in ChessboardAppearanceKeys() order. Used
// for chessboard files and for the settings file alike. Write results are ignored.
void WriteChessboardAppearance(clsIniFile& Ini, const std::string& IniPath);

// The main window's normal-state geometry in twips, and its state (0 normal, 2 maximised).
struct WindowPlacementValues {
    bool Minimised = false;
    int State = 0;
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int Width = 0;
};

// Section "Settings" at exit: the two directories, "State" (not when minimised), "Left",
// "Top", "Height", "Width", "Show Time", "Show Score", "Solve Refresh". Results are ignored.
void WriteExitSettings(clsIniFile& Ini, const std::string& IniPath,
                       const WindowPlacementValues& Placement);

// On OK of the preferences: "Position", "Chessboard", "Highlight", "Chessboard" again, then
// "Show Solve Warnings" and "Preferences Previous Directory". Results are ignored.
void WritePreferencesSettings(clsIniFile& Ini, const std::string& IniPath);

// One setting from Globals in its text form (a command that stores its setting at once).
// The result is ignored.
void WriteSingleSetting(clsIniFile& Ini, const std::string& IniPath, SettingId Id);

// The stored window placement read at start-up; each value is the number at the start of the
// stored text, rounded. A key that is missing, empty or too large for 32 bits is not Has*.
struct StoredPlacement {
    bool HasLeft = false, HasTop = false, HasHeight = false, HasWidth = false, HasState = false;
    int Left = 0, Top = 0, Height = 0, Width = 0, State = 0;
};
StoredPlacement ReadStoredPlacement(clsIniFile& Ini, const std::string& IniPath);

// The replay window's two settings: the speed as the text read (tenths of a second, "5" when
// missing or not above 0 and at most 20), and manual mode ("Advancement" numerically not 0).
struct ReplaySettings {
    std::string SpeedText;
    bool Manual = false;
};
ReplaySettings ReadReplaySettings(clsIniFile& Ini, const std::string& IniPath);
void WriteReplaySettings(clsIniFile& Ini, const std::string& IniPath, const ReplaySettings& Replay);

// The text a writer stores for a setting's current Globals value.
std::string SettingText(SettingId Id);
