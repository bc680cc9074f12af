// SPDX-License-Identifier: GPL-3.0-or-later
// Translation: the one translator hook of the core.
#include "shared/Translation.h"

namespace {
TranslatorFunction BoundTranslator = nullptr;
}

std::string Translated(const char* Text) {
    return BoundTranslator != nullptr ? BoundTranslator(Text) : std::string(Text);
}

std::string TranslatedWith(const char* Text, std::initializer_list<std::string_view> Values) {
    const std::string Pattern = Translated(Text);
    std::string Result;
    Result.reserve(Pattern.size());
    for (size_t I = 0; I < Pattern.size(); ++I) {
        const char Next = I + 1 < Pattern.size() ? Pattern[I + 1] : '\0';
        const size_t Index = static_cast<size_t>(Next - '1');
        if (Pattern[I] == '%' && Next >= '1' && Next <= '9' && Index < Values.size()) {
            Result += *(Values.begin() + Index);
            ++I;
        } else {
            Result += Pattern[I];
        }
    }
    return Result;
}

void SetTranslator(TranslatorFunction Function) { BoundTranslator = Function; }
