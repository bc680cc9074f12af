// SPDX-License-Identifier: GPL-3.0-or-later
// TextEncodingTest: UTF-8 passes through, anything else is read as Windows-1252.
#include <gtest/gtest.h>

#include "shared/TextEncoding.h"

namespace {

TEST(StoredTextToUtf8, KeepsValidUtf8AsItIs) {
    for (const std::string& Text : {std::string(""), std::string("plain ascii"),
                                    std::string("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xB4")})
        EXPECT_EQ(StoredTextToUtf8(Text), Text);
}

TEST(StoredTextToUtf8, DecodesOtherTextAsWindows1252) {
    struct Case {
        std::string Bytes;
        std::string Utf8;
    };
    const Case Cases[] = {
        {"Caf\xE9", "Caf\xC3\xA9"},   // e acute
        {"\x80 5", "\xE2\x82\xAC 5"}, // euro sign from the 0x80..0x9F block
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined: C1 controls
        {"\xFF", "\xC3\xBF"},
        // One bad byte makes the whole text Windows-1252, including bytes that looked like UTF-8.
        {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
    };
    for (const Case& C : Cases) EXPECT_EQ(StoredTextToUtf8(C.Bytes), C.Utf8);
}

TEST(Windows1252ToUtf8, DecodesEvenTextThatIsValidUtf8) {
    EXPECT_EQ(Windows1252ToUtf8("Caf\xC3\xA9"), "Caf\xC3\x83\xC2\xA9");
    EXPECT_EQ(Windows1252ToUtf8("plain"), "plain");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8");
}

TEST(IsValidUtf8, RejectsMalformedSequences) {
    const std::string Bad[] = {
        "\xC3",             // truncated
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong three-byte
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xA9",             // stray continuation
        "\xF8\x88\x80\x80\x80",
    };
    for (const std::string& Text : Bad) EXPECT_FALSE(IsValidUtf8(Text));
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));
    EXPECT_TRUE(IsValidUtf8("\xED\x9F\xBF"));
}

} // namespace
