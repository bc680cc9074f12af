// SPDX-License-Identifier: GPL-3.0-or-later
// SafeWriteTest: replacing files safely and telling read failures apart.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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

// The most this process has ever held in memory, in kilobytes.
long PeakKilobytes() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// Files whose size the system reports as 0 or as something else than they hold (under /proc),
// a file of 2 GB that takes no disk, devices: a read takes at most its limit, or fails at once
// with the error that names the cause, and never grows the program past a small bound.
TEST(ReadWholeFile, TakesNoMoreThanItsLimitFromAnyKindOfFile) {
    TempFolder Folder;
    const std::string Sparse = Folder.File("Calvetra.ini");
    WriteBytes(Sparse, "");
    ASSERT_EQ(truncate(Sparse.c_str(), off_t{2} << 30), 0);
    struct Case {
        std::string Path;
        int Number; // 0: read, and no more than the limit
    };
    const Case Cases[] = {
        {"/proc/self/pagemap", 7}, // reports 0 bytes, holds gigabytes
        {"/proc/self/mem", 57},    // reports 0 bytes, its first page cannot be read
        {"/proc/self/status", 0},  // reports 0 bytes, holds a few hundred
        {"/proc/self/task", 75},   // a folder
        {Sparse, 7},               // 2 GB of nothing: refused by its size before reading
        {"/dev/zero", 75},         // endless, and not a file
        {"/dev/null", 75},
    };
    const long Before = PeakKilobytes();
    for (const Case& C : Cases) {
        std::string Out = "untouched";
        ErrorInfo Error;
        const bool Read = ReadWholeFile(C.Path, Out, &Error);
        if (C.Number == 0) {
            EXPECT_TRUE(Read) << C.Path << ": " << Error.Description;
            EXPECT_FALSE(Out.empty()) << C.Path;
            EXPECT_LE(Out.size(), TextFileReadLimit) << C.Path;
            continue;
        }
        EXPECT_FALSE(Read) << C.Path;
        EXPECT_EQ(Error.Number, C.Number) << C.Path;
        EXPECT_EQ(Out, "untouched") << C.Path;
    }
    {
        ErrorInfo Error;
        std::string Out;
        EXPECT_FALSE(ReadWholeFile("/proc/self/pagemap", Out, &Error, PictureFileReadLimit));
        EXPECT_EQ(Error.Description, FileTooLargeDescription);
    }
    // The text files' limit and the pictures' a few times over, not a gigabyte.
    EXPECT_LT(PeakKilobytes() - Before, 4 * static_cast<long>(PictureFileReadLimit >> 10));
}

// A file that holds exactly the limit is read; one byte more, however the size is reported, is
// too large.
TEST(ReadWholeFile, ReadsUpToItsLimitAndNotAByteMore) {
    TempFolder Folder;
    WriteBytes(Folder.File("fits"), "0123456789");
    WriteBytes(Folder.File("over"), "0123456789A");
    std::string Out;
    ErrorInfo Error;
    EXPECT_TRUE(ReadWholeFile(Folder.File("fits"), Out, &Error, 10));
    EXPECT_EQ(Out, "0123456789");
    EXPECT_FALSE(ReadWholeFile(Folder.File("over"), Out, &Error, 10));
    EXPECT_EQ(Error.Number, 7);
    EXPECT_EQ(Out, "0123456789");
    // /proc/self/status reports no size; it holds more than 10 bytes all the same.
    EXPECT_FALSE(ReadWholeFile("/proc/self/status", Out, &Error, 10));
    EXPECT_EQ(Error.Number, 7);
}

// A file the user made read-only stays as it is, although the folder would allow replacing it.
TEST(SafeWriteFile, RefusesToReplaceAFileTheUserMadeReadOnly) {
    TempFolder Folder;
    const std::string Scores = Folder.File("Scores.dat");
    const std::string Link = Folder.File("link.dat");
    WriteBytes(Scores, "keep me");
    ASSERT_EQ(chmod(Scores.c_str(), 0444), 0);
    std::filesystem::create_symlink(Scores, Link);
    for (const std::string& Path : {Scores, Link}) {
        ErrorInfo Error;
        EXPECT_FALSE(SafeWriteFile(Path, "new", &Error)) << Path;
        EXPECT_EQ(Error.Number, 70) << Path;
        EXPECT_EQ(Error.Description, "Permission denied") << Path;
    }
    EXPECT_EQ(ReadBytes(Scores), "keep me");
    EXPECT_EQ(Folder.EntryCount(), 2u) << "a temporary file was left";
    ASSERT_EQ(chmod(Scores.c_str(), 0644), 0);
    EXPECT_TRUE(SafeWriteFile(Scores, "new"));
    EXPECT_EQ(ReadBytes(Scores), "new");
}

// In a folder everyone may write to with the sticky bit set, a link is followed only when it
// is the user's own or the folder owner's, as the system follows links when opening files.
// Needs the right to give a link away (root), as the tests have in CI; the end-to-end test
// of the same runs as an ordinary user.
TEST(SafeWriteFile, FollowsAnotherUsersLinkInASharedStickyFolderNever) {
    TempFolder Folder;
    const std::string Shared = Folder.File("shared");
    const std::string Victim = Folder.File("victim.txt");
    ASSERT_EQ(mkdir(Shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(Shared.c_str(), 01777), 0);
    WriteBytes(Victim, "keep me");
    const uid_t Me = geteuid();
    const uid_t Other = Me == 0 ? 65534 : Me + 1;
    struct Case {
        const char* Link;
        uid_t LinkOwner, FolderOwner;
        bool Followed;
    };
    const Case Cases[] = {
        {"mine.knight", Me, Me, true},
        {"folder-owners.knight", Other, Other, true},
        {"anothers.knight", Other, Me, false},
    };
    for (const Case& C : Cases) {
        const std::string Link = Shared + "/" + C.Link;
        std::filesystem::create_symlink(Victim, Link);
        if (lchown(Link.c_str(), C.LinkOwner, static_cast<gid_t>(-1)) != 0 ||
            chown(Shared.c_str(), C.FolderOwner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "links cannot be given to another user here";
        ErrorInfo Error;
        EXPECT_EQ(SafeWriteFile(Link, C.Link, &Error), C.Followed) << C.Link;
        if (C.Followed) {
            EXPECT_EQ(ReadBytes(Victim), C.Link);
        } else {
            EXPECT_EQ(Error.Number, 70) << C.Link;
            EXPECT_TRUE(std::filesystem::is_symlink(Link)) << C.Link;
            // Nor is the file deleted through it.
            EXPECT_FALSE(RemoveFileThroughLinks(Link, &Error));
            EXPECT_EQ(Error.Number, 70) << C.Link;
            EXPECT_TRUE(std::filesystem::exists(Victim));
        }
        WriteBytes(Victim, "keep me");
        ASSERT_EQ(chown(Shared.c_str(), Me, static_cast<gid_t>(-1)), 0);
    }
    EXPECT_EQ(ReadBytes(Victim), "keep me");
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
