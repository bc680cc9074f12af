// SafeWriteTest: replacing files safely and telling read failures apart.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
