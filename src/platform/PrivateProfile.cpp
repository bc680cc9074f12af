// SPDX-License-Identifier: GPL-3.0-or-later
// PrivateProfile: INI text as lines, looking keys up, setting keys, and whole-file updates.
#include "platform/PrivateProfile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/SafeWrite.h"
#include "shared/TextEncoding.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

std::string_view Trim(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    return Text;
}

// ASCII letters folded to lower case by table: names are compared byte by byte on every read.
constexpr std::array<unsigned char, 256> LowerBytes = [] {
    std::array<unsigned char, 256> Table{};
    for (int C = 0; C < 256; ++C)
        Table[static_cast<size_t>(C)] =
            static_cast<unsigned char>((C >= 'A' && C <= 'Z') ? C - 'A' + 'a' : C);
    return Table;
}();

unsigned char Lower(char C) { return LowerBytes[static_cast<unsigned char>(C)]; }

bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}

// A hash of a name folded to lower case: names that match have the same hash, so a read
// compares the bytes of a name only when the hashes agree. The length and the bytes at both
// ends tell the program's own names apart, and cost the same for a name of any length.
uint32_t NameHash(std::string_view Name) {
    const size_t N = Name.size();
    if (N == 0) return 0;
    const uint32_t Ends = Lower(Name[0]) | (uint32_t{Lower(Name[N / 2])} << 8) |
                          (uint32_t{Lower(Name[N - 2 + (N < 2)])} << 16) |
                          (uint32_t{Lower(Name[N - 1])} << 24);
    return (Ends ^ static_cast<uint32_t>(N) * 0x9E3779B1u) * 0x85EBCA6Bu;
}

// The first N characters of a UTF-8 text, never splitting a character.
std::string_view FirstCharacters(std::string_view Text, int N, int& Count) {
    size_t Bytes = 0;
    Count = 0;
    while (Bytes < Text.size() && Count < N) {
        ++Bytes;
        while (Bytes < Text.size() && (static_cast<unsigned char>(Text[Bytes]) & 0xC0) == 0x80)
            ++Bytes;
        ++Count;
    }
    return Text.substr(0, Bytes);
}

bool NameCanBeStored(std::string_view Name, std::string_view Forbidden) {
    return !Name.empty() && Name.find_first_of(Forbidden) == std::string_view::npos;
}

} // namespace

// ============================================================================ IniText

bool IniText::Named(const Line& L, std::string_view Wanted, uint32_t WantedHash) const {
    return L.Hash == WantedHash && L.NameSize == Wanted.size() && SameName(NameOf(L), Wanted);
}

void IniText::Classify(Line& L, std::string_view Whole) {
    const auto Place = [&](std::string_view Part, uint32_t& At, uint32_t& Size) {
        At = static_cast<uint32_t>(Part.data() - Whole.data());
        Size = static_cast<uint32_t>(Part.size());
    };
    L.Kind = LineKind::Other;
    const std::string_view Trimmed = Trim(Whole);
    if (Trimmed.empty() || Trimmed.front() == ';' || Trimmed.front() == '#') return;
    if (Trimmed.front() == '[') {
        std::string_view Inside = Trimmed.substr(1);
        const size_t Close = Inside.find(']');
        if (Close != std::string_view::npos) Inside = Inside.substr(0, Close);
        L.Kind = LineKind::Section;
        Place(Trim(Inside), L.NameAt, L.NameSize);
        return;
    }
    const size_t Equals = Trimmed.find('=');
    if (Equals == std::string_view::npos) return;
    L.Kind = LineKind::Key;
    Place(Trim(Trimmed.substr(0, Equals)), L.NameAt, L.NameSize);
    Place(Trim(Trimmed.substr(Equals + 1)), L.ValueAt, L.ValueSize);
}

void IniText::Fill(Line& L) {
    Classify(L, TextOf(L));
    // Names and values are compared and returned as UTF-8; the line keeps its own bytes.
    // Decoding Windows-1252 turns no byte into a blank, a bracket, "=", ";" or "#", so the
    // line's kind is the same before and after; only sections and keys need the decoded form.
    if (L.Kind == LineKind::Other) return;
    if (!IsValidUtf8(TextOf(L))) {
        const std::string Decoded = Windows1252ToUtf8(TextOf(L));
        L.Utf8At = static_cast<uint32_t>(Storage.size());
        L.Utf8Size = static_cast<uint32_t>(Decoded.size());
        Storage += Decoded;
        Classify(L, Utf8Of(L));
    }
    L.Hash = NameHash(NameOf(L));
}

IniText::Line IniText::AddLine(std::string_view Text) {
    Line L;
    L.TextAt = L.Utf8At = static_cast<uint32_t>(Storage.size());
    L.TextSize = L.Utf8Size = static_cast<uint32_t>(Text.size());
    Storage += Text;
    Fill(L);
    return L;
}

IniText::IniText(std::string_view Rest) {
    if (Rest.substr(0, Utf8Mark.size()) == Utf8Mark) {
        HadMark = true;
        Rest.remove_prefix(Utf8Mark.size());
    }
    size_t Count = 1;
    for (const char *At = Rest.data(), *Last = Rest.data() + Rest.size();
         (At = static_cast<const char*>(std::memchr(At, '\n', static_cast<size_t>(Last - At))));
         ++At)
        ++Count;
    // Room for the few keys and sections that a write adds, so that it moves no lines.
    Lines.reserve(Count + 8);
    Storage.assign(Rest);
    // Decoded forms are added to Storage as lines are read, so lines are found by place.
    const size_t Total = Storage.size();
    size_t Start = 0;
    while (Start < Total) {
        const char* Base = Storage.data();
        const auto* NewLine =
            static_cast<const char*>(std::memchr(Base + Start, '\n', Total - Start));
        const size_t End = NewLine ? static_cast<size_t>(NewLine - Base) : Total;
        size_t Size = End - Start;
        if (Size > 0 && Base[Start + Size - 1] == '\r') --Size;
        Line& L = Lines.emplace_back();
        L.TextAt = L.Utf8At = static_cast<uint32_t>(Start);
        L.TextSize = L.Utf8Size = static_cast<uint32_t>(Size);
        Fill(L);
        Start = NewLine ? End + 1 : Total;
    }
}

// Index of the first line of the first section named Section, or -1.
std::vector<std::string> IniText::SectionNames() const {
    std::vector<std::string> Names;
    for (const Line& L : Lines)
        if (L.Kind == LineKind::Section) Names.emplace_back(NameOf(L));
    return Names;
}

long IniText::FindSection(std::string_view Section) const {
    const uint32_t Hash = NameHash(Section);
    for (size_t I = 0; I < Lines.size(); ++I)
        if (Lines[I].Kind == LineKind::Section && Named(Lines[I], Section, Hash))
            return static_cast<long>(I);
    return -1;
}

// Index one past the last line of the section starting at Header.
size_t IniText::SectionEnd(size_t Header) const {
    size_t I = Header + 1;
    while (I < Lines.size() && Lines[I].Kind != LineKind::Section) ++I;
    return I;
}

int IniText::Get(std::string_view Section, std::string_view Key, std::string_view Default,
                 std::string& Out, int BufferSize) const {
    std::string_view Found = Default;
    // The first section of that name only, and its first key of that name.
    const long Header = FindSection(Trim(Section));
    if (Header >= 0) {
        const std::string_view KeyName = Trim(Key);
        const uint32_t KeyHash = NameHash(KeyName);
        const size_t End = SectionEnd(static_cast<size_t>(Header));
        for (size_t I = static_cast<size_t>(Header) + 1; I < End; ++I)
            if (Lines[I].Kind == LineKind::Key && Named(Lines[I], KeyName, KeyHash)) {
                Found = ValueOf(Lines[I]);
                break;
            }
    }
    int Count = 0;
    Out.assign(FirstCharacters(Found, BufferSize > 0 ? BufferSize - 1 : 0, Count));
    return Count;
}

bool IniText::Set(std::string_view Section, std::string_view Key, std::string_view Value,
                  ErrorInfo* Error) {
    const std::string_view SectionName = Trim(Section);
    const std::string_view KeyName = Trim(Key);
    // A name that would change the meaning of its line (or add lines) cannot be stored.
    if (!NameCanBeStored(SectionName, "]\r\n") || !NameCanBeStored(KeyName, "=\r\n") ||
        KeyName.front() == '[' || KeyName.front() == ';' || KeyName.front() == '#') {
        if (Error) *Error = MakeError(ErrorKind::InvalidArgument);
        return false;
    }

    std::string KeyLine = std::string(KeyName) + "=";
    for (const char C : Value) KeyLine += (C == '\r' || C == '\n') ? ' ' : C;

    const long Header = FindSection(SectionName);
    if (Header < 0) {
        // Appended: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
        Lines.push_back(AddLine(std::string("[").append(SectionName).append("]")));
        Lines.push_back(AddLine(KeyLine));
        return true;
    }
    const size_t End = SectionEnd(static_cast<size_t>(Header));
    size_t InsertAt = static_cast<size_t>(Header) + 1;
    const uint32_t KeyHash = NameHash(KeyName);
    for (size_t I = static_cast<size_t>(Header) + 1; I < End; ++I) {
        if (Lines[I].Kind != LineKind::Key) continue;
        if (Named(Lines[I], KeyName, KeyHash)) {
            Lines[I] = AddLine(KeyLine);
            return true;
        }
        InsertAt = I + 1;
    }
    Lines.insert(Lines.begin() + static_cast<long>(InsertAt), AddLine(KeyLine));
    return true;
}

std::string IniText::Bytes() const {
    size_t Size = HadMark ? Utf8Mark.size() : 0;
    for (const Line& L : Lines) Size += L.TextSize + 2;
    std::string Text(Size, '\0');
    char* At = Text.data();
    if (HadMark) {
        std::memcpy(At, Utf8Mark.data(), Utf8Mark.size());
        At += Utf8Mark.size();
    }
    for (const Line& L : Lines) {
        std::memcpy(At, Storage.data() + L.TextAt, L.TextSize);
        At += L.TextSize;
        *At++ = '\r';
        *At++ = '\n';
    }
    return Text;
}

// ============================================================================ files

int GetPrivateProfileString(const std::string& Section, const std::string& Key,
                            const std::string& Default, std::string& Out, int BufferSize,
                            const std::string& Path) {
    std::string Raw;
    if (!ReadWholeFile(Path, Raw)) return IniText().Get(Section, Key, Default, Out, BufferSize);
    return IniText(Raw).Get(Section, Key, Default, Out, BufferSize);
}

bool UpdatePrivateProfile(const std::string& Path, const std::function<IniChange(IniText&)>& Change,
                          ErrorInfo* Error) {
    FileUpdateLock Lock;
    if (!Lock.Lock(Path, Error)) return false;
    std::string Raw;
    ErrorInfo ReadError;
    bool Existed = true;
    if (!ReadWholeFile(Path, Raw, &ReadError)) {
        if (ReadError.Number != MakeError(ErrorKind::FileNotFound).Number) {
            if (Error) *Error = ReadError;
            Lock.ReleaseAfterFailure();
            return false;
        }
        Existed = false;
    }
    IniText Text(Raw);
    const IniChange Outcome = Change(Text);
    if (Outcome.Failed) {
        if (Error) *Error = Outcome.Error;
        Lock.ReleaseAfterFailure();
        return false;
    }
    if (!Outcome.Write) {
        Lock.ReleaseAfterFailure();
        return true;
    }
    std::string Bytes = Text.Bytes();
    // The lock may have made an empty file; that counts as no file for "unchanged".
    if (Existed && !Raw.empty() && Bytes == Raw) return true;
    if (!SafeWriteFile(Path, Bytes, Error)) {
        Lock.ReleaseAfterFailure();
        return false;
    }
    return true;
}

bool WritePrivateProfileStrings(std::span<const IniWrite> Writes, const std::string& Path,
                                ErrorInfo* Error, bool FromScratch) {
    return UpdatePrivateProfile(
        Path,
        [&](IniText& Text) {
            IniChange Outcome;
            IniText Fresh;
            IniText& Into = FromScratch ? Fresh : Text;
            for (const IniWrite& W : Writes) {
                if (!Into.Set(W.Section, W.Key, W.Value, &Outcome.Error)) {
                    Outcome.Failed = true;
                    return Outcome;
                }
            }
            if (FromScratch) Text = std::move(Fresh);
            return Outcome;
        },
        Error);
}

bool WritePrivateProfileString(const std::string& Section, const std::string& Key,
                               const std::string& Value, const std::string& Path,
                               ErrorInfo* Error) {
    const IniWrite One{Section, Key, Value};
    return WritePrivateProfileStrings(std::span<const IniWrite>(&One, 1), Path, Error);
}
