// SPDX-License-Identifier: GPL-3.0-or-later
// CrispTest, run at a scale factor of 2: the pictures the program draws (the win and About
// windows') have the screen's own pixels, a picture with a larger version beside it
// ("Name@2x.gif") is drawn from that one, and a player's picture without one is drawn as it
// always was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <string>

#include "WindowStage.h"
#include "decorations/frmAbout.h"
#include "decorations/frmWin.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/BoardWidget.h"
#include "platform/PictureFile.h"

namespace {

void WritePicture(const std::string& Path, int Side, QColor Colour) {
    QImage Picture(Side, Side, QImage::Format_RGB32);
    Picture.fill(Colour);
    ASSERT_TRUE(Picture.save(QString::fromStdString(Path)));
}

TEST(CrispAtScaleTwo, TheScreenHasTwoDevicePixelsPerPixel) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
}

TEST(CrispAtScaleTwo, TheDecorationsPicturesHaveTheScreensPixels) {
    Stage S;
    frmWin Win(S.QtGame, &S.Main);
    Win.tmrDraw->stop();
    Win.Animating = false;
    frmAbout About(S.QtGame, &S.Main);
    for (const AnimationDialog* Form :
         {static_cast<AnimationDialog*>(&Win), static_cast<AnimationDialog*>(&About)}) {
        SCOPED_TRACE(Form->windowTitle().toStdString());
        const QImage& Picture = Form->PersistentPicture();
        EXPECT_EQ(Picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(Picture.size(), Form->Picture()->contentsRect().size() * 2);
        EXPECT_EQ(Form->LivePicture().size(), Picture.size());
        EXPECT_EQ(Form->LivePicture().devicePixelRatio(), 2.0);
    }
}

TEST(CrispAtScaleTwo, APictureIsDrawnFromItsLargerVersionWhereThereIsOne) {
    TempFolder Folder;
    const std::string Wood = Folder.File("Wood.png"), Own = Folder.File("Own.png");
    WritePicture(Wood, 16, Qt::red);
    WritePicture(Folder.File("Wood@2x.png"), 32, Qt::green);
    WritePicture(Own, 16, Qt::blue);
    // A larger version of the wrong size is no larger version.
    const std::string Odd = Folder.File("Odd.png");
    WritePicture(Odd, 16, Qt::red);
    WritePicture(Folder.File("Odd@2x.png"), 30, Qt::green);

    const struct {
        const std::string& File;
        QColor Drawn;
        qreal Ratio;
    } Cases[] = {{Wood, Qt::green, 2}, {Own, Qt::blue, 1}, {Odd, Qt::red, 1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.File);
        const QPixmap Picture = LoadPixmapFile(C.File, qApp->devicePixelRatio());
        ASSERT_FALSE(Picture.isNull());
        EXPECT_EQ(Picture.devicePixelRatio(), C.Ratio);
        EXPECT_EQ(Picture.deviceIndependentSize().toSize(), QSize(16, 16))
            << "drawn at the size of the picture it stands for";
        // Drawn where the picture's own size is asked for, it gives the screen's pixels.
        QImage Screen(QSize(16, 16) * 2, QImage::Format_RGB32);
        Screen.setDevicePixelRatio(2);
        Screen.fill(Qt::black);
        QPainter(&Screen).drawPixmap(0, 0, Picture);
        EXPECT_EQ(Screen.pixelColor(5, 5), C.Drawn);
        EXPECT_EQ(Screen.pixelColor(31, 31), C.Drawn);
    }
    EXPECT_EQ(LargerPictureFile(Wood), Folder.File("Wood@2x.png"));
    EXPECT_EQ(LargerPictureFile(Own), "");
    EXPECT_EQ(LargerPictureFile(Folder.File("Wood@2x.png")), "") << "no larger of a larger one";
}

} // namespace
