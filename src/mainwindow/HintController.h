// SPDX-License-Identifier: GPL-3.0-or-later
// HintController: Edit > Hint and View > Tour Status. Both ask the tour engine about the
// game; the engine runs on a worker thread over a copy of the move list (the game state stays
// on the window thread) and its answer comes back as a queued call. A hint locks the score
// after one question per game, puts the keyboard cursor on the next square of a completion,
// or offers to take the moves back to the last position that had one.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "game/GameState.h"
#include "settings/SettingsTable.h"
#include "solver/TourEngine.h"
#include "solver/TourReasons.h"
#include "solver/VariantTourEngine.h"

class QLabel;
class QPushButton;
class QStatusBar;

// What the hint and the tour status need of the main window. frmGame implements it.
class HintHost {
public:
    virtual ~HintHost() = default;
    // The availability of Edit > Hint and the check mark of View > Tour Status.
    virtual void HintEnabledChanged(bool Enabled) = 0;
    virtual void TourStatusChecked(bool Checked) = 0;
    // Writes one setting to the settings file at once; a failure is reported as every
    // settings write is.
    virtual void StoreSetting(SettingId Id) = 0;
    // The window's status bar (made at the first call), and what the window does when the bar
    // was shown, hidden or given another height to hold its text: the board keeps its size in a
    // normal window, a maximised one lays the board out again.
    virtual QStatusBar* TourStatusBar() = 0;
    virtual void TourStatusBarChanged() = 0;
    // Highlights the square as the keyboard cursor is, and puts the cursor on it.
    virtual void ShowHintSquare(int Index) = 0;
    // Marks the squares (bit V.SquareIndex(X, Y) of the game's variant) with the highlight until
    // the next move, a click on the board or Escape.
    virtual void MarkSquares(const BoardSquares& Squares) = 0;
};

// One engine on its own thread; a new job stops and waits for the one before.
class TourWorker {
public:
    TourWorker() = default;
    ~TourWorker() { Cancel(); }
    TourWorker(const TourWorker&) = delete;
    TourWorker& operator=(const TourWorker&) = delete;

    // Runs the analysis of the game on the variant over Squares with a deadline of
    // Milliseconds, then Done on the worker.
    // The closed goal's analysis when Goal is Closed.
    void Start(const Variant& V, std::vector<int> Squares, int Milliseconds,
               std::function<void(const VariantAnalysis&)> Done, TourGoal Goal = TourGoal::Any);
    void Cancel();

private:
    VariantTourEngine Engine;
    std::thread Thread;
    std::atomic<bool> Stop{false};
};

class HintController : public QObject {
    Q_OBJECT
public:
    // The texts of the hint and the status.
    static constexpr const char* HintCaption = QT_TRANSLATE_NOOP("Calvetra", "&Hint");
    static constexpr const char* TourStatusCaption = QT_TRANSLATE_NOOP("Calvetra", "Tour St&atus");
    static constexpr const char* QuestionTitle = QT_TRANSLATE_NOOP("Calvetra", "Hint?");
    static constexpr const char* QuestionText = QT_TRANSLATE_NOOP(
        "Calvetra", "A game in which a hint is taken does not go to the score lists. Show a hint?");
    static constexpr const char* HintTitle = QT_TRANSLATE_NOOP("Calvetra", "Hint");
    static constexpr const char* DoomedText =
        QT_TRANSLATE_NOOP("Calvetra", "No full tour can be completed from here.");
    static constexpr const char* TakeBackText = QT_TRANSLATE_NOOP(
        "Calvetra",
        "The last position from which one could was after move %1. Take the moves back to it?");
    // The same when only the last move stands between the knight and that position.
    static constexpr const char* TakeBackOneText = QT_TRANSLATE_NOOP(
        "Calvetra",
        "The last position from which one could was after move %1. Take the last move back?");
    static constexpr const char* NoEarlierText =
        QT_TRANSLATE_NOOP("Calvetra", "No earlier position of this game had one either.");
    static constexpr const char* NotInTimeText =
        QT_TRANSLATE_NOOP("Calvetra", "No hint could be found in time.");
    static constexpr const char* StatusPossibleText =
        QT_TRANSLATE_NOOP("Calvetra", "A full tour is still possible.");
    static constexpr const char* StatusCompleteText =
        QT_TRANSLATE_NOOP("Calvetra", "The full tour is complete.");
    static constexpr const char* StatusDoomedText =
        QT_TRANSLATE_NOOP("Calvetra", "No full tour is possible any more (since move %1).");
    // Hints under rules that limit them.
    static constexpr const char* NoHintsText =
        QT_TRANSLATE_NOOP("Calvetra", "The rules of this game allow no hints.");
    static constexpr const char* HintsUsedText =
        QT_TRANSLATE_NOOP("Calvetra", "This game's hints are used up.");
    //: %1 is the number of hints the rules still allow in this game (1 to 9).
    static constexpr const char* LimitedQuestionText =
        QT_TRANSLATE_NOOP("Calvetra", "Hints left in this game: %1. Take one?");
    static constexpr const char* MagicNoHintText = QT_TRANSLATE_NOOP(
        "Calvetra", "There is no hint for the magic check: any full tour is checked when it is "
                    "finished.");
    // The status bar of a game whose rules limit the hints: it would be a hint of its own.
    static constexpr const char* StatusHiddenText =
        QT_TRANSLATE_NOOP("Calvetra", "The rules of this game keep the tour status hidden.");
    // The same texts for a game whose goal is a closed tour.
    static constexpr const char* ClosedDoomedText =
        QT_TRANSLATE_NOOP("Calvetra", "No closed tour can be completed from here.");
    static constexpr const char* ClosedPossibleText =
        QT_TRANSLATE_NOOP("Calvetra", "A closed tour is still possible.");
    static constexpr const char* ClosedStatusDoomedText =
        QT_TRANSLATE_NOOP("Calvetra", "No closed tour is possible any more (since move %1).");
    static constexpr const char* OddBoardReason = QT_TRANSLATE_NOOP(
        "Calvetra", "The board has an odd number of squares, and the piece changes colour at "
                    "every jump: a tour around it cannot close.");
    static constexpr const char* FirstSquareCutReason =
        QT_TRANSLATE_NOOP("Calvetra", "The first square's last free neighbour was used.");
    static constexpr const char* ClosedSearchReason = QT_TRANSLATE_NOOP(
        "Calvetra", "No way through the free squares ends a jump from the first square.");
    static constexpr const char* StatusCheckingText =
        QT_TRANSLATE_NOOP("Calvetra", "Checking\u2026");
    static constexpr const char* StatusAccessibleName =
        QT_TRANSLATE_NOOP("Calvetra", "Tour Status");
    // The status bar's button that marks the squares a lost tour's reason names.
    static constexpr const char* ShowWhyCaption = QT_TRANSLATE_NOOP("Calvetra", "Show &Why");
    // Spoken when a hint puts the cursor on its square (%1 the square's name).
    static constexpr const char* HintSpoken = QT_TRANSLATE_NOOP("Calvetra", "Hint: %1");
    // What Show Why says as it marks the squares.
    static constexpr const char* ShowWhySpoken = QT_TRANSLATE_NOOP("Calvetra", "Marked: %1.");
    // How long the engine may think, and when the busy cursor shows.
    static constexpr int DeadlineMilliseconds = 2000;
    static constexpr int BusyCursorMilliseconds = 200;
    // How often an answer held back by another window looks whether that window has closed.
    static constexpr int HeldAnswerMilliseconds = 50;
    // How often the tour status looks whether the program has stopped playing its own moves.
    static constexpr int QuietPollMilliseconds = 200;

    HintController(HintHost& Main, QObject* Parent, GameState& G, Platform& P);
    ~HintController() override;

    void mnuEditHint_Click();
    void mnuViewTourStatus_Click();
    // The position may have changed (the game repainted the whole board): the Hint item and
    // the status are brought up to date once the pending events are processed.
    void PositionChanged();
    // Shows or hides the status bar and sets the check mark from ShowTourStatus.
    void ApplyTourStatus();

    // Edit > Hint is available while the knight is on the board and has a jump.
    bool HintAvailable() const;
    // A hint is being worked out.
    bool HintBusy() const { return HintJob != 0; }
    // The status bar's text ("" while it is hidden).
    QString StatusText() const;
    // Show Why: the status says why a tour is lost (the squares it names are marked, and the
    // reason spoken when it names none).
    bool ShowWhyAvailable() const;
    void cmdShowWhy_Click();
    bool StatusBusy() const { return StatusJob != 0; }
    // Nothing is waiting: no engine at work and no update scheduled.
    bool Idle() const {
        return HintJob == 0 && StatusJob == 0 && !Refresh.isActive() && !HeldAnswer.isActive();
    }
    // An answer came while another window was open and waits for it to close.
    bool HintHeld() const { return HeldAnswer.isActive(); }
    // What PositionChanged schedules, done at once.
    void UpdateNow();
    // How long the engine may think about one hint or status.
    int ThinkingMilliseconds = DeadlineMilliseconds;

private:
    HintHost& Main;
    GameState& G;
    Platform& Plat;
    TourWorker HintWorker, StatusWorker;
    QTimer Refresh;    // evaluates the position once events are processed
    QTimer BusyCursor; // shows the busy cursor when a hint takes long
    QTimer HeldAnswer; // runs while an answer waits for another window to close
    VariantAnalysis Held;
    bool CursorShown = false;
    uint64_t Jobs = 0; // the last job number handed out
    uint64_t HintJob = 0, StatusJob = 0;
    std::vector<int> HintPosition;   // the squares the running hint is about
    std::vector<int> StatusPosition; // the squares the status shows (or checks)
    bool StatusKnown = false;
    Variant HintVariant, StatusVariant; // the boards those squares are on
    GameRules StatusRules;              // the rules the status was shown under
    VariantLossReason StatusReason;     // why the status says the tour is lost: what Show Why marks
    QString StatusWhy;                  // its sentence: what Show Why says when it names no square
    QString StatusSpoken;               // the last verdict a screen reader was told
    QLabel* lblTourStatus = nullptr;
    QPushButton* cmdShowWhy = nullptr;
    int StatusBarEdges = 0;

    std::vector<int> CurrentSquares() const;
    // Why the analysed position has no tour of the game's goal, as a sentence.
    static std::string LossText(const Variant& V, const VariantAnalysis& Result);
    TourGoal HintGoal = TourGoal::Any, StatusGoal = TourGoal::Any;
    void HintDone(uint64_t Job, const VariantAnalysis& Result);
    void StatusDone(uint64_t Job, const VariantAnalysis& Result);
    // Shows Result if it is still about the position on the board and no other window is open
    // (else holds it until none is); drops it when the position changed.
    void OfferHint(const VariantAnalysis& Result);
    void ShowHint(const VariantAnalysis& Result);
    void EndBusyCursor();
    // Why: the reason's sentence when the text says a tour is lost, which Show Why speaks when
    // the reason names no square.
    void SetStatus(const QString& Text, const VariantLossReason& Reason = {},
                   const QString& Why = {});
    // Why the position after Squares (one or more, refuted by the engine) has no tour.
    static VariantLossReason ReasonNow(const Variant& V, const std::vector<int>& Squares);
    // The bar as high as its text needs at the window's width: a long text takes a second
    // line instead of being cut, and a normal window grows by it so the board keeps its size.
    void FitStatusHeight();
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
