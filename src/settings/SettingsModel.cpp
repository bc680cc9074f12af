// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsModel: table-driven reading and writing of the settings groups.
#include "settings/SettingsModel.h"

#include <array>
#include <optional>
#include <type_traits>

#include "shared/FileLocations.h"
#include "shared/NumberRead.h"
#include "shared/ProgramFolder.h"

namespace {

using S = SettingId;

std::string Str(std::string_view View) { return std::string(View); }

bool ReadText(clsIniFile& Ini, const IniFileContents& Contents, const SettingEntry& Entry,
              std::string& Text) {
    return Ini.ReadIniFileValue(Contents, Entry.Section, Entry.Key, Text);
}

void ReadTextSetting(const SettingEntry& Entry, bool Read, const std::string& Text,
                     std::string& Variable) {
    if (Read) {
        Variable = Text;
        return;
    }
    // The default folder in the form of a chosen one, with its separator, so that both folder
    // settings are written alike.
    Variable = Entry.Rule == ReadRule::FolderOrProgram
                   ? AsStoredFolder(CurrentFileLocations().DefaultDirectory)
                   : Str(Entry.DefaultText);
}

void ReadBooleanSetting(const SettingEntry& Entry, bool Read, const std::string& Text,
                        bool& Variable) {
    if (!Read)
        Variable = Entry.DefaultNumber != 0;
    else if (Entry.Rule == ReadRule::ExactOne)
        Variable = Text == "1";
    else
        Variable = ReadNumber(Text) != 0.0;
}

template <typename Int> bool ToWhole(double Value, Int& Result) {
    if constexpr (std::is_same_v<Int, int16_t>)
        return ToInt16(Value, Result);
    else
        return ToInt32(Value, Result);
}

template <typename Int>
void ReadNumberSetting(const SettingEntry& Entry, bool Read, const std::string& Text,
                       Int& Variable) {
    const Int Default = static_cast<Int>(Entry.DefaultNumber);
    if (!Read) {
        Variable = Default;
        return;
    }
    const double Value = ReadNumber(Text);
    switch (Entry.Rule) {
    case ReadRule::AboveLowAtMost:
        // Compared before rounding, so the accepted values always fit the variable.
        if (Value > Entry.Low && Value <= Entry.High)
            ToWhole(Value, Variable);
        else
            Variable = Default;
        return;
    case ReadRule::Within: {
        Int Whole = Variable;
        if (!ToWhole(Value, Whole)) return; // does not fit: keep what it had
        Variable = (Whole >= Entry.Low && Whole <= Entry.High) ? Whole : Default;
        return;
    }
    default:
        ToWhole(Value, Variable); // does not fit: keep what it had
        return;
    }
}

std::string Decimal(long long Value) { return std::to_string(Value); }

IniWrite WriteOf(SettingId Id, std::string Text) {
    const SettingEntry& Entry = Setting(Id);
    return {Str(Entry.Section), Str(Entry.Key), std::move(Text)};
}

void AddSettings(std::vector<IniWrite>& Writes, std::span<const SettingId> Ids) {
    for (const SettingId Id : Ids) Writes.push_back(WriteOf(Id, SettingText(Id)));
}

std::string FormNumber(WriteForm Form, long long Value) {
    switch (Form) {
    case WriteForm::OneZero: return Value != 0 ? "1" : "0";
    // Appended: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
    case WriteForm::BlankDecimal: return std::string(" ").append(Decimal(Value));
    default: return Decimal(Value);
    }
}

constexpr std::array PlacementReadOrder{S::Left, S::Top, S::Height, S::Width, S::State};

} // namespace

std::string IniFilePathIn(const std::string& ProgramFolder) {
    return JoinPath(ProgramFolder, Str(IniFileName));
}

void ReadSettingInto(clsIniFile& Ini, const std::string& IniPath, SettingId Id) {
    ReadSettingInto(Ini, Ini.ReadIniFile(IniPath), Id);
}

void ReadSettingInto(clsIniFile& Ini, const IniFileContents& Contents, SettingId Id) {
    const SettingEntry& Entry = Setting(Id);
    if (std::holds_alternative<std::monostate>(Entry.Target)) return;
    std::string Text;
    const bool Read = ReadText(Ini, Contents, Entry, Text);
    std::visit(
        [&](auto Member) {
            using M = decltype(Member);
            if constexpr (std::is_same_v<M, std::string GlobalsModule::*>)
                ReadTextSetting(Entry, Read, Text, Globals.*Member);
            else if constexpr (std::is_same_v<M, bool GlobalsModule::*>)
                ReadBooleanSetting(Entry, Read, Text, Globals.*Member);
            else if constexpr (std::is_same_v<M, int16_t GlobalsModule::*> ||
                               std::is_same_v<M, int32_t GlobalsModule::*>)
                ReadNumberSetting(Entry, Read, Text, Globals.*Member);
        },
        Entry.Target);
}

void ReadGameSetup(clsIniFile& Ini, const std::string& IniPath) {
    ReadGameSetup(Ini, Ini.ReadIniFile(IniPath));
}

void ReadGameSetup(clsIniFile& Ini, const IniFileContents& Contents) {
    for (const SettingEntry& Entry : SettingsTable()) ReadSettingInto(Ini, Contents, Entry.Id);
}

std::span<const SettingId> ChessboardAppearanceKeys() {
    return WriteOrder(SettingWriter::Chessboard);
}

void ReadChessboardAppearance(clsIniFile& Ini, const std::string& ChessboardPath) {
    ReadChessboardAppearance(Ini, Ini.ReadIniFile(ChessboardPath));
}

void ReadChessboardAppearance(clsIniFile& Ini, const IniFileContents& Contents) {
    // The frame width comes first: the board is placed by it at once.
    for (const SettingId Id : ChessboardReadOrder()) ReadSettingInto(Ini, Contents, Id);
}

std::vector<IniWrite> ChessboardAppearanceWrites() {
    std::vector<IniWrite> Writes;
    AddSettings(Writes, WriteOrder(SettingWriter::Chessboard));
    return Writes;
}

bool WriteChessboardFile(clsIniFile& Ini, const std::string& ChessboardPath, ErrorInfo* Error) {
    return Ini.WriteIniFileValues(ChessboardPath, ChessboardAppearanceWrites(), Error, true);
}

bool WriteChessboardAppearance(clsIniFile& Ini, const std::string& IniPath, ErrorInfo* Error) {
    return Ini.WriteIniFileValues(IniPath, ChessboardAppearanceWrites(), Error);
}

std::vector<IniWrite> ExitSettingsWrites(const WindowPlacementValues& Placement) {
    std::vector<IniWrite> Writes;
    // The window placement comes from the window, not from Globals. A minimised window
    // leaves the stored state as it was; an unknown position leaves Left and Top.
    auto Placed = [&](SettingId Id) -> std::optional<int> {
        switch (Id) {
        case S::State:
            if (Placement.Minimised) return std::nullopt;
            return Placement.State;
        case S::Left:
            if (!Placement.PositionKnown) return std::nullopt;
            return Placement.Left;
        case S::Top:
            if (!Placement.PositionKnown) return std::nullopt;
            return Placement.Top;
        case S::Height: return Placement.Height;
        case S::Width: return Placement.Width;
        default: return std::nullopt;
        }
    };
    for (const SettingId Id : WriteOrder(SettingWriter::Exit)) {
        if (!std::holds_alternative<std::monostate>(Setting(Id).Target)) {
            AddSettings(Writes, std::array{Id});
            continue;
        }
        if (const std::optional<int> Value = Placed(Id))
            Writes.push_back(WriteOf(Id, FormNumber(Setting(Id).Form, *Value)));
    }
    return Writes;
}

bool WriteExitSettings(clsIniFile& Ini, const std::string& IniPath,
                       const WindowPlacementValues& Placement, ErrorInfo* Error) {
    return Ini.WriteIniFileValues(IniPath, ExitSettingsWrites(Placement), Error);
}

bool WriteChessboardOpenSettings(clsIniFile& Ini, const std::string& IniPath,
                                 const WindowPlacementValues& Placement, ErrorInfo* Error) {
    std::vector<IniWrite> Writes = ChessboardAppearanceWrites();
    for (IniWrite& W : ExitSettingsWrites(Placement)) Writes.push_back(std::move(W));
    return Ini.WriteIniFileValues(IniPath, Writes, Error);
}

bool WritePreferencesSettings(clsIniFile& Ini, const std::string& IniPath, ErrorInfo* Error) {
    std::vector<IniWrite> Writes;
    AddSettings(Writes, WriteOrder(SettingWriter::Preferences));
    return Ini.WriteIniFileValues(IniPath, Writes, Error);
}

bool WriteSingleSetting(clsIniFile& Ini, const std::string& IniPath, SettingId Id,
                        ErrorInfo* Error) {
    std::vector<IniWrite> Writes;
    AddSettings(Writes, std::array{Id});
    return Ini.WriteIniFileValues(IniPath, Writes, Error);
}

StoredPlacement ReadStoredPlacement(clsIniFile& Ini, const std::string& IniPath) {
    return ReadStoredPlacement(Ini, Ini.ReadIniFile(IniPath));
}

StoredPlacement ReadStoredPlacement(clsIniFile& Ini, const IniFileContents& Contents) {
    StoredPlacement Stored;
    auto Slot = [&](SettingId Id) -> std::pair<bool*, int*> {
        switch (Id) {
        case S::Left: return {&Stored.HasLeft, &Stored.Left};
        case S::Top: return {&Stored.HasTop, &Stored.Top};
        case S::Height: return {&Stored.HasHeight, &Stored.Height};
        case S::Width: return {&Stored.HasWidth, &Stored.Width};
        default: return {&Stored.HasState, &Stored.State};
        }
    };
    for (const SettingId Id : PlacementReadOrder) {
        std::string Text;
        if (!ReadText(Ini, Contents, Setting(Id), Text)) continue;
        int32_t Value = 0;
        if (!ToInt32(ReadNumber(Text), Value)) continue;
        auto [Has, Where] = Slot(Id);
        *Has = true;
        *Where = Value;
    }
    return Stored;
}

ReplaySettings ReadReplaySettings(clsIniFile& Ini, const std::string& IniPath) {
    return ReadReplaySettings(Ini, Ini.ReadIniFile(IniPath));
}

ReplaySettings ReadReplaySettings(clsIniFile& Ini, const IniFileContents& Contents) {
    ReplaySettings Replay;
    const SettingEntry& Speed = Setting(S::AdvanceSpeed);
    std::string Text;
    if (ReadText(Ini, Contents, Speed, Text)) {
        const double Value = ReadNumber(Text);
        Replay.SpeedText =
            (Value > Speed.Low && Value <= Speed.High) ? Text : Str(Speed.DefaultText);
    } else {
        Replay.SpeedText = Str(Speed.DefaultText);
    }
    const SettingEntry& Mode = Setting(S::Advancement);
    if (!ReadText(Ini, Contents, Mode, Text)) Text = Str(Mode.DefaultText);
    Replay.Manual = ReadNumber(Text) != 0.0;
    return Replay;
}

void WriteReplaySettings(clsIniFile& Ini, const std::string& IniPath,
                         const ReplaySettings& Replay) {
    const IniWrite Writes[] = {
        WriteOf(S::AdvanceSpeed, Replay.SpeedText),
        WriteOf(S::Advancement, FormNumber(Setting(S::Advancement).Form, Replay.Manual ? 1 : 0)),
    };
    Ini.WriteIniFileValues(IniPath, Writes);
}

std::string SettingText(SettingId Id) {
    const SettingEntry& Entry = Setting(Id);
    return std::visit(
        [&](auto Member) -> std::string {
            using M = decltype(Member);
            if constexpr (std::is_same_v<M, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<M, std::string GlobalsModule::*>)
                return Globals.*Member;
            else
                return FormNumber(Entry.Form, static_cast<long long>(Globals.*Member));
        },
        Entry.Target);
}
