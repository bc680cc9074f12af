// SPDX-License-Identifier: GPL-3.0-or-later
// frmGameOver: the dialog at the end of a game. It tells how the game ended and offers to
// submit the score (or, for a game already submitted, to watch its replay) or to take the last
// move back. The scores window and the replay it leads to open after the dialog has closed.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

#include "game/GameState.h"

class QLabel;
class QPushButton;
class frmScores;

class frmGameOver : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "Game Over...");
    static constexpr const char* UndoCaption = QT_TRANSLATE_NOOP("Calvetra", "&Undo Last Move");
    static constexpr const char* PictureCaption = QT_TRANSLATE_NOOP("Calvetra", "Save &Picture...");
    static constexpr const char* IconFileName = "GameOver.png";

    // Loads the dialog, centred over Main (when given).
    frmGameOver(GameState& G, QWidget* Main);
    ~frmGameOver() override;

    // Keeps the result; a complete tour that may still be scored plays the win window first.
    void SendScores(int16_t TotalFilled, int32_t GameTime, bool Won = true);

    void cmdScoresReplay_Click();
    void cmdUndo_Click();
    // Esc and the title bar act as the Submit / View Replay button until a choice was made.
    void reject() override;

    bool ChoiceMade() const { return Chosen; }
    // The scores window prepared by Submit, shown by RunFollowUp; nullptr before.
    frmScores* ScoresWindow() const { return Scores.get(); }
    // After the dialog has closed: shows the scores window or runs Instant Replay, as chosen.
    void RunFollowUp();

    QLabel* imgIcon = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdScoresReplay = nullptr;
    QPushButton* cmdUndo = nullptr;
    // A finished tour's picture: the third button, which runs SavePicture (File > Export
    // Picture...) with the dialog still open. Absent unless offered.
    QPushButton* cmdPicture = nullptr;
    void OfferPicture(std::function<void()> SavePicture);

private:
    enum class FollowUp { None, Scores, Replay };

    GameState& Game;
    QWidget* MainWindow;
    int16_t KeptFilled = 0;
    int32_t KeptTime = 0;
    bool Chosen = false;
    FollowUp Next = FollowUp::None;
    std::unique_ptr<frmScores> Scores;
    class QHBoxLayout* ButtonRow = nullptr;
    int ButtonMinimumWidth = 0, ButtonMinimumHeight = 0;
};

// The end of a game (the main window's ShowGameOver): the dialog with the texts in Info, the
// scores handed over, and whatever the player chose once it has closed. A complete tour offers
// SavePicture too, when there is one.
void ShowGameOver(GameState& G, const GameOverInfo& Info, QWidget* Main,
                  std::function<void()> SavePicture = {});
