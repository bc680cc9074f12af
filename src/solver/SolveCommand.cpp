// SPDX-License-Identifier: GPL-3.0-or-later
// SolveCommand: quiet mode and a running clock while the Solve window is open; afterwards the
// solver's taken-back moves are not offered for Redo and no game-over dialog is shown.
#include "solver/SolveCommand.h"

#include "platform/FormPlacement.h"
#include "platform/WindowFit.h"
#include "solver/frmSolve.h"

void mnuFileSolve_Click(GameState& G, MainWindowLink& Link, QWidget* Main) {
    ClockPause Pause(G);
    const Variant& V = G.GameVariant();
    const int Left = V.Squares() - G.TotalMoves();
    const bool Long = V.IsDefault() ? G.TotalMoves() < SolveCommandTexts::WarnBelowMoves
                                    : Left > SolveCommandTexts::WarnAboveSquaresLeft;
    const std::string Warning =
        V.IsDefault() ? Translated(SolveCommandTexts::WarningText)
                      : TranslatedWith(SolveCommandTexts::VariantWarningText,
                                       {std::to_string(Left),
                                        std::to_string(SolveCommandTexts::WarnAboveSquaresLeft)});
    if (Long && Globals.ShowSolveWarnings &&
        G.Plat().MsgBox(Warning, Translated(SolveCommandTexts::WarningTitle), MsgButtons::YesNo,
                        MsgIcon::Question) != MsgResult::Yes)
        return;
    Pause.Release();
    if (G.TotalMoves() == 0) {
        G.MakeRandomStartingMove();
        G.RepaintBoard();
    }
    G.SetClock(true);
    QuietScope Quiet(G);

    const int16_t InitialPlace = G.TotalMoves();
    DockSaved Saved;
    {
        frmSolve Form(G, Link, Main);
        // Placed at the size it is shown at, its layout worked out with the fonts it has (a
        // window whose size changes once placed is put there by its inside).
        SizeToLayout(&Form);
        if (Main) Saved = DockFormBeside(&Form, Main, G.Plat());
        Form.StartAt(InitialPlace);
        Form.exec();
    }
    if (Main) RestoreDockedMain(Main, Saved, G.Plat());

    G.ClearRedo();
    Quiet.End();
    G.SetMenusForPosition();
}
