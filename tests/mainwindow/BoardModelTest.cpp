// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the board model and input: the colouring rule and its early exits, the layout,
// the hover methods and the keyboard table, on a game core with a recording window that
// forwards repaints to the model as the main window does.
#include "mainwindow/BoardModel.h"
#include "GameFixture.h"
#include "mainwindow/BoardInput.h"

#include <cctype>
#include <string>

namespace {

constexpr int32_t Light = 11, Dark = 22, Visited = 33, Knight = 44, High = 55;

class ModelWindow : public RecordingGameWindow {
public:
    BoardModel* Model = nullptr;
    GameState* Game = nullptr;
    void RestoreColors(int16_t X, int16_t Y) override {
        RecordingGameWindow::RestoreColors(X, Y);
        if (Model && Game) Model->RestoreColors(*Game, X, Y);
    }
};

class BoardFixture : public ::testing::Test {
protected:
    ScriptedPlatform P;
    ModelWindow W;
    GameState G{P, W};
    BoardModel M;
    BoardInput Input{G, M};

    void SetUp() override { Start(0, 2); }

    void Start(int16_t StartingPosition, int16_t Method, int16_t X = 0, int16_t Y = 0) {
        Globals = GlobalsModule{};
        Globals.ShowTime = Globals.ShowScore = true;
        Globals.LightColor = Light;
        Globals.DarkColor = Dark;
        Globals.VisitedColor = Visited;
        Globals.KnightColor = Knight;
        Globals.HighlightColor = High;
        Globals.HighlightingMethod = Method;
        Globals.UseImages = true;
        Globals.StartingPosition = StartingPosition;
        Globals.StartingX = X;
        Globals.StartingY = Y;
        M = BoardModel{};
        M.SetCorner(240);
        W.Model = &M;
        W.Game = &G;
        G.ResetForStartUp();
        G.StartFirstGame();
        // The first paint: every square once in the highlight, then a full repaint.
        for (int I = 63; I >= 0; --I) Input.pctGrid_MouseMove(I, ForcedHover);
        M.RestoreColors(G, -1, -1);
        G.PlaceCursorOnKnight();
    }

    int32_t Colour(int X, int Y) const { return M.pctGrid[X * 8 + Y].BackColor; }
    int8_t Picture(int X, int Y) const { return M.pctGrid[X * 8 + Y].Picture; }
    void Hover(int X, int Y) { Input.pctGrid_MouseMove(X * 8 + Y, 0); }
    void Key(int Code) { Input.pctGrid_KeyDown(Code); }
    int HighlightedSquares() const {
        int N = 0;
        for (const SquareControl& S : M.pctGrid) N += S.BackColor == High;
        return N;
    }
};

} // namespace

TEST(MinimumWindowHeightPixels, RoundsUpSoTheWindowIsNeverBelowTheMinimum) {
    const struct {
        int TwipsPerPixel, Pixels;
    } Cases[] = {{15, 187}, {12, 234}, {10, 280}, {14, 200}, {1, 2800}, {0, 2800}};
    for (const auto& C : Cases) {
        EXPECT_EQ(MinimumWindowHeightPixels(C.TwipsPerPixel), C.Pixels) << C.TwipsPerPixel;
        const int Tpp = C.TwipsPerPixel < 1 ? 1 : C.TwipsPerPixel;
        EXPECT_GE(C.Pixels * Tpp, MinimumWindowHeight);
        EXPECT_LT((C.Pixels - 1) * Tpp, MinimumWindowHeight);
    }
}

TEST_F(BoardFixture, ColouringRule) {
    Input.pctGrid_Click(1 * 8 + 2); // B6, a jump from A8
    EXPECT_EQ(Colour(0, 0), Visited);
    EXPECT_EQ(Picture(0, 0), PicVisited);
    EXPECT_EQ(Colour(1, 2), Knight);
    EXPECT_EQ(Picture(1, 2), PicKnight);
    EXPECT_EQ(Colour(2, 2), Dark) << "X + Y even is dark";
    EXPECT_EQ(Picture(2, 2), PicDark);
    EXPECT_EQ(Colour(2, 3), Light);
    EXPECT_EQ(Picture(2, 3), PicLight);
    for (const SquareControl& S : M.pctGrid) {
        EXPECT_TRUE(S.Visible);
        EXPECT_TRUE(S.Stretch);
        EXPECT_EQ(S.BorderStyle, 0);
    }
}

TEST_F(BoardFixture, EarlyExitsAndNoRefresh) {
    M.RestoreColors(G, 3, 3);
    M.pctGrid[5].BackColor = 999; // paint something out of rule
    M.RestoreColors(G, 3, 3);
    EXPECT_EQ(M.pctGrid[5].BackColor, 999) << "the same square twice repaints once";
    M.RestoreColors(G, -1, -1);
    EXPECT_EQ(M.pctGrid[5].BackColor, Light);
    M.pctGrid[5].BackColor = 999;
    M.RestoreColors(G, -1, -1);
    EXPECT_EQ(M.pctGrid[5].BackColor, Light) << "-1, -1 always repaints";
    G.SetNoRefresh(true);
    M.pctGrid[5].BackColor = 999;
    M.RestoreColors(G, -1, -1);
    EXPECT_EQ(M.pctGrid[5].BackColor, 999);
    EXPECT_EQ(M.PaintedX, -1);
}

TEST_F(BoardFixture, UnchangedRepaintMarksNothingDirty) {
    M.RestoreColors(G, -1, -1);
    M.DirtySquares = 0;
    M.RestoreColors(G, -1, -1);
    EXPECT_EQ(M.DirtySquares, 0u);
}

TEST_F(BoardFixture, HighlightColourEqualToLightKeepsTheHighlightPicture) {
    Globals.HighlightColor = Light;
    Input.pctGrid_MouseMove(2 * 8 + 3, ForcedHover); // a light square, as the keyboard shows it
    EXPECT_EQ(Picture(2, 3), PicHighlight);
    M.RestoreColors(G, -1, -1);
    EXPECT_EQ(Picture(2, 3), PicHighlight) << "its colour already matches, so it is left alone";
}

TEST_F(BoardFixture, WithoutImagesOnlyColoursShow) {
    Globals.UseImages = false;
    M.RestoreColors(G, -1, -1);
    for (const SquareControl& S : M.pctGrid) EXPECT_FALSE(S.Visible);
}

TEST_F(BoardFixture, Layout) {
    M.LayoutBoard(5280);
    EXPECT_EQ(M.pctGrid[0].Width, 600);
    EXPECT_EQ(M.pctGrid[0].Height, 600);
    EXPECT_EQ(M.pctGrid[63].Left, 240 + 7 * 600);
    EXPECT_EQ(M.pctGrid[63].Top, 4440);
    EXPECT_EQ(M.pctGrid[63].Top + 600 + 240, 5280) << "the same frame below the board";
    EXPECT_EQ(M.pctGrid[9].ImageWidth, 600);
    EXPECT_EQ(M.BackgroundSize, 5280);
    EXPECT_EQ(M.SquareAt(240 + 600 * 2 + 5, 240 + 600 * 3 + 5), 2 * 8 + 3);
    EXPECT_EQ(M.SquareAt(100, 100), -1);
}

TEST_F(BoardFixture, LayoutWithBordersUsesTheOuterSize) {
    Globals.UseBorders = true;
    M.RestoreColors(G, -1, -1);
    M.LayoutBoard(4800 + 480);
    EXPECT_EQ(M.pctGrid[0].Width, 600);
    EXPECT_EQ(M.pctGrid[8].Left, 240 + 600);
    EXPECT_EQ(M.pctGrid[9].ImageWidth, 600 - 30) << "the picture fills the inside";
}

TEST_F(BoardFixture, CentredPicturesKeepTheirSize) {
    M.LayoutBoard(5280);
    M.SetPictureSize(PicLight, 300, 200);
    Globals.ImagePositioning = 1;
    M.RestoreColors(G, -1, -1);
    const SquareControl& S = M.pctGrid[2 * 8 + 3];
    EXPECT_FALSE(S.Stretch);
    EXPECT_EQ(S.ImageWidth, 300);
    EXPECT_EQ(S.ImageLeft, 150);
    EXPECT_EQ(S.ImageTop, 200);
}

TEST_F(BoardFixture, HoverMethods) {
    Start(0, 0);
    Hover(1, 2);
    EXPECT_EQ(HighlightedSquares(), 0) << "method 0 highlights nothing";

    Start(0, 1);
    Hover(5, 5);
    EXPECT_EQ(Colour(5, 5), High) << "method 1: the square under the mouse";
    EXPECT_EQ(G.CursorX(), 5);
    Hover(6, 5);
    EXPECT_EQ(HighlightedSquares(), 1);

    Start(0, 2);
    Hover(1, 2);
    EXPECT_EQ(Colour(1, 2), High) << "method 2: a legal jump";
    Hover(3, 3);
    EXPECT_EQ(HighlightedSquares(), 0) << "a non-jump only removes the highlight";
    Hover(0, 0);
    EXPECT_EQ(HighlightedSquares(), 0) << "the knight's own square is visited";
}

TEST_F(BoardFixture, ChosenStartHighlightsEverySquareAndPlacesAnywhere) {
    Start(1, 0);
    Hover(6, 6);
    EXPECT_EQ(Colour(6, 6), High) << "before the first square every square is highlighted";
    Input.pctGrid_Click(6 * 8 + 6);
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_EQ(Colour(6, 6), Knight);
}

TEST_F(BoardFixture, ClicksThatDoNothing) {
    const struct { int X, Y; } Ignored[] = {{0, 0}, {3, 3}, {7, 7}};
    for (const auto& C : Ignored) {
        Input.pctGrid_Click(C.X * 8 + C.Y);
        EXPECT_EQ(G.TotalMoves(), 1) << C.X << "," << C.Y;
    }
    Input.pctGrid_Click(1 * 8 + 2);
    Input.pctGrid_Click(0 * 8 + 0); // visited
    EXPECT_EQ(G.TotalMoves(), 2);
    QuietScope Quiet(G);
    Input.pctGrid_Click(3 * 8 + 3); // a jump from B6, ignored while quiet
    EXPECT_EQ(G.TotalMoves(), 2);
}

TEST_F(BoardFixture, NoHoverAfterTheEndButKeysStillMove) {
    for (auto [X, Y] : std::vector<Square>{{1, 2}, {2, 0}}) { // A8 B6 C8 ... leaves (2,0)?
        Input.pctGrid_Click(X * 8 + Y);
    }
    // Block every open jump of the knight to end the game.
    MarkVisited(G, {{0, 1}, {1, 2}, {3, 2}, {4, 1}});
    ASSERT_TRUE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
    Globals.HighlightingMethod = 1;
    Hover(5, 5);
    EXPECT_EQ(HighlightedSquares(), 0);
    Key(39);
    EXPECT_EQ(G.CursorX(), 3);
    EXPECT_EQ(Colour(3, 0), High);
}

struct KeyCase {
    const char* Name;
    int Code;
    int16_t CursorX, CursorY; // before; -1 for no cursor
    int16_t KnightX, KnightY;
    bool KnightOnBoard;
    int16_t ExpectX, ExpectY; // -1 -1: nothing happens
};
void PrintTo(const KeyCase& C, std::ostream* Out) { *Out << C.Name; }

class KeyTable : public BoardFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, MovesTheCursor) {
    const KeyCase& C = GetParam();
    // A clean board with the knight where the case says: its preset first square, or a game
    // whose player has not chosen one yet.
    if (C.KnightOnBoard)
        Start(0, 2, C.KnightX, C.KnightY);
    else
        Start(1, 2);
    M.RestoreColors(G, -1, -1);
    G.SetCursor(C.CursorX, C.CursorY);
    Key(C.Code);
    if (C.ExpectX == -1) {
        EXPECT_EQ(HighlightedSquares(), 0) << C.Name;
        EXPECT_EQ(G.CursorX(), C.CursorX) << C.Name;
    } else {
        EXPECT_EQ(G.CursorX(), C.ExpectX) << C.Name;
        EXPECT_EQ(G.CursorY(), C.ExpectY) << C.Name;
        EXPECT_EQ(Colour(C.ExpectX, C.ExpectY), High) << C.Name;
        EXPECT_EQ(HighlightedSquares(), 1) << C.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"right", 39, 3, 4, 0, 0, true, 4, 4}, KeyCase{"pad 6", 102, 3, 4, 0, 0, true, 4, 4},
        KeyCase{"left", 37, 3, 4, 0, 0, true, 2, 4}, KeyCase{"pad 4", 100, 3, 4, 0, 0, true, 2, 4},
        KeyCase{"down", 40, 3, 4, 0, 0, true, 3, 5}, KeyCase{"pad 2", 98, 3, 4, 0, 0, true, 3, 5},
        KeyCase{"up", 38, 3, 4, 0, 0, true, 3, 3}, KeyCase{"pad 8", 104, 3, 4, 0, 0, true, 3, 3},
        KeyCase{"end", 35, 3, 4, 0, 0, true, 7, 4}, KeyCase{"home", 36, 3, 4, 0, 0, true, 0, 4},
        KeyCase{"page down", 34, 3, 4, 0, 0, true, 3, 7},
        KeyCase{"page up", 33, 3, 4, 0, 0, true, 3, 0},
        KeyCase{"right at the edge", 39, 7, 4, 0, 0, true, -1, -1},
        KeyCase{"end at the edge", 35, 7, 4, 0, 0, true, -1, -1},
        KeyCase{"left at the edge", 37, 0, 4, 5, 5, true, -1, -1},
        KeyCase{"up at the edge", 38, 3, 0, 5, 5, true, -1, -1},
        KeyCase{"page down at the edge", 34, 3, 7, 0, 0, true, -1, -1},
        KeyCase{"no cursor, knight in column 7", 39, -1, -1, 7, 2, true, -1, -1},
        KeyCase{"no cursor, knight in column 3", 39, -1, -1, 3, 2, true, 4, 2},
        KeyCase{"no knight: right starts at A8", 39, -1, -1, 0, 0, false, 0, 0},
        KeyCase{"no knight: down starts at A8", 40, -1, -1, 0, 0, false, 0, 0},
        KeyCase{"no knight: left refused", 37, -1, -1, 0, 0, false, -1, -1},
        KeyCase{"no knight: up refused", 38, -1, -1, 0, 0, false, -1, -1},
        KeyCase{"no knight: end on row 0", 35, -1, -1, 0, 0, false, 7, 0},
        KeyCase{"no knight: page down in column 0", 34, -1, -1, 0, 0, false, 0, 7},
        KeyCase{"a file letter waits for its digit", 'E', 3, 4, 0, 0, true, -1, -1},
        KeyCase{"a rank digit without a letter", '5', 3, 4, 0, 0, true, -1, -1},
        KeyCase{"another key", 90, 3, 4, 0, 0, true, -1, -1}));

TEST_F(BoardFixture, EnterAppliesTheCursorAndBackspaceUndoes) {
    Key(40); // cursor from A8 to A7 (0, 1): not a jump
    Key(13);
    EXPECT_EQ(G.TotalMoves(), 1);
    Key(39); // (1, 1)
    Key(40); // (1, 2): a jump
    Key(32);
    EXPECT_EQ(G.TotalMoves(), 2);
    EXPECT_EQ(G.CursorX(), 1);
    EXPECT_EQ(G.CursorY(), 2);
    Key(8);
    EXPECT_EQ(G.TotalMoves(), 1);
    Key(8); // Undo is unavailable now
    EXPECT_EQ(G.TotalMoves(), 1);
}

// ---------------------------------------------------------------- squares typed by name

struct TypedCase {
    const char* Name;
    int16_t StartingPosition; // 0 preset A8, 1 chosen by the player
    const char* Keys;         // letters and digits are their own codes; '>' is Right
    bool ForgetBetween;       // the wait for the digit runs out after the first key
    int16_t Moves;            // TotalMoves afterwards
    int16_t KnightX, KnightY; // afterwards (when a knight is placed)
};
void PrintTo(const TypedCase& C, std::ostream* Out) { *Out << C.Name; }

class TypedSquares : public BoardFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedSquares, PlayLikeEnterOnTheSquare) {
    const TypedCase& C = GetParam();
    Start(C.StartingPosition, 2);
    const int16_t CursorX = G.CursorX(), CursorY = G.CursorY();
    M.DirtySquares = 0;
    for (const char* K = C.Keys; *K; ++K) {
        Key(*K == '>' ? 39 : *K);
        if (C.ForgetBetween && K == C.Keys) Input.ForgetTypedFile();
    }
    EXPECT_EQ(G.TotalMoves(), C.Moves) << C.Name;
    EXPECT_FALSE(Input.AwaitingRank()) << C.Name;
    const bool Played = C.Moves != (C.StartingPosition == 1 ? 0 : 1);
    if (Played) {
        EXPECT_EQ(G.KnightX(), C.KnightX) << C.Name;
        EXPECT_EQ(G.KnightY(), C.KnightY) << C.Name;
        EXPECT_EQ(G.CursorX(), C.KnightX) << C.Name << ": the cursor stands on the knight";
        EXPECT_EQ(G.CursorY(), C.KnightY) << C.Name;
    } else if (std::string(C.Keys).find('>') == std::string::npos) {
        EXPECT_EQ(G.CursorX(), CursorX) << C.Name << ": a refused square moves nothing";
        EXPECT_EQ(G.CursorY(), CursorY) << C.Name;
        EXPECT_EQ(M.DirtySquares, 0u) << C.Name << ": nothing is repainted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedSquares,
    ::testing::Values(TypedCase{"a jump from A8", 0, "B6", false, 2, 1, 2},
                      TypedCase{"the other jump from A8", 0, "C7", false, 2, 2, 1},
                      TypedCase{"no jump", 0, "C6", false, 1, 0, 0},
                      TypedCase{"the knight's own square", 0, "A8", false, 1, 0, 0},
                      TypedCase{"a visited square", 0, "B6A8", false, 2, 1, 2},
                      TypedCase{"two moves", 0, "B6D5", false, 3, 3, 3},
                      TypedCase{"any first square to choose", 1, "E4", false, 1, 4, 4},
                      TypedCase{"a second letter replaces the first", 0, "CB6", false, 2, 1, 2},
                      TypedCase{"a letter whose wait ran out", 0, "B6", true, 1, 0, 0},
                      TypedCase{"another key between letter and digit", 0, "B>6", false, 1, 0, 0},
                      TypedCase{"a digit alone", 0, "6", false, 1, 0, 0}),
    [](const ::testing::TestParamInfo<TypedCase>& Info) {
        std::string Name = Info.param.Name;
        for (char& Ch : Name)
            if (!isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
        return Name;
    });

// Typed names on other boards: files beyond H, ranks of two digits. A "1" on a board of ten or
// more ranks waits for a second digit; Enter plays rank 1, and a wait that runs out plays
// nothing, so "A1" and "A10" are never taken for each other.
struct VariantTypedCase {
    const char* Name;
    int Width, Height;
    const char* Keys;     // letters and digits are their own codes; '|' is Enter, '~' the wait
    int PlayedX, PlayedY; // the first square chosen, -1 for none
    bool Awaiting;        // a name still waits for its digit afterwards
};
void PrintTo(const VariantTypedCase& C, std::ostream* Out) { *Out << C.Name; }

class VariantTypedSquares : public BoardFixture,
                            public ::testing::WithParamInterface<VariantTypedCase> {};

TEST_P(VariantTypedSquares, NameTheBoardsSquares) {
    const VariantTypedCase& C = GetParam();
    Start(1, 2); // the player chooses the first square: any square may be typed
    const auto V = Variant::Make(C.Width, C.Height, PresetLeaps(PieceKind::Knight));
    ASSERT_TRUE(V);
    ASSERT_TRUE(G.NewGameWithVariant(*V));
    M.SetBoardSize(C.Width, C.Height);
    for (const char* K = C.Keys; *K; ++K) {
        if (*K == '~')
            Input.ForgetTypedFile();
        else
            Key(*K == '|' ? 13 : *K);
    }
    if (C.PlayedX < 0) {
        EXPECT_EQ(G.TotalMoves(), 0) << "nothing played";
    } else {
        ASSERT_EQ(G.TotalMoves(), 1);
        EXPECT_EQ(G.KnightX(), C.PlayedX);
        EXPECT_EQ(G.KnightY(), C.PlayedY);
    }
    EXPECT_EQ(Input.AwaitingRank(), C.Awaiting);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, VariantTypedSquares,
    ::testing::Values(VariantTypedCase{"A10 on ten ranks", 10, 10, "A10", 0, 0, false},
                      VariantTypedCase{"A1 and Enter on ten ranks", 10, 10, "A1|", 0, 9, false},
                      VariantTypedCase{"A1 waits on ten ranks", 10, 10, "A1", -1, -1, true},
                      VariantTypedCase{"A1 whose wait ran out", 10, 10, "A1~", -1, -1, false},
                      VariantTypedCase{"A1 then a digit of no rank", 10, 10, "A19|", 0, 9, false},
                      VariantTypedCase{"A2 at once on ten ranks", 10, 10, "A2", 0, 8, false},
                      VariantTypedCase{"a file beyond H", 10, 10, "J5", 9, 5, false},
                      VariantTypedCase{"a file beyond the board", 10, 10, "K5", -1, -1, false},
                      VariantTypedCase{"A1 at once on seven ranks", 12, 7, "A1", 0, 6, false},
                      VariantTypedCase{"the twelfth file", 12, 7, "L3", 11, 4, false},
                      VariantTypedCase{"a rank beyond the board", 12, 7, "A8", -1, -1, true},
                      VariantTypedCase{"P16 on 16x16", 16, 16, "P16", 15, 0, false},
                      VariantTypedCase{"A0 is no rank", 16, 16, "A0", -1, -1, true}),
    [](const ::testing::TestParamInfo<VariantTypedCase>& Info) {
        std::string Name = Info.param.Name;
        for (char& Ch : Name)
            if (!isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
        return Name;
    });

// A name of two digits forgets its "1" once played (or once its wait ran out): Enter then
// plays the cursor's square again, as it does after any other name.
TEST_F(BoardFixture, EnterPlaysTheCursorAfterANameOfTwoDigits) {
    for (const char* Then : {"", "a1~"}) {
        SCOPED_TRACE(Then);
        ASSERT_TRUE(G.NewGameWithVariant(*Variant::Make(10, 10, PresetLeaps(PieceKind::Knight))));
        M.SetBoardSize(10, 10);
        for (const char* K = "B8C10"; *K; ++K) Key(*K);
        ASSERT_EQ(G.TotalMoves(), 3);
        for (const char* K = Then; *K; ++K) {
            if (*K == '~')
                Input.ForgetTypedFile();
            else
                Key(*K >= 'a' ? *K - 'a' + 'A' : *K);
        }
        ASSERT_EQ(G.TotalMoves(), 3);
        // From C10 the cursor goes to D8, a jump, and Enter plays it.
        for (const int Code : {39, 40, 40}) Key(Code); // Right, Down, Down
        ASSERT_EQ(G.CursorX(), 3);
        ASSERT_EQ(G.CursorY(), 2);
        Key(13);
        EXPECT_EQ(G.TotalMoves(), 4);
        EXPECT_EQ(G.KnightX(), 3);
        EXPECT_EQ(G.KnightY(), 2);
        Start(0, 2);
    }
}

TEST_F(BoardFixture, TypedSquaresAreRefusedWhileTheProgramPlays) {
    QuietScope Quiet(G);
    Key('B');
    Key('6');
    EXPECT_EQ(G.TotalMoves(), 1);
    EXPECT_FALSE(Input.PlaySquare(1 * 8 + 2));
    Quiet.End();
    EXPECT_TRUE(Input.PlaySquare(1 * 8 + 2));
    EXPECT_EQ(G.TotalMoves(), 2);
}

// ---------------------------------------------------------------- what a square says

TEST_F(BoardFixture, SquareStatesFollowMovesUndoAndRedo) {
    const auto Says = [this](int X, int Y) { return SquareStateText(SquareState(G, X * 8 + Y)); };
    EXPECT_EQ(Says(0, 0), "knight");
    EXPECT_EQ(Says(1, 2), "open jump");
    EXPECT_EQ(Says(2, 1), "open jump");
    EXPECT_EQ(Says(7, 7), "unvisited");
    Input.PlaySquare(1 * 8 + 2); // B6
    Input.PlaySquare(3 * 8 + 3); // D5
    EXPECT_EQ(Says(0, 0), "visited, move 1");
    EXPECT_EQ(Says(1, 2), "visited, move 2");
    EXPECT_EQ(Says(3, 3), "knight");
    EXPECT_EQ(Says(2, 1), "open jump") << "C7 is a jump from D5 too";
    EXPECT_EQ(Says(1, 1), "unvisited") << "B7 is no jump from D5";
    G.mnuEditUndo_Click();
    EXPECT_EQ(Says(3, 3), "open jump") << "taken back";
    EXPECT_EQ(Says(1, 2), "knight");
    G.mnuEditRedo_Click();
    EXPECT_EQ(Says(3, 3), "knight");
    EXPECT_EQ(Says(1, 2), "visited, move 2");

    int16_t All[Variant::MaxSquares];
    SquareStates(G, All);
    for (int Index = 0; Index < 64; ++Index)
        EXPECT_EQ(All[Index], SquareState(G, Index)) << "square " << Index;
}

TEST_F(BoardFixture, BeforeTheFirstSquareEverySquareIsUnvisited) {
    Start(1, 2);
    for (int Index = 0; Index < 64; ++Index)
        EXPECT_EQ(SquareStateText(SquareState(G, Index)), "unvisited") << "square " << Index;
}

namespace {

// A piece's picture is the knight's named with the piece's word, in the file's name only; the
// knight keeps its own, and a name without "Knight" gives none of the piece's own.
TEST(PiecePictureName, TheKnightsPictureNamedForThePiece) {
    const struct {
        const char* Knight;
        PieceKind Piece;
        const char* Expected;
    } Cases[] = {
        {"Wood Knight.gif", PieceKind::Knight, "Wood Knight.gif"},
        {"Wood Knight.gif", PieceKind::Camel, "Wood Camel.gif"},
        {"Wood Knight.gif", PieceKind::Zebra, "Wood Zebra.gif"},
        {"Wood Knight.gif", PieceKind::Giraffe, "Wood Giraffe.gif"},
        {"Wood Knight.gif", PieceKind::Star, "Wood Star.gif"},
        {"Wood Knight.gif", PieceKind::Custom, "Wood Piece.gif"},
        {"/home/a/Knight/Knight Knight.png", PieceKind::Zebra, "/home/a/Knight/Knight Zebra.png"},
        {"/home/a/Knight/mine.png", PieceKind::Zebra, ""},
        {"mine.png", PieceKind::Star, ""},
        {"mine.png", PieceKind::Knight, "mine.png"},
        {"", PieceKind::Zebra, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(PiecePictureName(C.Knight, C.Piece), C.Expected)
            << C.Knight << " " << static_cast<int>(C.Piece);
}

} // namespace
