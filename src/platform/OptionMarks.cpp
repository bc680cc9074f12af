// SPDX-License-Identifier: GPL-3.0-or-later
// OptionMarks: a ring around option circles and check boxes in a dark scheme.
#include "platform/OptionMarks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include "platform/Contrast.h"

namespace {

int32_t AsColour(const QColor& C) { return C.red() | (C.green() << 8) | (C.blue() << 16); }

QColor AsQColor(int32_t Colour) {
    return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
}

} // namespace

std::optional<QColor> OptionRingColour(const QPalette& Palette) {
    const int32_t Window = AsColour(Palette.color(QPalette::Window));
    const int32_t Text = AsColour(Palette.color(QPalette::WindowText));
    if (RelativeLuminance(Window) >= RelativeLuminance(Text)) return std::nullopt;
    const QColor W = AsQColor(Window), T = AsQColor(Text);
    const int32_t Halfway = AsColour(
        QColor((W.red() + T.red()) / 2, (W.green() + T.green()) / 2, (W.blue() + T.blue()) / 2));
    return AsQColor(StandingApart(Halfway, Window, MarkContrast));
}

OptionMarksStyle::OptionMarksStyle() : QProxyStyle(QApplication::style()->name()) {}

void OptionMarksStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                                     QPainter* Painter, const QWidget* Widget) const {
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
    if (Element != PE_IndicatorRadioButton && Element != PE_IndicatorCheckBox) return;
    const std::optional<QColor> Ring = OptionRingColour(Option->palette);
    if (!Ring) return;
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, true);
    Painter->setPen(QPen(*Ring, 1));
    Painter->setBrush(Qt::NoBrush);
    const QRectF Box = QRectF(Option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (Element == PE_IndicatorRadioButton)
        Painter->drawEllipse(Box);
    else
        Painter->drawRoundedRect(Box, 1, 1);
    Painter->restore();
}

void ShowOptionMarks(QWidget* Window) {
    auto* Style = new OptionMarksStyle;
    Style->setParent(Window);
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>())
        if (Button->inherits("QRadioButton") || Button->inherits("QCheckBox"))
            Button->setStyle(Style);
}
