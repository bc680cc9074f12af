// SPDX-License-Identifier: GPL-3.0-or-later
// ComboAccessible: the interface of a drop-down list, and the factory that hands it out.
#include "platform/ComboAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

#include "platform/Announcement.h"

namespace {

// A key on the closed box changes its choice, of which the toolkit tells a screen reader
// nothing it reads (it offers no selection to read it from): the box says its new choice
// itself. A choice made in the open list is read item by item already, and one the program
// makes is not the player's to hear.
class ChoiceSpeaker : public QObject {
public:
    explicit ChoiceSpeaker(QComboBox* Box) : QObject(Box) {
        Box->installEventFilter(this);
        connect(Box, &QComboBox::currentIndexChanged, this, [this, Box] {
            if (Keyed && Box->hasFocus()) Announce(Box->currentText(), Box);
        });
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            auto* Box = static_cast<QComboBox*>(Watched);
            Keyed = !(Box->view() && Box->view()->isVisible());
            // The key is handled at once; whatever changes later is not its doing.
            QTimer::singleShot(0, this, [this] { Keyed = false; });
        }
        return false;
    }

private:
    bool Keyed = false;
};

class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {
        const QObjectList& Children = Box->children();
        if (std::none_of(Children.begin(), Children.end(),
                         [](QObject* C) { return dynamic_cast<ChoiceSpeaker*>(C); }))
            new ChoiceSpeaker(Box);
    }

    // As the toolkit names it: its own name if it has one, else its choice.
    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Name && Box()->accessibleName().isEmpty())
            return Box()->currentText();
        if (Kind == QAccessible::Value) return Box()->currentText();
        return QAccessibleWidget::text(Kind);
    }
    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.expandable = true;
        S.expanded = Box()->view() && Box()->view()->isVisible();
        S.collapsed = !S.expanded;
        return S;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // The list it drops down, as the toolkit's own box has it.
    int childCount() const override { return Box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int Index) const override {
        return Index == 0 && Box()->view() ? QAccessible::queryAccessibleInterface(Box()->view())
                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return Child && Box()->view() && Child->object() == Box()->view() ? 0 : -1;
    }

    // ---- what it does: drop its list down, or close it ----
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& Name) override {
        if (Name == showMenuAction() || Name == pressAction()) {
            if (Box()->view() && Box()->view()->isVisible())
                Box()->hidePopup();
            else
                Box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(Name);
    }

    // ---- its choice as its text (read only, no caret of its own) ----
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int Start, int End) const override {
        const QString Shown = Box()->currentText();
        Start = std::clamp(Start, 0, int(Shown.size()));
        End = std::clamp(End, Start, int(Shown.size()));
        return Shown.mid(Start, End - Start);
    }
    int characterCount() const override { return int(Box()->currentText().size()); }
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                         int* End) const override {
        const int Count = characterCount();
        if (Boundary == QAccessible::CharBoundary) {
            *Start = std::clamp(Offset, 0, Count);
            *End = std::min(*Start + 1, Count);
        } else { // the choice is one line, one sentence, and read as a whole
            *Start = 0;
            *End = Count;
        }
        return text(*Start, *End);
    }
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                             int* End) const override {
        if (Boundary == QAccessible::CharBoundary && Offset > 0)
            return textAtOffset(Offset - 1, Boundary, Start, End);
        *Start = *End = 0;
        return {};
    }
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                            int* End) const override {
        if (Boundary == QAccessible::CharBoundary && Offset + 1 < characterCount())
            return textAtOffset(Offset + 1, Boundary, Start, End);
        *Start = *End = characterCount();
        return {};
    }
    QRect characterRect(int Offset) const override {
        const QFontMetrics Metrics(Box()->font());
        const QString Shown = Box()->currentText();
        const int Left = Metrics.horizontalAdvance(Shown.left(std::max(0, Offset)));
        const QRect Area(Left, 0, Metrics.horizontalAdvance(Shown.mid(Offset, 1)), Box()->height());
        return Area.translated(Box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* Start, int* End) const override {
        *Start = 0;
        *End = characterCount();
        return {};
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ComboFactory(const QString& ClassName, QObject* Object) {
    if (ClassName != QLatin1String("QComboBox")) return nullptr;
    auto* Box = qobject_cast<QComboBox*>(Object);
    // An editable box is read through its text field, as the toolkit has it.
    return Box && !Box->isEditable() ? new ComboAccessible(Box) : nullptr;
}

} // namespace

void InstallComboAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(ComboFactory);
        return true;
    }();
    (void)Installed;
}
