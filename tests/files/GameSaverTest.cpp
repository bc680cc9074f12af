// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of saving games: the dialog, the file written, the clock around it, the failure
// message, and games that come back unchanged when the saved file is opened again.
#include "FileFixture.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SafeWrite.h"

namespace {

std::vector<std::string> CrLfLines(const std::string& Text) {
    std::vector<std::string> Lines;
    size_t Start = 0;
    while (Start < Text.size()) {
        const size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            Lines.push_back(Text.substr(Start) + "<no CR LF>");
            break;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

std::vector<Square> Prefix(const std::vector<Square>& Path, size_t Count) {
    return {Path.begin() + 1, Path.begin() + static_cast<long>(Count)};
}

// ---------------------------------------------------------------- round trips

TEST_F(FileFixture, TwelveSquaresSaveAsSixtyFiveLinesAndLoadBack) {
    Play(Prefix(FullTour(), 12));
    G.LoadClock(372, G.ScoreLocked());
    const Moves Saved = Played();
    const std::string Path = Dir.File("twelve.knight");
    Save(Path);

    const std::vector<std::string> Lines = CrLfLines(ReadBytes(Path));
    ASSERT_EQ(Lines.size(), 65u);
    EXPECT_EQ(Lines[0], "372");
    for (size_t I = 0; I < Saved.size(); ++I)
        EXPECT_EQ(Lines[I + 1],
                  std::to_string(Saved[I].first) + " " + std::to_string(Saved[I].second));
    for (size_t I = 13; I < 65; ++I) EXPECT_EQ(Lines[I], "-1 -1");

    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    G.mnuFileNew_Click();
    Open(Path);
    EXPECT_EQ(Played(), Saved);
    EXPECT_EQ(G.GameTime(), 372);
    EXPECT_FALSE(G.ScoreLocked());
    for (auto [X, Y] : Saved) EXPECT_EQ(G.Board()[X][Y], -1);
    EXPECT_TRUE(G.ClockRunning());
}

TEST_F(FileFixture, UndoneSquaresAreNotSavedAndTheLockIs) {
    Play(Prefix(FullTour(), 10));
    G.mnuEditUndo_Click();
    G.mnuEditUndo_Click();
    G.mnuEditUndo_Click();
    ASSERT_TRUE(W.Enabled(MenuItem::mnuEditRedo));
    G.LockScore();
    G.LoadClock(1045, G.ScoreLocked());
    const Moves Saved = Played();
    ASSERT_EQ(Saved.size(), 7u);
    const std::string Path = Dir.File("undone.knight");
    Save(Path);
    EXPECT_EQ(CrLfLines(ReadBytes(Path))[0], "1045-");

    P.ExpectQuestion(LoaderTexts::OpenGameText, LoaderTexts::OpenGameTitle, true);
    Open(Path);
    EXPECT_EQ(Played(), Saved);
    EXPECT_EQ(G.MoveList()[7].X, -1);
    EXPECT_FALSE(W.Enabled(MenuItem::mnuEditRedo));
    EXPECT_TRUE(G.ScoreLocked());
    EXPECT_EQ(G.GameTime(), 1045);
}

TEST_F(FileFixture, CompleteTourSavesWithoutEndMarker) {
    const std::vector<Square> Tour = FullTour();
    Play({Tour.begin() + 1, Tour.end()});
    ASSERT_EQ(G.TotalMoves(), 64);
    const std::string Path = Dir.File("tour.knight");
    Save(Path);

    const std::string Text = ReadBytes(Path);
    const std::vector<std::string> Lines = CrLfLines(Text);
    ASSERT_EQ(Lines.size(), 65u);
    EXPECT_EQ(Text.find("-1"), std::string::npos);
    EXPECT_EQ(Lines[64],
              std::to_string(Tour.back().first) + " " + std::to_string(Tour.back().second));
}

// ---------------------------------------------------------------- the dialog and the clock

TEST_F(FileFixture, SaveDialogStartsInThePreviousFolderAndRemembersTheNewOne) {
    Play({{1, 2}});
    Globals.PreviousDirectory = "/before/";
    Save(Dir.File("s.knight"));

    ASSERT_EQ(P.History.size(), 1u);
    const FileDialogRequest& Request = P.History.front().Request;
    EXPECT_EQ(Request.InitialDir, "/before/");
    EXPECT_EQ(Request.FileName, "");
    EXPECT_EQ(Request.Filter, "Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*");
    EXPECT_EQ(Request.Flags, 2054u);
    EXPECT_EQ(Globals.PreviousDirectory, Folder());
}

struct ClockCase {
    const char* Name;
    bool Running;
    bool Cancel;
};
void PrintTo(const ClockCase& C, std::ostream* Out) { *Out << C.Name; }

class SaveClock : public FileFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SaveClock, IsPausedInTheDialogAndRestoredAfter) {
    const ClockCase& Case = GetParam();
    Play({{1, 2}, {2, 4}});
    G.SetClock(Case.Running);
    Globals.PreviousDirectory = "/before/";
    const std::string Path = Dir.File("c.knight");
    bool ClockInDialog = true;
    P.ExpectSave(Case.Cancel ? "" : Path, [&] { ClockInDialog = G.ClockRunning(); });
    mnuFileSave_Click(G);

    EXPECT_FALSE(ClockInDialog);
    EXPECT_EQ(G.ClockRunning(), Case.Running);
    EXPECT_EQ(W.ClockOn, Case.Running);
    EXPECT_EQ(std::filesystem::exists(Path), !Case.Cancel);
    EXPECT_EQ(Dir.EntryCount(), Case.Cancel ? 0u : 1u);
    EXPECT_EQ(Globals.PreviousDirectory, Case.Cancel ? "/before/" : Folder());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveClock,
                         ::testing::Values(ClockCase{"RunningSaved", true, false},
                                           ClockCase{"StoppedSaved", false, false},
                                           ClockCase{"RunningCancelled", true, true},
                                           ClockCase{"StoppedCancelled", false, true}),
                         [](const ::testing::TestParamInfo<ClockCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(FileFixture, SaveReplayWritesTheSameFile) {
    Play({{1, 2}, {2, 4}});
    G.LoadClock(9, G.ScoreLocked());
    const std::string SavePath = Dir.File("a.knight"), ReplayPath = Dir.File("b.knight");
    Save(SavePath);
    P.ExpectSave(ReplayPath);
    mnuFileSaveReplay_Click(G);
    EXPECT_EQ(ReadBytes(ReplayPath), ReadBytes(SavePath));
}

// ---------------------------------------------------------------- failures

TEST_F(FileFixture, MissingFolderReportsAndRestoresTheClock) {
    Play({{1, 2}, {2, 4}});
    ASSERT_TRUE(G.ClockRunning());
    const std::string Path = Dir.File("gone/x.knight");
    P.ExpectSave(Path);
    P.ExpectMsgBox("Your file was not saved due to the following error:\r\nPath not found (76).",
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    mnuFileSave_Click(G);
    P.VerifyAllShown();
    EXPECT_TRUE(G.ClockRunning());
    EXPECT_EQ(Globals.PreviousDirectory, Folder() + "gone/");
    EXPECT_EQ(Dir.EntryCount(), 0u);
}

// A write that fails part way (here: the file size limit, which binds root as well) must not
// cost the player the game saved earlier under that name.
TEST_F(FileFixture, FailedWriteKeepsTheEarlierFile) {
    const std::string Path = Write("kept.knight", GameText("5", {{0, 0}}));
    const std::string Earlier = ReadBytes(Path);
    Play({{1, 2}, {2, 4}});

    rlimit Limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Limit), 0);
    const rlimit Small{64, Limit.rlim_max};
    const auto OldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    P.ExpectSave(Path);
    P.ExpectMsgBox("Your file was not saved due to the following error:\r\nDisk full (61).",
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    mnuFileSave_Click(G);
    setrlimit(RLIMIT_FSIZE, &Limit);
    signal(SIGXFSZ, OldHandler);

    P.VerifyAllShown();
    EXPECT_EQ(ReadBytes(Path), Earlier);
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

// A save killed part way leaves its temporary beside the games; the next save into that folder
// clears it, whatever file it writes there.
TEST_F(FileFixture, AKilledSaveLeavesNoTemporaryOnceTheFolderIsWrittenAgain) {
    const std::string Kept = Write("kept.knight", GameText("5", {{0, 0}}));
    Play({{1, 2}, {2, 4}});
    const pid_t Child = fork();
    if (Child == 0) {
        SetSafeWriteStepHook([](SafeWriteStep Step) {
            if (Step == SafeWriteStep::Sync) raise(SIGKILL);
        });
        P.ExpectSave(Kept);
        mnuFileSave_Click(G);
        _exit(0);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFSIGNALED(Status)) << "the save was to be killed during its write";
    ASSERT_EQ(Dir.EntryCount(), 2u) << "the killed save's temporary";

    const std::string Later = Dir.File("later.knight");
    Save(Later);
    P.VerifyAllShown();
    EXPECT_EQ(ReadBytes(Kept), GameText("5", {{0, 0}})) << "the killed save changed nothing";
    EXPECT_EQ(CrLfLines(ReadBytes(Later)).size(), 65u);
    EXPECT_EQ(Dir.EntryCount(), 2u) << "the two games and nothing else";
}

} // namespace
