// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewBoard: the preferences dialog's two kinds of preview widget: the mini board and its
// squares (pctGrid), and a swatch (a bordered colour box holding an image box) that shows a
// chosen colour or picture the way the main board would.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"

class QLabel;

// The mini board: the squares' parent, which a screen reader sees as a named group of choices,
// one per square, the marked one chosen.
class MiniBoard : public QWidget {
    Q_OBJECT
public:
    explicit MiniBoard(QWidget* Parent);
};

// One square of the mini board: a colour, a mark (its tag text), a click and a key release. A
// screen reader sees it as an option, chosen while it is the marked square.
class MiniSquare : public QWidget {
    Q_OBJECT
public:
    MiniSquare(int Index, Platform& P, QWidget* Parent);

    // The marks' width and the focus frame's distance from the square's edge, in pixels.
    static constexpr int MarkWidth = 2;
    static constexpr int FocusInset = 4;

    int Index() const { return SquareIndex; }
    void SetBackColor(int32_t Colour);
    int32_t BackColor() const { return Colour; }
    // "Selected" on the marked square, "" elsewhere; SetTag tells a screen reader of a change.
    std::string Tag;
    void SetTag(const std::string& NewTag);
    // The marked square's colour alone does not stand apart from the board's other colours (a
    // dark scheme's highlight on its dark grey): a ring marks it as well.
    void SetRinged(bool On);
    bool Ringed() const { return Ring; }
    // The colour of the ring and of the focus mark: black or white, whichever stands further
    // from the square's own colour.
    QColor MarkColour() const;

    std::function<void(int Index)> OnClick;
    // Virtual-key code and shift state (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int KeyCode, int Shift)> OnKeyUp;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // Whether a square of this board has the keyboard focus.
    bool BoardHasFocus() const;
    void UpdateBoard();

    int SquareIndex;
    Platform& Plat;
    int32_t Colour = 0;
    bool Pressed = false;
    bool Ring = false;
};

// A swatch: a picture box with a border whose background shows a colour, holding an image
// box for picture mode. Positions of the image box are relative to the inner area.
class SwatchBox : public QFrame {
    Q_OBJECT
public:
    SwatchBox(Platform& P, QWidget* Parent);

    void SetBackColor(int32_t Colour);
    int32_t BackColor() const { return Colour; }

    // Loads a picture file into the image box; on failure the box keeps its picture.
    bool LoadImage(const std::string& FileName);
    // Empties the image box.
    void ClearImage();
    const QPixmap& Picture() const { return ImagePicture; }
    void SetImageVisible(bool Visible);
    bool ImageVisible() const;

    // Inner (client) size in pixels.
    QSize InnerSize() const { return contentsRect().size(); }
    // The picture stretched over the whole inner area.
    void FillWithImage();
    // The picture at its own size, centred (cut off by the border when it is larger).
    void CentreImage();
    bool ImageStretched() const { return Stretch; }
    // The image box's rectangle relative to the inner area, in pixels.
    QRect ImageRect() const;

    QLabel* Image = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    Platform& Plat;
    // The inner area: the image box lives in it, so a larger picture is cut off at the inside
    // of the border instead of painting over it.
    QWidget* Inside = nullptr;
    int32_t Colour = 0;
    QPixmap ImagePicture;
    bool Stretch = true;
};
