// SPDX-License-Identifier: GPL-3.0-or-later
// Score lists: the ranking rule of both lists, and the score file's keys, order and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/GameState.h"
#include "platform/SafeWrite.h"
#include "scores/ScoreList.h"
#include "settings/clsIniFile.h"

namespace {

struct Entry {
    int Moves;
    int Time;
};

// A list holding the entries from the top, named "P1", "P2", ... as read from a file.
ScoreRows ListOf(const std::vector<Entry>& Entries) {
    ScoreRows Rows;
    for (size_t I = 0; I < Entries.size(); ++I) {
        ScoreRow& Row = Rows[I];
        Row.RankText = std::to_string(I + 1) + ".";
        Row.Name = "P" + std::to_string(I + 1);
        Row.MovesText = std::to_string(Entries[I].Moves);
        Row.TimeValue = std::to_string(Entries[I].Time);
        Row.TimeText = GameState::TimeString(Entries[I].Time);
    }
    return Rows;
}

struct InsertCase {
    const char* Label;
    bool High;
    std::vector<Entry> List;
    int Filled;
    int Time;
    int ExpectedRow; // NotInList: does not qualify
};

void PrintTo(const InsertCase& C, std::ostream* Out) { *Out << C.Label; }

class InsertScoreTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertScoreTest, FindsTheRowAndMovesTheOthersDown) {
    const InsertCase& C = GetParam();
    const ScoreRows Before = ListOf(C.List);
    ScoreRows Rows = Before;
    const int K = InsertScore(Rows, static_cast<int16_t>(C.Filled), C.Time, C.High);
    ASSERT_EQ(K, C.ExpectedRow);
    if (K == NotInList) {
        EXPECT_EQ(Rows, Before) << "a game that does not qualify leaves the list alone";
        return;
    }
    for (int I = 0; I < K; ++I)
        EXPECT_EQ(Rows[I], Before[I]) << "row " << I << " above the new one";
    EXPECT_EQ(Rows[K].MovesText, std::to_string(C.Filled));
    EXPECT_EQ(Rows[K].TimeValue, std::to_string(C.Time));
    EXPECT_EQ(Rows[K].TimeText, GameState::TimeString(C.Time));
    EXPECT_EQ(Rows[K].RankText, std::to_string(K + 1) + ".");
    EXPECT_EQ(Rows[K].Name, Before[K].Name) << "the row keeps its old name until one is typed";
    for (int I = K + 1; I < ScoreRowCount; ++I) {
        EXPECT_EQ(Rows[I].Name, Before[I - 1].Name) << "row " << I;
        EXPECT_EQ(Rows[I].MovesText, Before[I - 1].MovesText) << "row " << I;
        EXPECT_EQ(Rows[I].TimeValue, Before[I - 1].TimeValue) << "row " << I;
        EXPECT_EQ(Rows[I].TimeText, Before[I - 1].TimeText) << "row " << I;
        EXPECT_EQ(Rows[I].RankText, Rows[I].MovesText.empty() ? "" : std::to_string(I + 1) + ".")
            << "row " << I;
    }
}

const std::vector<Entry> HighFour{{50, 100}, {45, 300}, {45, 500}, {40, 100}};
const std::vector<Entry> LowThree{{10, 100}, {12, 300}, {12, 500}};
const std::vector<Entry> HighFull{{60, 1}, {58, 1}, {56, 1}, {54, 1}, {52, 1},
                                  {50, 1}, {48, 1}, {46, 1}, {44, 1}, {40, 9}};
const std::vector<Entry> LowFull{{5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},
                                 {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}};

INSTANTIATE_TEST_SUITE_P(
    BothLists, InsertScoreTest,
    ::testing::Values(
        InsertCase{"HighEmpty", true, {}, 40, 100, 0},
        InsertCase{"HighBetweenEqualSquares", true, HighFour, 45, 400, 2},
        InsertCase{"HighSameSquaresSameTimeGoesBelow", true, HighFour, 45, 500, 3},
        InsertCase{"HighSameSquaresSameTimeAsFirstTie", true, HighFour, 45, 300, 2},
        InsertCase{"HighFasterThanBothTies", true, HighFour, 45, 200, 1},
        InsertCase{"HighMoreSquaresThanAll", true, HighFour, 64, 9000, 0},
        InsertCase{"HighFewerThanAllTakesFirstEmptyRow", true, HighFour, 33, 1, 4},
        InsertCase{"HighFullListDoesNotQualify", true, HighFull, 35, 1, NotInList},
        InsertCase{"HighFullListSameAsLastButSlower", true, HighFull, 40, 10, NotInList},
        InsertCase{"HighFullListSameAsLastAndFaster", true, HighFull, 40, 8, 9},
        InsertCase{"HighFullListInsertInTheMiddle", true, HighFull, 55, 1, 3},
        InsertCase{"LowEmpty", false, {}, 20, 100, 0},
        InsertCase{"LowSameSquaresSameTimeGoesBelow", false, LowThree, 12, 300, 2},
        InsertCase{"LowSameSquaresFaster", false, LowThree, 12, 250, 1},
        InsertCase{"LowFewerSquaresThanAll", false, LowThree, 9, 9999, 0},
        InsertCase{"LowMoreSquaresThanAllTakesFirstEmptyRow", false, LowThree, 30, 1, 3},
        InsertCase{"LowFullListMoreThanAll", false, LowFull, 20, 1, NotInList},
        InsertCase{"LowFullListSameSquaresFaster", false, LowFull, 9, 0, 4},
        InsertCase{"LowFullListSameSquaresSlower", false, LowFull, 9, 5, 5}),
    [](const ::testing::TestParamInfo<InsertCase>& Info) { return std::string(Info.param.Label); });

TEST(InsertScore, FullListDropsTheLastRow) {
    ScoreRows Rows = ListOf(HighFull);
    ASSERT_EQ(InsertScore(Rows, 57, 1, true), 2);
    EXPECT_EQ(Rows[2].Name, "P3") << "covered by the name box until a name is typed";
    EXPECT_EQ(Rows[3].Name, "P3");
    EXPECT_EQ(Rows[9].Name, "P9");
    EXPECT_EQ(Rows[9].MovesText, "44");
    for (const ScoreRow& Row : Rows) EXPECT_NE(Row.Name, "P10") << "the old last row is gone";
}

TEST(InsertScore, RowsWithoutSquaresCountAsEmpty) {
    // A low list whose second row holds 0 squares (a damaged file): that row is free, and a row
    // without squares gets no rank.
    ScoreRows Rows = ListOf({{10, 100}, {0, 0}, {12, 300}});
    Rows[1].MovesText = "0";
    ASSERT_EQ(InsertScore(Rows, 20, 50, false), 1);
    EXPECT_EQ(Rows[2].MovesText, "0");
    EXPECT_EQ(Rows[2].RankText, "3.") << "its moves text is not empty";
    EXPECT_EQ(Rows[3].MovesText, "12");
    EXPECT_EQ(Rows[4].RankText, "");
}

// ============================================================================ the score file

class ScoreFileTest : public ::testing::Test {
protected:
    std::filesystem::path Folder;
    std::string Path;
    clsIniFile Ini;

    void SetUp() override {
        std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& C : Name)
            if (C == '/') C = '_';
        Folder = std::filesystem::temp_directory_path() /
                 ("calvetra-scores-" + std::to_string(::getpid()) + "-" + Name);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Path = ScoreFilePathName(Folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void WriteText(const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

    // The key names of Section in the order the file holds them, with their values.
    std::vector<std::string> SectionLines(const std::string& Section) {
        std::ifstream In(Path, std::ios::binary);
        std::vector<std::string> Lines;
        std::string Line;
        bool Inside = false;
        while (std::getline(In, Line)) {
            if (!Line.empty() && Line.back() == '\r') Line.pop_back();
            if (!Line.empty() && Line.front() == '[') {
                Inside = Line == "[" + Section + "]";
                continue;
            }
            if (Inside && !Line.empty()) Lines.push_back(Line);
        }
        return Lines;
    }
};

TEST_F(ScoreFileTest, FileNameIsBesideTheProgram) {
    EXPECT_EQ(Path, (Folder / "Scores.dat").string());
}

TEST_F(ScoreFileTest, WritesThirtyKeysInRankOrderAndReadsThemBack) {
    ScoreRows High = ListOf({{40, 100}, {38, 301}});
    High[1].Name = "  Ann Lee ";
    ScoreRows Low = ListOf({{12, 7}});
    WriteScoreList(Ini, Path, ScoreFile::HighSection, High);
    WriteScoreList(Ini, Path, ScoreFile::LowSection, Low);

    for (auto [Section, Rows] :
         {std::pair{ScoreFile::HighSection, &High}, std::pair{ScoreFile::LowSection, &Low}}) {
        std::vector<std::string> Expected;
        for (int Rank = 1; Rank <= 10; ++Rank) {
            const ScoreRow& Row = (*Rows)[Rank - 1];
            Expected.push_back("Name " + std::to_string(Rank) + "=" + Row.Name);
            Expected.push_back("Moves " + std::to_string(Rank) + "=" + Row.MovesText);
            Expected.push_back("Time " + std::to_string(Rank) + "=" + Row.TimeValue);
        }
        EXPECT_EQ(SectionLines(Section), Expected) << Section;
    }
    EXPECT_EQ(SectionLines(ScoreFile::HighSection)[18], "Name 7=")
        << "an empty row writes empty values";

    const ScoreListRead Read = ReadScoreList(Ini, Path, ScoreFile::HighSection);
    EXPECT_FALSE(Read.NoScoresYet);
    ScoreRows Expected = High;
    Expected[1].Name = "Ann Lee"; // blanks around a value are not kept by the file
    EXPECT_EQ(Read.Rows, Expected);
    EXPECT_EQ(ReadScoreList(Ini, Path, ScoreFile::LowSection).Rows, Low);
}

TEST_F(ScoreFileTest, RewritingAListReplacesItsKeysInPlace) {
    WriteScoreList(Ini, Path, ScoreFile::HighSection, ListOf({{40, 100}}));
    ScoreRows Rows = ListOf({{40, 100}});
    ASSERT_EQ(InsertScore(Rows, 50, 20, true), 0);
    Rows[0].Name = "Bo";
    WriteScoreList(Ini, Path, ScoreFile::HighSection, Rows);
    const std::vector<std::string> Lines = SectionLines(ScoreFile::HighSection);
    ASSERT_EQ(Lines.size(), 30u);
    EXPECT_EQ(Lines[0], "Name 1=Bo");
    EXPECT_EQ(Lines[3], "Name 2=P1");
    EXPECT_EQ(Lines[4], "Moves 2=40");
    EXPECT_EQ(ReadScoreList(Ini, Path, ScoreFile::HighSection).Rows, Rows);
}

TEST_F(ScoreFileTest, MissingOrDamagedFileShowsNoScoresYet) {
    const ScoreRows Empty{};
    ScoreListRead Read = ReadScoreList(Ini, Path, ScoreFile::HighSection);
    EXPECT_TRUE(Read.NoScoresYet) << "missing file";
    EXPECT_EQ(Read.Rows, Empty);

    WriteText(std::string("\x00\x01\xff garbage\r\n=\r\n[[\r\n", 20));
    Read = ReadScoreList(Ini, Path, ScoreFile::LowSection);
    EXPECT_TRUE(Read.NoScoresYet) << "a file without the section";
    EXPECT_EQ(Read.Rows, Empty);

    std::filesystem::remove(Path);
    std::filesystem::create_directory(Path);
    Read = ReadScoreList(Ini, Path, ScoreFile::HighSection);
    EXPECT_TRUE(Read.NoScoresYet) << "a folder where the file should be";
}

struct ReadCase {
    const char* Label;
    std::string Lines; // inside [High Scores]
    ScoreRow Expected; // row 0
    bool NoScoresYet;
};

void PrintTo(const ReadCase& C, std::ostream* Out) { *Out << C.Label; }

class ReadScoreRowTest : public ScoreFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadScoreRowTest, ReadsTheFirstRow) {
    const ReadCase& C = GetParam();
    WriteText("[High Scores]\r\n" + C.Lines);
    const ScoreListRead Read = ReadScoreList(Ini, Path, ScoreFile::HighSection);
    EXPECT_EQ(Read.Rows[0].RankText, C.Expected.RankText);
    EXPECT_EQ(Read.Rows[0].Name, C.Expected.Name);
    EXPECT_EQ(Read.Rows[0].MovesText, C.Expected.MovesText);
    EXPECT_EQ(Read.Rows[0].TimeText, C.Expected.TimeText);
    EXPECT_EQ(Read.Rows[0].TimeValue, C.Expected.TimeValue);
    EXPECT_EQ(Read.NoScoresYet, C.NoScoresYet);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadScoreRowTest,
    ::testing::Values(
        ReadCase{"Complete",
                 "Name 1=Ann\r\nMoves 1=40\r\nTime 1=7325\r\n",
                 {"1.", "Ann", "40", "1:01:02.5", "7325"},
                 false},
        ReadCase{"KeysInAnyCaseAndOrder",
                 "time 1=3\r\nNAME 1=Ann\r\nmoves 1=40\r\n",
                 {"1.", "Ann", "40", "0:00:01.5", "3"},
                 false},
        ReadCase{
            "NoNameNoRank", "Moves 1=40\r\nTime 1=10\r\n", {"", "", "40", "0:00:05.0", "10"}, true},
        ReadCase{"EmptyName", "Name 1=\r\nMoves 1=40\r\n", {"", "", "40", "", ""}, true},
        ReadCase{"TimeRoundedHalfToEven",
                 "Name 1=A\r\nTime 1=300.5\r\n",
                 {"1.", "A", "", "0:02:30.0", "300"},
                 false},
        ReadCase{"TimeRoundedUp",
                 "Name 1=A\r\nTime 1= 301.5xyz\r\n",
                 {"1.", "A", "", "0:02:31.0", "302"},
                 false},
        ReadCase{"TimeWithoutNumberIsZero",
                 "Name 1=A\r\nTime 1=abc\r\n",
                 {"1.", "A", "", "0:00:00.0", "0"},
                 false},
        ReadCase{"TimeBeyond32BitsIsDropped",
                 "Name 1=A\r\nTime 1=99999999999\r\n",
                 {"1.", "A", "", "", ""},
                 false},
        ReadCase{
            "NegativeTimeIsDropped", "Name 1=A\r\nTime 1=-4\r\n", {"1.", "A", "", "", ""}, false},
        ReadCase{"MovesKeptAsWritten",
                 "Name 1=A\r\nMoves 1= 40x\r\n",
                 {"1.", "A", "40x", "", ""},
                 false}),
    [](const ::testing::TestParamInfo<ReadCase>& Info) { return std::string(Info.param.Label); });

TEST_F(ScoreFileTest, RanksComeFromTheNamesRead) {
    WriteText("[Low Scores]\r\nName 1=A\r\nMoves 1=5\r\nMoves 2=6\r\nName 3=C\r\nMoves 3=7\r\n");
    const ScoreListRead Read = ReadScoreList(Ini, Path, ScoreFile::LowSection);
    EXPECT_EQ(Read.Rows[0].RankText, "1.");
    EXPECT_EQ(Read.Rows[1].RankText, "");
    EXPECT_EQ(Read.Rows[2].RankText, "3.");
    EXPECT_TRUE(ReadScoreList(Ini, Path, ScoreFile::HighSection).NoScoresYet)
        << "the other section";
}

// Two copies of the program each take a game into the list they showed when their window
// opened; each store keeps the other's entry, whatever order they close in.
TEST_F(ScoreFileTest, TwoWritersWithInterleavedReadsKeepBothEntries) {
    WriteScoreList(Ini, Path, ScoreFile::HighSection, ListOf({{50, 100}, {40, 100}}));
    const ScoreRows SeenByA = ReadScoreList(Ini, Path, ScoreFile::HighSection).Rows;
    const ScoreRows SeenByB = ReadScoreList(Ini, Path, ScoreFile::HighSection).Rows;
    ScoreRows ShownByA = SeenByA, ShownByB = SeenByB;
    ASSERT_EQ(InsertScore(ShownByA, 45, 300, true), 1);
    ASSERT_EQ(InsertScore(ShownByB, 60, 500, true), 0);

    ASSERT_TRUE(SaveScore(Ini, Path, {45, 300, true, "Alice"}));
    ASSERT_TRUE(SaveScore(Ini, Path, {60, 500, true, "Bob"}));
    const ScoreRows Now = ReadScoreList(Ini, Path, ScoreFile::HighSection).Rows;
    EXPECT_EQ(Now[0].Name, "Bob");
    EXPECT_EQ(Now[1].Name, "P1");
    EXPECT_EQ(Now[2].Name, "Alice");
    EXPECT_EQ(Now[2].MovesText, "45");
    EXPECT_EQ(Now[2].TimeValue, "300");
    EXPECT_EQ(Now[3].Name, "P2");
    EXPECT_EQ(Now[3].RankText, "4.");
}

TEST_F(ScoreFileTest, AnEntryThatNoLongerMakesTheListLeavesTheFileAlone) {
    std::vector<Entry> Full(10, Entry{50, 10});
    WriteScoreList(Ini, Path, ScoreFile::HighSection, ListOf(Full));
    std::ifstream Before(Path, std::ios::binary);
    const std::string Old{std::istreambuf_iterator<char>(Before), {}};
    EXPECT_TRUE(SaveScore(Ini, Path, {40, 5, true, "Late"}));
    std::ifstream After(Path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(After), {}), Old);
}

// The score write killed at every step (a child process stopped dead inside the write): the
// file holds the old list or the new one, never a mix, and the next start clears what the
// killed write left behind.
TEST_F(ScoreFileTest, AScoreWriteKilledAtAnyStepLeavesTheOldOrTheNewList) {
    static int KillAt = 0;
    static int Steps = 0;
    std::vector<Entry> Old;
    for (int I = 0; I < 10; ++I) Old.push_back({60 - I, 100 + I});
    const ScoreRows OldRows = ListOf(Old);
    ScoreRows NewRows = OldRows;
    ASSERT_EQ(InsertScore(NewRows, 55, 50, true), 5);
    NewRows[5].Name = "Low5";
    bool Finished = false;
    for (KillAt = 1; KillAt < 400 && !Finished; ++KillAt) {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        WriteScoreList(Ini, Path, ScoreFile::HighSection, OldRows);
        const pid_t Child = fork();
        if (Child == 0) {
            SetSafeWriteStepHook([](SafeWriteStep) {
                if (++Steps == KillAt) raise(SIGKILL);
            });
            _exit(SaveScore(Ini, Path, {55, 50, true, "Low5"}) ? 0 : 1);
        }
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        Finished = WIFEXITED(Status);
        const ScoreRows Now = ReadScoreList(Ini, Path, ScoreFile::HighSection).Rows;
        EXPECT_TRUE(Now == OldRows || Now == NewRows) << "killed at step " << KillAt;
        if (Finished) {
            EXPECT_EQ(Now, NewRows);
        }
        RemoveStaleTemporaries(Folder.string());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), 1)
            << "killed at step " << KillAt;
    }
    EXPECT_TRUE(Finished);
}

TEST_F(ScoreFileTest, APipeAsScoreFileIsRefusedAtOnce) {
    std::filesystem::remove(Path);
    ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
    auto Done = std::async(std::launch::async, [&] {
        EXPECT_TRUE(ReadScoreList(Ini, Path, ScoreFile::HighSection).NoScoresYet);
        ErrorInfo Error;
        EXPECT_FALSE(SaveScore(Ini, Path, {40, 10, true, "Ann"}, &Error));
        EXPECT_EQ(Error.Number, 75);
    });
    if (Done.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        ADD_FAILURE() << "waited on the pipe";
        const int Writer = open(Path.c_str(), O_WRONLY | O_NONBLOCK);
        if (Writer >= 0) close(Writer);
    }
    Done.wait();
}

} // namespace
