// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of loading games: what the board, the clock, the menus and the prompts show after
// File > Open..., Open Replay... and a file named on the command line, for good files, bad
// files and files that cannot be read; and the command-line rule.
#include "FileFixture.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>

namespace {

constexpr const char* Sorry = "Sorry...";
constexpr const char* NotAGameFile = "This is not a Calvetra Game File!";

std::string OpenFailure(const std::string& Reason) {
    return "Your file could not be opened due to the following error:\r\n" + Reason;
}

// ---------------------------------------------------------------- files that fail

enum class Setup { Contents, MissingFile, MissingFolder, FolderNotFile, Device, ProcLink, Sparse };

struct BadCase {
    const char* Name;
    Setup How;
    std::string Bytes;
    std::string Message; // the exact text of the "Sorry..." box
    int AppliedMoves;    // moves on the board while the message shows
    bool NewGameAsks;    // the partly loaded game is in progress
};
void PrintTo(const BadCase& Case, std::ostream* Out) { *Out << Case.Name; }

class BadFileLoad : public FileFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFileLoad, ReportsAndStartsANewGame) {
    const BadCase& Case = GetParam();
    std::string Path = Dir.File("game.knight");
    std::string ExpectedFolder = Folder();
    switch (Case.How) {
    case Setup::Contents: Write("game.knight", Case.Bytes); break;
    case Setup::MissingFile: break;
    case Setup::MissingFolder:
        Path = Dir.File("gone/game.knight");
        ExpectedFolder = Folder() + "gone/";
        break;
    case Setup::FolderNotFile: std::filesystem::create_directory(Path); break;
    case Setup::Device:
        Path = "/dev/null";
        ExpectedFolder = "/dev/";
        break;
    case Setup::ProcLink: std::filesystem::create_symlink("/proc/self/pagemap", Path); break;
    case Setup::Sparse:
        Write("game.knight", "");
        std::filesystem::resize_file(Path, std::uintmax_t{2} << 30);
        break;
    }
    const bool Rejection = Case.Message == NotAGameFile;

    std::vector<int> MovesAtEvents;
    bool QuietThroughout = true;
    P.OnDoEvents = [&] {
        MovesAtEvents.push_back(G.TotalMoves());
        QuietThroughout = QuietThroughout && G.QuietMoves();
    };
    int MovesAtMessage = -1;
    std::optional<bool> QuietAtNewGame;
    P.ExpectOpen(Path);
    P.ExpectMsgBox(Case.Message, Sorry, MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK,
                   [&] { MovesAtMessage = G.TotalMoves(); });
    if (Case.NewGameAsks)
        P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true,
                         [&] { QuietAtNewGame = G.QuietMoves(); });

    LoadGame(G, false, false, "");

    P.VerifyAllShown();
    EXPECT_EQ(MovesAtMessage, Case.AppliedMoves);
    EXPECT_EQ(static_cast<int>(MovesAtEvents.size()), Case.AppliedMoves);
    EXPECT_TRUE(QuietThroughout);
    // A rejection clears QuietMoves before New Game, any other failure only after it.
    if (QuietAtNewGame) {
        EXPECT_EQ(*QuietAtNewGame, !Rejection);
    }
    EXPECT_TRUE(W.GameOvers.empty());
    EXPECT_EQ(W.InstantReplays, 0);
    EXPECT_EQ(Globals.PreviousDirectory, ExpectedFolder);
    ExpectFreshGame(Case.Name);
}

std::string SixtyFourWithRepeat() {
    Moves Squares;
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) Squares.push_back({X, Y});
    Squares.back() = {0, 0};
    return GameText("9", Squares, false);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileLoad,
    ::testing::Values(
        BadCase{"Empty", Setup::Contents, "", OpenFailure("Input past end of file (62)."), 0,
                false},
        BadCase{"TimeOnly", Setup::Contents, "372\r\n", OpenFailure("Input past end of file (62)."),
                0, false},
        BadCase{"NoEndMarker", Setup::Contents, GameText("372", {{0, 0}, {1, 2}, {2, 4}}, false),
                OpenFailure("Input past end of file (62)."), 3, true},
        BadCase{"NoMoves", Setup::Contents, "372\r\n-1 -1\r\n",
                OpenFailure("Subscript out of range (9)."), 0, false},
        BadCase{"NegativeY", Setup::Contents, "372\r\n3 -1\r\n-1 -1\r\n", NotAGameFile, 0, false},
        BadCase{"XBelowMinusOne", Setup::Contents, "372\r\n-2 5\r\n-1 -1\r\n", NotAGameFile, 0,
                false},
        BadCase{"RejectedAfterMoves", Setup::Contents, "372\r\n0 0\r\n1 2\r\n3 -1\r\n-1 -1\r\n",
                NotAGameFile, 2, true},
        BadCase{"OffTheBoard", Setup::Contents, "372\r\n9 9\r\n-1 -1\r\n",
                OpenFailure("Subscript out of range (9)."), 0, false},
        BadCase{"ColumnEight", Setup::Contents, "372\r\n8 0\r\n-1 -1\r\n",
                OpenFailure("Subscript out of range (9)."), 0, false},
        BadCase{"RepeatedSquare", Setup::Contents, GameText("372", {{0, 0}, {1, 2}, {0, 0}}),
                OpenFailure("Invalid procedure call or argument (5)."), 2, true},
        // 63 distinct squares that end the game, then a repeat where the last one belongs.
        BadCase{"RepeatAmongSixtyFour", Setup::Contents, SixtyFourWithRepeat(),
                OpenFailure("Invalid procedure call or argument (5)."), 63, false},
        BadCase{"TimeTooLarge", Setup::Contents, GameText("99999999999", {{0, 0}}),
                OpenFailure("Overflow (6)."), 0, false},
        BadCase{"NegativeTime", Setup::Contents, GameText("-5", {{0, 0}}),
                OpenFailure("Overflow (6)."), 0, false},
        BadCase{"MissingFile", Setup::MissingFile, "", OpenFailure("File not found (53)."), 0,
                false},
        BadCase{"MissingFolder", Setup::MissingFolder, "", OpenFailure("Path not found (76)."), 0,
                false},
        // Not read at all: a device or a pipe could block the program for good.
        BadCase{"DeviceNotFile", Setup::Device, "", OpenFailure("Path/File access error (75)."), 0,
                false},
        BadCase{"FolderNotFile", Setup::FolderNotFile, "",
                OpenFailure("Path/File access error (75)."), 0, false},
        // Files that would fill the memory: one that reports no size and holds gigabytes, and
        // 2 GB of nothing.
        BadCase{"LinkToProcFile", Setup::ProcLink, "", OpenFailure("The file is too large. (7)."),
                0, false},
        BadCase{"TwoGigabytes", Setup::Sparse, "", OpenFailure("The file is too large. (7)."), 0,
                false}),
    [](const ::testing::TestParamInfo<BadCase>& Info) { return std::string(Info.param.Name); });

// A file that may not be read. Root reads any file whatever its mode, so under root the load
// runs in a child process that has given up root for the "nobody" user.
TEST_F(FileFixture, UnreadableFileFailsWithPermissionDenied) {
    const std::string Path = Write("locked.knight", GameText("5", {{1, 1}}));
    ASSERT_EQ(chmod(Path.c_str(), 0), 0);
    ASSERT_EQ(chmod(Dir.Path().c_str(), 0755), 0);
    const auto Run = [&] {
        P.ExpectOpen(Path);
        P.ExpectMsgBox(OpenFailure("Permission denied (70)."), Sorry, MsgButtons::OK,
                       MsgIcon::Exclamation, MsgResult::OK);
        LoadGame(G, false, false, "");
        P.VerifyAllShown();
        ExpectFreshGame("unreadable file");
    };
    if (geteuid() != 0) {
        Run();
        return;
    }
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(2);
            Run();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FileFixture, RefusingNewGameAfterARejectionKeepsThePartlyLoadedGame) {
    const std::string Path = Write("bad.knight", "60\r\n0 0\r\n1 2\r\n2 4\r\n5 -1\r\n");
    P.ExpectOpen(Path);
    P.ExpectMsgBox(NotAGameFile, Sorry, MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, false);
    LoadGame(G, false, false, "");

    EXPECT_EQ(Played(), (Moves{{0, 0}, {1, 2}, {2, 4}}));
    EXPECT_EQ(VisitedSquares(), 3);
    EXPECT_EQ(G.GameTime(), 60);
    EXPECT_FALSE(G.ClockRunning());
    EXPECT_FALSE(G.QuietMoves());
}

// ---------------------------------------------------------------- files that load

struct GoodCase {
    const char* Name;
    std::string Bytes;
    int32_t Time;
    bool Locked;
    Moves Squares;
    std::string Caption;
};
void PrintTo(const GoodCase& C, std::ostream* Out) { *Out << C.Name; }

class GoodFileLoad : public FileFixture, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(GoodFileLoad, PlaysTheSquaresBackAndGoesOn) {
    const GoodCase& Case = GetParam();
    Open(Write("good.knight", Case.Bytes));

    EXPECT_EQ(Played(), Case.Squares);
    EXPECT_EQ(VisitedSquares(), static_cast<int>(Case.Squares.size()));
    EXPECT_EQ(G.GameTime(), Case.Time);
    EXPECT_EQ(G.ScoreLocked(), Case.Locked);
    EXPECT_EQ(W.CaptionText, Case.Caption);
    EXPECT_EQ(G.KnightX(), Case.Squares.back().first);
    EXPECT_EQ(G.KnightY(), Case.Squares.back().second);
    EXPECT_EQ(G.CursorX(), G.KnightX());
    EXPECT_EQ(G.CursorY(), G.KnightY());
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_EQ(G.GameStartingPosition(), 0);
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_TRUE(G.ClockRunning());
    EXPECT_TRUE(W.ClockOn);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodFileLoad,
    ::testing::Values(
        GoodCase{"LockedTime",
                 GameText("1045-", {{3, 5}}),
                 1045,
                 true,
                 {{3, 5}},
                 "Calvetra: 1 - 0:08:42.5"},
        GoodCase{"UnlockedTime",
                 GameText("1045", {{3, 5}, {4, 3}}),
                 1045,
                 false,
                 {{3, 5}, {4, 3}},
                 "Calvetra: 2 - 0:08:42.5"},
        GoodCase{"TwoLettersAreSquareZeroZero",
                 "4\r\nab\r\n1 2\r\n-1 -1\r\n",
                 4,
                 false,
                 {{0, 0}, {1, 2}},
                 "Calvetra: 2 - 0:00:02.0"},
        GoodCase{"EndMarkerWithAnyY",
                 "3\r\n2 2\r\n-1 7\r\n4 4\r\n",
                 3,
                 false,
                 {{2, 2}},
                 "Calvetra: 1 - 0:00:01.5"},
        GoodCase{
            "LineFeedsAlone", "0\n6 6\n-1 -1\n", 0, false, {{6, 6}}, "Calvetra: 1 - 0:00:00.0"}),
    [](const ::testing::TestParamInfo<GoodCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FileFixture, LoadingOverAFinishedGameReopensItsCommands) {
    const std::vector<Square> Finished = DeadEndPath(10);
    Play({Finished.begin() + 1, Finished.end()});
    ASSERT_EQ(W.GameOvers.size(), 1u);
    ASSERT_TRUE(W.Enabled(MenuItem::mnuFileSaveReplay));

    std::vector<int> MovesAtEvents;
    bool QuietThroughout = true, ClockOffThroughout = true;
    P.OnDoEvents = [&] {
        MovesAtEvents.push_back(G.TotalMoves());
        QuietThroughout = QuietThroughout && G.QuietMoves();
        ClockOffThroughout = ClockOffThroughout && !G.ClockRunning();
    };
    Open(Write("open.knight", GameText("40", {{0, 0}, {1, 2}, {2, 4}})));

    EXPECT_EQ(MovesAtEvents, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(QuietThroughout);
    EXPECT_TRUE(ClockOffThroughout);
    EXPECT_EQ(W.GameOvers.size(), 1u);
    EXPECT_EQ(Played(), (Moves{{0, 0}, {1, 2}, {2, 4}}));
    EXPECT_EQ(VisitedSquares(), 3);
    EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSave));
    EXPECT_FALSE(W.Enabled(MenuItem::mnuFileSaveReplay));
    EXPECT_TRUE(W.Enabled(MenuItem::mnuFileAutoplay));
    EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSolve));
    EXPECT_FALSE(W.Enabled(MenuItem::mnuEditRedo));
    EXPECT_TRUE(W.ClockOn);
}

// ---------------------------------------------------------------- finished games

class FinishedFileLoad : public FileFixture {
protected:
    std::string FullTourFile() {
        return Write("tour.knight", GameText("3000", AsMoves(FullTour()), false));
    }

    void ExpectFinishedOnBoard(const Moves& Squares) {
        EXPECT_EQ(Played(), Squares);
        EXPECT_TRUE(G.ScoreLocked());
        EXPECT_FALSE(G.ClockRunning());
        EXPECT_FALSE(G.QuietMoves());
        EXPECT_FALSE(W.Enabled(MenuItem::mnuFileSave));
        EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSaveReplay));
        EXPECT_FALSE(W.Enabled(MenuItem::mnuFileAutoplay));
        EXPECT_FALSE(W.Enabled(MenuItem::mnuFileSolve));
        // The loader handles the end itself: the game-over dialog is not shown.
        EXPECT_TRUE(W.GameOvers.empty());
    }
};

TEST_F(FinishedFileLoad, TourAnsweredNoStaysOnTheBoard) {
    P.ExpectOpen(FullTourFile());
    P.ExpectQuestion(LoaderTexts::GameOverText, LoaderTexts::GameOverTitle, false);
    LoadGame(G, false, false, "");
    ExpectFinishedOnBoard(AsMoves(FullTour()));
    EXPECT_EQ(VisitedSquares(), 64);
    EXPECT_EQ(G.GameTime(), 3000);
    EXPECT_EQ(W.InstantReplays, 0);
}

TEST_F(FinishedFileLoad, DeadEndAnsweredYesOpensTheReplay) {
    const Moves Path = AsMoves(DeadEndPath(20));
    P.ExpectOpen(Write("dead.knight", GameText("77", Path)));
    P.ExpectQuestion(LoaderTexts::GameOverText, LoaderTexts::GameOverTitle, true);
    LoadGame(G, false, false, "");
    ExpectFinishedOnBoard(Path);
    EXPECT_EQ(W.InstantReplays, 1);
}

struct ReplayCase {
    const char* Name;
    Moves Squares;
    bool Over;
};
void PrintTo(const ReplayCase& C, std::ostream* Out) { *Out << C.Name; }

class ReplayFileLoad : public FinishedFileLoad, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayFileLoad, OpenReplayShowsTheReplayAtOnce) {
    const ReplayCase& Case = GetParam();
    Open(Write("replay.knight", GameText("12", Case.Squares)), true);
    EXPECT_EQ(W.InstantReplays, 1);
    EXPECT_FALSE(G.ClockRunning());
    if (Case.Over) {
        ExpectFinishedOnBoard(Case.Squares);
    } else {
        EXPECT_EQ(Played(), Case.Squares);
        EXPECT_FALSE(G.ScoreLocked());
        EXPECT_TRUE(W.Enabled(MenuItem::mnuFileSave));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayFileLoad,
    ::testing::Values(ReplayCase{"Finished", AsMoves(DeadEndPath(12)), true},
                      ReplayCase{"Unfinished", {{0, 0}, {2, 1}, {4, 2}}, false}),
    [](const ::testing::TestParamInfo<ReplayCase>& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------- abandoned loads

struct GameSnapshot {
    Moves Squares;
    int16_t Board[8][8];
    int32_t GameTime;
    bool ScoreLocked, Clock, KnightPlaced;
    int16_t KnightX, KnightY, CursorX, CursorY;
    std::vector<bool> Menus;
    std::string Caption, PreviousDirectory;
    bool operator==(const GameSnapshot&) const = default;
};

struct AbandonCase {
    const char* Name;
    bool InProgress;
    bool AnswerOpenGame; // when asked
};
void PrintTo(const AbandonCase& C, std::ostream* Out) { *Out << C.Name; }

class AbandonedLoad : public FileFixture, public ::testing::WithParamInterface<AbandonCase> {
protected:
    GameSnapshot Take() const {
        GameSnapshot S{Played(),
                       {},
                       G.GameTime(),
                       G.ScoreLocked(),
                       G.ClockRunning(),
                       G.KnightPlaced(),
                       G.KnightX(),
                       G.KnightY(),
                       G.CursorX(),
                       G.CursorY(),
                       {},
                       W.CaptionText,
                       Globals.PreviousDirectory};
        for (int X = 0; X < 8; ++X)
            for (int Y = 0; Y < 8; ++Y) S.Board[X][Y] = G.Board()[X][Y];
        for (int I = 0; I < MenuItemCount; ++I) S.Menus.push_back(W.Menu[I]);
        return S;
    }
};

TEST_P(AbandonedLoad, LeavesGameAndClockAsTheyWere) {
    const AbandonCase& Case = GetParam();
    Globals.PreviousDirectory = Folder();
    if (Case.InProgress) {
        Play({{1, 2}, {2, 4}});
        G.LoadClock(33, G.ScoreLocked());
        ASSERT_TRUE(G.ClockRunning());
    }
    Write("other.knight", GameText("5", {{7, 7}}));
    const GameSnapshot Before = Take();

    if (Case.InProgress)
        P.ExpectQuestion(LoaderTexts::OpenGameText, LoaderTexts::OpenGameTitle,
                         Case.AnswerOpenGame);
    if (!Case.InProgress || Case.AnswerOpenGame) P.ExpectOpen("");
    LoadGame(G, false, false, "");

    P.VerifyAllShown();
    EXPECT_TRUE(Take() == Before);
    EXPECT_EQ(W.ClockOn, Before.Clock);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbandonedLoad,
                         ::testing::Values(AbandonCase{"NoToOpenGame", true, false},
                                           AbandonCase{"CancelInProgress", true, true},
                                           AbandonCase{"CancelNotStarted", false, false}),
                         [](const ::testing::TestParamInfo<AbandonCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(FileFixture, YesToOpenGameReplacesTheGameInProgress) {
    Play({{1, 2}, {2, 4}});
    const std::string Path = Write("next.knight", GameText("8", {{5, 5}, {4, 3}}));
    P.ExpectQuestion(LoaderTexts::OpenGameText, LoaderTexts::OpenGameTitle, true);
    Open(Path);
    EXPECT_EQ(Played(), (Moves{{5, 5}, {4, 3}}));
    EXPECT_EQ(VisitedSquares(), 2);
    EXPECT_EQ(G.GameTime(), 8);
}

// ---------------------------------------------------------------- dialog and folders

TEST_F(FileFixture, OpenDialogStartsInThePreviousFolderAndRemembersTheNewOne) {
    Globals.PreviousDirectory = "/somewhere/else/";
    Open(Write("g.knight", GameText("1", {{3, 3}})));

    ASSERT_FALSE(P.History.empty());
    const FileDialogRequest& Request = P.History.front().Request;
    EXPECT_EQ(Request.InitialDir, "/somewhere/else/");
    EXPECT_EQ(Request.FileName, "");
    EXPECT_EQ(Request.Filter, "Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*");
    EXPECT_EQ(Request.Flags, 6148u);
    EXPECT_EQ(Globals.PreviousDirectory, Folder());
}

TEST_F(FileFixture, NamedFileOpensWithoutDialogAndKeepsThePreviousFolder) {
    Globals.PreviousDirectory = "/kept/";
    LoadGame(G, false, true, Write("cmd.knight", GameText("10", {{2, 3}, {4, 4}})));
    EXPECT_TRUE(P.History.empty());
    EXPECT_EQ(Played(), (Moves{{2, 3}, {4, 4}}));
    EXPECT_EQ(Globals.PreviousDirectory, "/kept/");
}

// ---------------------------------------------------------------- the command line

TEST(CommandLine, NamesAGameFileOnlyByItsExactEnding) {
    struct Case {
        std::string Line;
        std::optional<std::string> File;
    };
    const Case Cases[] = {
        {"a.knight", "a.knight"},
        {"\"my game.knight\"", "my game.knight"},
        {"C:/a b/c.knight", "C:/a b/c.knight"},
        {"/home/me/x.knight", "/home/me/x.knight"},
        {".knight", std::nullopt}, // exactly 7 characters
        {"x.kni", std::nullopt},
        {"\"x.kni\"", std::nullopt},
        {"A.KNIGHT", std::nullopt},
        {"a.knight ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& Each : Cases)
        EXPECT_EQ(CommandLineGameFile(Each.Line), Each.File) << Each.Line;
}

} // namespace
