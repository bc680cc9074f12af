// SPDX-License-Identifier: GPL-3.0-or-later
// MagicTour: the sums of the move numbers in rows, columns and diagonals.
#include "game/MagicTour.h"

#include <algorithm>

std::vector<std::vector<int>> MoveNumberSquare(const Variant& V, const MoveRow* MoveList,
                                               int Count) {
    std::vector<std::vector<int>> Numbers(static_cast<size_t>(V.Height()),
                                          std::vector<int>(static_cast<size_t>(V.Width()), 0));
    for (int I = 0; I < std::min(Count, V.Squares()); ++I) {
        const MoveRow Move = MoveList[I];
        if (V.OnBoard(Move.X, Move.Y))
            Numbers[static_cast<size_t>(Move.Y)][static_cast<size_t>(Move.X)] = I + 1;
    }
    return Numbers;
}

std::optional<MagicSums> CheckMagicTour(const Variant& V, const MoveRow* MoveList, int Count) {
    if (V.Width() != V.Height() || Count != V.Squares()) return std::nullopt;
    const int N = V.Width();
    const std::vector<std::vector<int>> Numbers = MoveNumberSquare(V, MoveList, Count);
    MagicSums Sums;
    Sums.MagicSum = N * (N * N + 1) / 2;
    Sums.Rows.assign(static_cast<size_t>(N), 0);
    Sums.Columns.assign(static_cast<size_t>(N), 0);
    for (size_t Y = 0; Y < static_cast<size_t>(N); ++Y) {
        for (size_t X = 0; X < static_cast<size_t>(N); ++X) {
            Sums.Rows[Y] += Numbers[Y][X];
            Sums.Columns[X] += Numbers[Y][X];
        }
        Sums.Diagonal += Numbers[Y][Y];
        Sums.AntiDiagonal += Numbers[Y][static_cast<size_t>(N) - 1 - Y];
    }
    const auto AllMagic = [&Sums](const std::vector<int>& Line) {
        return std::all_of(Line.begin(), Line.end(), [&Sums](int S) { return S == Sums.MagicSum; });
    };
    Sums.SemiMagic = AllMagic(Sums.Rows) && AllMagic(Sums.Columns);
    Sums.Magic =
        Sums.SemiMagic && Sums.Diagonal == Sums.MagicSum && Sums.AntiDiagonal == Sums.MagicSum;
    return Sums;
}
