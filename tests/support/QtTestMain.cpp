// SPDX-License-Identifier: GPL-3.0-or-later
// QtTestMain: the main() of every window test: a QApplication on the offscreen platform
// (unless the caller chose another), then all GoogleTest tests.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication App(argc, argv);
    return RUN_ALL_TESTS();
}
