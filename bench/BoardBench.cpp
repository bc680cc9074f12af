// SPDX-License-Identifier: GPL-3.0-or-later
// BoardBench: what the board costs the game: RestoreColors(-1, -1) on a board whose squares
// all change and on one where nothing changed, and a full repaint of the board widget at
// the window's default size with the wood pictures, also of a whole tour with and without
// the path and move numbers over it.
#include <benchmark/benchmark.h>

#include "BenchTargets.h"
#include "QuietQt.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <string>

#include "game/GameState.h"
#include "game/KnightJumps.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/BoardWidget.h"
#include "platform/QtPlatform.h"
#include "shared/Squares.h"

namespace {

// Only RestoreColors does work here: it passes the game's repaint requests on to the model. It
// uses Model and Game without a null check, so both must be set before the game can ask for a
// repaint.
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

// Members are built in the order declared, so P and W must stay above G, which takes them in its
// initializer.
struct Board {
    QtPlatform P;
    BoardWindow W;
    GameState G{P, W};
    BoardModel M{15};
    Board() {
        // Globals is shared by the whole process, so each Board starts from a fresh copy and
        // nothing carries over from the benchmark before.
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
        // 6510 divided by the model's 15 is 434, the side in pixels at which FullBoardRepaint
        // renders.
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
        // Light runs 1, 257, 1 and dark 2, 258, 2, so neither repeats its value on the next pass.
        Globals.DarkColor ^= 0x100;
        B.M.RestoreColors(B.G, -1, -1);
        benchmark::DoNotOptimize(B.M.DirtySquares);
        // No widget is here to use up the marks, so they are cleared by hand and each pass starts
        // with none.
        B.M.DirtySquares = 0;
    }
}
BENCHMARK(RestoreColorsChanged);

void RestoreColorsUnchanged(benchmark::State& State) {
    Board B;
    // This untimed call brings the model in line with the current colours, so the timed ones find
    // nothing to change.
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
    // A name's place in this list is the holder number given to SetPicture, so the order matters.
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

// The same repaint after a whole tour (64 squares, by the fewest onward jumps), without and with
// the path (bit 1) and move numbers (bit 2) drawn over it (View > Path, View > Move Numbers):
// copied from the layer kept, or with the layer drawn afresh (bit 4), as after a move.
void FullBoardRepaintOfATour(benchmark::State& State) {
    Board B;
    for (int Square = 1; Square < 64; ++Square) {
        int Best = -1, BestOnward = 9;
        for (const Jump& J : SolverJumps) {
            const int X = B.G.KnightX() + J.DX, Y = B.G.KnightY() + J.DY;
            if (!OnBoard(X, Y) || B.G.Board()[X][Y] != 0) continue;
            int Onward = 0;
            for (const Jump& K : SolverJumps)
                Onward += OnBoard(X + K.DX, Y + K.DY) && B.G.Board()[X + K.DX][Y + K.DY] == 0;
            if (Onward < BestOnward) {
                BestOnward = Onward;
                Best = X * 8 + Y;
            }
        }
        if (Best < 0) break;
        B.G.PlayMove(static_cast<int16_t>(Best / 8), static_cast<int16_t>(Best % 8));
    }
    Globals.ShowPath = State.range(0) & 1;
    Globals.ShowMoveNumbers = State.range(0) & 2;
    BoardWidget Widget(B.M, B.P);
    Widget.SetGame(&B.G);
    const std::string Assets = CALVETRA_ASSETS_DIR;
    const char* Names[PictureHolders] = {"Wood Light.gif", "Wood Dark.gif", "Wood Visited.gif",
                                         "Wood Knight.gif", "Wood Highlight.gif"};
    for (int Holder = 0; Holder < PictureHolders; ++Holder)
        Widget.SetPicture(Holder, QPixmap(QString::fromStdString(Assets + "/" + Names[Holder])));
    B.M.ShowPictures(true);
    B.M.RestoreColors(B.G, -1, -1);
    Widget.resize(434, 434);
    QImage Target(434, 434, QImage::Format_ARGB32_Premultiplied);
    Widget.render(&Target);
    // Bit 4: the tour's layer is drawn afresh every time, as after a move.
    const bool Afresh = State.range(0) & 4;
    for (auto _ : State) {
        if (Afresh) Globals.HighlightColor ^= 1;
        Widget.render(&Target);
        benchmark::DoNotOptimize(Target.bits());
    }
    State.counters["squares"] = B.G.TotalMoves();
}
BENCHMARK(FullBoardRepaintOfATour)
    ->Arg(0)
    ->Arg(3)
    ->Arg(1 | 4)
    ->Arg(2 | 4)
    ->Arg(3 | 4)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication App(argc, argv);
    return RunQuietBenchmarks(argc, argv) ? 0 : 1;
}
