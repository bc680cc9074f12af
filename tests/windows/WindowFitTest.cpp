// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFitTest: every window and message box of the program, shown at the default font and at
// 11 and 14 points, and in German and French at the default font and 14 points (and, in a
// second run, at a scale factor of 2): every text of a label, button, check box, option and
// frame fits its control in its own font, no control lies outside its parent, every window is
// wide enough for its title, every control a player can reach or that shows a picture has a
// name for a screen reader, and no two controls of a window nor two items of a menu share an
// access key.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WindowStage.h"
#include "decorations/frmAbout.h"
#include "decorations/frmWin.h"
#include "files/GameLoader.h"
#include "files/GameSaver.h"
#include "history/MoveListExport.h"
#include "history/frmHistory.h"
#include "mainwindow/frmGame.h"
#include "mainwindow/frmVariant.h"
#include "platform/FormPlacement.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslation.h"
#include "replay/frmReplay.h"
#include "scores/frmGameOver.h"
#include "scores/frmScores.h"
#include "settings/SettingsModel.h"
#include "settings/frmPreferences.h"
#include "shared/ErrorCodes.h"
#include "solver/SolveCommand.h"
#include "solver/frmSolve.h"
#include "stats/frmStatistics.h"

namespace {

// ============================================================================ the checks

QString WithoutMnemonic(const QString& Text) {
    QString Plain;
    for (int I = 0; I < Text.size(); ++I) {
        if (Text[I] == QLatin1Char('&') && I + 1 < Text.size()) ++I;
        Plain += Text[I];
    }
    return Plain;
}

// The widest line of Text in Font.
int TextWidth(const QFont& Font, const QString& Text) {
    const QFontMetrics Metrics(Font);
    int Widest = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return Widest;
}

std::string Describe(const QWidget* W) {
    std::string Text = W->metaObject()->className();
    // Appended: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
    if (!W->objectName().isEmpty()) Text.append(" ").append(W->objectName().toStdString());
    if (const auto* Button = qobject_cast<const QAbstractButton*>(W))
        Text.append(" \"").append(Button->text().toStdString()).append("\"");
    else if (const auto* Label = qobject_cast<const QLabel*>(W))
        Text.append(" \"").append(Label->text().toStdString()).append("\"");
    else if (const auto* Group = qobject_cast<const QGroupBox*>(W))
        Text.append(" \"").append(Group->title().toStdString()).append("\"");
    return Text;
}

// The controls of Window that are on screen (not other windows, not hidden ones).
std::vector<QWidget*> ShownControls(QWidget& Window) {
    std::vector<QWidget*> Shown;
    for (QWidget* W : Window.findChildren<QWidget*>())
        // A focus ring is drawn around its control, outside it; it is no control of its own.
        if (!W->isWindow() && W->isVisibleTo(&Window) && !W->size().isEmpty() &&
            !qobject_cast<QFocusFrame*>(W))
            Shown.push_back(W);
    return Shown;
}

// The room a title bar needs: the title in bold in the title-bar font, and an icon and three
// buttons each as wide as that font is high.
int TitleRoom(const QWidget& Window) {
    QFont Font = QApplication::font("QMdiSubWindowTitleBar");
    Font.setBold(true);
    return QFontMetrics(Font).horizontalAdvance(Window.windowTitle()) +
           4 * QFontMetrics(Font).height();
}

void ExpectTextsFit(QWidget& Window) {
    EXPECT_GE(Window.width(), TitleRoom(Window))
        << "the title \"" << Window.windowTitle().toStdString() << "\" is cut";
    for (QWidget* W : ShownControls(Window)) {
        const QWidget* Parent = W->parentWidget();
        EXPECT_TRUE(Parent->rect().contains(W->geometry()))
            << Describe(W) << " lies outside its parent";
        QStyle* Style = W->style();
        const QFontMetrics Metrics(W->font());
        if (auto* Button = qobject_cast<QAbstractButton*>(W)) {
            if (Button->text().isEmpty()) continue;
            QStyleOptionButton Option;
            Option.initFrom(Button);
            Option.text = Button->text();
            QStyle::SubElement Contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(Button)) Contents = QStyle::SE_CheckBoxContents;
            if (qobject_cast<QRadioButton*>(Button)) Contents = QStyle::SE_RadioButtonContents;
            if (auto* Push = qobject_cast<QPushButton*>(Button))
                if (Push->autoDefault() || Push->isDefault())
                    Option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect Room = Style->subElementRect(Contents, &Option, Button);
            EXPECT_LE(TextWidth(Button->font(), WithoutMnemonic(Button->text())), Room.width())
                << Describe(W) << " is cut";
            EXPECT_LE(Metrics.height(), Room.height()) << Describe(W) << " is too low";
        } else if (auto* Label = qobject_cast<QLabel*>(W)) {
            if (Label->text().isEmpty()) continue;
            const int Margin = Label->margin();
            const QRect Room = Label->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
            if (Label->wordWrap()) {
                EXPECT_LE(Label->heightForWidth(Label->width()), Label->height())
                    << Describe(W) << " is cut";
                continue;
            }
            // A label with a buddy shows its mnemonic mark as an underline, not as a character.
            const QString Shown = Label->buddy() ? WithoutMnemonic(Label->text()) : Label->text();
            const QRect Needed =
                Metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, Shown);
            EXPECT_LE(Needed.width(), Room.width()) << Describe(W) << " is cut";
            EXPECT_LE(Needed.height(), Room.height()) << Describe(W) << " is too low";
        } else if (auto* Group = qobject_cast<QGroupBox*>(W)) {
            QStyleOptionGroupBox Option;
            Option.initFrom(Group);
            Option.text = Group->title();
            Option.lineWidth = 1;
            Option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            Option.textAlignment = Group->alignment();
            const QRect Title = Style->subControlRect(QStyle::CC_GroupBox, &Option,
                                                      QStyle::SC_GroupBoxLabel, Group);
            EXPECT_TRUE(Group->rect().contains(Title)) << Describe(W) << " has its title cut";
        }
    }
}

// Whether W shows something of its own that a screen reader can only tell by a name: a picture,
// a swatch, a board, a table. Panels that only hold other controls, separator lines and
// controls with a text of their own do not need one.
bool ShowsSomethingUnnamed(const QWidget* W) {
    if (const auto* Label = qobject_cast<const QLabel*>(W))
        return Label->text().isEmpty() && !Label->pixmap().isNull();
    if (qobject_cast<const QAbstractButton*>(W) || qobject_cast<const QGroupBox*>(W) ||
        qobject_cast<const QAbstractScrollArea*>(W))
        return false;
    if (const auto* Frame = qobject_cast<const QFrame*>(W)) {
        const QFrame::Shape Shape = Frame->frameShape();
        if (Shape == QFrame::HLine || Shape == QFrame::VLine) return false;
        if (Shape != QFrame::NoFrame) return true; // a bordered box: a swatch, a picture, a table
    }
    // A widget that draws itself (no controls inside it) and is more than a bare panel.
    const bool Leaf = W->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    return Leaf && std::string(W->metaObject()->className()) != "QWidget";
}

// A control the player can reach, and one that shows something without a text, has a name.
void ExpectControlsNamed(QWidget& Window) {
    for (QWidget* W : ShownControls(Window)) {
        if (W->parentWidget() && qobject_cast<QAbstractScrollArea*>(W->parentWidget()))
            continue; // the parts of a list (its viewport, its bars) belong to it
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(W);
        ASSERT_NE(Accessible, nullptr) << Describe(W);
        const bool Named = !Accessible->text(QAccessible::Name).trimmed().isEmpty();
        const bool Reachable = W->focusPolicy() != Qt::NoFocus;
        EXPECT_TRUE(Named || !Reachable) << Describe(W) << " can take the focus but has no name";
        EXPECT_TRUE(Named || !ShowsSomethingUnnamed(W))
            << Describe(W) << " shows something but has no name";
    }
}

std::string Describe(QAccessibleInterface* Node) {
    return std::string(Node->object() ? Node->object()->metaObject()->className() : "?") + " \"" +
           Node->text(QAccessible::Name).toStdString() + "\"";
}

// Whether a node is read as it shows its text: a label, a frame's title, a line of a list, a
// panel that takes its frame's title.
bool ReadAsShown(const QAccessibleInterface* Node) {
    switch (Node->role()) {
    case QAccessible::StaticText:
    case QAccessible::Grouping:
    case QAccessible::ListItem:
    case QAccessible::Client: return true;
    default: return false;
    }
}

// What a screen reader reads of Node and everything under it (the menus' items included): no
// name carries a mnemonic mark; a control named by a caption (a menu item, a bar named by the
// label beside it) speaks it without the shortcut shown after a tab and without the colon;
// and no label that shows nothing, and is not described, is read as an empty one.
void ExpectReadAsShown(QAccessibleInterface* Node, int Depth = 0) {
    ASSERT_LT(Depth, 20) << "the tree does not end";
    for (int I = 0; I < Node->childCount(); ++I) {
        QAccessibleInterface* Child = Node->child(I);
        ASSERT_NE(Child, nullptr) << Describe(Node) << " child " << I;
        const QString Name = Child->text(QAccessible::Name);
        if (Child->role() == QAccessible::StaticText) {
            EXPECT_TRUE(!Name.trimmed().isEmpty() || Child->state().invisible ||
                        !Child->text(QAccessible::Description).isEmpty())
                << "an empty label is read in " << Describe(Node);
        } else {
            EXPECT_FALSE(Name.contains(QLatin1Char('&')))
                << Describe(Child) << " speaks its mnemonic mark";
        }
        if (!ReadAsShown(Child)) {
            EXPECT_FALSE(Name.contains(QLatin1Char('\t')) ||
                         Name.trimmed().endsWith(QLatin1Char(':')))
                << Describe(Child) << " speaks the shortcut or the colon of its caption";
        }
        ExpectReadAsShown(Child, Depth + 1);
    }
}

// A window is read as a window (or a dialog, or an alert), named.
void ExpectReadAsWindow(QWidget& Window) {
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(&Window);
    ASSERT_NE(Accessible, nullptr);
    const QAccessible::Role Role = Accessible->role();
    EXPECT_TRUE(Role == QAccessible::Window || Role == QAccessible::Dialog ||
                Role == QAccessible::AlertMessage)
        << "\"" << Window.windowTitle().toStdString() << "\" is read with the role "
        << qAccessibleRoleString(Role);
    EXPECT_FALSE(Accessible->text(QAccessible::Name).isEmpty())
        << "\"" << Window.windowTitle().toStdString() << "\" has no name";
    ExpectReadAsShown(Accessible);
}

// A text never runs into the window's left or right edge: a button or a label with a text keeps
// some room to each side of the window, as a layout's margin gives it.
constexpr int LeastSideRoom = 3;
void ExpectSideRoom(QWidget& Window) {
    for (QWidget* W : ShownControls(Window)) {
        const auto* Button = qobject_cast<const QAbstractButton*>(W);
        const auto* Label = qobject_cast<const QLabel*>(W);
        if (!(Button && !Button->text().isEmpty()) && !(Label && !Label->text().isEmpty()))
            continue;
        const QRect InWindow(W->mapTo(&Window, QPoint(0, 0)), W->size());
        EXPECT_GE(InWindow.left(), LeastSideRoom) << Describe(W) << " touches the left edge";
        EXPECT_LE(InWindow.right(), Window.width() - 1 - LeastSideRoom)
            << Describe(W) << " touches the right edge";
    }
}

// A message box keeps the lines as the program broke them: no line is wrapped again.
void ExpectLinesWhole(QWidget& Window) {
    if (!qobject_cast<QMessageBox*>(&Window)) return;
    auto* Label = Window.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(Label, nullptr);
    EXPECT_LE(TextWidth(Label->font(), Label->text()), Label->contentsRect().width())
        << Describe(Label) << " breaks a line of its text";
}

// With CALVETRA_WINDOW_SHOTS naming a folder, each window checked is also saved there as a
// picture, to look at. On a real display the window manager is given a moment to frame the
// window, and the picture is taken from the screen, title bar included.
void SaveShot(QWidget& Window) {
    const QString Folder = qEnvironmentVariable("CALVETRA_WINDOW_SHOTS");
    if (Folder.isEmpty()) return;
    const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
    QString Name = QString::fromStdString(Test ? Test->name() : "window");
    Name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString File = Folder + QLatin1Char('/') + Name + QStringLiteral(".png");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        Window.grab().save(File);
        return;
    }
    QTest::qWait(400);
    const QRect Frame = Window.frameGeometry().adjusted(-2, -2, 2, 2);
    Window.screen()->grabWindow(0, Frame.x(), Frame.y(), Frame.width(), Frame.height()).save(File);
}

// The whole window, its frame included, lies on its screen.
void ExpectOnScreen(QWidget& Window) {
    const QRect Screen = Window.screen()->availableGeometry();
    const QRect Frame = Window.frameGeometry();
    EXPECT_TRUE(Screen.contains(Frame))
        << "\"" << Window.windowTitle().toStdString() << "\" at " << Frame.x() << "," << Frame.y()
        << " " << Frame.width() << "x" << Frame.height() << " is not on its screen of "
        << Screen.width() << "x" << Screen.height();
}

// The access key of a caption ("&Save" gives 's'; "&&" is a plain "&"), or a null character.
QChar AccessKey(const QString& Caption) {
    for (qsizetype I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != QLatin1Char('&')) continue;
        if (Caption[I + 1] != QLatin1Char('&')) return Caption[I + 1].toLower();
        ++I;
    }
    return {};
}

// The language the windows are shown in ("" for English), for the list of access keys.
std::string ShownLanguage;

// The letters and digits no caption of a group uses as its access key, for a translator or a
// developer looking for one: every clash names them, and CALVETRA_ACCESS_KEYS=1 lists them
// for every window, menu and language the run shows.
std::string FreeAccessKeys(const std::map<QChar, QString>& Taken) {
    std::string Free;
    for (const char C : std::string_view("abcdefghijklmnopqrstuvwxyz0123456789"))
        if (!Taken.contains(QChar(QLatin1Char(C)))) Free += C;
    return Free;
}

// No two of the captions share an access key.
void ExpectKeysDistinct(const QStringList& Captions, const std::string& Where) {
    std::map<QChar, QString> Taken;
    std::vector<std::pair<QString, QString>> Clashes;
    for (const QString& Caption : Captions) {
        const QChar Key = AccessKey(Caption);
        if (Key.isNull()) continue;
        const auto [At, New] = Taken.emplace(Key, Caption);
        if (!New) Clashes.emplace_back(Caption, At->second);
    }
    for (const auto& [Caption, Other] : Clashes)
        ADD_FAILURE() << Where << ": \"" << Caption.toStdString() << "\" and \""
                      << Other.toStdString()
                      << "\" share the access key; free: " << FreeAccessKeys(Taken);
    if (qEnvironmentVariableIntValue("CALVETRA_ACCESS_KEYS") == 1) {
        std::string Used;
        for (const auto& [Key, Caption] : Taken) Used += QString(Key).toStdString();
        std::cout << "access keys [" << (ShownLanguage.empty() ? "en" : ShownLanguage) << "] "
                  << Where << ": used " << Used << ", free " << FreeAccessKeys(Taken) << "\n";
    }
}

// Within the window and within each of its menus every access key leads to one control.
void ExpectAccessKeysUnique(QWidget& Window) {
    const std::string Title =
        std::string("\"").append(Window.windowTitle().toStdString()).append("\"");
    QStringList Controls;
    for (QWidget* W : Window.findChildren<QWidget*>()) {
        if (W->window() != &Window) continue;
        if (auto* Button = qobject_cast<QAbstractButton*>(W)) Controls << Button->text();
        if (auto* Label = qobject_cast<QLabel*>(W); Label && Label->buddy())
            Controls << Label->text();
    }
    ExpectKeysDistinct(Controls, Title);
    const auto Captions = [](const QList<QAction*>& Actions) {
        QStringList Texts;
        for (const QAction* A : Actions)
            if (!A->isSeparator()) Texts << A->text();
        return Texts;
    };
    for (QMenuBar* Bar : Window.findChildren<QMenuBar*>())
        ExpectKeysDistinct(Captions(Bar->actions()), Title + " menu bar");
    for (QMenu* Menu : Window.findChildren<QMenu*>())
        ExpectKeysDistinct(Captions(Menu->actions()),
                           Title + " menu \"" + Menu->title().toStdString() + "\"");
}

void ExpectWindowFits(QWidget& Window) {
    SaveShot(Window);
    ExpectAccessKeysUnique(Window);
    ExpectOnScreen(Window);
    ExpectTextsFit(Window);
    ExpectSideRoom(Window);
    ExpectLinesWhole(Window);
    ExpectControlsNamed(Window);
    ExpectReadAsWindow(Window);
}

// ============================================================================ the windows

// Shows a window, lets its layout settle and checks it.
void ShowAndCheck(QWidget& Window) {
    Window.show();
    QCoreApplication::processEvents();
    ExpectWindowFits(Window);
    Window.hide();
}

// Runs Open (which shows a modal box and waits) and checks the box once it is up, then closes
// it the way Escape would.
void CheckModal(const std::function<void()>& Open) {
    bool Seen = false;
    QTimer::singleShot(0, [&Seen] {
        // Whatever the box does once it is up (it lays itself out again) happens first.
        QCoreApplication::sendPostedEvents();
        QWidget* Box = QApplication::activeModalWidget();
        if (!Box) return;
        Seen = true;
        ExpectWindowFits(*Box);
        if (auto* Dialog = qobject_cast<QDialog*>(Box)) Dialog->reject();
    });
    Open();
    EXPECT_TRUE(Seen) << "no box was shown";
}

// Text and Title as the program shows them: a named text in the language spoken; a text put
// together (a failure with its description) is translated already.
void MessageBox(Stage& S, const std::string& Text, const std::string& Title, MsgButtons Buttons,
                MsgIcon Icon) {
    CheckModal(
        [&] { S.Qt.MsgBox(Translated(Text.c_str()), Translated(Title.c_str()), Buttons, Icon); });
}

std::string Sorry(const char* FirstSentence) {
    return FailureText(FirstSentence, MakeError(ErrorKind::PathNotFound));
}

struct WindowCase {
    const char* Name;
    std::function<void(Stage&)> Check;
};

const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> Cases = {
        {"MainWindow",
         [](Stage& S) {
             frmGame Form(S.P);
             Form.Form_Load("");
             ShowAndCheck(Form);
         }},
        {"MainWindowTourStatus",
         [](Stage& S) {
             // A game that no full tour can complete any more, for a reason Show Why can mark:
             // the status on several lines and Show Why beside it.
             WriteBytes(Globals.IniFilePathName, "[Settings]\r\nShow Tour Status=1\r\n");
             std::string File = "10\r\n";
             for (auto [X, Y] :
                  {std::pair{0, 0}, {1, 2}, {2, 0}, {4, 1}, {2, 2}, {0, 3}, {1, 5}, {2, 7}})
                 File += std::to_string(X) + " " + std::to_string(Y) + "\r\n";
             for (int I = 8; I < 64; ++I) File += "-1 -1\r\n";
             const std::string Path = S.Folder.File("lost.knight");
             WriteBytes(Path, File);
             frmGame Form(S.P);
             Form.Form_Load(Path);
             Form.show();
             auto* Bar = Form.findChild<QStatusBar*>();
             ASSERT_NE(Bar, nullptr);
             auto* ShowWhy = Bar->findChild<QPushButton*>();
             ASSERT_NE(ShowWhy, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([&] { return ShowWhy->isVisible(); }, 10000));
             QCoreApplication::processEvents();
             if (Form.frameGeometry().height() > Form.screen()->availableGeometry().height()) {
                 // At twice the scale in a large font the board and four lines of status are
                 // taller than the whole screen: the window cannot lie on it, the rest holds.
                 ExpectTextsFit(Form);
                 ExpectSideRoom(Form);
                 ExpectControlsNamed(Form);
                 return;
             }
             ShowAndCheck(Form);
         }},
        {"PreferencesColours",
         [](Stage& S) {
             frmPreferences Form(S.G, S.W, &S.Main);
             ShowAndCheck(Form);
         }},
        {"PreferencesPictures",
         [](Stage& S) {
             Globals.UseImages = true;
             frmPreferences Form(S.G, S.W, &S.Main);
             ShowAndCheck(Form);
         }},
        {"FrameWidthInputBox",
         [](Stage& S) {
             frmPreferences Form(S.QtGame, S.W, &S.Main);
             Form.show();
             CheckModal([&] { Form.mnuImageOptionsEntry_Click(frmPreferences::EntryFrameWidth); });
         }},
        {"GameOverFullTour",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.lblMessage->setText(Tr(GameTexts::FullTourMessage));
             ShowAndCheck(Dialog);
         }},
        {"GameOverFullTourWithItsPicture",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.OfferPicture([] {});
             Dialog.lblMessage->setText(Tr(GameTexts::FullTourMessage));
             SizeAndCenterOverGame(&Dialog, &S.Main, S.P);
             ShowAndCheck(Dialog);
         }},
        {"Variant",
         [](Stage& S) {
             frmVariant Dialog(Configuration{*Variant::Make(12, 7, PresetLeaps(PieceKind::Star)),
                                             TourGoal::Closed, PresetRules(RulesPreset::Expert)},
                               S.P, &S.Main);
             ShowAndCheck(Dialog);
         }},
        {"Statistics",
         [](Stage& S) {
             // A few games of a wide board, so that every plot and the table have figures.
             // Custom rules, the longest name a configuration has.
             const std::string Key = "16x9 Zebra closed custom h0 u0 n9";
             std::vector<GameRecord> Games;
             for (int I = 1; I <= 12; ++I) {
                 GameRecord R;
                 R.Key = Key;
                 R.Filled = 10 * I;
                 R.Time = 1000 * I;
                 R.Ended = true;
                 R.EndSquare = 7 * I;
                 R.LostMove = I;
                 R.LostSquare = I;
                 Games.push_back(R);
             }
             const std::string Path = S.Folder.File(StatisticsFile::FileName);
             WriteBytes(Path, FormatStatistics(Games));
             frmStatistics Window(Path, Key, S.P, &S.Main);
             ShowAndCheck(Window);
         }},
        {"StatisticsClear",
         [](Stage& S) {
             MessageBox(
                 S,
                 TranslatedWith(
                     StatisticsTexts::ClearText,
                     {KeyDisplayName("16x9 Zebra closed custom h0 u0 n9", false).toStdString()}),
                 StatisticsTexts::ClearTitle, MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"StatisticsDamaged",
         [](Stage& S) {
             MessageBox(
                 S,
                 DamagedFileText("/home/someone/.local/share/calvetra/Statistics.dat",
                                 "/home/someone/.local/share/calvetra/Statistics.dat.damaged"),
                 SorryTitle, MsgButtons::OK, MsgIcon::Exclamation);
         }},
        {"VariantLeapsRefused",
         [](Stage& S) {
             MessageBox(S, frmVariant::BadLeapsText, frmVariant::CaptionText, MsgButtons::OK,
                        MsgIcon::Exclamation);
         }},
        {"GameOverNotMagic",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.lblMessage->setText(
                 Tr(GameTexts::FullTourMessage) + '\n' +
                 Tr(GameTexts::NotMagicLine)
                     .arg(QStringLiteral("260"),
                          QStringLiteral("260, 260, 260, 260, 260, 260, 260, 260"),
                          QStringLiteral("258, 262, 260, 260, 260, 260, 260, 260")));
             // Placed again for its text, as the game's end does.
             SizeAndCenterOverGame(&Dialog, &S.Main, S.P);
             ShowAndCheck(Dialog);
         }},
        {"GameOverHighDeadEndReplay",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.cmdScoresReplay->setText(Tr(GameTexts::ViewReplayCaption));
             Dialog.lblMessage->setText(Tr(GameTexts::HighDeadEndMessage));
             ShowAndCheck(Dialog);
         }},
        {"GameOverLowDeadEnd",
         [](Stage& S) {
             frmGameOver Dialog(S.G, &S.Main);
             Dialog.lblMessage->setText(Tr(GameTexts::LowDeadEndMessage));
             ShowAndCheck(Dialog);
         }},
        {"HighScoresWithANewEntry",
         [](Stage& S) {
             frmScores Form(S.G, &S.Main);
             Form.LoadHigh();
             Form.SendScore(40, 600, true);
             ShowAndCheck(Form);
         }},
        {"LowScores",
         [](Stage& S) {
             frmScores Form(S.G, &S.Main);
             Form.LoadLow();
             ShowAndCheck(Form);
         }},
        {"MoveNumberSquare",
         [](Stage& S) {
             const std::unique_ptr<QDialog> Form = MakeNumberSquareWindow(S.G, &S.Main);
             ShowAndCheck(*Form);
         }},
        {"HighScoresOfAnotherConfiguration",
         [](Stage& S) {
             // The longest of names: a custom piece on the largest board, custom rules.
             Configuration Long{*Variant::Make(16, 16, ParsePiece("0,3;2,2;1,4").Value),
                                TourGoal::Closed, GameRules{false, false, 7}};
             frmScores Form(S.G, &S.Main);
             Form.UseConfiguration(Long);
             Form.LoadLow();
             Form.SendScore(40, 600, false);
             ShowAndCheck(Form);
         }},
        {"MoveHistory",
         [](Stage& S) {
             frmHistory Form(S.G, &S.Main);
             Form.LoadMoveHistory();
             ShowAndCheck(Form);
         }},
        {"CommandHistory",
         [](Stage& S) {
             frmHistory Form(S.G, &S.Main);
             Form.LoadCommandHistory();
             ShowAndCheck(Form);
         }},
        {"Solve",
         [](Stage& S) {
             frmSolve Form(S.G, S.W, &S.Main);
             ShowAndCheck(Form);
         }},
        {"Replay",
         [](Stage& S) {
             frmReplay Form(S.G, &S.Main);
             ShowAndCheck(Form);
         }},
        {"ReplaySeeking",
         [](Stage& S) {
             frmReplay Form(S.G, &S.Main);
             Form.optAdvance_Click(frmReplay::Manual);
             ShowAndCheck(Form);
         }},
        {"About",
         [](Stage& S) {
             frmAbout Form(S.QtGame, &S.Main);
             ShowAndCheck(Form);
         }},
        {"Help",
         [](Stage& S) {
             const std::string Page = S.Folder.File("Calvetra.hlp");
             {
                 QFile File(QString::fromStdString(Page));
                 ASSERT_TRUE(File.open(QIODevice::WriteOnly));
                 File.write("<html><body><h1>Calvetra</h1><p>How to play.</p></body></html>");
             }
             S.Qt.ShowHelp(Page, HelpContents, "");
             ASSERT_NE(S.Qt.HelpBrowser(), nullptr);
             QWidget& Window = *S.Qt.HelpBrowser()->window();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
             ExpectWindowFits(Window);
             Window.close();
         }},
        {"YouWin",
         [](Stage& S) {
             frmWin Form(S.QtGame, &S.Main);
             Form.tmrDraw->stop();
             Form.Animating = false;
             ShowAndCheck(Form);
         }},
        // Every message box of the program.
        {"NewGameQuestion",
         [](Stage& S) {
             MessageBox(S, GameTexts::NewGameText, GameTexts::NewGameTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"RestartQuestion",
         [](Stage& S) {
             MessageBox(S, GameTexts::RestartText, GameTexts::RestartTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"ExitQuestion",
         [](Stage& S) {
             MessageBox(S, frmGame::ExitText, frmGame::ExitTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"SolveWarning",
         [](Stage& S) {
             MessageBox(S, SolveCommandTexts::WarningText, SolveCommandTexts::WarningTitle,
                        MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"SolveWarningOnAnotherBoard",
         [](Stage& S) {
             MessageBox(S, TranslatedWith(SolveCommandTexts::VariantWarningText, {"99", "24"}),
                        SolveCommandTexts::WarningTitle, MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"NoSolution",
         [](Stage& S) {
             MessageBox(S, SolveTexts::NoSolutionText, SolveTexts::NoSolutionTitle, MsgButtons::OK,
                        MsgIcon::Information);
         }},
        {"Solved",
         [](Stage& S) {
             MessageBox(S, SolveTexts::SolvedText, SolveTexts::SolvedTitle, MsgButtons::OK,
                        MsgIcon::Information);
         }},
        {"BacktrackQuestion",
         [](Stage& S) {
             MessageBox(S, SolveTexts::BacktrackText, SolveTexts::BacktrackTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"EndReplayQuestion",
         [](Stage& S) {
             MessageBox(S, ReplayTexts::EndReplayText, ReplayTexts::EndReplayTitle,
                        MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"NameMissing",
         [](Stage& S) {
             MessageBox(S, frmScores::NameMissingText, frmScores::NameMissingTitle, MsgButtons::OK,
                        MsgIcon::Exclamation);
         }},
        {"DefaultConfigurationQuestion",
         [](Stage& S) {
             MessageBox(S, frmPreferences::DefaultConfigurationQuestion,
                        frmPreferences::QuestionTitle, MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"ClearScoresQuestion",
         [](Stage& S) {
             MessageBox(S, frmPreferences::ClearScoresQuestion, frmPreferences::QuestionTitle,
                        MsgButtons::YesNo, MsgIcon::Question);
         }},
        {"OpenGameQuestion",
         [](Stage& S) {
             MessageBox(S, LoaderTexts::OpenGameText, LoaderTexts::OpenGameTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"LoadedGameIsOver",
         [](Stage& S) {
             MessageBox(S, LoaderTexts::GameOverText, LoaderTexts::GameOverTitle, MsgButtons::YesNo,
                        MsgIcon::Question);
         }},
        {"NotAGameFile",
         [](Stage& S) {
             MessageBox(S, LoaderTexts::NotAGameFileText, std::string(SorryTitle), MsgButtons::OK,
                        MsgIcon::Exclamation);
         }},
        {"OpenFailed",
         [](Stage& S) {
             MessageBox(S, Sorry(LoaderTexts::OpenFailureSentence), std::string(SorryTitle),
                        MsgButtons::OK, MsgIcon::Exclamation);
         }},
        {"SaveFailed",
         [](Stage& S) {
             MessageBox(S, Sorry(SaverTexts::SaveFailureSentence), std::string(SorryTitle),
                        MsgButtons::OK, MsgIcon::Exclamation);
         }},
        {"PrintFailed",
         [](Stage& S) {
             MessageBox(S, Sorry(ExportTexts::PrintFailureSentence), std::string(SorryTitle),
                        MsgButtons::OK, MsgIcon::Exclamation);
         }},
    };
    return Cases;
}

// A run of the table: a window, a point size of the application font (0 is the platform's
// own) and the language spoken ("" is English). English at three sizes; German, whose texts
// are the longest, Spanish and French at the platform's font and the largest.
struct FitRun {
    size_t Window;
    int Points;
    const char* Language;
};

void PrintTo(const FitRun& Run, std::ostream* Out) {
    *Out << Windows()[Run.Window].Name << " " << Run.Points << "pt " << Run.Language;
}

std::vector<FitRun> AllRuns() {
    std::vector<FitRun> Runs;
    for (size_t I = 0; I < Windows().size(); ++I) {
        for (const int Points : {0, 11, 14}) Runs.push_back({I, Points, ""});
        for (const char* Language : {"de", "es", "fr"})
            for (const int Points : {0, 14}) Runs.push_back({I, Points, Language});
    }
    return Runs;
}

class WindowFitTest : public testing::TestWithParam<FitRun> {
protected:
    void SetUp() override {
        static const QFont PlatformFont = QApplication::font();
        Saved = PlatformFont;
        QFont Font = PlatformFont;
        if (const int Points = GetParam().Points) Font.setPointSize(Points);
        QApplication::setFont(Font);
        // The catalogues as the build puts them beside the executable.
        ShownLanguage = GetParam().Language;
        ASSERT_TRUE(UseLanguage(QString::fromLatin1(GetParam().Language), CALVETRA_PROGRAM_DIR))
            << "no catalogue for " << GetParam().Language << " in " << CALVETRA_PROGRAM_DIR;
    }
    void TearDown() override {
        UseLanguage({}, {});
        QApplication::setFont(Saved);
    }
    QFont Saved;
};

// A clash names the keys still free in its group ("&&" is no access key).
TEST(AccessKeys, AClashNamesTheKeysStillFree) {
    EXPECT_NONFATAL_FAILURE(
        ExpectKeysDistinct({"&Save", "Save &As", "&Stop", "Fish && &Chips"}, "Demo"),
        "\"&Stop\" and \"&Save\" share the access key; free: bdefghijklmnopqrtuvwxyz0123456789");
    ExpectKeysDistinct({"&Save", "Save &As"}, "Demo"); // no clash, no failure
}

TEST_P(WindowFitTest, EveryTextFitsAndEveryControlHasAName) {
    const WindowCase& Case = Windows()[GetParam().Window];
    Stage S;
    Case.Check(S);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<FitRun>& Info) {
                             const FitRun& Run = Info.param;
                             std::string Name = std::string(Windows()[Run.Window].Name) + "_" +
                                                (Run.Points ? std::to_string(Run.Points) + "pt"
                                                            : std::string("PlatformFont"));
                             if (*Run.Language) Name += std::string("_") + Run.Language;
                             return Name;
                         });

// A line wider than any box may be is broken between words, and the box stays on its screen.
TEST(WindowFitMessageBox, ALineWiderThanTheScreenAllowsIsWrapped) {
    Stage S;
    QString Long;
    for (int I = 0; I < 60; ++I) Long += QStringLiteral("knight ");
    bool Seen = false;
    QTimer::singleShot(0, [&Seen] {
        QCoreApplication::sendPostedEvents();
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        Seen = true;
        auto* Label = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(Label, nullptr);
        EXPECT_LE(Box->frameGeometry().width(), Box->screen()->availableGeometry().width());
        EXPECT_TRUE(Label->wordWrap());
        EXPECT_GT(Label->height(), 2 * Label->fontMetrics().height()) << "the line is wrapped";
        EXPECT_LE(Label->heightForWidth(Label->width()), Label->height()) << "and shown whole";
        Box->reject();
    });
    S.Qt.MsgBox(Long.toStdString(), "Long", MsgButtons::OK, MsgIcon::Information);
    EXPECT_TRUE(Seen);
}

// The check itself: a button too narrow for its text, a picture and a swatch without a name and
// a window narrower than its title are each found.
TEST(WindowFitCheck, FindsACutTextUnnamedPicturesAndACutTitle) {
    QDialog Window;
    Window.setWindowTitle(QStringLiteral("A title much wider than the window it belongs to"));
    Window.setFixedSize(120, 80);
    auto* Button = new QPushButton(QStringLiteral("&A caption far too wide"), &Window);
    Button->setGeometry(4, 4, 60, 30);
    auto* Picture = new QLabel(&Window);
    QPixmap Pixels(8, 8);
    Pixels.fill(Qt::red);
    Picture->setPixmap(Pixels);
    Picture->setGeometry(70, 4, 8, 8);
    auto* Swatch = new QFrame(&Window);
    Swatch->setFrameShape(QFrame::Box);
    Swatch->setGeometry(90, 4, 20, 20);
    Window.show();
    QCoreApplication::processEvents();
    testing::TestPartResultArray Failures;
    {
        testing::ScopedFakeTestPartResultReporter Reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Failures);
        ExpectWindowFits(Window);
    }
    std::string All;
    for (int I = 0; I < Failures.size(); ++I) All += Failures.GetTestPartResult(I).message();
    EXPECT_NE(All.find("the title"), std::string::npos) << All;
    EXPECT_NE(All.find("caption far too wide\" is cut"), std::string::npos) << All;
    EXPECT_NE(All.find("QLabel \"\" shows something but has no name"), std::string::npos) << All;
    EXPECT_NE(All.find("QFrame shows something but has no name"), std::string::npos) << All;
    EXPECT_EQ(Failures.size(), 4) << All;
}

} // namespace
