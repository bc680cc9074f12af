// SPDX-License-Identifier: GPL-3.0-or-later
// WindowPlacement: the arithmetic that places windows on the screen (the main window from its
// stored placement, pulling it onto the screen, centring a dialog over the main window,
// docking a tool window beside it). All values are outer window sizes and positions in twips
// unless named "inner". The arithmetic is done in 64 bits, so no input can overflow it; results
// that do not fit an int are held at its limits.
#pragma once

struct WindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Window states as the settings file stores them.
inline constexpr int WindowStateNormal = 0;
inline constexpr int WindowStateMinimized = 1;
inline constexpr int WindowStateMaximized = 2;

// The stored main window placement as read at start-up; each value is the number at the start
// of the stored text, rounded. A key that is missing, empty or too large for 32 bits is not Has*.
struct StoredPlacement {
    bool HasLeft = false, HasTop = false, HasHeight = false, HasWidth = false, HasState = false;
    int Left = 0, Top = 0, Height = 0, Width = 0, State = 0;
};

// Window-system coordinates are signed 16-bit pixels: no window is placed beyond them.
inline constexpr int FarthestPositionPixels = 32767;
// No screen is wider or taller than this (8K screens are 7680 x 4320); a window this large
// already takes a quarter of a gigabyte to draw.
inline constexpr int LargestScreenPixels = 8192;

// Stored values that no screen can show count as missing: a position beyond
// +/-FarthestPositionPixels, a size above LargestScreenPixels or below MinimumSize (twips; a
// window that small could not show its board, or would not appear at all). A State other than
// normal, minimised or maximised is missing too.
StoredPlacement UsablePlacement(StoredPlacement Stored, int TwipsPerPixel, int MinimumSize);

// The main window's start-up placement: Left and Top from the stored values or centred on the
// screen (with the window's Current size), Height and Width from the stored values or Current,
// then pulled onto the screen.
WindowRect PlaceStoredWindow(const StoredPlacement& Stored, WindowRect Current, int ScreenW,
                             int ScreenH);

// Moves a window whose right or bottom edge lies beyond the screen back to that edge, then a
// negative left or top to 0 (so a window larger than the screen keeps its top-left corner on it).
WindowRect PullOntoScreen(WindowRect Window, int ScreenW, int ScreenH);

// Centres Form over Main and keeps it on the screen. The form's frame height (title bar and
// lower edge) is allowed for at the bottom, so a tall dialog is moved up until its lower edge
// is visible. Returns the form with its new Left and Top; its size is unchanged.
WindowRect CenterFormOverGame(WindowRect Main, WindowRect Form, int FormInnerWidth,
                              int FormInnerHeight, int ScreenW, int ScreenH);

// A window the window manager has not framed yet (it has never been shown) has no frame size
// of its own: its outer size is its inner size. Such a Form is given the frame of Framed, a
// window of the same window manager whose inside is FramedInner (both on the screen): its
// side edges and its title bar, and a lower edge as wide as a side edge (Framed's own lower
// edge may hold a resize grip, which a dialog of fixed size does not have). A Form whose outer
// size already exceeds its inner size keeps its own; a negative margin counts as none.
// Returns the form with its new Width and Height.
WindowRect WithFrameLike(WindowRect Form, int FormInnerWidth, int FormInnerHeight,
                         WindowRect Framed, WindowRect FramedInner);

struct DockResult {
    WindowRect Main; // the main window, possibly moved to make room
    WindowRect Tool; // where the tool window goes
    // Where the main window was before it was moved, so it can be put back when the tool
    // window closes. Kept as int (not 16-bit) so positions on wide screens survive.
    bool MainLeftSaved = false;
    int SavedLeft = -1;
    bool MainTopSaved = false;
    int SavedTop = -1;
};

// Docks the tool window beside the main window's right edge (the Solve and Replay windows).
// MainState is WindowStateNormal, WindowStateMinimized or WindowStateMaximized. MainInsideTop,
// when known (not negative), is how far the main window's inside lies below its outer top: a
// maximised window's frame need not have a lower edge as wide as its side edges, so its inside
// is found from it rather than from the outer and inner sizes.
DockResult DockBeside(WindowRect Main, int MainState, int MainInnerWidth, int MainInnerHeight,
                      WindowRect Tool, int ToolInnerHeight, int ScreenW, int ScreenH,
                      int MainInsideTop = -1);
