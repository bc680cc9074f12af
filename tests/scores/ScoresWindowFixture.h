// SPDX-License-Identifier: GPL-3.0-or-later
// ScoresWindowFixture: a game on the scripted platform with a plain widget as the main window,
// the program folder in a temporary folder, and helpers that act on modal windows once they
// are on screen (so a test can drive a command that waits in exec()).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "decorations/frmWin.h"
#include "scores/ScoreList.h"
#include "settings/clsIniFile.h"

class ScoresWindowFixture : public GameFixture {
protected:
    QTemporaryDir Folder;
    QWidget Main;
    QTimer Watchdog;
    QObject Scripts; // owns the pending OnNextModal actions of the test

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Globals.ProgramFolder = Folder.path().toStdString();
        Globals.ScoresImage = "Scores.gif";
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        Main.setGeometry(200, 150, 640, 480);
        Main.show();
        // A modal window that a broken test leaves open is closed, so the test fails instead
        // of waiting forever.
        Watchdog.setInterval(8000);
        QObject::connect(&Watchdog, &QTimer::timeout, [] {
            for (QWidget* Top : QApplication::topLevelWidgets()) {
                auto* Dialog = qobject_cast<QDialog*>(Top);
                if (!Dialog || !Dialog->isVisible()) continue;
                ADD_FAILURE() << "a window was left open: " << Dialog->windowTitle().toStdString();
                if (auto* Win = qobject_cast<frmWin*>(Dialog)) Win->Animating = false;
                Dialog->done(QDialog::Rejected);
            }
        });
        Watchdog.start();
    }
    void TearDown() override {
        Watchdog.stop();
        for (QObject* Pending : Scripts.children()) {
            ADD_FAILURE() << "a scripted window never appeared: "
                          << Pending->objectName().toStdString();
            delete Pending;
        }
    }

    // Runs Action on the next modal window of type T once it is on screen (the command that
    // shows it is waiting in exec()).
    template <class T> void OnNextModal(std::function<void(T*)> Action) {
        auto* Poll = new QTimer(&Scripts);
        Poll->setObjectName(T::staticMetaObject.className());
        Poll->setInterval(2);
        QObject::connect(Poll, &QTimer::timeout, [Poll, Action] {
            T* Window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!Window || !Window->isVisible()) return;
            Poll->stop();
            Poll->setParent(nullptr);
            Poll->deleteLater();
            Action(Window);
        });
        Poll->start();
    }

    // True when a window of type T is on screen.
    template <class T> static bool Showing() {
        for (QWidget* Top : QApplication::topLevelWidgets())
            if (qobject_cast<T*>(Top) && Top->isVisible()) return true;
        return false;
    }

    std::string ScorePath() const { return ScoreFilePathName(Globals.ProgramFolder); }

    QByteArray ScoreFileBytes() const {
        QFile File(QString::fromStdString(ScorePath()));
        if (!File.open(QIODevice::ReadOnly)) return {};
        return File.readAll();
    }

    void WriteList(const char* Section, const std::vector<std::pair<int, int>>& Entries) {
        ScoreRows Rows;
        for (size_t I = 0; I < Entries.size(); ++I) {
            // Appended: "text" + a string inserts in place, which GCC 12 flags at -O3
            // (-Wrestrict).
            Rows[I].Name = std::string("P").append(std::to_string(I + 1));
            Rows[I].MovesText = std::to_string(Entries[I].first);
            Rows[I].TimeValue = std::to_string(Entries[I].second);
        }
        clsIniFile Ini;
        WriteScoreList(Ini, ScorePath(), Section, Rows);
    }

    ScoreRows ReadList(const char* Section) {
        clsIniFile Ini;
        return ReadScoreList(Ini, ScorePath(), Section).Rows;
    }

    // Shows a window and makes it the active one, so focus moves as it does for the player.
    static void ShowActive(QWidget& Window) {
        Window.show();
        Window.activateWindow();
        QApplication::setActiveWindow(&Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // Plays a game from A8 along Path (its first square is already on the board).
    void PlayRest(const std::vector<Square>& Path) {
        Play(std::vector<Square>(Path.begin() + 1, Path.end()));
    }
};
