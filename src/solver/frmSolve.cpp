// SPDX-License-Identifier: GPL-3.0-or-later
// frmSolve: Start runs the search on the window's own stack; Stop, Close and the scroll bar
// act from inside the search's event processing, so closing only hides the window until the
// search has unwound.
#include "solver/frmSolve.h"

#include "solver/VariantSolveGame.h"

#include "platform/Announcement.h"
#include "platform/FormPlacement.h"
#include "platform/KeyboardReach.h"
#include "platform/QtTranslation.h"
#include "platform/WindowFit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace {

QString FromStd(const std::string& Text) { return QString::fromStdString(Text); }

// The count of tested positions as the language spoken groups its digits.
QString SpokenCount(const std::string& Count) {
    bool Number = false;
    const qlonglong Value = QString::fromStdString(Count).toLongLong(&Number);
    return Number ? SpokenNumber(Value) : FromStd(Count);
}

// A framed group whose controls sit on a borderless inner panel.
QGroupBox* MakeFrame(const char* Caption, QWidget*& Panel, QWidget* Parent) {
    auto* Frame = new QGroupBox(Tr(Caption), Parent);
    Panel = new QWidget(Frame);
    auto* Holder = new QVBoxLayout(Frame);
    Holder->setContentsMargins(6, 4, 6, 6);
    Holder->addWidget(Panel);
    return Frame;
}

} // namespace

frmSolve::frmSolve(GameState& Game, MainWindowLink& Main, QWidget* Parent)
    : QDialog(Parent), G(Game), Link(Main) {
    SetDialogFrame(this);
    BuildControls();
    Form_Load();
}

frmSolve::~frmSolve() = default;

void frmSolve::BuildControls() {
    setWindowTitle(Tr(SolveTexts::Caption));

    fraRefresh = MakeFrame(SolveTexts::RefreshFrame, fraxpRefresh, this);
    hsclRefreshRateValue = new QScrollBar(Qt::Horizontal, fraxpRefresh);
    hsclRefreshRateValue->setRange(RefreshMin, RefreshMax);
    hsclRefreshRateValue->setSingleStep(RefreshSmallChange);
    hsclRefreshRateValue->setPageStep(RefreshLargeChange);
    hsclRefreshRateValue->setMinimumWidth(160);
    lblRefreshRate = new QLabel(fraxpRefresh);
    lblRefreshRate->setAlignment(Qt::AlignCenter);
    auto* RefreshLayout = new QVBoxLayout(fraxpRefresh);
    RefreshLayout->setContentsMargins(0, 0, 0, 0);
    RefreshLayout->addWidget(hsclRefreshRateValue);
    RefreshLayout->addWidget(lblRefreshRate);

    fraControls = MakeFrame(SolveTexts::ControlsFrame, fraxpControls, this);
    cmdStartStop = new QPushButton(Tr(SolveTexts::StartButton), fraxpControls);
    cmdBacktrack = new QPushButton(Tr(SolveTexts::BacktrackButton), fraxpControls);
    cmdClose = new QPushButton(Tr(SolveTexts::CloseButton), fraxpControls);
    auto* ControlsLayout = new QHBoxLayout(fraxpControls);
    ControlsLayout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* Button : {cmdStartStop, cmdBacktrack, cmdClose})
        ControlsLayout->addWidget(Button);

    fraKnight = MakeFrame(SolveTexts::KnightFrame, fraxpKnight, this);
    lblMove = new QLabel(Tr(SolveTexts::MoveLabel), fraxpKnight);
    lblMoveValue = new QLabel(fraxpKnight);
    lblPosition = new QLabel(Tr(SolveTexts::PositionLabel), fraxpKnight);
    lblPositionValue = new QLabel(fraxpKnight);
    lblTested = new QLabel(Tr(SolveTexts::TestedLabel), fraxpKnight);
    lblTestedValue = new QLabel(fraxpKnight);
    // The tested count grows during a search; room for ten digits keeps the window still.
    lblTestedValue->setMinimumWidth(
        lblTestedValue->fontMetrics().horizontalAdvance(SpokenNumber(9999999999LL)));
    auto* KnightLayout = new QGridLayout(fraxpKnight);
    KnightLayout->setContentsMargins(0, 0, 0, 0);
    KnightLayout->setColumnStretch(1, 1);
    int Row = 0;
    for (auto [Name, Value] :
         {std::pair{lblMove, lblMoveValue}, std::pair{lblPosition, lblPositionValue},
          std::pair{lblTested, lblTestedValue}}) {
        KnightLayout->addWidget(Name, Row, 0);
        KnightLayout->addWidget(Value, Row, 1);
        ++Row;
    }

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->setSpacing(6);
    Layout->addWidget(fraRefresh);
    Layout->addWidget(fraControls);
    Layout->addWidget(fraKnight);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    KeepTitleWhole(this);

    // The bar is spoken by its frame's caption, each progress value by the caption beside it.
    hsclRefreshRateValue->setAccessibleName(SpokenCaption(fraRefresh->title()));
    for (auto [Name, Value] :
         {std::pair{lblMove, lblMoveValue}, std::pair{lblPosition, lblPositionValue},
          std::pair{lblTested, lblTestedValue}})
        Value->setAccessibleDescription(SpokenCaption(Name->text()));

    connect(cmdStartStop, &QPushButton::clicked, this, [this] { cmdStartStop_Click(); });
    connect(cmdBacktrack, &QPushButton::clicked, this, [this] { cmdBacktrack_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The bar is set from the keyboard too; the buttons' access keys act at once (a search
    // stopped by Alt+S stops when the key is pressed).
    TakesFocus(hsclRefreshRateValue);
    TabChain({hsclRefreshRateValue, cmdStartStop, cmdBacktrack, cmdClose});
    ActsAtOnce({cmdStartStop, cmdBacktrack, cmdClose});
    // valueChanged covers both the bar's Change and every step of a drag.
    connect(hsclRefreshRateValue, &QScrollBar::valueChanged, this,
            [this] { hsclRefreshRateValue_Change(); });
}

void frmSolve::Form_Load() {
    cmdStartStop->setText(Tr(SolveTexts::StartButton));
    cmdBacktrack->setEnabled(false);
    {
        // The handler runs once whether or not the value changes.
        const QSignalBlocker Quiet(hsclRefreshRateValue);
        hsclRefreshRateValue->setValue(Globals.SolveRefresh);
    }
    hsclRefreshRateValue_Change();
    ShowPositionOnly();
    // The window opens ready to start; Tab reaches the bar above.
    cmdStartStop->setFocus(Qt::OtherFocusReason);
}

void frmSolve::StartAt(int16_t InitialPlace) { Initial = InitialPlace; }

int64_t frmSolve::SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void frmSolve::UsePaceClock(PaceClock NewClock) { Clock = std::move(NewClock); }

QString frmSolve::RefreshRateText(int SolveRefresh) {
    if (SolveRefresh < 2) return Tr(SolveTexts::EveryMove);
    return Tr(SolveTexts::EveryPrefix) + " " + SpokenNumber(SolveRefresh) +
           Tr(SolveTexts::MovesSuffix);
}

void frmSolve::hsclRefreshRateValue_Change() {
    Globals.SolveRefresh = static_cast<int16_t>(hsclRefreshRateValue->value());
    lblRefreshRate->setText(RefreshRateText(Globals.SolveRefresh));
}

void frmSolve::UpdateProgress() {
    if (!SearchRunning) {
        SetProgressLabels();
        return;
    }
    // During a search the position changes far faster than anyone can see. A refresh is shown
    // at most once per paint interval (LiveRefresh picks it): its labels are set and the board,
    // which holds every change until then, is painted in the same event processing, so both
    // show one position.
    if (!ShowThisRefresh) return;
    ShowThisRefresh = false;
    RefreshShownAt = LiveRefreshAt;
    RefreshShownValid = true;
    SetProgressLabels();
    Link.SetBoardPaintInterval(0);
    Link.SetBoardPaintInterval(HeldBoardPaint);
}

bool frmSolve::LiveRefresh() {
    if (!SearchRunning) return true;
    const int64_t Now = Clock();
    LiveRefreshAt = Now;
    ShowThisRefresh =
        !RefreshShownValid || Now - RefreshShownAt >= int64_t{SearchPaintInterval} * 1'000'000;
    if (!ShowThisRefresh && EventsProcessedValid && Now - EventsProcessedAt < SearchEventInterval)
        return false;
    EventsProcessedAt = Now;
    EventsProcessedValid = true;
    return true;
}

void frmSolve::SetProgressLabels() {
    const SolveProgressTexts Texts = CurrentSolveProgress(G, SearchCounters);
    const QString Move = FromStd(Texts.Move), Position = FromStd(Texts.Position),
                  Tested = SpokenCount(Texts.Tested);
    // A label whose accessible name is set tells a screen reader nothing when its text changes.
    // While searching, the names follow the texts only every SpokenProgressInterval, so the
    // screen reader is not flooded; afterwards the names are cleared and the labels speak their
    // texts again (one change each, the final position).
    const bool Held = SearchRunning && ProgressNamedValid &&
                      LiveRefreshAt - ProgressNamedAt < int64_t{SpokenProgressInterval} * 1'000'000;
    for (auto [Label, Text] : {std::pair{lblMoveValue, Move}, std::pair{lblPositionValue, Position},
                               std::pair{lblTestedValue, Tested}}) {
        if (SearchRunning && !Held)
            Label->setAccessibleName(Text);
        else if (!SearchRunning && !Label->accessibleName().isEmpty())
            Label->setAccessibleName(QString());
        Label->setText(Text);
    }
    if (!SearchRunning) {
        ProgressNamedValid = false;
    } else if (!Held) {
        ProgressNamedAt = LiveRefreshAt;
        ProgressNamedValid = true;
    }
}

void frmSolve::ShowPositionOnly() {
    const SolveProgressTexts Texts = CurrentSolveProgress(G, SearchCounters);
    lblMoveValue->setText(FromStd(Texts.Move));
    lblTestedValue->setText(QStringLiteral("0"));
    lblPositionValue->setText(FromStd(Texts.Position));
}

// ---------------------------------------------------------------- Start and Stop

void frmSolve::cmdStartStop_Click() {
    if (cmdStartStop->text() == Tr(SolveTexts::StopButton)) {
        Stop();
        return;
    }
    // After Stop the button reads Start again while the search is still on the stack (the rest
    // of the same event batch); a second search there would play moves under the first one.
    if (SearchRunning || Backtracking) return;
    Start();
}

void frmSolve::Start() {
    G.LockScore();
    SetStartStopText(SolveTexts::StopButton);
    cmdBacktrack->setEnabled(false);
    SearchCounters = {};
    G.SetNoRefresh(true);

    SearchRunning = true;
    RefreshShownValid = EventsProcessedValid = false;
    ShowThisRefresh = false;
    Link.SetBoardPaintInterval(HeldBoardPaint);
    const bool Solved = SolveGameNoRefresh(G, SearchCounters, this);
    Link.SetBoardPaintInterval(0);
    SearchRunning = false;

    // The position the search left, everywhere: board, caption (it counts the squares on the
    // board, and nothing refreshed it while the search ran) and progress.
    G.SetNoRefresh(false);
    G.Win().RestoreColors(-1, -1);
    G.DoCaption();
    G.Plat().DoEvents();
    UpdateProgress();
    if (!SearchCounters.StopSolving && !Solved) {
        G.Plat().MsgBox(Translated(SolveTexts::NoSolutionText),
                        Translated(SolveTexts::NoSolutionTitle), MsgButtons::OK,
                        MsgIcon::Information);
    } else if (!SearchCounters.StopSolving) {
        G.SetClock(false);
        G.Plat().MsgBox(Translated(SolveTexts::SolvedText), Translated(SolveTexts::SolvedTitle),
                        MsgButtons::OK, MsgIcon::Information);
        cmdBacktrack->setEnabled(true);
        cmdStartStop->setEnabled(false);
    } else {
        cmdBacktrack->setEnabled(G.TotalMoves() > Initial);
        Announce(Tr(SolveTexts::StoppedSpoken).arg(G.TotalMoves()), this);
    }
    SetStartStopText(SolveTexts::StartButton, false);

    if (CloseWhenSearchEnds) {
        CloseWhenSearchEnds = false;
        QDialog::done(QDialog::Rejected);
    }
}

void frmSolve::SetStartStopText(const char* Text, bool Spoken) {
    if (cmdStartStop->text() == Tr(Text)) return;
    cmdStartStop->setText(Tr(Text));
    // A screen reader does not speak a new name of the button it stands on: the button that
    // has the focus says what it has become ("Stop").
    if (Spoken && cmdStartStop->hasFocus()) Announce(Tr(Text).remove(QLatin1Char('&')), this);
}

void frmSolve::Stop() {
    RequestStop();
    SetStartStopText(SolveTexts::StartButton, false); // "Stopped at move 20" says it
    cmdStartStop->setEnabled(true);
}

// ---------------------------------------------------------------- Backtrack

void frmSolve::cmdBacktrack_Click() {
    Backtracking = true;
    while (G.TotalMoves() > Initial) {
        const int16_t Before = G.TotalMoves();
        G.mnuEditUndo_Click();
        G.Plat().DoEvents();
        // A first square the program placed is never taken back; do not wait for it.
        if (G.TotalMoves() >= Before) break;
    }
    Backtracking = false;
    ShowPositionOnly();
    cmdStartStop->setEnabled(true);
    cmdBacktrack->setEnabled(false);
}

// ---------------------------------------------------------------- closing

void frmSolve::cmdClose_Click() { Form_Unload(); }

void frmSolve::reject() { cmdClose_Click(); }

void frmSolve::closeEvent(QCloseEvent* Event) {
    // A second close while the first one still asks or processes events is not a new one.
    if (Unloading) {
        Event->ignore();
        return;
    }
    Form_Unload();
    Event->accept();
}

void frmSolve::Form_Unload() {
    if (Unloading || CloseWhenSearchEnds) return;
    Unloading = true;
    if (cmdStartStop->text() == Tr(SolveTexts::StopButton)) cmdStartStop_Click();
    G.Plat().DoEvents();
    if (cmdBacktrack->isEnabled() &&
        G.Plat().MsgBox(Translated(SolveTexts::BacktrackText),
                        Translated(SolveTexts::BacktrackTitle), MsgButtons::YesNo,
                        MsgIcon::Question) == MsgResult::Yes)
        cmdBacktrack_Click();
    Unloading = false;
    if (SearchRunning) {
        // The search is still on this window's stack: hide now, leave the modal loop when
        // Start has finished.
        CloseWhenSearchEnds = true;
        hide();
        return;
    }
    QDialog::done(QDialog::Rejected);
}
