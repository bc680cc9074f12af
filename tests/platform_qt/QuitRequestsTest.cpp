// SPDX-License-Identifier: GPL-3.0-or-later
// The quit signals: each reaches the event loop once and never runs the quit inside the
// handler; a signal ignored at start stays ignored; once a quit has begun a further signal ends
// the process at once, leaving a file being written as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/QuitRequests.h"
#include "platform/SafeWrite.h"

namespace {

void (*CurrentHandler(int Signal))(int) {
    struct sigaction Now {};
    sigaction(Signal, nullptr, &Now);
    return Now.sa_handler;
}

TEST(QuitRequestsTest, EachSignalReachesTheEventLoopOnce) {
    for (const int Signal : QuitRequests::Signals) {
        SCOPED_TRACE(Signal);
        const auto Before = CurrentHandler(Signal);
        int Calls = 0;
        {
            QuitRequests Quit([&Calls] { ++Calls; });
            raise(Signal);
            EXPECT_EQ(Calls, 0) << "the handler itself runs nothing";
            EXPECT_TRUE(QTest::qWaitFor([&Calls] { return Calls > 0; }, 5000));
            Quit.Request(); // the session's request after the signal's
            QCoreApplication::processEvents();
            EXPECT_EQ(Calls, 1);
        }
        EXPECT_EQ(CurrentHandler(Signal), Before) << "the earlier handling is back";
    }
}

TEST(QuitRequestsTest, ASignalIgnoredAtStartStaysIgnored) {
    signal(SIGHUP, SIG_IGN);
    int Calls = 0;
    {
        QuitRequests Quit([&Calls] { ++Calls; });
        EXPECT_EQ(CurrentHandler(SIGHUP), SIG_IGN);
        raise(SIGHUP);
        QTest::qWait(50);
        EXPECT_EQ(Calls, 0);
    }
    signal(SIGHUP, SIG_DFL);
}

// The quit writes a file and a second SIGTERM comes in the middle of the write: the process
// dies of that signal at once, the file keeps its earlier bytes, and the temporary file it
// leaves is cleared by the next start.
TEST(QuitRequestsDeathTest, ASecondSignalDuringTheWriteEndsAtOnceWithoutTearingTheFile) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const std::string Target = Dir.filePath("Calvetra.ini").toStdString();
    const std::string Earlier = "[Settings]\r\nLeft=1\r\n";
    ASSERT_TRUE(SafeWriteFile(Target, Earlier));
    EXPECT_EXIT(
        {
            QuitRequests Quit([&Target] {
                SetSafeWriteStepHook([](SafeWriteStep Step) {
                    if (Step == SafeWriteStep::WriteData) raise(SIGTERM);
                });
                SafeWriteFile(Target, "[Settings]\r\nLeft=2\r\nTop=3\r\n");
                std::_Exit(0); // not reached: the signal ends the process first
            });
            Quit.Request();
            std::_Exit(3);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    QFile File(QString::fromStdString(Target));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll().toStdString(), Earlier);
    RemoveStaleTemporaries(Dir.path().toStdString() + "/");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Calvetra.ini"});
}

} // namespace
