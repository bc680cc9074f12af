// SPDX-License-Identifier: GPL-3.0-or-later
// TourPicture: the board and its tour as a PNG (drawn by the painter, as the board widget draws
// it) and as an SVG (written as text with the same geometry and inks).
#include "history/TourPicture.h"

#include <QBuffer>
#include <QPainter>

#include <cctype>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/GameFile.h"
#include "files/GameLoader.h"
#include "history/TourOverlay.h"
#include "platform/Contrast.h"
#include "platform/QtColour.h"
#include "platform/SafeWrite.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"
#include "shared/Squares.h"

TourPictureModel PictureOf(const Variant& V, const std::vector<MoveRow>& Rows, int32_t Light,
                           int32_t Dark, int32_t Visited, int32_t Piece) {
    TourPictureModel M;
    M.Width = V.Width();
    M.Height = V.Height();
    M.Fills.resize(static_cast<size_t>(V.Squares()));
    for (int X = 0; X < M.Width; ++X)
        for (int Y = 0; Y < M.Height; ++Y)
            M.Fills[static_cast<size_t>(V.SquareIndex(X, Y))] = IsDarkSquare(X, Y) ? Dark : Light;
    for (const MoveRow& R : Rows) {
        if (!V.OnBoard(R.X, R.Y)) continue;
        M.Rows.push_back(R);
        M.Fills[static_cast<size_t>(V.SquareIndex(R.X, R.Y))] = Visited;
    }
    if (!M.Rows.empty())
        M.Fills[static_cast<size_t>(V.SquareIndex(M.Rows.back().X, M.Rows.back().Y))] = Piece;
    M.SquareColours = {Light, Dark, Visited, Piece};
    return M;
}

TourPictureModel PictureWithSettings(Platform& P, const Variant& V,
                                     const std::vector<MoveRow>& Rows) {
    return PictureOf(V, Rows, ResolveColor(P, Globals.LightColor),
                     ResolveColor(P, Globals.DarkColor), ResolveColor(P, Globals.VisitedColor),
                     ResolveColor(P, Globals.KnightColor));
}

int PictureSquareSide(const TourPictureModel& M, int Size) {
    return std::max(1, Size / std::max(M.Width, M.Height));
}

namespace {

int32_t FillAt(const TourPictureModel& M, int X, int Y) {
    return M.Fills[static_cast<size_t>(X * M.Height + Y)];
}

std::string SvgColour(int32_t Colour) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02x%02x%02x", Colour & 0xFF, (Colour >> 8) & 0xFF,
                  (Colour >> 16) & 0xFF);
    return Text;
}

// Appends every part in turn (never an insert at the front, which GCC 12 flags at -O3).
template <typename... Parts> void Put(std::string& Out, const Parts&... Each) {
    (Out.append(Each), ...);
}

std::string Num(double Value) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.2f", Value);
    std::string S = Text;
    while (S.back() == '0') S.pop_back();
    if (S.back() == '.') S.pop_back();
    return S;
}

} // namespace

QImage TourPicturePng(const TourPictureModel& M, int Size) {
    const int Side = PictureSquareSide(M, Size);
    QImage Image(M.Width * Side, M.Height * Side, QImage::Format_RGB32);
    QPainter Painter(&Image);
    for (int X = 0; X < M.Width; ++X)
        for (int Y = 0; Y < M.Height; ++Y)
            Painter.fillRect(X * Side, Y * Side, Side, Side, QColorOf(FillAt(M, X, Y)));
    TourOverlayBoard Board;
    Board.Rows = M.Rows;
    Board.Area = [Side](int X, int Y) { return QRectF(X * Side, Y * Side, Side, Side); };
    Board.Fill = [&M](int X, int Y) { return FillAt(M, X, Y); };
    Board.SquareColours = M.SquareColours;
    DrawTourOverlay(Painter, Board, {true, true});
    return Image;
}

std::string TourPictureSvg(const TourPictureModel& M, int Size) {
    const int Side = PictureSquareSide(M, Size);
    const double S = Side;
    std::string Svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Put(Svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", std::to_string(M.Width * Side),
        "\" height=\"", std::to_string(M.Height * Side), "\" viewBox=\"0 0 ",
        std::to_string(M.Width * Side), " ", std::to_string(M.Height * Side), "\">\n");
    Put(Svg, "<g shape-rendering=\"crispEdges\">\n");
    for (int X = 0; X < M.Width; ++X)
        for (int Y = 0; Y < M.Height; ++Y)
            Put(Svg, "<rect x=\"", std::to_string(X * Side), "\" y=\"", std::to_string(Y * Side),
                "\" width=\"", std::to_string(Side), "\" height=\"", std::to_string(Side),
                "\" fill=\"", SvgColour(FillAt(M, X, Y)), "\"/>\n");
    Put(Svg, "</g>\n");
    if (!M.Rows.empty()) {
        const auto Centre = [S](const MoveRow& R) {
            std::string Point = Num((R.X + 0.5) * S);
            Put(Point, ",", Num((R.Y + 0.5) * S));
            return Point;
        };
        // The path, its rim first, then the ring round the first square's number.
        const OverlayInk Ink = InkAgainst(M.SquareColours, false, MarkContrast);
        const double Width = std::max(1.5, S * PathWidthPart);
        const double Rim = std::max(1.0, Width * PathRimPart);
        std::string Points;
        for (const MoveRow& R : M.Rows) Put(Points, Points.empty() ? "" : " ", Centre(R));
        const MoveRow& First = M.Rows.front();
        const auto Stroke = [&](int32_t Colour, double Extra) {
            std::string Pen;
            Put(Pen, "fill=\"none\" stroke=\"", SvgColour(Colour), "\" stroke-width=\"",
                Num(Width + 2 * Extra), "\"");
            Put(Svg, "<polyline points=\"", Points, "\" ", Pen,
                " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n");
            Put(Svg, "<circle cx=\"", Num((First.X + 0.5) * S), "\" cy=\"",
                Num((First.Y + 0.5) * S), "\" r=\"", Num(S * FirstRingPart), "\" ", Pen, "/>\n");
        };
        if (Ink.NeedsRim) Stroke(Ink.Rim, Rim);
        Stroke(Ink.Ink, 0);
        // The numbers, each with a rim of the other ink so that the path never hides it.
        const int FontSize = std::max(1, static_cast<int>(S * NumberSizePart));
        const double NumberRim = std::max(1.0, FontSize * NumberRimPart);
        Put(Svg,
            "<g font-family=\"Arial, Liberation Sans, sans-serif\" font-weight=\"bold\" "
            "font-size=\"",
            std::to_string(FontSize),
            "\" text-anchor=\"middle\" stroke-linejoin=\"round\" stroke-width=\"",
            Num(2 * NumberRim), "\" paint-order=\"stroke\">\n");
        for (size_t Row = 0; Row < M.Rows.size(); ++Row) {
            const MoveRow& R = M.Rows[Row];
            const OverlayInk Number = InkAgainst({FillAt(M, R.X, R.Y)}, false, TextContrast);
            // Digits stand on the baseline about 0.72 of the size high: centred on the square.
            Put(Svg, "<text x=\"", Num((R.X + 0.5) * S), "\" y=\"",
                Num((R.Y + 0.5) * S + FontSize * 0.36), "\" fill=\"", SvgColour(Number.Ink),
                "\" stroke=\"", SvgColour(Number.Rim), "\">", std::to_string(Row + 1), "</text>\n");
        }
        Put(Svg, "</g>\n");
    }
    Put(Svg, "</svg>\n");
    return Svg;
}

PictureFormat PictureFormatOf(const std::string& FileName) {
    std::string Lower = FileName;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    const auto EndsWith = [&Lower](std::string_view End) {
        return Lower.size() >= End.size() &&
               Lower.compare(Lower.size() - End.size(), End.size(), End) == 0;
    };
    if (EndsWith(".svg")) return PictureFormat::Svg;
    if (EndsWith(".png")) return PictureFormat::Png;
    return PictureFormat::Unknown;
}

std::string TourPicturePngBytes(const TourPictureModel& M, int Size) {
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    if (!TourPicturePng(M, Size).save(&Buffer, "PNG")) return {};
    return std::string(Png.constData(), static_cast<size_t>(Png.size()));
}

bool WriteTourPicture(const TourPictureModel& M, int Size, const std::string& FileName,
                      ErrorInfo* Error) {
    std::string Bytes;
    if (PictureFormatOf(FileName) == PictureFormat::Png) {
        Bytes = TourPicturePngBytes(M, Size);
        if (Bytes.empty()) {
            if (Error) *Error = MakeError(ErrorKind::OutOfMemory);
            return false;
        }
    } else {
        Bytes = TourPictureSvg(M, Size);
    }
    return SafeWriteFile(FileName, Bytes, Error);
}

void ExportTourPicture(Platform& P, const TourPictureModel& M) {
    const std::string FileName =
        P.ShowSave({Globals.PreviousDirectory, "", PictureTexts::SaveFilter, FileFlags::Save});
    if (FileName.empty()) return;
    Globals.PreviousDirectory = FolderOf(FileName);
    int Size = PictureSizeDefault;
    if (PictureFormatOf(FileName) == PictureFormat::Png) {
        // Asked again until the answer is a size in range; Cancel (an empty answer) ends it.
        for (;;) {
            const std::string Answer = P.InputBox(
                TranslatedWith(PictureTexts::SizePrompt, {std::to_string(PictureSizeLeast),
                                                          std::to_string(PictureSizeLargest)}),
                Translated(PictureTexts::SizeTitle), std::to_string(Size));
            if (Answer.empty()) return;
            const std::optional<int> Chosen = PictureSizeFrom(Answer);
            if (Chosen) {
                Size = *Chosen;
                break;
            }
        }
    }
    ErrorInfo Error;
    if (!WriteTourPicture(M, Size, FileName, &Error))
        P.MsgBox(FailureText(PictureTexts::SaveFailureSentence, Error), Translated(SorryTitle),
                 MsgButtons::OK, MsgIcon::Exclamation);
}

bool ExportGamePicture(Platform& P, const std::string& GameFile, const std::string& PictureFile,
                       int Size, std::string& FailedFile, std::string& Reason) {
    if (PictureFormatOf(PictureFile) == PictureFormat::Unknown) {
        FailedFile = PictureFile;
        Reason = Translated(PictureTexts::NameReason);
        return false;
    }
    std::string Bytes;
    ErrorInfo Error;
    FailedFile = GameFile;
    if (!ReadWholeFile(GameFile, Bytes, &Error)) {
        Reason = Error.Description;
        return false;
    }
    // Only a whole game is drawn: a file the loader would take only in part is refused.
    const GameFileParse Parse = ParseGameFile(Bytes);
    if (Parse.Fault) {
        Reason = Parse.Fault->Kind == GameFileFaultKind::Rejected
                     ? Translated(LoaderTexts::NotAGameFileText)
                     : Parse.Fault->Error.Description;
        return false;
    }
    FailedFile = PictureFile;
    if (!WriteTourPicture(PictureWithSettings(P, Parse.TheVariant, Parse.Moves), Size, PictureFile,
                          &Error)) {
        Reason = Error.Description;
        return false;
    }
    return true;
}
