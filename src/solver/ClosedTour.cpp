// SPDX-License-Identifier: GPL-3.0-or-later
// ClosedTour: the closed-tour search and the closed goal's analysis of a game.
#include "solver/ClosedTour.h"

#include <algorithm>
#include <array>

#include "solver/VariantReasons.h"

namespace {

bool OddBoardBars(const Variant& V) { return V.ChangesColour() && V.Squares() % 2 != 0; }

// The search over one position: the free squares, each one's count of free neighbours, and the
// path so far.
class ClosedSearch {
public:
    ClosedSearch(const Variant& Board, const BoardSquares& Visited, int FirstSquare,
                 TourEngine::Clock::time_point Until, const std::atomic<bool>* StopFlag)
        : V(Board), First(FirstSquare), Deadline(Until), Stop(StopFlag) {
        for (int S = 0; S < V.Squares(); ++S) {
            Free[static_cast<size_t>(S)] = !Visited[static_cast<size_t>(S)];
            Remaining += Free[static_cast<size_t>(S)] ? 1 : 0;
        }
        for (int S = 0; S < V.Squares(); ++S)
            for (const uint8_t T : V.Targets(S)) Degree[static_cast<size_t>(S)] += Free[T] ? 1 : 0;
    }

    TourVerdict Run(int Piece) {
        if (OddBoardBars(V)) return TourVerdict::Impossible;
        const bool Found = Extend(Piece);
        if (TimedOut) return TourVerdict::Unknown;
        return Found ? TourVerdict::Possible : TourVerdict::Impossible;
    }
    const std::vector<int>& Completion() const { return Path; }
    int64_t Nodes = 0;

private:
    const Variant& V;
    int First;
    TourEngine::Clock::time_point Deadline;
    const std::atomic<bool>* Stop;
    std::array<bool, Variant::MaxSquares> Free{};
    std::array<uint8_t, Variant::MaxSquares> Degree{}; // free neighbours of each square
    int Remaining = 0;
    std::vector<int> Path;
    bool TimedOut = false;

    void Take(int S) {
        Free[static_cast<size_t>(S)] = false;
        --Remaining;
        for (const uint8_t T : V.Targets(S)) --Degree[T];
    }
    void Give(int S) {
        Free[static_cast<size_t>(S)] = true;
        ++Remaining;
        for (const uint8_t T : V.Targets(S)) ++Degree[T];
    }
    bool NextTo(int A, int B) const {
        for (const uint8_t T : V.Targets(A))
            if (T == B) return true;
        return false;
    }

    // The prunings of the file's head, for the piece on At; false when the position is lost.
    bool MayClose(int At) {
        if (Degree[static_cast<size_t>(First)] == 0) return false; // no last square left
        int Ends = 0, End = -1;
        for (int S = 0; S < V.Squares(); ++S) {
            if (!Free[static_cast<size_t>(S)]) continue;
            const int WaysIn = Degree[static_cast<size_t>(S)] + (NextTo(S, At) ? 1 : 0);
            if (WaysIn == 0) return false;
            if (WaysIn == 1) {
                if (++Ends > 1) return false;
                End = S;
            }
        }
        if (Ends == 1 && !NextTo(End, First)) return false;
        // One part: every free square reachable from the piece through free squares.
        std::array<bool, Variant::MaxSquares> Seen{};
        std::vector<int> Queue;
        Queue.reserve(static_cast<size_t>(Remaining));
        for (const uint8_t T : V.Targets(At))
            if (Free[T] && !Seen[T]) {
                Seen[T] = true;
                Queue.push_back(T);
            }
        for (size_t I = 0; I < Queue.size(); ++I)
            for (const uint8_t T : V.Targets(Queue[I]))
                if (Free[T] && !Seen[T]) {
                    Seen[T] = true;
                    Queue.push_back(T);
                }
        return static_cast<int>(Queue.size()) == Remaining;
    }

    bool Extend(int At) {
        if (Remaining == 0) return NextTo(At, First);
        if ((++Nodes & 1023) == 0 && ((Stop && Stop->load(std::memory_order_relaxed)) ||
                                      TourEngine::Clock::now() >= Deadline))
            TimedOut = true;
        if (TimedOut || !MayClose(At)) return false;
        // The free targets, fewest onward ways first; one with no onward way can only be last.
        std::array<std::pair<int, int>, 16> Next{};
        int Count = 0;
        for (const uint8_t T : V.Targets(At))
            if (Free[T] && Count < 16) Next[static_cast<size_t>(Count++)] = {Degree[T], T};
        std::sort(Next.begin(), Next.begin() + Count);
        for (int I = 0; I < Count; ++I) {
            const int S = Next[static_cast<size_t>(I)].second;
            Take(S);
            Path.push_back(S);
            if (Extend(S)) return true;
            Path.pop_back();
            Give(S);
            if (TimedOut) return false;
        }
        return false;
    }
};

} // namespace

TourAnswer DecideClosed(const Variant& V, const BoardSquares& Visited, int Piece, int First,
                        TourEngine::Clock::time_point Deadline, const std::atomic<bool>* Stop) {
    ClosedSearch Search(V, Visited, First, Deadline, Stop);
    TourAnswer Answer;
    Answer.Verdict = Search.Run(Piece);
    Answer.Nodes = Search.Nodes;
    if (Answer.Verdict == TourVerdict::Possible) Answer.Completion = Search.Completion();
    return Answer;
}

VariantAnalysis AnalyseClosedGame(VariantTourEngine&, const Variant& V,
                                  const std::vector<int>& Squares,
                                  TourEngine::Clock::time_point Deadline,
                                  const std::atomic<bool>* Stop) {
    VariantAnalysis Result;
    if (Squares.empty()) return Result;
    const int First = Squares.front();
    const auto Decide = [&](size_t Count) {
        const BoardSquares Visited = VisitedSquares(Squares.data(), static_cast<int>(Count));
        return DecideClosed(V, Visited, Squares[Count - 1], First, Deadline, Stop);
    };
    const TourAnswer Now = Decide(Squares.size());
    Result.Verdict = Now.Verdict;
    if (Now.Verdict == TourVerdict::Possible) {
        if (!Now.Completion.empty()) Result.NextSquare = Now.Completion.front();
        return Result;
    }
    if (Now.Verdict != TourVerdict::Impossible) return Result;

    // Why, in the position on the board.
    const BoardSquares Visited = VisitedSquares(Squares.data(), static_cast<int>(Squares.size()));
    const int Piece = Squares.back();
    const bool FirstCut = static_cast<int>(Squares.size()) < V.Squares() &&
                          std::none_of(V.Targets(First).begin(), V.Targets(First).end(),
                                       [&Visited](uint8_t T) { return !Visited[T]; });
    if (OddBoardBars(V)) {
        Result.Closed = ClosedLoss::OddBoard;
    } else if (FirstCut) {
        Result.Closed = ClosedLoss::FirstSquareCut;
        Result.Reason.Squares = {First};
    } else if (static_cast<int>(Squares.size()) < V.Squares() &&
               (Result.Reason = ExplainVariantLoss(V, Visited, Piece)).Kind != LossKind::Search) {
        Result.Closed = ClosedLoss::None;
    } else {
        Result.Reason = VariantLossReason{};
        Result.Closed = ClosedLoss::Search;
    }

    // The last move after which a closed tour was possible: once lost it stays lost, so the
    // answer is where the verdicts change, found by halving.
    if (OddBoardBars(V)) {
        Result.LastPossibleMove = 0;
        return Result;
    }
    size_t Good = 0, Bad = Squares.size(); // Good: a possible prefix (0: none known)
    while (Bad - Good > 1) {
        const size_t Mid = Good + (Bad - Good) / 2;
        const TourVerdict Verdict = Decide(Mid).Verdict;
        if (Verdict == TourVerdict::Unknown) return Result; // LastPossibleMove stays -1
        (Verdict == TourVerdict::Possible ? Good : Bad) = Mid;
    }
    Result.LastPossibleMove = static_cast<int>(Good);
    return Result;
}
