// SPDX-License-Identifier: GPL-3.0-or-later
// HistoryFixture: a game on a scripted platform with helpers that play the start of the full
// tour (its first square preset or chosen by the player) and take moves back.
#pragma once

#include "GameFixture.h"

class HistoryFixture : public GameFixture {
protected:
    void PlayTour(int Played, bool ChosenStart = false) {
        const std::vector<Square> Tour = FullTour();
        PlayPath({Tour.begin(), Tour.begin() + Played}, ChosenStart);
    }
    void UndoTimes(int Count) {
        for (int I = 0; I < Count; ++I) G.mnuEditUndo_Click();
    }
};
