// SPDX-License-Identifier: GPL-3.0-or-later
// The board as it is painted: pictures that fill their squares whatever the squares' size in
// twips, so that no strip of a square's own colour shows between the pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ScriptedPlatform.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/BoardWidget.h"
#include "platform/Contrast.h"

namespace {

QPixmap Solid(QColor Colour) {
    QPixmap Picture(64, 64);
    Picture.fill(Colour);
    return Picture;
}

// Squares a whole number of twips wide but not of pixels: the edges of the squares and of their
// pictures are rounded to whole pixels, each in its own place.
TEST(BoardWidgetPaint, StretchedPicturesCoverEverySquareWithoutSeams) {
    const QColor SquareColour(0, 255, 0); // a square's own colour, never to be seen
    const QColor Light(250, 220, 160), Dark(90, 50, 20);
    for (const bool Borders : {false, true}) {
        for (const int SquareTwips : {697, 742, 758}) {
            SCOPED_TRACE(testing::Message() << SquareTwips << " twips, borders " << Borders);
            Globals = GlobalsModule{};
            Globals.UseImages = true;
            Globals.ImagePositioning = 0;
            Globals.UseBorders = Borders;
            ScriptedPlatform P;
            BoardModel M(P.TwipsPerPixelX());
            for (SquareControl& S : M.pctGrid) S.BorderStyle = Borders ? 1 : 0;
            M.SetCorner(240);
            M.LayoutBoard(8 * SquareTwips + 2 * 240);
            for (int Index = 0; Index < 64; ++Index) {
                SquareControl& S = M.pctGrid[Index];
                S.BackColor = 0x00FF00;
                S.Picture = (Index / 8 + Index % 8) % 2 ? PicLight : PicDark;
                S.Stretch = true;
                S.Visible = true;
            }
            BoardWidget Board(M, P);
            Board.SetPicture(PicLight, Solid(Light));
            Board.SetPicture(PicDark, Solid(Dark));
            const int Side = (8 * SquareTwips + 2 * 240) / P.TwipsPerPixelX();
            Board.resize(Side, Side);
            const QImage Painted = Board.grab().toImage();

            int Seen = 0;
            const int Border = Borders ? 1 : 0;
            for (int Index = 0; Index < 64; ++Index) {
                const QRect Square =
                    Board.SquareArea(Index).adjusted(Border, Border, -Border, -Border);
                for (int Y = Square.top(); Y <= Square.bottom(); ++Y)
                    for (int X = Square.left(); X <= Square.right(); ++X)
                        Seen += Painted.pixelColor(X, Y) == SquareColour;
            }
            EXPECT_EQ(Seen, 0) << "pixels of the squares' own colour show between the pictures";
        }
    }
    Globals = GlobalsModule{};
}

// A square stretched beyond its picture is scaled from the picture's larger version where there
// is one; a square no larger than the picture is drawn from the picture itself.
TEST(BoardWidgetPaint, StretchedSquaresAreScaledFromTheLargerPicture) {
    for (const int SquareTwips : {64 * 15, 100 * 15}) {
        SCOPED_TRACE(SquareTwips / 15);
        Globals = GlobalsModule{};
        Globals.UseImages = true;
        Globals.ImagePositioning = 0;
        ScriptedPlatform P;
        BoardModel M(P.TwipsPerPixelX());
        M.SetCorner(0);
        M.LayoutBoard(8 * SquareTwips);
        for (SquareControl& S : M.pctGrid) {
            S.Picture = PicLight;
            S.Stretch = true;
            S.Visible = true;
        }
        M.SetPictureSize(PicLight, 64 * 15, 64 * 15);
        BoardWidget Board(M, P);
        QPixmap Larger(128, 128);
        Larger.fill(Qt::green);
        Larger.setDevicePixelRatio(2);
        Board.SetPicture(PicLight, Solid(Qt::red), Larger);
        Board.resize(8 * SquareTwips / 15, 8 * SquareTwips / 15);
        const QImage Painted = Board.grab().toImage();
        const QColor Expected = SquareTwips > 64 * 15 ? QColor(Qt::green) : QColor(Qt::red);
        EXPECT_EQ(Painted.pixelColor(Board.SquareArea(9).center()), Expected);
    }
    Globals = GlobalsModule{};
}

// The hinted or cursor square stands out from every square colour: its own colour does where
// it can, else a ring of enough contrast marks it. Colours as a dark desktop scheme gives them.
TEST(BoardWidgetPaint, AHighlightedSquareStandsOutInAnyPalette) {
    const auto Rgb = [](int R, int G, int B) { return R + 256 * G + 65536 * B; };
    const struct {
        int32_t Highlight;
        bool Ring;
        const char* Why;
    } Cases[] = {
        {Rgb(0x3f, 0x3f, 0x36), true, "a dark scheme's tooltip colour on its dark squares"},
        {Rgb(0xff, 0xff, 0x00), false, "yellow stands out by itself"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Globals = GlobalsModule{};
        Globals.UseImages = false;
        Globals.LightColor = Rgb(0x5e, 0x5c, 0x5b);
        Globals.DarkColor = Rgb(0x30, 0x2f, 0x2e);
        Globals.VisitedColor = Rgb(0x40, 0x40, 0x40);
        Globals.HighlightColor = C.Highlight;
        ScriptedPlatform P;
        BoardModel M(P.TwipsPerPixelX());
        M.SetCorner(240);
        M.LayoutBoard(8 * 600 + 2 * 240);
        for (int Index = 0; Index < 64; ++Index)
            M.pctGrid[Index].BackColor =
                (Index / 8 + Index % 8) % 2 ? Globals.DarkColor : Globals.LightColor;
        const int Hinted = 27;
        M.Highlight(Hinted);
        BoardWidget Board(M, P);
        const int Side = (8 * 600 + 2 * 240) / P.TwipsPerPixelX();
        Board.resize(Side, Side);
        const QImage Painted = Board.grab().toImage();
        const QRect Square = Board.SquareArea(Hinted);
        int Marked = 0;
        for (int Y = Square.top(); Y <= Square.bottom(); ++Y)
            for (int X = Square.left(); X <= Square.right(); ++X) {
                const QRgb Pixel = Painted.pixel(X, Y);
                const int32_t Colour = Rgb(qRed(Pixel), qGreen(Pixel), qBlue(Pixel));
                Marked += ContrastRatio(Colour, Globals.LightColor) >= MarkContrast &&
                          ContrastRatio(Colour, Globals.DarkColor) >= MarkContrast;
            }
        const int Area = Square.width() * Square.height();
        if (C.Ring) {
            EXPECT_GT(Marked, Area / 8) << "a ring marks the square";
            EXPECT_LT(Marked, Area) << "the square keeps its colour inside the ring";
        } else {
            EXPECT_EQ(Marked, Area) << "the colour alone marks it, without a ring";
        }
        // Another square is not marked.
        const QRgb Other = Painted.pixel(Board.SquareArea(0).topLeft() + QPoint(1, 1));
        EXPECT_EQ(Rgb(qRed(Other), qGreen(Other), qBlue(Other)), Globals.LightColor);
    }
    Globals = GlobalsModule{};
}

} // namespace
