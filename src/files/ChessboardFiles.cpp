// SPDX-License-Identifier: GPL-3.0-or-later
// ChessboardFiles: saving writes the appearance from scratch; opening reads it into the
// settings, stores them with the window placement in the settings file, reloads and redraws.
#include "files/ChessboardFiles.h"

#include "shared/ErrorCodes.h"
#include "shared/ProgramFolder.h"

namespace {

void ReportWriteFailure(GameState& G, const char* Sentence, const std::string& FileName,
                        const ErrorInfo& Error) {
    G.Plat().MsgBox(FileFailureText(Sentence, FileName, Error), Translated(SorryTitle),
                    MsgButtons::OK, MsgIcon::Exclamation);
}

} // namespace

void mnuEditChessboardSave_Click(GameState& G) {
    const ClockPause Pause(G);
    const std::string FileName = G.Plat().ShowSave(
        {Globals.PreferencesPreviousDirectory, "", ChessboardFileFilter, FileFlags::Save});
    if (!FileName.empty()) {
        Globals.PreferencesPreviousDirectory = FolderOf(FileName);
        // Written from scratch in one replacement, the new file holds only the keys written
        // now, in their order, and an old file stays whole until the new one is complete.
        clsIniFile Chessboard;
        ErrorInfo Error;
        if (!WriteChessboardFile(Chessboard, FileName, &Error))
            ReportWriteFailure(G, ChessboardTexts::SaveFailureSentence, FileName, Error);
    }
}

void mnuEditChessboardOpen_Click(GameState& G, MainWindowLink& Main,
                                 const std::function<WindowPlacementValues()>& NormalPlacement) {
    const ClockPause Pause(G);
    const std::string FileName = G.Plat().ShowOpen(
        {Globals.PreferencesPreviousDirectory, "", ChessboardFileFilter, FileFlags::Open});
    if (!FileName.empty()) {
        Globals.PreferencesPreviousDirectory = FolderOf(FileName);
        clsIniFile Chessboard;
        ReadChessboardAppearance(Chessboard, FileName);
        // The reload below re-reads the settings file, so everything in force goes there first.
        clsIniFile Settings;
        ErrorInfo Error;
        if (!WriteChessboardOpenSettings(Settings, Globals.IniFilePathName, NormalPlacement(),
                                         &Error))
            ReportWriteFailure(G, ChessboardTexts::SettingsFailureSentence, Globals.IniFilePathName,
                               Error);
        Main.ApplyAppearance();
    }
}
