// GameSaver: the save dialog, the write and its failure message.
#include "files/GameSaver.h"

#include "files/GameFile.h"
#include "platform/SafeWrite.h"
#include "shared/ProgramFolder.h"

void mnuFileSave_Click(GameState& G) {
    const bool WasRunning = G.DoTiming();
    const std::string FileName =
        G.Plat().ShowSave({Globals.PreviousDirectory, "", GameFileFilter, FileFlags::Save});
    if (!FileName.empty()) {
        Globals.PreviousDirectory = FolderOf(FileName);
        const std::string Contents =
            FormatGameFile(G.GameTime, Globals.ScoreLocked, Globals.TotalMoves, Globals.MoveList);
        ErrorInfo Error;
        if (!SafeWriteFile(FileName, Contents, &Error))
            G.Plat().MsgBox(FailureText(SaverTexts::SaveFailureSentence, Error),
                            std::string(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);
    }
    G.SetClock(WasRunning);
}
