// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsRecorder: the record of the player's game at its end or when it is left.
#include "stats/StatisticsRecorder.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "game/Configuration.h"
#include "game/GameState.h"
#include "solver/VariantTourEngine.h"

StatisticsRecorder::StatisticsRecorder(std::string FilePath)
    : Path(std::move(FilePath)), Now([] { return static_cast<int64_t>(std::time(nullptr)); }) {}

StatisticsRecorder::~StatisticsRecorder() = default;

GameRecord StatisticsRecorder::RecordOf(const GameState& G, bool Ended, bool Won) {
    const Variant& V = G.GameVariant();
    GameRecord R;
    R.Key = ConfigurationKey(G.GameConfiguration());
    R.Filled = G.TotalMoves();
    R.Time = G.GameTime();
    R.Ended = Ended;
    R.Completed = Ended && Won && G.TotalMoves() == V.Squares();
    // The score is locked by a hint, the solver and autoplay; a game file may carry the lock.
    R.Helped = G.ScoreLocked() || G.HintsTaken() > 0;
    std::vector<int> Squares;
    for (int I = 0; I < G.TotalMoves(); ++I)
        Squares.push_back(V.SquareIndex(G.MoveList()[I].X, G.MoveList()[I].Y));
    R.EndSquare = Squares.empty() ? -1 : Squares.back();
    if (Squares.empty() || G.TotalMoves() == V.Squares()) return R;
    if (!Engine) Engine = std::make_unique<VariantTourEngine>();
    const VariantAnalysis A = AnalyseVariantGame(
        *Engine, V, Squares,
        TourEngine::Clock::now() + std::chrono::milliseconds(AnalysisMilliseconds));
    if (A.Verdict == TourVerdict::Impossible && A.LastPossibleMove >= 0) {
        // The move after the last one that still had a tour lost it.
        R.LostMove = A.LastPossibleMove + 1;
        R.LostSquare = Squares[static_cast<size_t>(A.LastPossibleMove)];
    } else if (A.Verdict != TourVerdict::Possible) {
        R.LostMove = GameRecord::UnknownLoss;
    }
    return R;
}

std::optional<StatisticsWrite> StatisticsRecorder::Write(GameRecord Record) {
    if (Record.Filled < 1) return std::nullopt;
    const bool Again = RecordedStamp.has_value();
    if (!Again) RecordedStamp = Now();
    Record.Stamp = *RecordedStamp;
    return RecordGame(Path, Record, Again);
}

std::optional<StatisticsWrite> StatisticsRecorder::GameEnded(const GameState& G, bool Won) {
    return Write(RecordOf(G, true, Won));
}

std::optional<StatisticsWrite> StatisticsRecorder::GameLeaving(const GameState& G) {
    std::optional<StatisticsWrite> Result;
    // A move made after the first square, and a jump left: a game over that no move of the
    // player's ended (the solver's, autoplay's, a finished file's) is not recorded.
    if (G.TotalMoves() >= 2 && G.GameInProgress()) Result = Write(RecordOf(G, false, false));
    RecordedStamp.reset();
    return Result;
}
