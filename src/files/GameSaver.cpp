// SPDX-License-Identifier: GPL-3.0-or-later
// GameSaver: the save dialog, the write and its failure message.
#include "files/GameSaver.h"

#include "files/GameFile.h"
#include "platform/SafeWrite.h"
#include "shared/ProgramFolder.h"

void mnuFileSave_Click(GameState& G) {
    const ClockPause Pause(G);
    const std::string FileName =
        G.Plat().ShowSave({Globals.PreviousDirectory, "", GameFileFilter, FileFlags::Save});
    if (!FileName.empty()) {
        Globals.PreviousDirectory = FolderOf(FileName);
        const std::string Contents =
            FormatGameFile(G.GameVariant(), G.GameTime(), G.ScoreLocked(), G.TotalMoves(),
                           G.MoveList(), {G.Goal(), G.Rules(), G.HintsTaken()});
        ErrorInfo Error;
        if (!SafeWriteFile(FileName, Contents, &Error))
            G.Plat().MsgBox(FailureText(SaverTexts::SaveFailureSentence, Error),
                            Translated(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);
    }
}
