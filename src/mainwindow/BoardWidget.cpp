// SPDX-License-Identifier: GPL-3.0-or-later
// BoardWidget: the board's painting and input.
#include "mainwindow/BoardWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "mainwindow/BoardAccessible.h"
#include "mainwindow/BoardInput.h"
#include "platform/Contrast.h"
#include "platform/KeyCodes.h"
#include "platform/QtColour.h"

#include <algorithm>

BoardWidget::BoardWidget(BoardModel& M, Platform& P, QWidget* Parent)
    : QWidget(Parent), Model(M), Plat(P) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    DeferredPaint.setSingleShot(true);
    connect(&DeferredPaint, &QTimer::timeout, this, [this] { FlushPending(); });
    // Before anything asks for the widget's accessible interface (Qt keeps the first one).
    InstallBoardAccessibility();
}

void BoardWidget::WaitForRank(bool Waiting) {
    const uint64_t This = ++RankWaits;
    if (!Waiting) return;
    RankPace.Later(TypedRankWaitMs, [Self = QPointer<BoardWidget>(this), This] {
        if (Self && Self->RankWaits == This && Self->OnRankWaitOver) Self->OnRankWaitOver();
    });
}

// An interval of 0 means nothing may wait any longer, so squares held back under the old interval
// are released now.
void BoardWidget::SetPaintInterval(int Milliseconds) {
    PaintInterval = Milliseconds;
    if (PaintInterval == 0) FlushPending();
}

void BoardWidget::FlushPending() {
    DeferredPaint.stop();
    if (PendingAll) {
        update();
    } else {
        for (int Index = 0; Index < Model.SquareCount(); ++Index)
            if (PendingSquares.test(static_cast<size_t>(Index)))
                update(SquareRect(Model.pctGrid[Index]));
    }
    PendingAll = false;
    PendingSquares.reset();
}

void BoardWidget::SetPicture(int Holder, const QPixmap& Picture, const QPixmap& Larger) {
    Pictures[Holder] = Picture;
    LargerPictures[Holder] = Larger;
    Scaled.clear();
    update();
}

void BoardWidget::SetBackgroundPicture(const QPixmap& Picture, const QPixmap& Larger) {
    Background = Picture;
    LargerBackground = Larger;
    Scaled.clear();
    update();
}

void BoardWidget::SetBackColor(int32_t Colour) {
    BackColor = Colour;
    update();
}

QColor BoardWidget::Resolve(int32_t Colour) const { return ResolvedQColor(Plat, Colour); }

QRect BoardWidget::SquareRect(const SquareControl& S) const {
    // Both edges are rounded separately so neighbouring squares meet without gaps.
    const double TX = Plat.TwipsPerPixelX(), TY = Plat.TwipsPerPixelY();
    // At 15 twips per pixel, Left 100 and Width 608 give the edges 7 and 47. The next square
    // starts at 708 twips, which rounds to 47 as well.
    const int X0 = qRound(S.Left / TX), X1 = qRound((S.Left + S.Width) / TX);
    const int Y0 = qRound(S.Top / TY), Y1 = qRound((S.Top + S.Height) / TY);
    return QRect(X0, Y0, X1 - X0, Y1 - Y0);
}

void BoardWidget::Sync() {
    PendingAll |= Model.DirtyLayout;
    PendingSquares |= Model.DirtySquares;
    Model.DirtyLayout = false;
    Model.DirtySquares.reset();
    // The path of a move crosses squares the move did not change: the whole board is drawn.
    if (Shown && !Shown->NoRefresh() && OverlayFromSettings().Any()) {
        const uint64_t Tour = VisitedRowsKey(*Shown);
        if (Tour != DrawnTour) PendingAll = true;
        DrawnTour = Tour;
    }
    // A screen reader hears of what changed (the cursor may move with nothing to repaint).
    if (BoardAccessibilityActive()) BoardAccessibilityChanged(this);
    if (!PendingAll && PendingSquares.none()) return;
    if (PaintInterval == 0 || !SincePaint.isValid() || SincePaint.elapsed() >= PaintInterval)
        FlushPending();
    else if (!DeferredPaint.isActive())
        DeferredPaint.start(static_cast<int>(PaintInterval - SincePaint.elapsed()));
}

const QPixmap& BoardWidget::ScaledPicture(int Holder, QSize Size) {
    const qreal Ratio = devicePixelRatioF();
    const QSize Device = Size * Ratio;
    const quint64 Key =
        (quint64(Holder + 1) << 48) | (quint64(Device.width()) << 24) | quint64(Device.height());
    auto It = Scaled.find(Key);
    if (It == Scaled.end()) {
        // Scaled up beyond the picture's own pixels, from its larger version where there is one.
        const QPixmap& Normal = Holder < 0 ? Background : Pictures[Holder];
        const QPixmap& Larger = Holder < 0 ? LargerBackground : LargerPictures[Holder];
        const bool Finer = !Larger.isNull() &&
                           (Device.width() > Normal.width() || Device.height() > Normal.height());
        const QPixmap& Source = Finer ? Larger : Normal;
        QPixmap Copy = Source.scaled(Device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Copy.setDevicePixelRatio(Ratio);
        It = Scaled.insert(Key, Copy);
    }
    return *It;
}

void BoardWidget::DrawScaledPicture(QPainter& Painter, QPoint Origin, int Holder, QSize Size) {
    QSize Cap = size();
    if (const QScreen* Screen = screen()) Cap = Cap.boundedTo(Screen->size());
    if (Size.width() > Cap.width() || Size.height() > Cap.height()) {
        // Scales during drawing instead of building a huge copy and keeping it in the hash.
        Painter.drawPixmap(QRect(Origin, Size), Holder < 0 ? Background : Pictures[Holder]);
        return;
    }
    Painter.drawPixmap(Origin, ScaledPicture(Holder, Size));
}

void BoardWidget::paintEvent(QPaintEvent* Event) {
    SincePaint.start();
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the changed squares are painted, not everything in their bounding box.
    const QRegion Dirty = Event->region();
    for (const QRect& Part : Dirty) Painter.fillRect(Part, Resolve(BackColor));
    const double TX = Plat.TwipsPerPixelX(), TY = Plat.TwipsPerPixelY();
    if (Model.BackgroundVisible && !Background.isNull() && Model.BackgroundSize > 0) {
        const QSize Size(qRound(Model.BackgroundWidth / TX), qRound(Model.BackgroundSize / TY));
        DrawScaledPicture(Painter, QPoint(0, 0), -1, Size);
    }
    for (int Index = 0; Index < Model.SquareCount(); ++Index) {
        const SquareControl& S = Model.pctGrid[Index];
        const QRect Outer = SquareRect(S);
        if (Outer.isEmpty() || !Dirty.intersects(Outer)) continue;
        const int Border = S.BorderStyle ? 1 : 0;
        const QRect Inner = Outer.adjusted(Border, Border, -Border, -Border);
        Painter.fillRect(Inner, Resolve(S.BackColor));
        const bool PictureShown = S.Visible && S.Picture >= 0 && !Pictures[S.Picture].isNull();
        if (PictureShown) {
            Painter.save();
            Painter.setClipRect(Inner);
            const QPoint Origin =
                Inner.topLeft() + QPoint(qRound(S.ImageLeft / TX), qRound(S.ImageTop / TY));
            if (S.Stretch) {
                // Its edges are rounded where they lie, as the square's are, so that a picture
                // filling its square covers it to the last pixel.
                const double Left = S.Left + Border * TX + S.ImageLeft;
                const double Top = S.Top + Border * TY + S.ImageTop;
                const QRect Area(QPoint(qRound(Left / TX), qRound(Top / TY)),
                                 QPoint(qRound((Left + S.ImageWidth) / TX) - 1,
                                        qRound((Top + S.ImageHeight) / TY) - 1));
                if (!Area.isEmpty())
                    DrawScaledPicture(Painter, Area.topLeft(), S.Picture, Area.size());
            } else {
                Painter.drawPixmap(Origin, Pictures[S.Picture]);
            }
            Painter.restore();
        }
        if (S.Highlighted && !PictureShown) DrawHighlightRing(Painter, Inner, S.BackColor);
        if (Border) {
            Painter.setPen(QPen(Qt::black, 1));
            Painter.drawRect(Outer.adjusted(0, 0, -1, -1));
        }
    }
    // Over every square: the painter keeps to the region being painted.
    const TourOverlayView View = OverlayFromSettings();
    if (View.Any()) DrawOverlay(Painter, View);
}

TourOverlayBoard BoardWidget::OverlayBoard() const {
    TourOverlayBoard Board;
    if (!Shown) return Board;
    const Variant& V = Shown->GameVariant();
    if (V.Width() != Model.Columns || V.Height() != Model.Rows) return Board;
    Board.Rows = VisitedRows(*Shown);
    Board.Area = [this, V](int X, int Y) { return QRectF(SquareArea(V.SquareIndex(X, Y))); };
    // A number stands on its square's own colour (the piece's on the last square): the hover
    // and the hint pass over it without changing the drawing, and its rim keeps it apart.
    const int16_t LastX = Shown->KnightX(), LastY = Shown->KnightY();
    const int32_t Visited = ResolveColor(Plat, Globals.VisitedColor),
                  Piece = ResolveColor(Plat, Globals.KnightColor);
    Board.Fill = [=](int X, int Y) { return X == LastX && Y == LastY ? Piece : Visited; };
    for (int32_t Colour : {Globals.LightColor, Globals.DarkColor, Globals.VisitedColor,
                           Globals.KnightColor, Globals.HighlightColor})
        Board.SquareColours.push_back(ResolveColor(Plat, Colour));
    Board.Pictures = Globals.UseImages;
    return Board;
}

void BoardWidget::DrawOverlay(QPainter& Painter, TourOverlayView View) {
    // The tour is drawn once into a layer of the widget's size and kept while nothing it shows
    // changed: a hover or a cursor step repaints one square, and the layer is only copied.
    const qreal Ratio = devicePixelRatioF();
    uint64_t Key = Shown ? VisitedRowsKey(*Shown) : 0;
    const auto Mix = [&Key](uint64_t Value) { Key = (Key ^ Value) * 1099511628211ull; };
    Mix(static_cast<uint64_t>(width()) << 32 | static_cast<uint32_t>(height()));
    Mix(static_cast<uint64_t>(Ratio * 1000));
    Mix(static_cast<uint64_t>(View.Path) | static_cast<uint64_t>(View.Numbers) << 1 |
        static_cast<uint64_t>(Globals.UseImages) << 2);
    for (int32_t Colour : {Globals.LightColor, Globals.DarkColor, Globals.VisitedColor,
                           Globals.KnightColor, Globals.HighlightColor})
        Mix(static_cast<uint32_t>(ResolveColor(Plat, Colour)));
    for (const int Corner : {0, Model.SquareCount() - 1}) {
        const QRect Area = SquareArea(Corner);
        Mix(static_cast<uint64_t>(Area.x()) << 48 ^ static_cast<uint64_t>(Area.y()) << 32 ^
            static_cast<uint64_t>(Area.width()) << 16 ^ static_cast<uint64_t>(Area.height()));
    }
    if (Key != LayerKey || Layer.isNull()) {
        Layer = QPixmap(size() * Ratio);
        Layer.setDevicePixelRatio(Ratio);
        Layer.fill(Qt::transparent);
        QPainter OnLayer(&Layer);
        DrawTourOverlay(OnLayer, OverlayBoard(), View);
        LayerKey = Key;
    }
    Painter.drawPixmap(0, 0, Layer);
}

void BoardWidget::OverlayChanged() {
    if (Shown) DrawnTour = VisitedRowsKey(*Shown);
    update();
}

void BoardWidget::DrawHighlightRing(QPainter& Painter, const QRect& Inner, int32_t Colour) {
    // The highlight colour alone marks the square where it stands apart from every colour a
    // square can have under it; where it does not (a dark scheme's tooltip colour on its dark
    // squares), a ring in black or white, whichever stands further from it, marks it.
    const int32_t Fill = ResolveColor(Plat, Colour);
    bool Apart = true;
    for (int32_t Square : {Globals.LightColor, Globals.DarkColor, Globals.VisitedColor})
        Apart = Apart && ContrastRatio(Fill, ResolveColor(Plat, Square)) >= MarkContrast;
    if (Apart) return;
    const QColor Ring =
        ContrastRatio(Fill, 0) >= ContrastRatio(Fill, 0xFFFFFF) ? Qt::black : Qt::white;
    const int Width = std::max(2, std::min(Inner.width(), Inner.height()) / HighlightRingParts);
    Painter.fillRect(QRect(Inner.left(), Inner.top(), Inner.width(), Width), Ring);
    Painter.fillRect(QRect(Inner.left(), Inner.bottom() + 1 - Width, Inner.width(), Width), Ring);
    Painter.fillRect(QRect(Inner.left(), Inner.top(), Width, Inner.height()), Ring);
    Painter.fillRect(QRect(Inner.right() + 1 - Width, Inner.top(), Width, Inner.height()), Ring);
}

int BoardWidget::SquareAtPixel(QPoint Pixel) const {
    return Model.SquareAt(Pixel.x() * Plat.TwipsPerPixelX(), Pixel.y() * Plat.TwipsPerPixelY());
}

void BoardWidget::mouseMoveEvent(QMouseEvent* Event) {
    // Moves over the margin give -1 and are not reported.
    const int Index = SquareAtPixel(Event->position().toPoint());
    if (Index >= 0 && OnMouseMove) OnMouseMove(Index, static_cast<int>(Event->buttons()));
}

void BoardWidget::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton)
        PressedSquare = SquareAtPixel(Event->position().toPoint());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const int Index = SquareAtPixel(Event->position().toPoint());
    // A click is a press and release on the same square.
    if (Index >= 0 && Index == PressedSquare && OnClick) OnClick(Index);
    // Forgotten after each left release, so a later release without its own press on the board is
    // no click.
    PressedSquare = -1;
}

void BoardWidget::keyPressEvent(QKeyEvent* Event) {
    const int Code = WindowsKeyCode(Event->key(), Event->modifiers().toInt());
    if (Code == 0 || !OnKeyDown) {
        // Keys without a code go to the base class, which ignores them so that the parent can have
        // them.
        QWidget::keyPressEvent(Event);
        return;
    }
    OnKeyDown(Code);
}

void BoardWidget::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // The square's focus goes out one event-loop turn after the widget's own: a screen reader
    // drops a focus that reaches it before the focus of the window it belongs to. A menu
    // command that opens a window hands the focus back to the board only for that turn.
    if (BoardAccessibilityActive())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !QApplication::activeModalWidget())
                BoardAccessibilityChanged(this, true);
        });
}
