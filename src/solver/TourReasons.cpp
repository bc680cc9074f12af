// SPDX-License-Identifier: GPL-3.0-or-later
// TourReasons: each reason below is a property every completion has, stated so that a position
// without it plainly has none. A completion is a path from the knight's square K through every
// unvisited ("free") square once, each step a knight jump onto a free square.
#include "solver/TourReasons.h"

#include <array>
#include <bit>

#include "game/KnightJumps.h"
#include "shared/Squares.h"
#include "solver/TourEngine.h"

namespace {

constexpr uint64_t Bit(int Square) { return uint64_t{1} << Square; }

// Light squares: X + Y even (A8, H1).
constexpr uint64_t MakeLightMask() {
    uint64_t Mask = 0;
    for (int S = 0; S < 64; ++S)
        if ((SquareX(static_cast<int16_t>(S)) + SquareY(static_cast<int16_t>(S))) % 2 == 0)
            Mask |= Bit(S);
    return Mask;
}
constexpr uint64_t LightMask = MakeLightMask();

uint64_t Attacks(uint64_t Set) {
    uint64_t Reached = 0;
    for (; Set; Set &= Set - 1) Reached |= JumpMask[std::countr_zero(Set)];
    return Reached;
}

// The free squares a path from the squares of Start through free squares reaches.
uint64_t Flood(uint64_t Start, uint64_t Free) {
    uint64_t Reached = Start & Free;
    for (;;) {
        const uint64_t Next = Reached | (Attacks(Reached) & Free);
        if (Next == Reached) return Reached;
        Reached = Next;
    }
}

// The colour of a completion's last square, as light or not: the jumps alternate colours from
// the knight's, so with n squares left the last one has the knight's colour when n is even.
bool LastIsLight(uint64_t Free, int Knight) {
    const bool KnightLight = (LightMask >> Knight) & 1;
    return std::popcount(Free) % 2 == 0 ? KnightLight : !KnightLight;
}

// Free squares with exactly Ways ways in: jumps from a free square or from the knight.
uint64_t WithWaysIn(uint64_t Free, int Knight, int Ways) {
    uint64_t Found = 0;
    for (uint64_t Rest = Free; Rest; Rest &= Rest - 1) {
        const int S = std::countr_zero(Rest);
        if (std::popcount(JumpMask[S] & (Free | Bit(Knight))) == Ways) Found |= Bit(S);
    }
    return Found;
}

// The parts of the free squares the knight can step into, the largest first kept out: the
// squares of every other part.
uint64_t SmallerParts(uint64_t Free, int Knight) {
    uint64_t Largest = 0, All = 0;
    for (uint64_t Entry = JumpMask[Knight] & Free; Entry; Entry &= ~All) {
        const uint64_t Part = Flood(Entry & (~Entry + 1), Free);
        All |= Part;
        if (std::popcount(Part) > std::popcount(Largest)) Largest = Part;
    }
    return All & ~Largest;
}

std::vector<int> SquaresOf(uint64_t Set) {
    std::vector<int> Squares;
    for (; Set; Set &= Set - 1) Squares.push_back(std::countr_zero(Set));
    return Squares;
}

std::string SquareList(const std::vector<int>& Squares) {
    return SquareNamesText(Squares, [](int Square) {
        const auto S = static_cast<int16_t>(Square);
        return SquareName(SquareX(S), SquareY(S));
    });
}

} // namespace

uint64_t SquaresOfKind(LossKind Kind, uint64_t Visited, int Knight) {
    const uint64_t Free = ~Visited & ~Bit(Knight);
    switch (Kind) {
    case LossKind::NoJump: return (JumpMask[Knight] & Free) == 0 ? Bit(Knight) : 0;
    // Every step of a completion enters a free square from the square before it, a free
    // square or K: a free square with no such neighbour is never entered.
    case LossKind::Unreachable: return WithWaysIn(Free, Knight, 0);
    // A free square with one neighbour among the free squares and K can be entered but not
    // left again, so the path ends there: only one square can be its last.
    case LossKind::SingleWayIn: return WithWaysIn(Free, Knight, 1);
    // The path starts with a jump from K and keeps to free squares: what no such walk reaches
    // is never visited.
    case LossKind::CutOff: return Free & ~Flood(JumpMask[Knight], Free);
    // The path never returns to K and never leaves the free squares, so it stays in the part
    // it steps into first: the squares of the other parts are never visited.
    case LossKind::Split: return SmallerParts(Free, Knight);
    // A free square with one way in is the path's last square (see SingleWayIn); when it is
    // the only one and has the other colour than the last square must have, no path ends
    // there. Named: the squares with one way in of that other colour.
    case LossKind::LastColour: {
        const uint64_t Single = WithWaysIn(Free, Knight, 1);
        return Single & (LastIsLight(Free, Knight) ? ~LightMask : LightMask);
    }
    // Every jump changes the colour; the squares it names are none.
    case LossKind::Parity:
    case LossKind::Search: return 0;
    }
    return 0;
}

LossReason ExplainLoss(uint64_t Visited, int Knight) {
    LossReason Reason;
    const uint64_t Free = ~Visited & ~Bit(Knight);
    Reason.Light = std::popcount(Free & LightMask);
    Reason.Dark = std::popcount(Free & ~LightMask);
    if (Free == 0) return Reason; // a full tour: nothing is lost
    for (const LossKind Kind : {LossKind::NoJump, LossKind::Unreachable, LossKind::SingleWayIn,
                                LossKind::CutOff, LossKind::Split}) {
        const uint64_t Named = SquaresOfKind(Kind, Visited, Knight);
        // One square with a single way in is the tour's last square, which is allowed.
        const bool Holds = Kind == LossKind::SingleWayIn ? std::popcount(Named) >= 2 : Named != 0;
        if (Holds) {
            Reason.Kind = Kind;
            Reason.Squares = SquaresOf(Named);
            return Reason;
        }
    }
    // The path's squares alternate in colour starting with the colour K does not have: of n
    // free squares, n - n / 2 must have the other colour.
    const bool KnightLight = (LightMask >> Knight) & 1;
    const int Left = Reason.Light + Reason.Dark;
    const int Other = KnightLight ? Reason.Dark : Reason.Light;
    if (Other != Left - Left / 2) {
        Reason.Kind = LossKind::Parity;
        return Reason;
    }
    // (Two or more squares with one way in were the reason above; here there is at most one.)
    if (const uint64_t Named = SquaresOfKind(LossKind::LastColour, Visited, Knight)) {
        Reason.Kind = LossKind::LastColour;
        Reason.Squares = SquaresOf(Named);
        return Reason;
    }
    Reason.Kind = LossKind::Search;
    return Reason;
}

std::string LossText(const LossReason& Reason) {
    using namespace LossTexts;
    const std::string List = SquareList(Reason.Squares);
    const bool One = Reason.Squares.size() == 1;
    switch (Reason.Kind) {
    case LossKind::NoJump: return Translated(NoJump);
    case LossKind::Unreachable: return TranslatedWith(Unreachable, {List});
    case LossKind::SingleWayIn: return TranslatedWith(SingleWayIn, {List});
    case LossKind::CutOff: return TranslatedWith(One ? CutOffOne : CutOffMany, {List});
    case LossKind::Split: return TranslatedWith(One ? SplitOne : SplitMany, {List});
    case LossKind::Parity:
        return TranslatedWith(Parity, {std::to_string(Reason.Light), std::to_string(Reason.Dark)});
    case LossKind::LastColour: {
        // The named square has the other colour than the last one.
        const bool NamedLight = !Reason.Squares.empty() && ((LightMask >> Reason.Squares[0]) & 1);
        return TranslatedWith(NamedLight ? LastColourDark : LastColourLight, {List});
    }
    case LossKind::Search: return Translated(Search);
    }
    return Translated(Search);
}

std::string LossMoveText(int Move, const LossReason& After, uint64_t Before) {
    using namespace LossTexts;
    // The squares the move added to the reason, or all of them when it added none.
    std::vector<int> Named;
    for (const int S : After.Squares)
        if (!((Before >> S) & 1)) Named.push_back(S);
    if (Named.empty()) Named = After.Squares;
    const std::string N = std::to_string(Move);
    const std::string List = SquareList(Named);
    switch (After.Kind) {
    case LossKind::NoJump: return TranslatedWith(MoveNoJump, {N});
    case LossKind::Unreachable: return TranslatedWith(MoveUnreachable, {N, List});
    case LossKind::SingleWayIn:
        return TranslatedWith(Named.size() == 1 ? MoveSingleWayInOne : MoveSingleWayInMany,
                              {N, List});
    case LossKind::CutOff: return TranslatedWith(MoveCutOff, {N, List});
    case LossKind::Split: return TranslatedWith(MoveSplit, {N, List});
    case LossKind::Parity:
        return TranslatedWith(MoveParity,
                              {N, std::to_string(After.Light), std::to_string(After.Dark)});
    case LossKind::LastColour: return TranslatedWith(MoveLastColour, {N, List});
    case LossKind::Search: return TranslatedWith(MoveSearch, {N});
    }
    return TranslatedWith(MoveSearch, {N});
}

std::string GameMoveLossText(const std::vector<int>& Squares, int Move) {
    if (Move < 1 || Move > static_cast<int>(Squares.size())) return {};
    const LossReason After =
        ExplainLoss(VisitedMask(Squares.data(), Move), Squares[static_cast<size_t>(Move) - 1]);
    const uint64_t Before = Move >= 2
                                ? SquaresOfKind(After.Kind, VisitedMask(Squares.data(), Move - 1),
                                                Squares[static_cast<size_t>(Move) - 2])
                                : 0;
    return LossMoveText(Move, After, Before);
}

std::string SquareListText(const std::vector<int>& Squares) { return SquareList(Squares); }

std::string SquareNamesText(const std::vector<int>& Squares,
                            const std::function<std::string(int)>& NameOf) {
    using namespace LossTexts;
    const size_t Count = Squares.size();
    // Past ListedSquares names, the last place counts the rest (two or more of them).
    const size_t Named = Count > static_cast<size_t>(ListedSquares) + 1 ? ListedSquares : Count;
    std::vector<std::string> Items;
    for (size_t I = 0; I < Named; ++I) Items.push_back(NameOf(Squares[I]));
    if (Named < Count) Items.push_back(TranslatedWith(ListOthers, {std::to_string(Count - Named)}));
    std::string List;
    for (size_t I = 0; I < Items.size(); ++I) {
        if (I > 0) List += Translated(I + 1 == Items.size() ? ListLastSeparator : ListSeparator);
        List += Items[I];
    }
    return List;
}

uint64_t SquareSet(const LossReason& Reason) {
    uint64_t Set = 0;
    for (const int S : Reason.Squares) Set |= Bit(S);
    return Set;
}
