// SPDX-License-Identifier: GPL-3.0-or-later
// GameState: the rules of the knight's jumps, the flow of a game, the clock and caption, and
// undo/redo. EnableMenu and SetClock tell the window only what really changed.
#include "game/GameState.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "game/KnightJumps.h"
#include "game/MagicTour.h"
#include "game/StartingSquares.h"

// ============================================================================ menu rules

namespace {

using M = MenuItem;
struct MenuChange {
    MenuItem Item;
    bool On;
};
struct MenuStepRow {
    MenuStep Step;
    std::initializer_list<MenuChange> Changes; // in the order the window is told
};

// Which menu items each step of the game switches, and to what. Every change of a menu item's
// availability by the game comes from this table.
constexpr MenuStepRow MenuSteps[] = {
    // A square played (the first of the game) ...
    {MenuStep::FirstMove,
     {{M::mnuEditUndo, true},
      {M::mnuViewHistory, true},
      {M::mnuEditHistory, true},
      {M::mnuFileSave, true},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true}}},
    // ... and every square after it, which also makes Restart and the replay available.
    {MenuStep::LaterMove,
     {{M::mnuEditUndo, true},
      {M::mnuViewHistory, true},
      {M::mnuEditHistory, true},
      {M::mnuFileRestart, true},
      {M::mnuViewReplay, true},
      {M::mnuFileSave, true},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true}}},
    // Undo of a square after the first; then Save Replay goes off.
    {MenuStep::TakeBack,
     {{M::mnuFileSave, true},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true},
      {M::mnuFileSaveReplay, false}}},
    // Undo of the player's chosen first square: nothing is left on the board.
    {MenuStep::ChosenSquareTakenBack,
     {{M::mnuEditUndo, false},
      {M::mnuViewHistory, false},
      {M::mnuViewReplay, false},
      {M::mnuFileSave, false},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true},
      {M::mnuFileSaveReplay, false}}},
    // Undo back to the player's chosen first square alone.
    {MenuStep::ChosenSquareLeft, {{M::mnuFileRestart, false}, {M::mnuViewReplay, false}}},
    // Every Undo leaves the square it took back to Redo.
    {MenuStep::RedoAvailable, {{M::mnuEditRedo, true}}},
    // Undo back to the program's first square alone.
    {MenuStep::FirstSquareLeft,
     {{M::mnuEditUndo, false},
      {M::mnuViewHistory, false},
      {M::mnuFileRestart, false},
      {M::mnuViewReplay, false},
      {M::mnuFileSave, false},
      {M::mnuFileSaveReplay, false}}},
    {MenuStep::FinishedGame,
     {{M::mnuFileSave, false},
      {M::mnuFileSaveReplay, true},
      {M::mnuFileAutoplay, false},
      {M::mnuFileSolve, false}}},
    {MenuStep::OpenGame,
     {{M::mnuFileSave, true},
      {M::mnuFileSaveReplay, false},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true}}},
    // New Game, Restart, a load: every per-game command off, the redo data kept.
    {MenuStep::NewGame,
     {{M::mnuEditUndo, false},
      {M::mnuEditHistory, false},
      {M::mnuViewHistory, false},
      {M::mnuFileRestart, false},
      {M::mnuViewReplay, false},
      {M::mnuFileSave, false},
      {M::mnuFileSaveReplay, false},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true}}},
    // The first game of a run: Redo off too.
    {MenuStep::NewGameNoRedo,
     {{M::mnuEditUndo, false},
      {M::mnuEditRedo, false},
      {M::mnuEditHistory, false},
      {M::mnuViewHistory, false},
      {M::mnuFileRestart, false},
      {M::mnuViewReplay, false},
      {M::mnuFileSave, false},
      {M::mnuFileSaveReplay, false},
      {M::mnuFileAutoplay, true},
      {M::mnuFileSolve, true}}},
    // The last redo row was played, or the redo data was dropped.
    {MenuStep::RedoGone, {{M::mnuEditRedo, false}}},
    // Autoplay has played to the end.
    {MenuStep::AutoplayFinished,
     {{M::mnuFileAutoplay, false},
      {M::mnuFileSolve, false},
      {M::mnuFileSave, false},
      {M::mnuFileSaveReplay, true}}},
    // A game loaded that goes on.
    {MenuStep::LoadedOpenGame, {{M::mnuFileSaveReplay, false}}},
};

} // namespace

void GameState::ApplyMenus(MenuStep Step) {
    for (const MenuStepRow& Row : MenuSteps)
        if (Row.Step == Step)
            for (const MenuChange& Change : Row.Changes) EnableMenu(Change.Item, Change.On);
}

// ============================================================================ move rules

bool GameState::CheckIfGameOver(int16_t X, int16_t Y) const {
    const Variant& V = D.TheVariant;
    if (!V.OnBoard(X, Y)) return true;
    for (const uint8_t Target : V.Targets(V.SquareIndex(X, Y)))
        if (D.Board[V.SquareX(Target)][V.SquareY(Target)] == 0) return false;
    return true;
}

void GameState::ValidMove(int16_t X, int16_t Y) {
    // The move list has a row for every square of the board; the row after them ends it.
    if (D.TotalMoves >= D.TheVariant.Squares()) return;

    EnableMoveMenus(D.TotalMoves >= 1);

    D.Board[X][Y] = -1;
    D.KnightX = X;
    D.KnightY = Y;
    D.CursorX = X;
    D.CursorY = Y;

    RepaintBoard();

    D.MoveList[D.TotalMoves] = {X, Y};
    ++D.TotalMoves;

    DoCaption();

    // The program's own moves neither start the clock nor end the game.
    if (D.QuietMoves) return;
    SetClock(true);
    if (CheckIfGameOver(X, Y)) EndOfGame();
}

void GameState::EnableMoveMenus(bool Later) {
    ApplyMenus(Later ? MenuStep::LaterMove : MenuStep::FirstMove);
}

void GameState::TakeBackMenus(int16_t Moves) {
    if (Moves < 2) return;
    UndoMenus(Moves);
    if (D.GameStartingPosition != 1 && Moves == 2) FirstSquareLeftMenus();
}

std::string MagicText(const MagicSums& Sums) {
    const auto List = [](const std::vector<int>& Line) {
        std::string Text;
        for (const int S : Line) Text += (Text.empty() ? "" : ", ") + std::to_string(S);
        return Text;
    };
    if (Sums.Magic) return TranslatedWith(GameTexts::MagicLine, {std::to_string(Sums.MagicSum)});
    if (Sums.SemiMagic)
        return TranslatedWith(GameTexts::SemiMagicLine,
                              {std::to_string(Sums.MagicSum), std::to_string(Sums.Diagonal),
                               std::to_string(Sums.AntiDiagonal)});
    return TranslatedWith(GameTexts::NotMagicLine,
                          {std::to_string(Sums.MagicSum), List(Sums.Rows), List(Sums.Columns)});
}

void GameState::EndOfGame() {
    SetFinishedGameMenus();
    SetClock(false);

    GameOverInfo Info;
    Info.ButtonCaption =
        Translated(D.ScoreLocked ? GameTexts::ViewReplayCaption : GameTexts::SubmitCaption);
    const int Squares = D.TheVariant.Squares();
    if (D.TotalMoves == Squares) {
        const MoveRow First = D.MoveList[0], Last = D.MoveList[Squares - 1];
        const bool Closed = D.TheVariant.IsJump(First.X, First.Y, Last.X, Last.Y);
        Info.Won = Closed || D.Goal != TourGoal::Closed;
        Info.Message =
            Translated(Info.Won ? GameTexts::FullTourMessage : GameTexts::NotClosedMessage);
        if (Closed)
            Info.Message.append("\r\n").append(Translated(D.TheVariant.Kind() == PieceKind::Knight
                                                              ? GameTexts::ClosedTourLine
                                                              : GameTexts::ClosedTourPieceLine));
        if (D.Goal == TourGoal::Magic)
            if (const auto Sums = CheckMagicTour(D.TheVariant, D.MoveList, D.TotalMoves))
                Info.Message.append("\r\n").append(MagicText(*Sums));
    } else if (IsHighScoreGame(D.TotalMoves, Squares))
        Info.Message = Translated(GameTexts::HighDeadEndMessage);
    else
        Info.Message = Translated(GameTexts::LowDeadEndMessage);
    Info.TotalFilled = D.TotalMoves;
    Info.GameTime = D.GameTime;
    TheWindow->ShowGameOver(Info);
}

// ============================================================================ game flow

void GameState::PlayMove(int16_t X, int16_t Y) {
    ClearRedo();
    if (D.KnightPlaced) {
        ValidMove(X, Y);
        return;
    }
    D.KnightX = X;
    D.KnightY = Y;
    ValidMove(X, Y);
    D.KnightPlaced = true;
    RepaintBoard();
}

void GameState::BeginLoad() {
    Leaving();
    SetClock(false);
    ClearRedo();
    D.KnightPlaced = true;
    D.GameStartingPosition = 0;
    ClearBoardAndMoves();
}

void GameState::UseVariant(const Variant& NewVariant) {
    D.TheVariant = NewVariant;
    ClearBoardAndMoves();
}

void GameState::LoadClock(int32_t SavedTime, bool Locked) {
    D.GameTime = SavedTime - 1;
    tmrTime_Timer();
    D.ScoreLocked = Locked;
}

void GameState::LoadRules(TourGoal Goal, GameRules Rules, int16_t HintsTaken) {
    UseGoalAndRules(Goal, Rules);
    D.HintsTaken = std::max<int16_t>(0, HintsTaken);
    // The menus the earlier game's rules held off follow this game's from its first move on.
}

void GameState::LoadMove(size_t Row, MoveRow Move) {
    D.MoveList[Row] = Move;
    ValidMove(Move.X, Move.Y);
}

bool GameState::GameInProgress() const {
    if (CheckIfGameOver(D.KnightX, D.KnightY)) return false;
    return D.TotalMoves > 1 || (D.GameStartingPosition == 1 && D.TotalMoves != 0);
}

void GameState::SetupFirstMove() {
    switch (Globals.StartingPosition) {
    case 1: D.KnightPlaced = false; break;
    case 0: {
        // The preset square counts from the top left. A board other than 8×8 starts on its own
        // kept square; without one a smaller board takes the 8×8 preset's nearest square.
        const Variant& V = D.TheVariant;
        int16_t X = std::min<int16_t>(Globals.StartingX, int16_t(V.Width() - 1));
        int16_t Y = std::min<int16_t>(Globals.StartingY, int16_t(V.Height() - 1));
        if (V.Width() != 8 || V.Height() != 8) {
            if (const auto Kept =
                    KeptStartingSquare(Globals.StartingSquares, V.Width(), V.Height())) {
                X = static_cast<int16_t>(Kept->X);
                Y = static_cast<int16_t>(Kept->Y);
            }
        }
        D.Board[X][Y] = -1;
        D.KnightX = X;
        D.KnightY = Y;
        ValidMove(X, Y);
        D.KnightPlaced = true;
        break;
    }
    default: MakeRandomStartingMove(); break;
    }
}

void GameState::MakeRandomStartingMove() {
    ThePlatform->Randomize();
    // X is drawn before Y; the seam's values lie in [0, 1), the clamp only guards a bad double.
    const auto Draw = [this](int Side) {
        const int V = static_cast<int>(std::floor(ThePlatform->Rnd() * static_cast<float>(Side)));
        return static_cast<int16_t>(V < 0 ? 0 : (V > Side - 1 ? Side - 1 : V));
    };
    D.KnightX = Draw(D.TheVariant.Width());
    D.KnightY = Draw(D.TheVariant.Height());
    D.Board[D.KnightX][D.KnightY] = -1;
    ValidMove(D.KnightX, D.KnightY);
    D.KnightPlaced = true;
}

void GameState::mnuFileNew_Click() { NewGame(nullptr); }

bool GameState::NewGameWithVariant(const Variant& NewVariant) {
    const Configuration Next{NewVariant, GoalFits(D.Goal, NewVariant) ? D.Goal : TourGoal::Any,
                             D.Rules};
    return NewGame(&Next);
}

bool GameState::NewGameWithConfiguration(const Configuration& NewConfiguration) {
    return NewGame(&NewConfiguration);
}

bool GameState::NewGame(const Configuration* NewConfiguration) {
    ClockPause Pause(*this);
    if (GameInProgress() &&
        ThePlatform->MsgBox(Translated(GameTexts::NewGameText), Translated(GameTexts::NewGameTitle),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return false;
    Pause.Release();
    Leaving();
    if (NewConfiguration) {
        D.TheVariant = NewConfiguration->TheVariant;
        D.Goal =
            GoalFits(NewConfiguration->Goal, D.TheVariant) ? NewConfiguration->Goal : TourGoal::Any;
        D.Rules = NewConfiguration->Rules;
    }
    D.HintsTaken = 0;
    D.ScoreLocked = false;
    D.GameStartingPosition = Globals.StartingPosition;
    ClearRedo();
    ClearBoardAndMoves();
    SetupFirstMove();
    RepaintBoard();
    PlaceCursorOnKnight();
    D.GameTime = -1;
    tmrTime_Timer();
    SetClock(false);
    DoCaption();
    ResetGameMenus(false);
    return true;
}

void GameState::mnuFileRestart_Click() {
    ClockPause Pause(*this);
    if (!D.QuietMoves &&
        ThePlatform->MsgBox(Translated(GameTexts::RestartText), Translated(GameTexts::RestartTitle),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    Pause.Release();
    Leaving();
    const int TakeBack = D.TotalMoves - 1;
    for (int I = 0; I < TakeBack; ++I) {
        mnuEditUndo_Click();
        ThePlatform->DoEvents();
    }
    ResetGameMenus(false);
    if (!D.QuietMoves) {
        ClearRedo();
        D.ScoreLocked = false;
        D.HintsTaken = 0;
        D.GameTime = 0;
    }
}

void GameState::ResetForStartUp() {
    D.QuietMoves = true;
    D.NoRefresh = false;
    D.ScoreLocked = false;
    ClearBoardAndMoves();
}

void GameState::ClearBoardAndMoves() {
    D.TotalMoves = 0;
    for (MoveRow& Row : D.MoveList) Row = {-1, -1};
    for (auto& Column : D.Board)
        for (int16_t& Square : Column) Square = 0;
}

void GameState::SetPosition(const ReachedPosition& P) {
    const Variant& V = D.TheVariant;
    const int EndRow = std::min<int>(P.EndChangedRow, MoveListRows);
    for (int Row = std::max<int>(P.FirstChangedRow, 0); Row < EndRow; ++Row)
        D.MoveList[Row] = P.MoveList[Row];
    D.TotalMoves = P.TotalMoves;
    if (V.Height() == 8) {
        // The solver hands positions over thousands of times a second: on the boards eight
        // squares high a square's column and row are a shift and a mask.
        for (uint64_t Changed = P.ChangedSquares; Changed != 0; Changed &= Changed - 1) {
            const int Square = std::countr_zero(Changed);
            if (Square >= V.Squares()) break;
            D.Board[Square >> 3][Square & 7] = (P.Visited >> Square) & 1 ? -1 : 0;
        }
    } else if (V.Squares() <= 64) {
        for (uint64_t Changed = P.ChangedSquares; Changed != 0; Changed &= Changed - 1) {
            const int Square = std::countr_zero(Changed);
            if (Square >= V.Squares()) break;
            D.Board[V.SquareX(Square)][V.SquareY(Square)] = (P.Visited >> Square) & 1 ? -1 : 0;
        }
    } else {
        // Larger boards carry no word of squares: the rows below TotalMoves are the visited.
        for (auto& Column : D.Board)
            for (int16_t& Square : Column) Square = 0;
        for (int Row = 0; Row < D.TotalMoves; ++Row)
            D.Board[D.MoveList[Row].X][D.MoveList[Row].Y] = -1;
    }

    // Nothing played: the game is as it was where the moves began.
    if (P.MovesMade <= 0 || P.TotalMoves < 1) return;
    const MoveRow Knight = D.MoveList[D.TotalMoves - 1];
    D.KnightX = Knight.X;
    D.KnightY = Knight.Y;
    if (P.LastWasTakeBack) {
        D.CursorX = D.CursorY = -1;
        EnableMoveMenus(true);
        TakeBackMenus(static_cast<int16_t>(P.StartMoves + 1));
    } else {
        // The last step was the move onto the knight's square. Moves were taken back before it
        // (more were made than are on the board now): what a take-back leaves that no move
        // changes stays (Redo on, Save Replay off). Which one it was does not matter, the move
        // after it made the rest available again.
        D.CursorX = D.KnightX;
        D.CursorY = D.KnightY;
        if (P.MovesMade > D.TotalMoves - P.StartMoves) TakeBackMenus(64);
        EnableMoveMenus(true);
    }
}

void GameState::StartFirstGame() {
    SetupFirstMove();
    RepaintBoard();
    D.GameTime = -1;
    tmrTime_Timer();
    SetClock(false);
    ResetGameMenus(true);
    D.GameStartingPosition = Globals.StartingPosition;
    D.QuietMoves = false;
}

void GameState::PlaceCursorOnKnight() {
    if (D.GameStartingPosition != 1) {
        D.CursorX = D.KnightX;
        D.CursorY = D.KnightY;
    } else {
        D.CursorX = -1;
        D.CursorY = -1;
    }
}

bool GameState::ResizeClock(bool Minimised, bool ClockHeld) {
    if (Minimised || D.QuietMoves) {
        SetClock(false);
        return false;
    }
    const bool Started = D.GameStartingPosition == 1 ? D.TotalMoves >= 1 : D.TotalMoves != 1;
    if (!ClockHeld && !CheckIfGameOver(D.KnightX, D.KnightY) && Started) SetClock(true);
    return true;
}

void GameState::SetFinishedGameMenus() { ApplyMenus(MenuStep::FinishedGame); }

void GameState::SetOpenGameMenus() { ApplyMenus(MenuStep::OpenGame); }

void GameState::SetMenusForPosition() {
    if (CheckIfGameOver(D.KnightX, D.KnightY)) {
        SetFinishedGameMenus();
    } else {
        SetClock(true);
        SetOpenGameMenus();
    }
}

void GameState::ResetGameMenus(bool IncludeRedo) {
    ApplyMenus(IncludeRedo ? MenuStep::NewGameNoRedo : MenuStep::NewGame);
}

// ============================================================================ undo and redo

void GameState::ClearRedo() {
    ApplyMenus(MenuStep::RedoGone);
    for (int I = D.TotalMoves; I < D.TheVariant.Squares(); ++I) {
        if (D.MoveList[I].X == -1) break;
        D.MoveList[I] = {-1, -1};
    }
}

void GameState::mnuEditUndo_Click() {
    D.CursorX = -1;
    D.CursorY = -1;
    const int16_t Moves = D.TotalMoves;
    if (Moves == 0) return;
    if (!UndoMenus(Moves)) return;

    const int16_t Now = static_cast<int16_t>(Moves - 1);
    D.TotalMoves = Now;
    const MoveRow& Taken = D.MoveList[Now];
    D.Board[Taken.X][Taken.Y] = 0;
    if (D.KnightPlaced) {
        const MoveRow& Last = D.MoveList[Now - 1];
        D.KnightX = Last.X;
        D.KnightY = Last.Y;
    } else {
        D.KnightX = 0;
        D.KnightY = 0;
    }
    RepaintBoard();
    if (!D.QuietMoves) SetClock(true);
    if (D.GameStartingPosition != 1 && Now == 1) FirstSquareLeftMenus();
    DoCaption();
}

void GameState::FirstSquareLeftMenus() { ApplyMenus(MenuStep::FirstSquareLeft); }

// The menu steps of Undo; false when the square cannot be taken back (placed by the program).
bool GameState::UndoMenus(int16_t Moves) {
    if (Moves < 2) {
        if (D.GameStartingPosition != 1) return false;
        D.KnightPlaced = false;
    }
    ApplyMenus(Moves >= 2 ? MenuStep::TakeBack : MenuStep::ChosenSquareTakenBack);
    if (D.GameStartingPosition == 1 && Moves == 2) ApplyMenus(MenuStep::ChosenSquareLeft);
    ApplyMenus(MenuStep::RedoAvailable);
    return true;
}

void GameState::mnuEditRedo_Click() {
    D.CursorX = -1;
    D.CursorY = -1;
    const MoveRow Row = D.MoveList[D.TotalMoves];
    if (Row.X == -1) return;
    ValidMove(Row.X, Row.Y);
    if (D.MoveList[D.TotalMoves].X == -1) ApplyMenus(MenuStep::RedoGone);
    D.KnightPlaced = true;
    RepaintBoard();
}

// ============================================================================ clock and caption

void GameState::tmrTime_Timer() {
    if (D.GameTime < INT32_MAX) ++D.GameTime;
    if (Globals.ShowTime) DoCaption();
}

bool GameState::DoTiming() {
    const bool WasRunning = tmrTimeEnabled;
    SetClock(false);
    return WasRunning;
}

std::string GameState::TimeString(int32_t HalfSeconds) {
    const int32_t Hours = HalfSeconds / 7200;
    const int32_t Minutes = HalfSeconds / 120 - Hours * 60;
    const int32_t Seconds = HalfSeconds / 2 - (HalfSeconds / 120) * 60;
    const int32_t Tenths = (HalfSeconds % 2) * 5;
    std::string Text = std::to_string(Hours);
    const auto TwoDigits = [&Text](int32_t V) {
        Text += ':';
        Text += static_cast<char>('0' + V / 10);
        Text += static_cast<char>('0' + V % 10);
    };
    TwoDigits(Minutes);
    TwoDigits(Seconds);
    Text += '.';
    Text += static_cast<char>('0' + Tenths);
    return Text;
}

std::string PieceDisplayName(LeapSet Leaps) {
    switch (KindOfLeaps(Leaps)) {
    case PieceKind::Knight: return Translated(GameTexts::KnightName);
    case PieceKind::Camel: return Translated(GameTexts::CamelName);
    case PieceKind::Zebra: return Translated(GameTexts::ZebraName);
    case PieceKind::Giraffe: return Translated(GameTexts::GiraffeName);
    case PieceKind::Star: return Translated(GameTexts::StarName);
    case PieceKind::Custom: break;
    }
    return FormatPiece(Leaps);
}

std::string VariantDisplayName(const Variant& V) {
    return TranslatedWith(
        GameTexts::VariantTitle,
        {std::to_string(V.Width()), std::to_string(V.Height()), PieceDisplayName(V.Piece())});
}

std::string GoalDisplayName(TourGoal Goal) {
    switch (Goal) {
    case TourGoal::Closed: return Translated(GameTexts::ClosedTourName);
    case TourGoal::Magic: return Translated(GameTexts::MagicTourName);
    case TourGoal::Any: break;
    }
    return Translated(GameTexts::AnyTourName);
}

std::string PresetDisplayName(RulesPreset Preset) {
    switch (Preset) {
    case RulesPreset::Easy: return Translated(GameTexts::EasyName);
    case RulesPreset::Medium: return Translated(GameTexts::MediumName);
    case RulesPreset::Hard: return Translated(GameTexts::HardName);
    case RulesPreset::Expert: return Translated(GameTexts::ExpertName);
    case RulesPreset::Custom: break;
    }
    return Translated(GameTexts::CustomRulesName);
}

std::string ConfigurationDisplayName(const Configuration& C, bool RulesInFull) {
    std::string Rules;
    if (C.Preset() == RulesPreset::Custom && RulesInFull) {
        const GameRules R = C.Rules;
        Rules = TranslatedWith(
            GameTexts::CustomRulesDetail,
            {Translated(R.Highlight ? GameTexts::HighlightedRule : GameTexts::NotHighlightedRule),
             Translated(R.Undo ? GameTexts::UndoRule : GameTexts::NoUndoRule),
             R.Hints == GameRules::AnyHints ? Translated(GameTexts::AnyHintsRule)
             : R.Hints == 0                 ? Translated(GameTexts::NoHintsRule)
                            : TranslatedWith(GameTexts::HintsRule, {std::to_string(R.Hints)})});
    } else {
        Rules = PresetDisplayName(C.Preset());
    }
    return VariantDisplayName(C.TheVariant) + ", " + GoalDisplayName(C.Goal) + ", " + Rules;
}

void GameState::RefreshCaption() {
    std::string Text = GameTexts::ProgramName;
    // Another board or piece, another goal and other rules are named after the program's name.
    std::string Played;
    const auto Add = [&Played](const std::string& Part) {
        Played += (Played.empty() ? "" : ", ") + Part;
    };
    if (!D.TheVariant.IsDefault()) Add(VariantDisplayName(D.TheVariant));
    if (D.Goal != TourGoal::Any) Add(GoalDisplayName(D.Goal));
    if (!(D.Rules == GameRules{})) Add(PresetDisplayName(PresetOfRules(D.Rules)));
    if (!Played.empty()) Text += " (" + Played + ")";
    if (Globals.ShowScore) Text += ": " + std::to_string(D.TotalMoves);
    if (Globals.ShowTime) Text += " - " + TimeString(D.GameTime);
    if (Text != CurrentCaption) {
        CurrentCaption = std::move(Text);
        TheWindow->CaptionChanged(CurrentCaption);
    }
}

void GameState::mnuViewScore_Click() {
    Globals.ShowScore = !Globals.ShowScore;
    SyncViewChecks();
    DoCaption();
}

void GameState::mnuViewTime_Click() {
    Globals.ShowTime = !Globals.ShowTime;
    SyncViewChecks();
    DoCaption();
}
