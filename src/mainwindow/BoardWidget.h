// SPDX-License-Identifier: GPL-3.0-or-later
// BoardWidget: paints the board model (frame colour, background picture, the 64 squares with
// their colours, pictures and borders, and the tour over them when the View menu asks) and turns
// mouse and keys into the board's events. Pictures are scaled smoothly once per size and device
// pixel ratio and kept. A screen reader sees it as a table of squares (BoardAccessible).
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

#include "history/TourOverlay.h"
#include "mainwindow/BoardModel.h"
#include "platform/Pace.h"
#include "platform/Platform.h"

class QPainter;

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    BoardWidget(BoardModel& Model, Platform& P, QWidget* Parent = nullptr);

    // The five picture holders and the background picture; a null pixmap empties one.
    // Larger, when not null, is a finer version of the same picture (marked with its device
    // pixel ratio): a square stretched beyond the picture is scaled from it.
    void SetPicture(int Holder, const QPixmap& Picture, const QPixmap& Larger = {});
    void SetBackgroundPicture(const QPixmap& Picture, const QPixmap& Larger = {});
    void SetBackColor(int32_t Colour);

    // Schedules a repaint of whatever the model marked as changed.
    void Sync();
    // Paints at most once per this many milliseconds (0: at once); what waits is painted by a
    // timer, so nothing is lost.
    void SetPaintInterval(int Milliseconds);

    // The board's events, wired by the main window.
    std::function<void(int Index)> OnClick;
    std::function<void(int Index, int Button)> OnMouseMove;
    std::function<void(int KeyCode)> OnKeyDown;
    // A screen reader's Press on a square: play it as Enter on it would.
    std::function<void(int Index)> OnPlaySquare;
    // A typed file letter that waits for its rank digit: while Waiting, OnRankWaitOver is
    // called once the wait (TypedRankWaitMs) has run out; a new call starts the wait afresh.
    void WaitForRank(bool Waiting);
    std::function<void()> OnRankWaitOver;
    // The clock that wait is measured by (by default the steady clock; a test gives its own).
    void UseRankPace(Pace NewPace) { RankPace = std::move(NewPace); }

    // The game whose squares the accessible table describes.
    void SetGame(const GameState* Game) { Shown = Game; }
    const GameState* GameShown() const { return Shown; }
    // A square's area in the widget's pixels, and the square under a pixel (-1 for none).
    QRect SquareArea(int Index) const {
        return Index >= 0 && Index < Model.SquareCount() ? SquareRect(Model.pctGrid[Index])
                                                         : QRect();
    }
    int SquareAtPixel(QPoint Pixel) const;
    // The shown game's tour as the overlay draws it over this board (no rows while the model's
    // board is not the game's).
    TourOverlayBoard OverlayBoard() const;
    // View > Path or View > Move Numbers was switched: the board is drawn afresh.
    void OverlayChanged();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    BoardModel& Model;
    Platform& Plat;
    QPixmap Pictures[PictureHolders];
    QPixmap Background;
    QPixmap LargerPictures[PictureHolders];
    QPixmap LargerBackground;
    int32_t BackColor = 0;
    QHash<quint64, QPixmap> Scaled; // (holder, width, height) → scaled copy
    int PressedSquare = -1;
    int PaintInterval = 0;
    QElapsedTimer SincePaint;
    QTimer DeferredPaint;
    // What waits for the next paint: squares by index, or everything.
    BoardSquares PendingSquares;
    bool PendingAll = false;
    void FlushPending();

    const GameState* Shown = nullptr;
    Pace RankPace = Pace::Steady();
    uint64_t RankWaits = 0; // counts the waits started and stopped; only the last one counts
    // The tour last drawn (VisitedRowsKey): a move changes the path beyond its own squares.
    uint64_t DrawnTour = 0;
    // The tour's layer over the squares and what it was drawn for.
    QPixmap Layer;
    uint64_t LayerKey = 0;
    void DrawOverlay(QPainter& Painter, TourOverlayView View);

    QRect SquareRect(const SquareControl& S) const;
    const QPixmap& ScaledPicture(int Holder, QSize Size);
    // Draws picture Holder (-1: the background) stretched to Size at Origin. Scaled copies are
    // made and kept only up to the board's real size (and the screen's); a layout that asks for
    // more, as a stored size no window can take does, is drawn scaled on the fly, clipped.
    void DrawScaledPicture(QPainter& Painter, QPoint Origin, int Holder, QSize Size);
    // The ring a highlighted square gets when its colour alone does not stand out.
    void DrawHighlightRing(QPainter& Painter, const QRect& Inner, int32_t Colour);
    static constexpr int HighlightRingParts = 12; // the ring is this part of the square wide
    QColor Resolve(int32_t Colour) const;
};
