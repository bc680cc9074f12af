// SPDX-License-Identifier: GPL-3.0-or-later
// frmStatistics: View > Statistics...: per configuration (board, piece, goal, rules) the games
// played, the completed tours, the best and median time, the longest game, and four plots (the
// squares filled per game, where games ended, where the tour was lost, the squares filled over
// time), with a table that holds the same figures for the keyboard and the screen reader. Clear
// Statistics clears the configuration shown, after asking.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "stats/GameStatistics.h"
#include "stats/StatisticsRecorder.h"

class GameState;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class StatisticsPlot;

// The texts of the window and of its table.
namespace StatisticsTexts {
inline constexpr const char* Caption = QT_TRANSLATE_NOOP("Calvetra", "Statistics");
inline constexpr const char* ConfigurationCaption =
    QT_TRANSLATE_NOOP("Calvetra", "&Configuration:");
inline constexpr const char* TableName = QT_TRANSLATE_NOOP("Calvetra", "Figures");
inline constexpr const char* FigureColumn = QT_TRANSLATE_NOOP("Calvetra", "Figure");
inline constexpr const char* ValueColumn = QT_TRANSLATE_NOOP("Calvetra", "Value");
inline constexpr const char* ClearCaption = QT_TRANSLATE_NOOP("Calvetra", "C&lear Statistics");
inline constexpr const char* CloseCaption = QT_TRANSLATE_NOOP("Calvetra", "Close");
inline constexpr const char* GamesPlayed = QT_TRANSLATE_NOOP("Calvetra", "Games played");
inline constexpr const char* CompletedTours = QT_TRANSLATE_NOOP("Calvetra", "Completed tours");
//: Games in which a hint, the solver or autoplay had a hand.
inline constexpr const char* HelpedGames = QT_TRANSLATE_NOOP("Calvetra", "Games with help");
inline constexpr const char* UnfinishedGames =
    QT_TRANSLATE_NOOP("Calvetra", "Games left unfinished");
//: Of the completed tours without help.
inline constexpr const char* BestTime = QT_TRANSLATE_NOOP("Calvetra", "Best time");
inline constexpr const char* MedianTime = QT_TRANSLATE_NOOP("Calvetra", "Median time");
//: A time that no completed tour gives yet.
inline constexpr const char* NoTime = QT_TRANSLATE_NOOP("Calvetra", "none yet");
//: The squares filled of the game that filled most.
inline constexpr const char* LongestGame = QT_TRANSLATE_NOOP("Calvetra", "Longest game");
inline constexpr const char* LongestGameTime =
    QT_TRANSLATE_NOOP("Calvetra", "Time of the longest game");
//: A bar of the histogram: games that filled from %1 to %2 squares.
inline constexpr const char* FilledRange =
    QT_TRANSLATE_NOOP("Calvetra", "Squares filled: %1 to %2");
//: A bar of the histogram: games that filled %1 squares.
inline constexpr const char* FilledOne = QT_TRANSLATE_NOOP("Calvetra", "Squares filled: %1");
//: %1 a square's name.
inline constexpr const char* EndedOn = QT_TRANSLATE_NOOP("Calvetra", "Games ended on %1");
//: %1 a square's name.
inline constexpr const char* LostOn = QT_TRANSLATE_NOOP("Calvetra", "Tours lost on %1");
inline constexpr const char* LostUnknown =
    QT_TRANSLATE_NOOP("Calvetra", "Tours lost where the analysis ran out of time");
//: %1 the game's number, oldest first.
inline constexpr const char* GameNumber = QT_TRANSLATE_NOOP("Calvetra", "Game %1: squares filled");
inline constexpr const char* FilledTitle = QT_TRANSLATE_NOOP("Calvetra", "Games by squares filled");
inline constexpr const char* EndedTitle = QT_TRANSLATE_NOOP("Calvetra", "Where games ended");
inline constexpr const char* LostTitle = QT_TRANSLATE_NOOP("Calvetra", "Where the tour was lost");
inline constexpr const char* OverTimeTitle =
    QT_TRANSLATE_NOOP("Calvetra", "Squares filled, game by game");
inline constexpr const char* PlotDescription =
    QT_TRANSLATE_NOOP("Calvetra", "A plot; the table holds the same figures.");
inline constexpr const char* NoGames =
    QT_TRANSLATE_NOOP("Calvetra", "No games of this configuration yet.");
inline constexpr const char* ClearTitle = QT_TRANSLATE_NOOP("Calvetra", "Clear Statistics?");
//: %1 the configuration's name; the other configurations keep theirs.
inline constexpr const char* ClearText =
    QT_TRANSLATE_NOOP("Calvetra", "Clear the statistics of %1?");
// A damaged file set aside, line by line: the file, the name it was kept under, a fresh start.
//: The damaged statistics file's name follows on the next line.
inline constexpr const char* DamagedText =
    QT_TRANSLATE_NOOP("Calvetra", "The statistics file is damaged:");
//: The name the damaged statistics file was given follows on the next line.
inline constexpr const char* DamagedKeptText = QT_TRANSLATE_NOOP("Calvetra", "It was kept as:");
inline constexpr const char* DamagedFreshText =
    QT_TRANSLATE_NOOP("Calvetra", "New statistics are started.");
//: %1 the statistics file; the error follows on the next line.
inline constexpr const char* NotReadSentence = QT_TRANSLATE_NOOP(
    "Calvetra", "The statistics could not be read from \"%1\" due to the following error:");
//: %1 the statistics file; the error follows on the next line.
inline constexpr const char* NotSavedSentence = QT_TRANSLATE_NOOP(
    "Calvetra", "The game was not recorded in the statistics \"%1\" due to the following error:");
//: %1 the statistics file; the error follows on the next line.
inline constexpr const char* NotClearedSentence = QT_TRANSLATE_NOOP(
    "Calvetra", "The statistics \"%1\" were not cleared due to the following error:");
} // namespace StatisticsTexts

// What the player is told of a damaged file set aside: the file, the name it was kept under, a
// fresh start, each on a line of its own.
std::string DamagedFileText(const std::string& Path, const std::string& AsidePath);

// A configuration's key as the player reads its name ("5×5 Knight, Any tour, Easy"), custom
// rules with what they allow unless RulesInFull is false.
QString KeyDisplayName(const std::string& Key, bool RulesInFull = true);

// The "Sorry..." messages of what reading or changing the file found (a damaged file set aside,
// a file that could not be read or written); NotDone is the failure's sentence.
void ReportStatisticsFile(Platform& P, const std::string& Path, const StatisticsLoad& Load);
void ReportStatisticsWrite(Platform& P, const std::string& Path, const StatisticsWrite& Write,
                           const char* NotDone);

class frmStatistics : public QDialog {
    Q_OBJECT
public:
    // The configurations with records, CurrentKey (the current game's) first.
    frmStatistics(std::string FilePath, const std::string& CurrentKey, Platform& P, QWidget* Main);

    QComboBox* cboConfiguration = nullptr;
    QTableWidget* grdFigures = nullptr;
    StatisticsPlot* picFilled = nullptr;
    StatisticsPlot* picEnded = nullptr;
    StatisticsPlot* picLost = nullptr;
    StatisticsPlot* picOverTime = nullptr;
    QLabel* lblNoGames = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    // The figures shown.
    const ConfigurationFigures& Figures() const { return Shown; }
    void cboConfiguration_Click(int Row);
    void cmdClear_Click();

private:
    Platform& Plat;
    std::string Path;
    std::vector<GameRecord> Records;
    std::vector<std::string> Keys;
    ConfigurationFigures Shown;
    void FillConfigurations(const std::string& First);
    void FillTable();
};

// View > Statistics...: the window over the main window, the clock paused meanwhile.
void mnuViewStatistics_Click(GameState& G, const std::string& FilePath, QWidget* Main);

// The main window's side of the statistics: it records the player's games in the statistics
// file beside the score file (FileLocations' score folder, decided at start-up) and tells what
// went wrong in the "Sorry..." form.
class StatisticsKeeper {
public:
    // Records the game of G whenever it is about to be replaced (G's leaving hook).
    explicit StatisticsKeeper(GameState& G);
    static std::string FilePath();
    // The player's move ended the game.
    void GameEnded(bool Won);
    // The program ends: an unfinished game is recorded. Told: a failure is told in a message
    // box; else its text is returned.
    std::string Quitting(bool Told);
    void mnuViewStatistics_Click(QWidget* Main);
    StatisticsRecorder& Recorder() { return Keeper; }

private:
    GameState& G;
    StatisticsRecorder Keeper;
    void Report(const std::optional<StatisticsWrite>& Write);
};
