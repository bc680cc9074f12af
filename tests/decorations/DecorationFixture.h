// SPDX-License-Identifier: GPL-3.0-or-later
// DecorationFixture: a main window with an icon, the About picture in the program folder and a
// long fixed run of random numbers, for the win and About windows; and what their tests share:
// running a window's loop so that a loop that does not stop fails the test instead of hanging
// it, and looking at its picture.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <random>

#include "GameFixture.h"
#include "decorations/AnimationDialog.h"
#include "shared/Globals.h"

class DecorationFixture : public GameFixture {
protected:
    QWidget Main;
    QTemporaryDir Folder;
    QString StartFolder;
    size_t RandomsGiven = 0;
    int StrayEvents = 0;

    void SetUp() override {
        GameFixture::SetUp();
        StartFolder = QDir::currentPath();
        ASSERT_TRUE(Folder.isValid());
        Globals.ProgramFolder = Folder.path().toStdString();
        Globals.AboutImage = "About.gif";
        ASSERT_TRUE(
            QFile::copy(CALVETRA_TEST_ASSETS_DIR "/About.gif", Folder.filePath("About.gif")));
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        std::mt19937 Generator(5);
        std::uniform_real_distribution<float> Uniform(0.0f, 0.9999f);
        for (int I = 0; I < 40000; ++I) P.RandomValues.push_back(Uniform(Generator));
        RandomsGiven = P.RandomValues.size();
        Main.setGeometry(100, 100, 640, 480);
        QPixmap Icon(32, 32);
        Icon.fill(QColor(10, 200, 30));
        Main.setWindowIcon(QIcon(Icon));
        Main.show();
    }
    void TearDown() override {
        QDir::setCurrent(StartFolder);
        GameFixture::TearDown();
    }
    size_t RandomsUsed() const { return RandomsGiven - P.RandomValues.size(); }

    // Pixels of Picture that are opaque and exactly Colour.
    static int PixelsOf(const QImage& Picture, QRgb Colour) {
        int Count = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X) {
                const QRgb Pixel = Picture.pixel(X, Y);
                if (qAlpha(Pixel) == 255 && (Pixel & 0xFFFFFF) == (Colour & 0xFFFFFF)) ++Count;
            }
        return Count;
    }
    static bool AllClear(const QImage& Picture) {
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (qAlpha(Picture.pixel(X, Y)) != 0) return false;
        return true;
    }
    // What the inside of the picture box shows on screen now.
    static QImage Shown(AnimationDialog& Form) {
        QFrame& Box = *Form.Picture();
        return Box.grab(Box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Runs Start, which runs the loop; Hook sees every pass's event processing and may close
    // the window. A loop that does not stop fails the test instead of hanging it.
    void Animate(AnimationDialog& Form, const std::function<void(AnimationDialog&)>& Start,
                 std::function<void(int Pass)> Hook) {
        int Passes = 0;
        P.OnDoEvents = [&] {
            ++Passes;
            if (Form.Animating) Hook(Passes);
            QCoreApplication::processEvents();
            if (Passes > 5000) {
                ADD_FAILURE() << "the loop does not stop";
                Form.Animating = false;
            }
        };
        Start(Form);
        GuardLoops(Form);
    }
    // From here on a loop that should not run fails the test instead of hanging it.
    void GuardLoops(AnimationDialog& Form) {
        P.OnDoEvents = [this, &Form] {
            QCoreApplication::processEvents();
            if (++StrayEvents > 200) {
                ADD_FAILURE() << "a drawing loop runs";
                Form.Animating = false;
            }
        };
    }
};
