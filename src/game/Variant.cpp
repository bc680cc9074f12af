// SPDX-License-Identifier: GPL-3.0-or-later
// Variant: leaps, presets, the command line's forms and the jump graph of a board.
#include "game/Variant.h"

#include <algorithm>
#include <charconv>

namespace {

// Bits 0..13 for the leaps (0,1) (1,1) (0,2) (1,2) (2,2) (0,3) ... (4,4): ascending (B, A).
// Leaps() sorts by (A, B) itself, so the bit order is only a storage detail.
int LeapBit(int A, int B) { return B * (B + 1) / 2 - 1 + A; }

bool ValidLeap(int A, int B) { return A >= 0 && B >= A && B <= LeapSet::MaxLeap && A + B > 0; }

LeapSet LeapsOf(std::initializer_list<Leap> List) {
    LeapSet Set;
    for (Leap L : List) Set.Add(L.A, L.B);
    return Set;
}

std::string_view Trim(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    return Text;
}

// A whole unsigned decimal number of at most three digits, else nullopt.
std::optional<int> Number(std::string_view Text) {
    if (Text.empty() || Text.size() > 3) return std::nullopt;
    int Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc{} || End != Text.data() + Text.size() || Text.front() == '-' ||
        Text.front() == '+')
        return std::nullopt;
    return Value;
}

bool SameLetters(std::string_view L, std::string_view R) {
    if (L.size() != R.size()) return false;
    for (size_t I = 0; I < L.size(); ++I) {
        const auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; };
        if (Lower(L[I]) != Lower(R[I])) return false;
    }
    return true;
}

} // namespace

bool LeapSet::Add(int A, int B) {
    if (A > B) std::swap(A, B);
    if (!ValidLeap(A, B)) return false;
    Bits = static_cast<uint16_t>(Bits | (1u << LeapBit(A, B)));
    return true;
}

bool LeapSet::Contains(int A, int B) const {
    if (A > B) std::swap(A, B);
    return ValidLeap(A, B) && (Bits >> LeapBit(A, B) & 1u) != 0;
}

std::vector<Leap> LeapSet::Leaps() const {
    std::vector<Leap> List;
    for (int A = 0; A <= MaxLeap; ++A)
        for (int B = A; B <= MaxLeap; ++B)
            if (Contains(A, B)) List.push_back({int8_t(A), int8_t(B)});
    return List;
}

const std::vector<PiecePreset>& PiecePresets() {
    static const std::vector<PiecePreset> Presets{
        {PieceKind::Knight, "Knight", LeapsOf({{1, 2}})},
        {PieceKind::Camel, "Camel", LeapsOf({{1, 3}})},
        {PieceKind::Zebra, "Zebra", LeapsOf({{2, 3}})},
        {PieceKind::Giraffe, "Giraffe", LeapsOf({{1, 4}})},
        {PieceKind::Star, "Star", LeapsOf({{0, 3}, {2, 2}})},
    };
    return Presets;
}

LeapSet PresetLeaps(PieceKind Kind) {
    for (const PiecePreset& P : PiecePresets())
        if (P.Kind == Kind) return P.Leaps;
    return {};
}

PieceKind KindOfLeaps(LeapSet Leaps) {
    for (const PiecePreset& P : PiecePresets())
        if (P.Leaps == Leaps) return P.Kind;
    return PieceKind::Custom;
}

VariantParse<BoardSize> ParseBoardSize(std::string_view Text) {
    const size_t Cross = Text.find_first_of("xX");
    if (Cross == std::string_view::npos) return {{}, VariantError::Malformed};
    const auto Width = Number(Text.substr(0, Cross));
    const auto Height = Number(Text.substr(Cross + 1));
    if (!Width || !Height) return {{}, VariantError::Malformed};
    const BoardSize Size{*Width, *Height};
    const auto InRange = [](int Side) {
        return Side >= Variant::MinSide && Side <= Variant::MaxSide;
    };
    if (!InRange(Size.Width) || !InRange(Size.Height)) return {Size, VariantError::OutOfRange};
    return {Size, VariantError::None};
}

std::string FormatBoardSize(BoardSize Size) {
    return std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
}

VariantParse<LeapSet> ParsePiece(std::string_view Text) {
    Text = Trim(Text);
    for (const PiecePreset& P : PiecePresets())
        if (SameLetters(Text, P.Name)) return {P.Leaps, VariantError::None};
    LeapSet Set;
    bool OutOfRange = false;
    while (true) {
        const size_t End = Text.find(';');
        const std::string_view Part = Text.substr(0, End);
        const size_t Comma = Part.find(',');
        if (Comma == std::string_view::npos) return {{}, VariantError::Malformed};
        const auto A = Number(Trim(Part.substr(0, Comma)));
        const auto B = Number(Trim(Part.substr(Comma + 1)));
        if (!A || !B) return {{}, VariantError::Malformed};
        if (!Set.Add(*A, *B)) OutOfRange = true;
        if (End == std::string_view::npos) break;
        Text.remove_prefix(End + 1);
    }
    if (OutOfRange) return {Set, VariantError::OutOfRange};
    return {Set, VariantError::None};
}

std::string FormatPiece(LeapSet Leaps) {
    const PieceKind Kind = KindOfLeaps(Leaps);
    if (Kind != PieceKind::Custom)
        for (const PiecePreset& P : PiecePresets())
            if (P.Kind == Kind) return P.Name;
    std::string Text;
    for (const Leap L : Leaps.Leaps()) {
        if (!Text.empty()) Text += ';';
        Text += std::to_string(L.A) + "," + std::to_string(L.B);
    }
    return Text;
}

std::string FormatVariant(const Variant& V) {
    return FormatBoardSize(V.Size()) + " " + FormatPiece(V.Piece());
}

// ---- the jump graph --------------------------------------------------------------------------

struct Variant::Graph {
    std::vector<Jump> Jumps;
    std::vector<uint16_t> First; // per square: where its targets start in Target; one extra
    std::vector<uint8_t> Target;
};

namespace {
std::vector<Jump> JumpsOf(LeapSet Piece) {
    std::vector<Jump> Jumps;
    for (const Leap L : Piece.Leaps()) {
        const int A = L.A, B = L.B;
        const int Order[8][2] = {{A, B},  {B, A},  {-A, B},  {-B, A},
                                 {A, -B}, {B, -A}, {-A, -B}, {-B, -A}};
        for (const auto& D : Order) {
            const Jump J{int8_t(D[0]), int8_t(D[1])};
            if (std::none_of(Jumps.begin(), Jumps.end(),
                             [J](Jump K) { return K.DX == J.DX && K.DY == J.DY; }))
                Jumps.push_back(J);
        }
    }
    return Jumps;
}
} // namespace

Variant::Variant() : Variant(8, 8, PresetLeaps(PieceKind::Knight)) {}

Variant::Variant(int Width, int Height, LeapSet Piece) : W(Width), H(Height), PieceLeaps(Piece) {
    auto G = std::make_shared<Graph>();
    G->Jumps = JumpsOf(Piece);
    G->First.reserve(size_t(W * H) + 1);
    for (int S = 0; S < W * H; ++S) {
        G->First.push_back(static_cast<uint16_t>(G->Target.size()));
        const int X = SquareX(S), Y = SquareY(S);
        for (const Jump& J : G->Jumps)
            if (OnBoard(X + J.DX, Y + J.DY))
                G->Target.push_back(static_cast<uint8_t>(SquareIndex(X + J.DX, Y + J.DY)));
    }
    G->First.push_back(static_cast<uint16_t>(G->Target.size()));
    JumpGraph = std::move(G);
}

std::optional<Variant> Variant::Make(int Width, int Height, LeapSet Piece) {
    if (Width < MinSide || Width > MaxSide || Height < MinSide || Height > MaxSide || Piece.Empty())
        return std::nullopt;
    return Variant(Width, Height, Piece);
}

const std::vector<Jump>& Variant::Jumps() const { return JumpGraph->Jumps; }

bool Variant::IsJump(int FromX, int FromY, int ToX, int ToY) const {
    return PieceLeaps.Contains(std::abs(ToX - FromX), std::abs(ToY - FromY));
}

bool Variant::ChangesColour() const {
    for (const Leap L : PieceLeaps.Leaps())
        if ((L.A + L.B) % 2 == 0) return false;
    return true;
}

VariantTargets Variant::Targets(int Index) const {
    const uint16_t Begin = JumpGraph->First[size_t(Index)],
                   End = JumpGraph->First[size_t(Index) + 1];
    return {JumpGraph->Target.data() + Begin, End - Begin};
}

std::string Variant::SquareName(int X, int Y) const {
    std::string Name;
    Name += static_cast<char>('A' + X);
    Name += std::to_string(H - Y);
    return Name;
}

int Variant::SquareOfName(std::string_view Name) const {
    if (Name.size() < 2) return -1;
    const char File = Name.front();
    const int X = File >= 'a' && File <= 'z' ? File - 'a' : File - 'A';
    if (X < 0 || X >= W) return -1;
    const std::string_view Rank = Name.substr(1);
    if (Rank.front() == '0') return -1;
    const auto R = Number(Rank);
    if (!R || *R < 1 || *R > H) return -1;
    return SquareIndex(X, H - *R);
}
