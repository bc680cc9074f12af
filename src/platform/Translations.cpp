// SPDX-License-Identifier: GPL-3.0-or-later
// Translations: the language the desktop asks for, and the catalogues that speak it.
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "shared/FileLocations.h"

namespace {

QString ChosenLanguage;
// The catalogues in use: the program's and Qt's own.
std::unique_ptr<QTranslator> ProgramCatalogue, QtCatalogue;

// Before the application exists (the command line's answers) a catalogue is read directly.
std::unique_ptr<QTranslator> EarlyCatalogue;

std::string TranslateForCore(const char* Text) { return Tr(Text).toStdString(); }

std::string TranslateEarly(const char* Text) {
    const QString Found = EarlyCatalogue->translate(TranslationContext, Text);
    return Found.isEmpty() ? std::string(Text) : Found.toStdString();
}

QStringList DesktopLanguages() {
    return WantedLanguages(QLocale::system().uiLanguages(),
                           QString::fromLocal8Bit(qgetenv("LC_ALL")));
}

// Loads one catalogue and installs it; null when there is none.
std::unique_ptr<QTranslator> Install(const QString& Name, const QString& Folder) {
    auto Catalogue = std::make_unique<QTranslator>();
    if (!Catalogue->load(Name, Folder)) return nullptr;
    QCoreApplication::installTranslator(Catalogue.get());
    return Catalogue;
}

void Remove(std::unique_ptr<QTranslator>& Catalogue) {
    if (Catalogue) QCoreApplication::removeTranslator(Catalogue.get());
    Catalogue.reset();
}

} // namespace

QStringList WantedLanguages(const QStringList& UiLanguages, const QString& LcAll) {
    const auto IsCLocale = [](const QString& Name) {
        return Name == u"C" || Name.startsWith(u"C.") || Name == u"POSIX";
    };
    QStringList Wanted;
    if (IsCLocale(LcAll)) return Wanted;
    for (const QString& Entry : UiLanguages) {
        if (IsCLocale(Entry)) break;
        const QString Language = Entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (Language == u"en") break;
        if (!Language.isEmpty() && !Wanted.contains(Language)) Wanted << Language;
    }
    return Wanted;
}

QString CurrentLanguage() { return ChosenLanguage; }

QString SpokenNumber(qlonglong Value) {
    if (ChosenLanguage.isEmpty()) return QString::number(Value);
    // Grouped here rather than by QLocale::toString, which in Qt 6.4 loses the first separator
    // of a seven-digit number in a language that leaves four digits alone (Spanish "6788.781"
    // for 6.788.781). The language gives the separator and whether four digits are grouped.
    const QLocale Locale(ChosenLanguage);
    const QString Digits = QString::number(Value < 0 ? 0 - qulonglong(Value) : qulonglong(Value));
    const bool GroupsFourDigits = Locale.toString(1000).size() > 4;
    QString Text;
    if (Digits.size() > 4 || (Digits.size() == 4 && GroupsFourDigits)) {
        for (qsizetype I = 0; I < Digits.size(); ++I) {
            if (I > 0 && (Digits.size() - I) % 3 == 0) Text += Locale.groupSeparator();
            Text += Digits[I];
        }
    } else {
        Text = Digits;
    }
    return Value < 0 ? Locale.negativeSign() + Text : Text;
}

QString SpokenTenths(int Tenths) {
    if (ChosenLanguage.isEmpty()) {
        QString Text;
        if (Tenths / 10 != 0) Text = QString::number(Tenths / 10);
        if (Tenths % 10 != 0) Text += QLatin1Char('.') + QString::number(std::abs(Tenths % 10));
        return Text;
    }
    return QLocale(ChosenLanguage).toString(Tenths / 10.0, 'f', Tenths % 10 != 0 ? 1 : 0);
}

bool UseLanguage(const QString& Language, const std::string& DataFolder) {
    Remove(ProgramCatalogue);
    Remove(QtCatalogue);
    EarlyCatalogue.reset();
    SetTranslator(nullptr);
    ChosenLanguage.clear();
    if (Language.isEmpty()) return true;
    ProgramCatalogue =
        Install(QStringLiteral("calvetra_") + Language,
                QString::fromStdString(DataFolder) + QStringLiteral("/translations"));
    if (!ProgramCatalogue) return false;
    // Qt's own texts: the buttons of a message box, the file, colour and input dialogs.
    QtCatalogue = Install(QStringLiteral("qtbase_") + Language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTranslator(TranslateForCore);
    ChosenLanguage = Language;
    return true;
}

QString InstallTranslations(const std::string& DataFolder) {
    for (const QString& Language : DesktopLanguages())
        if (UseLanguage(Language, DataFolder)) break;
    return ChosenLanguage;
}

void InstallCommandLineTranslations() {
    std::error_code Ignored;
    const std::filesystem::path Executable =
        std::filesystem::read_symlink("/proc/self/exe", Ignored);
    if (Executable.empty()) return;
    const QString Folder =
        QString::fromStdString(
            DecideFileLocations(ObserveLocationFacts(Executable.parent_path().string()))
                .DataFolder) +
        QStringLiteral("/translations");
    for (const QString& Language : DesktopLanguages()) {
        auto Catalogue = std::make_unique<QTranslator>();
        if (!Catalogue->load(QStringLiteral("calvetra_") + Language, Folder)) continue;
        EarlyCatalogue = std::move(Catalogue);
        SetTranslator(TranslateEarly);
        return;
    }
}

std::string HelpFileFor(const std::string& DataFolder) {
    if (!ChosenLanguage.isEmpty()) {
        const std::string Name =
            std::string("Calvetra_").append(ChosenLanguage.toStdString()).append(".hlp");
        if (QFileInfo(QString::fromStdString(DataFolder + "/" + Name)).isFile()) return Name;
    }
    return HelpFileName;
}
