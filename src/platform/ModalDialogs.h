// SPDX-License-Identifier: GPL-3.0-or-later
// ModalDialogs: a modal dialog stays as it was opened. Some window managers (openbox) offer
// every window minimise and maximise, whatever the program asks for; a modal dialog minimised
// would leave its main window blocked with nothing to answer on the screen. A dialog that a
// window manager minimises or maximises is put back to its normal state and brought to the
// front again.
#pragma once

#include <QObject>

class ModalDialogsStayNormal : public QObject {
public:
    // Watches every window of the application while it lives.
    explicit ModalDialogsStayNormal(QObject* Parent = nullptr);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
