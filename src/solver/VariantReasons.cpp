// SPDX-License-Identifier: GPL-3.0-or-later
// VariantReasons: the classic board's reasons on any board and for any piece. A completion is a
// path from the piece's square K through every unvisited ("free") square once, each step a jump
// of the piece onto a free square; the jumps of a piece come in mirrored pairs, so a square's
// ways in are its ways out. Each reason is a property every completion has.
#include "solver/VariantReasons.h"

#include <bit>

#include "solver/VariantTourEngine.h"

namespace {

uint64_t ClassicSet(const BoardSquares& Squares) {
    uint64_t Set = 0;
    for (int S = 0; S < 64; ++S)
        if (Squares[size_t(S)]) Set |= uint64_t{1} << S;
    return Set;
}

VariantLossReason Classic(const LossReason& Reason) {
    VariantLossReason R;
    static_cast<LossReason&>(R) = Reason;
    return R;
}

BoardSquares Neighbours(const Variant& V, int Square, const BoardSquares& Within) {
    BoardSquares Found;
    for (const uint8_t T : V.Targets(Square))
        if (Within[T]) Found.set(T);
    return Found;
}

int WaysIn(const Variant& V, int Square, const BoardSquares& Within) {
    int Ways = 0;
    for (const uint8_t T : V.Targets(Square)) Ways += Within[T] ? 1 : 0;
    return Ways;
}

// The free squares a walk through free squares reaches from the squares of Start.
BoardSquares Flood(const Variant& V, const BoardSquares& Start, const BoardSquares& Free) {
    BoardSquares Reached = Start & Free;
    std::vector<int> Stack;
    for (int S = 0; S < V.Squares(); ++S)
        if (Reached[size_t(S)]) Stack.push_back(S);
    while (!Stack.empty()) {
        const int S = Stack.back();
        Stack.pop_back();
        for (const uint8_t T : V.Targets(S))
            if (Free[T] && !Reached[T]) {
                Reached.set(T);
                Stack.push_back(T);
            }
    }
    return Reached;
}

std::vector<int> SquaresOf(const Variant& V, const BoardSquares& Set) {
    std::vector<int> Squares;
    for (int S = 0; S < V.Squares(); ++S)
        if (Set[size_t(S)]) Squares.push_back(S);
    return Squares;
}

bool IsKnight(const Variant& V) { return V.Kind() == PieceKind::Knight; }

bool KeepsColour(const Variant& V) {
    for (const Leap L : V.Piece().Leaps())
        if ((L.A + L.B) % 2 != 0) return false;
    return true;
}

} // namespace

VariantLossReason ExplainVariantLoss(const Variant& V, const BoardSquares& Visited, int Piece) {
    if (V.IsDefault()) return Classic(ExplainLoss(ClassicSet(Visited), Piece));
    VariantLossReason Reason;
    BoardSquares Free;
    for (int S = 0; S < V.Squares(); ++S)
        if (!Visited[size_t(S)] && S != Piece) Free.set(size_t(S));
    for (int S = 0; S < V.Squares(); ++S)
        if (Free[size_t(S)]) ++(V.IsLight(S) ? Reason.Light : Reason.Dark);
    if (Free.none()) return Reason;
    const auto Found = [&](LossKind Kind, const BoardSquares& Named) {
        Reason.Kind = Kind;
        Reason.Squares = SquaresOf(V, Named);
        return Reason;
    };
    BoardSquares Around = Free;
    Around.set(size_t(Piece));
    const BoardSquares Moves = Neighbours(V, Piece, Free);
    if (Moves.none()) return Found(LossKind::NoJump, BoardSquares{}.set(size_t(Piece)));
    // Every jump of a piece whose leaps all have an even sum keeps X + Y's parity.
    if (KeepsColour(V)) {
        BoardSquares Other;
        for (int S = 0; S < V.Squares(); ++S)
            if (Free[size_t(S)] && V.IsLight(S) != V.IsLight(Piece)) Other.set(size_t(S));
        if (Other.any()) {
            Found(LossKind::CutOff, Other);
            Reason.Start = FromTheStart::ColourBound;
            return Reason;
        }
    }
    // A free square is entered from the square before it, a free square or K; one with no such
    // neighbour is never entered, one with a single neighbour is never left again, so only the
    // last square may have one.
    BoardSquares None, Single;
    for (int S = 0; S < V.Squares(); ++S) {
        if (!Free[size_t(S)]) continue;
        const int Ways = WaysIn(V, S, Around);
        if (Ways == 0) None.set(size_t(S));
        if (Ways == 1) Single.set(size_t(S));
    }
    if (None.any()) return Found(LossKind::Unreachable, None);
    if (Single.count() >= 2) return Found(LossKind::SingleWayIn, Single);
    // The path starts with a jump from K and keeps to free squares.
    const BoardSquares Reached = Flood(V, Moves, Free);
    if (Reached != Free) return Found(LossKind::CutOff, Free & ~Reached);
    // It never returns to K, so it stays in the part of the free squares it steps into first.
    BoardSquares Largest, All;
    for (int S = 0; S < V.Squares(); ++S) {
        if (!Moves[size_t(S)] || All[size_t(S)]) continue;
        const BoardSquares Part = Flood(V, BoardSquares{}.set(size_t(S)), Free);
        All |= Part;
        if (Part.count() > Largest.count()) Largest = Part;
    }
    if ((All & ~Largest).any()) return Found(LossKind::Split, All & ~Largest);
    // A piece that changes colour at every jump alternates colours: of n free squares,
    // n - n / 2 have the colour K does not have.
    if (V.ChangesColour()) {
        const int Left = Reason.Light + Reason.Dark;
        const int Other = V.IsLight(Piece) ? Reason.Dark : Reason.Light;
        if (Other != Left - Left / 2) {
            Reason.Kind = LossKind::Parity;
            return Reason;
        }
    }
    Reason.Kind = LossKind::Search;
    return Reason;
}

std::string VariantSquareListText(const Variant& V, const std::vector<int>& Squares) {
    if (V.IsDefault()) return SquareListText(Squares);
    return SquareNamesText(Squares, [&V](int Square) { return V.SquareName(Square); });
}

std::string VariantLossText(const Variant& V, const VariantLossReason& Reason) {
    namespace K = LossTexts;
    namespace P = VariantLossTexts;
    if (Reason.Start == FromTheStart::NoTourAnywhere) return Translated(P::NoTourAnywhere);
    if (Reason.Start == FromTheStart::ColourBound)
        return TranslatedWith(P::ColourBound, {std::to_string(Reason.Squares.size())});
    if (V.IsDefault()) return LossText(Reason);
    const bool Knight = IsKnight(V);
    const std::string List = VariantSquareListText(V, Reason.Squares);
    const bool One = Reason.Squares.size() == 1;
    switch (Reason.Kind) {
    case LossKind::NoJump: return Translated(Knight ? K::NoJump : P::NoJump);
    case LossKind::Unreachable: return TranslatedWith(K::Unreachable, {List});
    case LossKind::SingleWayIn: return TranslatedWith(K::SingleWayIn, {List});
    case LossKind::CutOff:
        return TranslatedWith(Knight ? (One ? K::CutOffOne : K::CutOffMany)
                                     : (One ? P::CutOffOne : P::CutOffMany),
                              {List});
    case LossKind::Split:
        return TranslatedWith(Knight ? (One ? K::SplitOne : K::SplitMany)
                                     : (One ? P::SplitOne : P::SplitMany),
                              {List});
    case LossKind::Parity:
        return TranslatedWith(Knight ? K::Parity : P::Parity,
                              {std::to_string(Reason.Light), std::to_string(Reason.Dark)});
    default: return Translated(K::Search);
    }
}

std::string VariantGameMoveLossText(const Variant& V, const std::vector<int>& Squares, int Move) {
    if (V.IsDefault()) return GameMoveLossText(Squares, Move);
    namespace K = LossTexts;
    namespace P = VariantLossTexts;
    if (Move < 1 || Move > static_cast<int>(Squares.size())) return {};
    const auto Position = [&](int Moves) { return VisitedSquares(Squares.data(), Moves); };
    const VariantLossReason After =
        ExplainVariantLoss(V, Position(Move), Squares[static_cast<size_t>(Move) - 1]);
    // What holds from the first square on is said as it is.
    if (After.Start != FromTheStart::No) return VariantLossText(V, After);
    // The squares the move added to the reason, or all of them when it added none.
    BoardSquares Before;
    if (Move >= 2) {
        const VariantLossReason Earlier =
            ExplainVariantLoss(V, Position(Move - 1), Squares[static_cast<size_t>(Move) - 2]);
        if (Earlier.Kind == After.Kind)
            for (const int S : Earlier.Squares) Before.set(size_t(S));
    }
    std::vector<int> Named;
    for (const int S : After.Squares)
        if (!Before[size_t(S)]) Named.push_back(S);
    if (Named.empty()) Named = After.Squares;
    const std::string N = std::to_string(Move);
    const std::string List = VariantSquareListText(V, Named);
    const bool Knight = IsKnight(V);
    switch (After.Kind) {
    case LossKind::NoJump: return TranslatedWith(Knight ? K::MoveNoJump : P::MoveNoJump, {N});
    case LossKind::Unreachable: return TranslatedWith(K::MoveUnreachable, {N, List});
    case LossKind::SingleWayIn:
        return TranslatedWith(Named.size() == 1 ? K::MoveSingleWayInOne : K::MoveSingleWayInMany,
                              {N, List});
    case LossKind::CutOff: return TranslatedWith(Knight ? K::MoveCutOff : P::MoveCutOff, {N, List});
    case LossKind::Split: return TranslatedWith(K::MoveSplit, {N, List});
    case LossKind::Parity:
        return TranslatedWith(K::MoveParity,
                              {N, std::to_string(After.Light), std::to_string(After.Dark)});
    default: return TranslatedWith(K::MoveSearch, {N});
    }
}
