// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardReach: the Tab chain, options entered at their checked one, scroll bars in the
// chain, and access keys without the animated click.
#include "platform/KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QObject>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QWidget>

namespace {

// The checked option among the auto-exclusive options that share Option's parent.
QRadioButton* CheckedSibling(const QRadioButton* Option) {
    if (!Option->autoExclusive() || !Option->parentWidget()) return nullptr;
    for (QRadioButton* Other :
         Option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (Other != Option && Other->autoExclusive() && Other->isChecked() && Other->isEnabled() &&
            Other->isVisibleTo(Option->window()))
            return Other;
    return nullptr;
}

bool SameGroup(const QWidget* W, const QRadioButton* Option) {
    const auto* Other = qobject_cast<const QRadioButton*>(W);
    return Other && Other->autoExclusive() && Other->parentWidget() == Option->parentWidget();
}

// The control Tab (or Shift+Tab) reaches from Option when the rest of its group is passed over.
QWidget* PastGroup(QRadioButton* Option, bool Forward) {
    QWidget* W = Option;
    for (;;) {
        W = Forward ? W->nextInFocusChain() : W->previousInFocusChain();
        if (!W || W == Option) return nullptr;
        if (SameGroup(W, Option)) continue;
        if (W->window() == Option->window() && !W->isWindow() &&
            (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && W->isEnabled() &&
            W->isVisibleTo(Option->window()) && !W->focusProxy())
            return W;
    }
}

// The control Tab (or Shift+Tab) reaches from W in the focus chain.
QWidget* NextTabStop(QWidget* From, bool Forward) {
    QWidget* W = From;
    for (;;) {
        W = Forward ? W->nextInFocusChain() : W->previousInFocusChain();
        if (!W || W == From) return nullptr;
        if (W->window() == From->window() && !W->isWindow() &&
            (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && W->isEnabled() &&
            W->isVisibleTo(From->window()) && !W->focusProxy())
            return W;
    }
}

class CheckedOptionFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            const bool Tab = Key->key() == Qt::Key_Tab && !(Key->modifiers() & ~Qt::KeypadModifier);
            const bool Backtab =
                Key->key() == Qt::Key_Backtab ||
                (Key->key() == Qt::Key_Tab && Key->modifiers() == Qt::ShiftModifier);
            if (!(Tab || Backtab)) return false;
            const Qt::FocusReason Reason = Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason;
            auto* Option = qobject_cast<QRadioButton*>(Watched);
            // Tab leaves the group as one stop, whichever option of it has the focus.
            if (Option && Option->autoExclusive()) {
                if (QWidget* Next = PastGroup(Option, Tab)) {
                    Next->setFocus(Reason);
                    return true;
                }
                return false;
            }
            // Tab into a group goes straight to its checked option: had the first option the
            // focus even for a moment, a screen reader would speak it ("None, not selected").
            auto* From = qobject_cast<QWidget*>(Watched);
            auto* Next = From ? qobject_cast<QRadioButton*>(NextTabStop(From, Tab)) : nullptr;
            if (Next && !Next->isChecked())
                if (QRadioButton* Checked = CheckedSibling(Next)) {
                    Checked->setFocus(Reason);
                    return true;
                }
            return false;
        }
        if (Event->type() != QEvent::FocusIn) return false;
        const auto Reason = static_cast<QFocusEvent*>(Event)->reason();
        if (Reason != Qt::TabFocusReason && Reason != Qt::BacktabFocusReason) return false;
        auto* Option = qobject_cast<QRadioButton*>(Watched);
        if (!Option || Option->isChecked()) return false;
        if (QRadioButton* Checked = CheckedSibling(Option)) Checked->setFocus(Reason);
        return false;
    }
};

class ClickAtOnce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Shortcut) return false;
        auto* Button = qobject_cast<QAbstractButton*>(Watched);
        // A key two controls share only moves the focus between them, as it always did.
        if (!Button || static_cast<QShortcutEvent*>(Event)->isAmbiguous()) return false;
        if (!Button->isEnabled()) return true;
        if (Button->focusPolicy() != Qt::NoFocus) Button->setFocus(Qt::ShortcutFocusReason);
        Button->click();
        return true;
    }
};

// The keys of a bar as a player expects them whatever the bar's direction: left and up are the
// small change down, right and down the small change up, Page Up and Page Down the large change.
// A bar with the focus shows it with a ring around it (the style draws none on the bar).
class BarKeys : public QObject {
public:
    explicit BarKeys(QAbstractSlider* Bar) : QObject(Bar), Ring(new QFocusFrame(Bar)) {
        Ring->hide();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn) {
            Ring->setWidget(static_cast<QWidget*>(Watched));
            Ring->show();
        } else if (Event->type() == QEvent::FocusOut || Event->type() == QEvent::Hide) {
            Ring->setWidget(nullptr);
            Ring->hide();
        }
        if (Event->type() != QEvent::KeyPress) return false;
        auto* Bar = qobject_cast<QAbstractSlider*>(Watched);
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (!Bar || (Key->modifiers() & ~Qt::KeypadModifier)) return false;
        QAbstractSlider::SliderAction Action = QAbstractSlider::SliderNoAction;
        switch (Key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: Action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_Right:
        case Qt::Key_Down: Action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_PageUp: Action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_PageDown: Action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_Home: Action = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: Action = QAbstractSlider::SliderToMaximum; break;
        default: return false;
        }
        Bar->triggerAction(Action);
        return true;
    }

private:
    QFocusFrame* Ring;
};

} // namespace

void TabChain(std::initializer_list<QWidget*> Chain) {
    QWidget* Previous = nullptr;
    for (QWidget* W : Chain) {
        if (!W) continue;
        if (Previous) QWidget::setTabOrder(Previous, W);
        Previous = W;
    }
}

void TabEntersCheckedOptions(QWidget* Window) {
    auto* Filter = new CheckedOptionFocus(Window);
    // Every control's Tab, so that the key that enters a group lands on its checked option.
    for (QWidget* Control : Window->findChildren<QWidget*>())
        if ((Control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            Control->installEventFilter(Filter);
}

void TakesFocus(QAbstractSlider* Bar) {
    Bar->setFocusPolicy(Qt::StrongFocus);
    Bar->installEventFilter(new BarKeys(Bar));
}

void ActsAtOnce(std::initializer_list<QAbstractButton*> Buttons) {
    for (QAbstractButton* Button : Buttons) {
        if (!Button) continue;
        auto* Filter = new ClickAtOnce(Button);
        Button->installEventFilter(Filter);
    }
}
