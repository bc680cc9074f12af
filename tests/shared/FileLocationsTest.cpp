// SPDX-License-Identifier: GPL-3.0-or-later
// FileLocationsTest: the portable-or-installed rule, the facts it is given, and the folders
// created before the first write.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "../platform/TempFolder.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"

namespace fs = std::filesystem;

namespace {

TEST(DecideFileLocations, FollowsTheProgramFolderTheDataAndTheXdgVariables) {
    struct Case {
        const char* What;
        LocationFacts Facts;
        FileLocations Want;
    };
    const Case Cases[] = {
        {"build folder: data beside a writable executable",
         {"/src/build/bin", true, true, false, "", "", "/home/ann"},
         {"/src/build/bin", "/src/build/bin", "/src/build/bin", "/src/build/bin", true}},
        {"copied program folder that cannot be written",
         {"/media/cd/calvetra", false, true, false, "", "", "/home/ann"},
         {"/media/cd/calvetra", "/home/ann/.config/calvetra", "/home/ann/.local/share/calvetra",
          "/home/ann", false}},
        {"installed, XDG variables unset",
         {"/usr/bin", false, false, true, "", "", "/home/ann"},
         {"/usr/share/calvetra", "/home/ann/.config/calvetra", "/home/ann/.local/share/calvetra",
          "/home/ann", false}},
        {"installed into a prefix the user can write is still installed",
         {"/home/ann/.local/bin", true, false, true, "", "", "/home/ann"},
         {"/home/ann/.local/share/calvetra", "/home/ann/.config/calvetra",
          "/home/ann/.local/share/calvetra", "/home/ann", false}},
        {"installed, XDG variables set",
         {"/opt/games/bin", false, false, true, "/cfg", "/var/ann/data", "/home/ann"},
         {"/opt/games/share/calvetra", "/cfg/calvetra", "/var/ann/data/calvetra", "/home/ann",
          false}},
        {"XDG variables with trailing separators, home with one",
         {"/usr/bin", false, false, true, "/cfg/", "/data//", "/home/ann/"},
         {"/usr/share/calvetra", "/cfg/calvetra", "/data/calvetra", "/home/ann", false}},
        {"relative XDG variables are ignored",
         {"/usr/bin", false, false, true, "cfg", "./data", "/home/ann"},
         {"/usr/share/calvetra", "/home/ann/.config/calvetra", "/home/ann/.local/share/calvetra",
          "/home/ann", false}},
        {"data both beside and in share: beside wins",
         {"/usr/bin", true, true, true, "", "", "/home/ann"},
         {"/usr/bin", "/usr/bin", "/usr/bin", "/usr/bin", true}},
        {"no data anywhere, writable: portable",
         {"/tmp/x", true, false, false, "", "", "/home/ann"},
         {"/tmp/x", "/tmp/x", "/tmp/x", "/tmp/x", true}},
        {"no data anywhere, read-only: data stays beside, the rest goes to the user",
         {"/tmp/x", false, false, false, "/c", "/d", "/root"},
         {"/tmp/x", "/c/calvetra", "/d/calvetra", "/root", false}},
    };
    for (const Case& C : Cases) {
        const FileLocations Got = DecideFileLocations(C.Facts);
        EXPECT_EQ(Got.DataFolder, C.Want.DataFolder) << C.What;
        EXPECT_EQ(Got.SettingsFolder, C.Want.SettingsFolder) << C.What;
        EXPECT_EQ(Got.ScoreFolder, C.Want.ScoreFolder) << C.What;
        EXPECT_EQ(Got.DefaultDirectory, C.Want.DefaultDirectory) << C.What;
        EXPECT_EQ(Got.Portable, C.Want.Portable) << C.What;
    }
}

// Sets or unsets an environment variable for one test and puts the old value back.
class EnvironmentValue {
public:
    EnvironmentValue(const char* Name, const char* Value) : Name_(Name) {
        if (const char* Old = std::getenv(Name)) Old_ = Old;
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    ~EnvironmentValue() {
        if (Old_)
            setenv(Name_, Old_->c_str(), 1);
        else
            unsetenv(Name_);
    }

private:
    const char* Name_;
    std::optional<std::string> Old_;
};

// An installation tree: Prefix/bin, and Prefix/share/calvetra when asked for.
struct Tree {
    TempFolder Prefix;
    std::string Bin = (Prefix.Path() / "bin").string();
    explicit Tree(bool WithShare) {
        fs::create_directories(Bin);
        if (WithShare) fs::create_directories(Prefix.Path() / "share" / "calvetra");
    }
};

TEST(ObserveLocationFacts, SeesTheDataTheFolderAndTheEnvironment) {
    const EnvironmentValue Config("XDG_CONFIG_HOME", "/somewhere/config");
    const EnvironmentValue Data("XDG_DATA_HOME", nullptr);
    const EnvironmentValue Home("HOME", "/home/tester");

    Tree Installed(true);
    LocationFacts Facts = ObserveLocationFacts(Installed.Bin);
    EXPECT_EQ(Facts.ExecutableFolder, Installed.Bin);
    EXPECT_TRUE(Facts.ExecutableFolderWritable);
    EXPECT_FALSE(Facts.DataBesideExecutable);
    EXPECT_TRUE(Facts.InstalledDataExists);
    EXPECT_EQ(Facts.XdgConfigHome, "/somewhere/config");
    EXPECT_EQ(Facts.XdgDataHome, "");
    EXPECT_EQ(Facts.Home, "/home/tester");
    EXPECT_EQ(DecideFileLocations(Facts).DataFolder,
              (Installed.Prefix.Path() / "share" / "calvetra").string());

    Tree Build(false);
    std::ofstream(fs::path(Build.Bin) / HelpFileName) << "<html></html>";
    Facts = ObserveLocationFacts(Build.Bin);
    EXPECT_TRUE(Facts.DataBesideExecutable);
    EXPECT_FALSE(Facts.InstalledDataExists);
    EXPECT_TRUE(DecideFileLocations(Facts).Portable);
}

// A relative HOME would put the settings below the current folder (the data folder once the
// program has started): it counts as unset, and the account's home is taken, as for no HOME.
TEST(ObserveLocationFacts, TakesTheAccountsHomeForARelativeOrMissingHome) {
    const passwd* Account = getpwuid(getuid());
    ASSERT_NE(Account, nullptr);
    const std::string AccountHome = Account->pw_dir;
    Tree Installed(true);
    for (const char* Value : {"relative/home", ".", "", static_cast<const char*>(nullptr)}) {
        const EnvironmentValue Home("HOME", Value);
        const LocationFacts Facts = ObserveLocationFacts(Installed.Bin);
        EXPECT_EQ(Facts.Home, AccountHome) << (Value ? Value : "(unset)");
        EXPECT_EQ(DecideFileLocations(Facts).SettingsFolder.front(), '/');
    }
}

TEST(ObserveLocationFacts, AReadOnlyFolderIsNotWritable) {
    // Permission bits do not bind the superuser; the end-to-end install test covers this case
    // for an ordinary user when the tests run as root.
    if (geteuid() == 0) GTEST_SKIP() << "running as root";
    Tree Copy(false);
    ASSERT_EQ(chmod(Copy.Bin.c_str(), 0555), 0);
    EXPECT_FALSE(ObserveLocationFacts(Copy.Bin).ExecutableFolderWritable);
    chmod(Copy.Bin.c_str(), 0755);
}

class KeptFolderTest : public testing::Test {
protected:
    TempFolder Home;
    void SetUp() override {
        Globals = GlobalsModule{};
        Globals.Files =
            DecideFileLocations({"/usr/bin", false, false, true, "", "", Home.Path().string()});
    }
    void TearDown() override { Globals = GlobalsModule{}; }
};

TEST_F(KeptFolderTest, TheSettingsAndScoreFoldersAreCreatedPrivateOnTheFirstWrite) {
    const fs::path Config = Home.Path() / ".config" / "calvetra";
    const fs::path Scores = Home.Path() / ".local" / "share" / "calvetra";
    ASSERT_FALSE(fs::exists(Home.Path() / ".config"));

    CreateKeptFolderFor((Config / "Calvetra.ini").string());
    CreateKeptFolderFor((Scores / "Scores.dat").string());
    for (const fs::path& Made : {Home.Path() / ".config", Config, Home.Path() / ".local",
                                 Home.Path() / ".local" / "share", Scores}) {
        struct stat Info {};
        ASSERT_EQ(stat(Made.c_str(), &Info), 0) << Made;
        EXPECT_TRUE(S_ISDIR(Info.st_mode)) << Made;
        EXPECT_EQ(Info.st_mode & 0777, 0700u) << Made;
    }
    // A second write finds them there.
    CreateKeptFolderFor((Config / "Calvetra.ini").string());
    EXPECT_TRUE(fs::is_directory(Config));
}

TEST_F(KeptFolderTest, OtherFoldersAreNeverCreated) {
    // A chessboard or game file in a missing folder must still fail to be written.
    const fs::path Elsewhere = Home.Path() / "missing" / "calvetra";
    CreateKeptFolderFor((Elsewhere / "Calvetra.ini").string());
    CreateKeptFolderFor((Home.Path() / ".config" / "other" / "x.chessboard").string());
    EXPECT_FALSE(fs::exists(Home.Path() / "missing"));
    EXPECT_FALSE(fs::exists(Home.Path() / ".config"));
}

TEST(CreateKeptFolderFor, APortableCopyNeverMakesItsProgramFolder) {
    TempFolder Parent;
    const fs::path Gone = Parent.Path() / "program";
    Globals = GlobalsModule{};
    Globals.ProgramFolder = Gone.string();
    CreateKeptFolderFor((Gone / "Calvetra.ini").string());
    Globals.Files = PortableLocations(Gone.string());
    CreateKeptFolderFor((Gone / "Scores.dat").string());
    EXPECT_FALSE(fs::exists(Gone));
    Globals = GlobalsModule{};
}

TEST(CurrentFileLocations, WithoutADecisionEverythingIsInTheProgramFolder) {
    Globals = GlobalsModule{};
    Globals.ProgramFolder = "/opt/calvetra";
    EXPECT_EQ(CurrentFileLocations(), PortableLocations("/opt/calvetra"));
    const FileLocations Installed =
        DecideFileLocations({"/usr/bin", false, false, true, "", "", "/home/ann"});
    Globals.Files = Installed;
    EXPECT_EQ(CurrentFileLocations(), Installed);
    Globals = GlobalsModule{};
}

} // namespace
