// SPDX-License-Identifier: GPL-3.0-or-later
// frmWin: the win window. It fills its picture with "You Win!" in small type, in random light
// colours at random places, with one large "You Win!" kept on top, over and over until the
// player closes it. The drawing loop runs inside the one-shot timer and ends through Animating.
#pragma once

#include <QFont>

#include <cstdint>

#include "decorations/AnimationDialog.h"

class QFrame;
class QLabel;
class QTimer;

// The seven colours of a display with 8 bits per pixel or fewer (colour values are
// red + 256 green + 65536 blue).
inline constexpr int32_t WinTableColours[7] = {
    0x00FF00, // green
    0xFFFF00, // cyan
    0x00FFFF, // yellow
    0xFFFFFF, // white
    0xFF00FF, // magenta
    0xC0C0C0, // silver
    0x0000FF, // red
};
inline constexpr int32_t WinLargeManyColours = 0x00FFFF; // yellow
inline constexpr int32_t WinLargeFewColours = 0xFF0000;  // blue

// The next small text inside a picture of InnerWidth x InnerHeight twips: two random numbers
// for its place, then one for a table colour or three for a light colour.
PictureText NextSmallText(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                          int32_t CurrentColour);
// The large text, always at the same place.
PictureText NextLargeText(bool ManyColors, int32_t CurrentColour);

// The large text's font: Font as designed, or as much smaller as Text needs to fit a picture
// InnerWidth twips wide with the margin of its place on both sides (a language whose words are
// longer than "You Win!" would otherwise lose its last letters at the edge).
QFont FittedLargeFont(QFont Font, const QString& Text, int InnerWidth);

class frmWin : public AnimationDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "You Win!");
    static constexpr const char* WinMessage = QT_TRANSLATE_NOOP("Calvetra", "You Win!");
    static constexpr int SmallFontSize = 20;
    static constexpr int LargeFontSize = 80;
    static constexpr int LoadTexts = 1001;

    // Loads the window: centred over Main (when given), the picture already full, tmrDraw on.
    frmWin(GameState& G, QWidget* Main);
    ~frmWin() override;

    // Runs the drawing loop until Animating is cleared. OK, Enter, Esc and the title bar close
    // the window.
    void tmrDraw_Timer();

    QFrame* picWin = nullptr;
    QTimer* tmrDraw = nullptr;
    // Under the picture, for a finished tour of the magic check: whether it is magic or
    // semi-magic, with its sums. Absent otherwise.
    QLabel* lblMagic = nullptr;

private:
    void DrawPass() override;
    void Form_Unload() override;
    void DrawSmallText();
    void DrawLargeText();

    QFont SmallFont;
    QFont LargeFont;
};

// Shows the win window modally.
void ShowWinWindow(GameState& G, QWidget* Main);
