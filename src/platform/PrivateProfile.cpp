// PrivateProfile: INI text as lines, looking keys up, setting keys, and whole-file updates.
#include "platform/PrivateProfile.h"

#include <algorithm>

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

char Lower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }

bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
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

IniText::Line IniText::MakeLine(std::string Text) {
    Line L;
    L.Text = std::move(Text);
    Classify(L, L.Text);
    // Names and values are compared and returned as UTF-8; the line keeps its own bytes.
    // Decoding Windows-1252 turns no byte into a blank, a bracket, "=", ";" or "#", so the
    // line's kind is the same before and after; only sections and keys need the decoded form.
    if (L.Kind != LineKind::Other && !IsValidUtf8(L.Text)) {
        L.Decoded = StoredTextToUtf8(L.Text);
        Classify(L, L.Decoded);
    }
    return L;
}

IniText::IniText(std::string_view Rest) {
    if (Rest.substr(0, Utf8Mark.size()) == Utf8Mark) {
        HadMark = true;
        Rest.remove_prefix(Utf8Mark.size());
    }
    Lines.reserve(static_cast<size_t>(std::count(Rest.begin(), Rest.end(), '\n')) + 1);
    while (!Rest.empty()) {
        const size_t End = Rest.find('\n');
        std::string_view Piece = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End + 1);
        if (!Piece.empty() && Piece.back() == '\r') Piece.remove_suffix(1);
        Lines.push_back(MakeLine(std::string(Piece)));
    }
}

// Index of the first line of the first section named Section, or -1.
long IniText::FindSection(std::string_view Section) const {
    for (size_t I = 0; I < Lines.size(); ++I)
        if (Lines[I].Kind == LineKind::Section && SameName(Lines[I].Name(), Section))
            return static_cast<long>(I);
    return -1;
}

// Index one past the last line of the section starting at Header.
size_t IniText::SectionEnd(size_t Header) const {
    size_t I = Header + 1;
    while (I < Lines.size() && Lines[I].Kind != LineKind::Section) ++I;
    return I;
}

void IniText::BuildIndex() const {
    Headers.clear();
    for (size_t I = 0; I < Lines.size(); ++I)
        if (Lines[I].Kind == LineKind::Section) Headers.push_back(static_cast<uint32_t>(I));
    Indexed = true;
}

int IniText::Get(std::string_view Section, std::string_view Key, std::string_view Default,
                 std::string& Out, int BufferSize) const {
    if (!Indexed) BuildIndex();
    std::string_view Found = Default;
    const std::string_view SectionName = Trim(Section);
    for (size_t H = 0; H < Headers.size(); ++H) {
        if (!SameName(Lines[Headers[H]].Name(), SectionName)) continue;
        // The first section of that name only, up to the next header.
        const size_t End = H + 1 < Headers.size() ? Headers[H + 1] : Lines.size();
        const std::string_view KeyName = Trim(Key);
        for (size_t I = Headers[H] + 1; I < End; ++I) {
            if (Lines[I].Kind == LineKind::Key && SameName(Lines[I].Name(), KeyName)) {
                Found = Lines[I].Value();
                break;
            }
        }
        break;
    }
    int Count = 0;
    Out = std::string(FirstCharacters(Found, BufferSize > 0 ? BufferSize - 1 : 0, Count));
    return Count;
}

bool IniText::Set(std::string_view Section, std::string_view Key, std::string_view Value,
                  ErrorInfo* Error) {
    Indexed = false;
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
        Lines.push_back(MakeLine("[" + std::string(SectionName) + "]"));
        Lines.push_back(MakeLine(std::move(KeyLine)));
        return true;
    }
    const size_t End = SectionEnd(static_cast<size_t>(Header));
    size_t InsertAt = static_cast<size_t>(Header) + 1;
    for (size_t I = static_cast<size_t>(Header) + 1; I < End; ++I) {
        if (Lines[I].Kind != LineKind::Key) continue;
        if (SameName(Lines[I].Name(), KeyName)) {
            Lines[I] = MakeLine(std::move(KeyLine));
            return true;
        }
        InsertAt = I + 1;
    }
    Lines.insert(Lines.begin() + static_cast<long>(InsertAt), MakeLine(std::move(KeyLine)));
    return true;
}

std::string IniText::Bytes() const {
    size_t Size = HadMark ? Utf8Mark.size() : 0;
    for (const Line& L : Lines) Size += L.Text.size() + 2;
    std::string Text;
    Text.reserve(Size);
    if (HadMark) Text += Utf8Mark;
    for (const Line& L : Lines) {
        Text += L.Text;
        Text += "\r\n";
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
