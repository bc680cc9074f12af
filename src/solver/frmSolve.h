// SPDX-License-Identifier: GPL-3.0-or-later
// frmSolve: the Solve window, which starts and stops the search on the live game, takes the
// solver's moves back, sets how often the search shows its progress, and shows that progress.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "game/GameState.h"
#include "game/MainWindowLink.h"
#include "solver/SolverSearch.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

// The texts the Solve window shows.
namespace SolveTexts {
inline constexpr const char* Caption = QT_TRANSLATE_NOOP("Calvetra", "Solve");
inline constexpr const char* RefreshFrame = QT_TRANSLATE_NOOP("Calvetra", " Refresh: ");
inline constexpr const char* ControlsFrame = CommonTexts::ControlsFrame;
inline constexpr const char* KnightFrame = CommonTexts::KnightFrame;
inline constexpr const char* StartButton = QT_TRANSLATE_NOOP("Calvetra", "&Start");
inline constexpr const char* StopButton = QT_TRANSLATE_NOOP("Calvetra", "&Stop");
inline constexpr const char* BacktrackButton = QT_TRANSLATE_NOOP("Calvetra", "&Backtrack");
inline constexpr const char* CloseButton = CommonTexts::CloseButton;
inline constexpr const char* MoveLabel = CommonTexts::MoveLabel;
inline constexpr const char* PositionLabel = CommonTexts::PositionLabel;
inline constexpr const char* TestedLabel = QT_TRANSLATE_NOOP("Calvetra", "Tested:");
inline constexpr const char* EveryMove = QT_TRANSLATE_NOOP("Calvetra", "On Every Move");
//: The solver's refresh rate: "Every", a blank, a number, " Moves" ("Every 1000 Moves").
inline constexpr const char* EveryPrefix = QT_TRANSLATE_NOOP("Calvetra", "Every");
//: The solver's refresh rate: "Every", a blank, a number, " Moves" ("Every 1000 Moves").
inline constexpr const char* MovesSuffix = QT_TRANSLATE_NOOP("Calvetra", " Moves");
inline constexpr const char* NoSolutionTitle = QT_TRANSLATE_NOOP("Calvetra", "No Solution");
inline constexpr const char* NoSolutionText =
    QT_TRANSLATE_NOOP("Calvetra", "At the current position, there is no solution to this game.\r\n"
                                  "Undo a few moves and try solving again.");
inline constexpr const char* SolvedTitle = QT_TRANSLATE_NOOP("Calvetra", "Solved Successfully");
inline constexpr const char* SolvedText =
    QT_TRANSLATE_NOOP("Calvetra", "The game has been solved!");
// Spoken when Stop ends a search (%1 the squares on the board); the other outcomes are
// message boxes.
inline constexpr const char* StoppedSpoken = QT_TRANSLATE_NOOP("Calvetra", "Stopped at move %1");
inline constexpr const char* BacktrackTitle = QT_TRANSLATE_NOOP("Calvetra", "Backtrack?");
inline constexpr const char* BacktrackText =
    QT_TRANSLATE_NOOP("Calvetra", "Do you want to backtrack before closing?");
} // namespace SolveTexts

class frmSolve : public QDialog, public SolverRefresh {
    Q_OBJECT
public:
    // The scroll bar's range and steps.
    static constexpr int RefreshMin = 1;
    static constexpr int RefreshMax = 32000;
    static constexpr int RefreshSmallChange = 100;
    static constexpr int RefreshLargeChange = 1000;
    // While searching, the board and the progress labels are shown at most this often (ms),
    // together, from the same refresh: painting on every refresh would cost the search most of
    // its speed. A refresh that comes later than this after the last one shown is always shown.
    static constexpr int SearchPaintInterval = 40;
    // Meanwhile the board holds its changes until the window shows a refresh (ms; far longer
    // than any refresh takes).
    static constexpr int HeldBoardPaint = 3'600'000;
    // The board is brought up to date and pending events are processed at a refresh when this
    // long has passed since they last were (ns), or when the refresh is shown: no one can tell
    // the difference (a click on Stop waits at most this long, a fraction of a screen frame),
    // and doing both at every refresh would cost the search a quarter of its speed; once a
    // millisecond they still cost it some 2 %.
    static constexpr qint64 SearchEventInterval = 4'000'000;

    // The clock a running search's painting and event processing are paced by: nanoseconds
    // from any fixed start, never going back. The window reads it once per refresh; by
    // default it is the system's steady clock, and tests give it one of their own so that
    // what they see does not depend on how fast the machine is.
    using PaceClock = std::function<int64_t()>;
    static int64_t SteadyNanoseconds();
    void UsePaceClock(PaceClock Clock);

    // Builds the window and runs its load step (Start ready, progress of the current game).
    frmSolve(GameState& Game, MainWindowLink& Link, QWidget* Parent = nullptr);
    ~frmSolve() override;

    // The move count Backtrack never goes below.
    void StartAt(int16_t InitialPlace);
    int16_t InitialPlace() const { return Initial; }

    // ---- event handlers ----
    void Form_Load();
    void cmdStartStop_Click(); // Start or Stop, by the button's caption
    void cmdBacktrack_Click();
    void cmdClose_Click();
    void hsclRefreshRateValue_Change(); // also every step of a drag of the thumb

    // The refresh-rate text for a SolveRefresh value: "On Every Move", "Every 1000 Moves".
    static QString RefreshRateText(int SolveRefresh);

    // True while a search is on the stack (also while it unwinds after Stop).
    bool Searching() const { return SearchRunning; }
    // The search's counters (the Tested label shows TestedPositions - 1) and its stop request.
    const SolveCounters& Counters() const { return SearchCounters; }
    // Asks the search on the stack to stop at its next refresh, as Stop does (the button aside).
    void RequestStop() { SearchCounters.StopSolving = true; }

    // ---- SolverRefresh: the three progress labels, and when events are processed ----
    void UpdateProgress() override;
    bool LiveRefresh() override;

    // ---- controls ----
    QGroupBox* fraRefresh = nullptr;
    QWidget* fraxpRefresh = nullptr;
    QScrollBar* hsclRefreshRateValue = nullptr;
    QLabel* lblRefreshRate = nullptr;
    QGroupBox* fraControls = nullptr;
    QWidget* fraxpControls = nullptr;
    QPushButton* cmdStartStop = nullptr;
    QPushButton* cmdBacktrack = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraKnight = nullptr;
    QWidget* fraxpKnight = nullptr;
    QLabel* lblMove = nullptr;
    QLabel* lblMoveValue = nullptr;
    QLabel* lblPosition = nullptr;
    QLabel* lblPositionValue = nullptr;
    QLabel* lblTested = nullptr;
    QLabel* lblTestedValue = nullptr;

public slots:
    // Escape closes the window the same way the Close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    GameState& G;
    MainWindowLink& Link;
    int16_t Initial = 0;
    SolveCounters SearchCounters;
    bool SearchRunning = false;
    PaceClock Clock = SteadyNanoseconds;
    // When the board and the labels last showed a refresh, and when a refresh last processed
    // pending events (valid once it happened in the search under way).
    int64_t RefreshShownAt = 0, EventsProcessedAt = 0;
    bool RefreshShownValid = false, EventsProcessedValid = false;
    bool ShowThisRefresh = false; // the live refresh under way is the one shown
    int64_t LiveRefreshAt = 0;    // the clock when it was asked
    bool Backtracking = false;
    bool Unloading = false;
    // Closed while a search was on the stack: the window is hidden and leaves its modal loop
    // once the search has unwound and Start has finished.
    bool CloseWhenSearchEnds = false;

    void BuildControls();
    void Start();
    void Stop();
    void Form_Unload();
    // Move count and last square, with the Tested label reset to "0".
    void ShowPositionOnly();
    void SetProgressLabels();
};
