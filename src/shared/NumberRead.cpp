// SPDX-License-Identifier: GPL-3.0-or-later
// NumberRead: reading the leading decimal number of a text, and rounding it to a whole number.
#include "shared/NumberRead.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

template <typename Int> bool ToWhole(double Value, Int& Result) {
    if (std::isnan(Value)) return false;
    const double Rounded = RoundHalfEven(Value);
    if (Rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        Rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return false;
    Result = static_cast<Int>(Rounded);
    return true;
}

} // namespace

double ReadNumber(std::string_view Text) {
    // Gather the number's characters without its blanks, then convert them in one step so
    // that the value is the correctly rounded double of the decimal text.
    std::string Digits;
    bool Negative = false;
    size_t I = 0;
    auto SkipBlanks = [&] {
        while (I < Text.size() && IsBlank(Text[I])) ++I;
    };

    SkipBlanks();
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        ++I;
    }
    bool AnyDigit = false;
    bool InFraction = false;
    for (;;) {
        SkipBlanks();
        if (I >= Text.size()) break;
        const char C = Text[I];
        if (IsDigit(C)) {
            Digits += C;
            AnyDigit = true;
        } else if (C == '.' && !InFraction) {
            Digits += C;
            InFraction = true;
        } else {
            break;
        }
        ++I;
    }
    if (!AnyDigit) return 0.0;

    double Value = 0.0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value,
                                              std::chars_format::fixed);
    (void)End;
    if (Error == std::errc::result_out_of_range) {
        // Either far too large or a fraction too small to represent; tell them apart by
        // whether any non-zero digit stands before the point.
        const size_t Point = Digits.find('.');
        const std::string_view Whole = std::string_view(Digits).substr(0, Point);
        const bool Large = Whole.find_first_not_of('0') != std::string_view::npos;
        Value = Large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return Negative ? -Value : Value;
}

double RoundHalfEven(double Value) {
    if (!std::isfinite(Value)) return Value;
    const double Floor = std::floor(Value);
    const double Fraction = Value - Floor;
    if (Fraction < 0.5) return Floor;
    if (Fraction > 0.5) return Floor + 1.0;
    return std::fmod(Floor, 2.0) == 0.0 ? Floor : Floor + 1.0;
}

bool ToInt16(double Value, int16_t& Result) { return ToWhole(Value, Result); }
bool ToInt32(double Value, int32_t& Result) { return ToWhole(Value, Result); }
