// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of the main window on the offscreen platform: the menu as the player sees it,
// the help commands, the board's layout, and closing with its question and settings file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

#include "MainWindowFixture.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/frmGame.h"
#include "platform/FormPlacement.h"
#include "scores/ScoreList.h"
#include "scores/frmScores.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "settings/frmPreferences.h"
#include "shared/CommonTexts.h"
#include "shared/ErrorCodes.h"

namespace {

TEST_F(MainWindowFixture, MenuCaptionsAndShortcuts) {
    const struct {
        QAction* frmGame::*Item;
        const char* Caption;
        const char* Shortcut;
        const char* Spoken; // what a screen reader reads of the item
    } Items[] = {
        {&frmGame::mnuFileNew, "&New", "F2", "New"},
        {&frmGame::mnuFileOpen, "&Open...", "Ctrl+O", "Open"},
        {&frmGame::mnuFileSave, "&Save...", "Ctrl+S", "Save"},
        {&frmGame::mnuFileRestart, "&Restart", "", "Restart"},
        {&frmGame::mnuFileSolve, "So&lve...", "", "Solve"},
        {&frmGame::mnuFileAutoplay, "&Autoplay", "", "Autoplay"},
        {&frmGame::mnuFileOpenReplay, "O&pen Replay...", "", "Open Replay"},
        {&frmGame::mnuFileSaveReplay, "Sa&ve Replay...", "", "Save Replay"},
        {&frmGame::mnuFileExit, "E&xit\tAlt+F4", "", "Exit"},
        {&frmGame::mnuEditUndo, "&Undo", "Ctrl+Z", "Undo"},
        {&frmGame::mnuEditRedo, "&Redo", "Ctrl+Y", "Redo"},
        {&frmGame::mnuEditHistory, "&Command History...", "", "Command History"},
        {&frmGame::mnuEditChessboardOpen, "&Open...", "", "Open"},
        {&frmGame::mnuEditChessboardSave, "&Save...", "", "Save"},
        {&frmGame::mnuPrefs, "&Preferences...", "", "Preferences"},
        {&frmGame::mnuViewReplay, "&Instant Replay...", "Ctrl+R", "Instant Replay"},
        {&frmGame::mnuViewHistory, "&Move History...", "", "Move History"},
        {&frmGame::mnuViewScore, "Show &Score", "", "Show Score"},
        {&frmGame::mnuViewTime, "Show &Time", "", "Show Time"},
        {&frmGame::mnuViewPath, "&Path", "", "Path"},
        {&frmGame::mnuViewMoveNumbers, "Move &Numbers", "", "Move Numbers"},
        {&frmGame::mnuViewHighScores, "&High Scores...", "", "High Scores"},
        {&frmGame::mnuViewLowScores, "&Low Scores...", "", "Low Scores"},
        {&frmGame::mnuHelpContents, "&Contents", "F1", "Contents"},
        {&frmGame::mnuHelpHowToPlay, "&How to Play", "", "How to Play"},
        {&frmGame::mnuHelpKeys, "&Keyboard and Screen Reader", "", "Keyboard and Screen Reader"},
        {&frmGame::mnuHelpAbout, "&About Calvetra...", "", "About Calvetra"},
    };
    for (const auto& I : Items) {
        QAction* A = (*Main).*(I.Item);
        EXPECT_EQ(A->text().toStdString(), I.Caption);
        EXPECT_EQ(A->shortcut().toString().toStdString(), I.Shortcut) << I.Caption;
        // The item as its menu hands it to a screen reader.
        auto* Menu = qobject_cast<QMenu*>(A->associatedObjects().value(0));
        ASSERT_NE(Menu, nullptr) << I.Caption;
        QAccessibleInterface* Item =
            QAccessible::queryAccessibleInterface(Menu)->child(Menu->actions().indexOf(A));
        ASSERT_NE(Item, nullptr) << I.Caption;
        EXPECT_EQ(Item->role(), QAccessible::MenuItem) << I.Caption;
        EXPECT_EQ(Item->text(QAccessible::Name).toStdString(), I.Spoken);
    }
    // Exit shows the system's close command; that is its key, not part of its name.
    QAccessibleInterface* Exit = QAccessible::queryAccessibleInterface(Main->mnuFileExit);
    ASSERT_NE(Exit, nullptr);
    EXPECT_EQ(Exit->text(QAccessible::Accelerator).toStdString(), "Alt+F4");
    // The key binding as a screen reader parses it: access key, path, shortcut.
    const struct {
        QAction* Item;
        const char* Binding;
    } Bindings[] = {{Main->mnuEditUndo, "U;;Ctrl+Z"},
                    {Main->mnuFileExit, "X;;Alt+F4"},
                    {Main->mnuFileRestart, "R;;"},
                    {Main->mnuHelpContents, "C;;F1"}};
    for (const auto& B : Bindings) {
        QAccessibleInterface* Item = QAccessible::queryAccessibleInterface(B.Item);
        ASSERT_NE(Item, nullptr);
        ASSERT_NE(Item->actionInterface(), nullptr);
        EXPECT_EQ(Item->actionInterface()
                      ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                      .value(0)
                      .toStdString(),
                  B.Binding);
    }
    const QList<QAction*> Menus = Main->menuBar()->actions();
    ASSERT_EQ(Menus.size(), 4);
    EXPECT_EQ(Menus[0]->text(), "&File");
    EXPECT_EQ(Menus[1]->text(), "&Edit");
    EXPECT_EQ(Menus[2]->text(), "&View");
    EXPECT_EQ(Menus[3]->text(), "&Help");
    // An item that opens a submenu says so; a menu of the menu bar is named as it reads.
    auto* ChessboardMenu =
        qobject_cast<QMenu*>(Main->mnuEditChessboardOpen->associatedObjects().value(0));
    ASSERT_NE(ChessboardMenu, nullptr);
    QAccessibleInterface* Chessboard =
        QAccessible::queryAccessibleInterface(ChessboardMenu->menuAction());
    ASSERT_NE(Chessboard, nullptr);
    EXPECT_EQ(Chessboard->text(QAccessible::Name).toStdString(), "Chessboard submenu");
    EXPECT_TRUE(Chessboard->state().hasPopup);
    QAccessibleInterface* Edit = QAccessible::queryAccessibleInterface(Menus[1]);
    ASSERT_NE(Edit, nullptr);
    EXPECT_EQ(Edit->text(QAccessible::Name).toStdString(), "Edit");
    EXPECT_TRUE(Main->mnuViewScore->isChecked());
    EXPECT_TRUE(Main->mnuViewTime->isChecked());
}

// The piece's square shows the piece's own picture, named after the knight's ("Wood Zebra.gif"
// beside "Wood Knight.gif"), the knight's picture where the piece has none, and the knight's
// again when the game is the knight's.
TEST_F(MainWindowFixture, EachPieceShowsItsOwnPictureOrElseTheKnights) {
    const auto Picture = [this](const char* Name, QColor Colour) {
        QImage Image(64, 64, QImage::Format_RGB32);
        Image.fill(Colour);
        ASSERT_TRUE(Image.save(QString::fromStdString((Dir.Path() / Name).string()), "PNG"));
    };
    const QColor Knight(200, 30, 30), Zebra(30, 30, 200), Own(30, 200, 30);
    Picture("Wood Knight.gif", Knight);
    Picture("Wood Zebra.gif", Zebra);
    Globals.StartingPosition = 0;
    Globals.StartingX = 0;
    Globals.StartingY = 0;
    Main->LoadGameSetup();
    ASSERT_TRUE(Globals.UseImages);
    const auto PieceSquareColour = [this] {
        QCoreApplication::processEvents();
        BoardWidget* Board = Main->BoardView();
        const QImage Painted = Board->grab().toImage();
        const Variant& V = G().GameVariant();
        return Painted.pixelColor(
            Board->SquareArea(V.SquareIndex(G().KnightX(), G().KnightY())).center());
    };
    const auto Play = [this](PieceKind Piece) {
        const auto V = Variant::Make(8, 8, PresetLeaps(Piece));
        return V && G().NewGameWithVariant(*V);
    };
    ASSERT_TRUE(G().KnightPlaced());
    EXPECT_EQ(PieceSquareColour(), Knight);
    ASSERT_TRUE(Play(PieceKind::Zebra));
    EXPECT_EQ(PieceSquareColour(), Zebra);
    ASSERT_TRUE(Play(PieceKind::Camel));
    EXPECT_EQ(PieceSquareColour(), Knight) << "no camel picture: the knight's stands for it";
    ASSERT_TRUE(Play(PieceKind::Zebra));
    ASSERT_TRUE(Play(PieceKind::Knight));
    EXPECT_EQ(PieceSquareColour(), Knight);
    // A knight's picture of the player's own, named without "Knight", serves every piece.
    Picture("Mine.png", Own);
    Globals.KnightImage = "Mine.png";
    clsIniFile Ini;
    ASSERT_TRUE(WriteSingleSetting(Ini, Globals.IniFilePathName, SettingId::KnightImage));
    Main->ApplyAppearance();
    ASSERT_EQ(Globals.KnightImage, "Mine.png");
    ASSERT_TRUE(Play(PieceKind::Zebra));
    EXPECT_EQ(PieceSquareColour(), Own);
}

TEST_F(MainWindowFixture, StartUpCaptionAndMenus) {
    EXPECT_EQ(Main->windowTitle(), "Calvetra: 1 - 0:00:00.0");
    EXPECT_FALSE(Main->mnuEditUndo->isEnabled());
    EXPECT_FALSE(Main->mnuFileSave->isEnabled());
    EXPECT_TRUE(Main->mnuFileSolve->isEnabled());
    EXPECT_FALSE(Main->tmrTime.isActive());
}

TEST_F(MainWindowFixture, HelpOpensTheContentsOrTheTopic) {
    Main->mnuHelpContents->trigger();
    Main->mnuHelpHowToPlay->trigger();
    Main->mnuHelpKeys->trigger();
    ASSERT_EQ(P.HelpCalls.size(), 3u);
    EXPECT_EQ(P.HelpCalls[0].File, Dir.File("Calvetra.hlp"));
    EXPECT_EQ(P.HelpCalls[0].Command, HelpContents);
    EXPECT_EQ(P.HelpCalls[1].Command, HelpKey);
    EXPECT_EQ(P.HelpCalls[1].Keyword, "How to Play");
    EXPECT_EQ(P.HelpCalls[2].Command, HelpKey);
    EXPECT_EQ(P.HelpCalls[2].Keyword, "Keyboard and Screen Reader");
}

TEST_F(MainWindowFixture, TheBoardFillsTheInsideWithAnEqualFrame) {
    Main->resize(600, 700);
    QCoreApplication::processEvents();
    const BoardModel& M = Main->Board();
    const int Inside = Main->BoardView()->height() * 15;
    EXPECT_EQ(M.pctGrid[0].Height, (Inside - 480) / 8);
    EXPECT_EQ(Main->BoardView()->width(), Main->BoardView()->height())
        << "the inside is made square";
}

TEST_F(MainWindowFixture, AWindowMadeTooLowSpringsBackHighEnoughAndIsLaidOut) {
    Main->resize(500, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main->frameGeometry().height(), 187) << "2800 twips rounded up to whole pixels";
    const int Inside = Main->BoardView()->height() * 15;
    EXPECT_EQ(Main->Board().pctGrid[0].Height, (Inside - 480) / 8) << "the board is laid out";
    EXPECT_EQ(Main->BoardView()->width(), Main->BoardView()->height()) << "and made square";
}

TEST_F(MainWindowFixture, KeysPlayAndTheClockStarts) {
    Main->pctGrid_KeyDown(39); // right
    Main->pctGrid_KeyDown(40); // down
    Main->pctGrid_KeyDown(40);
    Main->pctGrid_KeyDown(13); // B6 is a jump from A8
    EXPECT_EQ(Main->windowTitle(), "Calvetra: 2 - 0:00:00.0");
    EXPECT_TRUE(Main->tmrTime.isActive());
    EXPECT_TRUE(Main->mnuEditUndo->isEnabled());
}

TEST_F(MainWindowFixture, ClosingAnUnfinishedGameAsksAndWritesTheSettings) {
    Main->pctGrid_Click(1 * 8 + 2);
    P.ExpectQuestion("Your current game is not finished. Do you really want to exit?", "Exit?",
                     false);
    EXPECT_FALSE(Main->Form_Unload());
    EXPECT_TRUE(Main->tmrTime.isActive()) << "No restores the clock";
    EXPECT_EQ(Dir.EntryCount(), 0u) << "nothing written";

    P.ExpectQuestion("Your current game is not finished. Do you really want to exit?", "Exit?",
                     true);
    EXPECT_TRUE(Main->Form_Unload());
    const std::string Ini = ReadBytes(Dir.File("Calvetra.ini"));
    for (const char* Line :
         {"Solve Refresh= 1000\r\n", "Show Time=1\r\n", "Show Score=1\r\n", "State=0\r\n"})
        EXPECT_NE(Ini.find(Line), std::string::npos) << Line << " in " << Ini;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(MainWindowFixture, DuringASearchTheBoardIsPaintedAtMostOncePerIntervalAndNothingIsLost) {
    PaintCounter Counter;
    Main->BoardView()->installEventFilter(&Counter);
    const auto Settle = [](int Milliseconds) {
        QElapsedTimer T;
        T.start();
        while (T.elapsed() < Milliseconds) QCoreApplication::processEvents();
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    Settle(300); // whatever start-up left to paint
    Counter.Paints = 0;
    Main->SetBoardPaintInterval(200);
    Main->pctGrid_MouseMove(5 * 8 + 5, -1); // highlight a square: painted at once
    Settle(20);
    const int First = Counter.Paints;
    EXPECT_GE(First, 1);
    Main->pctGrid_MouseMove(6 * 8 + 6, -1); // another change right after: waits
    Settle(50);
    EXPECT_EQ(Counter.Paints, First) << "painted again inside the interval";
    Settle(300);
    EXPECT_GT(Counter.Paints, First) << "the waiting change was never painted";
    Main->SetBoardPaintInterval(0);
    const int Before = Counter.Paints;
    Main->pctGrid_MouseMove(4 * 8 + 4, -1);
    Settle(20);
    EXPECT_GT(Counter.Paints, Before) << "without an interval changes are painted at once";
}

TEST_F(MainWindowFixture, WhilePreferencesIsOpenNothingStartsTheClock) {
    Main->pctGrid_Click(1 * 8 + 2); // a game in progress
    for (const bool Running : {true, false}) {
        SCOPED_TRACE(Running);
        G().SetClock(Running);
        bool RanWhileOpen = true;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<frmPreferences*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            P.ExpectQuestion(frmPreferences::DefaultConfigurationQuestion,
                             frmPreferences::QuestionTitle, true);
            QTest::mouseClick(Dialog->cmdDefaultConfiguration, Qt::LeftButton);
            // The window restored or resized by the window manager meanwhile.
            Main->resize(Main->width() + 40, Main->height() + 40);
            QCoreApplication::processEvents();
            RanWhileOpen = Main->tmrTime.isActive() || G().ClockRunning();
            Dialog->cmdCancel_Click();
        });
        Main->mnuPrefs->trigger();
        EXPECT_FALSE(RanWhileOpen);
        EXPECT_EQ(G().ClockRunning(), Running) << "as before the dialog";
        EXPECT_EQ(Main->tmrTime.isActive(), Running);
    }
}

TEST_F(MainWindowFixture, TheBoardHasTheKeysAgainWhenAWindowOrAMessageBoxCloses) {
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    const auto Settled = [] {
        for (int I = 0; I < 5; ++I) QCoreApplication::processEvents();
    };
    const std::function<void()> Opens[] = {
        [&] {
            QTimer::singleShot(0, [] {
                auto* Dialog = qobject_cast<frmPreferences*>(QApplication::activeModalWidget());
                ASSERT_NE(Dialog, nullptr);
                Dialog->cmdCancel->setFocus();
                Dialog->cmdCancel_Click();
            });
            Main->mnuPrefs->trigger();
        },
        [&] {
            QMessageBox Box(QMessageBox::Question, "Title", "Text", QMessageBox::Yes, Main.get());
            QTimer::singleShot(0, &Box, [&Box] { Box.accept(); });
            Box.exec();
        },
    };
    for (const auto& Open : Opens) {
        Main->menuBar()->setFocus(); // the keys were somewhere else before
        Settled();
        ASSERT_NE(QApplication::focusWidget(), Main->BoardView());
        Open();
        Settled();
        EXPECT_EQ(QApplication::focusWidget(), Main->BoardView());
        EXPECT_TRUE(Main->isActiveWindow());
    }
}

TEST_F(MainWindowFixture, ClosingAfterOnlyTheFirstSquareAsksNothing) {
    EXPECT_TRUE(Main->Form_Unload());
}

// What the exit writes for the window as it is now, in a file of its own.
std::string ExitWritesNow(frmGame& Main, const TempFolder& Dir) {
    const std::string Path = Dir.File("exit-reference.ini");
    std::remove(Path.c_str());
    clsIniFile Ini;
    WriteExitSettings(Ini, Path, Main.CurrentPlacement());
    const std::string Bytes = ReadBytes(Path);
    std::remove(Path.c_str());
    return Bytes;
}

// The program is asked to end from outside (a signal, the desktop session) while the player
// is in a game: nothing is asked, and the settings file holds what Exit writes.
TEST_F(MainWindowFixture, EndingWithoutAskingWritesWhatExitWrites) {
    Main->pctGrid_Click(1 * 8 + 2); // a game in progress: Exit would ask
    Globals.PreviousDirectory = "/home/ann/games/";
    Globals.ShowTime = false;
    Globals.SolveRefresh = 2500;
    const std::string Expected = ExitWritesNow(*Main, Dir);
    EXPECT_TRUE(Main->EndWithoutAsking());
    EXPECT_FALSE(Main->tmrTime.isActive());
    EXPECT_EQ(ReadBytes(Dir.File("Calvetra.ini")), Expected);
    EXPECT_NE(Expected.find("Solve Refresh= 2500\r\n"), std::string::npos) << Expected;

    // The unfinished game went into the statistics, as Exit would have recorded it.
    EXPECT_EQ(LoadStatistics(StatisticsKeeper::FilePath()).Records.size(), 1u);

    // Once ended, neither a second request nor the window's close writes or asks again.
    std::remove(Dir.File("Calvetra.ini").c_str());
    std::remove(StatisticsKeeper::FilePath().c_str());
    EXPECT_FALSE(Main->EndWithoutAsking());
    EXPECT_TRUE(Main->Form_Unload());
    EXPECT_EQ(Dir.EntryCount(), 0u);
}

// With Preferences open the changes in the dialog are not stored (Exit would have closed it
// without OK); the exit's own settings are.
TEST_F(MainWindowFixture, EndingWithoutAskingWhilePreferencesIsOpenStoresOnlyTheExitSettings) {
    bool Ended = false;
    std::string Expected;
    QTimer::singleShot(0, [&] {
        auto* Dialog = qobject_cast<frmPreferences*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        Globals.LightColor = 255; // a colour picked in the dialog, not yet stored by OK
        Expected = ExitWritesNow(*Main, Dir);
        Ended = Main->EndWithoutAsking();
        Dialog->cmdCancel_Click();
    });
    Main->mnuPrefs->trigger();
    ASSERT_TRUE(Ended);
    const std::string Ini = ReadBytes(Dir.File("Calvetra.ini"));
    EXPECT_EQ(Ini, Expected);
    EXPECT_EQ(Ini.find("Light Color"), std::string::npos) << Ini;
}

// A scores window taking a name keeps its entry: the name typed so far goes to the file.
TEST_F(MainWindowFixture, EndingWithoutAskingStoresTheScoresWindowsEntry) {
    frmScores Form(G(), Main.get());
    Form.LoadLow();
    Form.SendScore(12, 40, false);
    Form.show();
    Form.txtHighScore->setText("Ann");
    EXPECT_TRUE(Main->EndWithoutAsking());
    clsIniFile Ini;
    const ScoreRows Rows =
        ReadScoreList(Ini, ScoreFilePathName(Dir.Path().string()), ScoreFile::LowSection).Rows;
    EXPECT_EQ(Rows[0].Name, "Ann");
    EXPECT_EQ(Rows[0].MovesText, "12");
    EXPECT_EQ(Rows[0].TimeValue, "40");
    EXPECT_NE(ReadBytes(Dir.File("Calvetra.ini")).find("Show Time=1\r\n"), std::string::npos);
    Form.done(QDialog::Rejected);
}

// Where the platform cannot tell window positions (Wayland), the stored Left and Top stay as
// they are; the size is stored as usual, and the Solve and Replay windows are left for the
// compositor to place beside the main window.
TEST(MainWindowPlacement, WithoutKnownPositionsLeftAndTopStayAndToolWindowsAreTransient) {
    TempFolder Dir;
    ScriptedPlatform P;
    P.PositionsKnown = false;
    Globals = GlobalsModule{};
    Globals.ProgramFolder = Dir.Path().string();
    WriteBytes(Dir.File("Calvetra.ini"), "[Settings]\r\nLeft=4500\r\nTop=-450\r\n");
    auto Main = std::make_unique<frmGame>(P);
    Main->Form_Load("");
    QCoreApplication::processEvents();

    QDialog Tool(Main.get());
    Tool.move(5, 5);
    const QPoint MainAt = Main->pos();
    const DockSaved Saved = DockFormBeside(&Tool, Main.get(), P);
    EXPECT_FALSE(Saved.LeftSaved || Saved.TopSaved);
    EXPECT_EQ(Main->pos(), MainAt);
    EXPECT_EQ(Tool.pos(), QPoint(5, 5));
    ASSERT_NE(Tool.windowHandle(), nullptr);
    EXPECT_EQ(Tool.windowHandle()->transientParent(), Main->windowHandle());

    const WindowPlacementValues Placement = Main->CurrentPlacement();
    EXPECT_FALSE(Placement.PositionKnown);
    EXPECT_TRUE(Main->Form_Unload());
    const std::string Ini = ReadBytes(Dir.File("Calvetra.ini"));
    EXPECT_NE(Ini.find("Left=4500\r\nTop=-450\r\n"), std::string::npos) << Ini;
    EXPECT_NE(Ini.find("Height=" + std::to_string(Placement.Height) + "\r\n"), std::string::npos)
        << Ini;
    EXPECT_NE(Ini.find("Width=" + std::to_string(Placement.Width) + "\r\n"), std::string::npos)
        << Ini;
}

// The settings file is a pipe: start-up reads nothing from it without waiting, and the exit
// tells the player once that the settings were not saved, naming the file and the reason.
TEST(MainWindowFiles, ASettingsFileThatCannotBeWrittenIsToldAtExitAndNothingWaits) {
    TempFolder Dir;
    ScriptedPlatform P;
    Globals = GlobalsModule{};
    Globals.ProgramFolder = Dir.Path().string();
    const std::string Ini = Dir.File("Calvetra.ini");
    ASSERT_TRUE(MakeFifo(Ini));
    FifoWatchdog Watchdog(Ini);
    auto Main = std::make_unique<frmGame>(P);
    Main->Form_Load("");
    EXPECT_EQ(Globals.CornerDistance, 240) << "the defaults";
    P.ExpectMsgBox(FileFailureText(CommonTexts::SettingsNotSavedSentence, Ini,
                                   MakeError(ErrorKind::PathFileAccessError)),
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    EXPECT_TRUE(Main->Form_Unload()) << "the program still ends";
    P.VerifyAllShown();
    EXPECT_FALSE(Watchdog.Blocked.load());
    EXPECT_EQ(P.History.size(), 1u) << "told once";
}

TEST(MainWindowFiles, APictureSettingThatNamesAPipeIsSkippedWithoutWaiting) {
    TempFolder Dir;
    ScriptedPlatform P;
    Globals = GlobalsModule{};
    Globals.ProgramFolder = Dir.Path().string();
    ASSERT_TRUE(MakeFifo(Dir.File("pipe.gif")));
    WriteBytes(Dir.File("Calvetra.ini"), "[Chessboard]\r\nLight Image=pipe.gif\r\n"
                                         "Chessboard Background Image=pipe.gif\r\n");
    FifoWatchdog Watchdog(Dir.File("pipe.gif"));
    auto Main = std::make_unique<frmGame>(P);
    Main->Form_Load("");
    EXPECT_EQ(Globals.LightImage, "pipe.gif");
    EXPECT_FALSE(Watchdog.Blocked.load());
    EXPECT_TRUE(Main->Form_Unload());
}

} // namespace
