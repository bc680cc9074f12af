// SPDX-License-Identifier: GPL-3.0-or-later
// StartingSquares: reading and writing the kept first square of each board.
#include "game/StartingSquares.h"

#include <vector>

#include "game/Variant.h"

namespace {

struct Entry {
    BoardSize Size;
    StartingSquare Square;
};

std::optional<Entry> ReadEntry(std::string_view Text) {
    const size_t Blank = Text.find(' ');
    if (Blank == std::string_view::npos) return std::nullopt;
    const auto Size = ParseBoardSize(Text.substr(0, Blank));
    if (!Size) return std::nullopt;
    const auto Board = Variant::Make(Size.Value, PresetLeaps(PieceKind::Knight));
    if (!Board) return std::nullopt;
    const int Index = Board->SquareOfName(Text.substr(Blank + 1));
    if (Index < 0) return std::nullopt;
    return Entry{Size.Value, {Board->SquareX(Index), Board->SquareY(Index)}};
}

std::vector<Entry> ReadEntries(std::string_view Kept) {
    std::vector<Entry> Entries;
    while (!Kept.empty()) {
        const size_t End = Kept.find(';');
        if (const auto E = ReadEntry(Kept.substr(0, End))) Entries.push_back(*E);
        if (End == std::string_view::npos) break;
        Kept.remove_prefix(End + 1);
    }
    return Entries;
}

} // namespace

std::optional<StartingSquare> KeptStartingSquare(std::string_view Kept, int Width, int Height) {
    for (const Entry& E : ReadEntries(Kept))
        if (E.Size == BoardSize{Width, Height}) return E.Square;
    return std::nullopt;
}

std::string KeepStartingSquare(std::string_view Kept, int Width, int Height,
                               StartingSquare Square) {
    const auto Board = Variant::Make(Width, Height, PresetLeaps(PieceKind::Knight));
    if (!Board || !Board->OnBoard(Square.X, Square.Y)) return std::string(Kept);
    std::vector<Entry> Entries{{{Width, Height}, Square}};
    for (const Entry& E : ReadEntries(Kept)) {
        bool Seen = false;
        for (const Entry& Earlier : Entries) Seen = Seen || Earlier.Size == E.Size;
        if (!Seen) Entries.push_back(E);
    }
    std::string Text;
    for (const Entry& E : Entries) {
        const auto Of = Variant::Make(E.Size, PresetLeaps(PieceKind::Knight));
        const std::string One =
            FormatBoardSize(E.Size) + " " + Of->SquareName(E.Square.X, E.Square.Y);
        const size_t Length = Text.size() + (Text.empty() ? 0 : 1) + One.size();
        if (Length > StartingSquaresLimit) break;
        Text += (Text.empty() ? "" : ";") + One;
    }
    return Text;
}
