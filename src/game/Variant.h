// SPDX-License-Identifier: GPL-3.0-or-later
// Variant: the board's width and height and the piece (a set of leaps), as one value that the
// core, the engines and the windows take. The default, 8×8 with the knight, is the classic game:
// its square indices, names and jump order are exactly those of Squares.h and KnightJumps.h.
//
// Squares: X counts files from the left (0 = file A), Y rows from the top (0 = the top rank), the
// square index is X * Height + Y, and the name is the file letter then the rank counted from the
// bottom ("A1" is X 0, Y Height - 1; on 8×8 "A8" is X 0, Y 0).
//
// Jump order: a leap (a, b) with a <= b gives the jumps, in this order,
//   (a, b), (b, a), (-a, b), (-b, a), (a, -b), (b, -a), (-a, -b), (-b, -a),
// with a repeated jump kept only where it first appears (a leap (0, b) or (a, a) has four). This
// is the knight's SolverJumps order written for any leap. A piece of several leaps takes its leaps
// in ascending order of (a, b), all jumps of one leap before the next ("3,0;2,2" is (0,3) then
// (2,2)). Every search that follows a fixed order (Solve, autoplay's directions) uses this one.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/KnightJumps.h"

// One leap (A, B), 0 <= A <= B <= 4, A + B > 0: the up-to-eight mirrored jumps (±A, ±B), (±B, ±A).
struct Leap {
    int8_t A = 0, B = 0;
    friend bool operator==(Leap, Leap) = default;
};

// A set of leaps, as one bit per possible leap: bit LeapBit(A, B).
class LeapSet {
public:
    static constexpr int MaxLeap = 4;
    constexpr LeapSet() = default;
    // A and B in either order; false when the leap is out of range (see Leap).
    bool Add(int A, int B);
    bool Contains(int A, int B) const;
    bool Empty() const { return Bits == 0; }
    // The leaps in ascending order of (A, B).
    std::vector<Leap> Leaps() const;
    uint16_t Mask() const { return Bits; }
    friend bool operator==(LeapSet, LeapSet) = default;

private:
    uint16_t Bits = 0;
};

enum class PieceKind : uint8_t { Knight, Camel, Zebra, Giraffe, Star, Custom };

struct PiecePreset {
    PieceKind Kind;
    const char* Name; // as the command line, the files and the dialog write it
    LeapSet Leaps;
};
// The named pieces, the knight first.
const std::vector<PiecePreset>& PiecePresets();
LeapSet PresetLeaps(PieceKind Kind); // empty for Custom
// The preset whose leaps these are, else Custom.
PieceKind KindOfLeaps(LeapSet Leaps);

// Why a piece or a board size was refused.
enum class VariantError : uint8_t {
    None,
    Malformed,  // not of the form at all ("8x", "knigt", "1,2;;")
    OutOfRange, // well formed, but a side outside 3..16 or a leap outside 0..4 or (0,0)
};

template <typename T> struct VariantParse {
    T Value{};
    VariantError Error = VariantError::None;
    explicit operator bool() const { return Error == VariantError::None; }
};

struct BoardSize {
    int Width = 8, Height = 8;
    friend bool operator==(BoardSize, BoardSize) = default;
};

// "WxH" (an "x" or "X" between two decimal numbers, no blanks), each side 3..16.
VariantParse<BoardSize> ParseBoardSize(std::string_view Text);
std::string FormatBoardSize(BoardSize Size); // "8x8"

// A preset name (any letter case) or leaps "a,b" separated by ";" ("1,2", "3,0;2,2"). Blanks
// around numbers and separators are allowed; a repeated leap counts once.
VariantParse<LeapSet> ParsePiece(std::string_view Text);
// The preset's name, or the leaps as "a,b;c,d" in ascending order (a <= b).
std::string FormatPiece(LeapSet Leaps);

// On-board targets of one square, in the fixed jump order, as square indices.
struct VariantTargets {
    const uint8_t* Index = nullptr;
    int Count = 0;
    const uint8_t* begin() const { return Index; }
    const uint8_t* end() const { return Index + Count; }
};

class Variant {
public:
    static constexpr int MinSide = 3, MaxSide = 16;
    static constexpr int MaxSquares = MaxSide * MaxSide;

    Variant(); // 8×8, the knight
    // Empty when a side is out of range or the piece has no leap.
    static std::optional<Variant> Make(int Width, int Height, LeapSet Piece);
    static std::optional<Variant> Make(BoardSize Size, LeapSet Piece) {
        return Make(Size.Width, Size.Height, Piece);
    }

    int Width() const { return W; }
    int Height() const { return H; }
    int Squares() const { return W * H; }
    BoardSize Size() const { return {W, H}; }
    LeapSet Piece() const { return PieceLeaps; }
    PieceKind Kind() const { return KindOfLeaps(PieceLeaps); }
    // 8×8 with the knight: the classic game, whose windows, texts and files stay as they were.
    bool IsDefault() const {
        return W == 8 && H == 8 && PieceLeaps == PresetLeaps(PieceKind::Knight);
    }

    int SquareIndex(int X, int Y) const { return X * H + Y; }
    int SquareX(int Index) const { return Index / H; }
    int SquareY(int Index) const { return Index % H; }
    bool OnBoard(int X, int Y) const { return X >= 0 && X < W && Y >= 0 && Y < H; }
    // "A1" .. "P16": the file letter, then the rank counted from the bottom.
    std::string SquareName(int X, int Y) const;
    std::string SquareName(int Index) const { return SquareName(SquareX(Index), SquareY(Index)); }
    // The square of a whole name (letter in any case, then the rank without leading zeros), or -1.
    int SquareOfName(std::string_view Name) const;
    // A square's colour: true for the squares of A8's colour on the 8×8 board, i.e. where X + Y
    // is even (the top-left square is light on every board).
    static bool IsLight(int X, int Y) { return (X + Y) % 2 == 0; }
    bool IsLight(int Index) const { return IsLight(SquareX(Index), SquareY(Index)); }

    // The piece's jumps in the fixed order (see the file's head).
    const std::vector<Jump>& Jumps() const;
    // True when (ToX - FromX, ToY - FromY) is one of the piece's jumps (board edges not checked).
    bool IsJump(int FromX, int FromY, int ToX, int ToY) const;
    // Every jump goes from a light to a dark square or back (no leap with A + B even).
    bool ChangesColour() const;
    // A square's on-board targets in jump order.
    VariantTargets Targets(int Index) const;

    friend bool operator==(const Variant& L, const Variant& R) {
        return L.W == R.W && L.H == R.H && L.PieceLeaps == R.PieceLeaps;
    }

private:
    struct Graph;
    Variant(int Width, int Height, LeapSet Piece);
    int W = 8, H = 8;
    LeapSet PieceLeaps;
    std::shared_ptr<const Graph> JumpGraph; // shared by copies: a variant is cheap to pass by value
};

// A game that filled more than half the board belongs to the high list (on 8×8: 33 squares or
// more), a shorter one to the low list.
inline constexpr bool IsHighScoreGame(int Filled, int Squares) { return 2 * Filled > Squares; }

// A set of squares of a board (a position's visited squares): bit Variant::SquareIndex(X, Y).
using BoardSquares = std::bitset<Variant::MaxSquares>;

// "8x8 Knight", "10x10 3,0;2,2"... as the board size, a blank, then the piece.
std::string FormatVariant(const Variant& V);
