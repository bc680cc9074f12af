// IniFileFuzz: the readers of INI files from outside (the settings file, chessboard files, the
// score file) on arbitrary bytes: every key the program reads, then a write and a read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/PrivateProfile.h"
#include "scores/ScoreList.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/Globals.h"

namespace {
const std::string& FuzzFile() {
    static const std::string Path = [] {
        // A memory file system keeps the safe writes' syncs cheap.
        const char* Folder = std::getenv("TMPDIR");
        const std::string Base =
            Folder ? Folder : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        return Base + "/calvetra-fuzz-" + std::to_string(getpid()) + ".ini";
    }();
    return Path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Path = FuzzFile();
    {
        std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
        Out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    }
    Globals = GlobalsModule{};
    Globals.ProgramFolder = "/nonexistent";
    clsIniFile Ini;
    ReadGameSetup(Ini, Path);
    ReadChessboardAppearance(Ini, Path);
    (void)ReadStoredPlacement(Ini, Path);
    (void)ReadReplaySettings(Ini, Path);
    (void)ReadScoreList(Ini, Path, std::string(ScoreFile::HighSection));
    (void)ReadScoreList(Ini, Path, std::string(ScoreFile::LowSection));

    // A value written into whatever the file holds reads back (trimmed, cut to 255 characters).
    const std::string Value = "value " + std::to_string(Size);
    if (Ini.WriteIniFileValue(Path, "Fuzz Section", "Fuzz Key", Value)) {
        std::string Back;
        if (!Ini.ReadIniFileValue(Path, "Fuzz Section", "Fuzz Key", Back) || Back != Value)
            std::abort();
    }
    std::remove(Path.c_str());
    return 0;
}
