// SPDX-License-Identifier: GPL-3.0-or-later
// WindowPlacement: the stored placement, pulling onto the screen, centring over the main
// window, docking beside it. Sums are taken in 64 bits and results held within int.
#include "shared/WindowPlacement.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

using Wide = int64_t;

int Fit(Wide Value) {
    if (Value > INT_MAX) return INT_MAX;
    if (Value < INT_MIN) return INT_MIN;
    return static_cast<int>(Value);
}

// Within [Low, High], with Low and High in twips.
bool Within(int Value, Wide Low, Wide High) { return Value >= Low && Value <= High; }

} // namespace

StoredPlacement UsablePlacement(StoredPlacement S, int TwipsPerPixel, int MinimumSize) {
    const Wide Tpp = TwipsPerPixel > 0 ? TwipsPerPixel : 1;
    const Wide Farthest = Wide{FarthestPositionPixels} * Tpp;
    const Wide Largest = Wide{LargestScreenPixels} * Tpp;
    if (S.HasLeft && !Within(S.Left, -Farthest, Farthest)) S.HasLeft = false;
    if (S.HasTop && !Within(S.Top, -Farthest, Farthest)) S.HasTop = false;
    if (S.HasWidth && !Within(S.Width, MinimumSize, Largest)) S.HasWidth = false;
    if (S.HasHeight && !Within(S.Height, MinimumSize, Largest)) S.HasHeight = false;
    if (S.HasState && !Within(S.State, WindowStateNormal, WindowStateMaximized)) S.HasState = false;
    return S;
}

WindowRect PlaceStoredWindow(const StoredPlacement& Stored, WindowRect W, int ScreenW,
                             int ScreenH) {
    W.Left = Stored.HasLeft ? Stored.Left : Fit(Wide{ScreenW} / 2 - Wide{W.Width} / 2);
    W.Top = Stored.HasTop ? Stored.Top : Fit(Wide{ScreenH} / 2 - Wide{W.Height} / 2);
    if (Stored.HasHeight) W.Height = Stored.Height;
    if (Stored.HasWidth) W.Width = Stored.Width;
    return PullOntoScreen(W, ScreenW, ScreenH);
}

WindowRect PullOntoScreen(WindowRect W, int ScreenW, int ScreenH) {
    if (Wide{W.Left} + W.Width > ScreenW) W.Left = Fit(Wide{ScreenW} - W.Width);
    if (Wide{W.Top} + W.Height > ScreenH) W.Top = Fit(Wide{ScreenH} - W.Height);
    if (W.Left < 0) W.Left = 0;
    if (W.Top < 0) W.Top = 0;
    return W;
}

WindowRect CenterFormOverGame(WindowRect Main, WindowRect Form, int FormInnerWidth,
                              int FormInnerHeight, int ScreenW, int ScreenH) {
    Wide Left = Wide{Main.Width} / 2 - Wide{Form.Width} / 2 + Main.Left;
    Wide Top = Wide{Main.Height} / 2 - Wide{Form.Height} / 2 + Main.Top;

    // Title bar and lower edge, less one side edge.
    const Wide Frame =
        (Wide{Form.Height} - FormInnerHeight) - (Wide{Form.Width} - FormInnerWidth) / 2;
    if (Top + Form.Height + Frame > ScreenH) Top = Wide{ScreenH} - Form.Height - Frame;
    if (Left + Form.Width > ScreenW) Left = Wide{ScreenW} - Form.Width;

    if (Top < 0) Top = 0;
    if (Left < 0) Left = 0;
    Form.Left = Fit(Left);
    Form.Top = Fit(Top);
    return Form;
}

WindowRect WithFrameLike(WindowRect Form, int FormInnerWidth, int FormInnerHeight,
                         WindowRect Framed, WindowRect FramedInner) {
    if (Form.Width > FormInnerWidth || Form.Height > FormInnerHeight) return Form;
    const Wide Across = std::max<Wide>(Wide{Framed.Width} - FramedInner.Width, 0);
    const Wide Title = std::max<Wide>(Wide{FramedInner.Top} - Framed.Top, 0);
    Form.Width = Fit(Wide{FormInnerWidth} + Across);
    Form.Height = Fit(Wide{FormInnerHeight} + Title + Across / 2);
    return Form;
}

DockResult DockBeside(WindowRect Main, int MainState, int MainInnerWidth, int MainInnerHeight,
                      WindowRect Tool, int ToolInnerHeight, int ScreenW, int ScreenH,
                      int MainInsideTop) {
    DockResult R;
    const bool Normal = MainState == WindowStateNormal;
    const bool Maximized = MainState == WindowStateMaximized;

    // A normal main window is first brought fully onto the screen; that move is not undone.
    if (Normal) {
        if (Wide{Main.Top} + Main.Height > ScreenH) Main.Top = Fit(Wide{ScreenH} - Main.Height);
        if (Wide{Main.Left} + Main.Width > ScreenW) Main.Left = Fit(Wide{ScreenW} - Main.Width);
        if (Main.Top < 0) Main.Top = 0;
        if (Main.Left < 0) Main.Left = 0;
    }

    // Level with the top of the main window, or of its client area when maximised.
    if (Maximized && MainInsideTop >= 0)
        Tool.Top = Fit(Wide{Main.Top} + MainInsideTop);
    else if (Maximized)
        Tool.Top = Fit(Wide{Main.Top} + (Wide{Main.Height} - MainInnerHeight) -
                       (Wide{Main.Width} - MainInnerWidth) / 2);
    else
        Tool.Top = Main.Top;
    Tool.Left = Fit(Wide{Main.Left} + Main.Width);

    if (Wide{Tool.Left} + Tool.Width > ScreenW) {
        if (Maximized) {
            Tool.Left = Fit(Wide{ScreenW} - Tool.Width);
        } else if (Normal) {
            R.MainLeftSaved = true;
            R.SavedLeft = Main.Left;
            const Wide Left = Wide{ScreenW} - Main.Width - Tool.Width;
            if (Left < 0) {
                // Both do not fit side by side: the main window goes to the left edge and the
                // tool window to the right edge, overlapping it.
                Main.Left = 0;
                Tool.Left = Fit(Wide{ScreenW} - Tool.Width);
            } else {
                Main.Left = Fit(Left);
                Tool.Left = Fit(Wide{Main.Left} + Main.Width);
            }
        }
    }

    if (Normal && Wide{Tool.Top} + Tool.Height > ScreenH) {
        R.MainTopSaved = true;
        R.SavedTop = Main.Top;
        Wide Top;
        if (Tool.Height <= Main.Height)
            Top = Wide{ScreenH} - Main.Height;
        else
            Top = Wide{ScreenH} - Tool.Height - (Wide{Tool.Height} - ToolInnerHeight);
        // A window taller than the screen keeps its title bar on the screen.
        if (Top < 0) Top = 0;
        Main.Top = Fit(Top);
        Tool.Top = Main.Top;
    }

    R.Main = Main;
    R.Tool = Tool;
    return R;
}
