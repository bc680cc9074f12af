// HistoryFixture: a game on a scripted platform with a helper that plays the start of the
// full tour, its first square preset or chosen by the player.
#pragma once

#include "GameFixture.h"

class HistoryFixture : public GameFixture {
protected:
    void PlaySquares(const std::vector<Square>& Path, bool ChosenStart) {
        if (ChosenStart) {
            StartWith(1);
            G.KnightX = Path[0].first;
            G.KnightY = Path[0].second;
            G.ValidMove(Path[0].first, Path[0].second);
            G.KnightPlaced = true;
        }
        Play({Path.begin() + 1, Path.end()});
        ASSERT_EQ(G.TotalMoves, static_cast<int16_t>(Path.size()));
    }
    void PlayTour(int Played, bool ChosenStart = false) {
        const std::vector<Square> Tour = FullTour();
        PlaySquares({Tour.begin(), Tour.begin() + Played}, ChosenStart);
    }
    void UndoTimes(int Count) {
        for (int I = 0; I < Count; ++I) G.mnuEditUndo_Click();
    }
};
