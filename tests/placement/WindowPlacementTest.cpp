// SPDX-License-Identifier: GPL-3.0-or-later
// Window placement arithmetic: pulling the main window onto the screen, centring a dialog over
// it, docking a tool window beside it. Sizes below are twips; 28800 x 16200 is 1920 x 1080.
#include <gtest/gtest.h>

#include <ostream>

#include "shared/WindowPlacement.h"

static bool operator==(const WindowRect& A, const WindowRect& B) {
    return A.Left == B.Left && A.Top == B.Top && A.Width == B.Width && A.Height == B.Height;
}

static void PrintTo(const WindowRect& R, std::ostream* Out) {
    *Out << "{" << R.Left << ", " << R.Top << ", " << R.Width << " x " << R.Height << "}";
}

namespace {

constexpr int ScreenW = 28800;
constexpr int ScreenH = 16200;

// The main window at its design size: client area 6510 x 6510, frame 60 per side, title bar
// and menu 735.
constexpr int MainW = 6630;
constexpr int MainH = 7305;
constexpr int MainInnerW = 6510;
constexpr int MainInnerH = 6510;

TEST(PullOntoScreen, BringsEdgesBackInTheRightOrder) {
    struct Case {
        const char* Name;
        WindowRect Stored;
        int SW, SH;
        WindowRect Expected;
    };
    // clang-format off
    const Case Cases[] = {
        {"inside stays", {1000, 2000, MainW, MainH}, ScreenW, ScreenH, {1000, 2000, MainW, MainH}},
        {"off the right edge ends at it", {25000, 2000, MainW, MainH}, ScreenW, ScreenH,
         {ScreenW - MainW, 2000, MainW, MainH}},
        {"off the bottom edge ends at it", {1000, 12000, MainW, MainH}, ScreenW, ScreenH,
         {1000, ScreenH - MainH, MainW, MainH}},
        {"off both edges", {30000, 20000, MainW, MainH}, ScreenW, ScreenH,
         {ScreenW - MainW, ScreenH - MainH, MainW, MainH}},
        {"negative becomes 0", {-300, -45, MainW, MainH}, ScreenW, ScreenH, {0, 0, MainW, MainH}},
        // The right edge is tested first, so a window wider than the screen keeps its left
        // edge (and title bar) on the screen rather than its right edge.
        {"wider and taller than the screen", {100, 50, 12000, 9000}, 9600, 7200,
         {0, 0, 12000, 9000}},
        {"exactly at the edges stays", {ScreenW - MainW, ScreenH - MainH, MainW, MainH},
         ScreenW, ScreenH, {ScreenW - MainW, ScreenH - MainH, MainW, MainH}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(PullOntoScreen(C.Stored, C.SW, C.SH), C.Expected);
    }
}

TEST(CenterFormOverGame, CentresAndKeepsTheFormOnTheScreen) {
    struct Case {
        const char* Name;
        WindowRect Main;
        WindowRect Form; // Left and Top are ignored
        int InnerW, InnerH;
        int ExpectedLeft, ExpectedTop;
    };
    // Form 5000 x 4000 with inner 4880 x 3600: frame = 400 - 120 / 2 = 340.
    // clang-format off
    const Case Cases[] = {
        {"centred over the main window", {1000, 1000, MainW, MainH}, {0, 0, 5000, 4000},
         4880, 3600, 3315 - 2500 + 1000, 3652 - 2000 + 1000},
        // Below the main window there is no room: the lower edge plus the frame height stays
        // on the screen.
        {"taller than the space below", {1000, 10000, MainW, MainH}, {0, 0, 5000, 6000},
         4880, 5600, 1815, ScreenH - 6000 - 340},
        {"off the right edge", {25000, 1000, MainW, MainH}, {0, 0, 5000, 4000},
         4880, 3600, ScreenW - 5000, 2652},
        {"larger than the main window at the top left", {0, 0, MainW, MainH}, {0, 0, 9000, 9000},
         8880, 8600, 0, 0},
        {"taller than the screen keeps its top on it", {1000, 1000, MainW, MainH},
         {0, 0, 5000, 17000}, 4880, 16600, 1815, 0},
        // Odd sizes: halves are dropped, (5001 - 4880) / 2 = 60.
        {"odd sizes use whole twips", {1001, 10001, 6631, 7305}, {0, 0, 5001, 6001},
         4880, 5600, 3315 - 2500 + 1001, ScreenH - 6001 - (401 - 60)},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const WindowRect Placed =
            CenterFormOverGame(C.Main, C.Form, C.InnerW, C.InnerH, ScreenW, ScreenH);
        EXPECT_EQ(Placed.Left, C.ExpectedLeft);
        EXPECT_EQ(Placed.Top, C.ExpectedTop);
        EXPECT_EQ(Placed.Width, C.Form.Width);
        EXPECT_EQ(Placed.Height, C.Form.Height);
    }
}

// A dialog that has never been shown has no frame yet; it takes the main window's side edges
// and title bar, and a lower edge like a side edge, so that it is centred as it will be seen.
TEST(WithFrameLike, AnUnframedFormTakesTheFrameOfAFramedWindow) {
    // The main window: 15 twips at each side, a 300-twip title bar and a 75-twip lower edge
    // that holds a resize grip.
    const WindowRect Main{1000, 1000, 6630, 7305};
    const WindowRect MainInner{1015, 1300, 6600, 6930};
    struct Case {
        const char* Name;
        WindowRect Form;
        int InnerW, InnerH;
        WindowRect Framed, FramedInner;
        int ExpectedW, ExpectedH;
    };
    // clang-format off
    const Case Cases[] = {
        {"not framed yet: sides, title bar and a lower edge like a side", {5, 6, 4880, 3600},
         4880, 3600, Main, MainInner, 4880 + 30, 3600 + 300 + 15},
        {"framed already: its own frame", {5, 6, 5000, 3900}, 4880, 3600, Main, MainInner,
         5000, 3900},
        {"a frame known in one direction only is its own", {5, 6, 4880, 3700}, 4880, 3600,
         Main, MainInner, 4880, 3700},
        {"no window manager: no frame to copy", {5, 6, 4880, 3600}, 4880, 3600,
         {1000, 1000, 6600, 6930}, {1000, 1000, 6600, 6930}, 4880, 3600},
        {"negative margins count as none", {5, 6, 4880, 3600}, 4880, 3600,
         {1000, 1000, 6570, 6930}, {1015, 900, 6600, 6930}, 4880, 3600},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const WindowRect R = WithFrameLike(C.Form, C.InnerW, C.InnerH, C.Framed, C.FramedInner);
        EXPECT_EQ(R.Width, C.ExpectedW);
        EXPECT_EQ(R.Height, C.ExpectedH);
        EXPECT_EQ(R.Left, C.Form.Left);
        EXPECT_EQ(R.Top, C.Form.Top);
    }

    // Centred before it is framed, the dialog's outer top-left is where centring it framed
    // puts it.
    const WindowRect Seen{0, 0, 4880 + 30, 3600 + 315};
    const WindowRect Before =
        CenterFormOverGame(Main, WithFrameLike({0, 0, 4880, 3600}, 4880, 3600, Main, MainInner),
                           4880, 3600, ScreenW, ScreenH);
    const WindowRect After = CenterFormOverGame(Main, Seen, 4880, 3600, ScreenW, ScreenH);
    EXPECT_EQ(Before.Left, After.Left);
    EXPECT_EQ(Before.Top, After.Top);
}

TEST(DockBeside, PlacesTheToolWindowAndMovesTheMainWindowOnlyWhenNeeded) {
    struct Case {
        const char* Name;
        WindowRect Main;
        int State;
        int InnerW, InnerH;
        WindowRect Tool; // Left and Top are ignored
        int ToolInnerH;
        int SW, SH;
        DockResult Expected;
    };
    const WindowRect Tool{0, 0, 3500, 5000};
    const int ToolInner = 4600;
    const WindowRect TallTool{0, 0, 3500, 9000};
    const int TallInner = 8600;
    // A maximised main window: 795 of title bar, menu and lower edge, 60 at each side.
    const WindowRect Maxed{0, 0, ScreenW, 15600};
    const int MaxInnerW = ScreenW - 120;
    const int MaxInnerH = 15600 - 795;
    // clang-format off
    const Case Cases[] = {
        {"normal with room: beside the right edge, level with the top",
         {1000, 1000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         Tool, ToolInner, ScreenW, ScreenH,
         {{1000, 1000, MainW, MainH}, {7630, 1000, 3500, 5000}, false, -1, false, -1}},
        {"normal near the right edge: the main window moves left and its left is saved",
         {20000, 1000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         Tool, ToolInner, ScreenW, ScreenH,
         {{ScreenW - MainW - 3500, 1000, MainW, MainH}, {ScreenW - 3500, 1000, 3500, 5000},
          true, 20000, false, -1}},
        {"normal, both wider than the screen: main at 0, tool at the right edge",
         {1000, 1000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         Tool, ToolInner, 9000, ScreenH,
         {{0, 1000, MainW, MainH}, {9000 - 3500, 1000, 3500, 5000}, true, 1000, false, -1}},
        {"normal partly off the screen: pulled on, and that move is not saved",
         {-500, -200, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         Tool, ToolInner, ScreenW, ScreenH,
         {{0, 0, MainW, MainH}, {MainW, 0, 3500, 5000}, false, -1, false, -1}},
        {"maximised: tool at the screen's right edge, level with the client area",
         Maxed, WindowStateMaximized, MaxInnerW, MaxInnerH,
         Tool, ToolInner, ScreenW, ScreenH,
         {Maxed, {ScreenW - 3500, 795 - 60, 3500, 5000}, false, -1, false, -1}},
        {"maximised: a tool taller than the room below does not move the main window",
         Maxed, WindowStateMaximized, MaxInnerW, MaxInnerH,
         {0, 0, 3500, 16000}, 15600, ScreenW, ScreenH,
         {Maxed, {ScreenW - 3500, 735, 3500, 16000}, false, -1, false, -1}},
        {"minimised: nothing is pulled or moved",
         {26000, 15000, MainW, MainH}, WindowStateMinimized, MainInnerW, MainInnerH,
         Tool, ToolInner, ScreenW, ScreenH,
         {{26000, 15000, MainW, MainH}, {26000 + MainW, 15000, 3500, 5000}, false, -1, false, -1}},
        {"bottom edge, tool taller than the main window: both move up, top saved",
         {1000, 8000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         TallTool, TallInner, ScreenW, ScreenH,
         {{1000, ScreenH - 9000 - 400, MainW, MainH}, {7630, ScreenH - 9000 - 400, 3500, 9000},
          false, -1, true, 8000}},
        {"right and bottom edges together: both saved",
         {22000, 8000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         TallTool, TallInner, ScreenW, ScreenH,
         {{ScreenW - MainW - 3500, 6800, MainW, MainH}, {ScreenW - 3500, 6800, 3500, 9000},
          true, 22000, true, 8000}},
        // On a screen lower than the main window, a main window at least as tall as the tool
        // goes to the bottom edge, but never above the top of the screen.
        {"screen lower than the main window: top stays at 0",
         {1000, 0, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         {0, 0, 3500, 7200}, 6800, ScreenW, 7000,
         {{1000, 0, MainW, MainH}, {7630, 0, 3500, 7200}, false, -1, true, 0}},
        // 3840 pixels wide: a left edge past 32767 twips is saved whole.
        {"wide screen: a large left edge is saved exactly",
         {50000, 1000, MainW, MainH}, WindowStateNormal, MainInnerW, MainInnerH,
         Tool, ToolInner, 57600, 32400,
         {{57600 - MainW - 3500, 1000, MainW, MainH}, {57600 - 3500, 1000, 3500, 5000},
          true, 50000, false, -1}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const DockResult R =
            DockBeside(C.Main, C.State, C.InnerW, C.InnerH, C.Tool, C.ToolInnerH, C.SW, C.SH);
        EXPECT_EQ(R.Main, C.Expected.Main);
        EXPECT_EQ(R.Tool, C.Expected.Tool);
        EXPECT_EQ(R.MainLeftSaved, C.Expected.MainLeftSaved);
        if (C.Expected.MainLeftSaved) {
            EXPECT_EQ(R.SavedLeft, C.Expected.SavedLeft);
        }
        EXPECT_EQ(R.MainTopSaved, C.Expected.MainTopSaved);
        if (C.Expected.MainTopSaved) {
            EXPECT_EQ(R.SavedTop, C.Expected.SavedTop);
        }
    }
}

// A maximised main window whose frame has side edges but no lower edge: the tool window is
// level with the inside the frame reports, not 60 twips above it over the menu bar.
TEST(DockBeside, AMaximisedWindowsInsideIsTakenFromItsFrame) {
    const WindowRect Maxed{0, 0, ScreenW, 15600};
    const int InsideTop = 330; // the title bar; the menu bar begins here
    const DockResult R = DockBeside(Maxed, WindowStateMaximized, ScreenW - 120, 15600 - InsideTop,
                                    {0, 0, 3500, 5000}, 4600, ScreenW, ScreenH, InsideTop);
    EXPECT_EQ(R.Tool.Top, InsideTop);
    EXPECT_EQ(R.Tool.Left, ScreenW - 3500);
    const DockResult Guessed =
        DockBeside(Maxed, WindowStateMaximized, ScreenW - 120, 15600 - InsideTop,
                   {0, 0, 3500, 5000}, 4600, ScreenW, ScreenH);
    EXPECT_EQ(Guessed.Tool.Top, InsideTop - 60) << "the sizes alone guess a lower edge";
}

// The stored placement at start-up: values no screen can show are treated as missing, so
// the window opens at its design size, centred; everything else is placed and pulled on.
TEST(PlaceStoredWindow, IgnoresWhatNoScreenCanShowAndPlacesTheRest) {
    constexpr int Tpp = 15, Minimum = 2800;
    constexpr int Farthest = FarthestPositionPixels * Tpp; // 491505
    constexpr int Largest = LargestScreenPixels * Tpp;     // 122880
    constexpr int CentredLeft = ScreenW / 2 - MainW / 2, CentredTop = ScreenH / 2 - MainH / 2;
    const WindowRect Design{0, 0, MainW, MainH};
    const WindowRect Centred{CentredLeft, CentredTop, MainW, MainH};
    struct Case {
        const char* Name;
        StoredPlacement Stored;
        WindowRect Expected;
    };
    const auto Left = [](int V) {
        StoredPlacement S;
        S.HasLeft = true;
        S.Left = V;
        return S;
    };
    const auto Top = [](int V) {
        StoredPlacement S;
        S.HasTop = true;
        S.Top = V;
        return S;
    };
    const auto Width = [](int V) {
        StoredPlacement S;
        S.HasWidth = true;
        S.Width = V;
        return S;
    };
    const auto Height = [](int V) {
        StoredPlacement S;
        S.HasHeight = true;
        S.Height = V;
        return S;
    };
    const auto Size = [](int W, int H) {
        StoredPlacement S;
        S.HasWidth = S.HasHeight = true;
        S.Width = W;
        S.Height = H;
        return S;
    };
    StoredPlacement All;
    All.HasLeft = All.HasTop = All.HasWidth = All.HasHeight = true;
    All.Left = 2147483000, All.Top = -2147483647 - 1, All.Width = 2147483647, All.Height = -5;
    StoredPlacement Usual;
    Usual.HasLeft = Usual.HasTop = Usual.HasWidth = Usual.HasHeight = true;
    Usual.Left = 1500, Usual.Top = 1200, Usual.Width = 7000, Usual.Height = 7600;
    // clang-format off
    const Case Cases[] = {
        {"nothing stored: centred at the design size", {}, Centred},
        {"a usual placement is kept", Usual, {1500, 1200, 7000, 7600}},
        {"32-bit extremes everywhere", All, Centred},
        {"left near 2^31", Left(2147483000), Centred},
        {"left 2^31 - 1", Left(2147483647), Centred},
        {"left -2^31", Left(-2147483647 - 1), Centred},
        {"top near 2^31", Top(2147483000), Centred},
        {"left just past the farthest position", Left(Farthest + 1), Centred},
        {"left at the farthest position is pulled back", Left(Farthest),
         {ScreenW - MainW, CentredTop, MainW, MainH}},
        {"left 32767 is pulled back", Left(32767), {ScreenW - MainW, CentredTop, MainW, MainH}},
        {"left -32768 becomes 0", Left(-32768), {0, CentredTop, MainW, MainH}},
        {"left 65535 is pulled back", Left(65535), {ScreenW - MainW, CentredTop, MainW, MainH}},
        {"left 0", Left(0), {0, CentredTop, MainW, MainH}},
        {"width 1", Width(1), Centred},
        {"width 0", Width(0), Centred},
        {"width -5", Width(-5), Centred},
        {"height 1", Height(1), Centred},
        {"height -2^31", Height(-2147483647 - 1), Centred},
        {"width just under the smallest window", Width(Minimum - 1), Centred},
        {"the smallest window is kept", Width(Minimum), {CentredLeft, CentredTop, Minimum, MainH}},
        {"99999999 square", Size(99999999, 99999999), Centred},
        {"height near 2^31", Height(2147483000), Centred},
        {"larger than any screen", Size(Largest + 1, Largest + 1), Centred},
        // 32767 and 65535 twips are 2184 and 4369 pixels: screens exist that show them.
        {"16-bit sizes are windows larger than this screen", Size(32767, 65535),
         {0, 0, 32767, 65535}},
        {"65536 square (a 4369-pixel window) is kept", Size(65536, 65536),
         {0, 0, 65536, 65536}},
        {"the largest size some screen can show", Size(Largest, Largest),
         {0, 0, Largest, Largest}},
    };
    // clang-format on
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const StoredPlacement Usable = UsablePlacement(C.Stored, Tpp, Minimum);
        EXPECT_EQ(PlaceStoredWindow(Usable, Design, ScreenW, ScreenH), C.Expected);
    }
}

TEST(PlaceStoredWindow, AStateOtherThanTheThreeIsIgnored) {
    for (const int State : {-1, 3, 2147483647}) {
        StoredPlacement S;
        S.HasState = true;
        S.State = State;
        EXPECT_FALSE(UsablePlacement(S, 15, 2800).HasState) << State;
    }
    for (const int State : {WindowStateNormal, WindowStateMinimized, WindowStateMaximized}) {
        StoredPlacement S;
        S.HasState = true;
        S.State = State;
        EXPECT_TRUE(UsablePlacement(S, 15, 2800).HasState) << State;
    }
}

// Whatever the windows' numbers, the arithmetic itself never overflows (the sanitised build
// stops on signed overflow) and results stay on the screen's side of the limits.
TEST(WindowPlacementArithmetic, ExtremeValuesDoNotOverflow) {
    constexpr int Max = 2147483647, Min = -2147483647 - 1;
    const WindowRect Extremes[] = {
        {Max, Max, Max, Max},
        {Min, Min, Max, Max},
        {Max, Min, Min, Max},
        {2147483000, 0, 6510, 7305},
    };
    for (const WindowRect& W : Extremes) {
        const WindowRect Pulled = PullOntoScreen(W, ScreenW, ScreenH);
        EXPECT_GE(Pulled.Left, 0);
        EXPECT_GE(Pulled.Top, 0);
        const WindowRect Form = CenterFormOverGame(W, W, Min, Max, ScreenW, ScreenH);
        EXPECT_GE(Form.Left, 0);
        EXPECT_GE(Form.Top, 0);
        for (const int State : {WindowStateNormal, WindowStateMaximized}) {
            const DockResult R = DockBeside(W, State, Min, Max, W, Min, ScreenW, ScreenH);
            EXPECT_GE(R.Main.Left, State == WindowStateNormal ? 0 : Min);
        }
    }
    // Margins larger than an int add up to the largest size, not to a wrapped negative one.
    const WindowRect Framed =
        WithFrameLike({0, 0, 9, 9}, Max, Max, {Min, Min, Max, Max}, {Max, Max, Min, Min});
    EXPECT_EQ(Framed.Width, Max);
    EXPECT_EQ(Framed.Height, Max);
    EXPECT_EQ(PullOntoScreen({2147483000, 0, 6510, 7305}, ScreenW, ScreenH).Left, ScreenW - 6510);
}

} // namespace
