// SPDX-License-Identifier: GPL-3.0-or-later
// StartupFuzz: a settings file's bytes through everything start-up reads from it, in memory:
// the settings model, the stored window placement, the pull onto the screen and the board's
// layout, for a few screens. Whatever the file holds, the window must come out on the screen
// at a size some screen can show, and the board must be laid out without overflow inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mainwindow/BoardModel.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/Globals.h"
#include "shared/WindowPlacement.h"

namespace {

void Check(bool Holds) {
    if (!Holds) std::abort();
}

struct Screen {
    int WidthPixels, HeightPixels, TwipsPerPixel;
};
// A small old screen, a common one, a large high-density one.
constexpr Screen Screens[] = {{640, 480, 15}, {1920, 1080, 15}, {7680, 4320, 7}};

// The main window's design: a 6510-twip square inside, with a title bar, edges and a menu.
constexpr int DesignInside = 6510;
constexpr int FramePixels = 8, TitleAndMenuPixels = 52;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    Globals = GlobalsModule{};
    Globals.ProgramFolder = "/nonexistent";
    clsIniFile Ini;
    const IniFileContents Contents{"Calvetra.ini", true, IniText(Bytes)};
    ReadGameSetup(Ini, Contents);
    const StoredPlacement Read = ReadStoredPlacement(Ini, Contents);
    Check(Globals.CornerDistance >= 0 && Globals.CornerDistance <= 1500);

    for (const Screen& S : Screens) {
        const int Tpp = S.TwipsPerPixel;
        const int ScreenW = S.WidthPixels * Tpp, ScreenH = S.HeightPixels * Tpp;
        const int FrameW = 2 * FramePixels * Tpp, FrameH = (FramePixels + TitleAndMenuPixels) * Tpp;
        const WindowRect Design{0, 0, DesignInside + FrameW, DesignInside + FrameH};

        const StoredPlacement Stored = UsablePlacement(Read, Tpp, MinimumWindowHeight);
        const WindowRect R = PlaceStoredWindow(Stored, Design, ScreenW, ScreenH);
        const long long Largest = 1LL * LargestScreenPixels * Tpp;
        Check(R.Width >= MinimumWindowHeight && R.Width <= Largest);
        Check(R.Height >= MinimumWindowHeight && R.Height <= Largest);
        // On the screen: the top-left corner always, the whole window when it fits.
        Check(R.Left >= 0 && R.Top >= 0 && R.Left <= ScreenW && R.Top <= ScreenH);
        if (R.Width <= ScreenW) Check(R.Left + R.Width <= ScreenW);
        if (R.Height <= ScreenH) Check(R.Top + R.Height <= ScreenH);
        if (!Stored.HasLeft && !Stored.HasWidth && R.Width <= ScreenW)
            Check(R.Left == ScreenW / 2 - R.Width / 2);

        // The board inside the window, as the main window lays it out.
        BoardModel Board(Tpp);
        Board.SetCorner(Globals.CornerDistance);
        for (int Holder = 0; Holder < PictureHolders; ++Holder)
            Board.SetPictureSize(Holder, 64 * Tpp, 48 * Tpp);
        const int InnerHeight = R.Height - FrameH;
        Board.LayoutBoard(InnerHeight);
        Check(Board.BackgroundSize == InnerHeight &&
              Board.BackgroundSize / Tpp <= LargestScreenPixels);
        for (const SquareControl& Square : Board.pctGrid) {
            Check(Square.Width == Board.pctGrid[0].Width);
            Check(1LL * Square.Left + Square.Width <= 1LL * Globals.CornerDistance + InnerHeight);
        }
    }
    return 0;
}
