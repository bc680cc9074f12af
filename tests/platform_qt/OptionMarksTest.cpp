// SPDX-License-Identifier: GPL-3.0-or-later
// OptionMarks: in a dark scheme an option circle is ringed in a colour that stands apart from
// the window; in a light one the style's own marks are left as they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "platform/Contrast.h"
#include "platform/OptionMarks.h"

namespace {

int32_t AsColour(const QColor& C) { return C.red() | (C.green() << 8) | (C.blue() << 16); }

QPalette Scheme(QColor Window, QColor Text) {
    QPalette Palette = QApplication::palette();
    Palette.setColor(QPalette::Window, Window);
    Palette.setColor(QPalette::WindowText, Text);
    Palette.setColor(QPalette::Base, Window.lighter(110));
    Palette.setColor(QPalette::Button, Window);
    return Palette;
}

TEST(OptionMarks, ADarkSchemeRingsTheMarksALightOneLeavesThem) {
    struct Case {
        const char* What;
        QColor Window, Text;
        bool Ringed;
    };
    const Case Cases[] = {
        {"light grey window, black text", QColor(0xEF, 0xEF, 0xEF), Qt::black, false},
        {"near-black window, white text", QColor(0x25, 0x25, 0x25), Qt::white, true},
        {"dark grey window, grey text", QColor(0x35, 0x35, 0x35), QColor(0x80, 0x80, 0x80), true},
    };
    for (const Case& C : Cases) {
        const QPalette Palette = Scheme(C.Window, C.Text);
        const std::optional<QColor> Ring = OptionRingColour(Palette);
        ASSERT_EQ(Ring.has_value(), C.Ringed) << C.What;
        if (!Ring) continue;
        EXPECT_GE(ContrastRatio(AsColour(*Ring), AsColour(C.Window)), MarkContrast) << C.What;

        // The ring is on the indicator's edge of an unchecked option of a window so marked.
        QWidget Window;
        auto* Button = new QRadioButton("Option", &Window);
        ShowOptionMarks(&Window);
        auto* Style = dynamic_cast<OptionMarksStyle*>(Button->style());
        ASSERT_NE(Style, nullptr) << C.What;
        Window.setPalette(Palette);
        Button->resize(Button->sizeHint());
        const QImage Shown = Button->grab().toImage();
        QStyleOptionButton Option;
        Option.initFrom(Button);
        const QRect Mark = Style->subElementRect(QStyle::SE_RadioButtonIndicator, &Option, Button);
        const QColor Edge = Shown.pixelColor(Mark.left(), Mark.center().y());
        EXPECT_GE(ContrastRatio(AsColour(Edge), AsColour(C.Window)), MarkContrast - 0.5)
            << C.What << ": the edge is " << Edge.name().toStdString();
    }
}

} // namespace
