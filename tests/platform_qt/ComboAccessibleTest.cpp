// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list as a screen reader reads it: its choice as its text, a choice changed by a
// key on the closed box said, and nothing said for a change the program makes.
#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Announcement.h"
#include "platform/ComboAccessible.h"

namespace {

std::vector<std::string> ComboSpoken;
void RecordComboSpoken(const QString& Text, QWidget*) { ComboSpoken.push_back(Text.toStdString()); }

} // namespace

TEST(ComboAccessible, TheChoiceIsTheBoxsTextAndAKeyThatChangesItSaysIt) {
    InstallComboAccessibility();
    QComboBox Box;
    Box.addItems(
        {QStringLiteral("Any tour"), QStringLiteral("Closed tour"), QStringLiteral("Magic check")});
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    Box.activateWindow();
    Box.setFocus();
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(&Box);
    ASSERT_NE(Face, nullptr);
    EXPECT_EQ(Face->role(), QAccessible::ComboBox);
    QAccessibleTextInterface* Text = Face->textInterface();
    ASSERT_NE(Text, nullptr) << "the choice is offered as text";
    EXPECT_EQ(Text->text(0, Text->characterCount()).toStdString(), "Any tour");
    EXPECT_EQ(Face->text(QAccessible::Name).toStdString(), "Any tour") << "named as before";
    EXPECT_TRUE(Face->state().expandable);

    ComboSpoken.clear();
    SetAnnouncementRecorder(&RecordComboSpoken);
    QTest::keyClick(&Box, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(ComboSpoken, std::vector<std::string>{"Closed tour"}) << "a key on the closed box";
    EXPECT_EQ(Text->text(0, Text->characterCount()).toStdString(), "Closed tour");
    ComboSpoken.clear();
    Box.setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ComboSpoken.empty()) << "a change the program made";
    SetAnnouncementRecorder(nullptr);

    // A box the player types in keeps the toolkit's interface, read through its text field.
    QComboBox Editable;
    Editable.setEditable(true);
    QAccessibleInterface* Typed = QAccessible::queryAccessibleInterface(&Editable);
    ASSERT_NE(Typed, nullptr);
    EXPECT_EQ(Typed->textInterface(), nullptr);
}
