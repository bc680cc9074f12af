// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-tour decision: the known facts about closed knight's tours, cross-checks against
// a plain search on small boards (every first square of the boards up to 30 squares, every
// position of the smallest, random games), and the closed goal's analysis of a game.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>

#include "solver/ClosedTour.h"

namespace {

using Clock = TourEngine::Clock;

Variant Board(int Width, int Height, PieceKind Piece = PieceKind::Knight) {
    return *Variant::Make(Width, Height, PresetLeaps(Piece));
}

Clock::time_point Far() { return Clock::now() + std::chrono::seconds(60); }

// True when Squares, then Completion, is a closed tour of the whole board.
bool IsClosedTour(const Variant& V, std::vector<int> Squares, const std::vector<int>& Completion) {
    Squares.insert(Squares.end(), Completion.begin(), Completion.end());
    if (static_cast<int>(Squares.size()) != V.Squares()) return false;
    BoardSquares Seen;
    for (size_t I = 0; I < Squares.size(); ++I) {
        if (Seen[static_cast<size_t>(Squares[I])]) return false;
        Seen[static_cast<size_t>(Squares[I])] = true;
        const int Next = Squares[(I + 1) % Squares.size()];
        if (!V.IsJump(V.SquareX(Squares[I]), V.SquareY(Squares[I]), V.SquareX(Next),
                      V.SquareY(Next)))
            return false;
    }
    return true;
}

// The plain search, without a pruning: every way on from the piece, until the board is full.
bool PlainClosed(const Variant& V, BoardSquares& Visited, int At, int First, int Left) {
    if (Left == 0)
        return V.IsJump(V.SquareX(At), V.SquareY(At), V.SquareX(First), V.SquareY(First));
    for (const uint8_t T : V.Targets(At)) {
        if (Visited[T]) continue;
        Visited[T] = true;
        const bool Found = PlainClosed(V, Visited, T, First, Left - 1);
        Visited[T] = false;
        if (Found) return true;
    }
    return false;
}

// The plain search with a memory: every way on from the piece, until the board is full, and
// whether the last square is a jump from the first; the answer of each position (the visited
// squares and the piece's square) is kept, as it decides the rest whatever the moves before.
// Boards of up to 30 squares, one first square. The memory is an open-addressed table of keys
// (visited squares, the piece's square above them, the answer in the top bit).
class PlainClosedTours {
public:
    PlainClosedTours(const Variant& Board, int FirstSquare)
        : V(Board), First(FirstSquare), Full((uint32_t{1} << (Board.Squares() - 1) << 1) - 1),
          Keys(size_t{1} << 12) {}

    // Visited holds the piece's square At.
    bool Closes(uint32_t Visited, int At) {
        if (Visited == Full)
            return V.IsJump(V.SquareX(At), V.SquareY(At), V.SquareX(First), V.SquareY(First));
        const uint64_t Key = Visited | uint64_t(At) << 32;
        if (const uint64_t* Known = Find(Key)) return *Known >> 63;
        bool Found = false;
        for (const uint8_t T : V.Targets(At))
            if (!(Visited >> T & 1) && Closes(Visited | uint32_t{1} << T, T)) {
                Found = true;
                break;
            }
        Keep(Key | uint64_t(Found) << 63);
        return Found;
    }

private:
    const Variant& V;
    int First;
    uint32_t Full;
    std::vector<uint64_t> Keys; // 0: empty (no key is 0: the piece's square is visited)
    size_t Used = 0;
    static constexpr uint64_t KeyBits = ~(uint64_t{1} << 63);

    size_t Slot(uint64_t Key) const {
        return static_cast<size_t>((Key * 0x9E3779B97F4A7C15ull) >> 20) & (Keys.size() - 1);
    }
    const uint64_t* Find(uint64_t Key) const {
        for (size_t I = Slot(Key);; I = (I + 1) & (Keys.size() - 1)) {
            if (Keys[I] == 0) return nullptr;
            if ((Keys[I] & KeyBits) == Key) return &Keys[I];
        }
    }
    void Keep(uint64_t Entry) {
        if (2 * (Used + 1) > Keys.size()) {
            std::vector<uint64_t> Old(Keys.size() * 2);
            Old.swap(Keys);
            Used = 0;
            for (const uint64_t E : Old)
                if (E) Keep(E);
        }
        size_t I = Slot(Entry & KeyBits);
        while (Keys[I] != 0) I = (I + 1) & (Keys.size() - 1);
        Keys[I] = Entry;
        ++Used;
    }
};

BoardSquares AsSquares(uint32_t Visited) {
    BoardSquares Squares;
    for (int S = 0; S < 32; ++S)
        if (Visited >> S & 1) Squares.set(size_t(S));
    return Squares;
}

std::string Where(const Variant& V, const std::vector<int>& Squares) {
    std::string Text = FormatVariant(V) + ":";
    for (const int S : Squares) Text += " " + V.SquareName(S);
    return Text;
}

// One step along a rank or a file: a piece that changes colour at every jump and, unlike the
// knight, closes tours on boards this small.
LeapSet Step() {
    LeapSet Leaps;
    Leaps.Add(0, 1);
    return Leaps;
}

// Every board of up to MaxSquares squares with both sides at least 3, for each piece.
std::vector<Variant> SmallBoards(int MaxSquares, const std::vector<LeapSet>& Pieces) {
    std::vector<Variant> Boards;
    for (const LeapSet Piece : Pieces)
        for (int Width = 3; Width * 3 <= MaxSquares; ++Width)
            for (int Height = 3; Width * Height <= MaxSquares; ++Height)
                Boards.push_back(*Variant::Make(Width, Height, Piece));
    return Boards;
}

// From every first square of every board up to 30 squares, for the knight, the zebra, the star
// (which keeps its colour on some jumps) and the one-step piece, the engine's answer is the
// plain search's, and its completion is a closed tour. The plain search answers from every first
// square too, but on the four knight's boards where it takes seconds (3×9, 4×7, 5×5, 5×6 and
// their mirror images) from one, the top left: a closed tour passes every square, so one
// first square answers for all.
TEST(ClosedTour, EveryFirstSquareOfTheBoardsUpTo30SquaresAgreesWithThePlainSearch) {
    int Closed = 0, Open = 0;
    const std::vector<LeapSet> Pieces{PresetLeaps(PieceKind::Knight), PresetLeaps(PieceKind::Zebra),
                                      PresetLeaps(PieceKind::Star), Step()};
    for (const Variant& V : SmallBoards(30, Pieces)) {
        const bool Costly = V.Kind() == PieceKind::Knight && V.Squares() > 24;
        bool Plain = false;
        if (Costly) Plain = PlainClosedTours(V, 0).Closes(1, 0);
        ClosedTourEngine Engine;
        for (int First = 0; First < V.Squares(); ++First) {
            if (!Costly) Plain = PlainClosedTours(V, First).Closes(uint32_t{1} << First, First);
            BoardSquares Visited;
            Visited.set(size_t(First));
            const TourAnswer Answer = Engine.Decide(V, Visited, First, First, Far());
            ASSERT_EQ(Answer.Verdict, Plain ? TourVerdict::Possible : TourVerdict::Impossible)
                << Where(V, {First});
            if (Plain) {
                EXPECT_TRUE(IsClosedTour(V, {First}, Answer.Completion)) << Where(V, {First});
            }
            ++(Plain ? Closed : Open);
        }
    }
    EXPECT_GT(Closed, 0);
    EXPECT_GT(Open, 0);
}

// Every position that play can reach from every first square (each set of visited squares
// with the piece's square once), on the boards up to 20 squares for the knight and the
// one-step piece and up to 24 for the star: the engine with all its prunings (each from the
// first position on), and with each pruning alone (so that none hides a fault of another),
// gives the plain search's answer, and a closed completion.
TEST(ClosedTour, EveryPositionOfTheSmallestBoardsAgreesWithThePlainSearch) {
    // Each with the refuted table, which keeps the search from going over the same ground for
    // every position (and is held to the plain search alone as well).
    const uint32_t Table = ClosedRules::Refuted;
    const uint32_t Alone[] = {ClosedRules::All,
                              Table,
                              Table | ClosedRules::Ends,
                              Table | ClosedRules::WaysIn,
                              Table | ClosedRules::Separation,
                              Table | ClosedRules::Links,
                              Table | ClosedRules::ColourBound};
    int Closed = 0, Open = 0;
    const std::vector<LeapSet> Pieces{PresetLeaps(PieceKind::Knight), Step(),
                                      PresetLeaps(PieceKind::Star)};
    for (const Variant& V : SmallBoards(24, Pieces)) {
        if (V.Kind() != PieceKind::Star && V.Squares() > 20) continue;
        std::vector<std::unique_ptr<ClosedTourEngine>> Engines;
        for (const uint32_t Rules : Alone)
            Engines.push_back(std::make_unique<ClosedTourEngine>(Rules, true));
        for (int First = 0; First < V.Squares(); ++First) {
            PlainClosedTours Plain(V, First);
            std::unordered_set<uint64_t> Seen;
            std::vector<int> Game{First};
            // Depth first through every game from First.
            const auto Visit = [&](const auto& Self, uint32_t Visited) -> void {
                const int At = Game.back();
                if (!Seen.insert(Visited | uint64_t(At) << 32).second) return;
                const bool Closes = Plain.Closes(Visited, At);
                ++(Closes ? Closed : Open);
                for (size_t I = 0; I < Engines.size(); ++I) {
                    const TourAnswer Answer =
                        Engines[I]->Decide(V, AsSquares(Visited), At, First, Far());
                    ASSERT_EQ(Answer.Verdict,
                              Closes ? TourVerdict::Possible : TourVerdict::Impossible)
                        << Where(V, Game) << ", rules " << Alone[I];
                    if (Closes) {
                        ASSERT_TRUE(IsClosedTour(V, Game, Answer.Completion)) << Where(V, Game);
                    }
                }
                for (const uint8_t T : V.Targets(At)) {
                    if (Visited >> T & 1) continue;
                    Game.push_back(T);
                    Self(Self, Visited | uint32_t{1} << T);
                    Game.pop_back();
                    if (HasFatalFailure()) return;
                }
            };
            Visit(Visit, uint32_t{1} << First);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(Closed, 0);
    EXPECT_GT(Open, 0);
}

TEST(ClosedTour, KnownFactsAboutClosedKnightsTours) {
    struct Case {
        int Width, Height;
        bool Closed;
    } Cases[] = {
        // None on a board of an odd number of squares, on 4×n, on 3×4, 3×6 and 3×8.
        {3, 3, false},
        {5, 5, false},
        {3, 5, false},
        {7, 7, false},
        {5, 9, false},
        {4, 4, false},
        {4, 5, false},
        {4, 6, false},
        {4, 8, false},
        {3, 4, false},
        {3, 6, false},
        {3, 8, false},
        // One on 3×10 and 3×12 and on every board with both sides even and at least 6.
        {3, 10, true},
        {10, 3, true},
        {3, 12, true},
        {6, 6, true},
        {6, 8, true},
        {8, 8, true},
        {8, 10, true},
        {10, 10, true},
        {6, 12, true},
        {12, 12, true},
        {16, 16, true},
    };
    for (const Case& C : Cases) {
        const Variant V = Board(C.Width, C.Height);
        // A closed tour passes every square, so one first square answers for all.
        BoardSquares Visited;
        Visited[0] = true;
        const TourAnswer Answer = DecideClosed(V, Visited, 0, 0, Far());
        EXPECT_EQ(Answer.Verdict, C.Closed ? TourVerdict::Possible : TourVerdict::Impossible)
            << C.Width << "x" << C.Height;
        if (C.Closed) {
            EXPECT_TRUE(IsClosedTour(V, {0}, Answer.Completion)) << C.Width << "x" << C.Height;
        }
    }
}

// Random games on boards up to 30 squares: at every position with few enough free squares for
// the plain search, both give the same verdict, and a completion found is a closed tour.
TEST(ClosedTour, AgreesWithThePlainSearchOnSmallBoards) {
    struct Case {
        int Width, Height;
        PieceKind Piece;
    } Cases[] = {
        {3, 4, PieceKind::Knight}, {4, 4, PieceKind::Knight},  {3, 6, PieceKind::Knight},
        {4, 5, PieceKind::Knight}, {5, 5, PieceKind::Knight},  {4, 6, PieceKind::Knight},
        {5, 6, PieceKind::Knight}, {3, 10, PieceKind::Knight}, {4, 7, PieceKind::Knight},
        {6, 5, PieceKind::Zebra},  {5, 6, PieceKind::Star},    {6, 4, PieceKind::Giraffe},
    };
    std::mt19937 Random(39);
    int Possible = 0, Impossible = 0;
    for (const Case& C : Cases) {
        const Variant V = Board(C.Width, C.Height, C.Piece);
        for (int Game = 0; Game < 30; ++Game) {
            std::vector<int> Squares{static_cast<int>(Random() % uint32_t(V.Squares()))};
            BoardSquares Visited;
            Visited[size_t(Squares[0])] = true;
            // Half the games first follow a closed completion for a while, so that positions
            // that still close are met as often as those that do not.
            if (Game % 2 == 1) {
                const TourAnswer Guide = DecideClosed(V, Visited, Squares[0], Squares[0], Far());
                const size_t Steps =
                    Guide.Completion.empty() ? 0 : Random() % Guide.Completion.size();
                for (size_t I = 0; I < Steps; ++I) {
                    Squares.push_back(Guide.Completion[I]);
                    Visited[size_t(Guide.Completion[I])] = true;
                }
            }
            for (;;) {
                const int Left = V.Squares() - static_cast<int>(Squares.size());
                if (Left <= 20) {
                    BoardSquares Copy = Visited;
                    const bool Plain = PlainClosed(V, Copy, Squares.back(), Squares[0], Left);
                    const TourAnswer Answer =
                        DecideClosed(V, Visited, Squares.back(), Squares[0], Far());
                    ASSERT_EQ(Answer.Verdict,
                              Plain ? TourVerdict::Possible : TourVerdict::Impossible)
                        << FormatVariant(V) << " after " << Squares.size() << " squares";
                    if (Plain) {
                        EXPECT_TRUE(IsClosedTour(V, Squares, Answer.Completion));
                        ++Possible;
                    } else {
                        ++Impossible;
                    }
                }
                std::vector<int> Next;
                for (const uint8_t T : V.Targets(Squares.back()))
                    if (!Visited[T]) Next.push_back(T);
                if (Next.empty()) break;
                const int S = Next[Random() % Next.size()];
                Visited[size_t(S)] = true;
                Squares.push_back(S);
            }
        }
    }
    // Both verdicts were met often enough for the comparison to mean something.
    EXPECT_GT(Possible, 50);
    EXPECT_GT(Impossible, 500);
}

TEST(ClosedTour, TheAnalysisFlagsTheMoveThatBrokeTheClosing) {
    const Variant V = Board(6, 6);
    VariantTourEngine Engine;
    const auto At = [&V](int X, int Y) { return V.SquareIndex(X, Y); };
    // From A6 (0, 0), whose only neighbours are (1, 2) and (2, 1): the fourth move takes the
    // last of them.
    const std::vector<int> Game{At(0, 0), At(1, 2), At(3, 3), At(2, 1)};
    const VariantAnalysis Broken = AnalyseClosedGame(Engine, V, Game, Far());
    EXPECT_EQ(Broken.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Broken.Closed, ClosedLoss::FirstSquareCut);
    EXPECT_EQ(Broken.LastPossibleMove, 3);
    EXPECT_EQ(Broken.Reason.Squares, std::vector<int>{At(0, 0)});

    // The open tour is not lost there: any-tour analysis still finds one.
    EXPECT_EQ(AnalyseVariantGame(Engine, V, Game, Far()).Verdict, TourVerdict::Possible);

    // An odd board is lost for the closed goal from its first square.
    const VariantAnalysis Odd = AnalyseClosedGame(Engine, Board(5, 5), {0}, Far());
    EXPECT_EQ(Odd.Verdict, TourVerdict::Impossible);
    EXPECT_EQ(Odd.Closed, ClosedLoss::OddBoard);
    EXPECT_EQ(Odd.LastPossibleMove, 0);
}

// Following the hint from the first square to the last fills the 6×6 board with a closed tour.
TEST(ClosedTour, HintsLeadToAClosedTour) {
    const Variant V = Board(6, 6);
    VariantTourEngine Engine;
    std::vector<int> Game{V.SquareIndex(2, 3)};
    while (static_cast<int>(Game.size()) < V.Squares()) {
        const VariantAnalysis Hint = AnalyseClosedGame(Engine, V, Game, Far());
        ASSERT_EQ(Hint.Verdict, TourVerdict::Possible) << "after " << Game.size();
        ASSERT_GE(Hint.NextSquare, 0);
        Game.push_back(Hint.NextSquare);
    }
    EXPECT_TRUE(IsClosedTour(V, Game, {}));
    EXPECT_EQ(AnalyseClosedGame(Engine, V, Game, Far()).Verdict, TourVerdict::Possible);
}

} // namespace
