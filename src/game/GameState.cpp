// SPDX-License-Identifier: GPL-3.0-or-later
// GameState: the rules of the knight's jumps, the flow of a game, the clock and caption, and
// undo/redo. EnableMenu and SetClock tell the window only what really changed.
#include "game/GameState.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "game/KnightJumps.h"

// ============================================================================ move rules

bool GameState::CheckIfGameOver(int16_t X, int16_t Y) const {
    const int16_t* Squares = &Board[0][0];
    const JumpTargets& Targets = JumpTable[SquareIndex(X, Y) & 63];
    for (int I = 0; I < Targets.Count; ++I)
        if (Squares[Targets.Index[I]] == 0) return false;
    return true;
}

void GameState::ValidMove(int16_t X, int16_t Y) {
    // The move list has room for 64 squares; row 64 always ends it.
    if (TotalMoves >= 64) return;

    EnableMoveMenus(TotalMoves >= 1);

    Board[X][Y] = -1;
    KnightX = X;
    KnightY = Y;
    CursorX = X;
    CursorY = Y;

    RepaintBoard();

    MoveList[TotalMoves] = {X, Y};
    ++TotalMoves;

    DoCaption();

    // The program's own moves neither start the clock nor end the game.
    if (QuietMoves) return;
    SetClock(true);
    if (CheckIfGameOver(X, Y)) EndOfGame();
}

// The items every square makes available; with Later also those from the second square on.
void GameState::EnableMoveMenus(bool Later) {
    EnableMenu(MenuItem::mnuEditUndo, true);
    EnableMenu(MenuItem::mnuViewHistory, true);
    EnableMenu(MenuItem::mnuEditHistory, true);
    if (Later) {
        EnableMenu(MenuItem::mnuFileRestart, true);
        EnableMenu(MenuItem::mnuViewReplay, true);
    }
    EnableMenu(MenuItem::mnuFileSave, true);
    EnableMenu(MenuItem::mnuFileAutoplay, true);
    EnableMenu(MenuItem::mnuFileSolve, true);
}

void GameState::TakeBackMenus(int16_t Moves) {
    if (Moves < 2) return;
    UndoMenus(Moves);
    if (GameStartingPosition != 1 && Moves == 2) FirstSquareLeftMenus();
}

void GameState::EndOfGame() {
    SetFinishedGameMenus();
    SetClock(false);

    GameOverInfo Info;
    Info.ButtonCaption =
        Translated(ScoreLocked ? GameTexts::ViewReplayCaption : GameTexts::SubmitCaption);
    if (TotalMoves == 64) {
        Info.Message = Translated(GameTexts::FullTourMessage);
        const MoveRow First = MoveList[0], Last = MoveList[63];
        if (IsKnightJump(First.X, First.Y, Last.X, Last.Y))
            Info.Message.append("\r\n").append(Translated(GameTexts::ClosedTourLine));
    } else if (TotalMoves > 32)
        Info.Message = Translated(GameTexts::HighDeadEndMessage);
    else
        Info.Message = Translated(GameTexts::LowDeadEndMessage);
    Info.TotalFilled = TotalMoves;
    Info.GameTime = GameTime;
    TheWindow->ShowGameOver(Info);
}

// ============================================================================ game flow

bool GameState::GameInProgress() const {
    if (CheckIfGameOver(KnightX, KnightY)) return false;
    return TotalMoves > 1 || (GameStartingPosition == 1 && TotalMoves != 0);
}

void GameState::SetupFirstMove() {
    switch (Globals.StartingPosition) {
    case 1: KnightPlaced = false; break;
    case 0:
        Board[Globals.StartingX][Globals.StartingY] = -1;
        KnightX = Globals.StartingX;
        KnightY = Globals.StartingY;
        ValidMove(Globals.StartingX, Globals.StartingY);
        KnightPlaced = true;
        break;
    default: MakeRandomStartingMove(); break;
    }
}

void GameState::MakeRandomStartingMove() {
    ThePlatform->Randomize();
    // X is drawn before Y; the seam's values lie in [0, 1), the clamp only guards a bad double.
    const auto Draw = [this] {
        const int V = static_cast<int>(std::floor(ThePlatform->Rnd() * 8.0f));
        return static_cast<int16_t>(V < 0 ? 0 : (V > 7 ? 7 : V));
    };
    KnightX = Draw();
    KnightY = Draw();
    Board[KnightX][KnightY] = -1;
    ValidMove(KnightX, KnightY);
    KnightPlaced = true;
}

void GameState::mnuFileNew_Click() {
    ClockPause Pause(*this);
    if (GameInProgress() &&
        ThePlatform->MsgBox(Translated(GameTexts::NewGameText), Translated(GameTexts::NewGameTitle),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    Pause.Release();
    ScoreLocked = false;
    GameStartingPosition = Globals.StartingPosition;
    ClearRedo();
    ClearBoardAndMoves();
    SetupFirstMove();
    RepaintBoard();
    PlaceCursorOnKnight();
    GameTime = -1;
    tmrTime_Timer();
    SetClock(false);
    DoCaption();
    ResetGameMenus(false);
}

void GameState::mnuFileRestart_Click() {
    ClockPause Pause(*this);
    if (!QuietMoves &&
        ThePlatform->MsgBox(Translated(GameTexts::RestartText), Translated(GameTexts::RestartTitle),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    Pause.Release();
    const int TakeBack = TotalMoves - 1;
    for (int I = 0; I < TakeBack; ++I) {
        mnuEditUndo_Click();
        ThePlatform->DoEvents();
    }
    ResetGameMenus(false);
    if (!QuietMoves) {
        ClearRedo();
        ScoreLocked = false;
        GameTime = 0;
    }
}

void GameState::ResetForStartUp() {
    QuietMoves = true;
    NoRefresh = false;
    StopSolving = false;
    ScoreLocked = false;
    ClearBoardAndMoves();
}

void GameState::ClearBoardAndMoves() {
    TotalMoves = 0;
    for (MoveRow& Row : MoveList) Row = {-1, -1};
    for (auto& Column : Board)
        for (int16_t& Square : Column) Square = 0;
}

void GameState::SetPosition(const ReachedPosition& P) {
    for (uint64_t Changed = P.ChangedSquares; Changed != 0; Changed &= Changed - 1) {
        const auto Square = static_cast<int16_t>(std::countr_zero(Changed));
        Board[SquareX(Square)][SquareY(Square)] = (P.Visited >> Square) & 1 ? -1 : 0;
    }
    const int EndRow = std::min<int>(P.EndChangedRow, MoveListRows);
    for (int Row = std::max<int>(P.FirstChangedRow, 0); Row < EndRow; ++Row)
        MoveList[Row] = P.MoveList[Row];
    TotalMoves = P.TotalMoves;

    // Nothing played: the game is as it was where the moves began.
    if (P.MovesMade <= 0 || P.TotalMoves < 1) return;
    const MoveRow Knight = MoveList[TotalMoves - 1];
    KnightX = Knight.X;
    KnightY = Knight.Y;
    if (P.LastWasTakeBack) {
        CursorX = CursorY = -1;
        EnableMoveMenus(true);
        TakeBackMenus(static_cast<int16_t>(P.StartMoves + 1));
    } else {
        // The last step was the move onto the knight's square. Moves were taken back before it
        // (more were made than are on the board now): what a take-back leaves that no move
        // changes stays (Redo on, Save Replay off). Which one it was does not matter, the move
        // after it made the rest available again.
        CursorX = KnightX;
        CursorY = KnightY;
        if (P.MovesMade > TotalMoves - P.StartMoves) TakeBackMenus(64);
        EnableMoveMenus(true);
    }
}

void GameState::StartFirstGame() {
    SetupFirstMove();
    RepaintBoard();
    GameTime = -1;
    tmrTime_Timer();
    SetClock(false);
    ResetGameMenus(true);
    GameStartingPosition = Globals.StartingPosition;
    QuietMoves = false;
}

void GameState::PlaceCursorOnKnight() {
    if (GameStartingPosition != 1) {
        CursorX = KnightX;
        CursorY = KnightY;
    } else {
        CursorX = -1;
        CursorY = -1;
    }
}

bool GameState::ResizeClock(bool Minimised, bool ClockHeld) {
    if (Minimised || QuietMoves) {
        SetClock(false);
        return false;
    }
    const bool Started = GameStartingPosition == 1 ? TotalMoves >= 1 : TotalMoves != 1;
    if (!ClockHeld && !CheckIfGameOver(KnightX, KnightY) && Started) SetClock(true);
    return true;
}

void GameState::SetFinishedGameMenus() {
    EnableMenu(MenuItem::mnuFileSave, false);
    EnableMenu(MenuItem::mnuFileSaveReplay, true);
    EnableMenu(MenuItem::mnuFileAutoplay, false);
    EnableMenu(MenuItem::mnuFileSolve, false);
}

void GameState::SetOpenGameMenus() {
    EnableMenu(MenuItem::mnuFileSave, true);
    EnableMenu(MenuItem::mnuFileSaveReplay, false);
    EnableMenu(MenuItem::mnuFileAutoplay, true);
    EnableMenu(MenuItem::mnuFileSolve, true);
}

void GameState::SetMenusForPosition() {
    if (CheckIfGameOver(KnightX, KnightY)) {
        SetFinishedGameMenus();
    } else {
        SetClock(true);
        SetOpenGameMenus();
    }
}

void GameState::ResetGameMenus(bool IncludeRedo) {
    EnableMenu(MenuItem::mnuEditUndo, false);
    if (IncludeRedo) EnableMenu(MenuItem::mnuEditRedo, false);
    EnableMenu(MenuItem::mnuEditHistory, false);
    EnableMenu(MenuItem::mnuViewHistory, false);
    EnableMenu(MenuItem::mnuFileRestart, false);
    EnableMenu(MenuItem::mnuViewReplay, false);
    EnableMenu(MenuItem::mnuFileSave, false);
    EnableMenu(MenuItem::mnuFileSaveReplay, false);
    EnableMenu(MenuItem::mnuFileAutoplay, true);
    EnableMenu(MenuItem::mnuFileSolve, true);
}

// ============================================================================ undo and redo

void GameState::ClearRedo() {
    EnableMenu(MenuItem::mnuEditRedo, false);
    for (int I = TotalMoves; I <= 63; ++I) {
        if (MoveList[I].X == -1) break;
        MoveList[I] = {-1, -1};
    }
}

void GameState::mnuEditUndo_Click() {
    CursorX = -1;
    CursorY = -1;
    const int16_t Moves = TotalMoves;
    if (Moves == 0) return;
    if (!UndoMenus(Moves)) return;

    const int16_t Now = static_cast<int16_t>(Moves - 1);
    TotalMoves = Now;
    const MoveRow& Taken = MoveList[Now];
    Board[Taken.X][Taken.Y] = 0;
    if (KnightPlaced) {
        const MoveRow& Last = MoveList[Now - 1];
        KnightX = Last.X;
        KnightY = Last.Y;
    } else {
        KnightX = 0;
        KnightY = 0;
    }
    RepaintBoard();
    if (!QuietMoves) SetClock(true);
    if (GameStartingPosition != 1 && Now == 1) FirstSquareLeftMenus();
    DoCaption();
}

void GameState::FirstSquareLeftMenus() {
    EnableMenu(MenuItem::mnuEditUndo, false);
    EnableMenu(MenuItem::mnuViewHistory, false);
    EnableMenu(MenuItem::mnuFileRestart, false);
    EnableMenu(MenuItem::mnuViewReplay, false);
    EnableMenu(MenuItem::mnuFileSave, false);
    EnableMenu(MenuItem::mnuFileSaveReplay, false);
}

// The menu steps of Undo; false when the square cannot be taken back (placed by the program).
bool GameState::UndoMenus(int16_t Moves) {
    if (Moves >= 2) {
        EnableMenu(MenuItem::mnuFileSave, true);
        EnableMenu(MenuItem::mnuFileAutoplay, true);
        EnableMenu(MenuItem::mnuFileSolve, true);
    } else {
        if (GameStartingPosition != 1) return false;
        KnightPlaced = false;
        EnableMenu(MenuItem::mnuEditUndo, false);
        EnableMenu(MenuItem::mnuViewHistory, false);
        EnableMenu(MenuItem::mnuViewReplay, false);
        EnableMenu(MenuItem::mnuFileSave, false);
        EnableMenu(MenuItem::mnuFileAutoplay, true);
        EnableMenu(MenuItem::mnuFileSolve, true);
    }
    EnableMenu(MenuItem::mnuFileSaveReplay, false);
    if (GameStartingPosition == 1 && Moves == 2) {
        EnableMenu(MenuItem::mnuFileRestart, false);
        EnableMenu(MenuItem::mnuViewReplay, false);
    }
    EnableMenu(MenuItem::mnuEditRedo, true);
    return true;
}

void GameState::mnuEditRedo_Click() {
    CursorX = -1;
    CursorY = -1;
    const MoveRow Row = MoveList[TotalMoves];
    if (Row.X == -1) return;
    ValidMove(Row.X, Row.Y);
    if (MoveList[TotalMoves].X == -1) EnableMenu(MenuItem::mnuEditRedo, false);
    KnightPlaced = true;
    RepaintBoard();
}

// ============================================================================ clock and caption

void GameState::tmrTime_Timer() {
    if (GameTime < INT32_MAX) ++GameTime;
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

void GameState::RefreshCaption() {
    std::string Text = GameTexts::ProgramName;
    if (Globals.ShowScore) Text += ": " + std::to_string(TotalMoves);
    if (Globals.ShowTime) Text += " - " + TimeString(GameTime);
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
