// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindowLink: what the other windows ask of the main window beyond the game's rules: to
// take up the settings again, to show a new look, and to hold back the board's painting while
// a long search runs. frmGame implements it; tests use a recording double. The game core
// itself never uses it.
#pragma once

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // Reloads every setting from the settings file into the program.
    virtual void LoadGameSetup() = 0;
    // Reloads the settings and shows them: the board's highlighting brought up to date, the
    // board repainted and the window laid out again.
    virtual void ApplyAppearance() = 0;
    // While a long search runs the board is painted at most once per this many milliseconds
    // (0: at once, and what waits is painted now), so that the display costs the search little;
    // changes are never lost.
    virtual void SetBoardPaintInterval(int Milliseconds) = 0;
};
