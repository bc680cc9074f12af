// SPDX-License-Identifier: GPL-3.0-or-later
// GameLoader: the steps of loading a game, its failure handling and the command-line rule.
#include "files/GameLoader.h"

#include <sys/stat.h>

#include "files/GameFile.h"
#include "platform/SafeWrite.h"
#include "shared/ProgramFolder.h"

namespace {

// Both failure messages end in New Game; they differ in when QuietMoves is cleared: a file
// that is no game file starts the new game with the quiet moves over, a failed read inside them.
void RejectFile(GameState& G, QuietScope& Quiet) {
    G.Plat().MsgBox(Translated(LoaderTexts::NotAGameFileText), Translated(SorryTitle),
                    MsgButtons::OK, MsgIcon::Exclamation);
    Quiet.End();
    G.mnuFileNew_Click();
}

void FailToOpen(GameState& G, QuietScope& Quiet, const ErrorInfo& Error) {
    G.Plat().MsgBox(FailureText(LoaderTexts::OpenFailureSentence, Error), Translated(SorryTitle),
                    MsgButtons::OK, MsgIcon::Exclamation);
    G.mnuFileNew_Click();
    Quiet.End();
}

// A pipe or a device chosen under "All Files" would block the program or never end; only
// regular files (and whatever the reader reports on its own, such as a folder) are read.
bool ReadGameBytes(const std::string& FileName, std::string& Bytes, ErrorInfo& Error) {
    struct stat Info {};
    if (stat(FileName.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode) && !S_ISDIR(Info.st_mode)) {
        Error = MakeError(ErrorKind::PathFileAccessError);
        return false;
    }
    return ReadWholeFile(FileName, Bytes, &Error);
}

} // namespace

void LoadGame(GameState& G, bool Replaying, bool NoCdlog, const std::string& NoCdlogFilename) {
    ClockPause Pause(G);
    if (G.GameInProgress() &&
        G.Plat().MsgBox(Translated(LoaderTexts::OpenGameText),
                        Translated(LoaderTexts::OpenGameTitle), MsgButtons::YesNo,
                        MsgIcon::Question) != MsgResult::Yes)
        return;

    std::string FileName;
    if (NoCdlog) {
        FileName = NoCdlogFilename;
    } else {
        FileName =
            G.Plat().ShowOpen({Globals.PreviousDirectory, "", GameFileFilter, FileFlags::Open});
        if (FileName.empty()) return;
        Globals.PreviousDirectory = FolderOf(FileName);
    }

    Pause.Release(); // from here on the load decides the clock
    G.BeginLoad();
    QuietScope Quiet(G);

    std::string Bytes;
    ErrorInfo ReadError;
    if (!ReadGameBytes(FileName, Bytes, ReadError)) {
        FailToOpen(G, Quiet, ReadError);
        return;
    }
    const GameFileParse Parse = ParseGameFile(Bytes);
    if (!Parse.TimeRead()) {
        FailToOpen(G, Quiet, Parse.Fault->Error);
        return;
    }

    if (!(Parse.TheVariant == G.GameVariant())) G.UseVariant(Parse.TheVariant);
    // The game goes on under the rules it was started with.
    G.LoadRules(Parse.Rules.Goal, Parse.Rules.Rules, Parse.Rules.HintsTaken);
    G.LoadClock(Parse.GameTime, Parse.ScoreLockedMark);

    for (size_t I = 0; I < Parse.Moves.size(); ++I) {
        const MoveRow Move = Parse.Moves[I];
        G.LoadMove(I, Move);
        G.Plat().DoEvents();
    }
    if (Parse.Fault && Parse.Fault->At == GameFileFaultAt::MoveLine) {
        if (Parse.Fault->Kind == GameFileFaultKind::Rejected)
            RejectFile(G, Quiet);
        else
            FailToOpen(G, Quiet, Parse.Fault->Error);
        return;
    }

    G.EndLoad();
    Quiet.End();

    if (Parse.Fault) { // no move at all
        FailToOpen(G, Quiet, Parse.Fault->Error);
        return;
    }

    const MoveRow Last = Parse.Moves.back();
    if (G.CheckIfGameOver(Last.X, Last.Y)) {
        G.LockScore();
        G.SetFinishedGameMenus();
        if (!Replaying && G.Plat().MsgBox(Translated(LoaderTexts::GameOverText),
                                          Translated(LoaderTexts::GameOverTitle), MsgButtons::YesNo,
                                          MsgIcon::Question) != MsgResult::Yes)
            return;
        G.Win().mnuViewReplay_Click();
    } else if (Replaying) {
        G.Win().mnuViewReplay_Click();
    } else {
        G.ApplyMenus(MenuStep::LoadedOpenGame);
        G.SetClock(true);
    }
}

std::optional<std::string> CommandLineGameFile(const std::string& CommandLine) {
    constexpr size_t Tail = 7;
    if (CommandLine.size() <= Tail) return std::nullopt;
    const std::string_view Ending = std::string_view(CommandLine).substr(CommandLine.size() - Tail);
    if (Ending == ".knight") return CommandLine;
    if (Ending == "knight\"") return CommandLine.substr(1, CommandLine.size() - 2);
    return std::nullopt;
}
