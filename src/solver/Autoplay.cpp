// SPDX-License-Identifier: GPL-3.0-or-later
// Autoplay: rejection sampling over the piece's directions (the knight's eight), so every open
// jump is equally likely.
#include "solver/Autoplay.h"

void mnuFileAutoplay_Click(GameState& G) {
    G.LockScore();
    if (G.TotalMoves() == 0) {
        G.MakeRandomStartingMove();
        G.RepaintBoard();
    }
    Platform& P = G.Plat();
    P.Randomize();
    QuietScope Quiet(G);

    // The directions in the fixed jump order: the knight's are SolverJumps.
    const Variant& V = G.GameVariant();
    const std::vector<Jump>& Jumps = V.Jumps();
    const int Count = static_cast<int>(Jumps.size());
    while (!G.CheckIfGameOver(G.KnightX(), G.KnightY())) {
        int Direction = static_cast<int>(P.Rnd() * static_cast<float>(Count));
        if (Direction < 0) Direction = 0;
        if (Direction > Count - 1) Direction = Count - 1;
        const Jump& J = Jumps[static_cast<size_t>(Direction)];
        const int X = G.KnightX() + J.DX;
        const int Y = G.KnightY() + J.DY;
        // A closed direction is drawn again at once, without processing events.
        if (!V.OnBoard(X, Y) || G.Board()[X][Y] != 0) continue;
        G.ValidMove(static_cast<int16_t>(X), static_cast<int16_t>(Y));
        G.RepaintBoard();
        P.DoEvents();
    }

    Quiet.End();
    G.SetClock(false);
    G.ApplyMenus(MenuStep::AutoplayFinished);
}
