// SPDX-License-Identifier: GPL-3.0-or-later
// The exported picture of a game: the SVG as a real SVG renderer draws it matches the PNG the
// painter draws, on the classic board and on a board that is not square; File > Export
// Picture... asks for the file and, for a PNG, its size, and writes with the safe write.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "history/TourPicture.h"
#include "shared/ErrorCodes.h"
#include "shared/Globals.h"

namespace {

constexpr int32_t Light = 0xC8E0F0, Dark = 0x5A7890, Visited = 0x3050A0, Piece = 0x20C0F0;

struct Board {
    const char* Name;
    int Width, Height;
    std::vector<MoveRow> Rows;
};

const Board Boards[] = {
    {"8x8",
     8,
     8,
     {{0, 0},
      {1, 2},
      {0, 4},
      {1, 6},
      {3, 7},
      {5, 6},
      {7, 7},
      {6, 5},
      {7, 3},
      {6, 1},
      {4, 0},
      {2, 1},
      {0, 2}}},
    {"5x3", 5, 3, {{0, 0}, {2, 1}, {4, 2}, {3, 0}, {1, 1}}},
};

TourPictureModel ModelOf(const Board& B) {
    const std::optional<Variant> V =
        Variant::Make(B.Width, B.Height, PresetLeaps(PieceKind::Knight));
    return PictureOf(*V, B.Rows, Light, Dark, Visited, Piece);
}

int Channel(QRgb A, QRgb B) {
    return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                     std::abs(qBlue(A) - qBlue(B))});
}

TEST(TourPicture, TheSvgDrawnByARealRendererMatchesThePng) {
    for (const Board& B : Boards) {
        SCOPED_TRACE(B.Name);
        const TourPictureModel M = ModelOf(B);
        TempFolder Dir;
        const std::string Svg = Dir.File("tour.svg"), Png = Dir.File("tour.png"),
                          Drawn = Dir.File("drawn.png");
        ErrorInfo Error;
        ASSERT_TRUE(WriteTourPicture(M, 480, Svg, &Error)) << Error.Description;
        ASSERT_TRUE(WriteTourPicture(M, 480, Png, &Error)) << Error.Description;
        const std::string Command = "rsvg-convert '" + Svg + "' -o '" + Drawn + "'";
        ASSERT_EQ(std::system(Command.c_str()), 0) << "rsvg-convert (librsvg2-bin) draws it";
        const QImage Painted(QString::fromStdString(Png));
        const QImage Rendered =
            QImage(QString::fromStdString(Drawn)).convertToFormat(Painted.format());
        const int Side = PictureSquareSide(M, 480);
        ASSERT_EQ(Painted.size(), QSize(B.Width * Side, B.Height * Side));
        ASSERT_EQ(Rendered.size(), Painted.size());
        // The squares' colours and the ink agree; only the edges of the anti-aliased lines and
        // of the glyphs (two font rasterisers) may differ.
        int Apart = 0;
        for (int Y = 0; Y < Painted.height(); ++Y)
            for (int X = 0; X < Painted.width(); ++X)
                Apart += Channel(Painted.pixel(X, Y), Rendered.pixel(X, Y)) > 96;
        EXPECT_LT(Apart, Painted.width() * Painted.height() / 200) << "pixels far apart";
        // A square's corner shows its own colour in both: the piece's square the last move's.
        const MoveRow& Last = B.Rows.back();
        for (const QImage* Image : {&Painted, &Rendered})
            EXPECT_EQ(Image->pixel(Last.X * Side + 2, Last.Y * Side + 2) & 0xFFFFFF,
                      QColor(Piece & 0xFF, (Piece >> 8) & 0xFF, Piece >> 16).rgb() & 0xFFFFFF);
    }
}

// Export Picture: Cancel writes nothing; a PNG asks its size until it is one in range; an SVG
// asks nothing; a file that cannot be written is reported, and nothing is left behind.
TEST(TourPicture, ExportAsksForTheFileAndThePngsSize) {
    Globals = GlobalsModule{};
    TempFolder Dir;
    const TourPictureModel M = ModelOf(Boards[0]);
    const std::string Prompt = "The picture's size in pixels (64 to 4096):";
    ScriptedPlatform P;

    P.ExpectSave("");
    ExportTourPicture(P, M);
    P.VerifyAllShown();
    EXPECT_TRUE(std::filesystem::is_empty(Dir.Path()));

    P.ExpectSave(Dir.File("tour.png"))
        .ExpectInputBox(Prompt, "Export Picture", "12")
        .ExpectInputBox(Prompt, "Export Picture", "320");
    ExportTourPicture(P, M);
    P.VerifyAllShown();
    EXPECT_EQ(QImage(QString::fromStdString(Dir.File("tour.png"))).size(), QSize(320, 320));
    EXPECT_EQ(Globals.PreviousDirectory, Dir.Path().string() + "/");

    P.ExpectSave(Dir.File("tour.png")).ExpectInputBox(Prompt, "Export Picture", "");
    ExportTourPicture(P, M);
    P.VerifyAllShown();
    EXPECT_EQ(QImage(QString::fromStdString(Dir.File("tour.png"))).size(), QSize(320, 320))
        << "Cancel at the size keeps the file as it was";

    P.ExpectSave(Dir.File("tour.svg"));
    ExportTourPicture(P, M);
    P.VerifyAllShown();
    EXPECT_TRUE(std::filesystem::exists(Dir.File("tour.svg")));

    const std::string Missing = Dir.File("no folder/tour.svg");
    P.ExpectSave(Missing).ExpectMsgBox(
        FailureText("Your picture was not saved due to the following error:",
                    MakeError(ErrorKind::PathNotFound)),
        "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    ExportTourPicture(P, M);
    P.VerifyAllShown();
    Globals = GlobalsModule{};
}

TEST(TourPicture, ThePictureFormatIsTheNamesEnding) {
    const struct {
        const char* Name;
        PictureFormat Format;
    } Cases[] = {{"a.svg", PictureFormat::Svg},
                 {"A.PNG", PictureFormat::Png},
                 {"a.png.svg", PictureFormat::Svg},
                 {"png", PictureFormat::Unknown},
                 {"a.gif", PictureFormat::Unknown}};
    for (const auto& C : Cases) EXPECT_EQ(PictureFormatOf(C.Name), C.Format) << C.Name;
    for (const char* Bad : {"", "63", "4097", "+100", "1e3", " 100", "100000"})
        EXPECT_FALSE(PictureSizeFrom(Bad)) << Bad;
    EXPECT_EQ(PictureSizeFrom("64"), 64);
    EXPECT_EQ(PictureSizeFrom("4096"), 4096);
}

} // namespace
