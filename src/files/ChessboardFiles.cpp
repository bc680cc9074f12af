// ChessboardFiles: saving writes the appearance from scratch; opening reads it into the
// settings, stores them with the window placement in the settings file, reloads and redraws.
#include "files/ChessboardFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "shared/ErrorCodes.h"
#include "shared/ProgramFolder.h"

void mnuEditChessboardSave_Click(GameState& G) {
    const bool WasRunning = G.DoTiming();
    const std::string FileName = G.Plat().ShowSave(
        {Globals.PreferencesPreviousDirectory, "", ChessboardFileFilter, FileFlags::Save});
    if (!FileName.empty()) {
        // The new file holds only the keys written now, in their order.
        std::error_code Ignored;
        bool Removed = true;
        if (std::filesystem::exists(FileName, Ignored) && std::remove(FileName.c_str()) != 0) {
            Removed = false;
            G.Plat().MsgBox(
                FailureText(ChessboardTexts::SaveFailureSentence, ErrorFromErrno(errno)),
                std::string(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);
        }
        if (Removed) {
            Globals.PreferencesPreviousDirectory = FolderOf(FileName);
            clsIniFile Chessboard;
            WriteChessboardAppearance(Chessboard, FileName);
        }
    }
    G.SetClock(WasRunning);
}

void mnuEditChessboardOpen_Click(GameState& G,
                                 const std::function<WindowPlacementValues()>& NormalPlacement) {
    const bool WasRunning = G.DoTiming();
    const std::string FileName = G.Plat().ShowOpen(
        {Globals.PreferencesPreviousDirectory, "", ChessboardFileFilter, FileFlags::Open});
    if (!FileName.empty()) {
        Globals.PreferencesPreviousDirectory = FolderOf(FileName);
        clsIniFile Chessboard;
        ReadChessboardAppearance(Chessboard, FileName);
        // The reload below re-reads the settings file, so everything in force goes there first.
        clsIniFile Settings;
        WriteChessboardAppearance(Settings, Globals.IniFilePathName);
        WriteExitSettings(Settings, Globals.IniFilePathName, NormalPlacement());
        GameWindow& Main = G.Win();
        Main.LoadGameSetup();
        for (int Index = 63; Index >= 0; --Index) Main.pctGrid_MouseMove(Index, -1);
        Main.RestoreColors(-1, -1);
        Main.Form_Resize();
    }
    G.SetClock(WasRunning);
}
