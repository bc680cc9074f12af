// SPDX-License-Identifier: GPL-3.0-or-later
// BoardModel: the colouring rule, the picture placement and the board's layout.
#include "mainwindow/BoardModel.h"

#include "shared/Squares.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

// Keeps what each square of the board looks like and where it lies as plain data in pctGrid, and
// notes what changed for whoever paints it. RestoreColors brings colours, borders and pictures
// into line with the game, and colours go through SetColor, which also picks the picture and marks
// the square dirty. SetBoardSize leaves the squares without any size, so LayoutBoard has to follow
// before they can be drawn or hit by SquareAt. Square 0 is the anchor: its place and size
// determine those of the others.
std::string PiecePictureName(const std::string& KnightImage, PieceKind Kind) {
    if (Kind == PieceKind::Knight) return KnightImage;
    // A named piece's picture carries the name the files write; the custom piece's is "Piece".
    const char* Word = "Piece";
    for (const PiecePreset& P : PiecePresets())
        if (P.Kind == Kind) Word = P.Name;
    static constexpr std::string_view Knight = "Knight";
    // Only the file's own name: a folder called "Knight" leads to the same folder.
    const size_t NameStart = KnightImage.find_last_of('/') + 1; // npos + 1 is 0
    // With "pics/Wood Knight.gif" NameStart is 5 and At is 10, so the word is replaced; with
    // "Knight/Wood.gif" At is 0, before NameStart 7, and the result is empty.
    const size_t At = KnightImage.rfind(Knight);
    if (At == std::string::npos || At < NameStart) return {};
    std::string Name = KnightImage;
    Name.replace(At, Knight.size(), Word);
    return Name;
}

void BoardModel::SetColor(int Index, int32_t Colour, int8_t Picture) {
    SquareControl& S = pctGrid[Index];
    S.BackColor = Colour;
    S.Highlighted = Picture == PicHighlight;
    if (Globals.UseImages && S.Picture != Picture) {
        S.Picture = Picture;
        SetImageSize(S);
    }
    Dirty(Index);
}

// A picture control that does not stretch takes the size of its picture.
void BoardModel::SetImageSize(SquareControl& S) {
    if (S.Stretch || S.Picture < 0) return;
    S.ImageWidth = PictureWidth[S.Picture];
    S.ImageHeight = PictureHeight[S.Picture];
}

void BoardModel::RestoreColors(const GameState& G, int16_t X, int16_t Y) {
    // The pair painted last is skipped, but -1 in either coordinate gets past this test and forces
    // a full pass.
    if (X == PaintedX && Y == PaintedY && X != -1 && Y != -1) return;
    // Leaves before the pair is stored, so the same call still paints once refreshing is allowed
    // again.
    if (G.NoRefresh()) return;
    PaintedX = X;
    PaintedY = Y;
    // The board's size and the settings are read once: the loop below writes the squares,
    // which the compiler cannot tell apart from them.
    const int Width = Columns, Height = Rows;
    const int KnightIndex = G.KnightX() * Height + G.KnightY();
    const auto& Squares = G.Board();
    const int32_t Dark = Globals.DarkColor, Light = Globals.LightColor,
                  Visited = Globals.VisitedColor;
    const int16_t Border = Globals.UseBorders ? 1 : 0;
    const bool Images = Globals.UseImages;
    const bool Stretch = Globals.ImagePositioning == 0;
    const bool Centre = Globals.ImagePositioning == 1;
    for (int SqY = 0; SqY < Height; ++SqY) {
        for (int SqX = 0; SqX < Width; ++SqX) {
            const int Index = SqX * Height + SqY;
            SquareControl& S = pctGrid[Index];
            if (Squares[SqX][SqY] == 0) {
                const bool DarkSquare = IsDarkSquare(SqX, SqY);
                const int32_t Base = DarkSquare ? Dark : Light;
                if (S.BackColor != Base) SetColor(Index, Base, DarkSquare ? PicDark : PicLight);
            } else if (Index != KnightIndex && S.BackColor != Visited) {
                // The piece's own square is left out, as it would otherwise switch to the visited
                // colour and back on each pass and be marked dirty every time.
                SetColor(Index, Visited, PicVisited);
            }
            if (S.BorderStyle != Border) {
                S.BorderStyle = Border;
                Dirty(Index);
            }
            if (!Images) {
                if (S.Visible) {
                    S.Visible = false;
                    Dirty(Index);
                }
                continue;
            }
            if (Stretch && !S.Stretch) {
                S.Stretch = true;
                Dirty(Index);
            } else if (Centre && S.Stretch) {
                S.Stretch = false;
                // Stretch must already be false here, because SetImageSize leaves a stretching
                // control alone.
                SetImageSize(S);
                Dirty(Index);
            }
            if (!S.Visible) {
                S.Visible = true;
                Dirty(Index);
            }
        }
    }
    if (G.KnightPlaced() && pctGrid[KnightIndex].BackColor != Globals.KnightColor)
        SetColor(KnightIndex, Globals.KnightColor, PicKnight);
    // Comes after the piece so that a mark shows even on its square. The steps above have put the
    // normal colours back first, so a cleared mark disappears at the next full pass.
    if (MarkedSquares.any()) {
        for (int Index = 0; Index < Width * Height; ++Index)
            if (MarkedSquares.test(static_cast<size_t>(Index)) &&
                pctGrid[Index].BackColor != Globals.HighlightColor)
                SetColor(Index, Globals.HighlightColor, PicHighlight);
    }
    // A square may just have received a picture of another size, which needs new offsets to stay
    // centred.
    if (Globals.UseImages && Globals.ImagePositioning == 1) ReCenterImages();
}

void BoardModel::Highlight(int Index) {
    SetColor(Index, Globals.HighlightColor, PicHighlight);
    if (Globals.UseImages && Globals.ImagePositioning == 1) ReCenterImages();
}

void BoardModel::ReCenterImages() {
    // The inside of square 0 stands for all squares, since LayoutBoard gives them one size.
    const int W0 = InnerWidth(pctGrid[0]);
    const int H0 = InnerHeight(pctGrid[0]);
    for (int Index = 0; Index < SquareCount(); ++Index) {
        SquareControl& S = pctGrid[Index];
        if (Globals.ImagePositioning == 1) {
            // An inside 900 wide and a picture 480 wide give 450 - 240 = 210; a picture 1200 wide
            // gives -150, so it sticks out on both sides.
            const int CX = W0 / 2 - S.ImageWidth / 2;
            const int CY = H0 / 2 - S.ImageHeight / 2;
            if (S.ImageLeft != CX) {
                S.ImageLeft = CX;
                Dirty(Index);
            }
            if (S.ImageTop != CY) {
                S.ImageTop = CY;
                Dirty(Index);
            }
        } else if (S.ImageLeft != 0 || S.ImageTop != 0 || S.ImageWidth != W0 ||
                   S.ImageHeight != H0) {
            S.ImageLeft = 0;
            S.ImageTop = 0;
            S.ImageWidth = W0;
            S.ImageHeight = H0;
            Dirty(Index);
        }
    }
}

void BoardModel::LayoutBoard(int InnerHeight) {
    SquareControl& First = pctGrid[0];
    // The frame is taken off at top and bottom: 7000 high with Top 200 and 8 rows gives 6600 / 8 =
    // 825. The division rounds down, so a few twips may stay free below.
    First.Height = (InnerHeight - 2 * First.Top) / Rows;
    First.Width = First.Height;
    for (int Y = 0; Y < Rows; ++Y) {
        for (int X = 0; X < Columns; ++X) {
            const int Index = X * Rows + Y;
            SquareControl& S = pctGrid[Index];
            S.Height = First.Height;
            S.Width = First.Height;
            if (Globals.UseBorders) {
                // For square 0 the product is 0, so the anchor keeps its place while the loop
                // passes over it.
                S.Left = X * First.Width + First.Left;
                S.Top = Y * First.Height + First.Top;
            } else {
                S.Left = X * InnerWidth(First) + First.Left;
                // The parameter hides the method of the same name, hence this->.
                S.Top = Y * this->InnerHeight(First) + First.Top;
            }
        }
    }
    // The squares beyond the board take no room and are never painted.
    for (int Index = SquareCount(); Index < Variant::MaxSquares; ++Index) {
        pctGrid.All[Index].Width = 0;
        pctGrid.All[Index].Height = 0;
    }
    // Needs the new size of square 0, so it runs after the loops.
    ReCenterImages();
    BackgroundSize = InnerHeight;
    BackgroundWidth = BoardWidthFor(InnerHeight);
    DirtyLayout = true;
    DirtySquares.set();
}

int BoardModel::BoardWidthFor(int InnerHeight) const {
    if (Columns == Rows) return InnerHeight;
    const SquareControl& First = pctGrid[0];
    // A height smaller than the frame would give a negative side, so it stops at 0.
    const int Side = std::max(0, (InnerHeight - 2 * First.Top) / Rows);
    const int Step = Globals.UseBorders || !First.BorderStyle ? Side : Side - 2 * BorderTwips;
    // Steps lead to the last column, which counts with its full side. With 10 columns, 8 rows,
    // Left and Top 200, borders and height 7000, this is 400 + 9 * 825 + 825 = 8650.
    return 2 * First.Left + (Columns - 1) * Step + Side;
}

void BoardModel::SetBoardSize(int Width, int Height) {
    if (Width == Columns && Height == Rows) return;
    Columns = Width;
    Rows = Height;
    pctGrid.Count = Width * Height;
    // Marks are kept by index, and the index depends on Rows: 10 is column 1, row 2 with 8 rows
    // but column 1, row 0 with 10.
    MarkedSquares.reset();
    // Every square is worked out afresh at the next repaint.
    for (SquareControl& S : pctGrid.All) {
        // Square 0 keeps its corner through the reset, because LayoutBoard measures from it.
        const int Left = &S == &pctGrid[0] ? S.Left : 0, Top = &S == &pctGrid[0] ? S.Top : 0;
        S = SquareControl{};
        S.BackColor = INT32_MIN; // no colour of the settings: the next repaint sets every square
        S.Left = Left;
        S.Top = Top;
        SetImageSize(S);
    }
    // Keeps RestoreColors from taking its early return on the next call, whatever the coordinates.
    PaintedX = PaintedY = -1;
    DirtyLayout = true;
    DirtySquares.set();
}

void BoardModel::SetCorner(int CornerDistance) {
    pctGrid[0].Left = CornerDistance;
    pctGrid[0].Top = CornerDistance;
    DirtyLayout = true;
}

void BoardModel::ShowPictures(bool Visible) {
    for (int Index = 0; Index < SquareCount(); ++Index) {
        if (pctGrid[Index].Visible != Visible) {
            pctGrid[Index].Visible = Visible;
            Dirty(Index);
        }
    }
    BackgroundVisible = Visible;
    DirtyLayout = true;
}

void BoardModel::SetPictureSize(int Holder, int Width, int Height) {
    // Holder is used as a subscript unchecked, so it must be a real holder from 0 to 4, not
    // PicNone.
    PictureWidth[Holder] = Width;
    PictureHeight[Holder] = Height;
    for (SquareControl& S : pctGrid)
        if (S.Picture == Holder) SetImageSize(S);
}

int BoardModel::SquareAt(int X, int Y) const {
    for (int Index = 0; Index < SquareCount(); ++Index) {
        const SquareControl& S = pctGrid[Index];
        // The right and bottom edges are excluded, so a point where two squares meet belongs to
        // the one further right or down, and a square without size is never hit.
        if (X >= S.Left && X < S.Left + S.Width && Y >= S.Top && Y < S.Top + S.Height) return Index;
    }
    return -1;
}
