// SPDX-License-Identifier: GPL-3.0-or-later
// FileLocations: where the program's files are kept. A program folder that holds the data and
// can be written keeps everything beside the executable (portable: the build folder, a copied
// folder). Otherwise the copy is installed: the data comes from ../share/calvetra (or beside
// the executable when it is there), the settings go to $XDG_CONFIG_HOME/calvetra and the
// scores to $XDG_DATA_HOME/calvetra. One decision, made once at start-up.
#pragma once

#include <string>

// The help file; its presence beside the executable marks that folder as the data folder.
inline constexpr const char* HelpFileName = "Calvetra.hlp";
// The data folder of an installed copy, relative to the executable's folder.
inline constexpr const char* InstalledDataFolder = "../share/calvetra";
// The program's own folder inside the user's configuration and data folders.
inline constexpr const char* UserFolderName = "calvetra";

struct FileLocations {
    std::string DataFolder;       // the default pictures, icons and the help file
    std::string SettingsFolder;   // holds Calvetra.ini
    std::string ScoreFolder;      // holds Scores.dat
    std::string DefaultDirectory; // first folder of the file dialogs while no setting names one
    bool Portable = true;         // everything in the program folder
    bool operator==(const FileLocations&) const = default;
};

// What the decision looks at, gathered from the file system and the environment.
struct LocationFacts {
    std::string ExecutableFolder;          // without a trailing separator
    bool ExecutableFolderWritable = false; // files can be created in it
    bool DataBesideExecutable = false;     // the help file is in the executable's folder
    bool InstalledDataExists = false;      // ../share/calvetra is a folder
    std::string XdgConfigHome;             // the variables as set; "" when unset
    std::string XdgDataHome;
    std::string Home; // the user's home folder
};

// The rule. Data: beside the executable when it is there, else ../share/calvetra when that
// exists, else beside the executable (a missing picture stays empty). Portable when the data
// folder is the executable's folder and it can be written; otherwise the settings and scores
// go to the user's folders (an XDG variable counts only when it holds an absolute path) and
// the file dialogs start in the home folder.
FileLocations DecideFileLocations(const LocationFacts& Facts);

// The facts for an executable in ExecutableFolder, from the file system and the environment.
LocationFacts ObserveLocationFacts(const std::string& ExecutableFolder);

// Everything in ProgramFolder.
FileLocations PortableLocations(const std::string& ProgramFolder);

// The locations in effect: those decided at start-up (Globals.Files), or, while none were
// decided, the portable locations of Globals.ProgramFolder.
FileLocations CurrentFileLocations();

// Before a write of FilePath: when the file belongs in the user's settings or score folder of
// an installed copy and that folder is missing, creates it and its missing parents (mode
// 0700). Other paths, and every path of a portable copy, are left alone, so a write to a
// folder that does not exist still fails as it should.
void CreateKeptFolderFor(const std::string& FilePath);
