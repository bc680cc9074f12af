// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreList: the ten rows of a score list, the ranking rule that inserts a finished game, and
// the score file's sections and keys. No Qt: the scores window shows these rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Configuration.h"
#include "shared/ErrorCodes.h"

class clsIniFile;
struct IniFileContents;
struct IniWrite;

// The score file and its vocabulary; every key is one of the words, a blank and the rank.
namespace ScoreFile {
inline constexpr const char* FileName = "Scores.dat";
// The section names are also the lists' window titles; the file always holds them in English,
// the window shows them translated.
inline constexpr const char* HighSection = QT_TRANSLATE_NOOP("Calvetra", "High Scores");
inline constexpr const char* LowSection = QT_TRANSLATE_NOOP("Calvetra", "Low Scores");
inline constexpr const char* NameWord = "Name";
inline constexpr const char* MovesWord = "Moves";
inline constexpr const char* TimeWord = "Time";
// The lists of every other configuration than the default (another board, piece, goal or
// rules), in one file beside the score file: each configuration's two lists are the sections
// "<ConfigurationKey>: High Scores" and "<ConfigurationKey>: Low Scores", with the score
// file's keys. One file is written under one lock, and no file name is made from a key.
inline constexpr const char* ConfigurationFileName = "Configuration Scores.dat";
inline constexpr const char* SectionSeparator = ": ";
} // namespace ScoreFile

inline constexpr int ScoreRowCount = 10;
// What InsertScore returns for a game that does not make the list.
inline constexpr int NotInList = ScoreRowCount;

// One row as the window shows it. Every item is text, as it is read from and written to the
// file; empty texts make an empty row.
struct ScoreRow {
    std::string RankText; // "1." .. "10.", or ""
    std::string Name;
    std::string MovesText; // squares filled
    std::string TimeText;  // TimeString of the time
    std::string TimeValue; // the time in half-seconds
    bool operator==(const ScoreRow&) const = default;
};
using ScoreRows = std::array<ScoreRow, ScoreRowCount>;

struct ScoreListRead {
    ScoreRows Rows;
    bool NoScoresYet = false; // the first row has no name
};

// "<Folder>/Scores.dat" (FileLocations' score folder).
std::string ScoreFilePathName(const std::string& ProgramFolder);
// "<Folder>/Configuration Scores.dat".
std::string ConfigurationScoreFilePathName(const std::string& ScoreFolder);

// Where a configuration's two lists are kept: the default's in the score file under its two
// sections, every other one's in the configurations' file under its key.
struct ScoreListPlace {
    std::string Path;
    std::string HighSection;
    std::string LowSection;
    const std::string& Section(bool High) const { return High ? HighSection : LowSection; }
};
ScoreListPlace ScoreListPlaceOf(const Configuration& C, const std::string& ScoreFolder);

// The configurations other than the default that have a score in the configurations' file,
// in a stable order: board width, height, piece, goal, then rules (the presets in their
// order, custom rules last). Sections whose name no longer reads as a configuration (a file
// edited by hand) are left out, as is one of the default, whose lists are the score file's.
std::vector<Configuration> ConfigurationsWithScores(clsIniFile& IniFile,
                                                    const std::string& ScoreFolder);
// The order of that list.
bool ConfigurationBefore(const Configuration& L, const Configuration& R);

// Clear Score Lists: removes the score file and the configurations' file (through links, as a
// save writes through them); a file that is not there is cleared already. False with *Error
// when one could not be removed.
bool ClearAllScoreLists(const std::string& ScoreFolder, ErrorInfo* Error = nullptr);
// "Name 3", "Moves 10", ...
std::string ScoreKey(const char* Word, int Rank);

// The numbers the ranking compares: the numeric-prefix rule, an empty text counting as 0.
double RowMoves(const ScoreRow& Row);
double RowTime(const ScoreRow& Row);

// Reads the ten rows of Section. A missing file, section or key reads as an empty item.
ScoreListRead ReadScoreList(clsIniFile& IniFile, const std::string& Path,
                            const std::string& Section);
ScoreListRead ReadScoreList(clsIniFile& IniFile, const IniFileContents& Contents,
                            const std::string& Section);

// Inserts a finished game of TotalFilled squares in TotalTime half-seconds into Rows when it
// qualifies and returns its row; returns NotInList (and leaves Rows alone) when it does not.
// High list: more squares rank higher; low list: fewer squares rank higher (an empty row is
// free); on equal squares the shorter time ranks higher, and on equal squares and time the
// earlier entry stays above. Rows below the new one move down, the last one
// drops off, the new row keeps the name that was there, and every filled row gets its rank.
int InsertScore(ScoreRows& Rows, int16_t TotalFilled, int32_t TotalTime, bool HighScore);

// All 30 keys of Section in rank order (Name, Moves, Time for each rank); empty items are
// written as empty values.
std::vector<IniWrite> ScoreListWrites(const std::string& Section, const ScoreRows& Rows);
// Writes them in one replacement of the file; false with *Error when it could not be written.
bool WriteScoreList(clsIniFile& IniFile, const std::string& Path, const std::string& Section,
                    const ScoreRows& Rows, ErrorInfo* Error = nullptr);

// A finished game entered into a list: what SaveScore puts into the file.
struct ScoreEntry {
    int16_t TotalFilled = 0;
    int32_t TotalTime = 0;
    bool HighScore = true; // the high list (else the low list)
    std::string Name;
};
// Stores Entry in its list at Place: with the file locked, the list is read as it is NOW (another
// copy of the program may have added to it since this one showed it), the entry is inserted
// by InsertScore's rule with its name, and the list is written back in one replacement. An
// entry that no longer makes the list leaves the file alone. False with *Error when the file
// could not be written.
bool SaveScore(clsIniFile& IniFile, const ScoreListPlace& Place, const ScoreEntry& Entry,
               ErrorInfo* Error = nullptr);
// The same for the default configuration's lists in the score file at Path.
bool SaveScore(clsIniFile& IniFile, const std::string& Path, const ScoreEntry& Entry,
               ErrorInfo* Error = nullptr);
