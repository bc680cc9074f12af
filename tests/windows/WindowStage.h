// SPDX-License-Identifier: GPL-3.0-or-later
// WindowStage: what the window tests need: a game a few moves in (one taken back), a main
// window to centre over, a folder for the windows' files, and the program's Qt platform beside
// the scripted one.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

#include "../platform/TempFolder.h"
#include "RecordingGameWindow.h"
#include "ScriptedPlatform.h"
#include "platform/QtPlatform.h"
#include "settings/SettingsModel.h"
#include "shared/Globals.h"

struct Stage {
    TempFolder Folder;
    ScriptedPlatform P;
    RecordingGameWindow W;
    GameState G{P, W};
    QtPlatform Qt;
    GameState QtGame{Qt, W};
    QWidget Main;

    Stage() {
        // The scripted screen is the one the windows are shown on (at a scale factor of 2 it
        // has half the pixels).
        if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
            P.ScreenW = Screen->geometry().width() * P.TwipsPerPixelX();
            P.ScreenH = Screen->geometry().height() * P.TwipsPerPixelY();
        }
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Folder.Path().string();
        Globals.IniFilePathName = IniFilePathIn(Globals.ProgramFolder);
        Globals.SolveRefresh = 1000;
        G.ResetForStartUp();
        G.StartFirstGame();
        // A few moves from A8, one taken back, so that both histories have lines.
        for (auto [X, Y] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{3, 2}}) {
            G.ClearRedo();
            G.ValidMove(static_cast<int16_t>(X), static_cast<int16_t>(Y));
        }
        G.mnuEditUndo_Click();
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        Qt.SetParentWidget(&Main);
        Main.setGeometry(100, 100, 434, 453);
        Main.show();
    }
    ~Stage() { Globals = GlobalsModule{}; }
};
