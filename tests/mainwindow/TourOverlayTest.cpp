// SPDX-License-Identifier: GPL-3.0-or-later
// The tour drawn over the board (View > Path, View > Move Numbers), read back from the painted
// board and compared with the move list, at one and two device pixels per pixel, in a light and
// a dark palette.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>

#include <cmath>

#include "MainWindowFixture.h"
#include "history/TourOverlay.h"
#include "mainwindow/BoardWidget.h"
#include "platform/Contrast.h"
#include "platform/QtColour.h"

namespace {

int32_t RgbOf(QRgb Pixel) { return qRed(Pixel) + 256 * qGreen(Pixel) + 65536 * qBlue(Pixel); }

// Thirteen squares of a tour from A8, as (file, row from the top).
constexpr MoveRow Tour[] = {{0, 0}, {1, 2}, {0, 4}, {1, 6}, {3, 7}, {5, 6}, {7, 7},
                            {6, 5}, {7, 3}, {6, 1}, {4, 0}, {2, 1}, {0, 2}};
// Squares no line of that tour crosses: their centres keep their own colour.
constexpr MoveRow Untouched[] = {{4, 4}, {3, 3}, {5, 2}};

struct Palette {
    const char* Name;
    int32_t Light, Dark, Visited; // 0: the default colours
};

class TourOverlayTest : public MainWindowFixture {
protected:
    void Play(const Palette& Colours) {
        if (Colours.Light) {
            Globals.LightColor = Colours.Light;
            Globals.DarkColor = Colours.Dark;
            Globals.VisitedColor = Colours.Visited;
        }
        for (const MoveRow& R : Tour) Main->pctGrid_Click(G().GameVariant().SquareIndex(R.X, R.Y));
        Main->RestoreColors(-1, -1);
        ASSERT_EQ(G().TotalMoves(), int(std::size(Tour)));
    }
    // The board as it is painted, at Ratio device pixels per pixel.
    QImage Painted(int Ratio) {
        QCoreApplication::processEvents();
        BoardWidget* Board = Main->BoardView();
        QImage Image(Board->size() * Ratio, QImage::Format_RGB32);
        Image.setDevicePixelRatio(Ratio);
        Board->render(&Image);
        return Image;
    }
    QRectF Area(const MoveRow& R, int Ratio) {
        const QRect A = Main->BoardView()->SquareArea(G().GameVariant().SquareIndex(R.X, R.Y));
        return QRectF(A.topLeft() * Ratio, A.size() * Ratio);
    }
    int32_t Fill(const MoveRow& R) {
        return ResolveColor(
            P, Main->Board().pctGrid[G().GameVariant().SquareIndex(R.X, R.Y)].BackColor);
    }
    static int32_t At(const QImage& Image, QPointF Point) {
        return RgbOf(Image.pixel(qFloor(Point.x()), qFloor(Point.y())));
    }
    // The square under a point of the image.
    MoveRow SquareAt(QPointF Point, int Ratio) {
        const int Index = Main->BoardView()->SquareAtPixel((Point / Ratio).toPoint());
        const int H = G().GameVariant().Height();
        return {static_cast<int16_t>(Index / H), static_cast<int16_t>(Index % H)};
    }
    QAction* Item(const char* Caption) {
        for (QAction* A : Main->findChildren<QAction*>())
            if (A->text() == Caption) return A;
        ADD_FAILURE() << Caption << " is no menu item";
        return nullptr;
    }
};

constexpr Palette Palettes[] = {
    {"the default colours", 0, 0, 0},
    {"a dark scheme", 0x5b5c5e, 0x2e2f30, 0x404040},
};

// Along every move of the list a line stands apart from the square under it by the mark
// contrast (by its own ink or by its rim); squares no line crosses are untouched; the numbers
// stand in the visited squares only, one digit before move 10 and two from it.
TEST_F(TourOverlayTest, ThePaintedTourFollowsTheMoveList) {
    for (const Palette& Colours : Palettes) {
        SCOPED_TRACE(Colours.Name);
        if (&Colours != Palettes) {
            TearDown();
            SetUp();
        }
        Play(Colours);
        const QImage Plain = Painted(1);
        QAction* PathItem = Item("&Path");
        QAction* NumbersItem = Item("Move &Numbers");
        ASSERT_TRUE(PathItem && NumbersItem);
        EXPECT_FALSE(PathItem->isChecked());
        EXPECT_FALSE(NumbersItem->isChecked());

        PathItem->trigger();
        EXPECT_TRUE(PathItem->isChecked());
        for (const int Ratio : {1, 2}) {
            SCOPED_TRACE(testing::Message() << Ratio << "x");
            const QImage Image = Painted(Ratio);
            const double Side = Area(Tour[0], Ratio).width();
            const double Rim = Side * PathWidthPart * 0.75;
            for (size_t Row = 1; Row < std::size(Tour); ++Row) {
                const QLineF Move(Area(Tour[Row - 1], Ratio).center(),
                                  Area(Tour[Row], Ratio).center());
                const QLineF Across = Move.normalVector().unitVector();
                const QPointF Off = (Across.p2() - Across.p1()) * Rim;
                for (const double Along : {0.3, 0.7}) {
                    const QPointF On = Move.pointAt(Along);
                    const int32_t Under = Fill(SquareAt(On, Ratio));
                    const double Seen = std::max({ContrastRatio(At(Image, On), Under),
                                                  ContrastRatio(At(Image, On + Off), Under),
                                                  ContrastRatio(At(Image, On - Off), Under)});
                    EXPECT_GE(Seen, MarkContrast) << "move " << Row + 1 << " at " << Along;
                }
            }
            for (const MoveRow& R : Untouched)
                EXPECT_EQ(At(Image, Area(R, Ratio).center()), Fill(R)) << R.X << "," << R.Y;
        }
        PathItem->trigger();
        EXPECT_EQ(Painted(1), Plain) << "the board without the path is the board as before";

        NumbersItem->trigger();
        for (const int Ratio : {1, 2}) {
            SCOPED_TRACE(testing::Message() << Ratio << "x");
            const QImage Image = Painted(Ratio);
            // The width of the ink of each visited square's number.
            const auto InkWidth = [&](const MoveRow& R) {
                const QRect Square = Area(R, Ratio).toRect().adjusted(2, 2, -2, -2);
                int Left = Square.right(), Right = Square.left() - 1;
                for (int Y = Square.top(); Y <= Square.bottom(); ++Y)
                    for (int X = Square.left(); X <= Square.right(); ++X)
                        if (ContrastRatio(RgbOf(Image.pixel(X, Y)), Fill(R)) >= TextContrast) {
                            Left = std::min(Left, X);
                            Right = std::max(Right, X);
                        }
                return Right - Left + 1;
            };
            int WidestOneDigit = 0, NarrowestTwoDigits = 1 << 20;
            for (size_t Row = 0; Row < std::size(Tour); ++Row) {
                const int Width = InkWidth(Tour[Row]);
                EXPECT_GT(Width, 0) << "move " << Row + 1 << " shows its number";
                EXPECT_LT(Width, Area(Tour[Row], Ratio).width()) << "within its square";
                if (Row < 9)
                    WidestOneDigit = std::max(WidestOneDigit, Width);
                else
                    NarrowestTwoDigits = std::min(NarrowestTwoDigits, Width);
            }
            EXPECT_LT(WidestOneDigit, NarrowestTwoDigits);
            for (const MoveRow& R : Untouched) EXPECT_LE(InkWidth(R), 0) << "no number";
        }
        NumbersItem->trigger(); // off again: the next palette starts from the defaults
    }
}

// The marks follow the position: after Undo the last move's line and number are gone.
TEST_F(TourOverlayTest, UndoTakesTheLastMoveOffThePicture) {
    Play(Palettes[0]);
    Item("&Path")->trigger();
    const QImage Before = Painted(1);
    const QLineF Last(Area(Tour[11], 1).center(), Area(Tour[12], 1).center());
    const QPointF On = Last.pointAt(0.3);
    const int32_t Under = Fill(SquareAt(On, 1));
    EXPECT_NE(At(Before, On), Under);
    G().mnuEditUndo_Click();
    QCoreApplication::processEvents();

    EXPECT_EQ(At(Painted(1), On), Fill(SquareAt(On, 1))) << "the line of the move taken back";
    G().mnuEditRedo_Click();
    EXPECT_EQ(Painted(1), Before);
}

// Each switch is kept in the settings file as it is changed, and read back at the next start.
TEST_F(TourOverlayTest, TheSwitchesAreKept) {
    Item("&Path")->trigger();
    Item("Move &Numbers")->trigger();
    Item("Move &Numbers")->trigger();
    const std::string Ini = ReadBytes(Dir.File("Calvetra.ini"));
    EXPECT_NE(Ini.find("Show Path=1\r\n"), std::string::npos) << Ini;
    EXPECT_NE(Ini.find("Show Move Numbers=0\r\n"), std::string::npos) << Ini;
    Globals.ShowPath = false;
    Main->LoadGameSetup();
    EXPECT_TRUE(Item("&Path")->isChecked());
    EXPECT_FALSE(Item("Move &Numbers")->isChecked());
}

} // namespace
