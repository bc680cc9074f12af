// SPDX-License-Identifier: GPL-3.0-or-later
// frmReplay: the Replay window's controls, its stepping through the redo data, and its settings.
#include "replay/frmReplay.h"

#include "platform/Announcement.h"
#include "platform/FormPlacement.h"
#include "platform/KeyboardReach.h"
#include "platform/QtTranslation.h"
#include "platform/WindowFit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/clsIniFile.h"
#include "shared/NumberRead.h"
#include "shared/Squares.h"

namespace {

// The bar in automatic mode: a delay of 1 to 20 tenths of a second.
constexpr int SpeedMinimum = 1;
constexpr int SpeedMaximum = 20;
constexpr int SpeedLargeChange = 5;
constexpr int SeekLargeChange = 10;
constexpr int MillisecondsPerTenth = 100;

} // namespace

frmReplay::frmReplay(GameState& Game, QWidget* Parent) : QDialog(Parent), G(Game) {
    SetDialogFrame(this);
    BuildControls();
    connect(&tmrAdvance, &QTimer::timeout, this, &frmReplay::tmrAdvance_Timer);
}

frmReplay::~frmReplay() = default;

void frmReplay::BuildControls() {
    setWindowTitle(Tr(ReplayTexts::Caption));

    fraKnight = new QGroupBox(Tr(ReplayTexts::KnightFrame), this);
    fraxpKnight = new QWidget(fraKnight);
    lblMove = new QLabel(Tr(ReplayTexts::MoveLabel), fraxpKnight);
    lblMoveValue = new QLabel(fraxpKnight);
    lblPosition = new QLabel(Tr(ReplayTexts::PositionLabel), fraxpKnight);
    lblPositionValue = new QLabel(fraxpKnight);
    auto* KnightGrid = new QGridLayout(fraxpKnight);
    KnightGrid->setContentsMargins(0, 0, 0, 0);
    KnightGrid->addWidget(lblMove, 0, 0);
    KnightGrid->addWidget(lblMoveValue, 0, 1);
    KnightGrid->addWidget(lblPosition, 1, 0);
    KnightGrid->addWidget(lblPositionValue, 1, 1);
    KnightGrid->setColumnStretch(1, 1);
    (new QVBoxLayout(fraKnight))->addWidget(fraxpKnight);

    fraControls = new QGroupBox(Tr(ReplayTexts::ControlsFrame), this);
    fraxpControls = new QWidget(fraControls);
    cmdRestart = new QPushButton(Tr(ReplayTexts::RestartButton), fraxpControls);
    cmdFinish = new QPushButton(Tr(ReplayTexts::FinishButton), fraxpControls);
    cmdAdvancePause = new QPushButton(Tr(ReplayTexts::PauseButton), fraxpControls);
    cmdClose = new QPushButton(Tr(ReplayTexts::CloseButton), fraxpControls);
    // The caption changes between "P&ause", "St&art" and "&Advance"; keep the width of the widest.
    int AdvancePauseWidth = 0;
    for (const char* Caption :
         {ReplayTexts::StartButton, ReplayTexts::AdvanceButton, ReplayTexts::PauseButton}) {
        cmdAdvancePause->setText(Tr(Caption));
        AdvancePauseWidth = std::max(AdvancePauseWidth, cmdAdvancePause->sizeHint().width());
    }
    cmdAdvancePause->setMinimumWidth(AdvancePauseWidth);
    auto* ControlsGrid = new QGridLayout(fraxpControls);
    ControlsGrid->setContentsMargins(0, 0, 0, 0);
    ControlsGrid->addWidget(cmdAdvancePause, 0, 0);
    ControlsGrid->addWidget(cmdFinish, 0, 1);
    ControlsGrid->addWidget(cmdRestart, 1, 0);
    ControlsGrid->addWidget(cmdClose, 1, 1);
    (new QVBoxLayout(fraControls))->addWidget(fraxpControls);

    fraAdvance = new QGroupBox(Tr(ReplayTexts::AdvancementFrame), this);
    fraxpAdvance = new QWidget(fraAdvance);
    optAdvance[Automatic] = new QRadioButton(Tr(ReplayTexts::AutomaticOption), fraxpAdvance);
    optAdvance[Manual] = new QRadioButton(Tr(ReplayTexts::ManualOption), fraxpAdvance);
    fraLine = new QFrame(fraxpAdvance);
    fraLine->setFrameShape(QFrame::HLine);
    fraLine->setFrameShadow(QFrame::Sunken);
    lblSpeedSeek = new QLabel(Tr(ReplayTexts::SpeedLabel), fraxpAdvance);
    hsclSpeedSeekSet = new QScrollBar(Qt::Horizontal, fraxpAdvance);
    hsclSpeedSeekSet->setRange(SpeedMinimum, SpeedMaximum);
    hsclSpeedSeekSet->setSingleStep(1);
    hsclSpeedSeekSet->setPageStep(SpeedLargeChange);
    hsclSpeedSeekSet->setValue(Setting(SettingId::AdvanceSpeed).DefaultNumber);
    hsclSpeedSeekSet->setMinimumWidth(140);
    lblSpeedSeekValue = new QLabel(fraxpAdvance);
    lblSpeedSeekValue->setMinimumWidth(
        lblSpeedSeekValue->fontMetrics().horizontalAdvance(SpeedText(15) + QStringLiteral("  ")));
    lblSpeedSeekValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // "Speed:" and "Seek:" take turns; reserve the wider.
    lblSpeedSeek->setMinimumWidth(
        std::max(lblSpeedSeek->fontMetrics().horizontalAdvance(Tr(ReplayTexts::SpeedLabel)),
                 lblSpeedSeek->fontMetrics().horizontalAdvance(Tr(ReplayTexts::SeekLabel))));
    auto* Options = new QHBoxLayout;
    Options->addWidget(optAdvance[Automatic]);
    Options->addWidget(optAdvance[Manual]);
    Options->addStretch(1);
    auto* Bar = new QHBoxLayout;
    Bar->addWidget(lblSpeedSeek);
    Bar->addWidget(hsclSpeedSeekSet, 1);
    Bar->addWidget(lblSpeedSeekValue);
    auto* AdvanceColumn = new QVBoxLayout(fraxpAdvance);
    AdvanceColumn->setContentsMargins(0, 0, 0, 0);
    AdvanceColumn->addLayout(Options);
    AdvanceColumn->addWidget(fraLine);
    AdvanceColumn->addLayout(Bar);
    (new QVBoxLayout(fraAdvance))->addWidget(fraxpAdvance);

    auto* Column = new QVBoxLayout(this);
    Column->addWidget(fraKnight);
    Column->addWidget(fraControls);
    Column->addWidget(fraAdvance);
    Column->setSizeConstraint(QLayout::SetFixedSize);
    KeepTitleWhole(this);

    // The bar is spoken by the label beside it ("Speed" or "Seek"), each value by its caption.
    lblSpeedSeek->setBuddy(hsclSpeedSeekSet);
    SetSpeedSeekCaption(Tr(ReplayTexts::SpeedLabel));
    lblMoveValue->setAccessibleDescription(SpokenCaption(lblMove->text()));
    lblPositionValue->setAccessibleDescription(SpokenCaption(lblPosition->text()));

    // Tab reads the window as it is laid out; the bar is set from the keyboard too, and the
    // access keys act when they are pressed.
    TakesFocus(hsclSpeedSeekSet);
    TabChain({cmdAdvancePause, cmdFinish, cmdRestart, cmdClose, optAdvance[Automatic],
              optAdvance[Manual], hsclSpeedSeekSet});
    TabEntersCheckedOptions(this);
    ActsAtOnce({cmdAdvancePause, cmdFinish, cmdRestart, cmdClose, optAdvance[Automatic],
                optAdvance[Manual]});

    connect(cmdRestart, &QPushButton::clicked, this, &frmReplay::cmdRestart_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmReplay::cmdFinish_Click);
    connect(cmdAdvancePause, &QPushButton::clicked, this, &frmReplay::cmdAdvancePause_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmReplay::cmdClose_Click);
    for (int Index : {Automatic, Manual}) {
        // Only a real change of mode counts: clicking the option already selected does nothing.
        connect(optAdvance[Index], &QRadioButton::toggled, this, [this, Index](bool Checked) {
            if (Checked && Mode != Index) optAdvance_Click(Index);
        });
    }
    // valueChanged comes for every change of value, also while the thumb is dragged.
    connect(hsclSpeedSeekSet, &QScrollBar::valueChanged, this, &frmReplay::hsclSpeedSeekSet_Change);
}

// ============================================================================ settings

QString frmReplay::SpeedText(int Tenths) {
    return SpokenTenths(Tenths) + Tr(ReplayTexts::SecondsSuffix);
}

ReplaySettings frmReplay::ReadStoredSettings(const std::string& IniPath) {
    clsIniFile Ini;
    ReplaySettings Stored = ReadReplaySettings(Ini, IniPath);
    if (RoundHalfEven(ReadNumber(Stored.SpeedText)) < SpeedMinimum)
        Stored.SpeedText = std::string(Setting(SettingId::AdvanceSpeed).DefaultText);
    return Stored;
}

int frmReplay::StoredSpeedValue() const {
    const double Value = RoundHalfEven(ReadNumber(hsclSpeedSeekSetTag.toStdString()));
    return static_cast<int>(std::clamp(Value, double(SpeedMinimum), double(SpeedMaximum)));
}

// ============================================================================ public operations

void frmReplay::StartWith(int16_t TotalMoves) {
    // A replay has at least one move; with no move recorded there is nothing to step through.
    LastMove = std::max<int16_t>(TotalMoves, 1);
    CurrentMove = 1;
    SetMoveLabel(1, false); // the window opening is read

    const ReplaySettings Stored = ReadStoredSettings(Globals.IniFilePathName);
    hsclSpeedSeekSetTag = QString::fromStdString(Stored.SpeedText);
    if (Stored.Manual) {
        optAdvance_Click(Manual);
        hsclSpeedSeekSetTag = QString::fromStdString(Stored.SpeedText);
    } else {
        optAdvance_Click(Automatic);
    }
    // A one-move replay starts at its end: show the end state now rather than on a timer tick.
    if (CurrentMove >= LastMove) DoUpdateReplay(0);
}

void frmReplay::DoUpdateReplay(int16_t Amount) {
    // The rewind of Restart owns the game until it is done; the bar and buttons are set after it.
    if (Rewinding) return;
    const unsigned Generation = ++StepGeneration;
    const int Target = std::clamp(CurrentMove + Amount, 1, static_cast<int>(LastMove));
    if (Amount < 1) {
        while (CurrentMove > Target && Generation == StepGeneration) {
            --CurrentMove;
            G.mnuEditUndo_Click();
            G.Plat().DoEvents();
        }
    } else {
        while (CurrentMove < Target && Generation == StepGeneration) {
            ++CurrentMove;
            G.mnuEditRedo_Click();
            G.Plat().DoEvents();
        }
    }
    SetMoveLabel(CurrentMove);
    if (CurrentMove == LastMove) {
        cmdAdvancePause->setEnabled(false);
        SetTimerEnabled(false);
        cmdFinish->setEnabled(false);
    }
    cmdRestart->setEnabled(true);
}

// ============================================================================ handlers

void frmReplay::SetMoveLabel(int16_t Move, bool Spoken) {
    lblMoveValue->setText(QString::number(Move));
    lblMoveValue_Change();
    // A screen reader hears each step and seek as "Move 2: B6" (the labels' new texts and the
    // bar's bare number would not say it),
    // once per move reached (a step also sets the bar, which shows the move again).
    if (Spoken && Move != MoveSpoken && !lblPositionValue->text().isEmpty())
        Announce(Tr(ReplayTexts::MoveSpoken).arg(Move).arg(lblPositionValue->text()), this);
    MoveSpoken = Move;
}

void frmReplay::lblMoveValue_Change() {
    const int N = lblMoveValue->text().toInt();
    QString Name;
    const Variant& V = G.GameVariant();
    if (N >= 1 && N <= V.Squares()) {
        const MoveRow& Row = G.MoveList()[N - 1];
        if (V.OnBoard(Row.X, Row.Y)) Name = QString::fromStdString(V.SquareName(Row.X, Row.Y));
    }
    lblPositionValue->setText(Name);
}

void frmReplay::tmrAdvance_Timer() { DoUpdateReplay(1); }

void frmReplay::SetTimerEnabled(bool Enabled) {
    // Enabling a running timer must not restart its interval.
    if (!Enabled)
        tmrAdvance.stop();
    else if (!tmrAdvance.isActive())
        tmrAdvance.start();
}

void frmReplay::cmdAdvancePause_Click() {
    if (Mode != Manual) {
        if (tmrAdvance.isActive()) {
            SetTimerEnabled(false);
            cmdAdvancePause->setText(Tr(ReplayTexts::StartButton));
        } else {
            SetTimerEnabled(true);
            cmdAdvancePause->setText(Tr(ReplayTexts::PauseButton));
        }
        return;
    }
    if (Rewinding || CurrentMove >= LastMove) return;
    DoUpdateReplay(1);
    SetBarQuietly(hsclSpeedSeekSet->minimum(), hsclSpeedSeekSet->maximum(), CurrentMove,
                  hsclSpeedSeekSet->pageStep());
    lblSpeedSeekValue->setText(QString::number(CurrentMove));
}

void frmReplay::cmdFinish_Click() {
    if (Rewinding) return;
    SetTimerEnabled(false);
    DoUpdateReplay(static_cast<int16_t>(LastMove - CurrentMove));
    if (Mode == Manual)
        SetBarQuietly(hsclSpeedSeekSet->minimum(), hsclSpeedSeekSet->maximum(), CurrentMove,
                      hsclSpeedSeekSet->pageStep());
    else
        cmdAdvancePause->setText(Tr(ReplayTexts::PauseButton));
}

void frmReplay::cmdRestart_Click() {
    if (Rewinding) return;
    SetTimerEnabled(false);
    ++StepGeneration; // a seek still stepping stops; the rewind takes over
    Rewinding = true;
    G.mnuFileRestart_Click();
    Rewinding = false;
    cmdAdvancePause->setEnabled(true);
    cmdFinish->setEnabled(true);
    // Restart is disabled at the start: the focus stays on the buttons, on Advance/Pause, and
    // does not run on to Close (where a second Enter would close the window).
    if (cmdRestart->hasFocus()) cmdAdvancePause->setFocus(Qt::OtherFocusReason);
    cmdRestart->setEnabled(false);
    CurrentMove = 1;
    SetMoveLabel(1);
    if (Mode == Manual) {
        SetBarQuietly(hsclSpeedSeekSet->minimum(), hsclSpeedSeekSet->maximum(), 1,
                      hsclSpeedSeekSet->pageStep());
    } else {
        SetTimerEnabled(true);
        cmdAdvancePause->setText(Tr(ReplayTexts::PauseButton));
    }
    if (CloseWaiting) {
        CloseWaiting = false;
        close();
    }
}

void frmReplay::cmdClose_Click() { close(); }

void frmReplay::optAdvance_Click(int Index) {
    {
        const QSignalBlocker BlockAutomatic(optAdvance[Automatic]);
        const QSignalBlocker BlockManual(optAdvance[Manual]);
        optAdvance[Index]->setChecked(true);
    }
    const int Previous = Mode;
    Mode = Index;
    ++StepGeneration; // a seek still stepping stops where it is
    if (Index == Automatic) {
        SetSpeedSeekCaption(Tr(ReplayTexts::SpeedLabel));
        // Coming from manual mode the bar holds a move number; the speed is in the tag.
        const int Speed = Previous == Automatic ? hsclSpeedSeekSet->value() : StoredSpeedValue();
        SetBarQuietly(SpeedMinimum, SpeedMaximum, Speed, SpeedLargeChange);
        cmdAdvancePause->setText(Tr(ReplayTexts::PauseButton));
        if (cmdAdvancePause->isEnabled()) SetTimerEnabled(true);
    } else {
        SetTimerEnabled(false);
        // Only a bar that shows a speed has one to keep; in manual mode it shows a move.
        if (Previous != Manual) hsclSpeedSeekSetTag = QString::number(hsclSpeedSeekSet->value());
        SetSpeedSeekCaption(Tr(ReplayTexts::SeekLabel));
        lblSpeedSeekValue->setText(QString::number(CurrentMove));
        SetBarQuietly(1, LastMove, CurrentMove, SeekLargeChange);
        cmdAdvancePause->setText(Tr(ReplayTexts::AdvanceButton));
    }
}

// The label's caption, the bar's spoken name and what its value is told to be change together;
// the buddy alone would speak the colon.
void frmReplay::SetSpeedSeekCaption(const QString& Caption) {
    lblSpeedSeek->setText(Caption);
    hsclSpeedSeekSet->setAccessibleName(SpokenCaption(Caption));
    lblSpeedSeekValue->setAccessibleDescription(SpokenCaption(Caption));
}

void frmReplay::SetBarQuietly(int Minimum, int Maximum, int Value, int LargeChange) {
    {
        const QSignalBlocker Block(hsclSpeedSeekSet);
        hsclSpeedSeekSet->setRange(Minimum, Maximum);
        hsclSpeedSeekSet->setPageStep(LargeChange);
        hsclSpeedSeekSet->setValue(Value);
    }
    hsclSpeedSeekSet_Change();
}

void frmReplay::hsclSpeedSeekSet_Change() {
    const int Value = hsclSpeedSeekSet->value();
    if (Mode != Manual) {
        lblSpeedSeekValue->setText(SpeedText(Value));
        tmrAdvance.setInterval(Value * MillisecondsPerTenth);
        return;
    }
    // A seek during the rewind is overruled: Restart puts the bar back to move 1.
    if (Rewinding) return;
    DoUpdateReplay(static_cast<int16_t>(Value - CurrentMove));
    if (Mode != Manual) return; // switched to automatic while stepping
    lblSpeedSeekValue->setText(QString::number(CurrentMove));
    if (CurrentMove >= LastMove) {
        cmdAdvancePause->setEnabled(false);
        cmdFinish->setEnabled(false);
    } else {
        cmdRestart->setEnabled(CurrentMove != 1);
        cmdAdvancePause->setEnabled(true);
        cmdFinish->setEnabled(true);
    }
}

// ============================================================================ closing

void frmReplay::reject() { close(); }

void frmReplay::closeEvent(QCloseEvent* Event) {
    if (Rewinding) {
        // The rewind is under way in a loop below us; close once it has finished.
        CloseWaiting = true;
        Event->ignore();
        return;
    }
    if (!Unloaded) {
        Unloaded = true;
        Form_Unload();
    }
    Event->accept();
}

void frmReplay::Form_Unload() {
    SetTimerEnabled(false);
    ++StepGeneration; // a seek still stepping ends at the position shown now
    if (cmdFinish->isEnabled() &&
        G.Plat().MsgBox(Translated(ReplayTexts::EndReplayText),
                        Translated(ReplayTexts::EndReplayTitle), MsgButtons::YesNo,
                        MsgIcon::Question) == MsgResult::Yes)
        cmdFinish_Click();
    if (Mode != Manual) hsclSpeedSeekSetTag = QString::number(hsclSpeedSeekSet->value());
    clsIniFile Ini;
    WriteReplaySettings(Ini, Globals.IniFilePathName,
                        {hsclSpeedSeekSetTag.toStdString(), Mode == Manual});
}
