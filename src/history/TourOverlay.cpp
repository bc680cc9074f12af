// SPDX-License-Identifier: GPL-3.0-or-later
// TourOverlay: the path, the first square's mark and the move numbers.
#include "history/TourOverlay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/Contrast.h"
#include "platform/QtColour.h"
#include "shared/Globals.h"

TourOverlayView OverlayFromSettings() { return {Globals.ShowPath, Globals.ShowMoveNumbers}; }

std::vector<MoveRow> VisitedRows(const GameState& G) {
    std::vector<MoveRow> Rows;
    if (!G.KnightPlaced()) return Rows;
    const Variant& V = G.GameVariant();
    const int Moves = std::min<int>(G.TotalMoves(), MoveListRows);
    Rows.reserve(static_cast<size_t>(Moves));
    for (int Row = 0; Row < Moves; ++Row) {
        const MoveRow& R = G.MoveList()[Row];
        if (!V.OnBoard(R.X, R.Y) || G.Board()[R.X][R.Y] == 0) break;
        Rows.push_back(R);
    }
    return Rows;
}

uint64_t VisitedRowsKey(const GameState& G) {
    // FNV-1a over the rows and the board's size.
    uint64_t Key = 14695981039346656037ull;
    const auto Mix = [&Key](uint64_t Value) { Key = (Key ^ Value) * 1099511628211ull; };
    Mix(static_cast<uint64_t>(G.GameVariant().Width() * 32 + G.GameVariant().Height()));
    for (const MoveRow& R : VisitedRows(G)) Mix(static_cast<uint64_t>(R.X * 32 + R.Y + 1));
    return Key;
}

OverlayInk InkAgainst(const std::vector<int32_t>& Colours, bool Pictures, double Least) {
    double LeastBlack = 21, LeastWhite = 21;
    for (int32_t C : Colours) {
        LeastBlack = std::min(LeastBlack, ContrastRatio(0, C));
        LeastWhite = std::min(LeastWhite, ContrastRatio(0xFFFFFF, C));
    }
    OverlayInk Ink;
    const bool Black = LeastBlack >= LeastWhite;
    Ink.Ink = Black ? 0 : 0xFFFFFF;
    Ink.Rim = Black ? 0xFFFFFF : 0;
    Ink.NeedsRim = Pictures || std::max(LeastBlack, LeastWhite) < Least;
    return Ink;
}

namespace {

QPointF Centre(const TourOverlayBoard& Board, const MoveRow& R) {
    return Board.Area(R.X, R.Y).center();
}

double Side(const TourOverlayBoard& Board, const MoveRow& R) {
    const QRectF A = Board.Area(R.X, R.Y);
    return std::min(A.width(), A.height());
}

void DrawPath(QPainter& Painter, const TourOverlayBoard& Board, bool Numbers) {
    const OverlayInk Ink = InkAgainst(Board.SquareColours, Board.Pictures, MarkContrast);
    const double S = Side(Board, Board.Rows.front());
    const double Width = std::max(1.5, S * PathWidthPart);
    const double Rim = std::max(1.0, Width * PathRimPart);
    const QPointF First = Centre(Board, Board.Rows.front());
    // Separate segments with round caps look as one line with round joins, and cost a fraction
    // of stroking a path that crosses itself.
    std::vector<QLineF> Line;
    Line.reserve(Board.Rows.size());
    for (size_t Row = 1; Row < Board.Rows.size(); ++Row)
        Line.emplace_back(Centre(Board, Board.Rows[Row - 1]), Centre(Board, Board.Rows[Row]));
    // The first square's mark: a dot, or a ring round its number where the number stands there.
    const double Mark = Numbers ? S * FirstRingPart : std::max(3.0, S * FirstMarkPart);
    const auto Stroke = [&](QColor Colour, double Extra) {
        Painter.setPen(QPen(Colour, Width + 2 * Extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawLines(Line.data(), static_cast<int>(Line.size()));
        if (Numbers) {
            Painter.drawEllipse(First, Mark, Mark);
            return;
        }
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Colour);
        Painter.drawEllipse(First, Mark + Extra, Mark + Extra);
    };
    if (Ink.NeedsRim) Stroke(QColorOf(Ink.Rim), Rim);
    Stroke(QColorOf(Ink.Ink), 0);
}

void DrawNumbers(QPainter& Painter, const TourOverlayBoard& Board) {
    const double S = Side(Board, Board.Rows.front());
    QFont Font(QStringLiteral("Arial"));
    Font.setBold(true);
    // Three digits (the largest board's last move is 256) fill at most four fifths of a side.
    Font.setPixelSize(std::max(1, static_cast<int>(S * NumberSizePart)));
    const double Widest = QFontMetricsF(Font).horizontalAdvance(QStringLiteral("888"));
    if (Widest > S * NumberWidthPart)
        Font.setPixelSize(
            std::max(1, static_cast<int>(Font.pixelSize() * S * NumberWidthPart / Widest)));
    const QFontMetricsF Metrics(Font);
    const double Rim = std::max(1.0, Font.pixelSize() * NumberRimPart);
    for (size_t Row = 0; Row < Board.Rows.size(); ++Row) {
        const MoveRow& R = Board.Rows[Row];
        const QString Text = QString::number(Row + 1);
        const QPointF C = Centre(Board, R);
        const QPointF Base(C.x() - Metrics.horizontalAdvance(Text) / 2,
                           C.y() + (Metrics.ascent() - Metrics.descent()) / 2);
        const OverlayInk Ink = InkAgainst({Board.Fill(R.X, R.Y)}, Board.Pictures, TextContrast);
        QPainterPath Glyphs;
        Glyphs.addText(Base, Font, Text);
        // Always a rim: the path, a hover or a picture may pass under the number.
        {
            Painter.setPen(
                QPen(QColorOf(Ink.Rim), 2 * Rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawPath(Glyphs);
        }
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColorOf(Ink.Ink));
        Painter.drawPath(Glyphs);
    }
}

} // namespace

void DrawTourOverlay(QPainter& Painter, const TourOverlayBoard& Board, TourOverlayView View) {
    if (!View.Any() || Board.Rows.empty() || !Board.Area) return;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    if (View.Path) DrawPath(Painter, Board, View.Numbers && Board.Fill);
    if (View.Numbers && Board.Fill) DrawNumbers(Painter, Board);
    Painter.restore();
}
