// SPDX-License-Identifier: GPL-3.0-or-later
// LinkedFilesTest: every file the program writes, written through the command or function that
// writes it, when its name is a symbolic link (live, dangling, a chain, into a missing folder,
// a loop) or a hard link. Each write runs in a child process under a timeout, so a write that
// waits forever fails the test instead of holding it up.
#include "FileFixture.h"
#include "files/ChessboardFiles.h"
#include "history/MoveListExport.h"
#include "scores/ScoreList.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/ErrorCodes.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Less than the lock's wait, so a write that sits out the lock counts as hung too.
constexpr auto WriteTimeout = std::chrono::seconds(4);

// Runs Work in a child process; its exit status, or nothing when it had to be killed.
std::optional<int> RunInChild(const std::function<int()>& Work) {
    const pid_t Child = fork();
    if (Child == 0) _exit(Work());
    if (Child < 0) return std::nullopt;
    const auto Deadline = std::chrono::steady_clock::now() + WriteTimeout;
    int Status = 0;
    while (waitpid(Child, &Status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= Deadline) {
            kill(Child, SIGKILL);
            waitpid(Child, &Status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(Status) ? std::optional<int>(WEXITSTATUS(Status)) : std::nullopt;
}

// The error number at the end of the last "Sorry..." message shown, 0 when there was none.
int SorryNumber(const ScriptedPlatform& P) {
    for (auto It = P.History.rbegin(); It != P.History.rend(); ++It) {
        if (It->Title != SorryTitle) continue;
        const size_t Open = It->Text.rfind('(');
        return Open == std::string::npos ? -1 : std::atoi(It->Text.c_str() + Open + 1);
    }
    return 0;
}

struct LinkCase {
    const char* Name;
    // Builds the case in Folder around the name the program is given (Folder/Given), and
    // returns the file that should end up with the new contents ("" when none should).
    std::function<std::string(const TempFolder& Folder, const std::string& Given)> Make;
    int Number; // the error the write reports, 0 for success
};

const std::string OldContents = "old contents\r\n";

const LinkCase LinkCases[] = {
    {"live link",
     [](const TempFolder& D, const std::string& Given) {
         WriteBytes(D.File("real"), OldContents);
         fs::create_symlink(D.File("real"), Given);
         return D.File("real");
     },
     0},
    {"dangling link",
     [](const TempFolder& D, const std::string& Given) {
         fs::create_symlink("real", Given);
         return D.File("real");
     },
     0},
    {"chain of links into another folder",
     [](const TempFolder& D, const std::string& Given) {
         fs::create_directory(D.File("elsewhere"));
         fs::create_symlink("elsewhere/real", D.File("hop"));
         fs::create_symlink("hop", Given);
         return D.File("elsewhere/real");
     },
     0},
    {"link into a missing folder",
     [](const TempFolder&, const std::string& Given) {
         fs::create_symlink("missing/real", Given);
         return std::string();
     },
     76},
    {"loop of links",
     [](const TempFolder& D, const std::string& Given) {
         fs::create_symlink(Given, D.File("hop"));
         fs::create_symlink(D.File("hop"), Given);
         return std::string();
     },
     75},
    {"hard link",
     [](const TempFolder& D, const std::string& Given) {
         WriteBytes(D.File("twin"), OldContents);
         fs::create_hard_link(D.File("twin"), Given);
         return Given;
     },
     0},
};

// A writer: writes the file at Path as the program does and returns the error number it
// reported (0 for success).
struct Writer {
    const char* Name;
    const char* FileName;
    std::function<int(GameState& G, ScriptedPlatform& P, const std::string& Path,
                      bool FailureExpected)>
        Write;
};

// Scripts the file dialog (and, when the write is to fail, any "Sorry..." message).
void ScriptSave(ScriptedPlatform& P, const std::string& Path, bool FailureExpected) {
    P.ExpectSave(Path);
    if (FailureExpected) P.ExpectMsgBox("", "", MsgButtons::OK, MsgIcon::None, MsgResult::OK);
}

const Writer Writers[] = {
    {"settings at exit", "Calvetra.ini",
     [](GameState&, ScriptedPlatform&, const std::string& Path, bool) {
         clsIniFile Ini;
         ErrorInfo Error;
         return WriteExitSettings(Ini, Path, {false, 0, 1500, 1200, 7000, 6600}, &Error)
                    ? 0
                    : Error.Number;
     }},
    {"score file", "Scores.dat",
     [](GameState&, ScriptedPlatform&, const std::string& Path, bool) {
         clsIniFile Ini;
         ErrorInfo Error;
         return SaveScore(Ini, Path, {40, 100, true, "Ann"}, &Error) ? 0 : Error.Number;
     }},
    {"game file", "game.knight",
     [](GameState& G, ScriptedPlatform& P, const std::string& Path, bool FailureExpected) {
         ScriptSave(P, Path, FailureExpected);
         mnuFileSave_Click(G);
         return SorryNumber(P);
     }},
    {"chessboard file", "look.chessboard",
     [](GameState& G, ScriptedPlatform& P, const std::string& Path, bool FailureExpected) {
         ScriptSave(P, Path, FailureExpected);
         mnuEditChessboardSave_Click(G);
         return SorryNumber(P);
     }},
    {"move list", "moves.rtf",
     [](GameState&, ScriptedPlatform& P, const std::string& Path, bool FailureExpected) {
         ScriptSave(P, Path, FailureExpected);
         ExportMoveList(P, {"1.\tA8", "2.\tB6"});
         return SorryNumber(P);
     }},
};

// The children start from this process's state and change nothing in it.
TEST_F(FileFixture, EveryFileIsWrittenThroughItsLinksWithoutWaiting) {
    for (const Writer& Way : Writers) {
        for (const LinkCase& C : LinkCases) {
            SCOPED_TRACE(std::string(Way.Name) + ", " + C.Name);
            const TempFolder Folder;
            const std::string Given = Folder.File(Way.FileName);
            const std::string Expected = C.Make(Folder, Given);
            const bool WasLink = fs::is_symlink(Given);
            const std::optional<int> Outcome = RunInChild([&] {
                const int Number = Way.Write(G, P, Given, C.Number != 0);
                // A wrong or missing prompt in the child shows in its exit status.
                if (::testing::Test::HasFailure() || !P.AllShown()) return 100;
                return Number;
            });
            if (!Outcome) {
                ADD_FAILURE() << "the write did not end in time";
                continue;
            }
            EXPECT_EQ(*Outcome, C.Number);
            EXPECT_EQ(fs::is_symlink(Given), WasLink) << "the link itself is kept";
            if (!Expected.empty()) {
                const std::string Written = ReadBytes(Expected);
                EXPECT_FALSE(Written.empty());
                EXPECT_NE(Written, OldContents);
            }
            if (std::string(C.Name) == "hard link") {
                EXPECT_EQ(ReadBytes(Folder.File("twin")), OldContents)
                    << "the other name keeps the earlier file whole";
            }
            // Nothing but the case's own names and the written file: no temporary, no file
            // beside a link that could not be followed.
            for (const auto& Entry : fs::recursive_directory_iterator(Folder.Path()))
                EXPECT_EQ(Entry.path().filename().string().rfind(".Calvetra-", 0),
                          std::string::npos)
                    << Entry.path();
            if (C.Number != 0) {
                EXPECT_FALSE(fs::exists(Folder.File("missing")));
            }
        }
    }
}

} // namespace
