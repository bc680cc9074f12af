// PrivateProfile: parsing INI text into lines, looking keys up, and rewriting one key.
#include "platform/PrivateProfile.h"

#include <string_view>
#include <vector>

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

enum class LineKind { Other, Section, Key };

struct Line {
    std::string Text; // as in the file, without its line end
    LineKind Kind = LineKind::Other;
    std::string Name;  // section or key name, trimmed
    std::string Value; // key value, trimmed
};

// The lines of an INI text, LF or CR LF ended. A UTF-8 mark at the start is set aside.
struct Profile {
    bool HadMark = false;
    std::vector<Line> Lines;
};

void Classify(Line& L) {
    const std::string_view Trimmed = Trim(L.Text);
    if (Trimmed.empty() || Trimmed.front() == ';' || Trimmed.front() == '#') return;
    if (Trimmed.front() == '[') {
        std::string_view Inside = Trimmed.substr(1);
        const size_t Close = Inside.find(']');
        if (Close != std::string_view::npos) Inside = Inside.substr(0, Close);
        L.Kind = LineKind::Section;
        L.Name = std::string(Trim(Inside));
        return;
    }
    const size_t Equals = Trimmed.find('=');
    if (Equals == std::string_view::npos) return;
    L.Kind = LineKind::Key;
    L.Name = std::string(Trim(Trimmed.substr(0, Equals)));
    L.Value = std::string(Trim(Trimmed.substr(Equals + 1)));
}

Line MakeLine(std::string Text) {
    Line L;
    L.Text = std::move(Text);
    Classify(L);
    return L;
}

Profile Parse(std::string_view Raw) {
    Profile P;
    std::string Text = StoredTextToUtf8(Raw);
    std::string_view Rest = Text;
    if (Rest.substr(0, Utf8Mark.size()) == Utf8Mark) {
        P.HadMark = true;
        Rest.remove_prefix(Utf8Mark.size());
    }
    while (!Rest.empty()) {
        const size_t End = Rest.find('\n');
        std::string_view Piece = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End + 1);
        if (!Piece.empty() && Piece.back() == '\r') Piece.remove_suffix(1);
        P.Lines.push_back(MakeLine(std::string(Piece)));
    }
    return P;
}

// Index of the first line of the first section named Section, or -1.
long FindSection(const Profile& P, std::string_view Section) {
    for (size_t I = 0; I < P.Lines.size(); ++I)
        if (P.Lines[I].Kind == LineKind::Section && SameName(P.Lines[I].Name, Section))
            return static_cast<long>(I);
    return -1;
}

// Index one past the last line of the section starting at Header.
size_t SectionEnd(const Profile& P, size_t Header) {
    size_t I = Header + 1;
    while (I < P.Lines.size() && P.Lines[I].Kind != LineKind::Section) ++I;
    return I;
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

int GetPrivateProfileString(const std::string& Section, const std::string& Key,
                            const std::string& Default, std::string& Out, int BufferSize,
                            const std::string& Path) {
    std::string Found = Default;
    std::string Raw;
    if (ReadWholeFile(Path, Raw)) {
        const Profile P = Parse(Raw);
        const long Header = FindSection(P, Trim(Section));
        if (Header >= 0) {
            const size_t End = SectionEnd(P, static_cast<size_t>(Header));
            for (size_t I = static_cast<size_t>(Header) + 1; I < End; ++I) {
                if (P.Lines[I].Kind == LineKind::Key && SameName(P.Lines[I].Name, Trim(Key))) {
                    Found = P.Lines[I].Value;
                    break;
                }
            }
        }
    }
    int Count = 0;
    Out = std::string(FirstCharacters(Found, BufferSize > 0 ? BufferSize - 1 : 0, Count));
    return Count;
}

bool WritePrivateProfileString(const std::string& Section, const std::string& Key,
                               const std::string& Value, const std::string& Path,
                               ErrorInfo* Error) {
    const std::string_view SectionName = Trim(Section);
    const std::string_view KeyName = Trim(Key);
    // A name that would change the meaning of its line (or add lines) cannot be stored.
    if (!NameCanBeStored(SectionName, "]\r\n") || !NameCanBeStored(KeyName, "=\r\n") ||
        KeyName.front() == '[' || KeyName.front() == ';' || KeyName.front() == '#') {
        if (Error) *Error = MakeError(ErrorKind::InvalidArgument);
        return false;
    }

    std::string Raw;
    ErrorInfo ReadError;
    if (!ReadWholeFile(Path, Raw, &ReadError)) {
        if (ReadError.Number != MakeError(ErrorKind::FileNotFound).Number) {
            if (Error) *Error = ReadError;
            return false;
        }
        Raw.clear();
    }
    Profile P = Parse(Raw);

    std::string OneLineValue = Value;
    for (char& C : OneLineValue)
        if (C == '\r' || C == '\n') C = ' ';
    std::string KeyLine = std::string(KeyName) + "=" + OneLineValue;

    const long Header = FindSection(P, SectionName);
    if (Header < 0) {
        P.Lines.push_back(MakeLine("[" + std::string(SectionName) + "]"));
        P.Lines.push_back(MakeLine(std::move(KeyLine)));
    } else {
        const size_t End = SectionEnd(P, static_cast<size_t>(Header));
        size_t InsertAt = static_cast<size_t>(Header) + 1;
        bool Replaced = false;
        for (size_t I = static_cast<size_t>(Header) + 1; I < End; ++I) {
            if (P.Lines[I].Kind != LineKind::Key) continue;
            if (SameName(P.Lines[I].Name, KeyName)) {
                P.Lines[I] = MakeLine(std::move(KeyLine));
                Replaced = true;
                break;
            }
            InsertAt = I + 1;
        }
        if (!Replaced)
            P.Lines.insert(P.Lines.begin() + static_cast<long>(InsertAt),
                           MakeLine(std::move(KeyLine)));
    }

    std::string Text;
    if (P.HadMark) Text += Utf8Mark;
    for (const Line& L : P.Lines) {
        Text += L.Text;
        Text += "\r\n";
    }
    return SafeWriteFile(Path, Text, Error);
}
