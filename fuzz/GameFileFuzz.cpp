// SPDX-License-Identifier: GPL-3.0-or-later
// GameFileFuzz: any bytes given to the game file reader must be read without fault, give only
// moves the board can hold, and whatever the reader accepts must survive being written and
// read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/GameFile.h"

namespace {

void Check(bool Holds) {
    if (!Holds) __builtin_trap();
}

bool SameMoves(const GameFileParse& A, const GameFileParse& B) {
    if (A.Moves.size() != B.Moves.size()) return false;
    for (size_t I = 0; I < A.Moves.size(); ++I)
        if (A.Moves[I].X != B.Moves[I].X || A.Moves[I].Y != B.Moves[I].Y) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const GameFileParse Parse =
        ParseGameFile(std::string_view(reinterpret_cast<const char*>(Data), Size));

    const Variant& V = Parse.TheVariant;
    Check(Parse.Moves.size() <= static_cast<size_t>(V.Squares()));
    bool Seen[Variant::MaxSide][Variant::MaxSide] = {};
    for (const MoveRow& Move : Parse.Moves) {
        Check(V.OnBoard(Move.X, Move.Y));
        Check(!Seen[Move.X][Move.Y]);
        Seen[Move.X][Move.Y] = true;
    }
    if (!Parse.TimeRead()) {
        Check(Parse.Moves.empty());
        return 0;
    }
    Check(Parse.GameTime >= 0);
    if (Parse.Moves.empty()) return 0;

    // The moves read before any fault form a game of their own; written out it reads back whole.
    MoveRow List[MoveListRows];
    for (size_t I = 0; I < Parse.Moves.size(); ++I) List[I] = Parse.Moves[I];
    const GameFileParse Again = ParseGameFile(FormatGameFile(
        V, Parse.GameTime, Parse.ScoreLockedMark, static_cast<int16_t>(Parse.Moves.size()), List));
    Check(!Again.Fault.has_value());
    Check(Again.TheVariant == V);
    Check(Again.GameTime == Parse.GameTime);
    Check(Again.ScoreLockedMark == Parse.ScoreLockedMark);
    Check(SameMoves(Again, Parse));
    return 0;
}
