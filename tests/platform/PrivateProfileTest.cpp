// SPDX-License-Identifier: GPL-3.0-or-later
// PrivateProfileTest: reading and rewriting INI files with the program's own profile functions.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "TempFolder.h"
#include "platform/PrivateProfile.h"

namespace {

std::string WithLineEnds(const std::string& LfText, const std::string& LineEnd) {
    std::string Out;
    for (const char C : LfText) {
        if (C == '\n')
            Out += LineEnd;
        else
            Out += C;
    }
    return Out;
}

// A hand-edited file: comments, stray lines, odd spacing, a repeated section, mixed case.
const std::string SampleFile = "; written by hand\n"
                               "stray line before any section\n"
                               "[Settings]\n"
                               "  Show Time = 1  \n"
                               "Previous Directory=/home/ann/games/\n"
                               "Empty=\n"
                               "Blanks Only=   \t\n"
                               "no equals sign here\n"
                               ";Commented=5\n"
                               "[ settings ]\n"
                               "Show Time=0\n"
                               "Only Here=second\n"
                               "[Chessboard]\n"
                               "Light Color=-2147483626\n"
                               "\tTabbed\t=\tinner  blanks kept\t\n"
                               "Eq=a=b\n";

struct ReadCase {
    const char* Section;
    const char* Key;
    const char* Expected; // with the default "dflt"
    int Count;
};

class ProfileReadTest : public testing::TestWithParam<const char*> {
protected:
    TempFolder Folder;
    std::string Path = Folder.File("test.ini");
};

TEST_P(ProfileReadTest, FindsValuesRegardlessOfCaseAndBlanks) {
    WriteBytes(Path, WithLineEnds(SampleFile, GetParam()));
    const ReadCase Cases[] = {
        {"Settings", "Show Time", "1", 1},
        {"SETTINGS", "show time", "1", 1}, // the first section of the name wins
        {"Settings", "Previous Directory", "/home/ann/games/", 16},
        {"Settings", "Empty", "", 0}, // empty value: nothing copied
        {"Settings", "Blanks Only", "", 0},
        {"Settings", "Only Here", "dflt", 4}, // key of the repeated section not merged
        {"Settings", "Commented", "dflt", 4},
        {"Settings", "no equals sign here", "dflt", 4},
        {"Settings", "Light Color", "dflt", 4}, // key of another section
        {"Chessboard", "Light Color", "-2147483626", 11},
        {"chessboard", "TABBED", "inner  blanks kept", 18},
        {"Chessboard", "Eq", "a=b", 3},
        {"Nowhere", "Show Time", "dflt", 4},
    };
    for (const ReadCase& C : Cases) {
        std::string Out = "stale";
        EXPECT_EQ(GetPrivateProfileString(C.Section, C.Key, "dflt", Out, 256, Path), C.Count)
            << C.Section << "/" << C.Key;
        EXPECT_EQ(Out, C.Expected) << C.Section << "/" << C.Key;
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileReadTest, testing::Values("\n", "\r\n"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                             return std::string(Info.param) == "\n" ? "LF" : "CRLF";
                         });

class ProfileTest : public testing::Test {
protected:
    TempFolder Folder;
    std::string Path = Folder.File("test.ini");

    std::string Get(const std::string& Section, const std::string& Key, int Size = 256) {
        std::string Out;
        GetPrivateProfileString(Section, Key, "", Out, Size, Path);
        return Out;
    }
};

TEST_F(ProfileTest, CutsLongValuesToTheBufferWithoutSplittingCharacters) {
    const std::string Long(300, 'x');
    WriteBytes(Path, "[S]\r\nLong=" + Long + "\r\nWide=\xC3\xA9\xC3\xA9\xC3\xA9\r\n");
    std::string Out;
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", Out, 256, Path), 255);
    EXPECT_EQ(Out, Long.substr(0, 255));
    EXPECT_EQ(GetPrivateProfileString("S", "Wide", "", Out, 3, Path), 2);
    EXPECT_EQ(Out, "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", Out, 1, Path), 0);
    EXPECT_EQ(Out, "");
    // The default is cut the same way.
    EXPECT_EQ(GetPrivateProfileString("S", "Missing", "abcdef", Out, 4, Path), 3);
    EXPECT_EQ(Out, "abc");
}

TEST_F(ProfileTest, AMissingOrUnreadableFileGivesTheDefault) {
    std::string Out;
    EXPECT_EQ(GetPrivateProfileString("S", "K", "fallback", Out, 256, Folder.File("none.ini")), 8);
    EXPECT_EQ(Out, "fallback");
    std::filesystem::create_directory(Folder.File("dir.ini"));
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", Out, 256, Folder.File("dir.ini")), 0);
}

// One text read many times: every section's first key of each name, whatever the number of
// sections and keys, and a change is seen by the next read.
TEST(IniTextReads, FindTheFirstSectionAndKeyOfEachNameAmongMany) {
    std::string Bytes = "Before=outside\r\n";
    for (int S = 0; S < 120; ++S) {
        Bytes += "[Section " + std::to_string(S) + "]\r\n";
        for (int K = 0; K < 12; ++K)
            Bytes += "Key " + std::to_string(K) + "=" + std::to_string(S * 100 + K) + "\r\n";
        Bytes += "KEY 3=second of its name\r\n";
    }
    Bytes += "[section 7]\r\nKey 3=repeated section\r\nOnly Later=x\r\n";
    IniText Text(Bytes);
    std::string Out;
    for (int S = 0; S < 120; ++S) {
        for (int K = 0; K < 12; ++K) {
            const std::string Section = (S % 2 ? "SECTION " : "section ") + std::to_string(S);
            Text.Get(Section, "key " + std::to_string(K), "dflt", Out, 256);
            EXPECT_EQ(Out, std::to_string(S * 100 + K)) << Section << " key " << K;
        }
        Text.Get("Section " + std::to_string(S), "Key 12", "dflt", Out, 256);
        EXPECT_EQ(Out, "dflt");
    }
    Text.Get("Section 7", "Only Later", "dflt", Out, 256);
    EXPECT_EQ(Out, "dflt"); // a key of the repeated section is not merged
    Text.Get("Section 119", "Before", "dflt", Out, 256);
    EXPECT_EQ(Out, "dflt"); // a key before the first section belongs to none
    Text.Get("Section 120", "Key 0", "dflt", Out, 256);
    EXPECT_EQ(Out, "dflt");

    ASSERT_TRUE(Text.Set("Section 5", "Key 4", "changed"));
    ASSERT_TRUE(Text.Set("Section 120", "Key 0", "new"));
    Text.Get("section 5", "KEY 4", "dflt", Out, 256);
    EXPECT_EQ(Out, "changed");
    Text.Get("Section 120", "Key 0", "dflt", Out, 256);
    EXPECT_EQ(Out, "new");
    Text.Get("Section 6", "Key 4", "dflt", Out, 256);
    EXPECT_EQ(Out, "604");
}

TEST_F(ProfileTest, ReadsWindows1252TextAsUtf8) {
    WriteBytes(Path, "[Chessboard]\r\nLight Image=Caf\xE9 \x80.gif\r\n");
    EXPECT_EQ(Get("Chessboard", "Light Image"), "Caf\xC3\xA9 \xE2\x82\xAC.gif");
}

TEST_F(ProfileTest, TheFirstWriteCreatesTheFileInCrLfForm) {
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Show Time", "1", Path));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Solve Refresh", " 1000", Path));
    ASSERT_TRUE(WritePrivateProfileString("Position", "Starting X", "3", Path));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Left", "-15", Path));
    EXPECT_EQ(ReadBytes(Path), "[Settings]\r\nShow Time=1\r\nSolve Refresh= 1000\r\nLeft=-15\r\n"
                               "[Position]\r\nStarting X=3\r\n");
    EXPECT_EQ(Get("Settings", "Solve Refresh"), "1000");
}

TEST_F(ProfileTest, RewritingKeepsEveryOtherLineAndReplacesInPlace) {
    WriteBytes(Path, "; my settings\n"
                     "garbage ]] line\n"
                     "[Settings]\n"
                     "show time=1\n"
                     "# note\n"
                     "Top=10\n"
                     "\n"
                     "; about the next section\n"
                     "[Highlight]\n"
                     "Highlight Color=5\n");
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Show Time", "0", Path));
    ASSERT_TRUE(WritePrivateProfileString("SETTINGS", "Width", "6600", Path));
    ASSERT_TRUE(WritePrivateProfileString("highlight", "Highlight Color", "  7", Path));
    ASSERT_TRUE(WritePrivateProfileString("Replay", "Advancement", "1", Path));
    EXPECT_EQ(ReadBytes(Path), "; my settings\r\n"
                               "garbage ]] line\r\n"
                               "[Settings]\r\n"
                               "Show Time=0\r\n"
                               "# note\r\n"
                               "Top=10\r\n"
                               "Width=6600\r\n"
                               "\r\n"
                               "; about the next section\r\n"
                               "[Highlight]\r\n"
                               "Highlight Color=  7\r\n"
                               "[Replay]\r\n"
                               "Advancement=1\r\n");
}

TEST_F(ProfileTest, ANewKeyInAnEmptySectionFollowsItsHeader) {
    WriteBytes(Path, "[A]\r\n[B]\r\nx=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", Path));
    EXPECT_EQ(ReadBytes(Path), "[A]\r\nk=v\r\n[B]\r\nx=1\r\n");
}

TEST_F(ProfileTest, AValueCannotAddLines) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "one\r\n[Evil]\nX=1", Path));
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nK=one  [Evil] X=1\r\n");
    EXPECT_EQ(Get("Evil", "X"), "");
}

TEST_F(ProfileTest, AnEmptyValueIsWrittenAndReadsAsNothing) {
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "", Path));
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nK=\r\n");
    std::string Out = "stale";
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", Out, 256, Path), 0);
    EXPECT_EQ(Out, "");
}

TEST_F(ProfileTest, AUtf8MarkIsKeptAndDoesNotHideTheFirstSection) {
    WriteBytes(Path, "\xEF\xBB\xBF[S]\r\nK=1\r\n");
    EXPECT_EQ(Get("S", "K"), "1");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", Path));
    EXPECT_EQ(ReadBytes(Path), "\xEF\xBB\xBF[S]\r\nK=2\r\n");
}

TEST_F(ProfileTest, LinesThatAreNotWrittenKeepTheirBytes) {
    // Windows-1252, stray bytes that are no text at all, and a NUL: read as text, kept as bytes.
    using namespace std::string_literals;
    const std::string Odd = "Name=Caf\xE9\r\n\xFF\xFE\x80 junk \xC3\r\nZ=a\0b\r\n"s;
    WriteBytes(Path, "[S]\r\n" + Odd + "K=0\r\n");
    EXPECT_EQ(Get("S", "Name"), "Caf\xC3\xA9");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "1", Path));
    ASSERT_TRUE(WritePrivateProfileString("S", "New", "Zo\xC3\xAB", Path));
    EXPECT_EQ(ReadBytes(Path), "[S]\r\n" + Odd + "K=1\r\nNew=Zo\xC3\xAB\r\n");
    // A line of our own UTF-8 next to Windows-1252 ones still reads as what was written.
    EXPECT_EQ(Get("S", "New"), "Zo\xC3\xAB");
}

TEST_F(ProfileTest, AFileThatCannotBeWrittenIsLeftAlone) {
    WriteBytes(Path, "[S]\r\nK=1\r\n");
    std::filesystem::create_directory(Folder.File("dir.ini"));
    const std::string Targets[] = {Folder.File("missing/x.ini"), Path + "/x.ini",
                                   Folder.File("dir.ini")};
    for (const std::string& Target : Targets) {
        ErrorInfo Error;
        EXPECT_FALSE(WritePrivateProfileString("S", "K", "2", Target, &Error)) << Target;
        EXPECT_NE(Error.Number, 0) << Target;
    }
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nK=1\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(Folder.File("dir.ini")));
    EXPECT_EQ(Folder.EntryCount(), 2u);
}

TEST_F(ProfileTest, NamesThatWouldBreakTheirLineAreRefused) {
    WriteBytes(Path, "[S]\r\nK=1\r\n");
    const std::pair<std::string, std::string> Bad[] = {
        {"", "K"},    {"S", ""},   {"   ", "K"}, {"S]x", "K"},    {"S\n", "K"},
        {"S", "K=2"}, {"S", "[K"}, {"S", ";K"},  {"S", "K\r\nL"},
    };
    for (const auto& [Section, Key] : Bad)
        EXPECT_FALSE(WritePrivateProfileString(Section, Key, "v", Path)) << Section << "/" << Key;
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nK=1\r\n");
}

// The writers of groups (the score list, the settings at exit, the preferences, chessboard
// files) replace the file once; the bytes are those the writes one by one would give.
TEST_F(ProfileTest, AGroupOfWritesGivesTheBytesOfTheWritesOneByOne) {
    const std::vector<IniWrite> Writes = {
        {"Settings", "show time", "0"},        {"Settings", "New Key", " blank"},
        {"chessboard", "Light Color", "255"},  {"Replay", "Advancement", "1"},
        {"Replay", "Advance Speed", "7"},      {"Settings", "Show Time", "1"},
        {" Settings ", "Only Here", "x\r\ny"}, {"Brand New", "K", ""},
    };
    for (const std::string& LineEnd : {std::string("\n"), std::string("\r\n")}) {
        const std::string Start = WithLineEnds(SampleFile, LineEnd);
        WriteBytes(Path, Start);
        for (const IniWrite& W : Writes)
            ASSERT_TRUE(WritePrivateProfileString(W.Section, W.Key, W.Value, Path));
        const std::string OneByOne = ReadBytes(Path);

        WriteBytes(Path, Start);
        ASSERT_TRUE(WritePrivateProfileStrings(Writes, Path));
        EXPECT_EQ(ReadBytes(Path), OneByOne);
    }
    // From scratch, the file holds the group alone.
    ASSERT_TRUE(WritePrivateProfileStrings(std::span(Writes).subspan(2, 2), Path, nullptr, true));
    EXPECT_EQ(ReadBytes(Path), "[chessboard]\r\nLight Color=255\r\n[Replay]\r\nAdvancement=1\r\n");
}

TEST_F(ProfileTest, AGroupWithANameThatCannotBeStoredWritesNothing) {
    WriteBytes(Path, "[S]\r\nK=1\r\n");
    const IniWrite Writes[] = {{"S", "K", "2"}, {"S", "Bad=Key", "3"}};
    ErrorInfo Error;
    EXPECT_FALSE(WritePrivateProfileStrings(Writes, Path, &Error));
    EXPECT_EQ(Error.Number, 5);
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nK=1\r\n");
}

TEST_F(ProfileTest, APipeIsNeitherReadNorWrittenAndNothingWaits) {
    ASSERT_TRUE(MakeFifo(Path));
    EXPECT_TRUE(FinishesAtOnce(Path, [&] {
        std::string Out;
        EXPECT_EQ(GetPrivateProfileString("S", "K", "dflt", Out, 256, Path), 4);
        EXPECT_EQ(Out, "dflt");
    }));
    EXPECT_TRUE(FinishesAtOnce(Path, [&] {
        ErrorInfo Error;
        const IniWrite One[] = {{"S", "K", "v"}};
        EXPECT_FALSE(WritePrivateProfileStrings(One, Path, &Error));
        EXPECT_EQ(Error.Number, 75);
    }));
    EXPECT_EQ(Folder.EntryCount(), 1u);
}

TEST_F(ProfileTest, ATwoHundredFiftyByteNameSavesAndReadsBack) {
    const std::string Long = Folder.File(std::string(246, 'c') + ".ini");
    ASSERT_TRUE(WritePrivateProfileString("Chessboard", "Light Color", "255", Long));
    std::string Out;
    EXPECT_EQ(GetPrivateProfileString("Chessboard", "Light Color", "", Out, 256, Long), 3);
    EXPECT_EQ(Out, "255");
}

// Updates from several processes at once: each reads, changes and writes under the lock, so
// none is lost (without it, two that read the same count store the same next count).
TEST_F(ProfileTest, UpdatesFromSeveralProcessesAreNeverLost) {
    constexpr int Processes = 4, Updates = 25;
    std::vector<pid_t> Children;
    for (int C = 0; C < Processes; ++C) {
        const pid_t Child = fork();
        if (Child == 0) {
            bool AllStored = true;
            for (int U = 0; U < Updates; ++U) {
                AllStored &= UpdatePrivateProfile(Path, [](IniText& Text) {
                    std::string Count;
                    Text.Get("Counter", "Count", "0", Count, 256);
                    // Some time between the read and the write, as a real update takes.
                    usleep(200);
                    Text.Set("Counter", "Count", std::to_string(std::stoi(Count) + 1));
                    return IniChange{};
                });
            }
            _exit(AllStored ? 0 : 1);
        }
        ASSERT_GT(Child, 0);
        Children.push_back(Child);
    }
    for (const pid_t Child : Children) {
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    }
    EXPECT_EQ(Get("Counter", "Count"), std::to_string(Processes * Updates));
    EXPECT_EQ(Folder.EntryCount(), 1u) << "no temporary or lock file left";
}

} // namespace
