// SPDX-License-Identifier: GPL-3.0-or-later
// GameStatistics: the statistics file's lines, its bounds, its safe reading and writing, and the
// figures of a configuration.
#include "stats/GameStatistics.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "game/Configuration.h"
#include "platform/SafeWrite.h"
#include "shared/FileLocations.h"
#include "shared/ProgramFolder.h"

namespace {

// Each record line is split at this character and must give exactly FieldCount fields. The field
// order is fixed twice, in FormatStatistics and in ParseRecord, so a change of layout has to touch
// both; a line with any other number of fields makes ParseStatistics refuse the whole file.
constexpr char Separator = '\t';
constexpr size_t FieldCount = 10;

// The whole field must be one number that fits the type. from_chars takes no leading blank or plus
// sign and reports an out-of-range value, and comparing the end pointer refuses trailing
// characters, so "12x" fails although 12 was read.
template <typename Number> bool ReadField(std::string_view Text, Number& Out) {
    if (Text.empty()) return false;
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Out);
    return Result.ec == std::errc() && Result.ptr == End;
}

bool ReadFlag(std::string_view Text, bool& Out) {
    if (Text != "0" && Text != "1") return false;
    Out = Text == "1";
    return true;
}

// Empty fields are kept, so a missing value shifts nothing: two separators in a row give an empty
// field, which the readers then refuse. An empty line gives one empty field. The views point into
// Line and are valid only as long as its text is.
std::vector<std::string_view> SplitFields(std::string_view Line) {
    std::vector<std::string_view> Fields;
    size_t From = 0;
    while (true) {
        const size_t At = Line.find(Separator, From);
        Fields.push_back(Line.substr(From, At == std::string_view::npos ? At : At - From));
        if (At == std::string_view::npos) return Fields;
        From = At + 1;
    }
}

// Every field read and consistent with the configuration's board.
std::optional<GameRecord> ParseRecord(std::string_view Line) {
    const std::vector<std::string_view> F = SplitFields(Line);
    if (F.size() != FieldCount) return std::nullopt;
    GameRecord R;
    R.Key = std::string(F[0]);
    const std::optional<Configuration> C = ParseConfigurationKey(R.Key);
    // Only the key as this program writes it: one configuration, one key.
    if (!C || ConfigurationKey(*C) != R.Key) return std::nullopt;
    // The board size comes from the record's own key and bounds every count and square below.
    // FiguresOf uses these values as indices without checking them again.
    const int Squares = C->TheVariant.Squares();
    if (!ReadField(F[1], R.Stamp) || !ReadField(F[2], R.Filled) || !ReadField(F[3], R.Time) ||
        !ReadFlag(F[4], R.Ended) || !ReadFlag(F[5], R.Completed) || !ReadFlag(F[6], R.Helped) ||
        !ReadField(F[7], R.EndSquare) || !ReadField(F[8], R.LostMove) ||
        !ReadField(F[9], R.LostSquare))
        return std::nullopt;
    const auto OnBoard = [Squares](int Square) { return Square >= 0 && Square < Squares; };
    if (R.Filled < 1 || R.Filled > Squares || R.Time < 0 || !OnBoard(R.EndSquare))
        return std::nullopt;
    // A completed game must also have ended and have filled every square, so a contradictory line
    // counts as damage.
    if (R.Completed && (!R.Ended || R.Filled != Squares)) return std::nullopt;
    if (R.LostMove < GameRecord::UnknownLoss || R.LostMove > R.Filled) return std::nullopt;
    // A square goes with a loss only when the losing move is known (1 or more); for NotLost and
    // UnknownLoss it must be exactly -1.
    if (R.LostMove >= 1 ? !OnBoard(R.LostSquare) : R.LostSquare != -1) return std::nullopt;
    if (R.Completed && R.LostMove != GameRecord::NotLost) return std::nullopt;
    return R;
}

bool IsFileNotFound(const ErrorInfo& Error) {
    return Error.Number == MakeError(ErrorKind::FileNotFound).Number;
}

// Renames the damaged file that Path names (through its links) to the same name with the
// damaged suffix, replacing an earlier one.
bool SetAside(const std::string& Path, StatisticsLoad& Load) {
    // The rename works on the file that the links lead to, so a link at Path stays in place and
    // the next write can still go through it.
    std::string Target;
    if (!WriteTargetOf(Path, Target, &Load.Error)) return false;
    const std::string Aside = Target + StatisticsFile::DamagedSuffix;
    if (std::rename(Target.c_str(), Aside.c_str()) != 0) {
        Load.Error = ErrorFromErrno(errno);
        return false;
    }
    Load.SetAside = true;
    Load.SetAsidePath = Aside;
    return true;
}

// The records of the text read, or the damaged file set aside.
StatisticsLoad Interpret(const std::string& Path, bool Read, const std::string& Text,
                         const ErrorInfo& ReadError) {
    StatisticsLoad Load;
    if (!Read) {
        // A failed read has three outcomes: a missing file is simply no records, a file that is
        // too large is set aside like a damaged one, and anything else leaves the file where it is
        // and reports ReadFailed.
        const bool TooLarge = ReadError.Number == FileTooLargeError().Number;
        if (IsFileNotFound(ReadError)) return Load;
        if (!TooLarge || !SetAside(Path, Load)) {
            Load.ReadFailed = true;
            // When setting aside a file that is too large has failed, SetAside has already stored
            // the reason in Load.Error, and the read error must not overwrite it.
            if (!TooLarge) Load.Error = ReadError;
        }
        return Load;
    }
    if (std::optional<std::vector<GameRecord>> Records = ParseStatistics(Text)) {
        Load.Records = std::move(*Records);
        return Load;
    }
    if (!SetAside(Path, Load)) Load.ReadFailed = true;
    return Load;
}

// Reads, changes and writes the file under its lock.
template <typename Change> StatisticsWrite UpdateStatistics(const std::string& Path, Change How) {
    StatisticsWrite Result;
    CreateKeptFolderFor(Path);
    FileUpdateLock Lock;
    // The lock is taken before the read, so that a change made by another holder of it cannot fall
    // between this read and the write and be lost.
    if (!Lock.Lock(Path, &Result.Error)) return Result;
    std::string Text;
    ErrorInfo ReadError;
    const bool Read = ReadWholeFile(Path, Text, &ReadError);
    Result.Load = Interpret(Path, Read, Text, ReadError);
    // Stopping here keeps a file that exists but could not be read from being replaced by one
    // holding only the new change.
    if (Result.Load.ReadFailed) {
        Result.Error = Result.Load.Error;
        Lock.ReleaseAfterFailure();
        return Result;
    }
    // How works on a copy, so Result.Load still tells what the file held before the change.
    // Bounding comes after it, so that a record just added counts as the newest.
    std::vector<GameRecord> Records = Result.Load.Records;
    How(Records);
    BoundStatistics(Records);
    Result.Written = SafeWriteFile(Path, FormatStatistics(Records), &Result.Error);
    if (!Result.Written) Lock.ReleaseAfterFailure();
    return Result;
}

} // namespace

std::string FormatStatistics(const std::vector<GameRecord>& Records) {
    std::string Text = StatisticsFile::FirstLine;
    Text += "\r\n";
    for (const GameRecord& R : Records) {
        const auto Add = [&Text](const auto& Value) {
            Text += std::to_string(Value);
            Text += Separator;
        };
        Text += R.Key;
        Text += Separator;
        Add(R.Stamp);
        Add(R.Filled);
        Add(R.Time);
        // Flags go out as 0 or 1, the only texts ReadFlag accepts.
        Add(int{R.Ended});
        Add(int{R.Completed});
        Add(int{R.Helped});
        Add(R.EndSquare);
        Add(R.LostMove);
        // The last field has no separator after it, which would otherwise make an eleventh, empty
        // field.
        Text += std::to_string(R.LostSquare);
        Text += "\r\n";
    }
    return Text;
}

std::optional<std::vector<GameRecord>> ParseStatistics(std::string_view Text) {
    std::vector<GameRecord> Records;
    if (Text.empty()) return Records;
    bool First = true;
    while (!Text.empty()) {
        const size_t End = Text.find('\n');
        if (End == std::string_view::npos) return std::nullopt; // cut off in a line
        std::string_view Line = Text.substr(0, End);
        Text.remove_prefix(End + 1);
        // A line that ends in LF alone is accepted as well as one with CR LF.
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        if (First) {
            if (Line != StatisticsFile::FirstLine) return std::nullopt;
            First = false;
            continue;
        }
        std::optional<GameRecord> Record = ParseRecord(Line);
        // One bad line, even a blank one, refuses the whole text instead of being skipped;
        // otherwise the next update would silently write the file back without it.
        if (!Record) return std::nullopt;
        Records.push_back(std::move(*Record));
    }
    if (First) return std::nullopt;
    return Records;
}

void BoundStatistics(std::vector<GameRecord>& Records) {
    // From the newest back: a record beyond its configuration's bound, or the whole bound, goes.
    std::map<std::string, size_t> Kept;
    std::vector<bool> Keep(Records.size(), false);
    size_t KeptAll = 0;
    // The test comes before the decrement, so the unsigned index ends cleanly at 0. Records older
    // than the point where KeptInAll is reached keep their false mark and go.
    for (size_t I = Records.size(); I-- > 0 && KeptAll < StatisticsFile::KeptInAll;) {
        size_t& Of = Kept[Records[I].Key];
        // A record over its configuration's bound does not count towards KeptInAll, so a
        // much-played configuration cannot crowd out the others.
        if (Of >= StatisticsFile::KeptPerConfiguration) continue;
        ++Of;
        ++KeptAll;
        Keep[I] = true;
    }
    // The kept records are moved forward in one pass, which preserves their oldest-first order.
    size_t To = 0;
    for (size_t I = 0; I < Records.size(); ++I) {
        if (!Keep[I]) continue;
        if (To != I) Records[To] = std::move(Records[I]); // never onto itself, which empties it
        ++To;
    }
    Records.resize(To);
}

std::string StatisticsFilePathName(const std::string& ScoreFolder) {
    return JoinPath(ScoreFolder, StatisticsFile::FileName);
}

StatisticsLoad LoadStatistics(const std::string& Path) {
    std::string Text;
    ErrorInfo ReadError;
    const bool Read = ReadWholeFile(Path, Text, &ReadError);
    return Interpret(Path, Read, Text, ReadError);
}

StatisticsWrite RecordGame(const std::string& Path, const GameRecord& Record, bool Again) {
    return UpdateStatistics(Path, [&](std::vector<GameRecord>& Records) {
        // The newest of that configuration and stamp: two games may end in one second.
        const auto Same = std::find_if(Records.rbegin(), Records.rend(), [&](const GameRecord& R) {
            return R.Key == Record.Key && R.Stamp == Record.Stamp;
        });
        // Replacing in place leaves the record's position, and so its age in the file, unchanged.
        // If it is no longer there, for instance after a clear, it is added as the newest.
        if (Again && Same != Records.rend())
            *Same = Record;
        else
            Records.push_back(Record);
    });
}

StatisticsWrite ClearStatistics(const std::string& Path, const std::string& Key) {
    return UpdateStatistics(Path, [&Key](std::vector<GameRecord>& Records) {
        std::erase_if(Records, [&Key](const GameRecord& R) { return Key.empty() || R.Key == Key; });
    });
}

ConfigurationFigures FiguresOf(const std::vector<GameRecord>& Records, const std::string& Key) {
    ConfigurationFigures F;
    F.Key = Key;
    const std::optional<Configuration> C = ParseConfigurationKey(Key);
    // For a key that does not read, the board stays 0 by 0 and the lists empty, and FilledBars
    // then gives no bars.
    if (!C) return F;
    F.Width = C->TheVariant.Width();
    F.Height = C->TheVariant.Height();
    const int Squares = F.Width * F.Height;
    // Indexed by the number of squares filled, 0 to Squares, hence one entry more than the
    // per-square lists.
    F.FilledCounts.assign(static_cast<size_t>(Squares) + 1, 0);
    F.EndedOn.assign(static_cast<size_t>(Squares), 0);
    F.LostOn.assign(static_cast<size_t>(Squares), 0);
    std::vector<int32_t> Times;
    for (const GameRecord& R : Records) {
        if (R.Key != Key) continue;
        ++F.Played;
        F.Completed += R.Completed ? 1 : 0;
        F.Helped += R.Helped ? 1 : 0;
        F.Unfinished += R.Ended ? 0 : 1;
        if (R.Completed && !R.Helped) Times.push_back(R.Time);
        // On equal squares and equal time the earlier game stays.
        if (R.Filled > F.LongestFilled || (R.Filled == F.LongestFilled && R.Time < F.LongestTime)) {
            F.LongestFilled = R.Filled;
            F.LongestTime = R.Time;
        }
        ++F.FilledCounts[static_cast<size_t>(R.Filled)];
        ++F.EndedOn[static_cast<size_t>(R.EndSquare)];
        if (R.LostMove >= 1) ++F.LostOn[static_cast<size_t>(R.LostSquare)];
        F.LostUnknown += R.LostMove == GameRecord::UnknownLoss ? 1 : 0;
        F.FilledOverTime.push_back(R.Filled);
    }
    if (!Times.empty()) {
        std::sort(Times.begin(), Times.end());
        const size_t Middle = Times.size() / 2;
        F.BestTime = Times.front();
        // For the times 10, 20, 25 and 40, Middle is 2 and the median (20 + 25) / 2 = 22. The sum
        // is taken in 64 bits because two 32-bit times could overflow.
        F.MedianTime = Times.size() % 2 == 1
                           ? Times[Middle]
                           : static_cast<int32_t>((int64_t{Times[Middle - 1]} + Times[Middle]) / 2);
    }
    return F;
}

// With records of A, B, A, C from oldest to newest and First B, the result is B, C, A.
std::vector<std::string> RecordedConfigurations(const std::vector<GameRecord>& Records,
                                                const std::string& First) {
    std::vector<std::string> Keys{First};
    // From the newest back, each key where it is first seen.
    for (size_t I = Records.size(); I-- > 0;)
        if (std::find(Keys.begin(), Keys.end(), Records[I].Key) == Keys.end())
            Keys.push_back(Records[I].Key);
    return Keys;
}

std::vector<FilledBar> FilledBars(const ConfigurationFigures& Figures, int MaxBars) {
    std::vector<FilledBar> Bars;
    const int Squares = Figures.Width * Figures.Height;
    if (Squares <= 0 || MaxBars <= 0) return Bars;
    // The width is rounded up so that the bars never exceed MaxBars, though there may be fewer.
    // For 64 squares and 12 bars it is 75 / 12 = 6, which gives 11 bars, the last covering only 61
    // to 64.
    const int Width = (Squares + MaxBars - 1) / MaxBars;
    for (int From = 1; From <= Squares; From += Width) {
        FilledBar Bar{From, std::min(Squares, From + Width - 1), 0};
        for (int N = Bar.From; N <= Bar.To; ++N)
            Bar.Games += Figures.FilledCounts[static_cast<size_t>(N)];
        Bars.push_back(Bar);
    }
    return Bars;
}
