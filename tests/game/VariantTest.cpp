// SPDX-License-Identifier: GPL-3.0-or-later
// The variant value: the command line's forms, square names and indices, and the jump order.
#include <gtest/gtest.h>

#include "game/KnightJumps.h"
#include "game/Variant.h"
#include "shared/Squares.h"

namespace {

// Sides from 3 to 16 are accepted. Text of the right form with a side outside that range is
// OutOfRange and other text is Malformed; a number as long as 99999 counts as Malformed too.
TEST(VariantTest, BoardSizeForms) {
    struct Case {
        const char* Text;
        VariantError Error;
        BoardSize Size;
    } Cases[] = {
        {"8x8", VariantError::None, {8, 8}},      {"12X7", VariantError::None, {12, 7}},
        {"3x16", VariantError::None, {3, 16}},    {"2x8", VariantError::OutOfRange, {2, 8}},
        {"8x17", VariantError::OutOfRange, {}},   {"0x0", VariantError::OutOfRange, {}},
        {"8", VariantError::Malformed, {}},       {"8x", VariantError::Malformed, {}},
        {"x8", VariantError::Malformed, {}},      {"8x8x8", VariantError::Malformed, {}},
        {" 8x8", VariantError::Malformed, {}},    {"-8x8", VariantError::Malformed, {}},
        {"+8x8", VariantError::Malformed, {}},    {"8.0x8", VariantError::Malformed, {}},
        {"99999x8", VariantError::Malformed, {}},
    };
    for (const Case& C : Cases) {
        const auto Parsed = ParseBoardSize(C.Text);
        EXPECT_EQ(Parsed.Error, C.Error) << C.Text;
        // The parsed size is compared only for accepted text, so the Size in the refused rows has
        // no effect. Writing it back uses a small x, which is why 12X7 is the one row that returns
        // in another form.
        if (C.Error == VariantError::None) {
            EXPECT_EQ(Parsed.Value, C.Size) << C.Text;
            EXPECT_EQ(FormatBoardSize(Parsed.Value),
                      std::string(C.Text) == "12X7" ? "12x7" : C.Text);
        }
    }
}

// A piece is a set of leaps, so the order of the two numbers, the order of the leaps and repeats
// make no difference: 1,2;1,2 is still the Knight. A set that equals a preset is written by its
// name, others as sorted pairs. The numbers go up to 4, and 0,0 is refused because it moves
// nowhere.
TEST(VariantTest, PieceForms) {
    struct Case {
        const char* Text;
        VariantError Error;
        const char* Formatted; // the form it is written back in
    } Cases[] = {
        {"Knight", VariantError::None, "Knight"},       {"kNiGhT", VariantError::None, "Knight"},
        {"1,2", VariantError::None, "Knight"},          {"2,1", VariantError::None, "Knight"},
        {"1,3", VariantError::None, "Camel"},           {"zebra", VariantError::None, "Zebra"},
        {"giraffe", VariantError::None, "Giraffe"},     {"3,0;2,2", VariantError::None, "Star"},
        {" 2,2 ; 0 , 3 ", VariantError::None, "Star"},  {"1,2;1,2", VariantError::None, "Knight"},
        {"1,2;0,1", VariantError::None, "0,1;1,2"},     {"4,4", VariantError::None, "4,4"},
        {"0,0", VariantError::OutOfRange, nullptr},     {"1,5", VariantError::OutOfRange, nullptr},
        {"1,2;5,1", VariantError::OutOfRange, nullptr}, {"", VariantError::Malformed, nullptr},
        {"knigt", VariantError::Malformed, nullptr},    {"1", VariantError::Malformed, nullptr},
        {"1,", VariantError::Malformed, nullptr},       {"1,2;", VariantError::Malformed, nullptr},
        {"1,2;;2,3", VariantError::Malformed, nullptr}, {"1,-2", VariantError::Malformed, nullptr},
        {"1,2,3", VariantError::Malformed, nullptr},
    };
    for (const Case& C : Cases) {
        const auto Parsed = ParsePiece(C.Text);
        EXPECT_EQ(Parsed.Error, C.Error) << C.Text;
        if (C.Formatted) {
            EXPECT_EQ(FormatPiece(Parsed.Value), C.Formatted) << C.Text;
        }
        if (Parsed) {
            // Reading the written form again must give the same set, so that a piece survives
            // being stored as text.
            EXPECT_EQ(ParsePiece(FormatPiece(Parsed.Value)).Value, Parsed.Value) << C.Text;
        }
    }
}

TEST(VariantTest, MakeRefusesWhatIsOutOfRange) {
    const LeapSet Knight = PresetLeaps(PieceKind::Knight);
    EXPECT_TRUE(Variant::Make(3, 16, Knight));
    EXPECT_FALSE(Variant::Make(2, 8, Knight));
    EXPECT_FALSE(Variant::Make(8, 17, Knight));
    EXPECT_FALSE(Variant::Make(8, 8, LeapSet{}));
    LeapSet Set;
    // A refused leap returns false and leaves the set as it was, so after two refusals it is still
    // empty, and Make turns an empty set down.
    EXPECT_FALSE(Set.Add(0, 0));
    EXPECT_FALSE(Set.Add(2, 5));
    EXPECT_TRUE(Set.Empty());
}

// The default variant is the classic board: the same indices, names, targets and order.
TEST(VariantTest, DefaultIsTheClassicBoard) {
    const Variant V;
    EXPECT_TRUE(V.IsDefault());
    EXPECT_EQ(FormatVariant(V), "8x8 Knight");
    for (int16_t X = 0; X < 8; ++X)
        for (int16_t Y = 0; Y < 8; ++Y) {
            const int S = SquareIndex(X, Y);
            EXPECT_EQ(V.SquareIndex(X, Y), S);
            EXPECT_EQ(V.SquareName(X, Y), SquareName(X, Y));
            EXPECT_EQ(V.SquareOfName(SquareName(X, Y)), S);
            const VariantTargets T = V.Targets(S);
            // The count is asserted first because the loop reads both target lists up to it.
            // Comparing entry by entry also fixes the order of the targets, not just which squares
            // they are.
            ASSERT_EQ(T.Count, JumpTable[size_t(S)].Count);
            for (int I = 0; I < T.Count; ++I) EXPECT_EQ(T.Index[I], JumpTable[size_t(S)].Index[I]);
        }
    ASSERT_EQ(V.Jumps().size(), SolverJumps.size());
    for (size_t I = 0; I < SolverJumps.size(); ++I) {
        EXPECT_EQ(V.Jumps()[I].DX, SolverJumps[I].DX);
        EXPECT_EQ(V.Jumps()[I].DY, SolverJumps[I].DY);
    }
    // One difference is enough to leave the default: another piece on the same board, or the same
    // piece on a board one row taller.
    EXPECT_FALSE(Variant::Make(8, 8, PresetLeaps(PieceKind::Zebra))->IsDefault());
    EXPECT_FALSE(Variant::Make(8, 9, PresetLeaps(PieceKind::Knight))->IsDefault());
}

TEST(VariantTest, JumpOrderOfOtherLeaps) {
    const auto Star = Variant::Make(10, 10, PresetLeaps(PieceKind::Star));
    // Star joins the leaps 0,3 and 2,2. Each yields four jumps by swapping and changing signs,
    // eight in all, and the jumps of the first leap come before those of the second.
    const std::vector<std::pair<int, int>> Expected{{0, 3}, {3, 0},  {-3, 0}, {0, -3},
                                                    {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
    ASSERT_EQ(Star->Jumps().size(), Expected.size());
    for (size_t I = 0; I < Expected.size(); ++I) {
        EXPECT_EQ(Star->Jumps()[I].DX, Expected[I].first) << I;
        EXPECT_EQ(Star->Jumps()[I].DY, Expected[I].second) << I;
    }
    // A jump changes the square's colour when its two steps add up to an odd number, and the
    // answer is true when all jumps do. Zebra has 2 + 3 = 5. Camel has 1 + 3 = 4 and stays on its
    // colour, and Star mixes 3 with 4.
    EXPECT_FALSE(Star->ChangesColour());
    EXPECT_TRUE(Variant::Make(5, 5, PresetLeaps(PieceKind::Zebra))->ChangesColour());
    EXPECT_FALSE(Variant::Make(5, 5, PresetLeaps(PieceKind::Camel))->ChangesColour());
    // Every target is a jump of the piece and on the board, and the jumps are symmetric.
    for (int S = 0; S < Star->Squares(); ++S)
        for (const uint8_t T : Star->Targets(S)) {
            EXPECT_TRUE(Star->IsJump(Star->SquareX(S), Star->SquareY(S), Star->SquareX(T),
                                     Star->SquareY(T)));
            const VariantTargets Back = Star->Targets(T);
            EXPECT_NE(std::find(Back.begin(), Back.end(), S), Back.end());
        }
    // A corner of 10×10 has (0,3), (3,0) and (2,2) inside.
    EXPECT_EQ(Star->Targets(Star->SquareIndex(0, 0)).Count, 3);
}

TEST(VariantTest, SquareNamesOnTallBoards) {
    const auto V = Variant::Make(16, 12, PresetLeaps(PieceKind::Knight));
    // The rank is the height less Y, so row 11 of 12 is rank 1 and row 2 is rank 10, a name of
    // three characters.
    EXPECT_EQ(V->SquareName(0, 11), "A1");
    EXPECT_EQ(V->SquareName(0, 2), "A10");
    EXPECT_EQ(V->SquareName(15, 0), "P12");
    // Indices run down a column before going on to the next: X times the height plus Y, so the top
    // of the second column is 1 × 12 + 0 = 12.
    EXPECT_EQ(V->SquareIndex(1, 0), 12);
    for (int S = 0; S < V->Squares(); ++S) EXPECT_EQ(V->SquareOfName(V->SquareName(S)), S);
    // The refused names include a leading zero, a rank above the 12 rows, a file beyond P, and
    // characters left over after the rank. -1 can stand for no square because indices begin at 0.
    for (const char* Bad : {"", "A", "A0", "A01", "A13", "Q1", "A1x", "1A", "A-1"})
        EXPECT_EQ(V->SquareOfName(Bad), -1) << Bad;
    EXPECT_EQ(V->SquareOfName("p12"), V->SquareIndex(15, 0));
}

} // namespace
