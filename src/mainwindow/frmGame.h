// SPDX-License-Identifier: GPL-3.0-or-later
// frmGame: the main window. It owns the game core, the board model, the board's input and
// widget, the Hint controller, the menu and the clock timer. It implements the interfaces the
// others talk to it through: GameWindow (the core), MainWindowLink (the Preferences and Solve
// windows, Chessboard > Open) and HintHost (the Hint controller).
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QTimer>

#include <functional>
#include <string>

#include "game/GameState.h"
#include "game/MainWindowLink.h"
#include "mainwindow/BoardInput.h"
#include "mainwindow/BoardModel.h"
#include "mainwindow/HintController.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/FileLocations.h"
#include "shared/WindowPlacement.h"
#include "stats/frmStatistics.h"

class BoardWidget;
class QAction;
class QPixmap;
class QShortcut;

class frmGame : public QMainWindow, public GameWindow, public MainWindowLink, public HintHost {
    Q_OBJECT
public:
    // The texts the main window shows.
    static constexpr const char* ExitTitle = QT_TRANSLATE_NOOP("Calvetra", "Exit?");
    static constexpr const char* ExitText = QT_TRANSLATE_NOOP(
        "Calvetra", "Your current game is not finished. Do you really want to exit?");
    static constexpr const char* HelpFileName = ::HelpFileName;
    static constexpr const char* IconFileName = "Calvetra.png";
    static constexpr const char* HowToPlayTopic = "How to Play"; // an anchor of every help file
    // The keys, and playing with a screen reader (an anchor of every help file).
    static constexpr const char* KeysTopic = "Keyboard and Screen Reader";
    // The window's design: a 6510 x 6510 twip inside with square 0 at 240, 240.
    static constexpr int DesignInside = 6510;
    // A state change has settled once no resize came for this long.
    static constexpr int StateSettleMilliseconds = 250;

    explicit frmGame(Platform& P, QWidget* Parent = nullptr);
    ~frmGame() override;

    // Start-up: places the window, builds the board, loads the settings, sets up the first
    // game, paints, shows the window and opens the game file the command line named ("" for
    // none; the name as the loader opens it, already made absolute).
    // The first game's board, piece, goal and rules from those kept in the settings (the
    // command line's --board, --piece, --goal and --rules); the kept ones when it names none.
    using CommandLineConfiguration = std::function<Configuration(const Configuration& Kept)>;
    void Form_Load(
        const std::string& GameFile,
        const CommandLineConfiguration& Asked = [](const Configuration& Kept) { return Kept; });
    // File > Variant...: the dialog, then a new game on the chosen board (after the usual
    // question) and the choice kept for the next start.
    void mnuFileVariant_Click();

    GameState& Game() { return G; }
    BoardModel& Board() { return Model; }
    BoardWidget* BoardView() { return pctBoard; }
    HintController& Hints() { return *TourHints; }

    // ---- public operations ----
    void Form_Resize();
    // The game is on a board of another size: the model takes it and the window follows its
    // proportions.
    void BoardSizeChanged();
    void GetHelp(const std::string& HelpTopic);
    void LoadGame(bool Replaying, bool NoCdlog, const std::string& NoCdlogFilename);
    void ReCenterImages();
    void pctGrid_Click(int Index);
    void pctGrid_MouseMove(int Index, int Button);
    void pctGrid_KeyDown(int KeyCode);

    // ---- GameWindow ----
    void MenuEnabledChanged(MenuItem Item, bool Enabled) override;
    void ViewChecksChanged(bool ShowScore, bool ShowTime) override;
    void ClockChanged(bool Running) override;
    void CaptionChanged(const std::string& Caption) override;
    void RestoreColors(int16_t X, int16_t Y) override;
    void ShowGameOver(const GameOverInfo& Info) override;
    void mnuViewReplay_Click() override;

    // ---- MainWindowLink ----
    void LoadGameSetup() override;
    void ApplyAppearance() override;
    void SetBoardPaintInterval(int Milliseconds) override;

    // ---- menu items ----
    QAction* mnuFileVariant = nullptr;
    QAction* mnuFileExportPicture = nullptr; // the board and its tour as an SVG or PNG file
    QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileRestart, *mnuFileSolve,
        *mnuFileAutoplay, *mnuFileOpenReplay, *mnuFileSaveReplay, *mnuFileExit;
    QAction *mnuEditUndo, *mnuEditRedo, *mnuEditHint, *mnuEditHistory, *mnuEditChessboardOpen,
        *mnuEditChessboardSave, *mnuPrefs;
    QAction *mnuViewReplay, *mnuViewHistory, *mnuViewScore, *mnuViewTime, *mnuViewTourStatus,
        *mnuViewHighScores, *mnuViewLowScores;
    QAction* mnuViewStatistics = nullptr;
    // The tour drawn over the board (View > Path, View > Move Numbers), each kept as a setting.
    QAction *mnuViewPath, *mnuViewMoveNumbers;
    void ToggleOverlay(bool& Shown, SettingId Id, QAction* Item);
    // File > Export Picture..., and Game Over's offer for a complete tour.
    void SaveTourPicture();
    void ApplyOverlayChecks();
    QAction *mnuHelpContents, *mnuHelpHowToPlay, *mnuHelpKeys, *mnuHelpAbout;
    QAction* Action(MenuItem Item) const;

    QTimer tmrTime;

    // Whether closing may end the program (asks about an unfinished game); writes the
    // settings when it may. Also what the window's close event runs.
    bool Form_Unload();
    // The program is asked to end from outside (a signal, the desktop session): as Exit, but
    // without a question. An open scores window stores its entry as its Close would, then the
    // settings are written in the exit's order; a failure is told on standard error. False
    // when the program has already been closed; true once the files are written.
    bool EndWithoutAsking();
    // The normal window's outer placement in twips and its state, as the exit stores them.
    WindowPlacementValues CurrentPlacement() const;
    // ---- HintHost ----
    void HintEnabledChanged(bool Enabled) override;
    void TourStatusChecked(bool Checked) override;
    void StoreSetting(SettingId Id) override;
    QStatusBar* TourStatusBar() override;
    void TourStatusBarChanged() override;
    void ShowHintSquare(int Index) override;
    void MarkSquares(const BoardSquares& Squares) override;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    // Watches the program's other windows: when one closes, the board gets the keys back.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    Platform& Plat;
    GameState G;
    BoardModel Model;
    BoardInput Input;
    clsIniFile IniFile;
    BoardWidget* pctBoard = nullptr;
    HintController* TourHints = nullptr;
    StatisticsKeeper Statistics{G};
    QShortcut* EscapeMarks = nullptr; // takes the marks of Show Why off
    bool Unloaded = false;
    // The piece whose picture the piece's square holds; a game of another piece loads its own.
    PieceKind PicturedPiece = PieceKind::Knight;
    void LoadPiecePicture();
    bool LoadHolderPicture(int Holder, const std::string& Name);
    bool LoadBoardPicture(const std::string& Name, QPixmap& Into, QPixmap& Larger);
    // The stored placement (outer, twips), met once the window manager has framed the window.
    bool PendingOuterSize = false;
    WindowRect StoredOuter;
    // Which of the two sizes the settings held; the other is the design's inside size.
    bool StoredWidth = false, StoredHeight = false;
    StoredPlacement StoredPlace;
    // After a change of the window state (maximise, restore, minimise) the window manager
    // sets the new size some moments later. Until no resize has come for a while the board
    // follows the size the window has, but the window itself is not resized.
    QTimer StateSettle;
    // After the tour status bar changed its height: the window's height that keeps the board's
    // side, held for a moment. Two changes can come quickly (Checking..., then the verdict) and a
    // window manager may apply the earlier size last (openbox, as a modal window opens); the
    // window then asks for this height again instead of narrowing itself to a smaller board.
    int StatusKeptHeight = 0;
    QTimer StatusKeep;
    // The normal window's rectangle (inside) and frame, as last seen in the normal state.
    QRect NormalInside;
    QMargins NormalFrame;
    bool NormalSeen = false;
    void RememberNormalPlacement();

    void BuildMenu();
    // The highlighting of every square brought up to date, then the whole board repainted.
    void ShowBoardLook();
    void PlaceFromSettings();
    // The "Sorry..." message of a settings write that failed.
    void ReportSettingsNotSaved(const ErrorInfo& Error);
    void SettleStoredPlacement();
    // Once no modal window is left open, activates the main window and focuses the board.
    void RefocusBoard();
    bool RefocusPending = false;
    int Tpp() const;
};
