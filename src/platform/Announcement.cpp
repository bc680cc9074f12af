// SPDX-License-Identifier: GPL-3.0-or-later
// Announcement: the notification objects behind the spoken messages. They sit in an invisible
// holder that reads as a status bar, so that a screen reader speaks the message alone rather
// than "notification" before each one. A screen reader reads a notification's name when it
// gets to the event, so messages take turns over a few objects: one that follows close on
// another (a move, then the tour status it changed) does not overwrite it.
#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

AnnouncementRecorder Recorder = nullptr;

// The holder: a widget of no size in the corner of its window, outside every layout.
class AnnouncementHolder : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementHolder(QWidget* Window) : QWidget(Window) {
        setObjectName(QStringLiteral("AnnouncementHolder"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        for (QWidget*& Note : Notes) {
            Note = new QWidget(this);
            Note->setObjectName(QStringLiteral("Announcement"));
            Note->setGeometry(0, 0, 0, 0);
            Note->hide();
        }
        show();
    }
    // Hidden and shown again: the client is told of a notification that appeared, and reads
    // its name.
    void Show(const QString& Text) {
        QWidget* Note = Notes[Next];
        Next = (Next + 1) % NoteCount;
        Note->hide();
        Note->setAccessibleName(Text);
        Note->show();
    }

protected:
    // A window that hides takes its messages with it: shown again (the help window opened a
    // second time), it would show them again, and a screen reader would speak them again.
    void hideEvent(QHideEvent* Event) override {
        for (QWidget* Note : Notes) Note->hide();
        QWidget::hideEvent(Event);
    }

private:
    static constexpr int NoteCount = 4;
    QWidget* Notes[NoteCount] = {};
    int Next = 0;
};

class HolderAccessible : public QAccessibleWidget {
public:
    explicit HolderAccessible(QWidget* W) : QAccessibleWidget(W, QAccessible::StatusBar) {}
};

class NoteAccessible : public QAccessibleWidget {
public:
    explicit NoteAccessible(QWidget* W) : QAccessibleWidget(W, QAccessible::Notification) {}
    QString text(QAccessible::Text T) const override {
        return T == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* AnnouncementFactory(const QString& ClassName, QObject* Object) {
    auto* W = qobject_cast<QWidget*>(Object);
    if (!W) return nullptr;
    if (ClassName == QLatin1String("AnnouncementHolder")) return new HolderAccessible(W);
    if (ClassName == QLatin1String("QWidget") && W->objectName() == QLatin1String("Announcement") &&
        qobject_cast<AnnouncementHolder*>(W->parentWidget()))
        return new NoteAccessible(W);
    return nullptr;
}

// The window that carries the message: a screen reader speaks a message in a dialog after the
// dialog's title ("Low Scores dialog Rank 1: ..."), one in a main window alone, so a dialog's
// messages go to the window it belongs to.
QWidget* WindowFor(QWidget* Over) {
    QWidget* Window = Over ? Over->window() : QApplication::activeModalWidget();
    if (!Window) Window = QApplication::activeWindow();
    while (Window && qobject_cast<QDialog*>(Window) && Window->parentWidget())
        Window = Window->parentWidget()->window();
    return Window;
}

} // namespace

bool AnnouncementsHeard() { return Recorder || QAccessible::isActive(); }

void Announce(const QString& Text, QWidget* Over) {
    if (Text.isEmpty() || !AnnouncementsHeard()) return;
    QWidget* Window = WindowFor(Over);
    if (!Window) return;
    if (Recorder) {
        Recorder(Text, Window);
        return;
    }
    static const bool Installed = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    (void)Installed;
    auto* Holder = Window->findChild<AnnouncementHolder*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Holder) Holder = new AnnouncementHolder(Window);
    Holder->Show(Text);
}

void SetAnnouncementRecorder(AnnouncementRecorder NewRecorder) { Recorder = NewRecorder; }

#include "Announcement.moc"
