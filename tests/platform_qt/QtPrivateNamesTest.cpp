// SPDX-License-Identifier: GPL-3.0-or-later
// QtPrivateNamesTest: the inner parts of Qt's dialogs that the program fits by their object
// names are still there under those names and types in this Qt, so that a Qt upgrade that
// renames one fails here instead of leaving a dialog unfitted without a word.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>

#include "platform/QtPrivateNames.h"

namespace {

TEST(QtPrivateNames, FileDialogPartsAreFoundByTheirNames) {
    QFileDialog Dialog;
    Dialog.setOptions(QFileDialog::DontUseNativeDialog);
    EXPECT_NE(Dialog.findChild<QTreeView*>(QtPrivateNames::FileDialogDetailView), nullptr);
    EXPECT_NE(Dialog.findChild<QStackedWidget*>(QtPrivateNames::FileDialogViews), nullptr);
    EXPECT_NE(Dialog.findChild<QSplitter*>(QtPrivateNames::FileDialogPanes), nullptr);
}

TEST(QtPrivateNames, MessageBoxPartsAreFoundByTheirNames) {
    QMessageBox Box(QMessageBox::Information, "Title", "Text", QMessageBox::Ok);
    EXPECT_NE(Box.findChild<QLabel*>(QtPrivateNames::MessageBoxText), nullptr);
    EXPECT_NE(Box.findChild<QLabel*>(QtPrivateNames::MessageBoxIcon), nullptr);
}

} // namespace
