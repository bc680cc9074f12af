// SPDX-License-Identifier: GPL-3.0-or-later
// PrivateProfile: the program's own INI ("private profile") file functions. Sections and keys
// match without regard to case, names and values are trimmed of blanks on reading, every line
// the functions do not write is kept byte for byte, and files are written with CR LF.
// IniText is the in-memory form that the file functions work on (and the fuzzer uses alone).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ErrorCodes.h"

// One key to set: Value is written verbatim (CR and LF become blanks).
struct IniWrite {
    std::string Section;
    std::string Key;
    std::string Value;
};

// An INI text as lines. Reading decodes a line that is not valid UTF-8 as Windows-1252; the
// line itself is kept as it was and written back unchanged unless its key is set.
class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view Bytes);

    // GetPrivateProfileString on this text: the value of Key in the first Section of that
    // name (its first such key), or Default; at most BufferSize - 1 characters; returns the
    // number of characters copied.
    int Get(std::string_view Section, std::string_view Key, std::string_view Default,
            std::string& Out, int BufferSize) const;

    // WritePrivateProfileString on this text: an existing key is replaced in place, a new key
    // follows the last key of its section, a new section goes to the end. False (and nothing
    // changed) when a name cannot be stored: empty, or holding what would break its line.
    bool Set(std::string_view Section, std::string_view Key, std::string_view Value,
             ErrorInfo* Error = nullptr);

    // The text as a file holds it: the lines, each ended with CR LF.
    std::string Bytes() const;

    // The names of the sections in the order they stand, trimmed, as UTF-8 (a name that
    // stands twice is listed twice).
    std::vector<std::string> SectionNames() const;

private:
    enum class LineKind : uint8_t { Other, Section, Key };
    // A line as places in Storage: its own bytes (without the line end) and its UTF-8 form,
    // which is the same bytes when they are UTF-8 and else their decoding, kept after them.
    struct Line {
        uint32_t TextAt = 0, TextSize = 0, Utf8At = 0, Utf8Size = 0;
        // The trimmed section or key name and key value, as places in the UTF-8 form.
        uint32_t NameAt = 0, NameSize = 0, ValueAt = 0, ValueSize = 0;
        uint32_t Hash = 0; // of the name folded to lower case (sections and keys)
        LineKind Kind = LineKind::Other;
    };
    std::string_view TextOf(const Line& L) const { return {Storage.data() + L.TextAt, L.TextSize}; }
    std::string_view Utf8Of(const Line& L) const { return {Storage.data() + L.Utf8At, L.Utf8Size}; }
    std::string_view NameOf(const Line& L) const {
        return {Storage.data() + L.Utf8At + L.NameAt, L.NameSize};
    }
    std::string_view ValueOf(const Line& L) const {
        return {Storage.data() + L.Utf8At + L.ValueAt, L.ValueSize};
    }
    // True when the line's name is Wanted, without regard to case; WantedHash is its
    // NameHash.
    bool Named(const Line& L, std::string_view Wanted, uint32_t WantedHash) const;
    // Sets Kind and the places of the name and the value in Whole (the line's bytes or their
    // UTF-8 form).
    static void Classify(Line& L, std::string_view Whole);
    // Classifies a line whose bytes are placed, decoding them when needed, and hashes its name.
    void Fill(Line& L);
    // A new line of Text, its bytes kept at the end of Storage.
    Line AddLine(std::string_view Text);
    long FindSection(std::string_view Section) const;
    size_t SectionEnd(size_t Header) const;

    bool HadMark = false; // a UTF-8 mark at the start, set aside
    // The bytes of every line, and the UTF-8 forms of those that need one. The bytes of a line
    // that a write replaced stay unused until the text goes.
    std::string Storage;
    std::vector<Line> Lines;
};

// Copies the value of Key in Section of the file at Path into Out, or Default when the file,
// the section or the key is missing or the file cannot be read. At most BufferSize - 1
// characters are copied (a longer value is cut); returns the number of characters copied.
int GetPrivateProfileString(const std::string& Section, const std::string& Key,
                            const std::string& Default, std::string& Out, int BufferSize,
                            const std::string& Path);

// Sets Key in Section of the file at Path to Value (see IniText::Set). Returns false, with
// the file untouched and *Error filled, when the file cannot be read or written or a name
// cannot be stored.
bool WritePrivateProfileString(const std::string& Section, const std::string& Key,
                               const std::string& Value, const std::string& Path,
                               ErrorInfo* Error = nullptr);

// Sets every key of Writes, in order, in ONE replacement of the file: the same bytes that
// writing them one by one gives, but a reader (or a kill) sees the file before or after all
// of them. The file is locked while it is read and written, so that another process's update
// in the meantime is not lost. With FromScratch the file's earlier contents are dropped. When
// a name cannot be stored nothing is written.
bool WritePrivateProfileStrings(std::span<const IniWrite> Writes, const std::string& Path,
                                ErrorInfo* Error = nullptr, bool FromScratch = false);

// The general form: under the lock, reads the file (a missing one as empty text), lets Change
// edit it, and writes it back in one replacement when Change returns true and the text
// changed. Change may fill *Error and return false through Failed to refuse the update.
struct IniChange {
    bool Write = true;   // false: leave the file as it is
    bool Failed = false; // true: the update is refused with Error
    ErrorInfo Error;
};
bool UpdatePrivateProfile(const std::string& Path, const std::function<IniChange(IniText&)>& Change,
                          ErrorInfo* Error = nullptr);
