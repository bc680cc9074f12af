// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsRecorder: when a game of the player's goes into the statistics, and what its record
// holds. A game is recorded when the player's move ends it (no jump left, or the full board),
// and when the player leaves it unfinished with a move made (New Game, another variant, Restart,
// Open, quitting). A game the solver or autoplay finished is the program's, not the player's: it
// is never recorded. A game that goes on after its end (Undo) and ends again, or is then left,
// replaces its own record. No Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "stats/GameStatistics.h"

class GameState;
class VariantTourEngine;

class StatisticsRecorder {
public:
    // How long the analysis of where a tour was lost may take at the end of a game.
    static constexpr int AnalysisMilliseconds = 300;

    explicit StatisticsRecorder(std::string FilePath);
    ~StatisticsRecorder();
    StatisticsRecorder(const StatisticsRecorder&) = delete;
    StatisticsRecorder& operator=(const StatisticsRecorder&) = delete;

    // The clock of the records' stamps (seconds since 1970); tests set their own.
    void UseClock(std::function<int64_t()> Clock) { Now = std::move(Clock); }
    const std::string& FilePath() const { return Path; }
    void SetFilePath(std::string FilePath) { Path = std::move(FilePath); }

    // The player's move ended the game; Won: the full board met the goal.
    std::optional<StatisticsWrite> GameEnded(const GameState& G, bool Won);
    // The game is about to be replaced: recorded when it is unfinished and the player made a
    // move in it. The next game starts without a record either way.
    std::optional<StatisticsWrite> GameLeaving(const GameState& G);

    // The record a game's position gives (the loss found by the tour analysis).
    GameRecord RecordOf(const GameState& G, bool Ended, bool Won);

private:
    std::string Path;
    std::function<int64_t()> Now;
    std::unique_ptr<VariantTourEngine> Engine;
    // The stamp of the current game's record, once it has one.
    std::optional<int64_t> RecordedStamp;
    std::optional<StatisticsWrite> Write(GameRecord Record);
};
