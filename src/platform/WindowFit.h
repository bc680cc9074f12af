// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFit: what keeps every text of a window whole at any font and scale: a window at least
// as wide as its title needs, a message box whose lines are never broken while the screen has
// room for them, and the texts a screen reader speaks for a control that shows no text.
#pragma once

#include <QMessageBox>
#include <QString>

#include <initializer_list>

class QGridLayout;
class QLayout;
class QSpacerItem;
class QWidget;

// Gives Form a grid layout of a fixed size, the size its contents need, never smaller than
// Client (the window's inside as designed, in pixels); the contents go into cell 0, 0.
QGridLayout* DesignGrid(QWidget* Form, QSize Client);

// Sizes Form to what its layout needs now (before it is placed or shown).
void SizeToLayout(QWidget* Form);

// The width a window needs for its title: the title in the title-bar font and room for the
// window manager's icon and buttons.
int TitleWidthNeeded(const QWidget* Form);

// Gives a row of buttons one width, the widest caption's, and never less than Least pixels.
void OneWidth(std::initializer_list<QWidget*> Buttons, int Least);

// Keeps Form (which has its layout) at least as wide as its title needs, now and whenever its
// title or font changes.
void KeepTitleWhole(QWidget* Form);

// A caption without its mnemonic marks, the shortcut shown after a tab, its trailing dots or
// colon and the blanks around it ("&Light Color..." -> "Light Color", " Refresh: " ->
// "Refresh"), as a screen reader speaks it.
QString SpokenCaption(const QString& Caption);

// A menu item's caption as a screen reader speaks it: without its mnemonic marks, the shortcut
// shown after a tab and its trailing dots ("E&xit\tAlt+F4" -> "Exit", "So&lve..." -> "Solve");
// the item itself still shows them.
QString SpokenMenuCaption(const QString& Caption);

// A message box as wide as its title needs and as each line of its text as the program broke
// it; only a line wider than the screen allows is wrapped. Its icon is named for a screen reader.
class FittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // Owned by the box's grid; set up again if the box rebuilds its layout.
    QLayout* SpacedGrid = nullptr;
    QSpacerItem* LineSpacer = nullptr;
    QSpacerItem* TitleSpacer = nullptr;
};
