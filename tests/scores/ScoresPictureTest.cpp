// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped corner picture of the score lists: clear around the medal, with hard edges, so
// the list's own colour, light or dark, shows around it and no box of another colour.
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include "ScoresWindowFixture.h"
#include "scores/frmScores.h"

namespace {

class ScoresPictureTest : public ScoresWindowFixture {};

TEST_F(ScoresPictureTest, TheListColourShowsAroundTheMedal) {
    const QString Shipped = QStringLiteral(CALVETRA_TEST_ASSETS_DIR "/Scores.gif");
    const QImage Picture = QImage(Shipped).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Picture.isNull());
    EXPECT_EQ(Picture.size(), QSize(96, 96));
    int Clear = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const int Alpha = qAlpha(Picture.pixel(X, Y));
            ASSERT_TRUE(Alpha == 0 || Alpha == 255) << "soft edge at " << X << ", " << Y;
            if (Alpha == 0) ++Clear;
        }
    for (const QPoint Corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 95), QPoint(95, 95)})
        EXPECT_EQ(qAlpha(Picture.pixel(Corner)), 0) << Corner.x() << ", " << Corner.y();

    ASSERT_TRUE(QFile::copy(Shipped, Folder.filePath("Scores.gif")));
    frmScores Form(G, &Main);
    const QColor List = Form.picBackground->palette().color(QPalette::Window);
    const QImage Shown = Form.picBackground->grab().toImage();
    const QPoint At = Form.imgBackgroundCorner->geometry().topLeft();
    ASSERT_EQ(Form.imgBackgroundCorner->size(), Picture.size());
    int ListColoured = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            if (qAlpha(Picture.pixel(X, Y)) == 0 && Shown.pixelColor(At + QPoint(X, Y)) == List)
                ++ListColoured;
    EXPECT_GT(Clear, 0);
    EXPECT_EQ(ListColoured, Clear) << "the picture covers the list's colour around the medal";
}

} // namespace
