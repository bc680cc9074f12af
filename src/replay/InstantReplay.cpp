// SPDX-License-Identifier: GPL-3.0-or-later
// InstantReplay: the Instant Replay command around the Replay window.
#include "replay/InstantReplay.h"

#include "platform/FormPlacement.h"
#include "platform/WindowFit.h"
#include "replay/frmReplay.h"

void mnuViewReplay_Click(GameState& G, QWidget* Main) {
    // The program plays the moves from here on: no clock, no end-of-game windows.
    G.SetClock(false);
    QuietScope Quiet(G);
    const int16_t ReplayLength = G.TotalMoves();
    // Quiet, Restart asks nothing and keeps the later moves as redo data.
    G.mnuFileRestart_Click();

    DockSaved Saved;
    {
        frmReplay Replay(G, Main);
        // The stored mode sets the window's texts and with them its size, so it is placed at
        // the size it is shown at: a window whose size changes once placed is put there by its
        // inside, its title bar above the main window's.
        Replay.StartWith(ReplayLength);
        SizeToLayout(&Replay);
        if (Main) Saved = DockFormBeside(&Replay, Main, G.Plat());
        Replay.exec();
    }
    if (Main) RestoreDockedMain(Main, Saved, G.Plat());
    Quiet.End();

    // The game stays where the replay left it; the moves beyond remain available to Redo.
    G.SetMenusForPosition();
}
