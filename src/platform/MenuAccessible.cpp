// SPDX-License-Identifier: GPL-3.0-or-later
// MenuAccessible: the interface of one menu item, and the factory that hands it out.
#include "platform/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "platform/QtTranslation.h"
#include "platform/WindowFit.h"

namespace {

// An item of a menu that opens a menu of its own: the toolkit gives a screen reader no role for
// it but "menu item", so its name says it (%1 the item's caption).
//: A menu item that opens a further menu, as a screen reader says it (%1 the item's caption)
constexpr const char* SubmenuSpoken = QT_TRANSLATE_NOOP("Calvetra", "%1 submenu");

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* Menu, QAction* Item) : Owner(Menu), Action(Item) {}

    bool isValid() const override { return Owner && Action; }
    QObject* object() const override { return Action; }
    // A menu bar inside a main window usually has no native window of its own, so the nearest
    // native ancestor supplies the handle.
    QWindow* window() const override {
        if (!Owner) return nullptr;
        if (QWindow* Own = Owner->windowHandle()) return Own;
        const QWidget* Native = Owner->nativeParentWidget();
        return Native ? Native->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner.data());
    }
    int childCount() const override { return Action && Action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int Index) const override {
        return Index == 0 && childCount() ? QAccessible::queryAccessibleInterface(Action->menu())
                                          : nullptr;
    }
    // The childCount test comes before Action->menu(), so an action that has been deleted is not
    // dereferenced here.
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return Child && childCount() && Child->object() == Action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        QAccessibleInterface* Menu = child(0);
        return Menu && Menu->rect().contains(X, Y) ? Menu : nullptr;
    }

    QString text(QAccessible::Text Kind) const override {
        if (!isValid()) return {};
        if (Kind == QAccessible::Name) {
            const QString Caption = SpokenMenuCaption(Action->text());
            return Action->menu() && qobject_cast<const QMenu*>(Owner.data())
                       ? Tr(SubmenuSpoken).arg(Caption)
                       : Caption;
        }
        if (Kind == QAccessible::Accelerator) return KeyBinding();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // actionGeometry is relative to the owner, while accessibility clients expect screen
    // coordinates. An item at (40, 0) in a bar whose corner is at (100, 50) on the screen is
    // reported at (140, 50).
    QRect rect() const override {
        if (!isValid()) return {};
        QRect Area;
        if (const auto* Bar = qobject_cast<const QMenuBar*>(Owner.data()))
            Area = Bar->actionGeometry(Action);
        else if (const auto* Menu = qobject_cast<const QMenu*>(Owner.data()))
            Area = Menu->actionGeometry(Action);
        return Area.translated(Owner->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return Action && Action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    // Focus follows the owner's active action, since items are not widgets and cannot hold
    // keyboard focus themselves. A separator is reported as disabled whatever its action says.
    QAccessible::State state() const override {
        QAccessible::State S;
        if (!isValid()) return S;
        if (!Owner->isVisible() || !Action->isVisible()) S.invisible = true;
        if (const auto* Menu = qobject_cast<const QMenu*>(Owner.data()))
            S.focused = Menu->activeAction() == Action;
        else if (const auto* Bar = qobject_cast<const QMenuBar*>(Owner.data()))
            S.focused = Bar->activeAction() == Action;
        if (Owner->style()->styleHint(QStyle::SH_Menu_MouseTracking)) S.hotTracked = true;
        if (Action->isSeparator() || !Action->isEnabled()) S.disabled = true;
        S.checkable = Action->isCheckable();
        S.checked = Action->isChecked();
        S.hasPopup = Action->menu() != nullptr;
        return S;
    }
    // The cast matters: the action interface is a second base class, at a different address from
    // the object's start, and the caller gets only a void pointer.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // ---- what the item does ----
    QStringList actionNames() const override {
        if (!isValid() || Action->isSeparator()) return {};
        return {Action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& Name) override {
        if (!isValid() || !Action->isEnabled()) return;
        if (Name == pressAction()) {
            Action->trigger();
        } else if (Name == showMenuAction() && Action->menu()) {
            if (Action->menu()->isVisible())
                Action->menu()->hide();
            else if (auto* Bar = qobject_cast<QMenuBar*>(Owner.data()))
                Bar->setActiveAction(Action);
            else if (auto* Menu = qobject_cast<QMenu*>(Owner.data()))
                Menu->setActiveAction(Action);
        }
    }
    // In the form a screen reader parses: "access key;path;shortcut" ("U;;Ctrl+Z").
    QStringList keyBindingsForAction(const QString& Name) const override {
        if (!isValid() || !actionNames().contains(Name)) return {};
        const QString Key = AccessKey(), Shortcut = KeyBinding(false);
        if (Key.isEmpty() && Shortcut.isEmpty()) return {};
        return {Key + QLatin1Char(';') + QLatin1Char(';') + Shortcut};
    }

private:
    // The letter after the caption's single "&", or "".
    QString AccessKey() const {
        const QString Caption = Action->text();
        for (int I = 0; I + 1 < Caption.size(); ++I) {
            if (Caption[I] != QLatin1Char('&')) continue;
            if (Caption[I + 1] == QLatin1Char('&')) {
                ++I;
                continue;
            }
            return QString(Caption[I + 1].toUpper());
        }
        return {};
    }
    // The item's shortcut; else the one its caption shows after a tab; else (WithAccessKey)
    // its access key as Alt and the letter.
    QString KeyBinding(bool WithAccessKey = true) const {
        if (!Action->shortcut().isEmpty())
            return Action->shortcut().toString(QKeySequence::NativeText);
        const QString Caption = Action->text();
        if (Caption.contains(QLatin1Char('\t')))
            return Caption.section(QLatin1Char('\t'), 1).trimmed();
        const QString Key = AccessKey();
        if (!WithAccessKey || Key.isEmpty()) return {};
        return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + Key;
    }

    // Guarded pointers: Qt clears them when the widget or action is destroyed, which is how
    // isValid notices that an interface has outlived its item.
    QPointer<QWidget> Owner;
    QPointer<QAction> Action;
};

// Qt tries the class names of an object from the most derived upwards, so subclasses of QAction
// arrive here under this key too. A null result leaves the object to other factories.
QAccessibleInterface* MenuItemFactory(const QString& Key, QObject* Object) {
    if (Key != QLatin1String("QAction")) return nullptr;
    auto* Action = qobject_cast<QAction*>(Object);
    if (!Action) return nullptr;
    // An action may also sit in a toolbar or other widget; those holders are passed over. If
    // several menus share it, the first one listed becomes the owner.
    for (QObject* Holder : Action->associatedObjects())
        if (qobject_cast<QMenu*>(Holder) || qobject_cast<QMenuBar*>(Holder))
            return new MenuItemAccessible(static_cast<QWidget*>(Holder), Action);
    return nullptr;
}

// When a submenu closes and its menu stays open (Left, Escape), the item that opened it has the
// focus again; the toolkit tells a screen reader nothing, as the menu's active item never
// changed. Looked at once the hide is over: a chosen item closes every menu, and then nothing
// is said.
class SubmenuReturn : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Hide || !QAccessible::isActive()) return false;
        auto* Closed = qobject_cast<QMenu*>(Watched);
        if (!Closed) return false;
        QAction* Item = Closed->menuAction();
        for (QObject* Holder : Item->associatedObjects()) {
            auto* Menu = qobject_cast<QMenu*>(Holder);
            if (!Menu || Menu == Closed) continue;
            QTimer::singleShot(0, Menu, [Menu, Item = QPointer<QAction>(Item)] {
                if (!Item || !Menu->isVisible() || Menu->activeAction() != Item) return;
                if (QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(Item)) {
                    QAccessibleEvent Focus(Spoken, QAccessible::Focus);
                    QAccessible::updateAccessibility(&Focus);
                }
            });
        }
        return false;
    }
};

} // namespace

void InstallMenuAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        if (QCoreApplication* App = QCoreApplication::instance())
            App->installEventFilter(new SubmenuReturn(App));
        return true;
    }();
    (void)Installed;
}
