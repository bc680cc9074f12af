// frmWin: the win window's picture, its one-shot timer and the drawing loop it starts.
#include "decorations/frmWin.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

namespace {

// Design sizes in twips: the window's inside, the picture (drawn in twips, so its size is part
// of the design) and the button's least size.
constexpr int ClientWidth = 7575, ClientHeight = 5265;
constexpr int PictureWidth = 7095, PictureHeight = 4215;
constexpr int OKWidth = 1215, OKHeight = 405;
// What a screen reader calls the picture.
constexpr const char* PictureName = QT_TRANSLATE_NOOP("Calvetra", "You Win! picture");
constexpr int PictureBorder = 2; // the picture box's sunken border, pixels on each side
constexpr int DrawDelayMs = 75;

// Small texts start up to this far beyond the left and top edges.
constexpr int SmallSlackX = 400, SmallSlackY = 200;
constexpr int LargeX = 200, LargeY = 1000;
// Light colours: each component 255 - whole part of (r * 196), so between 60 and 255.
constexpr float LightRange = 196;

constexpr int SystemButtonFace = 15;
constexpr int SystemButtonText = 18;
constexpr int TwipsPerPoint = 20;

int LightComponent(float R) { return 255 - static_cast<int>(R * LightRange); }

} // namespace

WinText NextSmallText(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                      int32_t CurrentColour) {
    WinText Text;
    const float RX = P.Rnd();
    const float RY = P.Rnd();
    Text.X = static_cast<double>(InnerWidth + SmallSlackX) * RX - SmallSlackX;
    Text.Y = static_cast<double>(InnerHeight + SmallSlackY) * RY - SmallSlackY;
    Text.PointColour = CurrentColour;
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

WinText NextLargeText(bool ManyColors, int32_t CurrentColour) {
    WinText Text;
    Text.X = LargeX;
    Text.Y = LargeY;
    Text.PointColour = CurrentColour;
    Text.TextColour = ManyColors ? WinLargeManyColours : WinLargeFewColours;
    Text.Large = true;
    return Text;
}

// picWin: shows the persistent picture and, over it, what the loop has drawn since.
class WinPicture : public QFrame {
public:
    WinPicture(QWidget* Parent, frmWin& Form) : QFrame(Parent), Owner(Form) {}

protected:
    void paintEvent(QPaintEvent* Event) override {
        QFrame::paintEvent(Event);
        QPainter Painter(this);
        const QPoint Inside = contentsRect().topLeft();
        Painter.drawImage(Inside, Owner.Persistent);
        if (!Owner.PersistentDrawing) Painter.drawImage(Inside, Owner.Live);
    }

private:
    frmWin& Owner;
};

// ============================================================================ loading

frmWin::frmWin(GameState& G, QWidget* Main) : QDialog(Main), Game(G) {
    SetDialogFrame(this);
    Platform& P = G.Plat();
    const int TX = P.TwipsPerPixelX(), TY = P.TwipsPerPixelY();
    auto Px = [&](int Twips) { return TwipsToPixels(Twips, TX); };
    auto Py = [&](int Twips) { return TwipsToPixels(Twips, TY); };

    setWindowTitle(Tr(CaptionText));

    picWin = new WinPicture(this, *this);
    picWin->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picWin->setLineWidth(PictureBorder);
    picWin->setFixedSize(Px(PictureWidth), Py(PictureHeight));
    picWin->setAccessibleName(Tr(PictureName));
    // Everything is drawn in the images; the widget only copies them to the screen.
    picWin->setAttribute(Qt::WA_OpaquePaintEvent);

    cmdOK = new QPushButton(Tr(OKCaption), this);
    cmdOK->setMinimumSize(Px(OKWidth), Py(OKHeight));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    tmrDraw = new QTimer(this);
    tmrDraw->setSingleShot(true);
    tmrDraw->setInterval(DrawDelayMs);
    connect(tmrDraw, &QTimer::timeout, this, [this] { tmrDraw_Timer(); });

    // The picture, and OK centred below it.
    auto* Contents = new QVBoxLayout;
    Contents->addWidget(picWin, 0, Qt::AlignHCenter);
    Contents->addWidget(cmdOK, 0, Qt::AlignHCenter);
    DesignGrid(this, QSize(Px(ClientWidth), Py(ClientHeight)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, Main, P);

    Animating = true;
    P.Randomize();

    // The pictures have the screen's own pixels, so that the texts are as sharp at a scale
    // factor of 2 as at 1; they are drawn in the window's pixels all the same.
    const QSize Inner = picWin->contentsRect().size();
    const qreal Ratio = picWin->devicePixelRatioF();
    Persistent = QImage(Inner * Ratio, QImage::Format_RGB32);
    Persistent.setDevicePixelRatio(Ratio);
    Persistent.fill(QColorOf(P.SystemColor(SystemButtonFace)));
    Live = QImage(Inner * Ratio, QImage::Format_ARGB32_Premultiplied);
    Live.setDevicePixelRatio(Ratio);
    Live.fill(Qt::transparent);
    PersistentDrawing = true;
    CurrentColour = P.SystemColor(SystemButtonText);

    ManyColors = P.BitsPerPixel() > 8;
    SmallFont = TextFont(false);

    for (int I = 0; I < LoadTexts; ++I) DrawSmallText();
    DrawLargeText();

    tmrDraw->start();
}

frmWin::~frmWin() = default;

int frmWin::InnerWidthTwips() const {
    return picWin->contentsRect().width() * Game.Plat().TwipsPerPixelX();
}
int frmWin::InnerHeightTwips() const {
    return picWin->contentsRect().height() * Game.Plat().TwipsPerPixelY();
}

// ============================================================================ drawing

void frmWin::DrawSmallText() {
    Draw(NextSmallText(Game.Plat(), InnerWidthTwips(), InnerHeightTwips(), ManyColors,
                       CurrentColour));
}

void frmWin::DrawLargeText() { Draw(NextLargeText(ManyColors, CurrentColour)); }

QFont frmWin::TextFont(bool Large) {
    QFont Font(WinFontName);
    // Sizes in twips, since the picture is drawn in twips.
    Font.setPixelSize((Large ? LargeFontSize : SmallFontSize) * TwipsPerPoint);
    Font.setBold(true);
    Font.setItalic(Large);
    return Font;
}

void frmWin::PrintText(QPainter& Painter, const QFont& Font, const WinText& Text) {
    Painter.setFont(Font);
    Painter.setPen(QColorOf(Text.TextColour));
    // The position is the text's top-left corner; the text is drawn without a background.
    Painter.drawText(QPointF(Text.X, Text.Y + QFontMetricsF(Font).ascent()), Tr(WinMessage));
}

void frmWin::Draw(const WinText& Text) {
    Platform& P = Game.Plat();
    QImage& Target = PersistentDrawing ? Persistent : Live;
    QPainter Painter(&Target);
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The picture is drawn in twips, like every position of the window.
    Painter.scale(1.0 / P.TwipsPerPixelX(), 1.0 / P.TwipsPerPixelY());

    // The point that sets the text position: one pixel in the colour that was current.
    Painter.setPen(QPen(QColorOf(Text.PointColour), 0));
    Painter.drawPoint(QPointF(Text.X, Text.Y));

    if (!Text.Large) {
        PrintText(Painter, SmallFont, Text);
    } else {
        // The large text is the same on every pass and type this size costs over a
        // millisecond to draw, so it is drawn once and copied on top each time.
        if (LargeText.isNull() || LargeTextColour != Text.TextColour) {
            LargeText = QImage(Target.size(), QImage::Format_ARGB32_Premultiplied);
            LargeText.setDevicePixelRatio(Target.devicePixelRatio());
            LargeText.fill(Qt::transparent);
            QPainter Cache(&LargeText);
            Cache.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            Cache.scale(1.0 / P.TwipsPerPixelX(), 1.0 / P.TwipsPerPixelY());
            PrintText(Cache, TextFont(true), Text);
            LargeTextColour = Text.TextColour;
        }
        Painter.resetTransform();
        Painter.drawImage(0, 0, LargeText);
    }
    Painter.end();

    CurrentColour = Text.TextColour;
    ++TextsDrawn;
    if (OnText) OnText(Text);
    if (!PersistentDrawing) picWin->update();
}

void frmWin::tmrDraw_Timer() {
    tmrDraw->stop();
    PersistentDrawing = false;
    picWin->update();
    // Closing the window clears Animating during the event processing of a pass, so the loop
    // ends before it draws again. The guard covers the window being destroyed meanwhile.
    QPointer<frmWin> Self(this);
    Platform& P = Game.Plat();
    while (Self && Animating) {
        DrawSmallText();
        DrawLargeText();
        P.DoEvents();
    }
}

// ============================================================================ closing

void frmWin::Form_Unload() {
    if (Closing) return;
    Closing = true;
    Animating = false;
    tmrDraw->stop();
    Game.Plat().DoEvents();
    done(QDialog::Accepted);
}

void frmWin::cmdOK_Click() { Form_Unload(); }
void frmWin::reject() { Form_Unload(); }

void ShowWinWindow(GameState& G, QWidget* Main) {
    frmWin Form(G, Main);
    Form.exec();
}
