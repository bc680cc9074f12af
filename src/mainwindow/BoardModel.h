// SPDX-License-Identifier: GPL-3.0-or-later
// BoardModel: the square "controls" of the main window (one per square of the game's board, up
// to 16×16, by the variant's square index X * Height + Y) as plain data (colour, picture,
// border, the picture control's stretch, visibility and place, the square's place and size
// in twips) with the repaint rule, the picture placement and the layout. The board widget
// paints from it; the dirty mask tells the widget which squares changed. No Qt.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// Indices of the five picture holders.
enum PictureHolder : int8_t {
    PicNone = -1,
    PicLight = 0,
    PicDark = 1,
    PicVisited = 2,
    PicKnight = 3,
    PicHighlight = 4,
    PictureHolders = 5
};

struct SquareControl {
    // The square (a picture box), in the window's twips.
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int32_t BackColor = 0;
    int16_t BorderStyle = 0; // 0 none, 1 single line
    // The picture control inside it, relative to the square's inside.
    int8_t Picture = PicNone;
    bool Stretch = false;
    bool Visible = false;
    // Painted in the highlight colour or picture (hover, the keyboard cursor, a hint).
    bool Highlighted = false;
    int ImageLeft = 0, ImageTop = 0, ImageWidth = 0, ImageHeight = 0;
};

// The picture of the piece's square for a piece other than the knight: the knight's picture
// named with the piece's word for "Knight" ("Wood Zebra.gif" for "Wood Knight.gif"; a piece of
// the player's own leaps is "Piece"), the last "Knight" in the file's name replaced. The knight's
// own picture name for the knight, and "" where the name holds no "Knight" (the knight's
// picture then stands for every piece, as it does when the named file is missing).
std::string PiecePictureName(const std::string& KnightImage, PieceKind Kind);

inline constexpr int MinimumWindowHeight = 2800; // twips
// The lowest outer height in whole pixels that is not below MinimumWindowHeight: rounded up,
// so that a window put back to it is high enough (187 pixels at 15 twips per pixel).
inline int MinimumWindowHeightPixels(int TwipsPerPixel) {
    if (TwipsPerPixel < 1) TwipsPerPixel = 1;
    return (MinimumWindowHeight + TwipsPerPixel - 1) / TwipsPerPixel;
}

// The squares of the board by index: room for 16×16, iterated over the board's own squares.
struct SquareGrid {
    SquareControl All[Variant::MaxSquares];
    int Count = 64;
    SquareControl& operator[](int Index) { return All[Index]; }
    const SquareControl& operator[](int Index) const { return All[Index]; }
    SquareControl* begin() { return All; }
    SquareControl* end() { return All + Count; }
    const SquareControl* begin() const { return All; }
    const SquareControl* end() const { return All + Count; }
};

class BoardModel {
public:
    explicit BoardModel(int TwipsPerPixel = 15) : BorderTwips(TwipsPerPixel) {}

    SquareGrid pctGrid;
    // The board's files and ranks; squares from Columns * Rows on are not shown.
    int Columns = 8, Rows = 8;
    int SquareCount() const { return Columns * Rows; }
    // The board of another size: its squares are laid out afresh at the next LayoutBoard.
    void SetBoardSize(int Width, int Height);
    int16_t PaintedX = 0, PaintedY = 0;
    // The natural size (twips) of each loaded picture; 0 when the holder is empty.
    int PictureWidth[PictureHolders] = {};
    int PictureHeight[PictureHolders] = {};
    bool BackgroundVisible = false;
    int BackgroundSize = 0;  // the background picture's height, twips
    int BackgroundWidth = 0; // and its width (the same on a square board)

    // Squares changed since the widget last looked; bit i is square index i.
    BoardSquares DirtySquares;
    bool DirtyLayout = false;

    void RestoreColors(const GameState& G, int16_t X, int16_t Y);
    void ReCenterImages();
    // Lays the squares out for the window's inner height (twips).
    void LayoutBoard(int InnerHeight);
    // The board's width (twips) for that inner height: the squares' extent and the frame on
    // both sides, the inner height itself on a square board.
    int BoardWidthFor(int InnerHeight) const;
    // Square 0 anchors the board at the frame width.
    void SetCorner(int CornerDistance);
    // The picture controls of all squares shown or hidden (the settings' Use Images).
    void ShowPictures(bool Visible);
    void SetPictureSize(int Holder, int Width, int Height);

    int InnerWidth(const SquareControl& S) const {
        return S.Width - (S.BorderStyle ? 2 * BorderTwips : 0);
    }
    int InnerHeight(const SquareControl& S) const {
        return S.Height - (S.BorderStyle ? 2 * BorderTwips : 0);
    }
    // The square index under a point of the window (twips), or -1.
    int SquareAt(int X, int Y) const;
    // Paint the square in the highlight colour or picture (hover and the keyboard cursor).
    void Highlight(int Index);
    // Squares every repaint keeps in the highlight (bit: the square index): the squares a lost
    // tour's reason names, until the window clears them.
    BoardSquares MarkedSquares;

private:
    int BorderTwips;
    void SetColor(int Index, int32_t Colour, int8_t Picture);
    void SetImageSize(SquareControl& S);
    void Dirty(int Index) { DirtySquares.set(static_cast<size_t>(Index)); }
};
