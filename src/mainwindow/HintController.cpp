// SPDX-License-Identifier: GPL-3.0-or-later
// HintController: the hint's question, its answer boxes and the take-back, the status bar,
// and the worker threads that run the tour engine.
#include "mainwindow/HintController.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include <chrono>

#include "game/KnightJumps.h"
#include "platform/Announcement.h"
#include "platform/QtTranslation.h"
#include "shared/Squares.h"
#include "solver/ClosedTour.h"

// ============================================================================ the worker

void TourWorker::Start(const Variant& V, std::vector<int> Squares, int Milliseconds,
                       std::function<void(const VariantAnalysis&)> Done, TourGoal Goal) {
    Cancel();
    Stop = false;
    Thread = std::thread([this, V, Squares = std::move(Squares), Milliseconds,
                          Done = std::move(Done), Goal] {
        const auto Deadline = TourEngine::Clock::now() + std::chrono::milliseconds(Milliseconds);
        Done(Goal == TourGoal::Closed ? AnalyseClosedGame(Engine, V, Squares, Deadline, &Stop)
                                      : AnalyseVariantGame(Engine, V, Squares, Deadline, &Stop));
    });
}

std::string HintController::LossText(const Variant& V, const VariantAnalysis& Result) {
    switch (Result.Closed) {
    case ClosedLoss::OddBoard: return Translated(OddBoardReason);
    case ClosedLoss::FirstSquareCut: return Translated(FirstSquareCutReason);
    case ClosedLoss::Search: return Translated(ClosedSearchReason);
    case ClosedLoss::None: break;
    }
    return VariantLossText(V, Result.Reason);
}

// Blocks the caller until the job has ended, Done included. The callbacks here only queue their
// answer; one that waited for the window thread would hang both.
void TourWorker::Cancel() {
    if (!Thread.joinable()) return;
    Stop = true;
    Thread.join();
}

// ============================================================================ the controller

HintController::HintController(HintHost& Window, QObject* Parent, GameState& Game, Platform& P)
    : QObject(Parent), Main(Window), G(Game), Plat(P) {
    Refresh.setSingleShot(true);
    Refresh.setInterval(0);
    connect(&Refresh, &QTimer::timeout, this, [this] { UpdateNow(); });
    BusyCursor.setSingleShot(true);
    BusyCursor.setInterval(BusyCursorMilliseconds);
    connect(&BusyCursor, &QTimer::timeout, this, [this] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        CursorShown = true;
    });
    HeldAnswer.setInterval(HeldAnswerMilliseconds);
    connect(&HeldAnswer, &QTimer::timeout, this, [this] {
        if (QApplication::activeModalWidget()) return;
        HeldAnswer.stop();
        OfferHint(Held);
    });
}

HintController::~HintController() {
    // The workers finish before this object goes; their queued answers die with it.
    HintWorker.Cancel();
    StatusWorker.Cancel();
    // The override cursor belongs to the application and would outlive this object.
    EndBusyCursor();
}

VariantLossReason HintController::ReasonNow(const Variant& V, const std::vector<int>& Squares) {
    return ExplainVariantLoss(V, VisitedSquares(Squares.data(), static_cast<int>(Squares.size())),
                              Squares.back());
}

std::vector<int> HintController::CurrentSquares() const {
    std::vector<int> Squares;
    if (!G.KnightPlaced()) return Squares;
    for (int I = 0; I < G.TotalMoves(); ++I)
        Squares.push_back(G.GameVariant().SquareIndex(G.MoveList()[I].X, G.MoveList()[I].Y));
    return Squares;
}

bool HintController::HintAvailable() const {
    return G.KnightPlaced() && G.TotalMoves() >= 1 && !G.CheckIfGameOver(G.KnightX(), G.KnightY());
}

void HintController::PositionChanged() {
    if (!Refresh.isActive()) Refresh.start(0);
}

void HintController::UpdateNow() {
    // While the program plays its own moves (Solve, Autoplay, Replay, loading a game) the
    // positions on the board are not the player's: nothing is checked or said about them. The
    // position it leaves is checked once it is done.
    if (G.QuietMoves()) {
        Refresh.start(QuietPollMilliseconds);
        return;
    }
    Main.HintEnabledChanged(HintAvailable());
    if (!Globals.ShowTourStatus) return;
    std::vector<int> Squares = CurrentSquares();
    const Variant& V = G.GameVariant();
    if (StatusKnown && Squares == StatusPosition && V == StatusVariant &&
        StatusRules == G.Rules() && StatusGoal == G.Goal())
        return;
    StatusPosition = Squares;
    StatusVariant = V;
    StatusRules = G.Rules();
    StatusGoal = G.Goal();
    StatusKnown = true;
    if (G.Rules().Hints != GameRules::AnyHints) {
        StatusWorker.Cancel();
        StatusJob = 0;
        SetStatus(Tr(StatusHiddenText));
        return;
    }
    // A board with every square visited is a tour. On the 8×8 board every first square begins
    // one; on other boards some first squares (or all) begin none, so nothing is claimed until
    // the first square is chosen.
    if (Squares.empty() || Squares.size() == static_cast<size_t>(V.Squares())) {
        StatusWorker.Cancel();
        StatusJob = 0;
        if (!Squares.empty())
            SetStatus(Tr(StatusCompleteText));
        else
            SetStatus(V.IsDefault() && StatusGoal == TourGoal::Any ? Tr(StatusPossibleText)
                                                                   : QString());
        return;
    }
    SetStatus(Tr(StatusCheckingText));
    const uint64_t Job = StatusJob = ++Jobs;
    StatusWorker.Start(
        V, std::move(Squares), ThinkingMilliseconds,
        [this, Job](const VariantAnalysis& Result) {
            QMetaObject::invokeMethod(
                this, [this, Job, Result] { StatusDone(Job, Result); }, Qt::QueuedConnection);
        },
        StatusGoal);
}

void HintController::StatusDone(uint64_t Job, const VariantAnalysis& Result) {
    if (Job != StatusJob) return; // a newer position is being checked
    StatusJob = 0;
    const bool Closed = StatusGoal == TourGoal::Closed;
    if (Result.Verdict == TourVerdict::Possible) {
        SetStatus(Tr(Closed ? ClosedPossibleText : StatusPossibleText));
    } else if (Result.Verdict == TourVerdict::Impossible && Result.LastPossibleMove >= 0) {
        // The reason is of the position on the board; the move is the one that lost the tour.
        const VariantLossReason& Reason = Result.Reason;
        const QString Why = QString::fromStdString(LossText(StatusVariant, Result));
        SetStatus(Tr(Closed ? ClosedStatusDoomedText : StatusDoomedText)
                          .arg(Result.LastPossibleMove + 1) +
                      ' ' + Why,
                  Reason, Why);
    } else { // not decided in time: nothing is claimed
        SetStatus(QString());
    }
}

void HintController::SetStatus(const QString& Text, const VariantLossReason& Reason,
                               const QString& Why) {
    StatusReason = Reason;
    StatusWhy = Why;
    if (cmdShowWhy) cmdShowWhy->setVisible(!Reason.Squares.empty() || !Why.isEmpty());
    if (lblTourStatus && lblTourStatus->text() != Text) {
        lblTourStatus->setText(Text);
        FitStatusHeight();
    }
    // A screen reader hears the first verdict and each change of it, not every check on the way.
    if (Text.isEmpty() || Text == Tr(StatusCheckingText)) return;
    if (Text != StatusSpoken) Announce(Text, qobject_cast<QWidget*>(parent()));
    StatusSpoken = Text;
}

void HintController::FitStatusHeight() {
    if (!lblTourStatus || !Globals.ShowTourStatus) return;
    QStatusBar* Bar = Main.TourStatusBar();
    if (!Bar->isVisibleTo(Bar->parentWidget()) || lblTourStatus->width() <= 0) return;
    const int Line = lblTourStatus->fontMetrics().height();
    int Needed = std::max(lblTourStatus->heightForWidth(lblTourStatus->width()), Line);
    if (cmdShowWhy && !cmdShowWhy->isHidden())
        Needed = std::max(Needed, cmdShowWhy->sizeHint().height());
    const int BarHeight = Needed + StatusBarEdges;
    if (Bar->minimumHeight() == BarHeight && Bar->maximumHeight() == BarHeight) return;
    Bar->setFixedHeight(BarHeight);
    if (Bar->isVisible()) Main.TourStatusBarChanged();
}

bool HintController::eventFilter(QObject* Watched, QEvent* Event) {
    // The label's width follows the window's: the lines it needs may change with it.
    if (Watched == lblTourStatus && Event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, [this] { FitStatusHeight(); }, Qt::QueuedConnection);
    return QObject::eventFilter(Watched, Event);
}

bool HintController::ShowWhyAvailable() const {
    return Globals.ShowTourStatus && (!StatusReason.Squares.empty() || !StatusWhy.isEmpty()) &&
           !StatusBusy();
}

void HintController::cmdShowWhy_Click() {
    if (!ShowWhyAvailable() || G.QuietMoves()) return;
    // A reason that names no square has nothing to mark: it is said instead.
    if (StatusReason.Squares.empty()) {
        Main.MarkSquares(BoardSquares());
        Announce(StatusWhy, qobject_cast<QWidget*>(parent()));
        return;
    }
    BoardSquares Marked;
    for (const int Square : StatusReason.Squares) Marked.set(static_cast<size_t>(Square));
    Main.MarkSquares(Marked);
    Announce(Tr(ShowWhySpoken)
                 .arg(QString::fromStdString(
                     VariantSquareListText(StatusVariant, StatusReason.Squares))),
             qobject_cast<QWidget*>(parent()));
}

QString HintController::StatusText() const {
    return lblTourStatus && Globals.ShowTourStatus ? lblTourStatus->text() : QString();
}

// ============================================================================ View > Tour Status

void HintController::mnuViewTourStatus_Click() {
    Globals.ShowTourStatus = !Globals.ShowTourStatus;
    Main.StoreSetting(SettingId::ShowTourStatus);
    ApplyTourStatus();
}

void HintController::ApplyTourStatus() {
    Main.TourStatusChecked(Globals.ShowTourStatus);
    // Until it is first switched on the window has no status bar at all.
    if (!lblTourStatus && !Globals.ShowTourStatus) return;
    if (!lblTourStatus) {
        QStatusBar* Bar = Main.TourStatusBar();
        Bar->setAccessibleName(Tr(StatusAccessibleName));
        Bar->setSizeGripEnabled(false);
        // The text and Show Why keep the room a window's layout keeps from its sides.
        const int Side = Bar->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        Bar->setContentsMargins(Side, 0, Side, 0);
        lblTourStatus = new QLabel(Bar);
        lblTourStatus->setAccessibleDescription(Tr(StatusAccessibleName));
        lblTourStatus->setTextFormat(Qt::PlainText);
        lblTourStatus->setWordWrap(true);
        lblTourStatus->installEventFilter(this);
        Bar->addWidget(lblTourStatus, 1);
        // What the bar has around one line of its text; the lines it needs come on top.
        StatusBarEdges =
            std::max(0, Bar->sizeHint().height() - lblTourStatus->fontMetrics().height());
        cmdShowWhy = new QPushButton(Tr(ShowWhyCaption), Bar);
        cmdShowWhy->setFlat(true);
        // A click leaves the focus on the board; Tab and Alt+W still reach it.
        cmdShowWhy->setFocusPolicy(Qt::TabFocus);
        cmdShowWhy->hide();
        connect(cmdShowWhy, &QPushButton::clicked, this, [this] { cmdShowWhy_Click(); });
        Bar->addPermanentWidget(cmdShowWhy);
        Bar->hide();
    }
    QStatusBar* Bar = Main.TourStatusBar();
    if (Bar->isVisibleTo(Bar->parentWidget()) == Globals.ShowTourStatus) return;
    Bar->setVisible(Globals.ShowTourStatus);
    if (Globals.ShowTourStatus) {
        StatusKnown = false;
        PositionChanged();
    } else {
        StatusWorker.Cancel();
        StatusJob = 0;
    }
    Main.TourStatusBarChanged();
}

// ============================================================================ Edit > Hint

void HintController::mnuEditHint_Click() {
    // Not while the program itself plays moves (loading, autoplay, the solver, a replay).
    if (G.QuietMoves() || !HintAvailable()) return;
    const auto Tell = [this](const char* Text) {
        ClockPause Pause(G);
        Plat.MsgBox(Translated(Text), Translated(HintTitle), MsgButtons::OK, MsgIcon::Information);
    };
    if (G.Goal() == TourGoal::Magic) {
        Tell(MagicNoHintText);
        return;
    }
    if (G.HintsLeft() == 0) {
        Tell(G.Rules().Hints == 0 ? NoHintsText : HintsUsedText);
        return;
    }
    if (G.HintsLeft() > 0) {
        // The rules' hints belong to the game: taking one keeps it in its score list.
        ClockPause Pause(G);
        const MsgResult Answer =
            Plat.MsgBox(Tr(LimitedQuestionText).arg(G.HintsLeft()).toStdString(),
                        Translated(QuestionTitle), MsgButtons::YesNo, MsgIcon::Question);
        Pause.End();
        if (Answer != MsgResult::Yes) return;
        G.CountHint();
    } else if (!G.ScoreLocked()) {
        ClockPause Pause(G);
        const MsgResult Answer = Plat.MsgBox(Translated(QuestionText), Translated(QuestionTitle),
                                             MsgButtons::YesNo, MsgIcon::Question);
        Pause.End();
        if (Answer != MsgResult::Yes) return;
        G.LockScore();
    }
    HintPosition = CurrentSquares();
    HintVariant = G.GameVariant();
    HeldAnswer.stop();
    const uint64_t Job = HintJob = ++Jobs;
    if (!BusyCursor.isActive() && !CursorShown) BusyCursor.start();
    HintGoal = G.Goal();
    HintWorker.Start(
        HintVariant, HintPosition, ThinkingMilliseconds,
        [this, Job](const VariantAnalysis& Result) {
            QMetaObject::invokeMethod(
                this, [this, Job, Result] { HintDone(Job, Result); }, Qt::QueuedConnection);
        },
        HintGoal);
}

void HintController::EndBusyCursor() {
    // Stopped first, so that a quick answer never shows the cursor at all.
    BusyCursor.stop();
    if (CursorShown) QApplication::restoreOverrideCursor();
    CursorShown = false;
}

void HintController::HintDone(uint64_t Job, const VariantAnalysis& Result) {
    if (Job != HintJob) return;
    HintJob = 0;
    EndBusyCursor();
    OfferHint(Result);
}

void HintController::OfferHint(const VariantAnalysis& Result) {
    // The player moved on while the engine thought, or the program is playing: the answer is
    // about another position.
    if (G.QuietMoves() || CurrentSquares() != HintPosition || !(G.GameVariant() == HintVariant) ||
        G.Goal() != HintGoal || !HintAvailable())
        return;
    // Never over another window (Preferences, the exit question, a file dialog): the answer
    // waits for it to close and is shown then if the position is still the same.
    if (QApplication::activeModalWidget()) {
        Held = Result;
        HeldAnswer.start();
        return;
    }
    ShowHint(Result);
}

void HintController::ShowHint(const VariantAnalysis& Result) {
    if (Result.Verdict == TourVerdict::Possible && Result.NextSquare >= 0) {
        // Highlighted as the keyboard cursor is, and the cursor on it: Enter plays it.
        Main.ShowHintSquare(Result.NextSquare);
        Announce(
            Tr(HintSpoken).arg(QString::fromStdString(HintVariant.SquareName(Result.NextSquare))),
            qobject_cast<QWidget*>(parent()));
        return;
    }
    ClockPause Pause(G);
    if (Result.Verdict == TourVerdict::Impossible) {
        // Why, on the second line; then what the move after the last good position did.
        const VariantLossReason& Now = Result.Reason;
        const std::string Lost =
            Translated(HintGoal == TourGoal::Closed ? ClosedDoomedText : DoomedText) + "\r\n" +
            LossText(HintVariant, Result);
        if (Result.LastPossibleMove > 0) {
            // What the move did, unless that only says again that the search found no way (the
            // move's words are of a full tour: a closed goal's own reason says it alone).
            const std::string Move =
                VariantGameMoveLossText(HintVariant, HintPosition, Result.LastPossibleMove + 1);
            const bool SearchBoth =
                Result.Closed != ClosedLoss::None ||
                (Now.Kind == LossKind::Search &&
                 ReasonNow(HintVariant, {HintPosition.begin(),
                                         HintPosition.begin() + Result.LastPossibleMove + 1})
                         .Kind == LossKind::Search);
            const int Back = G.TotalMoves() - Result.LastPossibleMove;
            if (!G.UndoAllowed()) { // the rules take no move back: only what went wrong
                Plat.MsgBox(Lost + (SearchBoth ? std::string() : "\r\n" + Move),
                            Translated(HintTitle), MsgButtons::OK, MsgIcon::Information);
                return;
            }
            const char* Question = Back == 1 ? TakeBackOneText : TakeBackText;
            const std::string Text = Lost + "\r\n" + (SearchBoth ? std::string() : Move + "\r\n") +
                                     Tr(Question).arg(Result.LastPossibleMove).toStdString();
            if (Plat.MsgBox(Text, Translated(HintTitle), MsgButtons::YesNo, MsgIcon::Question) ==
                MsgResult::Yes) {
                // Through Undo, so that Redo can play the moves again; Undo runs the clock.
                Pause.Release();
                for (int I = 0; I < Back; ++I) G.mnuEditUndo_Click();
                return;
            }
        } else if (Result.LastPossibleMove == 0) {
            Plat.MsgBox(Lost + "\r\n" + Translated(NoEarlierText), Translated(HintTitle),
                        MsgButtons::OK, MsgIcon::Information);
        } else { // the take-back point not found
            Plat.MsgBox(Lost, Translated(HintTitle), MsgButtons::OK, MsgIcon::Information);
        }
    } else {
        Plat.MsgBox(Translated(NotInTimeText), Translated(HintTitle), MsgButtons::OK,
                    MsgIcon::Information);
    }
}
