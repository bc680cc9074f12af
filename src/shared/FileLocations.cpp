// SPDX-License-Identifier: GPL-3.0-or-later
// FileLocations: the portable-or-installed rule and the folders it names.
#include "shared/FileLocations.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// Works out which folders hold the program's data, settings and scores, and creates the user's
// folders when a write needs them. ObserveLocationFacts does the looking at disk and environment,
// while DecideFileLocations works from those facts alone, so the rule can be run on any set of
// facts. CurrentFileLocations then serves the decision held in Globals, which CreateKeptFolderFor
// consults before it makes a folder. An unset environment variable and an empty one both read as
// "" throughout.
std::string Environment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? std::string(Value) : std::string();
}

// Stops at one character so that the root "/" survives; "/home/u//" becomes "/home/u".
std::string WithoutTrailingSeparator(std::string Folder) {
    while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
    return Folder;
}

// An XDG base folder: the variable when it holds an absolute path, else Home + Fallback.
std::string XdgBase(const std::string& Variable, const std::string& Home, const char* Fallback) {
    if (!Variable.empty() && Variable.front() == '/') return WithoutTrailingSeparator(Variable);
    return JoinPath(WithoutTrailingSeparator(Home), Fallback);
}

// The ".." is resolved on the text alone, without reading the disk: "/opt/app/bin" gives
// "/opt/app/share/calvetra".
std::string InstalledDataIn(const std::string& ExecutableFolder) {
    return WithoutTrailingSeparator(
        (fs::path(ExecutableFolder) / InstalledDataFolder).lexically_normal().string());
}

// The user's home folder. A relative HOME counts as unset, as a relative XDG variable does: it
// would name a folder below wherever the program happens to be (it changes its current folder
// at start), not the user's home.
std::string UserHome() {
    std::string Home = Environment("HOME");
    if (!Home.empty() && Home.front() == '/') return Home;
    if (const passwd* Entry = getpwuid(getuid()); Entry && Entry->pw_dir) return Entry->pw_dir;
    return "/";
}

// An empty A matches nothing, not even an empty B.
bool SameFolder(const std::string& A, const std::string& B) {
    return !A.empty() && WithoutTrailingSeparator(A) == WithoutTrailingSeparator(B);
}

} // namespace

FileLocations PortableLocations(const std::string& ProgramFolder) {
    return {ProgramFolder, ProgramFolder, ProgramFolder, ProgramFolder, true};
}

FileLocations DecideFileLocations(const LocationFacts& Facts) {
    std::string Data = Facts.ExecutableFolder;
    if (!Facts.DataBesideExecutable && Facts.InstalledDataExists)
        Data = InstalledDataIn(Facts.ExecutableFolder);
    // A writable folder is not enough: if the help file is absent there and the installed data
    // folder exists, Data has already changed and the copy counts as installed.
    if (Data == Facts.ExecutableFolder && Facts.ExecutableFolderWritable)
        return PortableLocations(Facts.ExecutableFolder);
    FileLocations Installed;
    Installed.DataFolder = Data;
    Installed.SettingsFolder =
        JoinPath(XdgBase(Facts.XdgConfigHome, Facts.Home, ".config"), UserFolderName);
    Installed.ScoreFolder =
        JoinPath(XdgBase(Facts.XdgDataHome, Facts.Home, ".local/share"), UserFolderName);
    Installed.DefaultDirectory = WithoutTrailingSeparator(Facts.Home);
    Installed.Portable = false;
    return Installed;
}

LocationFacts ObserveLocationFacts(const std::string& ExecutableFolder) {
    LocationFacts Facts;
    Facts.ExecutableFolder = ExecutableFolder;
    Facts.ExecutableFolderWritable = access(ExecutableFolder.c_str(), W_OK) == 0;
    // Passing an error code makes the checks below return false on failure instead of throwing.
    std::error_code Ignored;
    Facts.DataBesideExecutable =
        fs::is_regular_file(JoinPath(ExecutableFolder, HelpFileName), Ignored);
    Facts.InstalledDataExists = fs::is_directory(InstalledDataIn(ExecutableFolder), Ignored);
    Facts.XdgConfigHome = Environment("XDG_CONFIG_HOME");
    Facts.XdgDataHome = Environment("XDG_DATA_HOME");
    Facts.Home = UserHome();
    return Facts;
}

FileLocations CurrentFileLocations() {
    return Globals.Files ? *Globals.Files : PortableLocations(Globals.ProgramFolder);
}

void CreateKeptFolderFor(const std::string& FilePath) {
    const FileLocations Kept = CurrentFileLocations();
    if (Kept.Portable) return; // the program folder is there, or nothing should make it
    const std::string Folder = WithoutTrailingSeparator(FolderOf(FilePath));
    // Compares the file's immediate folder, so a file in a subfolder of either one creates
    // nothing.
    if (!SameFolder(Folder, Kept.SettingsFolder) && !SameFolder(Folder, Kept.ScoreFolder)) return;
    std::error_code Ignored;
    if (fs::is_directory(Folder, Ignored)) return;
    // Each missing level in turn, so every folder made here is private to the user.
    std::string Made;
    for (const fs::path& Part : fs::path(Folder)) {
        Made = Made.empty() ? Part.string() : JoinPath(Made, Part.string());
        if (Made == "/") continue;
        // Existing levels are expected and passed over; any other failure ends quietly, leaving
        // the caller's write to fail.
        if (mkdir(Made.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}
