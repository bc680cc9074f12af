// SPDX-License-Identifier: GPL-3.0-or-later
// Autoplay: rejection sampling over the eight directions, so every open jump is equally likely.
#include "solver/Autoplay.h"

#include "game/KnightJumps.h"

void mnuFileAutoplay_Click(GameState& G) {
    G.LockScore();
    if (G.TotalMoves() == 0) {
        G.MakeRandomStartingMove();
        G.RepaintBoard();
    }
    Platform& P = G.Plat();
    P.Randomize();
    QuietScope Quiet(G);

    while (!G.CheckIfGameOver(G.KnightX(), G.KnightY())) {
        int Direction = static_cast<int>(P.Rnd() * 8.0f);
        if (Direction < 0) Direction = 0;
        if (Direction > 7) Direction = 7;
        const Jump& J = SolverJumps[static_cast<size_t>(Direction)];
        const int X = G.KnightX() + J.DX;
        const int Y = G.KnightY() + J.DY;
        // A closed direction is drawn again at once, without processing events.
        if (!OnBoard(X, Y) || G.Board()[X][Y] != 0) continue;
        G.ValidMove(static_cast<int16_t>(X), static_cast<int16_t>(Y));
        G.RepaintBoard();
        P.DoEvents();
    }

    Quiet.End();
    G.SetClock(false);
    G.ApplyMenus(MenuStep::AutoplayFinished);
}
