// SPDX-License-Identifier: GPL-3.0-or-later
// ModalDialogsStayNormal: a modal dialog that the window manager minimises or maximises is
// back in its normal state; other windows keep the state they were given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "platform/ModalDialogs.h"

namespace {

struct StateCase {
    const char* What;
    bool Modal;
    Qt::WindowState Given;
    Qt::WindowStates Expected;
};

class ModalDialogsTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(ModalDialogsTest, OnlyAModalDialogIsPutBack) {
    const StateCase& C = GetParam();
    const ModalDialogsStayNormal Watch;
    QDialog Dialog;
    Dialog.setModal(C.Modal);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    // As the window manager's change reaches the window.
    Dialog.setWindowState(C.Given);
    QTest::qWait(20);
    EXPECT_EQ(Dialog.windowState(), C.Expected) << C.What;
    EXPECT_TRUE(Dialog.isVisible()) << C.What;
}

INSTANTIATE_TEST_SUITE_P(
    States, ModalDialogsTest,
    ::testing::Values(
        StateCase{"modal, minimised", true, Qt::WindowMinimized, Qt::WindowNoState},
        StateCase{"modal, maximised", true, Qt::WindowMaximized, Qt::WindowNoState},
        StateCase{"not modal, minimised", false, Qt::WindowMinimized, Qt::WindowMinimized},
        StateCase{"not modal, maximised", false, Qt::WindowMaximized, Qt::WindowMaximized}));

} // namespace
