// The board as it is painted: pictures that fill their squares whatever the squares' size in
// twips, so that no strip of a square's own colour shows between the pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "ScriptedPlatform.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/BoardWidget.h"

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

} // namespace
