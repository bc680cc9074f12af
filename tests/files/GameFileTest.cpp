// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the game file format on its own: what the reader takes from a file's bytes, where
// it stops and why, and what the writer produces.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/GameFile.h"

namespace {

using Moves = std::vector<std::pair<int, int>>;

Moves MovesOf(const GameFileParse& Parse) {
    Moves Result;
    for (const MoveRow& Row : Parse.Moves) Result.push_back({Row.X, Row.Y});
    return Result;
}

std::vector<MoveRow> Rows(const Moves& Squares) {
    std::vector<MoveRow> Result(MoveListRows);
    for (size_t I = 0; I < Squares.size(); ++I)
        Result[I] = {static_cast<int16_t>(Squares[I].first),
                     static_cast<int16_t>(Squares[I].second)};
    return Result;
}

std::vector<std::string> SplitCrLf(const std::string& Text, bool& EveryLineEndsCrLf) {
    std::vector<std::string> Lines;
    EveryLineEndsCrLf = true;
    size_t Start = 0;
    while (Start < Text.size()) {
        const size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            EveryLineEndsCrLf = false;
            Lines.push_back(Text.substr(Start));
            break;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    for (const std::string& Line : Lines)
        if (Line.find_first_of("\r\n") != std::string::npos) EveryLineEndsCrLf = false;
    return Lines;
}

// 64 distinct squares in column order: not knight jumps, which the reader does not ask for.
std::string SixtyFourMoveLines() {
    std::string Text;
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) Text += std::to_string(X) + " " + std::to_string(Y) + "\r\n";
    return Text;
}

// ---------------------------------------------------------------- files that load

struct GoodFile {
    const char* Name;
    std::string Bytes;
    int32_t Time;
    bool Locked;
    Moves Squares;
};
void PrintTo(const GoodFile& C, std::ostream* Out) { *Out << C.Name; }

class GoodGameFile : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodGameFile, ReadsTimeLockAndMoves) {
    const GoodFile& Case = GetParam();
    const GameFileParse Parse = ParseGameFile(Case.Bytes);
    ASSERT_FALSE(Parse.Fault.has_value()) << Case.Name;
    EXPECT_EQ(Parse.GameTime, Case.Time);
    EXPECT_EQ(Parse.ScoreLockedMark, Case.Locked);
    EXPECT_EQ(MovesOf(Parse), Case.Squares);
}

Moves AllSquaresInColumnOrder() {
    Moves Result;
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) Result.push_back({X, Y});
    return Result;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoodGameFile,
    ::testing::Values(
        GoodFile{"Locked", "1045-\r\n3 5\r\n-1 -1\r\n", 1045, true, {{3, 5}}},
        GoodFile{"Unlocked", "1045\r\n3 5\r\n-1 -1\r\n", 1045, false, {{3, 5}}},
        GoodFile{"DashAloneIsTimeZeroLocked", "-\r\n1 1\r\n-1 -1\r\n", 0, true, {{1, 1}}},
        GoodFile{"EmptyTimeLine", "\r\n2 2\r\n-1 -1\r\n", 0, false, {{2, 2}}},
        GoodFile{"TimeNotANumber", "abc\r\n2 2\r\n-1 -1\r\n", 0, false, {{2, 2}}},
        GoodFile{"TimeRoundsHalfToEven", "10.5\r\n0 0\r\n-1 -1\r\n", 10, false, {{0, 0}}},
        GoodFile{"TimeRoundsHalfUpToEven", "11.5\r\n0 0\r\n-1 -1\r\n", 12, false, {{0, 0}}},
        GoodFile{"LargestTime", "2147483647\r\n0 0\r\n-1 -1\r\n", 2147483647, false, {{0, 0}}},
        GoodFile{"LineFeedsAlone", "7\n1 2\n3 3\n-1 -1\n", 7, false, {{1, 2}, {3, 3}}},
        GoodFile{"LastLineWithoutLineEnd", "7\r\n1 2\r\n-1 -1", 7, false, {{1, 2}}},
        // Only X of the end marker is looked at.
        GoodFile{"EndMarkerWithAnyY", "7\r\n4 4\r\n-1 7\r\n", 7, false, {{4, 4}}},
        GoodFile{"NothingReadAfterEndMarker",
                 "7\r\n4 4\r\n-1 -1\r\ngarbage\r\n-9 -9\r\n",
                 7,
                 false,
                 {{4, 4}}},
        // X from the first two characters, Y from the last two.
        GoodFile{"HalvesByPosition", "7\r\n3  5\r\n 2 6\r\n-1 -1\r\n", 7, false, {{3, 5}, {2, 6}}},
        GoodFile{"OneCharacterIsBothHalves", "7\r\n6\r\n-1 -1\r\n", 7, false, {{6, 6}}},
        GoodFile{"TwoLettersAreSquareZeroZero", "7\r\nab\r\n-1 -1\r\n", 7, false, {{0, 0}}},
        GoodFile{"EmptyMoveLineIsSquareZeroZero", "7\r\n\r\n-1 -1\r\n", 7, false, {{0, 0}}},
        // "3." reads 3 and ".5" reads 0.5, which rounds to the even 0.
        GoodFile{"HalfRoundsToEven", "7\r\n3.5\r\n-1 -1\r\n", 7, false, {{3, 0}}},
        GoodFile{"JumpsNeedNotBeKnightJumps",
                 "7\r\n0 0\r\n7 7\r\n-1 -1\r\n",
                 7,
                 false,
                 {{0, 0}, {7, 7}}},
        // After the 64th move nothing further is read, not even a line that would reject.
        GoodFile{"SixtyFourMovesNeedNoEndMarker", "9\r\n" + SixtyFourMoveLines() + "-5 -5\r\n", 9,
                 false, AllSquaresInColumnOrder()}),
    [](const ::testing::TestParamInfo<GoodFile>& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------- files that do not load

struct BadFile {
    const char* Name;
    std::string Bytes;
    GameFileFaultKind Kind;
    GameFileFaultAt At;
    int ErrorNumber; // 0 for a rejection
    Moves Before;    // the moves read before the fault
};
void PrintTo(const BadFile& C, std::ostream* Out) { *Out << C.Name; }

class BadGameFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadGameFile, StopsAtTheFaultKeepingTheMovesBefore) {
    const BadFile& Case = GetParam();
    const GameFileParse Parse = ParseGameFile(Case.Bytes);
    ASSERT_TRUE(Parse.Fault.has_value()) << Case.Name;
    EXPECT_EQ(Parse.Fault->Kind, Case.Kind);
    EXPECT_EQ(Parse.Fault->At, Case.At);
    EXPECT_EQ(Parse.Fault->Error.Number, Case.ErrorNumber);
    EXPECT_EQ(MovesOf(Parse), Case.Before);
    EXPECT_EQ(Parse.TimeRead(),
              Case.At != GameFileFaultAt::TimeLine && Case.At != GameFileFaultAt::VariantLine);
}

constexpr auto Rejected = GameFileFaultKind::Rejected;
constexpr auto Failed = GameFileFaultKind::Failed;
constexpr auto AtTime = GameFileFaultAt::TimeLine;
constexpr auto AtMove = GameFileFaultAt::MoveLine;
constexpr auto AfterMoves = GameFileFaultAt::AfterMoves;
constexpr auto AtVariant = GameFileFaultAt::VariantLine;

INSTANTIATE_TEST_SUITE_P(
    Lines, BadGameFile,
    ::testing::Values(
        BadFile{"Empty", "", Failed, AtTime, 62, {}},
        BadFile{"TimeOnly", "372\r\n", Failed, AtMove, 62, {}},
        BadFile{"NoEndMarker", "372\r\n0 0\r\n1 2\r\n", Failed, AtMove, 62, {{0, 0}, {1, 2}}},
        BadFile{"NoMoves", "372\r\n-1 -1\r\n", Failed, AfterMoves, 9, {}},
        BadFile{"NegativeY", "372\r\n3 -1\r\n-1 -1\r\n", Rejected, AtMove, 0, {}},
        BadFile{"XBelowMinusOne", "372\r\n-2 5\r\n-1 -1\r\n", Rejected, AtMove, 0, {}},
        BadFile{"RejectedAfterMoves",
                "372\r\n0 0\r\n1 2\r\n2 -1\r\n-1 -1\r\n",
                Rejected,
                AtMove,
                0,
                {{0, 0}, {1, 2}}},
        BadFile{"OffTheBoard", "372\r\n9 9\r\n-1 -1\r\n", Failed, AtMove, 9, {}},
        BadFile{"ColumnEight", "372\r\n8 0\r\n-1 -1\r\n", Failed, AtMove, 9, {}},
        BadFile{"RowEight", "372\r\n2 2\r\n0 8\r\n-1 -1\r\n", Failed, AtMove, 9, {{2, 2}}},
        BadFile{"RepeatedSquare",
                "372\r\n0 0\r\n1 2\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtMove,
                5,
                {{0, 0}, {1, 2}}},
        BadFile{"TimeTooLarge", "99999999999\r\n0 0\r\n-1 -1\r\n", Failed, AtTime, 6, {}},
        BadFile{"TimeJustTooLarge", "2147483648\r\n0 0\r\n-1 -1\r\n", Failed, AtTime, 6, {}},
        BadFile{"NegativeTime", "-5\r\n0 0\r\n-1 -1\r\n", Failed, AtTime, 6, {}},
        // Another board or piece: a side or a leap out of range is refused before any move, a
        // malformed variant line as the move line it then is, a square off the variant's board
        // as one off the 8×8 board.
        BadFile{"VariantSideTooLarge",
                "372\r\n-2 17x8 Knight\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{"VariantSideTooSmall",
                "372\r\n-2 2x8 Knight\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{"VariantLeapTooLong",
                "372\r\n-2 5x5 1,5\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{
            "VariantMalformed", "372\r\n-2 5x5 Knigt\r\n0 0\r\n-1 -1\r\n", Rejected, AtMove, 0, {}},
        BadFile{"OffTheVariantBoard",
                "372\r\n-2 5x7 Knight\r\n0 0\r\n5 0\r\n-1 -1\r\n",
                Failed,
                AtMove,
                9,
                {{0, 0}}},
        BadFile{"VariantFileEndsEarly", "372\r\n-2 5x5 Zebra\r\n", Failed, AtMove, 62, {}},
        // The goal and rules: one that cannot be played on the board (a magic check on a board
        // that is not square, more hints taken than the rules allow, hints counted under rules
        // of any number) is refused before any move, a malformed one as a move line.
        BadFile{"MagicOnOblongBoard",
                "372\r\n-2 5x6 Knight\r\n-3 0 magic easy\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{"MoreHintsThanAllowed",
                "372\r\n-3 4 any medium\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{"HintsCountedUnderAnyHints",
                "372\r\n-3 1 closed easy\r\n0 0\r\n-1 -1\r\n",
                Failed,
                AtVariant,
                9,
                {}},
        BadFile{"RulesMalformed",
                "372\r\n-3 0 closed hardest\r\n0 0\r\n-1 -1\r\n",
                Rejected,
                AtMove,
                0,
                {}},
        BadFile{"RulesWithoutCount",
                "372\r\n-3 closed hard\r\n0 0\r\n-1 -1\r\n",
                Rejected,
                AtMove,
                0,
                {}},
        // The rules line comes after the variant line, never before it.
        BadFile{"RulesBeforeVariant",
                "372\r\n-3 0 any hard\r\n-2 5x5 Knight\r\n0 0\r\n-1 -1\r\n",
                Rejected,
                AtMove,
                0,
                {}}),
    [](const ::testing::TestParamInfo<BadFile>& Info) { return std::string(Info.param.Name); });

// 64 lines with one square twice would otherwise leave a full move list and a game that is
// not over; the repeat is caught on its own line.
TEST(GameFileReader, RepeatAmongSixtyFourLinesFailsAtTheRepeat) {
    std::string Bytes = "9\r\n" + SixtyFourMoveLines();
    const std::string LastSquare = "7 7\r\n";
    Bytes.replace(Bytes.size() - LastSquare.size(), LastSquare.size(), "0 0\r\n");
    const GameFileParse Parse = ParseGameFile(Bytes);
    ASSERT_TRUE(Parse.Fault.has_value());
    EXPECT_EQ(Parse.Fault->Kind, GameFileFaultKind::Failed);
    EXPECT_EQ(Parse.Fault->Error.Number, 5);
    EXPECT_EQ(Parse.Moves.size(), 63u);
}

// ---------------------------------------------------------------- the writer

TEST(GameFileWriter, TwelveSquaresMakeSixtyFiveCrLfLines) {
    const Moves Squares{{0, 0}, {1, 2}, {0, 4}, {1, 6}, {3, 7}, {5, 6},
                        {7, 7}, {6, 5}, {5, 7}, {7, 6}, {6, 4}, {7, 2}};
    const std::vector<MoveRow> List = Rows(Squares);
    const std::string Text = FormatGameFile(Variant(), 372, false, 12, List.data());

    bool CrLf = false;
    const std::vector<std::string> Lines = SplitCrLf(Text, CrLf);
    EXPECT_TRUE(CrLf);
    ASSERT_EQ(Lines.size(), 65u);
    EXPECT_EQ(Lines[0], "372");
    for (size_t I = 0; I < Squares.size(); ++I)
        EXPECT_EQ(Lines[I + 1],
                  std::to_string(Squares[I].first) + " " + std::to_string(Squares[I].second));
    for (size_t I = 13; I < Lines.size(); ++I) EXPECT_EQ(Lines[I], "-1 -1") << "line " << I + 1;
}

TEST(GameFileWriter, LockedTimeCarriesTheDash) {
    const std::vector<MoveRow> List = Rows({{4, 4}});
    const std::string Text = FormatGameFile(Variant(), 1045, true, 1, List.data());
    EXPECT_EQ(Text.substr(0, 7), "1045-\r\n");
}

TEST(GameFileWriter, RowsFromTotalMovesOnAreNotStored) {
    // Rows 2 and 3 are a redo tail.
    const std::vector<MoveRow> List = Rows({{0, 0}, {1, 2}, {2, 4}, {3, 6}});
    const std::string Text = FormatGameFile(Variant(), 5, false, 2, List.data());
    EXPECT_EQ(Text.find("2 4"), std::string::npos);
    EXPECT_EQ(Text.find("3 6"), std::string::npos);
    EXPECT_EQ(MovesOf(ParseGameFile(Text)), (Moves{{0, 0}, {1, 2}}));
}

TEST(GameFileWriter, FullListHasNoEndMarker) {
    const Moves All = AllSquaresInColumnOrder();
    const std::vector<MoveRow> List = Rows(All);
    const std::string Text = FormatGameFile(Variant(), 800, false, 64, List.data());
    EXPECT_EQ(Text.find("-1"), std::string::npos);
    bool CrLf = false;
    EXPECT_EQ(SplitCrLf(Text, CrLf).size(), 65u);
    EXPECT_TRUE(CrLf);
}

TEST(GameFileWriter, WhatIsWrittenReadsBack) {
    struct Game {
        int32_t Time;
        bool Locked;
        Moves Squares;
    };
    const Game Games[] = {
        {0, false, {{0, 0}}},
        {2147483647, true, {{7, 7}, {5, 6}, {3, 7}}},
        {1234, false, AllSquaresInColumnOrder()},
    };
    for (const Game& Each : Games) {
        const std::vector<MoveRow> List = Rows(Each.Squares);
        const GameFileParse Parse =
            ParseGameFile(FormatGameFile(Variant(), Each.Time, Each.Locked,
                                         static_cast<int16_t>(Each.Squares.size()), List.data()));
        ASSERT_FALSE(Parse.Fault.has_value()) << Each.Time;
        EXPECT_EQ(Parse.GameTime, Each.Time);
        EXPECT_EQ(Parse.ScoreLockedMark, Each.Locked);
        EXPECT_EQ(MovesOf(Parse), Each.Squares);
    }
}

// A game on another board names it on its second line and stores a row per square of that
// board; it reads back as that board, up to 16 × 16 with two-digit coordinates.
TEST(GameFileWriter, AnotherBoardNamesItsVariantAndReadsBack) {
    struct Case {
        int Width, Height;
        const char* Piece;
        const char* VariantLine;
    };
    const Case Cases[] = {
        {10, 10, "Zebra", "-2 10x10 Zebra"},
        {5, 5, "Knight", "-2 5x5 Knight"},
        {16, 16, "3,0;2,2", "-2 16x16 Star"},
        {12, 7, "0,1;1,4", "-2 12x7 0,1;1,4"},
    };
    for (const Case& Each : Cases) {
        const auto V = Variant::Make(Each.Width, Each.Height, ParsePiece(Each.Piece).Value);
        ASSERT_TRUE(V.has_value()) << Each.VariantLine;
        Moves Squares; // every square, the last corner's coordinates two digits each
        for (int X = Each.Width - 1; X >= 0; --X)
            for (int Y = Each.Height - 1; Y >= 0; --Y) Squares.push_back({X, Y});
        for (const size_t Count : {size_t{3}, Squares.size()}) {
            const Moves Played(Squares.begin(), Squares.begin() + static_cast<long>(Count));
            const std::vector<MoveRow> List = Rows(Played);
            const std::string Text =
                FormatGameFile(*V, 99, true, static_cast<int16_t>(Count), List.data());
            bool CrLf = false;
            const std::vector<std::string> Lines = SplitCrLf(Text, CrLf);
            EXPECT_TRUE(CrLf);
            ASSERT_EQ(Lines.size(), static_cast<size_t>(2 + V->Squares())) << Each.VariantLine;
            EXPECT_EQ(Lines[0], "99-");
            EXPECT_EQ(Lines[1], Each.VariantLine);

            const GameFileParse Parse = ParseGameFile(Text);
            ASSERT_FALSE(Parse.Fault.has_value()) << Each.VariantLine << " " << Count;
            EXPECT_TRUE(Parse.TheVariant == *V) << Each.VariantLine;
            EXPECT_EQ(MovesOf(Parse), Played) << Each.VariantLine;
        }
    }
}

// The 8×8 knight's file never holds a variant line, and reads as the default variant.
TEST(GameFileWriter, TheEightByEightKnightFileHasNoVariantLine) {
    const std::vector<MoveRow> List = Rows({{0, 0}, {1, 2}});
    const std::string Text = FormatGameFile(Variant(), 5, false, 2, List.data());
    EXPECT_EQ(Text.substr(0, 13), "5\r\n0 0\r\n1 2\r\n");
    EXPECT_TRUE(ParseGameFile(Text).TheVariant.IsDefault());
}

} // namespace

// The goal and rules travel with the game; the classic game's file holds no line for them.
TEST(GameFileWriter, GoalAndRulesRoundTrip) {
    const std::vector<MoveRow> List = Rows({{0, 0}, {1, 2}});
    struct Case {
        Variant V;
        GameFileRules Rules;
        const char* Line; // the rules line, or "" for none
    } Cases[] = {
        {Variant(), {}, ""},
        {Variant(), {TourGoal::Closed, PresetRules(RulesPreset::Expert), 0}, "-3 0 closed expert"},
        {Variant(), {TourGoal::Any, PresetRules(RulesPreset::Medium), 2}, "-3 2 any medium"},
        {*Variant::Make(6, 6, PresetLeaps(PieceKind::Knight)),
         {TourGoal::Magic, {true, false, 5}, 5},
         "-3 5 magic custom h1 u0 n5"},
    };
    for (const Case& C : Cases) {
        const std::string Text = FormatGameFile(C.V, 40, false, 2, List.data(), C.Rules);
        bool CrLf = false;
        const std::vector<std::string> Lines = SplitCrLf(Text, CrLf);
        const size_t RulesAt = C.V.IsDefault() ? 1 : 2;
        const size_t Expected = static_cast<size_t>(C.V.Squares()) + RulesAt + (*C.Line ? 1 : 0);
        ASSERT_EQ(Lines.size(), Expected) << C.Line;
        if (*C.Line)
            EXPECT_EQ(Lines[RulesAt], C.Line);
        else
            EXPECT_EQ(Lines[RulesAt], "0 0");

        const GameFileParse Parse = ParseGameFile(Text);
        ASSERT_FALSE(Parse.Fault.has_value()) << C.Line;
        EXPECT_EQ(Parse.Rules.Goal, C.Rules.Goal) << C.Line;
        EXPECT_EQ(Parse.Rules.Rules, C.Rules.Rules) << C.Line;
        EXPECT_EQ(Parse.Rules.HintsTaken, C.Rules.HintsTaken) << C.Line;
        EXPECT_EQ(MovesOf(Parse), (Moves{{0, 0}, {1, 2}})) << C.Line;
    }
}
