// SPDX-License-Identifier: GPL-3.0-or-later
// IniFileFuzz: the readers of INI files from outside (the settings file, chessboard files, the
// score file) on arbitrary bytes, all in memory: every key the program reads, then the writes'
// properties: a group of keys applied in one go gives the bytes that applying them one at a
// time through the file form gives, every line not written keeps its bytes, and a value
// written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/PrivateProfile.h"
#include "scores/ScoreList.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/Globals.h"

namespace {

void Check(bool Holds) {
    if (!Holds) std::abort();
}

// Bytes with every line ended by CR LF (LF or CR LF read, the last line's end supplied).
std::string WithCrLf(std::string_view Bytes) {
    std::string Out;
    while (!Bytes.empty()) {
        const size_t End = Bytes.find('\n');
        std::string_view Line = Bytes.substr(0, End);
        Bytes = End == std::string_view::npos ? std::string_view{} : Bytes.substr(End + 1);
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        Out += Line;
        Out += "\r\n";
    }
    return Out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    Globals = GlobalsModule{};
    Globals.ProgramFolder = "/nonexistent";
    clsIniFile Ini;
    // The input is parsed once here; where a check below starts again from the input's bytes
    // it starts from this parsed form (parsing depends on the bytes alone).
    IniFileContents Contents{"fuzz.ini", true, IniText(Bytes)};
    ReadGameSetup(Ini, Contents);
    ReadChessboardAppearance(Ini, Contents);
    (void)ReadStoredPlacement(Ini, Contents);
    (void)ReadReplaySettings(Ini, Contents);
    (void)ReadScoreList(Ini, Contents, std::string(ScoreFile::HighSection));
    (void)ReadScoreList(Ini, Contents, std::string(ScoreFile::LowSection));

    // The input's own first line names a section and key, so the writes also land in what the
    // input holds, not only in sections of their own.
    const std::string_view First = Bytes.substr(0, std::min(Bytes.find('\n'), size_t{40}));
    const std::string Value = "value " + std::to_string(Size);
    const IniWrite Writes[] = {
        {"Fuzz Section", "Fuzz Key", Value},
        {std::string(First), "Key", " blank first"},
        {"Settings", std::string(First), "x\ry\nz"},
        {"Fuzz Section", "Fuzz Key", Value + "!"},
    };

    // What the input's lines become when written back untouched.
    const std::string Kept = Contents.Text.Bytes();

    // The first one-by-one step reads the input's bytes, which is what was parsed above.
    IniText FirstStep = Contents.Text;
    IniText AllAtOnce = std::move(Contents.Text);
    std::string OneByOne(Bytes);
    for (const IniWrite& W : Writes) {
        const bool Stored = AllAtOnce.Set(W.Section, W.Key, W.Value);
        // Each step reads the bytes the previous step wrote, as a file write would.
        IniText Step = &W == &Writes[0] ? std::move(FirstStep) : IniText(OneByOne);
        Check(Step.Set(W.Section, W.Key, W.Value) == Stored);
        if (Stored) OneByOne = Step.Bytes();
    }
    const std::string Written = AllAtOnce.Bytes();
    Check(Written == OneByOne);
    // Writing what was read gives the same bytes again.
    Check(IniText(Written).Bytes() == Written);

    std::string Back;
    Check(AllAtOnce.Get("Fuzz Section", "Fuzz Key", "", Back, clsIniFile::ReadBufferSize) > 0);
    Check(Back == Value + "!");

    // Lines are kept byte for byte, whatever their encoding: only their ends become CR LF.
    // A UTF-8 mark at the start is set aside and written back first.
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (Bytes.substr(0, Mark.size()) == Mark)
        Check(Kept == std::string(Mark) + WithCrLf(Bytes.substr(Mark.size())));
    else
        Check(Kept == WithCrLf(Bytes));
    return 0;
}
