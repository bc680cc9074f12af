// SPDX-License-Identifier: GPL-3.0-or-later
// CatalogueTest: the German and French catalogues keep what a translation must keep of its
// English text (the placeholders, one access key where the text has one, the shortcut after
// a tab, the blanks around a frame's caption, the file patterns of a dialog filter); each
// language's help file has every topic of the English one; and the language is chosen from the
// desktop's preferred languages as Linux programs choose it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "platform/QtTranslation.h"
#include "solver/TourReasons.h"

namespace {

struct Entry {
    QString Context, Source, Translation, Type;
};

// The messages of a catalogue as lrelease reads them (a <byte value="xd"/> is a CR).
std::vector<Entry> ReadCatalogue(const QString& Path) {
    std::vector<Entry> Entries;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return Entries;
    QXmlStreamReader Xml(&File);
    QString Context;
    Entry Current;
    QString* Into = nullptr;
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (Xml.isStartElement()) {
            const auto Name = Xml.name();
            if (Name == u"name")
                Context = Xml.readElementText();
            else if (Name == u"message")
                Current = Entry{Context, {}, {}, {}};
            else if (Name == u"source")
                Into = &Current.Source;
            else if (Name == u"translation") {
                Current.Type = Xml.attributes().value(QStringLiteral("type")).toString();
                Into = &Current.Translation;
            } else if (Name == u"byte" && Into) {
                *Into += QChar(
                    Xml.attributes().value(QStringLiteral("value")).toString().toInt(nullptr, 16));
            }
        } else if (Xml.isCharacters() && Into) {
            *Into += Xml.text();
        } else if (Xml.isEndElement()) {
            if (Xml.name() == u"source" || Xml.name() == u"translation") Into = nullptr;
            if (Xml.name() == u"message") Entries.push_back(Current);
        }
    }
    EXPECT_FALSE(Xml.hasError()) << Path.toStdString() << ": " << Xml.errorString().toStdString();
    return Entries;
}

QStringList Sorted(QStringList List) {
    List.sort();
    return List;
}

QStringList Matches(const QString& Text, const QRegularExpression& Pattern) {
    QStringList Found;
    for (const QRegularExpressionMatch& M : Pattern.globalMatch(Text)) Found << M.captured(0);
    return Found;
}

// The number of access keys: single "&" before a character ("&&" is a plain "&").
int AccessKeys(const QString& Text) {
    int Keys = 0;
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != QLatin1Char('&')) continue;
        if (Text[I + 1] != QLatin1Char('&')) ++Keys;
        ++I;
    }
    return Keys;
}

QString Std(const std::string& Text) { return QString::fromStdString(Text); }

bool EndsWithEllipsis(const QString& Text) {
    return Text.endsWith(u"...") || Text.endsWith(u"\u2026");
}

class Catalogue : public testing::TestWithParam<const char*> {};

TEST_P(Catalogue, KeepsWhatEveryTranslationMustKeep) {
    const QString Path = QStringLiteral(CALVETRA_TRANSLATIONS_SOURCE_DIR "/calvetra_%1.ts")
                             .arg(QString::fromLatin1(GetParam()));
    const std::vector<Entry> Entries = ReadCatalogue(Path);
    ASSERT_GT(Entries.size(), 100u) << Path.toStdString();
    const QRegularExpression Placeholder(QStringLiteral("%[0-9]"));
    const QRegularExpression Patterns(QStringLiteral("\\*\\.[a-z*]+"));
    // A language writes its ellipsis one way: three dots or the one character, not both.
    int Dots = 0, Characters = 0;
    for (const Entry& E : Entries) {
        Dots += E.Translation.contains(u"...");
        Characters += E.Translation.contains(u"\u2026");
    }
    EXPECT_TRUE(Dots == 0 || Characters == 0)
        << Dots << " texts with \"...\" and " << Characters << " with \"\u2026\"";
    for (const Entry& E : Entries) {
        const std::string What = E.Context.toStdString() + " \"" + E.Source.toStdString() + "\"";
        EXPECT_TRUE(E.Type.isEmpty()) << What << " is " << E.Type.toStdString();
        ASSERT_FALSE(E.Translation.isEmpty()) << What << " has no translation";
        EXPECT_EQ(Sorted(Matches(E.Translation, Placeholder)),
                  Sorted(Matches(E.Source, Placeholder)))
            << What << ": placeholders differ in \"" << E.Translation.toStdString() << "\"";
        EXPECT_EQ(AccessKeys(E.Translation), AccessKeys(E.Source) ? 1 : 0)
            << What << ": access key in \"" << E.Translation.toStdString() << "\"";
        // A frame's caption keeps its blanks, a menu item the shortcut after its tab, an
        // item that opens a window its dots, a message its line breaks.
        EXPECT_EQ(E.Translation.startsWith(u' '), E.Source.startsWith(u' ')) << What;
        EXPECT_EQ(E.Translation.endsWith(u' '), E.Source.endsWith(u' ')) << What;
        EXPECT_EQ(E.Translation.section(u'\t', 1), E.Source.section(u'\t', 1)) << What;
        EXPECT_EQ(EndsWithEllipsis(E.Translation), EndsWithEllipsis(E.Source)) << What;
        EXPECT_EQ(E.Translation.count(u"\r\n"), E.Source.count(u"\r\n")) << What;
        // A file dialog's filter: the same patterns in the same places.
        if (E.Source.contains(u'|')) {
            EXPECT_EQ(E.Translation.count(u'|'), E.Source.count(u'|')) << What;
            EXPECT_EQ(Matches(E.Translation, Patterns), Matches(E.Source, Patterns)) << What;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::Values("de", "es", "fr"));

// The catalogues hold the same texts, so that no language lacks one another has.
TEST(Catalogues, HoldTheSameTexts) {
    std::vector<QStringList> Sources;
    for (const char* Language : {"de", "es", "fr"}) {
        QStringList Texts;
        for (const Entry& E :
             ReadCatalogue(QStringLiteral(CALVETRA_TRANSLATIONS_SOURCE_DIR "/calvetra_%1.ts")
                               .arg(QString::fromLatin1(Language))))
            Texts << E.Context + u'\x1f' + E.Source;
        Sources.push_back(Sorted(Texts));
    }
    EXPECT_EQ(Sources[1], Sources[0]) << "es and de differ";
    EXPECT_EQ(Sources[2], Sources[0]) << "fr and de differ";
}

// The anchors of a help file, and the anchors its links lead to.
QStringList HelpAnchors(const QString& Page, const char* Pattern) {
    QStringList Found;
    for (const QRegularExpressionMatch& M :
         QRegularExpression(QString::fromLatin1(Pattern)).globalMatch(Page))
        Found << M.captured(1);
    Found.removeDuplicates();
    Found.sort();
    return Found;
}

QString ReadPage(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(File.readAll());
}

// Every topic the program or a link asks for (Help > How to Play asks for "How to Play") is in
// every language's help, and every link of a help leads to one of its topics.
TEST_P(Catalogue, HelpFileHasEveryTopicOfTheEnglishOne) {
    const QString English = ReadPage(QStringLiteral(CALVETRA_ASSETS_DIR "/Calvetra.hlp"));
    const QString Translated = ReadPage(QStringLiteral(CALVETRA_ASSETS_DIR "/Calvetra_%1.hlp")
                                            .arg(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(English.isEmpty());
    ASSERT_FALSE(Translated.isEmpty()) << "no help for " << GetParam();
    const char* Anchor = "<a name=\"([^\"]+)\">";
    const char* Link = "<a href=\"#([^\"]+)\">";
    const QStringList Topics = HelpAnchors(English, Anchor);
    ASSERT_TRUE(Topics.contains(QStringLiteral("How to Play")));
    EXPECT_EQ(HelpAnchors(Translated, Anchor), Topics);
    for (const QString& Target : HelpAnchors(Translated, Link))
        EXPECT_TRUE(Topics.contains(Target)) << "a link to \"" << Target.toStdString() << "\"";
    EXPECT_EQ(HelpAnchors(Translated, Link), HelpAnchors(English, Link));
}

// The desktop's preferred languages in their order (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG)
// and LC_ALL, with the languages to try in their order.
struct LanguageCase {
    QStringList UiLanguages;
    const char* LcAll;
    QStringList Wanted;
};

TEST(WantedLanguages, FollowTheDesktopsPreferredLanguagesUpToEnglish) {
    const LanguageCase Cases[] = {
        {{"de-DE", "de"}, "", {"de"}},
        {{"fr-CA", "fr"}, "", {"fr"}},
        {{"de_AT.UTF-8"}, "", {"de"}},
        {{"es-ES", "fr-FR"}, "", {"es", "fr"}},    // LANGUAGE=es:fr: Spanish first, if there is one
        {{"fr-FR", "en-GB", "de-DE"}, "", {"fr"}}, // nothing after English
        {{"en-GB", "de-DE"}, "", {}},
        {{"C"}, "", {}},
        {{"C.UTF-8"}, "", {}},
        {{"POSIX", "de"}, "", {}},
        {{"de-DE"}, "C", {}}, // LC_ALL=C outweighs LANGUAGE
        {{"fr-FR"}, "C.UTF-8", {}},
        {{"de-DE"}, "de_DE.UTF-8", {"de"}},
        {{}, "", {}},
    };
    for (const LanguageCase& Case : Cases)
        EXPECT_EQ(WantedLanguages(Case.UiLanguages, QString::fromLatin1(Case.LcAll)), Case.Wanted)
            << Case.UiLanguages.join(u':').toStdString() << " / LC_ALL=" << Case.LcAll;
}

// A text's placeholders take the values in their order, in the language spoken; a value is not
// read for placeholders in its turn.
TEST(TranslatedWith, FillsThePlaceholdersOfTheTranslatedText) {
    EXPECT_EQ(TranslatedWith("%1: unknown option '%2'", {"calvetra", "-%1"}),
              "calvetra: unknown option '-%1'");
    EXPECT_EQ(TranslatedWith("%2 before %1, %3 kept", {"a", "b"}), "b before a, %3 kept");
    ASSERT_TRUE(UseLanguage(QStringLiteral("fr"), CALVETRA_PROGRAM_DIR));
    EXPECT_EQ(TranslatedWith("%1: unknown option '%2'", {"calvetra", "-x"}),
              "calvetra : option inconnue « -x »");
    ASSERT_TRUE(UseLanguage({}, {}));
}

// Why a tour is lost, put together in the core from its pieces, reads in the language spoken;
// the squares' names stay.
TEST(TranslatedWith, PutsTheReasonForALostTourTogetherInTheLanguageSpoken) {
    // H1 (index 7 * 8 + 7), then A1, B3 and C2.
    const LossReason One{LossKind::Unreachable, {63}, 0, 0};
    const LossReason Three{LossKind::CutOff, {7, 13, 22}, 0, 0};
    EXPECT_EQ(LossText(One), "H1 can no longer be reached.");
    ASSERT_TRUE(UseLanguage(QStringLiteral("de"), CALVETRA_PROGRAM_DIR));
    EXPECT_EQ(LossText(One), "Nicht mehr erreichbar: H1.");
    EXPECT_EQ(LossText(Three), "A1, B3 und C2 sind vom Springer abgeschnitten.");
    ASSERT_TRUE(UseLanguage(QStringLiteral("fr"), CALVETRA_PROGRAM_DIR));
    EXPECT_EQ(LossText(Three), "A1, B3 et C2 sont coupées du cavalier.");
    ASSERT_TRUE(UseLanguage({}, {}));
}

// Numbers in a window follow the language spoken; English keeps the program's own forms (no
// grouping, no zero before the point).
TEST(SpokenNumbers, FollowTheLanguageSpokenAndStayAsTheyWereInEnglish) {
    struct NumberCase {
        const char* Language;
        qlonglong Count;
        const char* CountText;
        int Tenths;
        const char* TenthsText;
    };
    const NumberCase Cases[] = {
        {"", 28196167, "28196167", 5, ".5"},
        {"", 999, "999", 15, "1.5"},
        {"", 0, "0", 20, "2"},
        {"de", 28196167, "28.196.167", 5, "0,5"},
        {"de", 999, "999", 15, "1,5"},
        {"de", 1000, "1.000", 20, "2"},
        {"fr", 28196167, "28\u202f196\u202f167", 5, "0,5"},
        {"es", 28196167, "28.196.167", 15, "1,5"},
        {"es", 6788781, "6.788.781", 5, "0,5"}, // seven digits: Qt 6.4 alone writes "6788.781"
        {"es", 1000, "1000", 20, "2"},          // four digits stay together in Spanish
        {"de", 1234567890, "1.234.567.890", 1, "0,1"},
    };
    for (const NumberCase& Case : Cases) {
        ASSERT_TRUE(UseLanguage(QString::fromLatin1(Case.Language), CALVETRA_PROGRAM_DIR));
        EXPECT_EQ(SpokenNumber(Case.Count), QString::fromUtf8(Case.CountText)) << Case.Language;
        EXPECT_EQ(SpokenTenths(Case.Tenths), QString::fromUtf8(Case.TenthsText)) << Case.Language;
    }
    ASSERT_TRUE(UseLanguage({}, {}));
}

// A language whose catalogue is missing stays English; English needs none.
TEST(UseLanguage, WithoutItsCatalogueStaysEnglish) {
    EXPECT_FALSE(UseLanguage(QStringLiteral("de"), QDir::tempPath().toStdString() + "/none"));
    EXPECT_EQ(CurrentLanguage(), QString());
    EXPECT_EQ(Translated("Hint"), "Hint");
    EXPECT_TRUE(UseLanguage({}, {}));
}

// The catalogue's text reaches the core and the windows alike, and English comes back.
TEST(UseLanguage, TranslatesTheCoreAndTheWindowsAndGoesBack) {
    ASSERT_TRUE(UseLanguage(QStringLiteral("fr"), CALVETRA_PROGRAM_DIR));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(Std(Translated("Hint")), QStringLiteral("Indice"));
    EXPECT_EQ(Tr("Tour Status"), QStringLiteral("État du parcours"));
    ASSERT_TRUE(UseLanguage(QStringLiteral("de"), CALVETRA_PROGRAM_DIR));
    EXPECT_EQ(Tr("Hint"), QStringLiteral("Tipp"));
    EXPECT_EQ(HelpFileFor(CALVETRA_PROGRAM_DIR), "Calvetra_de.hlp");
    ASSERT_TRUE(UseLanguage({}, {}));
    EXPECT_EQ(Translated("Hint"), "Hint");
    EXPECT_EQ(Tr("Hint"), QStringLiteral("Hint"));
    EXPECT_EQ(HelpFileFor(CALVETRA_PROGRAM_DIR), "Calvetra.hlp");
}

} // namespace
