// SPDX-License-Identifier: GPL-3.0-or-later
// ModalDialogs: a modal dialog that a window manager minimises or maximises comes back.
#include "platform/ModalDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

ModalDialogsStayNormal::ModalDialogsStayNormal(QObject* Parent) : QObject(Parent) {
    qApp->installEventFilter(this);
}

bool ModalDialogsStayNormal::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::WindowStateChange || !Watched->isWidgetType())
        return QObject::eventFilter(Watched, Event);
    auto* Window = static_cast<QWidget*>(Watched);
    constexpr Qt::WindowStates Refused = Qt::WindowMinimized | Qt::WindowMaximized;
    if (Window->isWindow() && Window->isModal() && (Window->windowState() & Refused)) {
        // After the change has been handled: the window manager's own answer to it comes first.
        QTimer::singleShot(0, Window, [Window = QPointer<QWidget>(Window), Refused] {
            if (!Window || !Window->isVisible() || !(Window->windowState() & Refused)) return;
            Window->setWindowState(Window->windowState() & ~Refused);
            Window->raise();
            Window->activateWindow();
        });
    }
    return QObject::eventFilter(Watched, Event);
}
