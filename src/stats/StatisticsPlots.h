// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsPlot: one plot of the Statistics window, drawn with the painter in the palette's
// colours: the histogram of squares filled, a heat map on the configuration's board (where
// games ended, where tours were lost; each square shows its count, so the map reads without
// colour), or the squares filled per game over time. The window's table holds the same figures
// for a screen reader.
#pragma once

#include <QWidget>

#include "stats/GameStatistics.h"

class StatisticsPlot : public QWidget {
public:
    enum class Kind { Filled, Ended, Lost, OverTime };
    // The most bars of the histogram (a larger board groups its counts).
    static constexpr int MaxBars = 32;

    StatisticsPlot(Kind What, QWidget* Parent = nullptr);
    void SetFigures(const ConfigurationFigures& Figures);
    Kind What() const { return Plot; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The plot's title, as it is drawn and as the screen reader names the plot.
    static const char* TitleOf(Kind What);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    Kind Plot;
    ConfigurationFigures Shown;
    void DrawHistogram(class QPainter& Painter, const QRect& Area) const;
    void DrawHeatMap(class QPainter& Painter, const QRect& Area,
                     const std::vector<int>& Counts) const;
    void DrawOverTime(class QPainter& Painter, const QRect& Area) const;
};
