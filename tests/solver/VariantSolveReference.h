// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolveReference: the Solve search on any variant written the plain way, recursive, on a
// plain array, every move played and taken back. The compact search (solver/VariantSolve.h) must
// be indistinguishable from it: the same positions at every refresh, the same counts and end.
// Used by the tests and by the benchmark as the yardstick.
#pragma once

#include <vector>

#include "game/Variant.h"
#include "solver/VariantSolve.h"

namespace VariantSolveReference {

class PlainSolve {
public:
    PlainSolve(const Variant& Of, VariantSolvePosition& At, VariantSolveHost& Into)
        : V(Of), P(At), Host(Into), Visited(size_t(Of.Squares()), false) {
        P.MoveList.resize(size_t(V.Squares()) + 1, -1);
        for (int Row = 0; Row < P.TotalMoves; ++Row)
            Visited[size_t(P.MoveList[size_t(Row)])] = true;
        P.StartMoves = P.TotalMoves;
    }
    bool Run() {
        const bool Solved = Solve();
        if (!Solved) {
            P.LastWasTakeBack = true;
            Host.NotSolved(P);
        }
        return Solved;
    }

private:
    const Variant& V;
    VariantSolvePosition& P;
    VariantSolveHost& Host;
    std::vector<bool> Visited;
    bool Stop = false;
    int64_t Invocations = 0;

    bool Solve() {
        ++P.TestedPositions;
        P.MovesMade = Invocations++;
        const int Piece = P.MoveList[size_t(P.TotalMoves) - 1];
        bool Open = false;
        for (const uint8_t T : V.Targets(Piece)) Open = Open || !Visited[T];
        if (!Open && P.TotalMoves == V.Squares()) {
            P.LastWasTakeBack = false;
            Host.Solved(P);
            return true;
        }
        if (Stop) return false;
        if (++P.RefreshCounter > Host.SolveRefresh()) {
            P.RefreshCounter = 0;
            P.LastWasTakeBack = false;
            Stop = Host.Refresh(P);
        }
        for (const uint8_t T : V.Targets(Piece)) {
            if (Visited[T]) continue;
            P.MoveList[size_t(P.TotalMoves++)] = T;
            Visited[T] = true;
            if (Solve()) return true;
            Visited[T] = false;
            --P.TotalMoves;
        }
        return false;
    }
};

} // namespace VariantSolveReference
