// SPDX-License-Identifier: GPL-3.0-or-later
// SolveWindowBench: the search as the player runs it, from the Solve window's Start button on a
// real, shown main window with the wood pictures, stopped by the Stop button once enough
// positions have been tested; measured in the same run against the bare search on a silent
// window and against the yardstick (SolverBenchYardstick.h) for the same positions, with the
// share of the time the refreshes (board, progress labels, event processing) take. The window
// at the default Solve Refresh is judged against both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTargets.h"
#include "QuietQt.h"
#include "SilentSeam.h"
#include "SolverBenchRounds.h"
#include "SolverBenchYardstick.h"
#include "game/GameState.h"
#include "mainwindow/frmGame.h"
#include "platform/FormPlacement.h"
#include "platform/QtPlatform.h"
#include "solver/SolverSearch.h"
#include "solver/frmSolve.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration D) { return std::chrono::duration<double>(D).count(); }

// The window's speed per bare search and per yardstick of each run at the default Solve
// Refresh, and the bare search's per yardstick.
RoundRatios WindowPerRaw("Solve window at Solve Refresh 1000 per bare search");
RoundRatios WindowPerYardstick("Solve window at Solve Refresh 1000 per yardstick");
RoundRatios RawPerYardstick("bare search at Solve Refresh 1000 per yardstick");

// Adds the time from construction to destruction to Total.
class TimeInto {
public:
    explicit TimeInto(Clock::duration& Into) : Total(Into), Begin(Clock::now()) {}
    ~TimeInto() { Total += Clock::now() - Begin; }
    TimeInto(const TimeInto&) = delete;
    TimeInto& operator=(const TimeInto&) = delete;

private:
    Clock::duration& Total;
    Clock::time_point Begin;
};

// ---------------------------------------------------------------- the window run's seam

// The real event pump and colours on a fixed 1920 x 1080 screen at 15 twips per pixel. No
// question is expected during a run; any that comes is counted and answered No/OK so the run
// never blocks. After each event batch of a running search, once the target number of
// positions has been tested, the Stop button is clicked, as a player's click would arrive.
class BenchPlatform : public QtPlatform {
public:
    frmSolve* Solve = nullptr;
    const GameState* Game = nullptr;
    int64_t StopAt = 0;
    int64_t StoppedAt = 0; // the count at the refresh where Stop was clicked
    int Prompts = 0;
    std::string FirstPrompt;
    Clock::duration InEvents{};

    MsgResult MsgBox(const std::string& Text, const std::string&, MsgButtons Buttons, MsgIcon,
                     bool) override {
        if (Prompts++ == 0) FirstPrompt = Text;
        return Buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
    std::string InputBox(const std::string& Prompt, const std::string&,
                         const std::string&) override {
        if (Prompts++ == 0) FirstPrompt = Prompt;
        return {};
    }
    std::string ShowOpen(const FileDialogRequest&) override { return Prompt("open dialog"); }
    std::string ShowSave(const FileDialogRequest&) override { return Prompt("save dialog"); }
    bool ShowColor(int32_t&) override { return !Prompt("colour dialog").empty(); }
    void ShowHelp(const std::string&, int, const std::string&) override { Prompt("help"); }
    bool Print(const PrintJob&, std::string&) override { return !Prompt("print").empty(); }
    int ScreenWidth() override { return 1920 * 15; }
    int ScreenHeight() override { return 1080 * 15; }
    int TwipsPerPixelX() override { return 15; }
    int TwipsPerPixelY() override { return 15; }
    int BitsPerPixel() override { return 24; }

    void DoEvents() override {
        TimeInto Timing(InEvents);
        QtPlatform::DoEvents();
        if (Solve && Solve->Searching() && Solve->Counters().TestedPositions >= StopAt &&
            Solve->cmdStartStop->text() == QString::fromUtf8(SolveTexts::StopButton)) {
            StoppedAt = Solve->Counters().TestedPositions;
            Solve->cmdStartStop->click();
        }
    }

private:
    std::string Prompt(const char* What) {
        if (Prompts++ == 0) FirstPrompt = What;
        return {};
    }
};

// The main window with its board repaints timed.
class TimedGame : public frmGame {
public:
    using frmGame::frmGame;
    Clock::duration InRestore{};
    void RestoreColors(int16_t X, int16_t Y) override {
        TimeInto Timing(InRestore);
        frmGame::RestoreColors(X, Y);
    }
};

// The Solve window with its progress labels timed. Only the refreshes the window lets live can
// set them: the others return at once and are not timed, since two clock readings would cost
// them more than they take.
class TimedSolve : public frmSolve {
public:
    using frmSolve::frmSolve;
    Clock::duration InProgress{};
    bool LiveRefresh() override { return Live = frmSolve::LiveRefresh(); }
    void UpdateProgress() override {
        if (!Live) {
            frmSolve::UpdateProgress();
            return;
        }
        TimeInto Timing(InProgress);
        frmSolve::UpdateProgress();
    }

private:
    bool Live = true;
};

// The program's folder for the window runs: the game's pictures, no settings file (so every
// setting has its default: the preset first square A8, Use Images on, the wood pictures).
// "" when the pictures could not be put there.
const std::string& BenchProgramFolder() {
    static QTemporaryDir Folder;
    static const std::string Path = []() -> std::string {
        const QDir Assets(QStringLiteral(CALVETRA_ASSETS_DIR));
        const QStringList Pictures = Assets.entryList({QStringLiteral("*.gif")}, QDir::Files);
        if (!Folder.isValid() || !Pictures.contains(QStringLiteral("Wood Knight.gif"))) return {};
        for (const QString& Name : Pictures)
            if (!QFile::copy(Assets.filePath(Name), QDir(Folder.path()).filePath(Name))) return {};
        return Folder.path().toStdString();
    }();
    return Path;
}

// ---------------------------------------------------------------- the raw yardstick

struct RawRun {
    int64_t Tested = 0; // of one search
    double PerSecond = 0;
};

// One bare search from A8 at the given refresh interval, stopped at the first refresh past
// StopAt; the number of positions it tested.
int64_t SearchRaw(int16_t SolveRefresh, int64_t StopAt) {
    SilentPlatform P;
    SilentWindow W;
    GameState G(P, W);
    SolveCounters C;
    ReadyAtA8(G, C, SolveRefresh);
    StopAfter Stop(C, StopAt);
    benchmark::DoNotOptimize(SolveTheGameNoRefresh(G, C, &Stop));
    return C.TestedPositions;
}

// The bare search's speed over the same positions, repeated until half a second has
// passed so that short runs give a steady figure.
RawRun RunRaw(int16_t SolveRefresh, int64_t StopAt) {
    RawRun Run;
    int64_t Total = 0;
    const Clock::time_point Begin = Clock::now();
    double Elapsed = 0;
    do {
        const int64_t Tested = SearchRaw(SolveRefresh, StopAt);
        if (Run.Tested == 0) Run.Tested = Tested;
        Total += Tested;
        Elapsed = Seconds(Clock::now() - Begin);
    } while (Elapsed < 0.5);
    Run.PerSecond = static_cast<double>(Total) / Elapsed;
    return Run;
}

// The yardstick's speed over the same positions, repeated as RunRaw repeats; 0 when this
// processor cannot run it.
double RunYardstick(int16_t SolveRefresh, int64_t StopAt, int64_t Expected) {
    if (!BitboardYardstick::Available()) return 0;
    static const BitboardYardstick Prepared;
    BitboardYardstick Yardstick = Prepared;
    int64_t Total = 0;
    const Clock::time_point Begin = Clock::now();
    double Elapsed = 0;
    do {
        benchmark::DoNotOptimize(Yardstick.Solve(0, 1, 1, SolveRefresh, StopAt));
        if (Yardstick.Tested != Expected) return -1;
        Total += Yardstick.Tested;
        Elapsed = Seconds(Clock::now() - Begin);
    } while (Elapsed < 0.5);
    return static_cast<double>(Total) / Elapsed;
}

// ---------------------------------------------------------------- the window run

// Args: the Solve Refresh value and the number of positions after which Stop is clicked.
void BM_SolveWindow(benchmark::State& State) {
    const auto SolveRefresh = static_cast<int16_t>(State.range(0));
    const int64_t StopAt = State.range(1);

    Globals = GlobalsModule{};
    Globals.ProgramFolder = BenchProgramFolder();
    if (Globals.ProgramFolder.empty()) {
        State.SkipWithError("the game's pictures could not be copied from " CALVETRA_ASSETS_DIR);
        return;
    }
    BenchPlatform P;
    TimedGame Game(P);
    P.SetParentWidget(&Game);
    Game.Form_Load("");
    QCoreApplication::processEvents();
    GameState& G = Game.Game();
    if (G.TotalMoves() != 1 || G.KnightX() != 0 || G.KnightY() != 0 || !Globals.UseImages) {
        State.SkipWithError("the first game did not start at A8 with the pictures");
        return;
    }

    // As the Solve command prepares the window (after its warning, which is answered Yes).
    G.DoTiming();
    G.SetClock(true);
    QuietScope Quiet(G);
    const int16_t InitialPlace = G.TotalMoves();
    TimedSolve Form(G, Game, &Game);
    Form.adjustSize();
    DockFormBeside(&Form, &Game, P);
    Form.StartAt(InitialPlace);
    Form.show();
    Form.hsclRefreshRateValue->setValue(SolveRefresh);
    QCoreApplication::processEvents();
    if (Globals.SolveRefresh != SolveRefresh) {
        State.SkipWithError("the scroll bar did not set Solve Refresh");
        return;
    }

    P.Solve = &Form;
    P.Game = &G;
    P.StopAt = StopAt;
    P.InEvents = {};
    Game.InRestore = {};
    Form.InProgress = {};
    const Clock::time_point Begin = Clock::now();
    for (auto _ : State) Form.cmdStartStop_Click();
    const double Window = Seconds(Clock::now() - Begin);
    const int64_t Tested = Form.Counters().TestedPositions;

    if (P.Prompts != 0) {
        State.SkipWithError(("a prompt came during the run: " + P.FirstPrompt).c_str());
        return;
    }
    if (!Form.Counters().StopSolving || G.TotalMoves() != InitialPlace ||
        Form.cmdStartStop->text() != QString::fromUtf8(SolveTexts::StartButton)) {
        State.SkipWithError("Stop did not end the search back at the first square");
        return;
    }
    // The yardstick over the same tree: the window stopped at a refresh (the first whose
    // events came after the target), so the bare search stopped at the first refresh at or
    // past that count tests exactly as many, its unwinding included. It needs Globals to
    // itself.
    const GlobalsModule WindowGlobals = Globals;
    const RawRun Raw = RunRaw(SolveRefresh, P.StoppedAt);
    Globals = WindowGlobals;
    if (Tested != Raw.Tested) {
        State.SkipWithError("the window search and the bare search tested different counts");
        return;
    }
    const double YardstickPerSecond = RunYardstick(SolveRefresh, P.StoppedAt, Tested);
    if (YardstickPerSecond < 0) {
        State.SkipWithError("the window search and the yardstick tested different counts");
        return;
    }

    const double Refreshes = Seconds(P.InEvents + Game.InRestore + Form.InProgress);
    State.SetItemsProcessed(Tested);
    State.counters["raw_per_s"] = Raw.PerSecond;
    const double WindowPerSecond = static_cast<double>(Tested) / Window;
    const double PerRaw = WindowPerSecond / Raw.PerSecond;
    State.counters["window_per_raw"] = PerRaw;
    if (YardstickPerSecond > 0)
        State.counters["window_per_yardstick"] = WindowPerSecond / YardstickPerSecond;
    if (SolveRefresh == 1000) {
        WindowPerRaw.Add(PerRaw);
        if (YardstickPerSecond > 0) {
            WindowPerYardstick.Add(WindowPerSecond / YardstickPerSecond);
            RawPerYardstick.Add(Raw.PerSecond / YardstickPerSecond);
        }
    }
    State.counters["refresh_share"] = Refreshes / Window;
    State.counters["events_share"] = Seconds(P.InEvents) / Window;
    State.counters["board_share"] = Seconds(Game.InRestore) / Window;
    State.counters["labels_share"] = Seconds(Form.InProgress) / Window;
    State.counters["us_per_refresh"] =
        1e6 * Refreshes / static_cast<double>(Tested / (SolveRefresh + 1) + 1);
}

} // namespace

// Solve Refresh 1000 (the default) over some 200 million positions, and "On Every Move" over
// 20 thousand: there every position pays a whole refresh, so fewer keep the run short. Five
// runs each (the machine is shared: read the medians).
BENCHMARK(BM_SolveWindow)
    ->ArgNames({"refresh", "positions"})
    ->Args({1000, 200'000'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_SolveWindow)
    ->ArgNames({"refresh", "positions"})
    ->Args({1, 20'000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication App(argc, argv);
    std::printf("load average before the runs %s\n", LoadAverage().c_str());
    if (!RunQuietBenchmarks(argc, argv)) return 1;
    std::printf("load average after the runs %s\n", LoadAverage().c_str());
    BenchTargets Targets;
    RawPerYardstick.Print();
    WindowPerRaw.Judge(Targets, 0.97);
    if (BitboardYardstick::Available())
        WindowPerYardstick.Judge(Targets, 0.97);
    else
        std::printf("Solve window per yardstick: not measured, this processor has no PEXT\n");
    return Targets.ExitCode();
}
