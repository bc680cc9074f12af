// Translation: the one translator hook of the core.
#include "shared/Translation.h"

namespace {
TranslatorFunction BoundTranslator = nullptr;
}

std::string Translated(const char* Text) {
    return BoundTranslator != nullptr ? BoundTranslator(Text) : std::string(Text);
}

void SetTranslator(TranslatorFunction Function) { BoundTranslator = Function; }
