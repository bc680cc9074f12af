// SPDX-License-Identifier: GPL-3.0-or-later
// Translation: how a text reaches the player in the player's language without the core
// knowing Qt. Every player-visible text is a named constant marked
// QT_TRANSLATE_NOOP("Calvetra", ...) (lupdate collects it by that marker; here the marker leaves
// the text as it is) and is turned into the player's language where it is shown or put
// together: Translated() in the core, Tr() (platform/QtTranslation.h) in the windows. All named
// texts share the one context, so a text reused under another name is still the same entry.
// The app binds the core's translator at start; unbound (the tests, English) a text stays as
// written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Spelt as Qt spells it, so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The context of every named text.
inline constexpr const char* TranslationContext = "Calvetra";

using TranslatorFunction = std::string (*)(const char* Text);

// The text in the player's language (UTF-8); the text itself when there is no translation.
std::string Translated(const char* Text);

// Translated(Text) with its placeholders "%1" to "%9" replaced by the values in their order
// (a value is never read for placeholders in its turn).
std::string TranslatedWith(const char* Text, std::initializer_list<std::string_view> Values);

// Binds the translator (nullptr: texts stay as written).
void SetTranslator(TranslatorFunction Function);
