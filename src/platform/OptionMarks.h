// SPDX-License-Identifier: GPL-3.0-or-later
// OptionMarks: option circles and check boxes that show in a dark scheme. Some styles draw an
// unchecked option as a circle a shade off the window's colour, which in a scheme of light text
// on a dark window is all but invisible; there a ring in a colour that stands apart from the
// window is drawn around each mark.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <optional>

// The ring's colour in Palette: none where the window is lighter than its text (the style's own
// marks show there); else a colour halfway between the window and its text, made to stand
// apart from the window by MarkContrast.
std::optional<QColor> OptionRingColour(const QPalette& Palette);

class OptionMarksStyle : public QProxyStyle {
public:
    // Over the application's style.
    OptionMarksStyle();
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
};

// Gives every option button and check box inside Window marks that show in a dark scheme.
void ShowOptionMarks(QWidget* Window);
