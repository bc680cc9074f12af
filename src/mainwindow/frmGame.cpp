// SPDX-License-Identifier: GPL-3.0-or-later
// frmGame: start-up and closing, the board's layout on resize, the menu and help, and the
// window side of the game core's notifications.
#include "mainwindow/frmGame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "decorations/frmAbout.h"
#include "files/ChessboardFiles.h"
#include "files/GameFile.h"
#include "files/GameLoader.h"
#include "files/GameSaver.h"
#include "history/TourPicture.h"
#include "history/frmHistory.h"
#include "mainwindow/BoardAccessible.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/HintController.h"
#include "mainwindow/frmVariant.h"
#include "platform/ComboAccessible.h"
#include "platform/FormPlacement.h"
#include "platform/FrameAccessible.h"
#include "platform/MenuAccessible.h"
#include "platform/PictureFile.h"
#include "platform/QtTranslation.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"
#include "replay/InstantReplay.h"
#include "scores/frmGameOver.h"
#include "scores/frmScores.h"
#include "settings/SettingsModel.h"
#include "settings/frmPreferences.h"
#include "shared/CommonTexts.h"
#include "shared/ErrorCodes.h"
#include "shared/FileLocations.h"
#include "shared/ProgramFolder.h"
#include "shared/WindowPlacement.h"
#include "solver/Autoplay.h"
#include "solver/SolveCommand.h"

frmGame::frmGame(Platform& P, QWidget* Parent)
    : QMainWindow(Parent), Plat(P), G(P, *this), Model(P.TwipsPerPixelX()), Input(G, Model) {
    setWindowTitle(GameTexts::ProgramName);
    setWindowIcon(QIcon(LoadPixmapFile(JoinPath(CurrentFileLocations().DataFolder, IconFileName))));
    pctBoard = new BoardWidget(Model, P, this);
    pctBoard->OnClick = [this](int Index) { pctGrid_Click(Index); };
    pctBoard->OnMouseMove = [this](int Index, int Button) { pctGrid_MouseMove(Index, Button); };
    pctBoard->OnKeyDown = [this](int KeyCode) { pctGrid_KeyDown(KeyCode); };
    pctBoard->OnPlaySquare = [this](int Index) {
        Input.PlaySquare(Index);
        pctBoard->Sync();
        BoardAccessibilityRefused(pctBoard, Input.TakeRefused());
    };
    pctBoard->OnRankWaitOver = [this] { Input.ForgetTypedFile(); };
    pctBoard->SetGame(&G);
    setCentralWidget(pctBoard);
    TourHints = new HintController(*this, this, G, P);
    // Escape takes the marks of Show Why off the board; otherwise it is left alone.
    EscapeMarks = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    EscapeMarks->setEnabled(false);
    connect(EscapeMarks, &QShortcut::activated, this, [this] { MarkSquares(0); });
    BuildMenu();
    tmrTime.setInterval(500);
    connect(&tmrTime, &QTimer::timeout, this, [this] { G.tmrTime_Timer(); });
    const int Side = TwipsToPixels(DesignInside, Tpp());
    resize(Side, Side + menuBar()->sizeHint().height());
    pctBoard->setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
    StatusKeep.setSingleShot(true);
    StatusKeep.setInterval(2 * StateSettleMilliseconds);
    connect(&StatusKeep, &QTimer::timeout, this, [this] { Form_Resize(); });
    StateSettle.setSingleShot(true);
    StateSettle.setInterval(StateSettleMilliseconds);
    connect(&StateSettle, &QTimer::timeout, this, [this] {
        // Started maximised: the first restore brings the stored normal placement.
        if (windowState() == Qt::WindowNoState) SettleStoredPlacement();
        Form_Resize();
    });
}

// The board widget outlives the game core (it goes with the window's children); its accessible
// table must not read a game that is gone.
frmGame::~frmGame() { pctBoard->SetGame(nullptr); }

int frmGame::Tpp() const { return Plat.TwipsPerPixelX(); }

// ============================================================================ menu

void frmGame::BuildMenu() {
    // Items are spoken by their captions, not by the shortcut Exit shows after a tab; frames
    // by their captions with the options in them; drop-down lists with their choice.
    InstallMenuAccessibility();
    InstallFrameAccessibility();
    InstallComboAccessibility();
    const auto Add = [this](QMenu* Menu, const QString& Caption, auto Handler,
                            QKeySequence Shortcut = {}) {
        QAction* A = Menu->addAction(Caption);
        if (!Shortcut.isEmpty()) {
            A->setShortcut(Shortcut);
            A->setShortcutContext(Qt::WindowShortcut);
        }
        connect(A, &QAction::triggered, this, Handler);
        return A;
    };
    QMenu* File = menuBar()->addMenu(tr("&File"));
    mnuFileNew = Add(
        File, tr("&New"), [this] { G.mnuFileNew_Click(); }, QKeySequence(Qt::Key_F2));
    mnuFileVariant = Add(File, tr("Var&iant..."), [this] { mnuFileVariant_Click(); });
    mnuFileOpen = Add(
        File, tr("&Open..."), [this] { LoadGame(false, false, ""); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = Add(
        File, tr("&Save..."), [this] { ::mnuFileSave_Click(G); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileRestart = Add(File, tr("&Restart"), [this] { G.mnuFileRestart_Click(); });
    File->addSeparator();
    mnuFileSolve = Add(File, tr("So&lve..."), [this] { ::mnuFileSolve_Click(G, *this, this); });
    mnuFileAutoplay = Add(File, tr("&Autoplay"), [this] {
        ::mnuFileAutoplay_Click(G);
        // Its moves were not spoken: the position it reached is, then that the game is over
        // (once; autoplay opens no game-over window).
        RestoreColors(-1, -1);
        if (!BoardAccessibilityActive()) return;
        const QString Over =
            Tr(G.TotalMoves() >= 64 ? GameTexts::FullTourMessage : GameTexts::LowDeadEndMessage);
        QTimer::singleShot(0, this, [this, Over] { BoardAccessibilitySay(pctBoard, Over); });
    });
    File->addSeparator();
    mnuFileOpenReplay = Add(File, tr("O&pen Replay..."), [this] { LoadGame(true, false, ""); });
    mnuFileSaveReplay = Add(File, tr("Sa&ve Replay..."), [this] { ::mnuFileSaveReplay_Click(G); });
    mnuFileExportPicture = Add(File, tr("Expor&t Picture..."), [this] { SaveTourPicture(); });
    File->addSeparator();
    // Alt+F4 is the system's close command; the item only shows it.
    mnuFileExit = Add(File, tr("E&xit\tAlt+F4"), [this] { close(); });

    QMenu* Edit = menuBar()->addMenu(tr("&Edit"));
    mnuEditUndo = Add(
        Edit, tr("&Undo"), [this] { G.mnuEditUndo_Click(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo = Add(
        Edit, tr("&Redo"), [this] { G.mnuEditRedo_Click(); }, QKeySequence(Qt::CTRL | Qt::Key_Y));
    mnuEditHint = Add(
        Edit, Tr(HintController::HintCaption), [this] { TourHints->mnuEditHint_Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuEditHistory =
        Add(Edit, tr("&Command History..."), [this] { mnuEditHistory_Click(G, this); });
    Edit->addSeparator();
    QMenu* Chessboard = Edit->addMenu(tr("Chess&board"));
    mnuEditChessboardOpen = Add(Chessboard, tr("&Open..."), [this] {
        ::mnuEditChessboardOpen_Click(G, *this, [this] {
            // Like the exit: a maximised window is put back to its normal size first.
            const WindowPlacementValues Placement = CurrentPlacement();
            if (isMaximized()) showNormal();
            return Placement;
        });
    });
    mnuEditChessboardSave =
        Add(Chessboard, tr("&Save..."), [this] { ::mnuEditChessboardSave_Click(G); });
    Edit->addSeparator();
    mnuPrefs = Add(Edit, tr("&Preferences..."), [this] { mnuPrefs_Click(G, *this, this); });

    QMenu* View = menuBar()->addMenu(tr("&View"));
    mnuViewReplay = Add(
        View, tr("&Instant Replay..."), [this] { mnuViewReplay_Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuViewHistory = Add(View, tr("&Move History..."), [this] { mnuViewHistory_Click(G, this); });
    View->addSeparator();
    mnuViewScore = Add(View, tr("Show &Score"), [this] { G.mnuViewScore_Click(); });
    mnuViewTime = Add(View, tr("Show &Time"), [this] { G.mnuViewTime_Click(); });
    for (QAction* A : {mnuViewScore, mnuViewTime}) {
        A->setCheckable(true);
        A->setChecked(true);
    }
    mnuViewTourStatus = Add(View, Tr(HintController::TourStatusCaption),
                            [this] { TourHints->mnuViewTourStatus_Click(); });
    mnuViewTourStatus->setCheckable(true);
    mnuViewPath = Add(View, tr("&Path"), [this] {
        ToggleOverlay(Globals.ShowPath, SettingId::ShowPath, mnuViewPath);
    });
    mnuViewMoveNumbers = Add(View, tr("Move &Numbers"), [this] {
        ToggleOverlay(Globals.ShowMoveNumbers, SettingId::ShowMoveNumbers, mnuViewMoveNumbers);
    });
    for (QAction* A : {mnuViewPath, mnuViewMoveNumbers}) A->setCheckable(true);
    View->addSeparator();
    mnuViewHighScores = Add(View, tr("&High Scores..."), [this] { ShowScoresList(G, this, true); });
    mnuViewLowScores = Add(View, tr("&Low Scores..."), [this] { ShowScoresList(G, this, false); });
    mnuViewStatistics =
        Add(View, tr("Statisti&cs..."), [this] { Statistics.mnuViewStatistics_Click(this); });

    QMenu* Help = menuBar()->addMenu(tr("&Help"));
    mnuHelpContents = Add(
        Help, tr("&Contents"), [this] { GetHelp(""); }, QKeySequence(Qt::Key_F1));
    mnuHelpHowToPlay = Add(Help, tr("&How to Play"), [this] { GetHelp(HowToPlayTopic); });
    mnuHelpKeys = Add(Help, tr("&Keyboard and Screen Reader"), [this] { GetHelp(KeysTopic); });
    Help->addSeparator();
    mnuHelpAbout = Add(Help, tr("&About Calvetra..."), [this] { mnuHelpAbout_Click(G, this); });
}

QAction* frmGame::Action(MenuItem Item) const {
    switch (Item) {
    case MenuItem::mnuEditUndo: return mnuEditUndo;
    case MenuItem::mnuEditRedo: return mnuEditRedo;
    case MenuItem::mnuEditHistory: return mnuEditHistory;
    case MenuItem::mnuViewHistory: return mnuViewHistory;
    case MenuItem::mnuFileRestart: return mnuFileRestart;
    case MenuItem::mnuViewReplay: return mnuViewReplay;
    case MenuItem::mnuFileSave: return mnuFileSave;
    case MenuItem::mnuFileSaveReplay: return mnuFileSaveReplay;
    case MenuItem::mnuFileAutoplay: return mnuFileAutoplay;
    case MenuItem::mnuFileSolve: return mnuFileSolve;
    case MenuItem::Count: break;
    }
    return nullptr;
}

void frmGame::GetHelp(const std::string& HelpTopic) {
    const std::string& DataFolder = CurrentFileLocations().DataFolder;
    Plat.ShowHelp(JoinPath(DataFolder, HelpFileFor(DataFolder)),
                  HelpTopic.empty() ? HelpContents : HelpKey, HelpTopic);
}

// ============================================================================ GameWindow

void frmGame::MenuEnabledChanged(MenuItem Item, bool Enabled) { Action(Item)->setEnabled(Enabled); }

void frmGame::ViewChecksChanged(bool ShowScore, bool ShowTime) {
    mnuViewScore->setChecked(ShowScore);
    mnuViewTime->setChecked(ShowTime);
}

void frmGame::ClockChanged(bool Running) {
    if (Running)
        tmrTime.start();
    else
        tmrTime.stop();
}

void frmGame::CaptionChanged(const std::string& Caption) {
    setWindowTitle(QString::fromStdString(Caption));
}

void frmGame::RestoreColors(int16_t X, int16_t Y) {
    // A whole-board repaint follows every move: the marks go with it.
    if (X == -1 && Model.MarkedSquares.any()) {
        Model.MarkedSquares.reset();
        EscapeMarks->setEnabled(false);
    }
    const Variant& V = G.GameVariant();
    if (V.Width() != Model.Columns || V.Height() != Model.Rows) BoardSizeChanged();
    if (Globals.UseImages && V.Kind() != PicturedPiece) LoadPiecePicture();
    Model.RestoreColors(G, X, Y);
    pctBoard->Sync();
    // Every change of the position ends in a whole-board repaint.
    if (X == -1) TourHints->PositionChanged();
}

void frmGame::ReCenterImages() {
    Model.ReCenterImages();
    pctBoard->Sync();
}

void frmGame::ShowGameOver(const GameOverInfo& Info) {
    // The last move is heard before the window that reads the result.
    BoardAccessibilityFlush(pctBoard);
    Statistics.GameEnded(Info.Won);
    ::ShowGameOver(G, Info, this, [this] { SaveTourPicture(); });
}

void frmGame::mnuViewReplay_Click() { ::mnuViewReplay_Click(G, this); }

void frmGame::SetBoardPaintInterval(int Milliseconds) { pctBoard->SetPaintInterval(Milliseconds); }

void frmGame::HintEnabledChanged(bool Enabled) { mnuEditHint->setEnabled(Enabled); }

void frmGame::SaveTourPicture() {
    const ClockPause Pause(G);
    ExportTourPicture(Plat, PictureWithSettings(Plat, G.GameVariant(), VisitedRows(G)));
}

void frmGame::ToggleOverlay(bool& Shown, SettingId Id, QAction* Item) {
    Shown = !Shown;
    Item->setChecked(Shown);
    StoreSetting(Id);
    pctBoard->OverlayChanged();
}

void frmGame::ApplyOverlayChecks() {
    mnuViewPath->setChecked(Globals.ShowPath);
    mnuViewMoveNumbers->setChecked(Globals.ShowMoveNumbers);
    pctBoard->OverlayChanged();
}

void frmGame::TourStatusChecked(bool Checked) { mnuViewTourStatus->setChecked(Checked); }

QStatusBar* frmGame::TourStatusBar() { return statusBar(); }

void frmGame::TourStatusBarChanged() {
    if (!isVisible()) return;
    if (!isMaximized() && !isFullScreen() && !isMinimized()) {
        // From the board's side and the bar's new height, not from the height the window
        // reports, which lags while the window manager works on an earlier change.
        QStatusBar* Bar = statusBar();
        const bool Fixed = Bar->minimumHeight() == Bar->maximumHeight();
        const int BarHeight =
            Bar->isVisibleTo(this) ? (Fixed ? Bar->maximumHeight() : Bar->sizeHint().height()) : 0;
        StatusKeptHeight = menuBar()->height() + pctBoard->width() + BarHeight;
        StatusKeep.start();
        // A window that grows past the bottom of the screen (a status of several lines in a
        // large font) moves up as far as it must, never above the top.
        const int Frame = frameGeometry().height() - height();
        const int Bottom = TwipsToPixels(Plat.ScreenHeight(), Plat.TwipsPerPixelY());
        const int Top =
            std::max(0, std::min(frameGeometry().top(), Bottom - StatusKeptHeight - Frame));
        if (Top != frameGeometry().top()) move(frameGeometry().left(), Top);
        resize(width(), StatusKeptHeight);
    } else {
        layout()->activate();
        Form_Resize();
    }
}

void frmGame::ShowHintSquare(int Index) { pctGrid_MouseMove(Index, ForcedHover); }

void frmGame::MarkSquares(const BoardSquares& Squares) {
    if (Squares == Model.MarkedSquares) return;
    // The board is painted afresh with the new marks; the highlighted square stays so.
    const Variant& V = G.GameVariant();
    const int Painted = V.OnBoard(Model.PaintedX, Model.PaintedY)
                            ? V.SquareIndex(Model.PaintedX, Model.PaintedY)
                            : -1;
    const bool WasHighlighted = Painted >= 0 &&
                                Model.pctGrid[Painted].BackColor == Globals.HighlightColor &&
                                !Model.MarkedSquares.test(static_cast<size_t>(Painted));
    Model.MarkedSquares = Squares;
    Model.RestoreColors(G, -1, -1);
    if (WasHighlighted) Input.pctGrid_MouseMove(Painted, ForcedHover);
    EscapeMarks->setEnabled(Squares.any());
    pctBoard->Sync();
}

void frmGame::ApplyAppearance() {
    LoadGameSetup();
    ShowBoardLook();
    Form_Resize();
}

void frmGame::ShowBoardLook() {
    // A forced visit of every square brings the highlighting up to date before the repaint.
    for (int Index = G.GameVariant().Squares() - 1; Index >= 0; --Index)
        Input.pctGrid_MouseMove(Index, ForcedHover);
    RestoreColors(-1, -1);
}

void frmGame::LoadGame(bool Replaying, bool NoCdlog, const std::string& NoCdlogFilename) {
    ::LoadGame(G, Replaying, NoCdlog, NoCdlogFilename);
    // The moves of the file were played quietly: the position they reached is spoken once.
    RestoreColors(-1, -1);
}

// ============================================================================ board events

void frmGame::pctGrid_Click(int Index) {
    MarkSquares(0);
    Input.pctGrid_Click(Index);
    pctBoard->Sync();
}

void frmGame::pctGrid_MouseMove(int Index, int Button) {
    Input.pctGrid_MouseMove(Index, Button);
    pctBoard->Sync();
}

void frmGame::pctGrid_KeyDown(int KeyCode) {
    if (const QString Said = BoardSpokenAnswer(pctBoard, KeyCode); !Said.isEmpty()) {
        BoardAccessibilitySay(pctBoard, Said);
        return;
    }
    Input.pctGrid_KeyDown(KeyCode);
    pctBoard->WaitForRank(Input.AwaitingRank());
    pctBoard->Sync();
    BoardAccessibilityRefused(pctBoard, Input.TakeRefused());
    BoardAccessibilityEdge(pctBoard, Input.TakeEdge());
    if (Input.TakeUndoRefused()) BoardAccessibilitySay(pctBoard, Tr(SpokenTexts::NoUndo));
}

// ============================================================================ settings

void frmGame::LoadGameSetup() {
    ReadGameSetup(IniFile, Globals.IniFilePathName);
    G.SyncViewChecks();
    TourHints->ApplyTourStatus();
    ApplyOverlayChecks();
    Model.SetCorner(Globals.CornerDistance);
    pctBoard->SetBackColor(Globals.ChessboardBackgroundColor);
    if (!Globals.UseImages) {
        Model.ShowPictures(false);
        pctBoard->Sync();
        return;
    }
    // Relative picture names are found in the data folder.
    QDir::setCurrent(QString::fromStdString(CurrentFileLocations().DataFolder));
    QPixmap Background, LargerBackground;
    if (LoadBoardPicture(Globals.ChessboardBackgroundImage, Background, LargerBackground))
        pctBoard->SetBackgroundPicture(Background, LargerBackground);
    const std::string* Names[PictureHolders] = {&Globals.LightImage, &Globals.DarkImage,
                                                &Globals.VisitedImage, &Globals.KnightImage,
                                                &Globals.HighlightImage};
    for (int Holder = 0; Holder < PictureHolders; ++Holder) {
        if (Holder == PicKnight)
            LoadPiecePicture();
        else
            LoadHolderPicture(Holder, *Names[Holder]);
    }
    Model.ShowPictures(true);
    pctBoard->Sync();
}

bool frmGame::LoadBoardPicture(const std::string& Name, QPixmap& Into, QPixmap& Larger) {
    // At a high device pixel ratio the pictures' larger versions are drawn where there are
    // some; each larger version also serves a square stretched beyond its picture.
    QPixmap Picture = LoadPixmapFile(Name, devicePixelRatioF());
    if (Picture.isNull()) return false;
    Into = Picture;
    Larger = Picture.devicePixelRatio() > 1 ? Picture : LoadLargerPixmapFile(Name, Picture.size());
    return true;
}

bool frmGame::LoadHolderPicture(int Holder, const std::string& Name) {
    QPixmap Picture, Larger;
    if (Name.empty() || !LoadBoardPicture(Name, Picture, Larger)) return false;
    pctBoard->SetPicture(Holder, Picture, Larger);
    // The picture's size as drawn, not its pixels: a larger version stands for the same.
    const QSize Size = Picture.deviceIndependentSize().toSize();
    Model.SetPictureSize(Holder, Size.width() * Tpp(), Size.height() * Tpp());
    return true;
}

void frmGame::LoadPiecePicture() {
    // Each piece shows its own picture beside the knight's where there is one, else the
    // knight's. Relative picture names are found in the data folder.
    PicturedPiece = G.GameVariant().Kind();
    QDir::setCurrent(QString::fromStdString(CurrentFileLocations().DataFolder));
    if (!LoadHolderPicture(PicKnight, PiecePictureName(Globals.KnightImage, PicturedPiece)) &&
        PicturedPiece != PieceKind::Knight)
        LoadHolderPicture(PicKnight, Globals.KnightImage);
}

// ============================================================================ start-up

void frmGame::PlaceFromSettings() {
    // Values no screen can show count as missing: the window then opens at its design size,
    // centred.
    const StoredPlacement Stored = UsablePlacement(
        ReadStoredPlacement(IniFile, Globals.IniFilePathName), Tpp(), MinimumWindowHeight);
    const WindowRect R = PlaceStoredWindow(Stored, FormRectTwips(this, Plat), Plat.ScreenWidth(),
                                           Plat.ScreenHeight());
    // The stored size is the outer size; until the window manager has framed the window the
    // frame is unknown, so the inside is corrected once it is.
    if (Stored.HasHeight || Stored.HasWidth)
        resize(TwipsToPixels(R.Width, Tpp()), TwipsToPixels(R.Height, Tpp()));
    if (Plat.WindowPositionsKnown()) MoveFormTwips(this, R.Left, R.Top, Plat);
    // A position not stored centres the window; its frame is counted once it has one.
    PendingOuterSize = true;
    StoredPlace = Stored;
    StoredOuter = R;
    StoredWidth = Stored.HasWidth;
    StoredHeight = Stored.HasHeight;
    if (Stored.HasState) {
        if (Stored.State == WindowStateMaximized)
            setWindowState(Qt::WindowMaximized);
        else if (Stored.State == WindowStateMinimized)
            setWindowState(Qt::WindowMinimized);
    }
}

void frmGame::SettleStoredPlacement() {
    if (!PendingOuterSize) return;
    // The window manager frames the window some moments after it is shown; only then can the
    // stored outer size and position be met exactly. A Wayland client draws its own frame,
    // which it knows once the window is shown, and cannot place itself. Platforms without
    // frames skip this; a window shown maximised or minimised meets it when it is first
    // restored.
    const bool Wayland = !Plat.WindowPositionsKnown();
    if (QGuiApplication::platformName() != "xcb" && !Wayland) {
        PendingOuterSize = false;
        return;
    }
    if (windowState() != Qt::WindowNoState) return;
    PendingOuterSize = false;
    QSize Frame;
    for (int Try = 0; Try < (Wayland ? 20 : 100); ++Try) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Frame = frameGeometry().size() - geometry().size();
        if (!Frame.isEmpty()) break;
        QThread::msleep(10);
    }
    // A size the settings did not hold is the design's inside, which keeps its frame.
    resize(StoredWidth ? TwipsToPixels(StoredOuter.Width, Tpp()) - Frame.width() : width(),
           StoredHeight ? TwipsToPixels(StoredOuter.Height, Tpp()) - Frame.height() : height());
    if (Wayland) return;
    if (StoredPlace.HasLeft && StoredPlace.HasTop) {
        MoveFormTwips(this, StoredOuter.Left, StoredOuter.Top, Plat);
        return;
    }
    // Centred by the frame, not by the inside, which would be low by half the title bar.
    StoredPlacement Position = StoredPlace;
    Position.HasHeight = Position.HasWidth = false;
    WindowRect Outer = FormRectTwips(this, Plat);
    Outer.Width = width() * Tpp() + Frame.width() * Tpp();
    Outer.Height = height() * Tpp() + Frame.height() * Tpp();
    const WindowRect Placed =
        PlaceStoredWindow(Position, Outer, Plat.ScreenWidth(), Plat.ScreenHeight());
    MoveFormTwips(this, Placed.Left, Placed.Top, Plat);
}

void frmGame::Form_Load(const std::string& GameFile, const CommandLineConfiguration& Asked) {
    G.ResetForStartUp();
    Globals.IniFilePathName = IniFilePathIn(CurrentFileLocations().SettingsFolder);
    // Temporary files of a write that was killed are cleared once their process is gone.
    RemoveStaleTemporaries(FolderOf(Globals.IniFilePathName));
    RemoveStaleTemporaries(FolderOf(ScoreFilePathName(CurrentFileLocations().ScoreFolder)));
    PlaceFromSettings();
    LoadGameSetup();
    // The board and piece the player last chose (a kept text that no longer reads is the 8×8
    // knight), with what the command line names instead.
    const auto Kept = ParseVariantText(Globals.GameVariant);
    Configuration KeptChoice;
    if (Kept) KeptChoice.TheVariant = Kept.Value;
    // Kept goal and rules that no longer read (or no longer fit the board) are the classic ones.
    if (const auto Rules = ParseGoalAndRules(Globals.GameRules);
        Rules && GoalFits(Rules->Goal, KeptChoice.TheVariant)) {
        KeptChoice.Goal = Rules->Goal;
        KeptChoice.Rules = Rules->Rules;
    }
    const Configuration First = Asked(KeptChoice);
    if (!First.TheVariant.IsDefault()) {
        G.UseVariant(First.TheVariant);
        BoardSizeChanged();
    }
    G.UseGoalAndRules(First.Goal, First.Rules);
    G.StartFirstGame();
    ShowBoardLook();
    G.PlaceCursorOnKnight();
    G.DoCaption();
    show();
    SettleStoredPlacement();
    Form_Resize();
    if (!GameFile.empty()) LoadGame(false, true, GameFile);
}

// ============================================================================ layout

void frmGame::Form_Resize() {
    // A modal window over the main window (Preferences, a file dialog, a question) paused the
    // clock and puts it back when it closes; a layout meanwhile must not start it.
    if (!G.ResizeClock(isMinimized(), QApplication::activeModalWidget() != nullptr)) return;
    // While a state change settles the size is the window manager's to set, not ours.
    const bool MayResize = !StateSettle.isActive() && !isMaximized() && !isFullScreen();
    const WindowRect Outer = FormRectTwips(this, Plat);
    if (MayResize && Outer.Height < MinimumWindowHeight) {
        const int FrameHeight = frameGeometry().height() - height();
        resize(width(), MinimumWindowHeightPixels(Tpp()) - FrameHeight);
        return;
    }
    if (MayResize && StatusKeep.isActive() && height() != StatusKeptHeight) {
        resize(width(), StatusKeptHeight);
        return;
    }
    const int InnerHeight = pctBoard->height() * Tpp();
    Model.LayoutBoard(InnerHeight);
    pctBoard->Sync();
    if (MayResize) {
        // The board's width follows its height: the inner height on a square board.
        const int BoardWidth = Model.Columns == Model.Rows
                                   ? pctBoard->height()
                                   : (Model.BoardWidthFor(InnerHeight) + Tpp() - 1) / Tpp();
        const int Width = width() - pctBoard->width() + BoardWidth;
        // A board much wider than high is made lower rather than wider than the screen.
        const QScreen* Screen = screen();
        const int Room =
            Screen ? Screen->availableGeometry().width() - (frameGeometry().width() - width())
                   : Width;
        if (Model.Columns > Model.Rows && Width > Room && BoardWidth > 0) {
            const int Lower =
                pctBoard->height() * (Room - (width() - pctBoard->width())) / BoardWidth;
            resize(Room, height() - pctBoard->height() + std::max(1, Lower));
            return;
        }
        if (Width != width()) resize(Width, height());
    }
}

void frmGame::BoardSizeChanged() {
    const Variant& V = G.GameVariant();
    Model.SetBoardSize(V.Width(), V.Height());
    if (!isVisible() || isMaximized() || isFullScreen()) {
        if (isVisible()) Form_Resize();
        return;
    }
    // The board keeps its longer side (within the screen), its squares as large as fit.
    const int Longest = std::max(pctBoard->width(), pctBoard->height());
    const int Side = std::max(1, Longest / std::max(V.Width(), V.Height()));
    const int NewHeight = Side * V.Height() + TwipsToPixels(2 * Globals.CornerDistance, Tpp());
    resize(width(), height() - pctBoard->height() + NewHeight);
    Form_Resize();
}

void frmGame::mnuFileVariant_Click() {
    ClockPause Pause(G);
    frmVariant Dialog(G.GameConfiguration(), Plat, this);
    if (Dialog.exec() != QDialog::Accepted) return;
    // The clock as it was: the new game's question pauses it again, and a new game stops it.
    Pause.End();
    const Configuration Chosen = Dialog.Chosen();
    if (!(Chosen == G.GameConfiguration()) && !G.NewGameWithConfiguration(Chosen)) return;
    // Kept for the next start, written as the player chose it; each setting only once it
    // differs from what is kept.
    const std::string Text = FormatVariant(Chosen.TheVariant);
    if (Text != Globals.GameVariant) {
        Globals.GameVariant = Text;
        StoreSetting(SettingId::GameVariant);
    }
    const std::string Rules = FormatGoalAndRules(Chosen.Goal, Chosen.Rules);
    if (Rules != Globals.GameRules) {
        Globals.GameRules = Rules;
        StoreSetting(SettingId::GameRules);
    }
}

void frmGame::RememberNormalPlacement() {
    if (windowState() != Qt::WindowNoState || StateSettle.isActive() || !isVisible()) return;
    NormalInside = geometry();
    const QRect Outer = frameGeometry();
    NormalFrame =
        QMargins(NormalInside.left() - Outer.left(), NormalInside.top() - Outer.top(),
                 Outer.right() - NormalInside.right(), Outer.bottom() - NormalInside.bottom());
    NormalSeen = true;
}

void frmGame::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    if (!isVisible()) return;
    if (StateSettle.isActive()) StateSettle.start(); // not settled yet
    // A window manager may give a window the whole screen before it says that it is
    // maximised; the board follows, but the window's width is left alone until it has.
    const QScreen* Screen = screen();
    const QSize Frame = frameGeometry().size() - size();
    if (windowState() == Qt::WindowNoState && Screen && !StateSettle.isActive() &&
        Event->size().height() + Frame.height() >= Screen->availableGeometry().height())
        StateSettle.start();
    RememberNormalPlacement();
    Form_Resize();
}

void frmGame::moveEvent(QMoveEvent* Event) {
    QMainWindow::moveEvent(Event);
    RememberNormalPlacement();
}

void frmGame::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    if (Event->type() != QEvent::WindowStateChange || !isVisible()) return;
    StateSettle.start();
    Form_Resize();
}

// ============================================================================ focus

bool frmGame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Hide && Watched != this && Watched->isWidgetType()) {
        const auto* Window = static_cast<QWidget*>(Watched);
        const Qt::WindowType Type = Window->windowType();
        // Dialogs, message boxes and the help window; not menus, tool tips or child widgets.
        if (Window->isWindow() && (Type == Qt::Dialog || Type == Qt::Window) && !RefocusPending) {
            RefocusPending = true;
            QTimer::singleShot(0, this, [this] { RefocusBoard(); });
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void frmGame::RefocusBoard() {
    RefocusPending = false;
    // A window that closes over another modal one (the scores over the game-over dialog)
    // hands the keys to that window, not to the board.
    if (QApplication::activeModalWidget() || !isVisible() || isMinimized() || Unloaded) return;
    activateWindow();
    pctBoard->setFocus(Qt::ActiveWindowFocusReason);
}

// ============================================================================ closing

WindowPlacementValues frmGame::CurrentPlacement() const {
    WindowPlacementValues Placement;
    Placement.Minimised = isMinimized();
    Placement.State = isMaximized() ? WindowStateMaximized : WindowStateNormal;
    Placement.PositionKnown = Plat.WindowPositionsKnown();
    if (PendingOuterSize) {
        // Never shown in the normal state: the stored placement still stands.
        Placement.Left = StoredOuter.Left;
        Placement.Top = StoredOuter.Top;
        Placement.Width = StoredOuter.Width;
        Placement.Height = StoredOuter.Height;
        return Placement;
    }
    // The normal window's outer rectangle, also while maximised or minimised or while a state
    // change settles: the frame of a maximised window has no side borders.
    const bool Normal = windowState() == Qt::WindowNoState && !StateSettle.isActive();
    const QMargins CurrentFrame(geometry().left() - frameGeometry().left(),
                                geometry().top() - frameGeometry().top(),
                                frameGeometry().right() - geometry().right(),
                                frameGeometry().bottom() - geometry().bottom());
    const QRect Inside = Normal ? geometry() : NormalSeen ? NormalInside : normalGeometry();
    const QRect Outer = Inside.marginsAdded(Normal || !NormalSeen ? CurrentFrame : NormalFrame);
    Placement.Left = Outer.left() * Tpp();
    Placement.Top = Outer.top() * Tpp();
    Placement.Width = Outer.width() * Tpp();
    Placement.Height = Outer.height() * Tpp();
    return Placement;
}

void frmGame::StoreSetting(SettingId Id) {
    ErrorInfo Error;
    if (WriteSingleSetting(IniFile, Globals.IniFilePathName, Id, &Error)) return;
    const ClockPause Pause(G);
    ReportSettingsNotSaved(Error);
}

void frmGame::ReportSettingsNotSaved(const ErrorInfo& Error) {
    Plat.MsgBox(
        FileFailureText(CommonTexts::SettingsNotSavedSentence, Globals.IniFilePathName, Error),
        Translated(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);
}

bool frmGame::Form_Unload() {
    if (Unloaded) return true;
    if (G.GameInProgress()) {
        ClockPause Pause(G);
        if (Plat.MsgBox(Translated(ExitText), Translated(ExitTitle), MsgButtons::YesNo,
                        MsgIcon::Question) != MsgResult::Yes)
            return false;
        Pause.Release();
    }
    Statistics.Quitting(true);
    ErrorInfo Error;
    if (!WriteExitSettings(IniFile, Globals.IniFilePathName, CurrentPlacement(), &Error))
        ReportSettingsNotSaved(Error);
    Unloaded = true;
    return true;
}

bool frmGame::EndWithoutAsking() {
    if (Unloaded) return false;
    Unloaded = true;
    tmrTime.stop();
    // No window shows a message any more: what could not be written is said where the
    // program was started.
    const auto Tell = [](const std::string& Text) {
        // Built afresh rather than replaced in place, which GCC 12 flags at -O3 (-Wrestrict).
        std::string Line;
        for (size_t At = 0; At < Text.size(); ++At) {
            const bool LineEnd = Text.compare(At, 2, "\r\n") == 0;
            Line += LineEnd ? ' ' : Text[At];
            At += LineEnd ? 1 : 0;
        }
        std::fprintf(stderr, "%s: %s\n", CommonTexts::CommandName, Line.c_str());
    };
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        auto* Scores = qobject_cast<frmScores*>(Window);
        ErrorInfo Error;
        if (Scores && !Scores->StoreEntryOnQuit(&Error))
            Tell(FileFailureText(frmScores::ScoreNotSavedSentence, Scores->ScoreFilePathName,
                                 Error));
    }
    if (const std::string Failure = Statistics.Quitting(false); !Failure.empty()) Tell(Failure);
    ErrorInfo Error;
    if (!WriteExitSettings(IniFile, Globals.IniFilePathName, CurrentPlacement(), &Error))
        Tell(
            FileFailureText(CommonTexts::SettingsNotSavedSentence, Globals.IniFilePathName, Error));
    return true;
}

void frmGame::closeEvent(QCloseEvent* Event) {
    if (!Form_Unload()) {
        Event->ignore();
        return;
    }
    tmrTime.stop();
    Event->accept();
    // Closing the main window ends the program, whatever other window is open.
    QCoreApplication::quit();
}
