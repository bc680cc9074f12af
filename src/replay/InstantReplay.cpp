// InstantReplay: the Instant Replay command around the Replay window.
#include "replay/InstantReplay.h"

#include "platform/FormPlacement.h"
#include "replay/frmReplay.h"

void mnuViewReplay_Click(GameState& G, QWidget* Main) {
    // The program plays the moves from here on: no clock, no end-of-game windows.
    G.SetClock(false);
    G.QuietMoves = true;
    const int16_t ReplayLength = Globals.TotalMoves;
    // Quiet, Restart asks nothing and keeps the later moves as redo data.
    G.mnuFileRestart_Click();

    DockSaved Saved;
    {
        frmReplay Replay(G, Main);
        Replay.adjustSize();
        if (Main) Saved = DockFormBeside(&Replay, Main, G.Plat());
        Replay.StartWith(ReplayLength);
        Replay.exec();
    }
    if (Main) RestoreDockedMain(Main, Saved, G.Plat());
    G.QuietMoves = false;

    // The game stays where the replay left it; the moves beyond remain available to Redo.
    G.SetMenusForPosition();
}
