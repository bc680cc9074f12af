// SPDX-License-Identifier: GPL-3.0-or-later
// TourReasons: why a position has no full tour, in words a player understands and with the
// squares to show on the board. Each reason is a fact about the position that rules every
// tour out by itself; the first that holds is given, and "every way on runs into a dead end"
// (the tour engine's proof by search) only when none does. Qt-free; the texts are formatted
// here, in the player's language through the core's Translated().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/Translation.h"

enum class LossKind : uint8_t {
    NoJump,      // the knight has no unvisited square to jump to
    Unreachable, // a square with no way in left
    SingleWayIn, // two or more squares with one way in each
    CutOff,      // unvisited squares no path from the knight reaches
    Split,       // the unvisited squares fall into parts the knight cannot all visit
    Parity,      // the colour counts do not alternate as the jumps must
    LastColour,  // the one square with one way in has the wrong colour to be last
    Search,      // none of the above: the engine's search proved it
};

struct LossReason {
    LossKind Kind = LossKind::Search;
    std::vector<int> Squares; // the squares the reason names (index X * 8 + Y), board order
    int Light = 0, Dark = 0;  // the unvisited squares of each colour (A8 is light)
};

// The first reason that holds for the position with the Visited squares (bit X * 8 + Y, the
// knight's square included) and the knight on Knight. For a position that still has a tour
// none holds and the answer is Search: ask only about positions the tour engine refuted.
LossReason ExplainLoss(uint64_t Visited, int Knight);

// The squares a reason of that kind would name in the position, whether or not it holds.
uint64_t SquaresOfKind(LossKind Kind, uint64_t Visited, int Knight);

// The reason as a sentence: "H1 can no longer be reached."
std::string LossText(const LossReason& Reason);

// What move Move did, from the reason that held right after it: "Move 7 left H1 a single way
// in." Where the move made the reason's squares only partly, Before (the squares of the same
// kind in the position before the move) leaves the older ones unnamed.
std::string LossMoveText(int Move, const LossReason& After, uint64_t Before);

// The same for a game, given its squares in playing order: what move Move (1 to the number of
// squares) did, from the positions right after it and right before it.
std::string GameMoveLossText(const std::vector<int>& Squares, int Move);

// The squares a reason names, as a set (bit X * 8 + Y).
uint64_t SquareSet(const LossReason& Reason);

// Squares as the sentences list them: "A1", "A1 and B3", "A1, B3 and C2", ...
std::string SquareListText(const std::vector<int>& Squares);
// The same list for squares named by NameOf (another board's names).
std::string SquareNamesText(const std::vector<int>& Squares,
                            const std::function<std::string(int)>& NameOf);

namespace LossTexts {
// %1 is a list of squares, %2 a number.
inline constexpr const char* NoJump = QT_TRANSLATE_NOOP("Calvetra", "The knight has no jump left.");
inline constexpr const char* Unreachable =
    QT_TRANSLATE_NOOP("Calvetra", "%1 can no longer be reached.");
inline constexpr const char* SingleWayIn = QT_TRANSLATE_NOOP(
    "Calvetra", "%1 have one way in each; only the last square of a tour may have one.");
inline constexpr const char* CutOffOne =
    QT_TRANSLATE_NOOP("Calvetra", "%1 is cut off from the knight.");
inline constexpr const char* CutOffMany =
    QT_TRANSLATE_NOOP("Calvetra", "%1 are cut off from the knight.");
inline constexpr const char* SplitOne = QT_TRANSLATE_NOOP(
    "Calvetra",
    "%1 is cut off from the other unvisited squares; the knight can visit only one part.");
inline constexpr const char* SplitMany = QT_TRANSLATE_NOOP(
    "Calvetra",
    "%1 are cut off from the other unvisited squares; the knight can visit only one part.");
// %1 light, %2 dark.
inline constexpr const char* Parity =
    QT_TRANSLATE_NOOP("Calvetra", "%1 light and %2 dark squares are left; the knight changes "
                                  "colour at every jump, so it cannot visit them all.");
// %1 the square. (The last square's colour stays the same as the game goes on.)
inline constexpr const char* LastColourDark =
    QT_TRANSLATE_NOOP("Calvetra", "%1 has a single way in, so a tour would have to end there; "
                                  "but from here a tour ends on a dark square.");
inline constexpr const char* LastColourLight =
    QT_TRANSLATE_NOOP("Calvetra", "%1 has a single way in, so a tour would have to end there; "
                                  "but from here a tour ends on a light square.");
inline constexpr const char* Search =
    QT_TRANSLATE_NOOP("Calvetra", "Every way on runs into a dead end.");

// %1 the move, %2 the squares.
inline constexpr const char* MoveNoJump =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left the knight no jump.");
inline constexpr const char* MoveUnreachable =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left %2 no way in.");
inline constexpr const char* MoveSingleWayInOne =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left %2 a single way in.");
inline constexpr const char* MoveSingleWayInMany =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left %2 a single way in each.");
inline constexpr const char* MoveCutOff =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 cut %2 off from the knight.");
inline constexpr const char* MoveSplit =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 cut %2 off from the other unvisited squares.");
// %1 the move, %2 light, %3 dark.
inline constexpr const char* MoveParity =
    QT_TRANSLATE_NOOP("Calvetra", "Move %1 left %2 light and %3 dark squares.");
inline constexpr const char* MoveLastColour = QT_TRANSLATE_NOOP(
    "Calvetra", "Move %1 left %2 a single way in, on a square of the wrong colour to be last.");
inline constexpr const char* MoveSearch =
    QT_TRANSLATE_NOOP("Calvetra", "After move %1 every way on runs into a dead end.");

// Lists of squares: "A1", "A1 and B3", "A1, B3 and C2"; past ListedSquares names the rest (two
// or more) is counted: "A1, B3, C2, D4, E5, F6 and 9 other squares".
inline constexpr const char* ListSeparator = QT_TRANSLATE_NOOP("Calvetra", ", ");
inline constexpr const char* ListLastSeparator = QT_TRANSLATE_NOOP("Calvetra", " and ");
inline constexpr const char* ListOthers = QT_TRANSLATE_NOOP("Calvetra", "%1 other squares");
inline constexpr int ListedSquares = 6;
} // namespace LossTexts
