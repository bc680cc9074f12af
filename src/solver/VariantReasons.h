// SPDX-License-Identifier: GPL-3.0-or-later
// VariantReasons: why a position on any variant has no full tour, in words and squares. The
// reasons of the classic board (TourReasons.h) hold on every board and for every piece (each is
// argued there for any set of jumps); the parity count needs a piece that changes colour at
// every jump. Two more say that a tour was impossible from the start: a piece that never changes
// colour cannot reach the other colour's squares, and some boards have no tour from any first
// square at all. On the default variant every answer and text is the classic one.
#pragma once

#include <string>
#include <vector>

#include "game/Variant.h"
#include "solver/TourReasons.h"

enum class FromTheStart : uint8_t {
    No,
    ColourBound,    // the piece never changes colour: the other colour's squares are out of reach
    NoTourAnywhere, // the search found no tour from any first square of the board
};

// A LossReason (its squares as the variant's indices) and, when that is why, the fact that
// ruled every tour out before the first jump.
struct VariantLossReason : LossReason {
    FromTheStart Start = FromTheStart::No;
};

// The first reason that holds for the position with the Visited squares (the piece's square
// included) and the piece on Piece; Search when none does. NoTourAnywhere is never found here:
// only the analysis (AnalyseVariantGame), which can search every first square, gives it.
VariantLossReason ExplainVariantLoss(const Variant& V, const BoardSquares& Visited, int Piece);

// The reason as a sentence, with the variant's square names and the piece's name.
std::string VariantLossText(const Variant& V, const VariantLossReason& Reason);

// What move Move (1 to the number of squares) of a game did, from the positions right after it
// and right before it: "Move 7 left H1 a single way in."
std::string VariantGameMoveLossText(const Variant& V, const std::vector<int>& Squares, int Move);

// Squares listed with the variant's names: "A1", "A1 and B3", "A1, B3 and C2", ...
std::string VariantSquareListText(const Variant& V, const std::vector<int>& Squares);

// The sentences of pieces other than the knight, and of the reasons only variants have.
namespace VariantLossTexts {
inline constexpr const char* NoJump = QT_TRANSLATE_NOOP("Calvetra", "The piece has no jump left.");
inline constexpr const char* CutOffOne =
    QT_TRANSLATE_NOOP("Calvetra", "%1 is cut off from the piece.");
inline constexpr const char* CutOffMany =
    QT_TRANSLATE_NOOP("Calvetra", "%1 are cut off from the piece.");
inline constexpr const char* SplitOne = QT_TRANSLATE_NOOP(
    "Calvetra",
    "%1 is cut off from the other unvisited squares; the piece can visit only one part.");
inline constexpr const char* SplitMany = QT_TRANSLATE_NOOP(
    "Calvetra",
    "%1 are cut off from the other unvisited squares; the piece can visit only one part.");
// %1 light, %2 dark.
inline constexpr const char* Parity =
    QT_TRANSLATE_NOOP("Calvetra", "%1 light and %2 dark squares are left; the piece changes "
                                  "colour at every jump, so it cannot visit them all.");
//: %1 is a number of squares.
inline constexpr const char* ColourBound =
    QT_TRANSLATE_NOOP("Calvetra", "The piece never changes colour, so it can never reach the %1 "
                                  "squares of the other colour.");
inline constexpr const char* NoTourAnywhere =
    QT_TRANSLATE_NOOP("Calvetra", "This board has no tour for this piece from any first square.");
// %1 the move.
inline constexpr const char* MoveNoJump =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left the piece no jump.");
// %1 the move, %2 the squares.
inline constexpr const char* MoveCutOff =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 cut %2 off from the piece.");
} // namespace VariantLossTexts
