// SafeWriteTest: replacing files safely and telling read failures apart.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/SafeWrite.h"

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

} // namespace
