// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's window-test fixture: a fresh program folder, the scripted platform, and a
// started frmGame on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "mainwindow/frmGame.h"
#include "shared/Globals.h"

class MainWindowFixture : public ::testing::Test {
protected:
    TempFolder Dir;
    ScriptedPlatform P;
    std::unique_ptr<frmGame> Main;

    void SetUp() override {
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Dir.Path().string();
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        Main = std::make_unique<frmGame>(P);
        Main->Form_Load("");
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        Main.reset();
        P.VerifyAllShown();
    }
    GameState& G() { return Main->Game(); }
};
