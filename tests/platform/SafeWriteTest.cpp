// SPDX-License-Identifier: GPL-3.0-or-later
// SafeWriteTest: replacing files safely and telling read failures apart.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/SafeWrite.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(SafeWriteFile, CreatesAndReplacesFilesLeavingNoTemporaryBehind) {
    TempFolder Folder;
    const std::string Target = Folder.File("scores.dat");
    ASSERT_TRUE(SafeWriteFile(Target, "first\r\n"));
    EXPECT_EQ(ReadBytes(Target), "first\r\n");
    ASSERT_TRUE(SafeWriteFile(Target, "second, longer\r\n"));
    EXPECT_EQ(ReadBytes(Target), "second, longer\r\n");
    ASSERT_TRUE(SafeWriteFile(Target, ""));
    EXPECT_EQ(ReadBytes(Target), "");
    EXPECT_EQ(Folder.EntryCount(), 1u);
}

TEST(SafeWriteFile, KeepsThePermissionsOfAReplacedFile) {
    TempFolder Folder;
    const std::string Target = Folder.File("a.ini");
    WriteBytes(Target, "old");
    ASSERT_EQ(chmod(Target.c_str(), 0640), 0);
    ASSERT_TRUE(SafeWriteFile(Target, "new"));
    struct stat Info {};
    ASSERT_EQ(stat(Target.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0640u);
}

TEST(SafeWriteFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder Folder;
    const std::string Real = Folder.File("real.ini");
    const std::string Link = Folder.File("link.ini");
    WriteBytes(Real, "old");
    std::filesystem::create_symlink(Real, Link);
    ASSERT_TRUE(SafeWriteFile(Link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(Link));
    EXPECT_EQ(ReadBytes(Real), "new");
}

TEST(SafeWriteFile, FailsWithoutTouchingAnythingWhenTheTargetCannotBeWritten) {
    TempFolder Folder;
    const std::string Plain = Folder.File("plain.txt");
    WriteBytes(Plain, "keep me");
    std::filesystem::create_directory(Folder.File("adir"));
    struct Case {
        std::string Path;
        int Number;
    };
    const Case Cases[] = {
        {Folder.File("missing/x.ini"), 76},   // folder missing
        {Folder.File("plain.txt/x.ini"), 76}, // a file where a folder should be
        {Folder.File("adir"), 75},            // the target is a folder
        {Folder.File("adir/"), 52},           // no file name at all
    };
    for (const Case& C : Cases) {
        ErrorInfo Error;
        EXPECT_FALSE(SafeWriteFile(C.Path, "data", &Error)) << C.Path;
        EXPECT_EQ(Error.Number, C.Number) << C.Path;
        EXPECT_FALSE(Error.Description.empty());
    }
    EXPECT_EQ(ReadBytes(Plain), "keep me");
    EXPECT_TRUE(std::filesystem::is_directory(Folder.File("adir")));
    EXPECT_TRUE(std::filesystem::is_empty(Folder.File("adir")));
    EXPECT_EQ(Folder.EntryCount(), 2u);
}

TEST(ReadWholeFile, ReadsBytesExactly) {
    TempFolder Folder;
    const std::string Bytes("a\r\nb\0c\xFF", 8);
    WriteBytes(Folder.File("f"), Bytes);
    std::string Out = "stale";
    ASSERT_TRUE(ReadWholeFile(Folder.File("f"), Out));
    EXPECT_EQ(Out, Bytes);
}

TEST(ReadWholeFile, TellsTheKindsOfFailureApart) {
    TempFolder Folder;
    WriteBytes(Folder.File("plain.txt"), "x");
    std::filesystem::create_directory(Folder.File("adir"));
    struct Case {
        std::string Path;
        int Number;
    };
    const Case Cases[] = {
        {Folder.File("nothing.knight"), 53},
        {Folder.File("nofolder/nothing.knight"), 76},
        {Folder.File("plain.txt/nothing.knight"), 76},
        {Folder.File("adir"), 75},
        {"", 52},
    };
    for (const Case& C : Cases) {
        std::string Out = "untouched";
        ErrorInfo Error;
        EXPECT_FALSE(ReadWholeFile(C.Path, Out, &Error)) << C.Path;
        EXPECT_EQ(Error.Number, C.Number) << C.Path;
        EXPECT_EQ(Out, "untouched");
    }
}

TEST(ReadWholeFile, RefusesAPipeAtOnce) {
    TempFolder Folder;
    const std::string Fifo = Folder.File("Calvetra.ini");
    ASSERT_TRUE(MakeFifo(Fifo));
    ErrorInfo Error;
    std::string Out = "untouched";
    EXPECT_TRUE(FinishesAtOnce(Fifo, [&] { EXPECT_FALSE(ReadWholeFile(Fifo, Out, &Error)); }));
    EXPECT_EQ(Error.Number, 75);
    EXPECT_EQ(Out, "untouched");
    // Nor is a pipe replaced by a write: it is not the file the player meant.
    EXPECT_FALSE(SafeWriteFile(Fifo, "data", &Error));
    EXPECT_EQ(Error.Number, 75);
    struct stat Info {};
    ASSERT_EQ(lstat(Fifo.c_str(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
}

// A name of 250 bytes is valid on Linux; the temporary file beside it must still fit.
TEST(SafeWriteFile, SavesUnderTheLongestNames) {
    TempFolder Folder;
    for (const size_t Length : {250u, 255u}) {
        const std::string Target = Folder.File(std::string(Length - 4, 'n') + ".ini");
        ASSERT_TRUE(SafeWriteFile(Target, "first")) << Length;
        ASSERT_TRUE(SafeWriteFile(Target, "second")) << Length;
        std::string Back;
        ASSERT_TRUE(ReadWholeFile(Target, Back));
        EXPECT_EQ(Back, "second");
    }
    EXPECT_EQ(Folder.EntryCount(), 2u);
}

TEST(RemoveStaleTemporaries, RemovesOnlyThoseOfProcessesThatAreGone) {
    TempFolder Folder;
    const pid_t Gone = fork();
    if (Gone == 0) _exit(0);
    ASSERT_GT(Gone, 0);
    waitpid(Gone, nullptr, 0);
    const std::string Dead = ".Calvetra-" + std::to_string(Gone) + "-0.tmp";
    const std::string Alive = ".Calvetra-" + std::to_string(getpid()) + "-3.tmp";
    const std::string Others[] = {"Calvetra.ini", ".Calvetra-x-0.tmp", ".Calvetra-12.tmp",
                                  "Scores.dat.tmp" + std::to_string(Gone) + "-0"};
    for (const std::string& Name : {Dead, Alive}) WriteBytes(Folder.File(Name), "half");
    for (const std::string& Name : Others) WriteBytes(Folder.File(Name), "keep");
    RemoveStaleTemporaries(Folder.Path().string() + "/");
    EXPECT_FALSE(std::filesystem::exists(Folder.File(Dead)));
    EXPECT_TRUE(std::filesystem::exists(Folder.File(Alive))) << "its writer is still running";
    for (const std::string& Name : Others) EXPECT_TRUE(std::filesystem::exists(Folder.File(Name)));
}

// A write killed before its rename leaves the old file and a temporary, which the next start
// clears; killed after, the new file. Never anything in between.
TEST(SafeWriteFile, AWriteKilledAtAnyStepLeavesTheOldOrTheNewFile) {
    static int KillAt = 0;
    static int Steps = 0;
    const std::string Old(100000, 'o'), New(150000, 'n');
    for (KillAt = 1;; ++KillAt) {
        TempFolder Folder;
        const std::string Target = Folder.File("Scores.dat");
        WriteBytes(Target, Old);
        const pid_t Child = fork();
        if (Child == 0) {
            SetSafeWriteStepHook([](SafeWriteStep) {
                if (++Steps == KillAt) raise(SIGKILL);
            });
            _exit(SafeWriteFile(Target, New) ? 0 : 1);
        }
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        const std::string Now = ReadBytes(Target);
        EXPECT_TRUE(Now == Old || Now == New) << "killed at step " << KillAt;
        RemoveStaleTemporaries(Folder.Path().string() + "/");
        EXPECT_EQ(Folder.EntryCount(), 1u) << "killed at step " << KillAt;
        if (WIFEXITED(Status)) {
            EXPECT_EQ(Now, New);
            break; // the write ran through every step
        }
        ASSERT_LT(KillAt, 20) << "the write never ends";
    }
    EXPECT_GE(KillAt, 6) << "every step was interrupted once";
}

TEST(RemoveFileThroughLinks, DeletesTheFileALinkNamesAndKeepsTheLink) {
    TempFolder Folder;
    std::filesystem::create_directory(Folder.File("adir"));
    struct Case {
        const char* Name;
        std::string Given;   // the name the program is given
        std::string Removed; // the file that must be gone afterwards ("" for none)
        int Number;          // 0 for success
    };
    WriteBytes(Folder.File("plain"), "x");
    WriteBytes(Folder.File("shared"), "x");
    std::filesystem::create_symlink("shared", Folder.File("link"));
    WriteBytes(Folder.File("far"), "x");
    std::filesystem::create_symlink("far", Folder.File("hop"));
    std::filesystem::create_symlink("hop", Folder.File("chain"));
    std::filesystem::create_symlink("gone", Folder.File("dangling"));
    std::filesystem::create_symlink("adir", Folder.File("tofolder"));
    const Case Cases[] = {
        {"plain file", Folder.File("plain"), Folder.File("plain"), 0},
        {"live link", Folder.File("link"), Folder.File("shared"), 0},
        {"chain of links", Folder.File("chain"), Folder.File("far"), 0},
        {"dangling link", Folder.File("dangling"), "", 53},
        {"missing file", Folder.File("nothing"), "", 53},
        {"link to a folder", Folder.File("tofolder"), "", 75},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const bool WasLink = std::filesystem::is_symlink(C.Given);
        ErrorInfo Error;
        EXPECT_EQ(RemoveFileThroughLinks(C.Given, &Error), C.Number == 0);
        EXPECT_EQ(Error.Number, C.Number);
        if (!C.Removed.empty()) {
            EXPECT_FALSE(std::filesystem::exists(C.Removed));
        }
        EXPECT_EQ(std::filesystem::is_symlink(C.Given), WasLink);
    }
    EXPECT_TRUE(std::filesystem::is_directory(Folder.File("adir")));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("gone"))) << "the lock leaves nothing made";
    EXPECT_FALSE(std::filesystem::exists(Folder.File("nothing")));
}

// ---------------------------------------------------------------- waiting for the lock

// What the lock-wait hook was told, and when.
struct WaitRecord {
    static inline std::vector<std::pair<bool, std::chrono::steady_clock::time_point>> Calls;
    static void Hook(bool Waiting) { Calls.push_back({Waiting, std::chrono::steady_clock::now()}); }
};

// Another program holds the file locked from its own open file for HoldMilliseconds.
class LockHolder {
public:
    LockHolder(const std::string& Path, int HoldMilliseconds) {
        Fd = open(Path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_EQ(flock(Fd, LOCK_EX), 0);
        Releaser = std::thread([this, HoldMilliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(HoldMilliseconds));
            close(Fd);
        });
    }
    ~LockHolder() { Releaser.join(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    int Fd = -1;
    std::thread Releaser;
};

TEST(FileUpdateLock, WaitsForAHolderAndSaysSoAfterAMoment) {
    TempFolder Folder;
    const std::string Target = Folder.File("Scores.dat");
    WaitRecord::Calls.clear();
    SetLockWaitHook(&WaitRecord::Hook);
    {
        LockHolder Holder(Target, 600);
        const auto Start = std::chrono::steady_clock::now();
        FileUpdateLock Lock;
        ErrorInfo Error;
        EXPECT_TRUE(Lock.Lock(Target, &Error)) << Error.Description;
        const auto Waited = std::chrono::steady_clock::now() - Start;
        EXPECT_GE(Waited, std::chrono::milliseconds(500));
        ASSERT_EQ(WaitRecord::Calls.size(), 2u);
        EXPECT_TRUE(WaitRecord::Calls[0].first);
        EXPECT_GE(WaitRecord::Calls[0].second - Start,
                  std::chrono::milliseconds(LockWaitNoticeMilliseconds));
        EXPECT_FALSE(WaitRecord::Calls[1].first);
    }
    // A lock that is free at once is not worth a word.
    WaitRecord::Calls.clear();
    FileUpdateLock Again;
    EXPECT_TRUE(Again.Lock(Target));
    EXPECT_TRUE(WaitRecord::Calls.empty());
    SetLockWaitHook(nullptr);
}

TEST(FileUpdateLock, GivesUpOnAHolderThatNeverLetsGoNamingTheCause) {
    TempFolder Folder;
    const std::string Target = Folder.File("Calvetra.ini");
    WriteBytes(Target, "[Settings]\r\n");
    WaitRecord::Calls.clear();
    SetLockWaitHook(&WaitRecord::Hook);
    LockHolder Holder(Target, FileUpdateLock::LockWaitMilliseconds + 1000);
    const auto Start = std::chrono::steady_clock::now();
    FileUpdateLock Lock;
    ErrorInfo Error;
    EXPECT_FALSE(Lock.Lock(Target, &Error));
    EXPECT_GE(std::chrono::steady_clock::now() - Start,
              std::chrono::milliseconds(FileUpdateLock::LockWaitMilliseconds));
    EXPECT_EQ(FailureText("Not saved due to the following error:", Error),
              "Not saved due to the following error:\r\n"
              "The file is in use by another program. (70).");
    ASSERT_EQ(WaitRecord::Calls.size(), 2u);
    EXPECT_TRUE(WaitRecord::Calls[0].first);
    EXPECT_FALSE(WaitRecord::Calls[1].first);
    EXPECT_EQ(ReadBytes(Target), "[Settings]\r\n");
    SetLockWaitHook(nullptr);
}

} // namespace
