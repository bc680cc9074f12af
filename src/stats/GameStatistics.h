// SPDX-License-Identifier: GPL-3.0-or-later
// GameStatistics: what the player has done, one record per game, kept per configuration in a
// line-based file of its own beside the score file, and the figures the Statistics window shows
// from them. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ErrorCodes.h"

// The statistics file and its bounds.
namespace StatisticsFile {
inline constexpr const char* FileName = "Statistics.dat";
// The first line; a file that does not begin with it is not read as statistics.
inline constexpr const char* FirstLine = "Calvetra statistics 1";
// A damaged file is renamed to its name with this added, and a fresh one is started.
inline constexpr const char* DamagedSuffix = ".damaged";
// The newest games kept of each configuration, and of all together: some 60 bytes a game, so
// the file stays far below the read limit of a text file.
inline constexpr size_t KeptPerConfiguration = 500;
inline constexpr size_t KeptInAll = 5000;
} // namespace StatisticsFile

// One game as the statistics keep it. Squares are the variant's indices (X * Height + Y).
struct GameRecord {
    std::string Key;        // ConfigurationKey of the game's configuration
    int64_t Stamp = 0;      // when it was recorded, seconds since 1970 (UTC)
    int Filled = 0;         // squares filled, the first square included
    int32_t Time = 0;       // half-seconds
    bool Ended = false;     // no jump was left (or the board is full); else left unfinished
    bool Completed = false; // a full board that met the goal
    bool Helped = false;    // a hint, the solver or autoplay had a hand in it
    int EndSquare = -1;     // the last square filled
    // The move after which no full tour was left (1: none from the first square on) and its
    // square; NotLost while a tour was still possible (and for a complete tour), UnknownLoss
    // when the analysis did not find out in time.
    static constexpr int NotLost = 0;
    static constexpr int UnknownLoss = -1;
    int LostMove = NotLost;
    int LostSquare = -1;
    bool operator==(const GameRecord&) const = default;
};

// The file's text for Records: the first line, then one line a record, each ending in CR LF.
std::string FormatStatistics(const std::vector<GameRecord>& Records);
// The records of a file's text, oldest first; nothing when any line is not a record (a
// damaged file). An empty text (a file made but never written) holds no records.
std::optional<std::vector<GameRecord>> ParseStatistics(std::string_view Text);

// Keeps the newest KeptPerConfiguration records of each configuration and the newest
// KeptInAll of all, in their order.
void BoundStatistics(std::vector<GameRecord>& Records);

// "<Folder>/Statistics.dat" (the folder FileLocations gives the score file).
std::string StatisticsFilePathName(const std::string& ScoreFolder);

// What reading the file found.
struct StatisticsLoad {
    std::vector<GameRecord> Records;
    // The file was damaged and was renamed to SetAsidePath; Records is empty.
    bool SetAside = false;
    std::string SetAsidePath;
    // The file exists but could not be read (it is left alone); Records is empty.
    bool ReadFailed = false;
    ErrorInfo Error;
};
// Reads the file at Path; a missing file holds no records. A damaged one (not the statistics'
// text, or larger than a text file can be) is renamed aside; if even that fails, it is left and
// reported as ReadFailed.
StatisticsLoad LoadStatistics(const std::string& Path);

// What a change of the file did: Load tells what reading it found first (a damaged file set
// aside is started afresh); false with *Error when the file could not be written.
struct StatisticsWrite {
    bool Written = false;
    ErrorInfo Error;
    StatisticsLoad Load;
};
// Adds Record to the file at Path, with the file locked for the read, change and write, under
// the bounds. Again (a game recorded before that went on after its end): the newest record of
// the same configuration and stamp is replaced in its place instead, if the file still has it.
StatisticsWrite RecordGame(const std::string& Path, const GameRecord& Record, bool Again = false);
// Removes the records of the configuration Key, or every record when Key is empty.
StatisticsWrite ClearStatistics(const std::string& Path, const std::string& Key);

// The figures of one configuration.
struct ConfigurationFigures {
    std::string Key;
    int Width = 0, Height = 0; // the configuration's board (0 when its key does not read)
    int Played = 0;
    int Completed = 0;
    int Helped = 0; // games a hint, the solver or autoplay had a hand in
    int Unfinished = 0;
    // Of the completed tours without help; -1 when there is none. The median of an even number
    // is the mean of the two middle times, to the half-second below.
    int32_t BestTime = -1;
    int32_t MedianTime = -1;
    // The game that filled most squares (of those the one that took least time).
    int LongestFilled = 0;
    int32_t LongestTime = 0;
    // FilledCounts[N]: games that filled N squares (N up to the board's squares).
    std::vector<int> FilledCounts;
    // Per square: games that ended there, and games whose full tour was lost there.
    std::vector<int> EndedOn;
    std::vector<int> LostOn;
    int LostUnknown = 0; // games whose loss the analysis did not find in time
    // The squares filled of each game, oldest first.
    std::vector<int> FilledOverTime;
};
ConfigurationFigures FiguresOf(const std::vector<GameRecord>& Records, const std::string& Key);

// The configurations that have records, First first (whether it has any or not), then the others
// by their latest game, the newest first.
std::vector<std::string> RecordedConfigurations(const std::vector<GameRecord>& Records,
                                                const std::string& First);

// A histogram's bars: at most MaxBars bars of equal width over 1 .. Squares filled.
struct FilledBar {
    int From = 0, To = 0; // squares filled, both included
    int Games = 0;
};
std::vector<FilledBar> FilledBars(const ConfigurationFigures& Figures, int MaxBars);
