// SPDX-License-Identifier: GPL-3.0-or-later
// frmWin: the win window's picture, its one-shot timer and the drawing loop it starts.
#include "decorations/frmWin.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "game/MagicTour.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"

namespace {

// Design sizes in twips: the window's inside and the picture (drawn in twips, so its size is
// part of the design).
constexpr int ClientWidth = 7575, ClientHeight = 5265;
constexpr int PictureWidth = 7095, PictureHeight = 4215;
// What a screen reader calls the picture.
constexpr const char* PictureName = QT_TRANSLATE_NOOP("Calvetra", "You Win! picture");
constexpr int PictureBorder = 2; // the picture box's sunken border, pixels on each side
constexpr int DrawDelayMs = 75;

constexpr int LargeX = 200, LargeY = 1000;
// Light colours: each component 255 - whole part of (r * 196), so between 60 and 255.
constexpr float LightRange = 196;

constexpr int SystemButtonFace = 15;

int LightComponent(float R) { return 255 - static_cast<int>(R * LightRange); }

} // namespace

PictureText NextSmallText(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                          int32_t CurrentColour) {
    PictureText Text = RandomPlace(P, InnerWidth, InnerHeight, CurrentColour);
    if (ManyColors) {
        const int Red = LightComponent(P.Rnd());
        const int Green = LightComponent(P.Rnd());
        const int Blue = LightComponent(P.Rnd());
        Text.TextColour = Red + 256 * Green + 65536 * Blue;
    } else {
        int N = static_cast<int>(P.Rnd() * 7);
        if (N < 0) N = 0;
        if (N > 6) N = 6;
        Text.TextColour = WinTableColours[N];
    }
    return Text;
}

PictureText NextLargeText(bool ManyColors, int32_t CurrentColour) {
    PictureText Text;
    Text.X = LargeX;
    Text.Y = LargeY;
    Text.PointColour = CurrentColour;
    Text.TextColour = ManyColors ? WinLargeManyColours : WinLargeFewColours;
    Text.Large = true;
    return Text;
}

QFont FittedLargeFont(QFont Font, const QString& Text, int InnerWidth) {
    const QFontMetrics Metrics(Font);
    // The italic's slant reaches beyond the advance: the wider of the two is what shows.
    const int Width =
        std::max(Metrics.horizontalAdvance(Text), Metrics.boundingRect(Text).right() + 1);
    const int Room = InnerWidth - 2 * LargeX; // the left margin kept on the right as well
    if (Width <= Room || Width <= 0 || Room <= 0) return Font;
    Font.setPixelSize(std::max(1, static_cast<int>(int64_t(Font.pixelSize()) * Room / Width)));
    return Font;
}

// ============================================================================ loading

frmWin::frmWin(GameState& G, QWidget* Main) : AnimationDialog(G, Main) {
    Platform& P = G.Plat();
    setWindowTitle(Tr(CaptionText));

    picWin = MakePicture(PictureWidth, PictureHeight, Tr(PictureName));
    picWin->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picWin->setLineWidth(PictureBorder);

    MakeOKButton();

    // A tour of the magic check says what its sums are, as the end of the game does.
    if (G.Goal() == TourGoal::Magic)
        if (const auto Sums = CheckMagicTour(G.GameVariant(), G.MoveList(), G.TotalMoves())) {
            lblMagic = new QLabel(QString::fromStdString(MagicText(*Sums)), this);
            lblMagic->setWordWrap(true);
            lblMagic->setAlignment(Qt::AlignHCenter);
            // As wide as the picture, and as high as its lines wrapped there.
            lblMagic->setFixedWidth(picWin->width());
            lblMagic->setMinimumHeight(lblMagic->heightForWidth(picWin->width()));
            setAccessibleDescription(lblMagic->text());
        }

    tmrDraw = new QTimer(this);
    tmrDraw->setSingleShot(true);
    tmrDraw->setInterval(DrawDelayMs);
    connect(tmrDraw, &QTimer::timeout, this, [this] { tmrDraw_Timer(); });

    // The picture, and OK centred below it.
    auto* Contents = new QVBoxLayout;
    Contents->addWidget(picWin, 0, Qt::AlignHCenter);
    if (lblMagic) Contents->addWidget(lblMagic, 0, Qt::AlignHCenter);
    Contents->addWidget(cmdOK, 0, Qt::AlignHCenter);
    FinishLayout(Contents, ClientWidth, ClientHeight, Main);

    BeginAnimating();
    ClearPicture(QColorOf(P.SystemColor(SystemButtonFace)));
    SmallFont = TextFont(SmallFontSize, false);
    LargeFont = FittedLargeFont(TextFont(LargeFontSize, true), Tr(WinMessage), InnerWidthTwips());

    for (int I = 0; I < LoadTexts; ++I) DrawSmallText();
    DrawLargeText();

    tmrDraw->start();
}

frmWin::~frmWin() = default;

// ============================================================================ drawing

void frmWin::DrawSmallText() {
    Print(NextSmallText(Game.Plat(), InnerWidthTwips(), InnerHeightTwips(), ManyColors,
                        CurrentColour),
          Tr(WinMessage), SmallFont);
}

void frmWin::DrawLargeText() {
    const PictureLine Large[] = {{NextLargeText(ManyColors, CurrentColour), Tr(WinMessage)}};
    PrintOnTop(Large, LargeFont);
}

void frmWin::DrawPass() {
    DrawSmallText();
    DrawLargeText();
}

void frmWin::tmrDraw_Timer() {
    tmrDraw->stop();
    RunLoop();
}

// ============================================================================ closing

void frmWin::Form_Unload() {
    tmrDraw->stop();
    AnimationDialog::Form_Unload();
}

void ShowWinWindow(GameState& G, QWidget* Main) {
    frmWin Form(G, Main);
    Form.exec();
}
