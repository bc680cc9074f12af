// SPDX-License-Identifier: GPL-3.0-or-later
// HistoryLines: the Move History and Command History list lines.
#include "history/HistoryLines.h"

#include <algorithm>

std::vector<std::string> MoveHistoryLines(const Variant& V, const MoveRow (&MoveList)[MoveListRows],
                                          int16_t TotalMoves) {
    std::vector<std::string> Lines;
    const int Count = std::clamp<int>(TotalMoves, 0, MoveListRows - 1);
    Lines.reserve(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I)
        Lines.push_back(std::to_string(I + 1) + ".\t" + V.SquareName(MoveList[I].X, MoveList[I].Y));
    return Lines;
}

CommandHistoryList CommandHistoryLines(const Variant& V, const MoveRow (&MoveList)[MoveListRows],
                                       int16_t TotalMoves, int16_t GameStartingPosition) {
    const int FirstRow = GameStartingPosition == 1 ? 0 : 1;
    CommandHistoryList List;
    for (int I = FirstRow; I < MoveListRows - 1; ++I) {
        if (MoveList[I].X == -1) continue;
        List.Lines.push_back(
            Translated(I < TotalMoves ? HistoryLineTexts::Undo : HistoryLineTexts::Redo) + "\t" +
            V.SquareName(MoveList[I].X, MoveList[I].Y));
    }
    // Just after the last "Undo" line. A game still waiting for its first square (or a move
    // list that disagrees with the count) must not put the line outside the list.
    List.NoChangeIndex = std::clamp(TotalMoves - FirstRow, 0, static_cast<int>(List.Lines.size()));
    List.Lines.insert(List.Lines.begin() + List.NoChangeIndex,
                      Translated(HistoryLineTexts::NoChange));
    return List;
}
