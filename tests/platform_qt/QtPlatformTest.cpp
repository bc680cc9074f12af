// SPDX-License-Identifier: GPL-3.0-or-later
// QtPlatform on the offscreen platform: the boxes and dialogs are driven while they are open,
// and the screen, colour, random and event facts are checked against Qt.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../platform/TempFolder.h"
#include "ManualPace.h"
#include "WhenDialogOpen.h"
#include "platform/Announcement.h"
#include "platform/PictureFile.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslation.h"
#include "platform/SafeWrite.h"

namespace {

int32_t Encoded(const QColor& C) { return C.red() + 256 * C.green() + 65536 * C.blue(); }

class QtPlatformTest : public ::testing::Test {
protected:
    QWidget Main;
    QtPlatform P;

    void SetUp() override {
        Main.resize(400, 400);
        Main.show();
        P.SetParentWidget(&Main);
    }
};

// What the pointer showed each time the lock wait was told of, through the installed hook.
struct CursorDuringWait {
    static inline LockWaitHook Installed = nullptr;
    static inline std::vector<std::pair<bool, int>> Seen; // (waiting, cursor shape or -1)
    static inline std::atomic<bool> Told{false};          // the wait was told of
    static void Hook(bool Waiting) {
        Installed(Waiting);
        const QCursor* Cursor = QGuiApplication::overrideCursor();
        Seen.push_back({Waiting, Cursor ? static_cast<int>(Cursor->shape()) : -1});
        if (Waiting) Told = true;
    }
};

TEST_F(QtPlatformTest, AWriteWaitingForAnotherProgramShowsTheWaitCursor) {
    ASSERT_EQ(CurrentLockWaitHook(), &QtPlatform::ShowLockWait);
    CursorDuringWait::Installed = CurrentLockWaitHook();
    CursorDuringWait::Seen.clear();
    CursorDuringWait::Told = false;
    SetLockWaitHook(&CursorDuringWait::Hook);
    TempFolder Folder;
    const std::string Target = Folder.File("Scores.dat");
    const int Held = open(Target.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_EQ(flock(Held, LOCK_EX), 0);
    // The other program lets go once the wait shows (or after a while, for the check below).
    std::thread Holder([Held] {
        for (int Tries = 0; Tries < 400 && !CursorDuringWait::Told; ++Tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        close(Held);
    });
    FileUpdateLock Lock;
    EXPECT_TRUE(Lock.Lock(Target));
    Holder.join();
    SetLockWaitHook(CursorDuringWait::Installed);
    const std::vector<std::pair<bool, int>> Expected{{true, Qt::WaitCursor}, {false, -1}};
    EXPECT_EQ(CursorDuringWait::Seen, Expected);
}

TEST_F(QtPlatformTest, MessageBoxShowsTheTextAndAnswersByItsButtons) {
    const struct {
        const char* Name;
        MsgButtons Buttons;
        MsgIcon Icon;
        bool DefaultNo;
        Qt::Key Key;
        MsgResult Expected;
        QMessageBox::Icon ExpectedIcon;
    } Cases[] = {
        {"Enter takes Yes", MsgButtons::YesNo, MsgIcon::Question, false, Qt::Key_Return,
         MsgResult::Yes, QMessageBox::Question},
        {"Enter takes No when No is the default", MsgButtons::YesNo, MsgIcon::Question, true,
         Qt::Key_Return, MsgResult::No, QMessageBox::Question},
        {"Escape answers No", MsgButtons::YesNo, MsgIcon::Question, false, Qt::Key_Escape,
         MsgResult::No, QMessageBox::Question},
        {"OK box", MsgButtons::OK, MsgIcon::Exclamation, false, Qt::Key_Return, MsgResult::OK,
         QMessageBox::Warning},
        {"OK box closed with Escape", MsgButtons::OK, MsgIcon::Information, false, Qt::Key_Escape,
         MsgResult::OK, QMessageBox::Information},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WhenOpen<QMessageBox>([&](QMessageBox* Box) {
            EXPECT_EQ(Box->text(), QStringLiteral("First line.\nSecond line."));
            EXPECT_EQ(Box->windowTitle(), QStringLiteral("Title?"));
            EXPECT_EQ(Box->icon(), C.ExpectedIcon);
            EXPECT_EQ(Box->parentWidget(), &Main);
            EXPECT_EQ(Box->buttons().size(), C.Buttons == MsgButtons::YesNo ? 2 : 1);
            QTest::keyClick(Box, C.Key);
        });
        EXPECT_EQ(P.MsgBox("First line.\r\nSecond line.", "Title?", C.Buttons, C.Icon, C.DefaultNo),
                  C.Expected);
    }
}

TEST_F(QtPlatformTest, InputBoxReturnsTheAnswerOrNothingWhenCancelled) {
    WhenOpen<QInputDialog>([](QInputDialog* Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("New High Score"));
        EXPECT_EQ(Dialog->labelText(), QStringLiteral("Your name:"));
        EXPECT_EQ(Dialog->textValue(), QStringLiteral("Anonymous"));
        Dialog->setTextValue(QStringLiteral("Zorv"));
        Dialog->accept();
    });
    EXPECT_EQ(P.InputBox("Your name:", "New High Score", "Anonymous"), "Zorv");

    WhenOpen<QInputDialog>([](QInputDialog* Dialog) {
        Dialog->setTextValue(QStringLiteral("typed, then cancelled"));
        Dialog->reject();
    });
    EXPECT_EQ(P.InputBox("Your name:", "New High Score", "Anonymous"), "");
}

TEST_F(QtPlatformTest, OpenDialogStartsInTheFolderWithTheFiltersAndNeedsAnExistingFile) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Game = Folder.filePath(QStringLiteral("tour.knight"));
    {
        QFile F(Game);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    FileDialogRequest Request;
    Request.InitialDir = Folder.path().toStdString();
    Request.Filter = "Knight Games|*.knight;*.kni|All Files|*.*";
    Request.Flags = FileFlags::Open;

    WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
        EXPECT_EQ(Dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(Dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(Dialog->directory().absolutePath(), QDir(Folder.path()).absolutePath());
        EXPECT_EQ(Dialog->nameFilters(),
                  QStringList({QStringLiteral("Knight Games (*.knight *.kni)"),
                               QStringLiteral("All Files (*)")}));
        EnterFileName(Dialog, Game);
        static_cast<QDialog*>(Dialog)->accept(); // QFileDialog's own accept() is protected
    });
    EXPECT_EQ(P.ShowOpen(Request), QDir::cleanPath(Game).toStdString());

    WhenOpen<QFileDialog>([](QFileDialog* Dialog) { Dialog->reject(); });
    EXPECT_EQ(P.ShowOpen(Request), "");
}

TEST_F(QtPlatformTest, SaveDialogConfirmsOverwritingOnlyWithThePromptFlagAndAddsNoExtension) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const struct {
        uint32_t Flags;
        bool ExpectDontConfirm;
    } Cases[] = {{FileFlags::Save, false}, {FileFlags::Save & ~FileFlags::OverwritePrompt, true}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Flags);
        FileDialogRequest Request;
        Request.InitialDir = Folder.path().toStdString();
        Request.Filter = "Knight Games|*.knight";
        Request.Flags = C.Flags;
        WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
            EXPECT_EQ(Dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(Dialog->testOption(QFileDialog::DontConfirmOverwrite), C.ExpectDontConfirm);
            EnterFileName(Dialog, Folder.filePath(QStringLiteral("my game")));
            static_cast<QDialog*>(Dialog)->accept();
        });
        EXPECT_EQ(P.ShowSave(Request),
                  QDir::cleanPath(Folder.filePath(QStringLiteral("my game"))).toStdString());
    }
}

// A name that is a link to an existing file: the question names the file the save replaces, at
// the end of the links; No keeps the dialog open, Yes takes the name without a second question.
TEST_F(QtPlatformTest, SaveDialogNamesTheFileALinkLeadsToBeforeReplacingIt) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Real = Folder.filePath(QStringLiteral("real.knight"));
    const QString Link = Folder.filePath(QStringLiteral("g.knight"));
    WriteBytes(Real.toStdString(), "0\r\n");
    ASSERT_TRUE(QFile::link(Real, Link));
    FileDialogRequest Request;
    Request.InitialDir = Folder.path().toStdString();
    Request.Filter = "Knight Games|*.knight";
    Request.Flags = FileFlags::Save;
    const QString Expected = Tr(QtPlatform::ReplaceLinkedFileText)
                                 .arg(QStringLiteral("g.knight"), QDir::cleanPath(Real));
    for (const bool Replace : {false, true}) {
        SCOPED_TRACE(Replace);
        std::vector<QString> Asked;
        bool StayedOpen = false;
        WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
            EnterFileName(Dialog, Link);
            const auto Answer = [&](QMessageBox::StandardButton Button) {
                WhenOpen<QMessageBox>([&Asked, Button](QMessageBox* Box) {
                    Asked.push_back(Box->text());
                    Box->button(Button)->click();
                });
                static_cast<QDialog*>(Dialog)->accept();
            };
            Answer(QMessageBox::No);
            StayedOpen = Dialog->isVisible();
            if (Replace)
                Answer(QMessageBox::Yes);
            else
                Dialog->reject();
        });
        const std::string Chosen = P.ShowSave(Request);
        EXPECT_TRUE(StayedOpen) << "No closed the dialog";
        EXPECT_EQ(Chosen, Replace ? QDir::cleanPath(Link).toStdString() : "");
        const std::vector<QString> Once{Expected};
        const std::vector<QString> Twice{Expected, Expected};
        EXPECT_EQ(Asked, Replace ? Twice : Once);
    }
}

// The names of the files in a watched folder that were opened, read from an inotify watch.
std::set<std::string> OpenedFiles(int Watch) {
    std::set<std::string> Names;
    alignas(inotify_event) char Buffer[4096];
    for (;;) {
        const ssize_t Got = read(Watch, Buffer, sizeof Buffer);
        if (Got <= 0) return Names;
        for (ssize_t At = 0; At < Got;) {
            const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
            if (Event->len > 0 && !(Event->mask & IN_ISDIR)) Names.insert(Event->name);
            At += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
        }
    }
}

// Guessing a file's type from its contents can block for good on a file that never ends a read
// (/proc/kmsg, a FIFO, a dead mount). The dialogs list and complete a folder by name and kind
// only: neither the folder shown nor a folder typed into the name box has a file opened.
TEST_F(QtPlatformTest, FileDialogsNeverOpenTheFilesTheyList) {
    QTemporaryDir Folder, Typed;
    ASSERT_TRUE(Folder.isValid() && Typed.isValid());
    for (const QTemporaryDir* Dir : {&Folder, &Typed})
        for (const char* Name : {"probe", "notes.unknownkind", "game.knight"}) {
            QFile F(Dir->filePath(QString::fromLatin1(Name)));
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            F.write("%PDF-1.4 some bytes\n");
        }
    ASSERT_EQ(mkfifo(Typed.filePath(QStringLiteral("pipe")).toLocal8Bit().constData(), 0600), 0);
    const int Watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(Watch, 0);
    for (const QTemporaryDir* Dir : {&Folder, &Typed})
        ASSERT_GE(
            inotify_add_watch(Watch, Dir->path().toLocal8Bit().constData(), IN_OPEN | IN_ACCESS),
            0);
    for (const bool Save : {false, true}) {
        SCOPED_TRACE(Save);
        FileDialogRequest Request;
        Request.InitialDir = Folder.path().toStdString();
        Request.Filter = "All Files (*.*)|*.*";
        Request.Flags = Save ? FileFlags::Save : FileFlags::Open;
        bool Listed = false;
        WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
            auto* Model = Dialog->findChild<QFileSystemModel*>();
            auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(Model, nullptr);
            ASSERT_NE(Name, nullptr);
            QObject::connect(Model, &QFileSystemModel::directoryLoaded,
                             [&](const QString& Path) { Listed |= Path == Typed.path(); });
            QTest::keyClicks(Name, Typed.path() + QLatin1Char('/'));
            QElapsedTimer Wait;
            Wait.start();
            while (Wait.elapsed() < 2000 && !Listed) QTest::qWait(20);
            QTest::qWait(300); // what the listing asks for afterwards (icons, kinds)
            Dialog->reject();
        });
        EXPECT_EQ(Save ? P.ShowSave(Request) : P.ShowOpen(Request), "");
        EXPECT_TRUE(Listed) << "the typed folder was never listed";
        EXPECT_EQ(OpenedFiles(Watch), std::set<std::string>{});
    }
    close(Watch);
}

// What a dialog hands the program must read and write like a file: a FIFO blocks the read
// for good, a device never ends or is replaced by a save, and so do the kernel's files.
TEST_F(QtPlatformTest, FileDialogsRefuseWhatIsNoFile) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Game = Folder.filePath(QStringLiteral("game.knight"));
    const QString Pipe = Folder.filePath(QStringLiteral("pipe"));
    {
        QFile F(Game);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(mkfifo(Pipe.toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString Path;
        bool Usable;
    } Cases[] = {
        {Game, true},
        {Folder.filePath(QStringLiteral("new name.knight")), true},
        {Folder.path(), true},
        {Pipe, false},
        {QStringLiteral("/dev/null"), false},
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("/proc/self/status"), false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(QtPlatform::UsableAsFile(C.Path.toStdString()), C.Usable) << C.Path.toStdString();

    for (const bool Save : {false, true}) {
        SCOPED_TRACE(Save);
        FileDialogRequest Request;
        Request.InitialDir = Folder.path().toStdString();
        Request.Filter = "All Files (*.*)|*.*";
        Request.Flags = Save ? FileFlags::Save & ~FileFlags::OverwritePrompt : FileFlags::Open;
        bool StayedOpen = false;
        WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
            EnterFileName(Dialog, Pipe);
            static_cast<QDialog*>(Dialog)->accept();
            StayedOpen = Dialog->isVisible() && QApplication::activeModalWidget() == Dialog;
            EnterFileName(Dialog, Game);
            static_cast<QDialog*>(Dialog)->accept();
        });
        const std::string Chosen = Save ? P.ShowSave(Request) : P.ShowOpen(Request);
        EXPECT_TRUE(StayedOpen) << "the FIFO was taken";
        EXPECT_EQ(Chosen, QDir::cleanPath(Game).toStdString());
    }
}

TEST_F(QtPlatformTest, ColourDialogStartsFromTheColourAndGivesBackTheChoice) {
    int32_t Colour = 0x99 + 256 * 0x66 + 65536 * 0x33;
    WhenOpen<QColorDialog>([](QColorDialog* Dialog) {
        EXPECT_EQ(Dialog->currentColor(), QColor(0x99, 0x66, 0x33));
        Dialog->setCurrentColor(QColor(10, 20, 30));
        Dialog->accept();
    });
    EXPECT_TRUE(P.ShowColor(Colour));
    EXPECT_EQ(Colour, 10 + 256 * 20 + 65536 * 30);

    WhenOpen<QColorDialog>([](QColorDialog* Dialog) {
        Dialog->setCurrentColor(QColor(200, 0, 0));
        Dialog->reject();
    });
    EXPECT_FALSE(P.ShowColor(Colour));
    EXPECT_EQ(Colour, 10 + 256 * 20 + 65536 * 30);

    // A system colour starts the dialog from the colour it is drawn in.
    int32_t Highlight = static_cast<int32_t>(0x80000000u | 13u);
    WhenOpen<QColorDialog>([](QColorDialog* Dialog) {
        EXPECT_EQ(Dialog->currentColor().rgb(),
                  QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb());
        Dialog->reject();
    });
    EXPECT_FALSE(P.ShowColor(Highlight));
}

TEST_F(QtPlatformTest, HelpOpensOneWindowAtTheContentsOrAtTheKeyword) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString HelpFile = Folder.filePath(QStringLiteral("Calvetra.hlp"));
    {
        QFile F(HelpFile);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        QByteArray Html = "<html><body><h1>Contents</h1>";
        for (int I = 0; I < 200; ++I) Html += "<p>Filler paragraph.</p>";
        Html += "<a name=\"How to Play\"></a><h2>How to Play</h2><p>Jump.</p>";
        for (int I = 0; I < 200; ++I) Html += "<p>More filler.</p>";
        Html += "</body></html>";
        F.write(Html);
    }

    P.ShowHelp(HelpFile.toStdString(), HelpKey, "How to Play");
    QTextBrowser* Browser = P.HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    EXPECT_TRUE(Browser->window()->isVisible());
    EXPECT_EQ(Browser->window()->windowTitle(), QString::fromLatin1(QtPlatform::HelpWindowTitle));
    EXPECT_EQ(Browser->window()->parentWidget(), &Main);
    EXPECT_TRUE(Browser->toPlainText().contains(QStringLiteral("Jump.")));
    EXPECT_GT(Browser->verticalScrollBar()->value(), 0) << "not scrolled to the keyword";

    P.ShowHelp(HelpFile.toStdString(), HelpKey, "No Such Topic");
    EXPECT_EQ(Browser->verticalScrollBar()->value(), 0) << "an unknown keyword opens at the top";

    P.ShowHelp(HelpFile.toStdString(), HelpKey, "How to Play");
    ASSERT_GT(Browser->verticalScrollBar()->value(), 0);
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    EXPECT_EQ(P.HelpBrowser(), Browser) << "a second help window was made";
    EXPECT_EQ(Browser->verticalScrollBar()->value(), 0);

    const std::string Missing = Folder.filePath(QStringLiteral("gone.hlp")).toStdString();
    P.ShowHelp(Missing, HelpContents, "");
    EXPECT_EQ(Browser->toPlainText().toStdString(), QtPlatform::MissingHelpText(Missing));
    EXPECT_EQ(QtPlatform::MissingHelpText("/x/Calvetra.hlp"),
              "The help file /x/Calvetra.hlp could not be found.");
}

// The help's own page, read in the size the player chose for the desktop's text, and never in
// less than the ten points it was written for.
TEST_F(QtPlatformTest, TheHelpPageIsReadInTheSystemFontSize) {
    const QString HelpFile = QStringLiteral(CALVETRA_TEST_ASSETS_DIR "/Calvetra.hlp");
    ASSERT_TRUE(QFile::exists(HelpFile));
    const QFont Platform = QApplication::font();
    for (const auto& [Points, Shown] : {std::pair{14, 14}, std::pair{7, 10}}) {
        SCOPED_TRACE(testing::Message() << Points << " points");
        QFont Font = Platform;
        Font.setPointSize(Points);
        QApplication::setFont(Font);
        QtPlatform Local;
        Local.SetParentWidget(&Main);
        Local.ShowHelp(HelpFile.toStdString(), HelpContents, "");
        QTextBrowser* Browser = Local.HelpBrowser();
        ASSERT_NE(Browser, nullptr);
        const QTextCursor Text = Browser->document()->find(QStringLiteral("Welcome to Calvetra"));
        ASSERT_FALSE(Text.isNull());
        const QTextCharFormat Format = Text.charFormat();
        const double Size = Format.hasProperty(QTextFormat::FontPointSize)
                                ? Format.fontPointSize()
                                : Browser->document()->defaultFont().pointSizeF();
        EXPECT_EQ(Size, Shown);
        Browser->window()->close();
    }
    QApplication::setFont(Platform);
}

TEST_F(QtPlatformTest, TheHelpBarKeepsItsButtonsAndTheFindBoxApart) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    P.ShowHelp(Folder.filePath(QStringLiteral("Calvetra.hlp")).toStdString(), HelpContents, "");
    QWidget* Window = P.HelpBrowser()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    auto* Back = Window->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    auto* Forward = Window->findChild<QPushButton*>(QStringLiteral("cmdForward"));
    auto* Find = Window->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    ASSERT_TRUE(Back && Forward && Find);
    QLabel* Caption = nullptr;
    for (QLabel* Label : Window->findChildren<QLabel*>())
        if (Label->buddy() == Find) Caption = Label;
    ASSERT_NE(Caption, nullptr);
    constexpr int Apart = 4;
    EXPECT_GE(Forward->geometry().left() - Back->geometry().right(), Apart) << "Back, Forward";
    EXPECT_GE(Find->geometry().left() - Caption->geometry().right(), Apart) << "Find:, its box";
    Window->close();
}

TEST(HelpWindowPlace, BesideOrBelowTheMainWindowSmallerIfItMustAndAlwaysOnTheScreen) {
    const QRect Screen(0, 0, 1280, 1000);
    const QSize Help(400, 500);
    const struct {
        QRect Main;
        QRect Expected;
        const char* Why;
    } Cases[] = {
        {QRect(100, 50, 434, 453), QRect(534, 50, 400, 500), "room on the right"},
        {QRect(800, 50, 434, 453), QRect(400, 50, 400, 500), "room on the left only"},
        {QRect(100, 700, 434, 453), QRect(534, 500, 400, 500), "pulled up onto the screen"},
        {QRect(-50, -40, 1400, 300), QRect(0, 260, 400, 500),
         "below a window as wide as the screen"},
        {QRect(300, 50, 700, 453), QRect(300, 503, 400, 497), "no room beside: below, smaller"},
        {QRect(100, 0, 1000, 900), QRect(400, 200, 400, 500),
         "strips beside and below too small to read in: over its middle"},
        {QRect(100, 0, 700, 900), QRect(800, 0, 400, 500), "a strip beside wide enough"},
        {QRect(340, 0, 600, 900), QRect(940, 0, 340, 500), "a strip beside, narrower than asked"},
        {QRect(0, 0, 1280, 1000), QRect(440, 250, 400, 500), "no room at all: over its middle"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(QtPlatform::HelpWindowPlace(C.Main, Help, Screen), C.Expected) << C.Why;
    // A desktop of 1920 x 1200 at a scale factor of 2, the main window centred on it: the help
    // window takes the strip beside it, as high as the screen, instead of covering the board.
    EXPECT_EQ(QtPlatform::HelpWindowPlace(QRect(262, 61, 436, 478), QSize(682, 627),
                                          QRect(0, 0, 960, 600)),
              QRect(698, 0, 262, 600));
    // At a scale factor of 2 a desktop of 1920 x 1080 is 960 x 540 to the program: the help
    // window opens beside the main window, smaller, never over the board.
    const QRect Scaled(0, 0, 960, 540);
    const QRect Main(8, 8, 450, 500);
    const QRect Place = QtPlatform::HelpWindowPlace(Main, Help, Scaled);
    EXPECT_FALSE(Place.intersects(Main));
    EXPECT_TRUE(Scaled.contains(Place));
    EXPECT_GE(Place.width(), QtPlatform::HelpLeastWidth);
}

TEST_F(QtPlatformTest, HelpGoesBackAndForwardFindsTextAndKeepsItsPlace) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString HelpFile = Folder.filePath(QStringLiteral("Calvetra.hlp"));
    {
        QFile F(HelpFile);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        QByteArray Html = "<html><body><h1>Contents</h1><p>Rules of the knight.</p>";
        for (int I = 0; I < 200; ++I) Html += "<p>Filler paragraph.</p>";
        Html += "<a name=\"How to Play\"></a><h2>How to Play</h2><p>Jump like a knight.</p>";
        for (int I = 0; I < 200; ++I) Html += "<p>More filler.</p>";
        Html += "</body></html>";
        F.write(Html);
    }
    ManualPace Time;
    P.UsePace(Time.Get());
    Main.move(60, 40);
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    QTextBrowser* Browser = P.HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    QWidget* Window = Browser->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    const QRect Screen = Window->screen()->availableGeometry();
    EXPECT_EQ(
        Window->frameGeometry().topLeft(),
        QtPlatform::HelpWindowPlace(Main.frameGeometry(), Window->frameSize(), Screen).topLeft())
        << "opened beside or over the main window";
    EXPECT_TRUE(Screen.contains(Window->frameGeometry().topLeft()));

    auto* Back = Window->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    auto* Forward = Window->findChild<QPushButton*>(QStringLiteral("cmdForward"));
    auto* Find = Window->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    ASSERT_TRUE(Back && Forward && Find);
    EXPECT_EQ(Back->text(), QString::fromLatin1(QtPlatform::HelpBackCaption));
    EXPECT_EQ(Forward->text(), QString::fromLatin1(QtPlatform::HelpForwardCaption));
    EXPECT_FALSE(Back->isEnabled());

    P.ShowHelp(HelpFile.toStdString(), HelpKey, "How to Play");
    const int AtTopic = Browser->verticalScrollBar()->value();
    ASSERT_GT(AtTopic, 0);
    EXPECT_TRUE(Back->isEnabled());
    QTest::mouseClick(Back, Qt::LeftButton);
    EXPECT_EQ(Browser->verticalScrollBar()->value(), 0) << "Back returns to the contents";
    EXPECT_TRUE(Forward->isEnabled());
    QTest::keyClick(Browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Browser->verticalScrollBar()->value(), AtTopic) << "Alt+Right goes forward";
    QTest::keyClick(Browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Browser->verticalScrollBar()->value(), 0) << "Alt+Left goes back";
    QTest::mouseClick(Forward, Qt::LeftButton);
    EXPECT_EQ(Browser->verticalScrollBar()->value(), AtTopic);

    // Ctrl+F goes to the Find box; Enter finds the next place, then from the top again.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    Browser->setFocus();
    QTest::keyClick(Browser, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Find->hasFocus());
    QTest::keyClicks(Find, QStringLiteral("knight"));
    QTest::keyClick(Find, Qt::Key_Return);
    EXPECT_EQ(Browser->textCursor().selectedText(), QStringLiteral("knight"));
    const int First = Browser->textCursor().position();
    QTest::keyClick(Find, Qt::Key_Return);
    const int Second = Browser->textCursor().position();
    EXPECT_NE(Second, First);
    QTest::keyClick(Find, Qt::Key_Return);
    EXPECT_EQ(Browser->textCursor().position(), First) << "after the last, from the top";

    // Not moved by the player, closed, the main window moved, opened again: beside the main
    // window where it is now.
    Time.Pass(QtPlatform::HelpSettleMilliseconds);
    Window->close();
    Main.move(Main.pos() + QPoint(120, 30));
    QCoreApplication::processEvents();
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    EXPECT_EQ(
        Window->frameGeometry().topLeft(),
        QtPlatform::HelpWindowPlace(Main.frameGeometry(), Window->frameSize(), Screen).topLeft())
        << "follows the main window";

    // Moved and resized by the player, closed and opened again: where it was left.
    Window->setGeometry(Window->geometry().adjusted(-30, 20, -30, 60));
    const QRect Left = Window->geometry();
    Window->close();
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->geometry(), Left);
}

// What a player does with the keyboard after following a link of the contents: Alt+Left goes
// back to the contents and Alt+Right forward to the topic again; Back and Forward have access
// keys; Find says when nothing matches and shows a match away from the window's edge.
TEST_F(QtPlatformTest, HelpHistoryByKeyboardAndFindFeedback) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString HelpFile = Folder.filePath(QStringLiteral("Calvetra.hlp"));
    {
        QFile F(HelpFile);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        QByteArray Html = "<html><body><h1>Contents</h1><ul><li><a href=\"#Solve\">Solve</a></li>"
                          "</ul>";
        for (int I = 0; I < 150; ++I) Html += "<p>Filler paragraph.</p>";
        Html += "<h2><a name=\"Solve\"></a>Solve</h2><p>The solver searches.</p>";
        for (int I = 0; I < 150; ++I) Html += "<p>More filler.</p><p>Lower down: a rook.</p>";
        Html += "</body></html>";
        F.write(Html);
    }
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    QTextBrowser* Browser = P.HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    QWidget* Window = Browser->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    auto* Back = Window->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    auto* Forward = Window->findChild<QPushButton*>(QStringLiteral("cmdForward"));
    auto* Find = Window->findChild<QLineEdit*>(QStringLiteral("txtFind"));
    ASSERT_TRUE(Back && Forward && Find);
    EXPECT_TRUE(Back->text().contains(QLatin1Char('&'))) << "Back has an access key";
    EXPECT_TRUE(Forward->text().contains(QLatin1Char('&'))) << "Forward has an access key";

    // The link clicked as a player does.
    QTextCursor Link = Browser->document()->find(QStringLiteral("Solve"));
    ASSERT_FALSE(Link.isNull());
    Browser->setTextCursor(QTextCursor(Browser->document()));
    QTextCursor At(Browser->document());
    At.setPosition(Link.selectionStart() + 1);
    const QPoint Point = Browser->cursorRect(At).center();
    Browser->setFocus();
    QTest::mouseClick(Browser->viewport(), Qt::LeftButton, {}, Point);
    QCoreApplication::processEvents();
    const int AtTopic = Browser->verticalScrollBar()->value();
    ASSERT_GT(AtTopic, 0) << "the link leads to its topic";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QCoreApplication::processEvents();

    EXPECT_EQ(Browser->verticalScrollBar()->value(), 0) << "Alt+Left: the contents";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Browser->verticalScrollBar()->value(), AtTopic) << "Alt+Right: the topic again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QTest::mouseClick(Forward, Qt::LeftButton);
    EXPECT_EQ(Browser->verticalScrollBar()->value(), AtTopic) << "Forward: the topic again";

    // Nothing found: the box says so; found: the match stands clear of the window's edges.
    Find->setFocus();
    QTest::keyClicks(Find, QStringLiteral("bishop"));
    QTest::keyClick(Find, Qt::Key_Return);
    auto* Status = Window->findChild<QLabel*>(QStringLiteral("lblFindStatus"));
    ASSERT_NE(Status, nullptr);
    EXPECT_TRUE(Status->isVisible());
    EXPECT_EQ(Status->text(), QString::fromLatin1(QtPlatform::HelpNotFoundText));
    Find->selectAll();
    QTest::keyClicks(Find, QStringLiteral("rook"));
    QTest::keyClick(Find, Qt::Key_Return);
    EXPECT_FALSE(Status->isVisible()) << "a match clears the sign";
    EXPECT_EQ(Browser->textCursor().selectedText(), QStringLiteral("rook"));
    const QRect Match = Browser->cursorRect();
    const int Line = Browser->fontMetrics().height();
    EXPECT_GE(Match.top(), 2 * Line) << "the match is not on the first visible line";
    EXPECT_LE(Match.bottom(), Browser->viewport()->height() - 2 * Line)
        << "the match is not on the last visible line";
    Window->close();
}

// By ear: the window opens on its page; Tab onto a link says the link, Enter on it (or on a
// caret inside it) says the topic it leads to, and Escape closes the help window as it closes
// every other window.
std::vector<std::string> HelpSpoken;
void RecordHelpSpoken(const QString& Text, QWidget*) { HelpSpoken.push_back(Text.toStdString()); }

TEST_F(QtPlatformTest, HelpLinksAndTopicsAreSpokenAndEscapeCloses) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString HelpFile = Folder.filePath(QStringLiteral("Calvetra.hlp"));
    {
        QFile F(HelpFile);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("<html><body><h1>Contents</h1><p><a href=\"#Solve\">Solving a game</a></p>"
                "<p>Filler.</p><h2><a name=\"Solve\"></a>Solve</h2><p>The solver searches.</p>"
                "</body></html>");
    }
    P.ShowHelp(HelpFile.toStdString(), HelpContents, "");
    QTextBrowser* Browser = P.HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    QWidget* Window = Browser->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    EXPECT_EQ(QApplication::focusWidget(), Browser) << "the window opens on its page";
    HelpSpoken.clear();
    SetAnnouncementRecorder(&RecordHelpSpoken);
    QTest::keyClick(Browser, Qt::Key_Tab);
    EXPECT_EQ(HelpSpoken, std::vector<std::string>{"Link: Solving a game"});
    HelpSpoken.clear();
    QTest::keyClick(Browser, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(HelpSpoken.empty());
    EXPECT_EQ(HelpSpoken.back(), "Solve") << "the topic's heading";

    // Back at the contents, the caret put inside the link by the arrow keys: Enter follows it.
    QTest::keyClick(Browser, Qt::Key_Left, Qt::AltModifier);
    QTextCursor Caret(Browser->document());
    Caret.setPosition(Browser->document()->find(QStringLiteral("Solving")).selectionStart());
    Browser->setTextCursor(Caret);
    QTest::keyClick(Browser, Qt::Key_Right);
    ASSERT_FALSE(Browser->textCursor().hasSelection());
    HelpSpoken.clear();
    QTest::keyClick(Browser, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Browser->source().fragment(), QStringLiteral("Solve")) << "Enter on the caret";
    EXPECT_EQ(HelpSpoken, std::vector<std::string>{"Solve"});
    SetAnnouncementRecorder(nullptr);
    ASSERT_TRUE(Window->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Window->isVisible()) << "Escape closes the help";
}

// A help file or a picture that is a pipe is refused at once instead of waiting for a writer.
TEST_F(QtPlatformTest, PipesAsHelpFileOrPictureAreRefusedAtOnce) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const std::string Fifo = Folder.filePath(QStringLiteral("pipe")).toStdString();
    ASSERT_TRUE(MakeFifo(Fifo));
    FifoWatchdog Watchdog(Fifo);
    P.ShowHelp(Fifo, HelpContents, "");
    EXPECT_EQ(P.HelpBrowser()->toPlainText().toStdString(), QtPlatform::MissingHelpText(Fifo));
    EXPECT_TRUE(LoadPictureFile(Fifo).isNull());
    EXPECT_TRUE(LoadPixmapFile(Fifo).isNull());
    EXPECT_FALSE(Watchdog.Blocked.load()) << "a reader waited on the pipe";

    // A real picture still loads, whatever its name says.
    QImage Picture(3, 2, QImage::Format_RGB32);
    Picture.fill(Qt::red);
    const QString Png = Folder.filePath(QStringLiteral("named.gif"));
    ASSERT_TRUE(Picture.save(Png, "PNG"));
    const QImage Back = LoadPictureFile(Png.toStdString());
    EXPECT_EQ(Back.size(), QSize(3, 2));
    EXPECT_EQ(Back.pixelColor(1, 1), QColor(Qt::red));
}

// A picture file larger than a picture can be, or one whose header promises more pixels than
// any screen holds, gives no picture, quickly and without taking the memory it asks for.
TEST_F(QtPlatformTest, OverSizePicturesGiveNoPictureAndTakeNoMemory) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const std::string Huge = Folder.filePath(QStringLiteral("huge.gif")).toStdString();
    WriteBytes(Huge, "GIF89a");
    ASSERT_EQ(truncate(Huge.c_str(), static_cast<off_t>(PictureFileReadLimit) + 1), 0);

    // A 50000 x 50000 bitmap in a 60-byte file: 7 GB of pixels once decoded.
    const auto Little = [](uint32_t Value, int Bytes) {
        std::string Out;
        for (int I = 0; I < Bytes; ++I) Out += static_cast<char>((Value >> (8 * I)) & 0xFF);
        return Out;
    };
    const std::string Header = "BM" + Little(60, 4) + Little(0, 4) + Little(54, 4) + Little(40, 4) +
                               Little(50000, 4) + Little(50000, 4) + Little(1, 2) + Little(24, 2) +
                               Little(0, 4) + Little(0, 4) + Little(2835, 4) + Little(2835, 4) +
                               Little(0, 4) + Little(0, 4) + "\xff\0\0\0\0\0";
    const std::string Promising = Folder.filePath(QStringLiteral("promising.bmp")).toStdString();
    WriteBytes(Promising, Header);

    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    const long Before = Usage.ru_maxrss;
    ErrorInfo Error;
    EXPECT_TRUE(LoadPictureFile(Huge, &Error).isNull());
    EXPECT_EQ(Error.Number, 7);
    EXPECT_EQ(Error.Description, FileTooLargeDescription);
    Error = {};
    EXPECT_TRUE(LoadPictureFile(Promising, &Error).isNull());
    EXPECT_EQ(Error.Number, 0) << "a file that is read but holds no picture is no read error";
    EXPECT_TRUE(LoadPixmapFile(Promising).isNull());
    getrusage(RUSAGE_SELF, &Usage);
    EXPECT_LT(Usage.ru_maxrss - Before, 256L << 10) << "kilobytes more at the peak";
}

TEST_F(QtPlatformTest, PrintingWithoutADefaultPrinterFailsWithADescription) {
    // A print server that is not there has no printers, whatever this machine has. The
    // variable takes effect when no earlier test in this process asked for printers.
    QTemporaryDir Folder;
    qputenv("CUPS_SERVER", Folder.filePath(QStringLiteral("no-such-server")).toLocal8Bit());
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer is still found";
    PrintJob Job;
    Job.FontName = "Arial";
    Job.Lines = {"\t\tCalvetra"};
    std::string Error;
    EXPECT_FALSE(P.Print(Job, Error));
    EXPECT_EQ(Error, QtPlatform::NoDefaultPrinterText);
}

TEST_F(QtPlatformTest, PrintedLinesRunOntoFurtherPages) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Pdf = Folder.filePath(QStringLiteral("moves.pdf"));
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Pdf);

    PrintJob Job;
    Job.FontName = "Arial";
    Job.FontSize = 10;
    Job.Lines = {"\t\tCalvetra", "\t\t - Move List - "};
    // Appended: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
    for (int I = 1; I <= 200; ++I)
        Job.Lines.push_back(std::string("\t").append(std::to_string(I)).append(".\tA8"));
    std::string Error;
    ASSERT_TRUE(QtPlatform::PrintOn(Printer, Job, Error)) << Error;

    QFile F(Pdf);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Data = F.readAll();
    EXPECT_TRUE(Data.startsWith("%PDF"));
    // 202 lines of 10-point text need more than two pages and fewer than ten.
    const qsizetype Pages = Data.count("/Type /Page\n") + Data.count("/Type /Page\r") +
                            Data.count("/Type /Page ") + Data.count("/Type /Page/");
    EXPECT_GT(Pages, 2);
    EXPECT_LT(Pages, 10);
}

TEST_F(QtPlatformTest, ClipboardTakesTheTextAndIsCleared) {
    P.ClipboardSetText("1.\tA8\r\n2.\tB6");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.\tA8\r\n2.\tB6"));
    P.ClipboardClear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(QtPlatformTest, RndStaysBelowOneAndCoversTheRange) {
    float Low = 1, High = 0;
    double Sum = 0;
    constexpr int Draws = 200000;
    for (int I = 0; I < Draws; ++I) {
        const float R = P.Rnd();
        ASSERT_GE(R, 0.0f);
        ASSERT_LT(R, 1.0f);
        Low = std::min(Low, R);
        High = std::max(High, R);
        Sum += R;
    }
    EXPECT_LT(Low, 0.001f);
    EXPECT_GT(High, 0.999f);
    EXPECT_NEAR(Sum / Draws, 0.5, 0.01);
}

TEST_F(QtPlatformTest, RandomizeStartsANewSequence) {
    auto FirstFour = [this] {
        std::vector<float> V;
        for (int I = 0; I < 4; ++I) V.push_back(P.Rnd());
        return V;
    };
    P.Randomize();
    const auto A = FirstFour();
    P.Randomize();
    const auto B = FirstFour();
    EXPECT_NE(A, B);
    QtPlatform Other;
    EXPECT_NE(FirstFour(),
              (std::vector<float>{Other.Rnd(), Other.Rnd(), Other.Rnd(), Other.Rnd()}));
}

TEST_F(QtPlatformTest, ScreenFactsAreTwipsOfThePrimaryScreen) {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    ASSERT_NE(Screen, nullptr);
    if (Screen->logicalDotsPerInchX() != 96 || Screen->logicalDotsPerInchY() != 96)
        GTEST_SKIP() << "the test screen is not 96 dpi";
    EXPECT_EQ(P.TwipsPerPixelX(), 15);
    EXPECT_EQ(P.TwipsPerPixelY(), 15);
    EXPECT_EQ(P.ScreenWidth(), Screen->size().width() * 15);
    EXPECT_EQ(P.ScreenHeight(), Screen->size().height() * 15);
    EXPECT_EQ(P.BitsPerPixel(), Screen->depth());
}

TEST_F(QtPlatformTest, SystemColoursComeFromTheApplicationPalette) {
    const QPalette Saved = QApplication::palette();
    // Every role of every group gets a colour of its own, with distinct red, green and blue.
    QPalette Distinct;
    int N = 1;
    for (QPalette::ColorGroup G : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int R = 0; R < QPalette::NColorRoles; ++R, ++N)
            Distinct.setColor(G, static_cast<QPalette::ColorRole>(R), QColor(N, 2 * N, 3 * N));
    QApplication::setPalette(Distinct);

    const struct {
        int Index;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    } Cases[] = {
        {0, QPalette::Active, QPalette::Mid},
        {1, QPalette::Active, QPalette::Dark},
        {2, QPalette::Active, QPalette::Highlight},
        {3, QPalette::Active, QPalette::Mid},
        {4, QPalette::Active, QPalette::Window},
        {5, QPalette::Active, QPalette::Base},
        {6, QPalette::Active, QPalette::Shadow},
        {7, QPalette::Active, QPalette::WindowText},
        {8, QPalette::Active, QPalette::Text},
        {9, QPalette::Active, QPalette::HighlightedText},
        {10, QPalette::Active, QPalette::Button},
        {11, QPalette::Active, QPalette::Button},
        {12, QPalette::Active, QPalette::Mid},
        {13, QPalette::Active, QPalette::Highlight},
        {14, QPalette::Active, QPalette::HighlightedText},
        {15, QPalette::Active, QPalette::Button},
        {16, QPalette::Active, QPalette::Dark},
        {17, QPalette::Disabled, QPalette::Text},
        {18, QPalette::Active, QPalette::ButtonText},
        {19, QPalette::Active, QPalette::Text},
        {20, QPalette::Active, QPalette::Light},
        {21, QPalette::Active, QPalette::Shadow},
        {22, QPalette::Active, QPalette::Midlight},
        {23, QPalette::Active, QPalette::ToolTipText},
        {24, QPalette::Active, QPalette::ToolTipBase},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(P.SystemColor(C.Index), Encoded(Distinct.color(C.Group, C.Role)))
            << "system colour " << C.Index;
    EXPECT_EQ(ResolveColor(P, static_cast<int32_t>(0x80000000u | 15u)),
              Encoded(Distinct.color(QPalette::Active, QPalette::Button)));
    EXPECT_EQ(ResolveColor(P, 0x123456), 0x123456);
    EXPECT_EQ(P.SystemColor(25), 0);
    EXPECT_EQ(P.SystemColor(-1), 0);

    QApplication::setPalette(Saved);
}

TEST_F(QtPlatformTest, DoEventsRunsPendingEvents) {
    bool Fired = false;
    QTimer::singleShot(0, [&Fired] { Fired = true; });
    P.DoEvents();
    EXPECT_TRUE(Fired);
}

} // namespace
