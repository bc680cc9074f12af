// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics: the figures of a set of games, the file's round trip, a damaged file set
// aside once, the bounds, and which games the recorder records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "TempFolder.h"
#include "game/Configuration.h"
#include "platform/SafeWrite.h"
#include "solver/Autoplay.h"
#include "stats/GameStatistics.h"
#include "stats/StatisticsRecorder.h"

namespace {

const std::string Small = "5x5 Knight any easy";
const std::string Classic = "8x8 Knight any easy";

GameRecord Game(const std::string& Key, int Filled, int32_t Time, int End, bool Completed = false,
                bool Helped = false, int LostMove = 0, int LostSquare = -1) {
    GameRecord R;
    R.Key = Key;
    R.Stamp = 1000;
    R.Filled = Filled;
    R.Time = Time;
    R.Ended = true;
    R.Completed = Completed;
    R.Helped = Helped;
    R.EndSquare = End;
    R.LostMove = LostMove;
    R.LostSquare = LostSquare;
    return R;
}

std::string ReadAll(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

void WriteAll(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

} // namespace

TEST(GameStatistics, FiguresOfAConfigurationsGames) {
    std::vector<GameRecord> Records{
        Game(Small, 25, 300, 4, true),
        Game(Classic, 64, 10, 0, true), // another configuration: not counted
        Game(Small, 12, 50, 7, false, false, 3, 11),
        Game(Small, 25, 100, 4, true),
        Game(Small, 25, 20, 4, true, true), // helped: not among the times
        Game(Small, 12, 40, 7, false, false, 1, 0),
        Game(Small, 25, 200, 2, true),
        Game(Small, 8, 30, 9, false, false, GameRecord::UnknownLoss),
    };
    Records.back().Ended = false;
    const ConfigurationFigures F = FiguresOf(Records, Small);
    EXPECT_EQ(F.Width, 5);
    EXPECT_EQ(F.Height, 5);
    EXPECT_EQ(F.Played, 7);
    EXPECT_EQ(F.Completed, 4);
    EXPECT_EQ(F.Helped, 1);
    EXPECT_EQ(F.Unfinished, 1);
    // Unhelped tours 300, 100, 200: best 100, median 200.
    EXPECT_EQ(F.BestTime, 100);
    EXPECT_EQ(F.MedianTime, 200);
    // Most squares, and of those the least time (the helped one counts here).
    EXPECT_EQ(F.LongestFilled, 25);
    EXPECT_EQ(F.LongestTime, 20);
    ASSERT_EQ(F.FilledCounts.size(), 26u);
    EXPECT_EQ(F.FilledCounts[25], 4);
    EXPECT_EQ(F.FilledCounts[12], 2);
    EXPECT_EQ(F.FilledCounts[8], 1);
    EXPECT_EQ(F.EndedOn[4], 3);
    EXPECT_EQ(F.EndedOn[7], 2);
    EXPECT_EQ(F.EndedOn[2], 1);
    EXPECT_EQ(F.EndedOn[0], 0);
    EXPECT_EQ(F.LostOn[11], 1);
    EXPECT_EQ(F.LostOn[0], 1);
    EXPECT_EQ(F.LostUnknown, 1);
    EXPECT_EQ(F.FilledOverTime, (std::vector<int>{25, 12, 25, 25, 12, 25, 8}));

    // An even number of times: the mean of the middle two, to the half-second below.
    Records.push_back(Game(Small, 25, 151, 4, true));
    EXPECT_EQ(FiguresOf(Records, Small).MedianTime, (151 + 200) / 2);
    // No tour without help: no time.
    const ConfigurationFigures None = FiguresOf({Game(Small, 25, 20, 4, true, true)}, Small);
    EXPECT_EQ(None.BestTime, -1);
    EXPECT_EQ(None.MedianTime, -1);
}

TEST(GameStatistics, HistogramBarsGroupLargeBoards) {
    std::vector<GameRecord> Records{Game(Small, 1, 0, 0), Game(Small, 25, 0, 0),
                                    Game(Small, 25, 0, 0)};
    const std::vector<FilledBar> One = FilledBars(FiguresOf(Records, Small), 32);
    ASSERT_EQ(One.size(), 25u);
    EXPECT_EQ(One.front().Games, 1);
    EXPECT_EQ(One.back().From, 25);
    EXPECT_EQ(One.back().Games, 2);
    // 256 squares in bars of 8; the last bar ends at the board's squares.
    const std::string Large = "16x16 Knight any easy";
    const std::vector<FilledBar> Grouped =
        FilledBars(FiguresOf({Game(Large, 8, 0, 0), Game(Large, 9, 0, 0)}, Large), 32);
    ASSERT_EQ(Grouped.size(), 32u);
    EXPECT_EQ(Grouped[0].From, 1);
    EXPECT_EQ(Grouped[0].To, 8);
    EXPECT_EQ(Grouped[0].Games, 1);
    EXPECT_EQ(Grouped[1].Games, 1);
    EXPECT_EQ(Grouped.back().To, 256);
}

TEST(GameStatistics, ConfigurationsCurrentFirstThenNewest) {
    const std::vector<GameRecord> Records{Game(Classic, 3, 0, 0), Game(Small, 3, 0, 0),
                                          Game("6x6 Knight closed expert", 3, 0, 0),
                                          Game(Small, 3, 0, 0)};
    EXPECT_EQ(RecordedConfigurations(Records, "10x10 Zebra any easy"),
              (std::vector<std::string>{"10x10 Zebra any easy", Small, "6x6 Knight closed expert",
                                        Classic}));
    EXPECT_EQ(RecordedConfigurations(Records, Classic),
              (std::vector<std::string>{Classic, Small, "6x6 Knight closed expert"}));
}

TEST(GameStatistics, FileRoundTripAndReplacingAGamesRecord) {
    TempFolder Folder;
    const std::string Path = StatisticsFilePathName(Folder.Path().string());
    EXPECT_TRUE(LoadStatistics(Path).Records.empty()); // no file yet
    GameRecord A = Game("12x7 Star any custom h0 u1 n3", 40, 1234, 83, false, true, 17, 5);
    A.Stamp = 1767225600;
    GameRecord B = Game(Small, 25, 99, 24, true);
    B.Stamp = A.Stamp + 60;
    ASSERT_TRUE(RecordGame(Path, A).Written);
    ASSERT_TRUE(RecordGame(Path, B).Written);
    const std::string Text = ReadAll(Path);
    EXPECT_EQ(Text.substr(0, Text.find('\n') + 1), std::string(StatisticsFile::FirstLine) + "\r\n");
    StatisticsLoad Load = LoadStatistics(Path);
    EXPECT_FALSE(Load.SetAside);
    EXPECT_FALSE(Load.ReadFailed);
    EXPECT_EQ(Load.Records, (std::vector<GameRecord>{A, B}));

    // The same game again (same configuration and stamp) takes its record's place; another
    // game of the same second does not.
    A.Filled = 41;
    A.EndSquare = 82;
    ASSERT_TRUE(RecordGame(Path, A, true).Written);
    EXPECT_EQ(LoadStatistics(Path).Records, (std::vector<GameRecord>{A, B}));
    ASSERT_TRUE(RecordGame(Path, B).Written);
    EXPECT_EQ(LoadStatistics(Path).Records, (std::vector<GameRecord>{A, B, B}));
    ASSERT_TRUE(ClearStatistics(Path, Small).Written);
    ASSERT_TRUE(RecordGame(Path, B).Written);

    ASSERT_TRUE(ClearStatistics(Path, Small).Written);
    EXPECT_EQ(LoadStatistics(Path).Records, (std::vector<GameRecord>{A}));
    ASSERT_TRUE(ClearStatistics(Path, "").Written);
    EXPECT_TRUE(LoadStatistics(Path).Records.empty());
}

TEST(GameStatistics, DamagedFileIsSetAsideOnceAndStartedAfresh) {
    const std::string Head = std::string(StatisticsFile::FirstLine) + "\r\n";
    const std::string Good = Small + "\t5\t12\t50\t1\t0\t0\t7\t3\t11\r\n";
    ASSERT_TRUE(ParseStatistics(Head + Good)); // the fixture's good line reads
    const struct {
        const char* What;
        std::string Text;
    } Cases[] = {
        {"another first line", "Calvetra statistics 2\r\n" + Good},
        {"no first line", Good},
        {"a line cut off", Head + Good.substr(0, Good.size() - 2)},
        {"a field missing", Head + Small + "\t5\t12\t50\t1\t0\t0\t7\t3\r\n"},
        {"a key that does not read", Head + "5x5 Horse any easy\t5\t12\t50\t1\t0\t0\t7\t3\t11\r\n"},
        {"a key not as written", Head + "5X5 knight any easy\t5\t12\t50\t1\t0\t0\t7\t3\t11\r\n"},
        {"more squares than the board", Head + Small + "\t5\t26\t50\t1\t0\t0\t7\t3\t11\r\n"},
        {"no square filled", Head + Small + "\t5\t0\t50\t1\t0\t0\t7\t0\t-1\r\n"},
        {"a negative time", Head + Small + "\t5\t12\t-1\t1\t0\t0\t7\t3\t11\r\n"},
        {"an end square off the board", Head + Small + "\t5\t12\t50\t1\t0\t0\t25\t3\t11\r\n"},
        {"a tour complete short of the board", Head + Small + "\t5\t12\t50\t1\t1\t0\t7\t0\t-1\r\n"},
        {"a flag other than 0 or 1", Head + Small + "\t5\t12\t50\t2\t0\t0\t7\t3\t11\r\n"},
        {"a loss after the last move", Head + Small + "\t5\t12\t50\t1\t0\t0\t7\t13\t11\r\n"},
        {"a loss without its square", Head + Small + "\t5\t12\t50\t1\t0\t0\t7\t3\t-1\r\n"},
        {"a number with a tail", Head + Small + "\t5\t12x\t50\t1\t0\t0\t7\t3\t11\r\n"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        EXPECT_FALSE(ParseStatistics(Case.Text));
        TempFolder Folder;
        const std::string Path = Folder.File(StatisticsFile::FileName);
        WriteAll(Path, Case.Text);
        const StatisticsLoad Load = LoadStatistics(Path);
        EXPECT_TRUE(Load.SetAside);
        EXPECT_TRUE(Load.Records.empty());
        EXPECT_EQ(Load.SetAsidePath, Path + StatisticsFile::DamagedSuffix);
        EXPECT_EQ(ReadAll(Load.SetAsidePath), Case.Text); // kept as it was
        EXPECT_FALSE(std::filesystem::exists(Path));
        // Told once: the next read finds no file.
        EXPECT_FALSE(LoadStatistics(Path).SetAside);
    }

    // A game recorded into a damaged file starts a fresh one, and says the old one went aside.
    TempFolder Folder;
    const std::string Path = Folder.File(StatisticsFile::FileName);
    WriteAll(Path, "not statistics\n");
    const StatisticsWrite Done = RecordGame(Path, Game(Small, 3, 10, 5));
    EXPECT_TRUE(Done.Written);
    EXPECT_TRUE(Done.Load.SetAside);
    EXPECT_EQ(ReadAll(Path + StatisticsFile::DamagedSuffix), "not statistics\n");
    EXPECT_EQ(LoadStatistics(Path).Records, (std::vector<GameRecord>{Game(Small, 3, 10, 5)}));

    // An empty file (made by a lock, never written) holds no games and is no damage.
    WriteAll(Path, "");
    EXPECT_FALSE(LoadStatistics(Path).SetAside);
    // A file larger than a text file can be is damaged too.
    WriteAll(Path, Head + std::string(TextFileReadLimit + 1, 'x'));
    EXPECT_TRUE(LoadStatistics(Path).SetAside);
}

TEST(GameStatistics, UnreadableFileIsReportedAndLeftAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder Folder;
    const std::string Path = Folder.File(StatisticsFile::FileName);
    WriteAll(Path, std::string(StatisticsFile::FirstLine) + "\r\n");
    std::filesystem::permissions(Path, std::filesystem::perms::none);
    const StatisticsLoad Load = LoadStatistics(Path);
    EXPECT_TRUE(Load.ReadFailed);
    EXPECT_FALSE(Load.SetAside);
    EXPECT_EQ(Load.Error.Number, 70);
    const StatisticsWrite Done = RecordGame(Path, Game(Small, 3, 10, 5));
    EXPECT_FALSE(Done.Written);
    EXPECT_TRUE(std::filesystem::exists(Path));
    EXPECT_FALSE(std::filesystem::exists(Path + StatisticsFile::DamagedSuffix));
}

TEST(GameStatistics, BoundsKeepTheNewestGames) {
    std::vector<GameRecord> Records;
    // Two configurations over the per-configuration bound, the older games first.
    for (size_t I = 0; I < StatisticsFile::KeptPerConfiguration + 3; ++I) {
        Records.push_back(Game(Small, 1 + static_cast<int>(I % 25), static_cast<int32_t>(I), 0));
        Records.push_back(Game(Classic, 2, static_cast<int32_t>(I), 0));
    }
    BoundStatistics(Records);
    ASSERT_EQ(Records.size(), 2 * StatisticsFile::KeptPerConfiguration);
    EXPECT_EQ(Records.front().Time, 3); // the three oldest of each went
    EXPECT_EQ(Records.back().Time, static_cast<int32_t>(StatisticsFile::KeptPerConfiguration + 2));

    // Many configurations: the newest KeptInAll games in all.
    std::vector<GameRecord> Many;
    for (size_t I = 0; I < StatisticsFile::KeptInAll + 10; ++I)
        Many.push_back(
            Game(std::to_string(3 + I % 14) + "x3 Knight any easy", 1, static_cast<int32_t>(I), 0));
    BoundStatistics(Many);
    ASSERT_EQ(Many.size(), StatisticsFile::KeptInAll);
    EXPECT_EQ(Many.front().Time, 10);

    // The file keeps the bound: a game written into a full file pushes the oldest out.
    TempFolder Folder;
    const std::string Path = Folder.File(StatisticsFile::FileName);
    std::vector<GameRecord> Full(StatisticsFile::KeptPerConfiguration, Game(Small, 5, 1, 0));
    WriteAll(Path, FormatStatistics(Full));
    GameRecord Newest = Game(Small, 9, 2, 0);
    Newest.Stamp = 2000;
    ASSERT_TRUE(RecordGame(Path, Newest).Written);
    const std::vector<GameRecord> Kept = LoadStatistics(Path).Records;
    ASSERT_EQ(Kept.size(), StatisticsFile::KeptPerConfiguration);
    EXPECT_EQ(Kept.back().Filled, 9);
}

// ============================================================================ the recorder

class StatisticsRecorderTest : public GameFixture {
protected:
    TempFolder Folder;
    std::string Path = Folder.File(StatisticsFile::FileName);
    StatisticsRecorder Recorder{Path};
    int64_t Clock = 5000;

    void SetUp() override {
        GameFixture::SetUp();
        // Every game in the same second, as quick games are.
        Recorder.UseClock([this] { return Clock; });
        G.SetLeavingHook([this] { Recorder.GameLeaving(G); });
    }
    std::vector<GameRecord> Recorded() { return LoadStatistics(Path).Records; }
    // A 5×5 game from the chosen square (X, Y), each move the first open jump, to its dead end.
    void WalkSmallBoard(int16_t X, int16_t Y) {
        StartWith(1);
        G.SetLeavingHook([this] { Recorder.GameLeaving(G); });
        ASSERT_TRUE(G.NewGameWithVariant(*Variant::Make(5, 5, PresetLeaps(PieceKind::Knight))));
        G.PlayMove(X, Y);
        for (bool Moved = true; Moved;) {
            Moved = false;
            for (const int T :
                 G.GameVariant().Targets(G.GameVariant().SquareIndex(G.KnightX(), G.KnightY()))) {
                const int16_t TX = static_cast<int16_t>(G.GameVariant().SquareX(T));
                const int16_t TY = static_cast<int16_t>(G.GameVariant().SquareY(T));
                if (G.Board()[TX][TY] != 0) continue;
                G.PlayMove(TX, TY);
                Moved = true;
                break;
            }
        }
    }
};

TEST_F(StatisticsRecorderTest, EndedGameWithTheSquareWhereItsTourWasLost) {
    // On 5×5 the knight has no tour from a square of the board's lesser colour: lost from move 1.
    WalkSmallBoard(1, 0);
    ASSERT_EQ(W.GameOvers.size(), 1u);
    ASSERT_TRUE(Recorder.GameEnded(G, false)->Written);
    const std::vector<GameRecord> Games = Recorded();
    ASSERT_EQ(Games.size(), 1u);
    const Variant& V = G.GameVariant();
    EXPECT_EQ(Games[0].Key, Small);
    EXPECT_EQ(Games[0].Stamp, 5000);
    EXPECT_EQ(Games[0].Filled, G.TotalMoves());
    EXPECT_TRUE(Games[0].Ended);
    EXPECT_FALSE(Games[0].Completed);
    EXPECT_FALSE(Games[0].Helped);
    EXPECT_EQ(Games[0].EndSquare, V.SquareIndex(G.KnightX(), G.KnightY()));
    EXPECT_EQ(Games[0].LostMove, 1);
    EXPECT_EQ(Games[0].LostSquare, V.SquareIndex(1, 0));

    // Over: New records nothing more, and the next game gets a record of its own.
    G.mnuFileNew_Click();
    EXPECT_EQ(Recorded().size(), 1u);
}

TEST_F(StatisticsRecorderTest, GameLeftUnfinishedOnceAndOnlyWithAMove) {
    Play({{1, 2}, {2, 4}});
    P.ExpectQuestion(Translated(GameTexts::NewGameText), Translated(GameTexts::NewGameTitle), true);
    G.mnuFileNew_Click();
    std::vector<GameRecord> Games = Recorded();
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].Key, Classic);
    EXPECT_FALSE(Games[0].Ended);
    EXPECT_EQ(Games[0].Filled, 3);
    EXPECT_EQ(Games[0].EndSquare, SquareIndex(2, 4));
    EXPECT_EQ(Games[0].LostMove, GameRecord::NotLost); // a tour is still possible

    // The new game has only its first square: left without a move, it is not recorded.
    G.mnuFileNew_Click();
    // A game whose player keeps it is not left.
    Play({{1, 2}});
    P.ExpectQuestion(Translated(GameTexts::NewGameText), Translated(GameTexts::NewGameTitle),
                     false);
    G.mnuFileNew_Click();
    EXPECT_EQ(Recorded().size(), 1u);
    // Restart leaves it too.
    P.ExpectQuestion(Translated(GameTexts::RestartText), Translated(GameTexts::RestartTitle), true);
    G.mnuFileRestart_Click();
    Games = Recorded();
    ASSERT_EQ(Games.size(), 2u);
    EXPECT_EQ(Games[1].Filled, 2);
    EXPECT_EQ(Games[0].Filled, 3); // a game of the same second keeps its own record
    P.VerifyAllShown();
}

TEST_F(StatisticsRecorderTest, GameThatWentOnAfterItsEndReplacesItsRecord) {
    WalkSmallBoard(0, 0);
    const int16_t Filled = G.TotalMoves();
    ASSERT_TRUE(Recorder.GameEnded(G, false)->Written);
    G.mnuEditUndo_Click();
    P.ExpectQuestion(Translated(GameTexts::NewGameText), Translated(GameTexts::NewGameTitle), true);
    G.mnuFileNew_Click();
    const std::vector<GameRecord> Games = Recorded();
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_FALSE(Games[0].Ended);
    EXPECT_EQ(Games[0].Filled, Filled - 1);
}

TEST_F(StatisticsRecorderTest, GamesTheProgramFinishedAreNotThePlayers) {
    Play({{1, 2}});
    // Directions drawn in turn: each open jump is found within eight draws.
    for (int I = 0; I < 4000; ++I) P.RandomValues.push_back(static_cast<float>(I % 8) / 8.0f);
    mnuFileAutoplay_Click(G);
    ASSERT_TRUE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
    G.mnuFileNew_Click();
    EXPECT_TRUE(Recorded().empty());
    EXPECT_FALSE(std::filesystem::exists(Path)); // nothing written, not even an empty file

    // A game with a hint's lock that the player ends is the player's, with help.
    Play({{1, 2}});
    G.LockScore();
    const GameRecord R = Recorder.RecordOf(G, false, false);
    EXPECT_TRUE(R.Helped);
}
