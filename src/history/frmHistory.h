// SPDX-License-Identifier: GPL-3.0-or-later
// frmHistory: the history window. In Move History it lists the moves made and offers the
// Options menu (copy, save, print); in Command History it lists the moves around a
// "No Change" line and takes back or redoes a selected run of them.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "game/GameState.h"

class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;
class QWidget;

// The texts the history window shows.
namespace HistoryTexts {
inline constexpr const char* DesignCaption = QT_TRANSLATE_NOOP("Calvetra", "History");
inline constexpr const char* MoveHistoryCaption = QT_TRANSLATE_NOOP("Calvetra", "Move History");
inline constexpr const char* CommandHistoryCaption =
    QT_TRANSLATE_NOOP("Calvetra", "Command History");
inline constexpr const char* OptionsButton = QT_TRANSLATE_NOOP("Calvetra", "&Options");
inline constexpr const char* UndoRedoButton = QT_TRANSLATE_NOOP("Calvetra", "Undo/Redo");
inline constexpr const char* UndoButton = QT_TRANSLATE_NOOP("Calvetra", "Un&do");
inline constexpr const char* RedoButton = QT_TRANSLATE_NOOP("Calvetra", "Re&do");
inline constexpr const char* CloseButton = CommonTexts::CloseButton;
inline constexpr const char* CancelButton = QT_TRANSLATE_NOOP("Calvetra", "Cancel");
inline constexpr const char* EditMenu = QT_TRANSLATE_NOOP("Calvetra", "Edit");
inline constexpr const char* CopyItem = QT_TRANSLATE_NOOP("Calvetra", "Copy &Moves to Clipboard");
inline constexpr const char* ExportItem = QT_TRANSLATE_NOOP("Calvetra", "&Save Moves to File...");
inline constexpr const char* PrintItem =
    QT_TRANSLATE_NOOP("Calvetra", "&Print Moves on Default Printer");
inline constexpr const char* PrintPictureItem =
    QT_TRANSLATE_NOOP("Calvetra", "Print Moves with the &Board's Picture");
inline constexpr const char* NumberSquareItem =
    QT_TRANSLATE_NOOP("Calvetra", "Show the Move &Numbers as a Square...");
inline constexpr const char* CancelItem = QT_TRANSLATE_NOOP("Calvetra", "&Cancel");
// The board as the square of move numbers: its title and what a screen reader calls the table
// (whose rows are the ranks from the top and whose columns the files).
inline constexpr const char* NumberSquareCaption = QT_TRANSLATE_NOOP("Calvetra", "Move Numbers");
inline constexpr const char* NumberSquareName =
    QT_TRANSLATE_NOOP("Calvetra", "Move number on each square");
} // namespace HistoryTexts

class frmHistory : public QDialog {
    Q_OBJECT
public:
    // Main is the main window the form is centred over (none in some tests).
    explicit frmHistory(GameState& Game, QWidget* Main = nullptr);
    ~frmHistory() override;

    // Fills the window for each command (everything but showing it).
    void LoadMoveHistory();
    void LoadCommandHistory();

    // Move History when the left button reads "&Options"; Command History otherwise.
    bool IsMoveHistory() const;
    // The lines of the list, in order.
    std::vector<std::string> ListLines() const;
    // Whether an Undo/Redo run has played moves (the window is then unloaded).
    bool MovesApplied() const { return Applied; }

    // ---- event handlers ----
    void cmdOptionsOrUndo_Click();
    void cmdClose_Click();
    void lstMoves_Click();
    void lstMoves_KeyUp();
    void mnuEditCopy_Click();
    void mnuEditExport_Click();
    void mnuEditPrint_Click();
    void mnuEditPrintPicture_Click();
    // The board as the square of move numbers, in a window of its own over this one.
    void mnuEditNumberSquare_Click();

    // ---- controls ----
    QListWidget* lstMoves = nullptr;
    // The list's tag: the index of the "No Change" line in Command History, "" in Move History.
    QString lstMovesTag;
    QPushButton* cmdOptionsOrUndo = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditExport = nullptr;
    QAction* mnuEditPrint = nullptr;
    QAction* mnuEditPrintPicture = nullptr; // the list below the board's picture
    QAction* mnuEditNumberSquare = nullptr;
    QAction* mnuSeparator = nullptr;
    QAction* mnuEditCancel = nullptr;

public slots:
    // Escape closes the window the way its right button does.
    void reject() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Each command gives the window its own title, and the window widens for a long one: it
    // is centred again before it shows.
    void changeEvent(QEvent* Event) override;

private:
    void BuildControls();
    void FillList(const std::vector<std::string>& Lines);
    // Selects exactly the lines First to Last, silently.
    void SelectOnly(int First, int Last);

    GameState& G;
    bool Selecting = false; // inside lstMoves_Click: its own selection changes are not clicks
    bool Applied = false;
};

// The square of move numbers as a table: a row per rank from the top, headed by its number, a
// column per file, headed by its letter; a cell holds the move that visited the square, or
// nothing. Shown modally by ShowNumberSquare.
QTableWidget* MakeNumberSquareTable(const GameState& G, QWidget* Parent);
// The window of the table and a Close button, centred over Over; ShowNumberSquare shows it
// modally.
std::unique_ptr<QDialog> MakeNumberSquareWindow(GameState& G, QWidget* Over);
void ShowNumberSquare(GameState& G, QWidget* Over);

// View > Move History...: the moves so far, with the clock paused while the window is open.
void mnuViewHistory_Click(GameState& G, QWidget* Main);
// Edit > Command History...: takes back or redoes a run of moves chosen in the list.
void mnuEditHistory_Click(GameState& G, QWidget* Main);
