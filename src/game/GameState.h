// SPDX-License-Identifier: GPL-3.0-or-later
// GameState: the chief header of the game core. A GameState is the one owner of a game: its
// position (board, knight, cursor), its history (the move list and its count, redo rows
// included) and its flags, with every operation of the rules, the game flow, the clock and
// caption, and undo/redo. It has no Qt: it reaches its window only through GameWindow, and the
// toolkit only through Platform (questions, random numbers, event processing). Secondary
// windows and the file loader play through the same operations the player uses; the solver
// searches on a position of its own and hands it back through SetPosition.
#pragma once

#include "shared/CommonTexts.h"
#include "shared/Translation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/Configuration.h"
#include "game/Variant.h"
#include "platform/Platform.h"
#include "shared/Globals.h"
#include "shared/MoveRow.h"
#include "shared/Squares.h"

// The menu items whose availability or check mark the game changes.
enum class MenuItem : uint8_t {
    mnuEditUndo,
    mnuEditRedo,
    mnuEditHistory,
    mnuViewHistory,
    mnuFileRestart,
    mnuViewReplay,
    mnuFileSave,
    mnuFileSaveReplay,
    mnuFileAutoplay,
    mnuFileSolve,
    Count
};
inline constexpr int MenuItemCount = static_cast<int>(MenuItem::Count);

// The steps of the game that switch menu items (the table in GameState.cpp says which).
enum class MenuStep : uint8_t {
    FirstMove,
    LaterMove,
    TakeBack,
    ChosenSquareTakenBack,
    ChosenSquareLeft,
    RedoAvailable,
    FirstSquareLeft,
    FinishedGame,
    OpenGame,
    NewGame,
    NewGameNoRedo,
    RedoGone,
    AutoplayFinished,
    LoadedOpenGame,
};

// What ValidMove hands the end-of-game windows.
struct GameOverInfo {
    std::string ButtonCaption; // caption of cmdScoresReplay
    std::string Message;       // text of lblMessage
    int16_t TotalFilled = 0;
    int32_t GameTime = 0;
    // A full board that meets the game's goal (a closed tour's goal is missed by one that is
    // not closed): only such a game earns the win animation.
    bool Won = false;
};

// The texts the game core shows.
namespace GameTexts {
inline constexpr const char* ProgramName = CommonTexts::ProgramName;
inline constexpr const char* ViewReplayCaption = QT_TRANSLATE_NOOP("Calvetra", "View &Replay");
inline constexpr const char* SubmitCaption = QT_TRANSLATE_NOOP("Calvetra", "&Submit to Scores");
inline constexpr const char* FullTourMessage =
    QT_TRANSLATE_NOOP("Calvetra", "Congratulations, you have mastered Calvetra.");
inline constexpr const char* HighDeadEndMessage =
    QT_TRANSLATE_NOOP("Calvetra", "Sorry, there are no more valid moves.");
inline constexpr const char* LowDeadEndMessage =
    QT_TRANSLATE_NOOP("Calvetra", "There are no more valid moves.");
inline constexpr const char* ClosedTourLine = QT_TRANSLATE_NOOP(
    "Calvetra", "It is a closed tour: the knight could jump back to where it began.");
//: The closed-tour line of a piece other than the knight.
inline constexpr const char* ClosedTourPieceLine = QT_TRANSLATE_NOOP(
    "Calvetra", "It is a closed tour: the piece could jump back to where it began.");
// A full board in a game whose goal is a closed tour, when the last square is no jump from the
// first.
inline constexpr const char* NotClosedMessage = QT_TRANSLATE_NOOP(
    "Calvetra", "Every square is visited, but the tour is not closed: the last square is not a "
                "jump away from the first, so the goal of a closed tour is missed.");
// What the magic check of a finished tour says: %1 the sum every line should have.
inline constexpr const char* MagicLine = QT_TRANSLATE_NOOP(
    "Calvetra", "It is a magic tour: every row, every column and both diagonals add up to %1.");
//: %1 the sum of every row and column, %2 and %3 the diagonals' sums (from the top-left and the
//: top-right corner).
inline constexpr const char* SemiMagicLine = QT_TRANSLATE_NOOP(
    "Calvetra", "It is a semi-magic tour: every row and every column add up to %1; the "
                "diagonals add up to %2 and %3.");
//: %1 the sum a magic tour has in every line; %2 the rows' sums from the top, %3 the columns'
//: from the left, each list separated by commas.
inline constexpr const char* NotMagicLine = QT_TRANSLATE_NOOP(
    "Calvetra", "It is not a semi-magic tour: the rows and columns would each add up to %1. "
                "Rows: %2. Columns: %3.");
// The goals and rules presets by name, as the player reads them.
inline constexpr const char* AnyTourName = QT_TRANSLATE_NOOP("Calvetra", "Any tour");
inline constexpr const char* ClosedTourName = QT_TRANSLATE_NOOP("Calvetra", "Closed tour");
inline constexpr const char* MagicTourName = QT_TRANSLATE_NOOP("Calvetra", "Magic check");
inline constexpr const char* EasyName = QT_TRANSLATE_NOOP("Calvetra", "Easy");
inline constexpr const char* MediumName = QT_TRANSLATE_NOOP("Calvetra", "Medium");
inline constexpr const char* HardName = QT_TRANSLATE_NOOP("Calvetra", "Hard");
inline constexpr const char* ExpertName = QT_TRANSLATE_NOOP("Calvetra", "Expert");
inline constexpr const char* CustomRulesName = QT_TRANSLATE_NOOP("Calvetra", "Custom rules");
//: Custom rules named in full, as the score lists tell them apart: %1 whether the jumps are
//: highlighted, %2 whether undo is allowed, %3 the hints allowed.
inline constexpr const char* CustomRulesDetail =
    QT_TRANSLATE_NOOP("Calvetra", "Custom rules (%1, %2, %3)");
inline constexpr const char* HighlightedRule = QT_TRANSLATE_NOOP("Calvetra", "jumps highlighted");
inline constexpr const char* NotHighlightedRule =
    QT_TRANSLATE_NOOP("Calvetra", "jumps not highlighted");
inline constexpr const char* UndoRule = QT_TRANSLATE_NOOP("Calvetra", "undo allowed");
inline constexpr const char* NoUndoRule = QT_TRANSLATE_NOOP("Calvetra", "no undo");
inline constexpr const char* AnyHintsRule = QT_TRANSLATE_NOOP("Calvetra", "any hints");
inline constexpr const char* NoHintsRule = QT_TRANSLATE_NOOP("Calvetra", "no hints");
//: %1 the number of hints a game allows, 1 to 9.
inline constexpr const char* HintsRule = QT_TRANSLATE_NOOP("Calvetra", "hints: %1");
// The pieces by name, as the player reads them.
inline constexpr const char* KnightName = QT_TRANSLATE_NOOP("Calvetra", "Knight");
inline constexpr const char* CamelName = QT_TRANSLATE_NOOP("Calvetra", "Camel");
inline constexpr const char* ZebraName = QT_TRANSLATE_NOOP("Calvetra", "Zebra");
inline constexpr const char* GiraffeName = QT_TRANSLATE_NOOP("Calvetra", "Giraffe");
inline constexpr const char* StarName = QT_TRANSLATE_NOOP("Calvetra", "Star");
//: The caption's board and piece: %1 the width, %2 the height, %3 the piece ("10×10 Zebra").
inline constexpr const char* VariantTitle = QT_TRANSLATE_NOOP("Calvetra", "%1×%2 %3");
inline constexpr const char* NewGameTitle = QT_TRANSLATE_NOOP("Calvetra", "New Game?");
inline constexpr const char* NewGameText = QT_TRANSLATE_NOOP(
    "Calvetra", "Your current game is not finished. Do you want to start a new game?");
inline constexpr const char* RestartTitle = QT_TRANSLATE_NOOP("Calvetra", "Restart?");
inline constexpr const char* RestartText =
    QT_TRANSLATE_NOOP("Calvetra", "Are you sure you want to restart this game?");
} // namespace GameTexts

// A piece's name as the player reads it: the named pieces translated, the others as their leaps
// ("3,0;2,2").
std::string PieceDisplayName(LeapSet Leaps);
// "10×10 Zebra", as the caption and the windows name a board and piece.
std::string VariantDisplayName(const Variant& V);
struct MagicSums;
// The magic check's line of the end of a game: magic, semi-magic (with the diagonals) or
// neither (with every row's and column's sum).
std::string MagicText(const MagicSums& Sums);
// A goal and a rules preset as the player reads them ("Closed tour", "Expert").
std::string GoalDisplayName(TourGoal Goal);
std::string PresetDisplayName(RulesPreset Preset);
// A configuration as the score lists name it: "6×6 Knight, Closed tour, Expert"; custom rules
// with what they allow, unless RulesInFull is false ("Custom rules" alone, for a window title).
std::string ConfigurationDisplayName(const Configuration& C, bool RulesInFull = true);

// What the core asks of the main window. frmGame implements it; tests use a recording double.
// Menu items, the clock and the caption are told only when they really changed; the View
// check marks and the repaint request each time they are asked for.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual void MenuEnabledChanged(MenuItem Item, bool Enabled) = 0;
    virtual void ViewChecksChanged(bool ShowScore, bool ShowTime) = 0;
    virtual void ClockChanged(bool Running) = 0;
    virtual void CaptionChanged(const std::string& Caption) = 0;
    // Repaint the board to the colouring rule (-1, -1: unconditionally).
    virtual void RestoreColors(int16_t X, int16_t Y) = 0;
    // Load the game-over dialog with these values, hand it the scores and show it modally.
    virtual void ShowGameOver(const GameOverInfo& Info) = 0;
    // The Instant Replay command (View > Instant Replay...), which other windows call too.
    virtual void mnuViewReplay_Click() = 0;
};

// A position the program reached by moves of its own from the game's position (the solver's),
// for SetPosition. Only the squares in ChangedSquares and the rows from FirstChangedRow up to
// EndChangedRow are written (by default all of them): one who hands over positions again and
// again names what differs from the last one.
struct ReachedPosition {
    // Bit GameVariant().SquareIndex(X, Y) set: the square is visited. Boards of more than 64
    // squares leave it and ChangedSquares alone: their visited squares are the rows below
    // TotalMoves.
    uint64_t Visited = 0;
    uint64_t ChangedSquares = ~uint64_t{0};
    MoveRow MoveList[MoveListRows]; // redo rows included
    int16_t FirstChangedRow = 0;
    int16_t EndChangedRow = MoveListRows;
    int16_t TotalMoves = 0;       // the knight is on row TotalMoves - 1
    int16_t StartMoves = 0;       // TotalMoves where the moves began (1 or more)
    int64_t MovesMade = 0;        // moves played on the way, those taken back included
    bool LastWasTakeBack = false; // the last step took a move back, to StartMoves
};

class GameState {
public:
    GameState(Platform& P, GameWindow& W) : ThePlatform(&P), TheWindow(&W) {}

    // ---- the position of the current game (read-only; the operations below change it) ----
    // The board and piece of this game; the default is the 8×8 knight.
    const Variant& GameVariant() const { return D.TheVariant; }
    // Its goal and rules, kept from its start; the default is any tour on the Easy rules.
    TourGoal Goal() const { return D.Goal; }
    const GameRules& Rules() const { return D.Rules; }
    Configuration GameConfiguration() const { return {D.TheVariant, D.Goal, D.Rules}; }
    // Hints taken in this game, and how many more the rules allow (GameRules::AnyHints: any).
    int16_t HintsTaken() const { return D.HintsTaken; }
    int HintsLeft() const {
        return D.Rules.Hints == GameRules::AnyHints ? GameRules::AnyHints
                                                    : std::max(0, D.Rules.Hints - D.HintsTaken);
    }
    // The player may take moves back (Undo, Redo, the command history, the game over's Undo).
    bool UndoAllowed() const { return D.Rules.Undo; }
    // Board()[X][Y]: 0 not visited, -1 visited; X below the variant's width, Y below its height.
    const int16_t (&Board() const)[Variant::MaxSide][Variant::MaxSide] { return D.Board; }
    int16_t KnightX() const { return D.KnightX; }
    int16_t KnightY() const { return D.KnightY; }
    bool KnightPlaced() const { return D.KnightPlaced; }
    bool QuietMoves() const { return D.QuietMoves; }
    int16_t GameStartingPosition() const { return D.GameStartingPosition; }
    int32_t GameTime() const { return D.GameTime; }
    int16_t CursorX() const { return D.CursorX; }
    int16_t CursorY() const { return D.CursorY; }

    // ---- its history and flags ----
    int16_t TotalMoves() const { return D.TotalMoves; }
    const MoveRow (&MoveList() const)[MoveListRows] { return D.MoveList; }
    bool ScoreLocked() const { return D.ScoreLocked; }
    bool NoRefresh() const { return D.NoRefresh; }

    // ---- operations other windows and the loader perform ----
    // The player's move onto a legal square: the redo tail goes; the first square of a game
    // whose player chooses it places the knight there.
    void PlayMove(int16_t X, int16_t Y);
    // The square the keys and the hover point at (-1, -1: none).
    void SetCursor(int16_t X, int16_t Y) {
        D.CursorX = X;
        D.CursorY = Y;
    }
    // The game can no longer be submitted to the scores (submitted, or completed by the program).
    void LockScore() { D.ScoreLocked = true; }
    // A hint is taken: false (and nothing counted) when the rules allow no more.
    bool CountHint() {
        if (HintsLeft() == 0) return false;
        if (D.HintsTaken < INT16_MAX) ++D.HintsTaken;
        return true;
    }
    // While the solver runs: no repaint or caption between its refreshes.
    void SetNoRefresh(bool On) { D.NoRefresh = On; }
    // Loading a game file: BeginLoad stops the clock, drops the redo tail and empties the game
    // (a preset start, the knight placed); LoadClock sets the saved time and lock; LoadMove
    // plays one row of the file into row Row; EndLoad puts the cursor on the knight. The
    // program's moves in between are quiet: the caller holds a QuietScope from BeginLoad on.
    void BeginLoad();
    void LoadClock(int32_t SavedTime, bool Locked);
    // A game file's goal, rules and hints taken (after BeginLoad; the defaults when it has none).
    void LoadRules(TourGoal Goal, GameRules Rules, int16_t HintsTaken);
    void LoadMove(size_t Row, MoveRow Move);
    void EndLoad() { SetCursor(D.KnightX, D.KnightY); }

    // Empties the board and the whole move list (nothing else).
    void ClearBoardAndMoves();
    // Writes a position the program reached into the game as the ValidMove and Undo calls that
    // lead there would have left it: the squares, the move list, the knight, the cursor and the
    // menus. Nothing but the squares, the rows and the count when no move was made.
    void SetPosition(const ReachedPosition& P);

    // ---- what the window mirrors ----
    bool MenuEnabled(MenuItem Item) const { return MenuOn[static_cast<size_t>(Item)]; }
    bool ClockRunning() const { return tmrTimeEnabled; }
    const std::string& Caption() const { return CurrentCaption; }

    // tmrTime.Enabled := Running
    void SetClock(bool Running) {
        if (tmrTimeEnabled != Running) {
            tmrTimeEnabled = Running;
            TheWindow->ClockChanged(Running);
        }
    }

    // ---- move rules ----
    bool CheckIfGameOver(int16_t X, int16_t Y) const;
    void ValidMove(int16_t X, int16_t Y);

    // ---- game flow ----
    void SetupFirstMove();
    void MakeRandomStartingMove();
    bool GameInProgress() const;
    void mnuFileNew_Click(); // New Game
    // New Game on another board or with another piece: the same question as New Game when a
    // game is in progress; false when the player keeps the current game.
    bool NewGameWithVariant(const Variant& NewVariant);
    // The same with another goal and rules too.
    bool NewGameWithConfiguration(const Configuration& NewConfiguration);
    // The board and piece of the first game (the setting kept from the last run, or the command
    // line's) and of a game file being loaded (after BeginLoad). Empties the board and the moves.
    void UseVariant(const Variant& NewVariant);
    // The goal and rules of the first game (kept from the last run, or the command line's).
    void UseGoalAndRules(TourGoal Goal, GameRules Rules) {
        D.Goal = GoalFits(Goal, D.TheVariant) ? Goal : TourGoal::Any;
        D.Rules = Rules;
        D.HintsTaken = 0;
    }
    void mnuFileRestart_Click(); // Restart
    // Clears the board, move list and flags for start-up (step 1 of the main window's load).
    void ResetForStartUp();
    // Start-up steps after the settings are loaded: the first square, the clock at 0, the menus.
    void StartFirstGame();
    // Clock rule of the window's resize: false when the layout must be skipped. While a modal
    // window that paused the clock is open (ClockHeld) the resize never starts it: that window
    // puts the clock back as it was when it closes.
    bool ResizeClock(bool Minimised, bool ClockHeld = false);
    // The cursor on the knight's square unless the player chooses the first square.
    void PlaceCursorOnKnight();

    // ---- undo and redo ----
    void ClearRedo();
    void
    mnuEditUndo_Click(); // Edit > Undo: takes the last square back (not the program's first square)
    void mnuEditRedo_Click(); // Edit > Redo: plays the next redo row

    // ---- clock and caption ----
    void tmrTime_Timer();
    // Stops the clock; true when it was running.
    bool DoTiming();
    static std::string TimeString(int32_t HalfSeconds);
    // Recomputes the caption; nothing while the solver runs between refreshes.
    void DoCaption() {
        if (!D.NoRefresh) RefreshCaption();
    }
    void mnuViewScore_Click();
    void mnuViewTime_Click();
    // Sets both View check marks from ShowScore and ShowTime (after the settings are read).
    void SyncViewChecks() { TheWindow->ViewChecksChanged(Globals.ShowScore, Globals.ShowTime); }

    // ---- helpers for the other windows ----
    // The whole-board repaint the operations ask for after every change; none while the solver
    // runs between refreshes.
    void RepaintBoard() {
        if (!D.NoRefresh) TheWindow->RestoreColors(-1, -1);
    }
    // Switches the menu items a step of the game switches, in the table's order.
    void ApplyMenus(MenuStep Step);
    // The menus of a finished game (Save off, Save Replay on, Autoplay and Solve off).
    void SetFinishedGameMenus();
    // The menus of a game that goes on (Save on, Save Replay off, Autoplay and Solve on).
    void SetOpenGameMenus();
    // After the Solve or Replay window: the finished-game menus when the game is over,
    // otherwise the clock running and the menus of a game that goes on.
    void SetMenusForPosition();
    // Disables every per-game command and enables Autoplay and Solve (New Game, Restart, loads).
    void ResetGameMenus(bool IncludeRedo);

    Platform& Plat() { return *ThePlatform; }
    GameWindow& Win() { return *TheWindow; }

    // Called just before the player's game is replaced by another (New Game and a new variant
    // once the question is answered, Restart, a game file being opened), while it is still
    // there to be read; the statistics record a game left unfinished from it. Not while the
    // program plays its own moves.
    void SetLeavingHook(std::function<void()> Hook) { LeavingHook = std::move(Hook); }

private:
    friend class QuietScope;

    Platform* ThePlatform;
    GameWindow* TheWindow;

    // The game itself: position, history and flags.
    struct GameData {
        Variant TheVariant;
        TourGoal Goal = TourGoal::Any;
        GameRules Rules;
        int16_t HintsTaken = 0;
        int16_t Board[Variant::MaxSide][Variant::MaxSide] = {}; // 0 not visited, -1 visited
        int16_t KnightX = 0, KnightY = 0;
        bool KnightPlaced = false;
        bool QuietMoves = false;          // the program plays: no clock start, no end of game
        int16_t GameStartingPosition = 0; // 0 preset, 1 chosen by the player, 2 random
        int32_t GameTime = 0;             // half-seconds
        int16_t CursorX = -1, CursorY = -1;
        int16_t TotalMoves = 0;         // squares on the board
        MoveRow MoveList[MoveListRows]; // the squares in order; rows from TotalMoves on are redo
        bool ScoreLocked = false;       // the game can no longer be submitted to the scores
        bool NoRefresh = false;         // the solver runs: no repaint or caption between refreshes
    } D;
    // Whether each menu item is available. Every item is available in the window's design.
    std::array<bool, MenuItemCount> MenuOn = [] {
        std::array<bool, MenuItemCount> All{};
        All.fill(true);
        return All;
    }();
    bool tmrTimeEnabled = false;
    std::string CurrentCaption = GameTexts::ProgramName;
    std::function<void()> LeavingHook;
    void Leaving() {
        if (LeavingHook && !D.QuietMoves) LeavingHook();
    }

    // Every change of an item goes through ApplyMenus and its table. A game whose rules allow
    // no undo keeps Undo, Redo and the command history (which only undoes and redoes) off.
    void EnableMenu(MenuItem Item, bool Enabled) {
        if (!D.Rules.Undo && (Item == MenuItem::mnuEditUndo || Item == MenuItem::mnuEditRedo ||
                              Item == MenuItem::mnuEditHistory))
            Enabled = false;
        if (MenuEnabled(Item) != Enabled) {
            MenuOn[static_cast<size_t>(Item)] = Enabled;
            TheWindow->MenuEnabledChanged(Item, Enabled);
        }
    }
    void RefreshCaption();
    void EndOfGame();
    // New Game after its question; NewConfiguration (when given) is what to play next.
    bool NewGame(const Configuration* NewConfiguration);
    void EnableMoveMenus(bool Later);
    // What taking a move back from a game of Moves squares (2 or more) leaves of the menus.
    void TakeBackMenus(int16_t Moves);
    bool UndoMenus(int16_t Moves);
    // Undo's last menu step when only the program's first square is left.
    void FirstSquareLeftMenus();
};

// Stops the clock for as long as it lives, then puts it back as it was; after Release the
// caller sets the clock itself. End puts it back at once.
class ClockPause {
public:
    explicit ClockPause(GameState& Game) : G(Game), Running(Game.DoTiming()) {}
    ~ClockPause() { End(); }
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;

    bool WasRunning() const { return Running; }
    void Release() { Held = false; }
    void End() {
        if (Held) G.SetClock(Running);
        Held = false;
    }

private:
    GameState& G;
    bool Running;
    bool Held = true;
};

// The program's own moves (autoplay, the solver, a replay, a load): QuietMoves is on for as
// long as it lives and off when it ends. The program's quiet moves never nest.
class QuietScope {
public:
    explicit QuietScope(GameState& Game) : G(Game) { G.D.QuietMoves = true; }
    ~QuietScope() { End(); }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

    // Ends the quiet moves now (the destructor then does nothing).
    void End() {
        if (Held) G.D.QuietMoves = false;
        Held = false;
    }

private:
    GameState& G;
    bool Held = true;
};
