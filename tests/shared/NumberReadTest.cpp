// SPDX-License-Identifier: GPL-3.0-or-later
// NumberReadTest: the leading-number rule, half-to-even rounding and the range-checked conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/NumberRead.h"

namespace {

struct ReadCase {
    const char* Text;
    double Expected;
};
void PrintTo(const ReadCase& C, std::ostream* Out) { *Out << '"' << C.Text << '"'; }

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, TakesTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(ReadNumber(GetParam().Text), GetParam().Expected)
        << '"' << GetParam().Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         testing::Values(ReadCase{"", 0}, ReadCase{"  12", 12}, ReadCase{"\t 7", 7},
                                         ReadCase{"12abc", 12}, ReadCase{"-3.5", -3.5},
                                         ReadCase{"+4", 4}, ReadCase{"2.5", 2.5},
                                         ReadCase{"1e3", 1}, ReadCase{"1E3", 1}, ReadCase{"abc", 0},
                                         ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"-abc", 0},
                                         ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                                         ReadCase{"1.2.3", 1.2}, ReadCase{"--3", 0},
                                         ReadCase{"0x1F", 0},
                                         ReadCase{"-2147483626", -2147483626.0}, ReadCase{"007", 7},
                                         // Blanks are ignored inside the number as well.
                                         ReadCase{"1 2", 12}, ReadCase{"- 3", -3},
                                         ReadCase{"1 . 5", 1.5}, ReadCase{"12 x3", 12},
                                         // Line ends are not blanks.
                                         ReadCase{"\n5", 0}, ReadCase{"5\r\n", 5}));

TEST(ReadNumber, HugeDigitStringsReadAsInfinitiesNotGarbage) {
    const std::string Many(400, '9');
    EXPECT_EQ(ReadNumber(Many), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-" + Many), -std::numeric_limits<double>::infinity());
    // A fraction too small to represent is just zero.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
}

struct RoundCase {
    double Value;
    double Expected;
};
void PrintTo(const RoundCase& C, std::ostream* Out) { *Out << C.Value; }

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(GetParam().Value), GetParam().Expected) << GetParam().Value;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                         RoundCase{3.5, 4}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                         RoundCase{-2.5, -2}, RoundCase{2.4999, 2},
                                         RoundCase{2.5001, 3}, RoundCase{-2.6, -3}, RoundCase{7, 7},
                                         RoundCase{32767.5, 32768}));

TEST(ToInt16, AcceptsTheWholeRangeAfterRoundingAndRejectsBeyondIt) {
    struct Case {
        double Value;
        bool Fits;
        int16_t Expected;
    };
    const Case Cases[] = {
        {32767, true, 32767},     {32767.4, true, 32767},
        {32767.5, false, 0},      {-32768, true, -32768},
        {-32768.5, true, -32768}, {-32768.6, false, 0},
        {2.5, true, 2},           {3.5, true, 4},
        {std::nan(""), false, 0}, {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& C : Cases) {
        int16_t Result = 99;
        EXPECT_EQ(ToInt16(C.Value, Result), C.Fits) << C.Value;
        EXPECT_EQ(Result, C.Fits ? C.Expected : 99)
            << C.Value << ": a failed conversion leaves the target";
    }
}

TEST(ToInt32, AcceptsTheWholeRangeAfterRoundingAndRejectsBeyondIt) {
    struct Case {
        const char* Text;
        bool Fits;
        int32_t Expected;
    };
    const Case Cases[] = {
        {"2147483647", true, 2147483647},
        {"2147483647.5", false, 0},
        {"-2147483648", true, INT32_MIN},
        {"-2147483648.5", true, INT32_MIN},
        {"-2147483649", false, 0},
        {"99999999999", false, 0},
        {"2147483670", false, 0},
        {"-2147483626", true, -2147483626},
        {"255", true, 255},
        {"0.5", true, 0},
    };
    for (const Case& C : Cases) {
        int32_t Result = 99;
        EXPECT_EQ(ToInt32(ReadNumber(C.Text), Result), C.Fits) << C.Text;
        EXPECT_EQ(Result, C.Fits ? C.Expected : 99) << C.Text;
    }
}

} // namespace
