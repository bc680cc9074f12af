// SPDX-License-Identifier: GPL-3.0-or-later
// QtTranslation: the windows' side of the translation. Tr() shows a named text (marked
// QT_TRANSLATE_NOOP("Calvetra", ...)) in the player's language; InstallTranslations() loads
// the program's and Qt's catalogues for the language the desktop asks for and binds the core's
// translator to them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>

#include "shared/Translation.h"

inline QString Tr(const char* Text) {
    return QCoreApplication::translate(TranslationContext, Text);
}

// The languages to try, best first ("de", "fr", ...), for the desktop's preferred languages in
// their order (QLocale::uiLanguages(): LANGUAGE, else LC_ALL, LC_MESSAGES, LANG): each entry's
// language up to the first English one, since English needs no catalogue; "C" and "POSIX"
// stand for English. LcAll is LC_ALL's value: a C locale there gives English whatever LANGUAGE
// asks, as in every Linux program that follows the C library. The first of them that has a
// catalogue is spoken, so a new language is only a new catalogue.
QStringList WantedLanguages(const QStringList& UiLanguages, const QString& LcAll);

// The language chosen at start ("" for English).
QString CurrentLanguage();

// A count as the language spoken writes it: "28.196.167" in German, "28 196 167" in French
// (with a narrow no-break space); in English plain digits, "28196167", as the windows have
// always shown them. Files and the clipboard never take this form.
QString SpokenNumber(qlonglong Value);

// Tenths of a unit in the language spoken, with no trailing zero: "1,5", "0,5" and "2" in
// German; English keeps its short form without a zero before the point (".5", "1.5", "2").
QString SpokenTenths(int Tenths);

// Speaks Language from now on: loads calvetra_<Language>.qm from DataFolder/translations and
// Qt's qtbase_<Language>.qm, installs them in place of any earlier ones and binds the core's
// translator. "" goes back to English. False (and English) when the program's catalogue is
// missing.
bool UseLanguage(const QString& Language, const std::string& DataFolder);

// UseLanguage() for the first wanted language that has a catalogue; returns the language
// spoken ("" for English).
QString InstallTranslations(const std::string& DataFolder);

// Before the application object exists: the core's texts (the command line's answers) in the
// desktop's language, from the catalogue beside the program's data; English without one.
// InstallTranslations() takes over once the application exists.
void InstallCommandLineTranslations();

// The help file for the language chosen at start: "Calvetra_<lang>.hlp" when DataFolder holds
// it, else the English "Calvetra.hlp".
std::string HelpFileFor(const std::string& DataFolder);
