// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests: acting on a modal dialog once it is open, from inside the code that runs its
// loop (exec()).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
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
// may not have done yet. What the dialog's list has selected counts before the typed name, so
// the selection is cleared first; then this waits (a few seconds at most) until the typed file
// is the one the dialog would hand back.
inline void EnterFileName(QFileDialog* Dialog, const QString& Path) {
    auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    // What the list has selected counts before the typed name: nothing earlier stays chosen.
    for (QAbstractItemView* View : Dialog->findChildren<QAbstractItemView*>())
        if (View->selectionModel()) View->selectionModel()->clearSelection();
    Name->setText(Path);
    const QString Wanted = QDir::cleanPath(Path);
    const bool Chosen = QTest::qWaitFor(
        [&] {
            const QStringList Files = Dialog->selectedFiles();
            return Files.size() == 1 && QDir::cleanPath(Files.first()) == Wanted;
        },
        5000);
    EXPECT_TRUE(Chosen) << "the dialog did not take the typed name " << Path.toStdString();
}
