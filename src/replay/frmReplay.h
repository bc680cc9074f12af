// SPDX-License-Identifier: GPL-3.0-or-later
// frmReplay: the Replay window, which steps the live game forward and back through its redo
// data, automatically at a chosen speed or by hand with the seek bar.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "game/GameState.h"
#include "settings/SettingsModel.h"

class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The texts the Replay window shows.
namespace ReplayTexts {
inline constexpr const char* Caption = QT_TRANSLATE_NOOP("Calvetra", "Replay");
inline constexpr const char* KnightFrame = CommonTexts::KnightFrame;
inline constexpr const char* MoveLabel = CommonTexts::MoveLabel;
inline constexpr const char* PositionLabel = CommonTexts::PositionLabel;
inline constexpr const char* ControlsFrame = CommonTexts::ControlsFrame;
inline constexpr const char* RestartButton = QT_TRANSLATE_NOOP("Calvetra", "&Restart");
inline constexpr const char* FinishButton = QT_TRANSLATE_NOOP("Calvetra", "&Finish");
inline constexpr const char* PauseButton = QT_TRANSLATE_NOOP("Calvetra", "P&ause");
inline constexpr const char* StartButton = QT_TRANSLATE_NOOP("Calvetra", "St&art");
inline constexpr const char* AdvanceButton = QT_TRANSLATE_NOOP("Calvetra", "&Advance");
inline constexpr const char* CloseButton = CommonTexts::CloseButton;
inline constexpr const char* AdvancementFrame = QT_TRANSLATE_NOOP("Calvetra", " Advancement: ");
inline constexpr const char* AutomaticOption = QT_TRANSLATE_NOOP("Calvetra", "A&utomatic");
inline constexpr const char* ManualOption = QT_TRANSLATE_NOOP("Calvetra", "&Manual");
inline constexpr const char* SpeedLabel = QT_TRANSLATE_NOOP("Calvetra", "Speed:");
inline constexpr const char* SeekLabel = QT_TRANSLATE_NOOP("Calvetra", "Seek:");
//: After the replay's delay, a number such as "1.5": "1.5 sec.".
inline constexpr const char* SecondsSuffix = QT_TRANSLATE_NOOP("Calvetra", " sec.");
inline constexpr const char* EndReplayTitle = QT_TRANSLATE_NOOP("Calvetra", "End Replay");
inline constexpr const char* EndReplayText =
    QT_TRANSLATE_NOOP("Calvetra", "Would you like to skip to the end?");
//: Spoken on every step and seek of a replay: the move's number and its square ("Move 2: B6").
inline constexpr const char* MoveSpoken = QT_TRANSLATE_NOOP("Calvetra", "Move %1: %2");
} // namespace ReplayTexts

class frmReplay : public QDialog {
    Q_OBJECT
public:
    // The option indices of optAdvance.
    static constexpr int Automatic = 0;
    static constexpr int Manual = 1;

    // The game must be in quiet mode (the Instant Replay command sets it) and rewound to its
    // first square, with the moves to replay as redo data.
    explicit frmReplay(GameState& Game, QWidget* Parent = nullptr);
    ~frmReplay() override;

    // Prepares a replay of TotalMoves moves: move 1 shown, the stored speed and mode applied
    // (automatic mode starts playing at once). A replay of one move is at its end at once.
    void StartWith(int16_t TotalMoves);
    // Moves the replay by Amount moves (forward when Amount >= 1, else back or not at all),
    // never outside moves 1 to LastMove.
    void DoUpdateReplay(int16_t Amount);

    // ---- event handlers ----
    void cmdAdvancePause_Click();
    void cmdFinish_Click();
    void cmdRestart_Click();
    void cmdClose_Click();
    void optAdvance_Click(int Index);
    void hsclSpeedSeekSet_Change(); // also runs for every step of a drag of the thumb
    void lblMoveValue_Change();
    void tmrAdvance_Timer();

    // The delay text for a bar value in tenths of a second: 1 ".1 sec.", 15 "1.5 sec.".
    static QString SpeedText(int Tenths);
    // The stored "Replay" settings as the window uses them. The speed is the text as read, or
    // "5" when it is missing, not above 0, above 20, or below 1 once rounded (a value such as
    // 0.4 that the bar cannot show counts as missing).
    static ReplaySettings ReadStoredSettings(const std::string& IniPath);

    // ---- window state ----
    int16_t LastMove = 1;
    int16_t CurrentMove = 1;
    int AdvanceMode() const { return Mode; }
    // The bar's tag: the speed text while the bar seeks (manual mode), so that it survives mode
    // changes; in automatic mode the bar's value is the speed.
    QString hsclSpeedSeekSetTag;

    // ---- controls ----
    QGroupBox* fraKnight = nullptr;
    QWidget* fraxpKnight = nullptr;
    QLabel* lblMove = nullptr;
    QLabel* lblMoveValue = nullptr;
    QLabel* lblPosition = nullptr;
    QLabel* lblPositionValue = nullptr;
    QGroupBox* fraControls = nullptr;
    QWidget* fraxpControls = nullptr;
    QPushButton* cmdRestart = nullptr;
    QPushButton* cmdFinish = nullptr;
    QPushButton* cmdAdvancePause = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraAdvance = nullptr;
    QWidget* fraxpAdvance = nullptr;
    QRadioButton* optAdvance[2] = {nullptr, nullptr};
    QFrame* fraLine = nullptr;
    QLabel* lblSpeedSeek = nullptr;
    QScrollBar* hsclSpeedSeekSet = nullptr;
    QLabel* lblSpeedSeekValue = nullptr;
    QTimer tmrAdvance;

public slots:
    // Escape closes the window the same way the Close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildControls();
    void Form_Unload();
    // Shows the move and its square; Spoken: a screen reader hears them too.
    void SetMoveLabel(int16_t Move, bool Spoken = true);
    int16_t MoveSpoken = 0; // the move a screen reader heard last
    void SetTimerEnabled(bool Enabled);
    // Sets the bar without its signal, then runs the change handler once, so that a change of
    // range or value never seeks by itself.
    void SetSpeedSeekCaption(const QString& Caption);
    void SetBarQuietly(int Minimum, int Maximum, int Value, int LargeChange);
    int StoredSpeedValue() const;

    GameState& G;
    int Mode = -1; // the option last selected
    // Every operation that moves the game takes a new number; a stepping loop that finds a
    // newer number after processing events stops, so the newest seek decides where it ends.
    unsigned StepGeneration = 0;
    bool Rewinding = false;    // inside the Restart command's rewind
    bool CloseWaiting = false; // a close asked for during the rewind, done after it
    bool Unloaded = false;
};
