// WindowPlacement: pulling onto the screen, centring over the main window, docking beside it.
#include "shared/WindowPlacement.h"

WindowRect PullOntoScreen(WindowRect W, int ScreenW, int ScreenH) {
    if (W.Left + W.Width > ScreenW) W.Left = ScreenW - W.Width;
    if (W.Top + W.Height > ScreenH) W.Top = ScreenH - W.Height;
    if (W.Left < 0) W.Left = 0;
    if (W.Top < 0) W.Top = 0;
    return W;
}

WindowRect CenterFormOverGame(WindowRect Main, WindowRect Form, int FormInnerWidth,
                              int FormInnerHeight, int ScreenW, int ScreenH) {
    Form.Left = Main.Width / 2 - Form.Width / 2 + Main.Left;
    Form.Top = Main.Height / 2 - Form.Height / 2 + Main.Top;

    // Title bar and lower edge, less one side edge.
    const int Frame = (Form.Height - FormInnerHeight) - (Form.Width - FormInnerWidth) / 2;
    if (Form.Top + Form.Height + Frame > ScreenH) Form.Top = ScreenH - Form.Height - Frame;
    if (Form.Left + Form.Width > ScreenW) Form.Left = ScreenW - Form.Width;

    if (Form.Top < 0) Form.Top = 0;
    if (Form.Left < 0) Form.Left = 0;
    return Form;
}

DockResult DockBeside(WindowRect Main, int MainState, int MainInnerWidth, int MainInnerHeight,
                      WindowRect Tool, int ToolInnerHeight, int ScreenW, int ScreenH) {
    DockResult R;
    const bool Normal = MainState == WindowStateNormal;
    const bool Maximized = MainState == WindowStateMaximized;

    // A normal main window is first brought fully onto the screen; that move is not undone.
    if (Normal) {
        if (Main.Top + Main.Height > ScreenH) Main.Top = ScreenH - Main.Height;
        if (Main.Left + Main.Width > ScreenW) Main.Left = ScreenW - Main.Width;
        if (Main.Top < 0) Main.Top = 0;
        if (Main.Left < 0) Main.Left = 0;
    }

    // Level with the top of the main window, or of its client area when maximised.
    if (Maximized)
        Tool.Top = Main.Top + (Main.Height - MainInnerHeight) - (Main.Width - MainInnerWidth) / 2;
    else
        Tool.Top = Main.Top;
    Tool.Left = Main.Left + Main.Width;

    if (Tool.Left + Tool.Width > ScreenW) {
        if (Maximized) {
            Tool.Left = ScreenW - Tool.Width;
        } else if (Normal) {
            R.MainLeftSaved = true;
            R.SavedLeft = Main.Left;
            Main.Left = ScreenW - Main.Width - Tool.Width;
            if (Main.Left < 0) {
                // Both do not fit side by side: the main window goes to the left edge and the
                // tool window to the right edge, overlapping it.
                Main.Left = 0;
                Tool.Left = ScreenW - Tool.Width;
            } else {
                Tool.Left = Main.Left + Main.Width;
            }
        }
    }

    if (Normal && Tool.Top + Tool.Height > ScreenH) {
        R.MainTopSaved = true;
        R.SavedTop = Main.Top;
        if (Tool.Height <= Main.Height)
            Main.Top = ScreenH - Main.Height;
        else
            Main.Top = ScreenH - Tool.Height - (Tool.Height - ToolInnerHeight);
        // A window taller than the screen keeps its title bar on the screen.
        if (Main.Top < 0) Main.Top = 0;
        Tool.Top = Main.Top;
    }

    R.Main = Main;
    R.Tool = Tool;
    return R;
}
