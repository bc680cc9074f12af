// SPDX-License-Identifier: GPL-3.0-or-later
// TextEncoding: UTF-8 validation and the Windows-1252 fallback for text read from files.
#include "shared/TextEncoding.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves undefined map to
// the C1 control of the same value, as the system's own conversion does.
constexpr char32_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& Out, char32_t Code) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

} // namespace

bool IsValidUtf8(std::string_view Bytes) {
    size_t I = 0;
    const size_t N = Bytes.size();
    while (I < N) {
        const auto Lead = static_cast<uint8_t>(Bytes[I]);
        if (Lead < 0x80) {
            ++I;
            continue;
        }
        size_t Length;
        char32_t Code;
        char32_t Least;
        if ((Lead & 0xE0) == 0xC0) {
            Length = 2, Code = Lead & 0x1F, Least = 0x80;
        } else if ((Lead & 0xF0) == 0xE0) {
            Length = 3, Code = Lead & 0x0F, Least = 0x800;
        } else if ((Lead & 0xF8) == 0xF0) {
            Length = 4, Code = Lead & 0x07, Least = 0x10000;
        } else {
            return false;
        }
        if (I + Length > N) return false;
        for (size_t K = 1; K < Length; ++K) {
            const auto Next = static_cast<uint8_t>(Bytes[I + K]);
            if ((Next & 0xC0) != 0x80) return false;
            Code = (Code << 6) | (Next & 0x3F);
        }
        if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
        I += Length;
    }
    return true;
}

std::string StoredTextToUtf8(std::string_view Bytes) {
    if (IsValidUtf8(Bytes)) return std::string(Bytes);
    return Windows1252ToUtf8(Bytes);
}

std::string Windows1252ToUtf8(std::string_view Bytes) {
    // Every byte's UTF-8 form, worked out once: decoding is then a copy per byte.
    struct Encoded {
        char Text[3];
        uint8_t Size;
    };
    static const auto Table = [] {
        std::array<Encoded, 256> Forms{};
        for (int Byte = 0; Byte < 256; ++Byte) {
            std::string One;
            AppendUtf8(One, Byte >= 0x80 && Byte <= 0x9F ? HighControls[Byte - 0x80]
                                                         : static_cast<char32_t>(Byte));
            Encoded& E = Forms[static_cast<size_t>(Byte)];
            E.Size = static_cast<uint8_t>(One.size());
            One.copy(E.Text, One.size());
        }
        return Forms;
    }();
    std::string Out(Bytes.size() * 3, '\0');
    char* At = Out.data();
    for (const char C : Bytes) {
        const Encoded& E = Table[static_cast<uint8_t>(C)];
        At[0] = E.Text[0];
        At[1] = E.Text[1];
        At[2] = E.Text[2];
        At += E.Size;
    }
    Out.resize(static_cast<size_t>(At - Out.data()));
    return Out;
}
