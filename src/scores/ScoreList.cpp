// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreList: reading, ranking and writing the rows of the high and low score lists.
#include "scores/ScoreList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <tuple>

#include "game/GameState.h"
#include "platform/PrivateProfile.h"
#include "platform/SafeWrite.h"
#include "settings/clsIniFile.h"
#include "shared/NumberRead.h"
#include "shared/ProgramFolder.h"

std::string ScoreFilePathName(const std::string& ProgramFolder) {
    return JoinPath(ProgramFolder, ScoreFile::FileName);
}

std::string ConfigurationScoreFilePathName(const std::string& ScoreFolder) {
    return JoinPath(ScoreFolder, ScoreFile::ConfigurationFileName);
}

ScoreListPlace ScoreListPlaceOf(const Configuration& C, const std::string& ScoreFolder) {
    if (C.IsDefault())
        return {ScoreFilePathName(ScoreFolder), ScoreFile::HighSection, ScoreFile::LowSection};
    const std::string Key = ConfigurationKey(C) + ScoreFile::SectionSeparator;
    return {ConfigurationScoreFilePathName(ScoreFolder), Key + ScoreFile::HighSection,
            Key + ScoreFile::LowSection};
}

bool ConfigurationBefore(const Configuration& L, const Configuration& R) {
    const auto Order = [](const Configuration& C) {
        const Variant& V = C.TheVariant;
        return std::tuple(V.Width(), V.Height(), static_cast<int>(V.Kind()), FormatPiece(V.Piece()),
                          static_cast<int>(C.Goal), static_cast<int>(C.Preset()),
                          FormatGoalAndRules(C.Goal, C.Rules));
    };
    return Order(L) < Order(R);
}

std::vector<Configuration> ConfigurationsWithScores(clsIniFile& IniFile,
                                                    const std::string& ScoreFolder) {
    const IniFileContents Contents =
        IniFile.ReadIniFile(ConfigurationScoreFilePathName(ScoreFolder));
    std::vector<Configuration> Found;
    for (const std::string& Section : Contents.Text.SectionNames()) {
        const size_t Cut = Section.rfind(ScoreFile::SectionSeparator);
        if (Cut == std::string::npos) continue;
        const std::string_view List = std::string_view(Section).substr(
            Cut + std::char_traits<char>::length(ScoreFile::SectionSeparator));
        const bool Known = std::ranges::any_of(
            std::array{ScoreFile::HighSection, ScoreFile::LowSection}, [&](const char* Name) {
                return List.size() == std::char_traits<char>::length(Name) &&
                       std::equal(List.begin(), List.end(), Name, [](char A, char B) {
                           return std::tolower(static_cast<unsigned char>(A)) ==
                                  std::tolower(static_cast<unsigned char>(B));
                       });
            });
        if (!Known) continue;
        const auto C = ParseConfigurationKey(std::string_view(Section).substr(0, Cut));
        if (!C || C->IsDefault()) continue;
        if (std::ranges::find(Found, *C) != Found.end()) continue;
        // A section without a single score is no list to offer.
        if (ReadScoreList(IniFile, Contents, Section).Rows[0].MovesText.empty()) continue;
        Found.push_back(*C);
    }
    std::ranges::stable_sort(Found, ConfigurationBefore);
    return Found;
}

bool ClearAllScoreLists(const std::string& ScoreFolder, ErrorInfo* Error) {
    // A file that is not there is as clear as it can be.
    const int Missing = MakeError(ErrorKind::FileNotFound).Number;
    bool Cleared = true;
    for (const std::string& Path :
         {ScoreFilePathName(ScoreFolder), ConfigurationScoreFilePathName(ScoreFolder)}) {
        ErrorInfo Failure;
        if (RemoveFileThroughLinks(Path, &Failure) || Failure.Number == Missing) continue;
        if (Cleared && Error) *Error = Failure;
        Cleared = false;
    }
    return Cleared;
}

std::string ScoreKey(const char* Word, int Rank) {
    // Built in place: a list read asks for thirty keys.
    char Digits[12];
    const char* End = std::to_chars(Digits, Digits + sizeof Digits, Rank).ptr;
    std::string Key(Word);
    Key += ' ';
    Key.append(Digits, static_cast<size_t>(End - Digits));
    return Key;
}

double RowMoves(const ScoreRow& Row) { return RoundHalfEven(ReadNumber(Row.MovesText)); }
double RowTime(const ScoreRow& Row) { return RoundHalfEven(ReadNumber(Row.TimeValue)); }

namespace {

std::string RankText(int Index) { return std::to_string(Index + 1) + "."; }

} // namespace

ScoreListRead ReadScoreList(clsIniFile& IniFile, const std::string& Path,
                            const std::string& Section) {
    return ReadScoreList(IniFile, IniFile.ReadIniFile(Path), Section);
}

ScoreListRead ReadScoreList(clsIniFile& IniFile, const IniFileContents& Contents,
                            const std::string& Section) {
    // The thirty keys, made once: every read of a list asks for all of them.
    struct RowKeys {
        std::string Name, Moves, Time;
    };
    static const auto Keys = [] {
        std::array<RowKeys, ScoreRowCount> All;
        for (int I = 0; I < ScoreRowCount; ++I)
            All[static_cast<size_t>(I)] = {ScoreKey(ScoreFile::NameWord, I + 1),
                                           ScoreKey(ScoreFile::MovesWord, I + 1),
                                           ScoreKey(ScoreFile::TimeWord, I + 1)};
        return All;
    }();
    ScoreListRead Result;
    for (int I = 0; I < ScoreRowCount; ++I) {
        ScoreRow& Row = Result.Rows[I];
        const RowKeys& Key = Keys[static_cast<size_t>(I)];
        std::string Value;
        if (IniFile.ReadIniFileValue(Contents, Section, Key.Name, Value)) {
            Row.Name = Value;
            Row.RankText = RankText(I);
        }

        Value.clear();
        IniFile.ReadIniFileValue(Contents, Section, Key.Moves, Value);
        Row.MovesText = Value;

        Value.clear();
        if (IniFile.ReadIniFileValue(Contents, Section, Key.Time, Value)) {
            // A time that no game can take (beyond 32 bits, or below zero) comes only from a
            // damaged file; it reads like a missing one rather than as a nonsense time.
            int32_t Time = 0;
            if (ToInt32(ReadNumber(Value), Time) && Time >= 0) {
                Row.TimeText = GameState::TimeString(Time);
                Row.TimeValue = std::to_string(Time);
            }
        }
    }
    Result.NoScoresYet = Result.Rows[0].Name.empty();
    return Result;
}

int InsertScore(ScoreRows& Rows, int16_t TotalFilled, int32_t TotalTime, bool HighScore) {
    const double F = TotalFilled;
    const double T = TotalTime;
    int K;
    if (HighScore) {
        K = ScoreRowCount;
        while (K > 0 && RowMoves(Rows[K - 1]) < F) --K;
        while (K > 0 && RowMoves(Rows[K - 1]) == F && RowTime(Rows[K - 1]) > T) --K;
    } else {
        K = 0;
        while (K < ScoreRowCount && RowMoves(Rows[K]) > 0 && RowMoves(Rows[K]) < F) ++K;
        while (K < ScoreRowCount && RowMoves(Rows[K]) == F && RowTime(Rows[K]) <= T) ++K;
    }
    if (K == NotInList) return NotInList;

    for (int J = ScoreRowCount - 1; J > K; --J) {
        Rows[J].Name = Rows[J - 1].Name;
        Rows[J].MovesText = Rows[J - 1].MovesText;
        Rows[J].TimeValue = Rows[J - 1].TimeValue;
        Rows[J].TimeText = Rows[J - 1].TimeText;
    }
    Rows[K].MovesText = std::to_string(TotalFilled);
    Rows[K].TimeText = GameState::TimeString(TotalTime);
    Rows[K].TimeValue = std::to_string(TotalTime);
    for (int I = 0; I < ScoreRowCount; ++I)
        Rows[I].RankText = Rows[I].MovesText.empty() ? std::string() : RankText(I);
    return K;
}

std::vector<IniWrite> ScoreListWrites(const std::string& Section, const ScoreRows& Rows) {
    std::vector<IniWrite> Writes;
    Writes.reserve(3 * ScoreRowCount);
    for (int I = 0; I < ScoreRowCount; ++I) {
        const int Rank = I + 1;
        Writes.push_back({Section, ScoreKey(ScoreFile::NameWord, Rank), Rows[I].Name});
        Writes.push_back({Section, ScoreKey(ScoreFile::MovesWord, Rank), Rows[I].MovesText});
        Writes.push_back({Section, ScoreKey(ScoreFile::TimeWord, Rank), Rows[I].TimeValue});
    }
    return Writes;
}

bool WriteScoreList(clsIniFile& IniFile, const std::string& Path, const std::string& Section,
                    const ScoreRows& Rows, ErrorInfo* Error) {
    return IniFile.WriteIniFileValues(Path, ScoreListWrites(Section, Rows), Error);
}

bool SaveScore(clsIniFile& IniFile, const std::string& Path, const ScoreEntry& Entry,
               ErrorInfo* Error) {
    return SaveScore(IniFile, {Path, ScoreFile::HighSection, ScoreFile::LowSection}, Entry, Error);
}

bool SaveScore(clsIniFile& IniFile, const ScoreListPlace& Place, const ScoreEntry& Entry,
               ErrorInfo* Error) {
    const std::string& Section = Place.Section(Entry.HighScore);
    return IniFile.UpdateIniFile(
        Place.Path,
        [&](const IniFileContents& Now, std::vector<IniWrite>& Writes) {
            ScoreRows Rows = ReadScoreList(IniFile, Now, Section).Rows;
            const int Row = InsertScore(Rows, Entry.TotalFilled, Entry.TotalTime, Entry.HighScore);
            if (Row == NotInList) return;
            Rows[Row].Name = Entry.Name;
            Writes = ScoreListWrites(Section, Rows);
        },
        Error);
}
