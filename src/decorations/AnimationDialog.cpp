// SPDX-License-Identifier: GPL-3.0-or-later
// AnimationDialog: the picture box of the decorations, its texts, its drawing loop and closing.
#include "decorations/AnimationDialog.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "platform/FormPlacement.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

namespace {

constexpr int SlackX = 400, SlackY = 200;
constexpr int OKWidth = 1215, OKHeight = 405;
constexpr int SystemButtonText = 18; // a picture box's drawing colour before the first text
constexpr int TwipsPerPoint = 20;

// The painter works in twips, like every position of the window.
void InTwips(QPainter& Painter, Platform& P) {
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Painter.scale(1.0 / P.TwipsPerPixelX(), 1.0 / P.TwipsPerPixelY());
}

// The point that sets the text position: one pixel in the colour that was current.
void DrawPoint(QPainter& Painter, const PictureText& Text) {
    Painter.setPen(QPen(QColorOf(Text.PointColour), 0));
    Painter.drawPoint(QPointF(Text.X, Text.Y));
}

// The position is the text's top-left corner; the text is drawn without a background.
void DrawText(QPainter& Painter, const QFont& Font, const PictureText& Text,
              const QString& Message) {
    Painter.setFont(Font);
    Painter.setPen(QColorOf(Text.TextColour));
    Painter.drawText(QPointF(Text.X, Text.Y + QFontMetricsF(Font).ascent()), Message);
}

bool SameLines(std::span<const PictureLine> A, const std::vector<PictureLine>& B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (A[I].Text.X != B[I].Text.X || A[I].Text.Y != B[I].Text.Y ||
            A[I].Text.TextColour != B[I].Text.TextColour || A[I].Message != B[I].Message)
            return false;
    return true;
}

} // namespace

PictureText RandomPlace(Platform& P, int InnerWidth, int InnerHeight, int32_t CurrentColour) {
    PictureText Text;
    const float RX = P.Rnd();
    const float RY = P.Rnd();
    Text.X = static_cast<double>(InnerWidth + SlackX) * RX - SlackX;
    Text.Y = static_cast<double>(InnerHeight + SlackY) * RY - SlackY;
    Text.PointColour = CurrentColour;
    return Text;
}

// The picture box: shows the persistent picture and, once the loop has begun, its drawing
// over it.
class AnimationPicture : public QFrame {
public:
    AnimationPicture(AnimationDialog& Form, std::function<void()> DoubleClick)
        : QFrame(&Form), Owner(Form), OnDoubleClick(std::move(DoubleClick)) {}

protected:
    void paintEvent(QPaintEvent* Event) override {
        QFrame::paintEvent(Event);
        QPainter Painter(this);
        const QPoint Inside = contentsRect().topLeft();
        Painter.drawImage(Inside, Owner.Persistent);
        if (!Owner.PersistentDrawing) Painter.drawImage(Inside, Owner.Live);
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        if (!OnDoubleClick) {
            QFrame::mouseDoubleClickEvent(Event);
            return;
        }
        Event->accept();
        OnDoubleClick();
    }

private:
    AnimationDialog& Owner;
    std::function<void()> OnDoubleClick;
};

// ============================================================================ building

AnimationDialog::AnimationDialog(GameState& G, QWidget* Main) : QDialog(Main), Game(G) {
    SetDialogFrame(this);
}

AnimationDialog::~AnimationDialog() = default;

int AnimationDialog::Px(int Twips) const {
    return TwipsToPixels(Twips, Game.Plat().TwipsPerPixelX());
}
int AnimationDialog::Py(int Twips) const {
    return TwipsToPixels(Twips, Game.Plat().TwipsPerPixelY());
}

QFrame* AnimationDialog::MakePicture(int WidthTwips, int HeightTwips, const QString& Name,
                                     std::function<void()> OnDoubleClick) {
    Box = new AnimationPicture(*this, std::move(OnDoubleClick));
    Box->setFixedSize(Px(WidthTwips), Py(HeightTwips));
    Box->setAccessibleName(Name);
    // Everything is drawn in the images; the widget only copies them to the screen.
    Box->setAttribute(Qt::WA_OpaquePaintEvent);
    return Box;
}

QPushButton* AnimationDialog::MakeOKButton() {
    cmdOK = new QPushButton(Tr(OKCaption), this);
    cmdOK->setMinimumSize(Px(OKWidth), Py(OKHeight));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    return cmdOK;
}

void AnimationDialog::FinishLayout(QLayout* Contents, int ClientWidthTwips, int ClientHeightTwips,
                                   QWidget* Main) {
    DesignGrid(this, QSize(Px(ClientWidthTwips), Py(ClientHeightTwips)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, Main, Game.Plat());
}

int AnimationDialog::InnerWidthTwips() const {
    return Box->contentsRect().width() * Game.Plat().TwipsPerPixelX();
}
int AnimationDialog::InnerHeightTwips() const {
    return Box->contentsRect().height() * Game.Plat().TwipsPerPixelY();
}

// ============================================================================ the picture

void AnimationDialog::ClearPicture(const QColor& Background) {
    // The pictures have the screen's own pixels, so that the texts are as sharp at a scale
    // factor of 2 as at 1; they are drawn in the window's pixels all the same.
    const QSize Inner = Box->contentsRect().size();
    const qreal Ratio = Box->devicePixelRatioF();
    Persistent = QImage(Inner * Ratio, QImage::Format_RGB32);
    Persistent.setDevicePixelRatio(Ratio);
    Persistent.fill(Background);
    Live = QImage(Inner * Ratio, QImage::Format_ARGB32_Premultiplied);
    Live.setDevicePixelRatio(Ratio);
    Live.fill(Qt::transparent);
    PersistentDrawing = true;
    CurrentColour = Game.Plat().SystemColor(SystemButtonText);
}

void AnimationDialog::ShowPicture(const QImage& Picture) {
    QPainter Painter(&Persistent);
    Painter.drawImage(0, 0, Picture);
}

QFont AnimationDialog::TextFont(int Points, bool Italic) {
    QFont Font(TextFontName);
    // Sizes in twips, since the picture is drawn in twips.
    Font.setPixelSize(Points * TwipsPerPoint);
    Font.setBold(true);
    Font.setItalic(Italic);
    return Font;
}

void AnimationDialog::Drawn(const PictureText& Text, const QString& Message) {
    CurrentColour = Text.TextColour;
    ++TextsDrawn;
    if (OnText) OnText(Text, Message);
    if (!PersistentDrawing) Box->update();
}

void AnimationDialog::Print(const PictureText& Text, const QString& Message, const QFont& Font) {
    QPainter Painter(&Target());
    InTwips(Painter, Game.Plat());
    DrawPoint(Painter, Text);
    DrawText(Painter, Font, Text, Message);
    Painter.end();
    Drawn(Text, Message);
}

void AnimationDialog::PrintOnTop(std::span<const PictureLine> Lines, const QFont& Font) {
    Platform& P = Game.Plat();
    QImage& Into = Target();
    // Type this size costs over a millisecond to draw, so the texts are drawn once and copied
    // on top in each pass.
    if (Layer.isNull() || Layer.size() != Into.size() || LayerFont != Font ||
        !SameLines(Lines, LayerLines)) {
        Layer = QImage(Into.size(), QImage::Format_ARGB32_Premultiplied);
        Layer.setDevicePixelRatio(Into.devicePixelRatio());
        Layer.fill(Qt::transparent);
        QPainter Cache(&Layer);
        InTwips(Cache, P);
        for (const PictureLine& Line : Lines) DrawText(Cache, Font, Line.Text, Line.Message);
        LayerLines.assign(Lines.begin(), Lines.end());
        LayerFont = Font;
    }
    QPainter Painter(&Into);
    InTwips(Painter, P);
    for (const PictureLine& Line : Lines) DrawPoint(Painter, Line.Text);
    Painter.resetTransform();
    Painter.drawImage(0, 0, Layer);
    Painter.end();
    for (const PictureLine& Line : Lines) Drawn(Line.Text, Line.Message);
}

// ============================================================================ the loop

void AnimationDialog::BeginAnimating() {
    Platform& P = Game.Plat();
    Animating = true;
    P.Randomize();
    ManyColors = P.BitsPerPixel() > 8;
}

void AnimationDialog::RunLoop() {
    PersistentDrawing = false;
    Box->update();
    // Closing the window clears Animating during the event processing of a pass, so the loop
    // ends before it draws again. The guard covers the window being destroyed meanwhile.
    QPointer<AnimationDialog> Self(this);
    Platform& P = Game.Plat();
    while (Self && Animating) {
        DrawPass();
        P.DoEvents();
    }
}

// ============================================================================ closing

void AnimationDialog::Form_Unload() {
    if (Closing) return;
    Closing = true;
    Animating = false;
    Game.Plat().DoEvents();
    done(QDialog::Accepted);
}

void AnimationDialog::cmdOK_Click() { Form_Unload(); }
void AnimationDialog::reject() { Form_Unload(); }
