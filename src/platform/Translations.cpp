// Translations: the language the desktop asks for, and the catalogues that speak it.
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shared/FileLocations.h"

namespace {

QString ChosenLanguage;

std::string TranslateForCore(const char* Text) { return Tr(Text).toStdString(); }

QString FolderOf(const std::string& DataFolder) {
    return QString::fromStdString(DataFolder) + QStringLiteral("/translations");
}

// Loads one catalogue and installs it; the translator lives as long as the application.
bool Install(const QString& Name, const QString& Folder) {
    auto* Catalogue = new QTranslator(QCoreApplication::instance());
    if (!Catalogue->load(Name, Folder)) {
        delete Catalogue;
        return false;
    }
    QCoreApplication::installTranslator(Catalogue);
    return true;
}

} // namespace

QString ChooseLanguage(const QStringList& UiLanguages, const QString& LcAll) {
    const auto IsCLocale = [](const QString& Name) {
        return Name == u"C" || Name.startsWith(u"C.") || Name == u"POSIX";
    };
    if (IsCLocale(LcAll)) return {};
    for (const QString& Entry : UiLanguages) {
        if (IsCLocale(Entry)) return {};
        const QString Language = Entry.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (Language == u"en") return {};
        if (TranslatedLanguages().contains(Language)) return Language;
    }
    return {};
}

QString CurrentLanguage() { return ChosenLanguage; }

QString InstallTranslations(const std::string& DataFolder) {
    ChosenLanguage =
        ChooseLanguage(QLocale::system().uiLanguages(), QString::fromLocal8Bit(qgetenv("LC_ALL")));
    if (ChosenLanguage.isEmpty()) return {};
    Install(QStringLiteral("calvetra_") + ChosenLanguage, FolderOf(DataFolder));
    // Qt's own texts: the buttons of a message box, the file, colour and input dialogs.
    Install(QStringLiteral("qtbase_") + ChosenLanguage,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTranslator(TranslateForCore);
    return ChosenLanguage;
}

std::string HelpFileFor(const std::string& DataFolder) {
    if (!ChosenLanguage.isEmpty()) {
        const std::string Name = "Calvetra_" + ChosenLanguage.toStdString() + ".hlp";
        if (QFileInfo(QString::fromStdString(DataFolder + "/" + Name)).isFile()) return Name;
    }
    return HelpFileName;
}
