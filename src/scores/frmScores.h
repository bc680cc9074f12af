// SPDX-License-Identifier: GPL-3.0-or-later
// frmScores: the scores window. It shows the high or the low list, takes a finished game into
// it with the name box over the new row, and writes the list back when it closes after a new
// entry. The rows themselves are ScoreList's; this window only shows and edits them.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

#include <vector>

#include "game/Configuration.h"
#include "scores/ScoreList.h"
#include "settings/clsIniFile.h"

class GameState;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmScores : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* NamesTitleText = QT_TRANSLATE_NOOP("Calvetra", "Names");
    static constexpr const char* MovesTitleText = QT_TRANSLATE_NOOP("Calvetra", "Moves");
    static constexpr const char* TimesTitleText = QT_TRANSLATE_NOOP("Calvetra", "Times");
    static constexpr const char* NoScoresYetText = QT_TRANSLATE_NOOP("Calvetra", "No Scores Yet");
    static constexpr const char* EnterNameText = QT_TRANSLATE_NOOP("Calvetra", "Enter Your Name");
    static constexpr const char* NameMissingText =
        QT_TRANSLATE_NOOP("Calvetra", "Please enter your name.");
    static constexpr const char* NameMissingTitle =
        QT_TRANSLATE_NOOP("Calvetra", "Aren't you forgetting something?");
    // Spoken when the name box gets the focus: the new score's rank, moves and time.
    static constexpr const char* NewScoreSpoken =
        QT_TRANSLATE_NOOP("Calvetra", "Rank %1: %2 moves in %3");
    //: A row of the score list as a screen reader speaks it: rank ("1."), name, moves, time.
    static constexpr const char* RowSpoken = QT_TRANSLATE_NOOP("Calvetra", "%1 %2, %3 moves, %4");
    static constexpr const char* CloseCaption = CommonTexts::CloseButton;
    static constexpr const char* ReplayCaption = QT_TRANSLATE_NOOP("Calvetra", "&View Replay");
    static constexpr const char* NewGameCaption = QT_TRANSLATE_NOOP("Calvetra", "&New Game");
    // The picker of the board, piece, goal and rules whose lists are shown.
    static constexpr const char* ConfigurationCaption = QT_TRANSLATE_NOOP("Calvetra", "&Lists of:");
    //: The scores window's title for another board, piece, goal or rules: %1 the board,
    //: piece, goal and rules ("6×6 Knight, Closed tour, Expert"). The high list holds the games
    //: that filled more than half of that board.
    static constexpr const char* ConfigurationHighTitle =
        QT_TRANSLATE_NOOP("Calvetra", "High Scores: %1");
    //: The same for the low list: the games that filled half of the board or less.
    static constexpr const char* ConfigurationLowTitle =
        QT_TRANSLATE_NOOP("Calvetra", "Low Scores: %1");
    // The score file could not be written when the window closed; "%1" is its name.
    static constexpr const char* ScoreNotSavedSentence = QT_TRANSLATE_NOOP(
        "Calvetra", "Your score was not saved to \"%1\" due to the following error:");
    // After the failure, when another copy of the program held the file for longer than a
    // write waits: the entry is kept while the player may try again.
    static constexpr const char* TryAgainQuestion =
        QT_TRANSLATE_NOOP("Calvetra", "Do you want to try saving your score again?");

    // What the player chose besides closing; the caller runs it once the window has closed.
    enum class FollowUp { None, NewGame, Replay };

    // Loads the window: builds the rows, finds the score file and the corner picture, and
    // centres the window over Main (when given).
    frmScores(GameState& G, QWidget* Main);
    ~frmScores() override;

    // The configuration whose lists LoadHigh and LoadLow show (before them; the default until
    // then). The picker offers the default, every configuration with a score and C; it is
    // shown only when it offers more than the default. Offered: C is offered even without a
    // score (the game it is about to take); else it is chosen only when it has scores, and
    // the default otherwise.
    void UseConfiguration(const Configuration& C, bool Offered = true);
    const Configuration& ShownConfiguration() const { return Shown; }
    const std::vector<Configuration>& OfferedConfigurations() const { return Offers; }

    void LoadHigh();
    void LoadLow();
    // Inserts a finished game into the shown list when it qualifies (HighScore: the shown list
    // is the high list) and opens the name box over its row.
    void SendScore(int16_t TotalFilled, int32_t TotalTime, bool HighScore);
    // A click on row Index, or -1 for the titles and the background.
    void FixText(int16_t Index);

    void cmdClose_Click();
    void cmdNewGame_Click();
    void cmdReplay_Click();
    // Esc and the title bar's close button close the window like Close.
    void reject() override;

    // The program ends without questions (a signal, the desktop session): a pending entry is
    // stored as Close would store it, with the name in the box; a box without a name gives
    // the entry the account's login name. The window writes nothing later. False with *Error
    // when the score file could not be written. After a save that waited for another
    // program's lock in vain, the quit does not wait a second time: it fails at once.
    bool StoreEntryOnQuit(ErrorInfo* Error);

    FollowUp Requested() const { return Chosen; }
    // Runs New Game or Instant Replay when the player closed the window with those buttons.
    void RunFollowUp();

    bool NewEntryPending() const { return EntryPending; }
    const ScoreRows& Rows() const { return ShownRows; }
    // The row the name box belongs to (its tag).
    int NameBoxRow() const { return NameRow; }

    // The file of the shown configuration's lists (the score file for the default).
    std::string ScoreFilePathName;

    // ---- controls ----
    QFrame* picBackground = nullptr;
    QLabel* lblNamesTitle = nullptr;
    QLabel* lblMovesTitle = nullptr;
    QLabel* lblTimesTitle = nullptr;
    std::array<QLabel*, ScoreRowCount> lblNumbers{};
    std::array<QLabel*, ScoreRowCount> lblNames{};
    std::array<QLabel*, ScoreRowCount> lblMoves{};
    std::array<QLabel*, ScoreRowCount> lblTimes{};
    QLabel* lblNoScoresYet = nullptr;
    QLineEdit* txtHighScore = nullptr;
    QLabel* lblMeasureWidth = nullptr;
    QLabel* imgBackgroundCorner = nullptr;
    QLabel* lblConfiguration = nullptr;
    QComboBox* cboConfiguration = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdReplay = nullptr;
    QPushButton* cmdNewGame = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Speaks a row of the list, Step rows from the last one spoken (see ScoresBackground).
    void SpeakRow(int Step);
    int SpokenRow = 0;

private:
    friend class ScoresNameBox;
    void SpeakNewScore();

    void Load(bool High);
    void cboConfiguration_Click(int Index);
    void ShowRows();
    void ListChanged();
    void SetRowColour(int Row, int32_t Colour);
    // The name box's rules: a key the name column has no room for is dropped, Enter commits,
    // a text that grew too wide by any other means is cut back from its end.
    bool txtHighScore_KeyPress(const QString& Text);
    void txtHighScore_Change();
    void txtHighScore_LostFocus(int Reason);
    bool NameFits(const QString& Text);
    bool NameBoxShown() const;
    void HideNameBox();
    // Commits the typed name to its row, or refuses an empty one with a message.
    bool ValidateName();
    // The closing rules: true when the window may close (the list was written if it had to be).
    bool Form_QueryUnload();
    ScoreEntry EntryToStore() const;
    void CloseWith(FollowUp What);

    GameState& Game;
    QWidget* MainWindow;
    clsIniFile ScoreIniFile;
    ScoreRows ShownRows;
    std::string ScoreFolder;
    Configuration Shown;
    ScoreListPlace Place;
    std::vector<Configuration> Offers; // the picker's entries, the default first
    bool ShownHigh = true;
    ScoreEntry SentGame; // the game SendScore inserted, stored when the window closes
    std::array<bool, ScoreRowCount> RedRow{};
    bool EntryPending = false;
    int NameRow = 0;
    bool Validating = false;
    bool Closing = false;
    // The last save of the entry waited for another program's lock in vain.
    bool WaitedInVain = false;
    bool Trimming = false;
    QWidget* SwallowPress = nullptr;
    FollowUp Chosen = FollowUp::None;
};

// View > High Scores... / View > Low Scores...: the list to look at, with the clock paused.
void ShowScoresList(GameState& G, QWidget* Main, bool High);
