// SPDX-License-Identifier: GPL-3.0-or-later
// A text browser's page as a screen reader reads it: a document, its lines as the page shows
// them around a caret the arrow keys move, the link Tab reached as the selection.
#include <QAccessible>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DocumentAccessible.h"

namespace {

// A page as the help begins: a banner in a table with two lines, a paragraph, a list of links.
constexpr const char* Page =
    "<html><body><table width=\"100%\"><tr><td><b>Calvetra</b><br>A knight's tour "
    "puzzle</td></tr></table><p>Welcome to the game.</p><ul><li><a href=\"#Play\">How to "
    "Play</a> &ndash; the rules</li><li>Second&nbsp;item</li></ul><p>Last line.</p></body></html>";

struct Reading {
    QTextBrowser View;
    QAccessibleInterface* Face = nullptr;
    QAccessibleTextInterface* Text = nullptr;
    Reading() {
        InstallDocumentAccessibility();
        View.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        View.resize(600, 400);
        View.setHtml(QString::fromLatin1(Page));
        View.show();
        Face = QAccessible::queryAccessibleInterface(&View);
        Text = Face ? Face->textInterface() : nullptr;
    }
    // The line at Offset as it would be spoken: without its line end.
    std::string LineAt(int Offset) const {
        int Start = 0, End = 0;
        return Text->textAtOffset(Offset, QAccessible::LineBoundary, &Start, &End)
            .trimmed()
            .toStdString();
    }
};

} // namespace

TEST(DocumentAccessible, APageIsADocumentReadLineByLineAsItShows) {
    Reading R;
    ASSERT_NE(R.Face, nullptr);
    ASSERT_NE(R.Text, nullptr) << "the page offers its text";
    EXPECT_EQ(R.Face->role(), QAccessible::Document);
    EXPECT_TRUE(R.Face->state().readOnly);
    EXPECT_TRUE(R.Face->state().multiLine);

    // Walking the page line after line gives its lines as shown, and nothing of its layout
    // (the table's marks, paragraph separators, non-breaking spaces).
    std::vector<std::string> Lines;
    int Start = 0, End = 0;
    QString Line = R.Text->textAtOffset(0, QAccessible::LineBoundary, &Start, &End);
    for (int Guard = 0; Guard < 50 && End > Start; ++Guard) {
        for (const QChar C : Line)
            EXPECT_TRUE(C.isPrint() || C == QLatin1Char('\n'))
                << "a character no one can read: U+" << std::hex << int(C.unicode());
        if (!Line.trimmed().isEmpty()) Lines.push_back(Line.trimmed().toStdString());
        const int Before = End;
        Line = R.Text->textAfterOffset(Start, QAccessible::LineBoundary, &Start, &End);
        if (Start < Before) break;
    }
    EXPECT_EQ(Lines, (std::vector<std::string>{
                         "Calvetra", "A knight's tour puzzle", "Welcome to the game.",
                         "How to Play \u2013 the rules", "Second item", "Last line."}));
    // The whole text reads the same way, and its length is the offsets' range.
    const QString All = R.Text->text(0, R.Text->characterCount());
    EXPECT_EQ(All.size(), R.Text->characterCount());
    EXPECT_TRUE(All.contains(QStringLiteral("Welcome to the game.\n")));
}

TEST(DocumentAccessible, TheCaretMovesByTheArrowKeysAndTabSelectsALink) {
    Reading R;
    ASSERT_NE(R.Text, nullptr);
    R.View.setFocus();
    R.Text->setCursorPosition(R.Text->text(0, R.Text->characterCount()).indexOf("Welcome"));
    EXPECT_EQ(R.LineAt(R.Text->cursorPosition()), "Welcome to the game.");
    QTest::keyClick(&R.View, Qt::Key_Down);
    EXPECT_EQ(R.LineAt(R.Text->cursorPosition()), "How to Play \u2013 the rules") << "Down";
    QTest::keyClick(&R.View, Qt::Key_Up);
    EXPECT_EQ(R.LineAt(R.Text->cursorPosition()), "Welcome to the game.") << "Up";
    // A word and a character around the caret.
    int Start = 0, End = 0;
    EXPECT_EQ(
        R.Text->textAtOffset(R.Text->cursorPosition(), QAccessible::WordBoundary, &Start, &End)
            .toStdString(),
        "Welcome");
    EXPECT_EQ(
        R.Text->textAtOffset(R.Text->cursorPosition(), QAccessible::CharBoundary, &Start, &End)
            .toStdString(),
        "W");

    // Tab reaches the link: it is the selection.
    QTest::keyClick(&R.View, Qt::Key_Tab);
    ASSERT_EQ(R.Text->selectionCount(), 1);
    R.Text->selection(0, &Start, &End);
    EXPECT_EQ(R.Text->text(Start, End).toStdString(), "How to Play");
}
