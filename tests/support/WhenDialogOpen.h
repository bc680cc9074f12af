// Window tests: acting on a modal dialog once it is open, from inside the code that runs its
// loop (exec()).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

// Runs Action on the modal dialog of type T as soon as it is open. A dialog that never opens
// fails the test; one of another type is closed after the wait so no test blocks in exec().
template <typename T> void WhenOpen(std::function<void(T*)> Action) {
    auto* Poll = new QTimer;
    auto Tries = std::make_shared<int>(0);
    QObject::connect(Poll, &QTimer::timeout, [Poll, Tries, Action] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (T* Dialog = qobject_cast<T*>(Modal)) {
            Poll->stop();
            Poll->deleteLater();
            Action(Dialog);
            return;
        }
        if (++*Tries > 300) {
            Poll->stop();
            Poll->deleteLater();
            ADD_FAILURE() << "the expected dialog did not open";
            if (auto* Other = qobject_cast<QDialog*>(Modal)) Other->reject();
        }
    });
    Poll->start(10);
}

// Chooses a file in an open file dialog as a player does, by typing its name: selectFile() with
// a full path only takes effect once the dialog has listed the folder, which a busy machine
// may not have done yet.
inline void EnterFileName(QFileDialog* Dialog, const QString& Path) {
    auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    Name->setText(Path);
}
