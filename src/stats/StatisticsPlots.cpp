// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsPlot: the histogram, the heat maps and the line over time, by the painter.
#include "stats/StatisticsPlots.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/QtTranslation.h"
#include "stats/frmStatistics.h"

namespace {

// Text/background contrast after the relative luminance of both colours.
double Luminance(const QColor& C) {
    // Each channel goes from its sRGB encoding back to linear light before it is weighted. The
    // weights add up to 1, so black gives 0 and white gives 1.
    const auto Channel = [](double V) {
        return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
}
double ContrastOf(const QColor& A, const QColor& B) {
    const double LA = Luminance(A), LB = Luminance(B);
    // The ratio runs from 1 for equal luminance to 21 for black on white (1.05 / 0.05). The
    // lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// T of 0 gives From and T of 1 gives To. The heat map keeps T between the two, so the result stays
// between the colours.
QColor Blend(const QColor& From, const QColor& To, double T) {
    return QColor::fromRgbF(static_cast<float>(From.redF() + (To.redF() - From.redF()) * T),
                            static_cast<float>(From.greenF() + (To.greenF() - From.greenF()) * T),
                            static_cast<float>(From.blueF() + (To.blueF() - From.blueF()) * T));
}

int MaxOf(const std::vector<int>& Counts) {
    // On an empty vector max_element returns the end iterator, which must not be dereferenced, so
    // that case gives 0.
    return Counts.empty() ? 0 : *std::max_element(Counts.begin(), Counts.end());
}

} // namespace

const char* StatisticsPlot::TitleOf(Kind What) {
    switch (What) {
    case Kind::Filled: return StatisticsTexts::FilledTitle;
    case Kind::Ended: return StatisticsTexts::EndedTitle;
    case Kind::Lost: return StatisticsTexts::LostTitle;
    case Kind::OverTime: return StatisticsTexts::OverTimeTitle;
    }
    // Reached only by a value outside the enumeration; the switch covers each named kind. The text
    // returned is untranslated, and the callers in this class pass it through Tr.
    return StatisticsTexts::FilledTitle;
}

StatisticsPlot::StatisticsPlot(Kind What, QWidget* Parent) : QWidget(Parent), Plot(What) {
    setAccessibleName(Tr(TitleOf(What)));
    setAccessibleDescription(Tr(StatisticsTexts::PlotDescription));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize StatisticsPlot::sizeHint() const {
    // Small enough that four of them and the table fit a small screen at a large font; the
    // title takes two lines where it needs them.
    const int Line = QFontMetrics(font()).height();
    // At a line height of 16 this is 176 by 144 pixels. minimumSizeHint returns the same size, so
    // a larger value here also raises the smallest size of the window.
    return {11 * Line, 9 * Line};
}

void StatisticsPlot::SetFigures(const ConfigurationFigures& Figures) {
    // The plot keeps its own copy, which paintEvent reads later: update() only schedules the
    // painting, so several changes in a row can end in one repaint.
    Shown = Figures;
    update();
}

void StatisticsPlot::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& P = palette();
    Painter.fillRect(rect(), P.color(QPalette::Base));
    Painter.setPen(P.color(QPalette::Text));
    const QFontMetrics M(font());
    const QString Title = Tr(TitleOf(Plot));
    // The text area is inset by a quarter of a line at each side, and the test asks for a whole
    // line height to spare. At a height of 16, a title 170 wide needs more than 185 pixels to stay
    // on one line.
    const int TitleLines = M.horizontalAdvance(Title) + M.height() > width() ? 2 : 1;
    const QRect TitleArea(0, 0, width(), TitleLines * M.height() + M.height() / 2);
    Painter.drawText(TitleArea.adjusted(M.height() / 4, 0, -M.height() / 4, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, Title);
    const int Margin = M.height() / 2;
    const QRect Area = rect().adjusted(Margin, TitleArea.height(), -Margin, -Margin);
    // Without a board only the background and the title are drawn. The test has to come before the
    // switch, as the heat map divides by the board's width.
    if (Shown.Width <= 0 || Area.width() < 4 || Area.height() < 4) return;
    switch (Plot) {
    case Kind::Filled: DrawHistogram(Painter, Area); break;
    case Kind::Ended: DrawHeatMap(Painter, Area, Shown.EndedOn); break;
    case Kind::Lost: DrawHeatMap(Painter, Area, Shown.LostOn); break;
    case Kind::OverTime: DrawOverTime(Painter, Area); break;
    }
}

void StatisticsPlot::DrawHistogram(QPainter& Painter, const QRect& Area) const {
    const QPalette& P = palette();
    const QFontMetrics M(font());
    const std::vector<FilledBar> Bars = FilledBars(Shown, MaxBars);
    int Most = 0;
    for (const FilledBar& Bar : Bars) Most = std::max(Most, Bar.Games);
    // The count above each bar, the squares filled below the axis at both ends.
    const QRect Chart = Area.adjusted(0, M.height(), 0, -M.height());
    Painter.setPen(P.color(QPalette::Text));
    Painter.drawLine(Chart.bottomLeft(), Chart.bottomRight());
    Painter.drawText(QRect(Chart.left(), Chart.bottom() + 1, Chart.width(), M.height()),
                     Qt::AlignLeft | Qt::AlignTop, SpokenNumber(1));
    Painter.drawText(QRect(Chart.left(), Chart.bottom() + 1, Chart.width(), M.height()),
                     Qt::AlignRight | Qt::AlignTop, SpokenNumber(Shown.Width * Shown.Height));
    // The axis and its two labels are already drawn, so a plot without games still shows its
    // scale. Past this line neither the number of bars nor Most can be a zero divisor.
    if (Bars.empty() || Most == 0) return;
    const double BarWidth = static_cast<double>(Chart.width()) / static_cast<double>(Bars.size());
    for (size_t I = 0; I < Bars.size(); ++I) {
        if (Bars[I].Games == 0) continue;
        // The bar with the most games takes the full height of the chart. With a chart 120 high
        // and Most at 8, a bar of 2 games is 30 high.
        const double Height = Chart.height() * Bars[I].Games / static_cast<double>(Most);
        // One pixel is left free at each side to part the bars. Where BarWidth is under 3, the bar
        // is still drawn one pixel wide.
        const QRectF Bar(Chart.left() + BarWidth * static_cast<double>(I) + 1,
                         Chart.bottom() - Height, std::max(1.0, BarWidth - 2), Height);
        Painter.fillRect(Bar, P.color(QPalette::Highlight));
        Painter.setPen(P.color(QPalette::Text));
        Painter.drawRect(Bar);
        // A count wider than its bar is left out, as it would run into its neighbours. The line
        // kept free above the chart has room for the count of the highest bar.
        if (BarWidth >= M.horizontalAdvance(SpokenNumber(Bars[I].Games)))
            Painter.drawText(QRectF(Bar.left() - 1, Bar.top() - M.height(), BarWidth, M.height()),
                             Qt::AlignCenter, SpokenNumber(Bars[I].Games));
    }
}

void StatisticsPlot::DrawHeatMap(QPainter& Painter, const QRect& Area,
                                 const std::vector<int>& Counts) const {
    const QPalette& P = palette();
    // The smaller quotient keeps the cells square and the whole board inside the area. A 5 by 5
    // board in 200 by 150 gets cells of 30, and Origin then moves it 25 to the right to centre it.
    const int Cell = std::min(Area.width() / Shown.Width, Area.height() / Shown.Height);
    if (Cell < 2) return;
    const QPoint Origin(Area.left() + (Area.width() - Cell * Shown.Width) / 2,
                        Area.top() + (Area.height() - Cell * Shown.Height) / 2);
    const int Most = MaxOf(Counts);
    QFont Small = font();
    Small.setPixelSize(std::max(6, Cell / 2));
    Painter.setFont(Small);
    const QColor Empty = P.color(QPalette::Base), Full = P.color(QPalette::Highlight);
    for (int X = 0; X < Shown.Width; ++X) {
        for (int Y = 0; Y < Shown.Height; ++Y) {
            // Counts runs column by column: on a board 8 high, X = 2 and Y = 3 is entry 19. It
            // must hold Width * Height entries, as the index is not checked here.
            const int Count = Counts[static_cast<size_t>(X * Shown.Height + Y)];
            const QRect Square(Origin.x() + X * Cell, Origin.y() + Y * Cell, Cell, Cell);
            // A light tint on the squares of one colour keeps the board's pattern in view.
            QColor Fill = (X + Y) % 2 == 0 ? Empty : Blend(Empty, P.color(QPalette::Text), 0.08);
            // The shade starts at a quarter so that a single game stands out from an empty square,
            // and the highest count gets the full highlight. With Most at 4, a count of 1 gives
            // 0.4375. Most is above 0 here, because this Count is one of those it was taken from.
            if (Count > 0)
                Fill = Blend(Empty, Full, 0.25 + 0.75 * Count / static_cast<double>(Most));
            Painter.fillRect(Square, Fill);
            Painter.setPen(P.color(QPalette::Mid));
            Painter.drawRect(Square);
            if (Count == 0) continue;
            // The fill differs from square to square, so the ink is chosen for each one: whichever
            // of the two text colours contrasts more, the normal text colour on a tie.
            const QColor Ink = ContrastOf(Fill, P.color(QPalette::Text)) >=
                                       ContrastOf(Fill, P.color(QPalette::HighlightedText))
                                   ? P.color(QPalette::Text)
                                   : P.color(QPalette::HighlightedText);
            Painter.setPen(Ink);
            Painter.drawText(Square, Qt::AlignCenter, SpokenNumber(Count));
        }
    }
    Painter.setFont(font());
}

void StatisticsPlot::DrawOverTime(QPainter& Painter, const QRect& Area) const {
    const QPalette& P = palette();
    const QFontMetrics M(font());
    const int Squares = Shown.Width * Shown.Height;
    const QString Top = SpokenNumber(Squares);
    // The left margin is as wide as the top label plus half a line, so the axis moves right as the
    // board's number of squares gets longer.
    const int Axis = M.horizontalAdvance(Top) + M.height() / 2;
    const QRect Chart = Area.adjusted(Axis, M.height() / 2, 0, -M.height());
    Painter.setPen(P.color(QPalette::Text));
    Painter.drawLine(Chart.bottomLeft(), Chart.bottomRight());
    Painter.drawLine(Chart.bottomLeft(), Chart.topLeft());
    Painter.drawText(QRect(Area.left(), Chart.top() - M.height() / 2, Axis - 2, M.height()),
                     Qt::AlignRight | Qt::AlignVCenter, Top);
    Painter.drawText(QRect(Area.left(), Chart.bottom() - M.height() / 2, Axis - 2, M.height()),
                     Qt::AlignRight | Qt::AlignVCenter, SpokenNumber(0));
    const std::vector<int>& Filled = Shown.FilledOverTime;
    // At(0) below needs a game to read, so without games only the axes and their labels are drawn.
    if (Filled.empty()) return;
    Painter.drawText(QRect(Chart.left(), Chart.bottom() + 1, Chart.width(), M.height()),
                     Qt::AlignRight | Qt::AlignTop,
                     SpokenNumber(static_cast<qlonglong>(Filled.size())));
    // Spreads the games evenly from the left edge to the right one, with a full board at the top.
    // Of 5 games on a chart 200 wide, the second lies 50 from the left. A single game goes to the
    // centre, where the general formula would divide by zero.
    const auto At = [&](size_t I) {
        const double X = Filled.size() == 1
                             ? Chart.center().x()
                             : Chart.left() + Chart.width() * static_cast<double>(I) /
                                                  static_cast<double>(Filled.size() - 1);
        return QPointF(X,
                       Chart.bottom() - Chart.height() * Filled[I] / static_cast<double>(Squares));
    };
    QPainterPath Line;
    Line.moveTo(At(0));
    for (size_t I = 1; I < Filled.size(); ++I) Line.lineTo(At(I));
    Painter.setPen(QPen(P.color(QPalette::Highlight), std::max(2, M.height() / 8)));
    // The path has to be drawn before the brush is set for the dots: drawPath fills with the
    // current brush, and would fill the area the line encloses.
    Painter.drawPath(Line);
    // Each game a dot, while they stay apart.
    if (Chart.width() >= 4 * static_cast<int>(Filled.size())) {
        Painter.setBrush(P.color(QPalette::Text));
        Painter.setPen(Qt::NoPen);
        const double R = std::max(2, M.height() / 6);
        for (size_t I = 0; I < Filled.size(); ++I) Painter.drawEllipse(At(I), R, R);
    }
}
