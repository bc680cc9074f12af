// SPDX-License-Identifier: GPL-3.0-or-later
// BoardBench: what the board costs the game: RestoreColors(-1, -1) on a board whose squares
// all change and on one where nothing changed, and a full repaint of the board widget at
// the window's default size with the wood pictures.
#include <benchmark/benchmark.h>

#include "BenchTargets.h"
#include "QuietQt.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <string>

#include "game/GameState.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/BoardWidget.h"
#include "platform/QtPlatform.h"

namespace {

class BoardWindow : public GameWindow {
public:
    BoardModel* Model = nullptr;
    GameState* Game = nullptr;
    void MenuEnabledChanged(MenuItem, bool) override {}
    void ViewChecksChanged(bool, bool) override {}
    void ClockChanged(bool) override {}
    void CaptionChanged(const std::string&) override {}
    void RestoreColors(int16_t X, int16_t Y) override { Model->RestoreColors(*Game, X, Y); }
    void ShowGameOver(const GameOverInfo&) override {}
    void mnuViewReplay_Click() override {}
};

struct Board {
    QtPlatform P;
    BoardWindow W;
    GameState G{P, W};
    BoardModel M{15};
    Board() {
        Globals = GlobalsModule{};
        Globals.LightColor = 1;
        Globals.DarkColor = 2;
        Globals.VisitedColor = 3;
        Globals.KnightColor = 4;
        Globals.HighlightColor = 5;
        Globals.UseImages = true;
        W.Model = &M;
        W.Game = &G;
        M.SetCorner(240);
        M.LayoutBoard(6510);
        G.ResetForStartUp();
        G.StartFirstGame();
    }
};

void RestoreColorsChanged(benchmark::State& State) {
    Board B;
    for (auto _ : State) {
        // Alternate two palettes so every square changes on every repaint.
        Globals.LightColor ^= 0x100;
        Globals.DarkColor ^= 0x100;
        B.M.RestoreColors(B.G, -1, -1);
        benchmark::DoNotOptimize(B.M.DirtySquares);
        B.M.DirtySquares = 0;
    }
}
BENCHMARK(RestoreColorsChanged);

void RestoreColorsUnchanged(benchmark::State& State) {
    Board B;
    B.M.RestoreColors(B.G, -1, -1);
    for (auto _ : State) {
        B.M.RestoreColors(B.G, -1, -1);
        benchmark::DoNotOptimize(B.M.DirtySquares);
    }
}
BENCHMARK(RestoreColorsUnchanged);

void FullBoardRepaint(benchmark::State& State) {
    Board B;
    BoardWidget Widget(B.M, B.P);
    const std::string Assets = CALVETRA_ASSETS_DIR;
    const char* Names[PictureHolders] = {"Wood Light.gif", "Wood Dark.gif", "Wood Visited.gif",
                                         "Wood Knight.gif", "Wood Highlight.gif"};
    for (int Holder = 0; Holder < PictureHolders; ++Holder)
        Widget.SetPicture(Holder, QPixmap(QString::fromStdString(Assets + "/" + Names[Holder])));
    Widget.SetBackgroundPicture(QPixmap(QString::fromStdString(Assets + "/Wood Chessboard.gif")));
    B.M.ShowPictures(true);
    B.M.RestoreColors(B.G, -1, -1);
    Widget.resize(434, 434);
    QImage Target(434, 434, QImage::Format_ARGB32_Premultiplied);
    Widget.render(&Target); // fills the scaled-picture cache
    for (auto _ : State) {
        Widget.render(&Target);
        benchmark::DoNotOptimize(Target.bits());
    }
}
BENCHMARK(FullBoardRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication App(argc, argv);
    return RunQuietBenchmarks(argc, argv) ? 0 : 1;
}
