// SPDX-License-Identifier: GPL-3.0-or-later
// frmPreferencesTest: the Preferences dialog on a scripted platform: what OK stores, that every
// other close leaves the file and the settings as they were, the two reset commands, the
// appearance pickers and their menus, and the mini board and swatches.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "RecordingGameWindow.h"
#include "ScriptedPlatform.h"
#include "platform/FrameAccessible.h"
#include "platform/QtColour.h"
#include "scores/ScoreList.h"
#include "settings/PreviewBoard.h"
#include "settings/SettingsModel.h"
#include "settings/frmPreferences.h"
#include "shared/CommonTexts.h"
#include "shared/ErrorCodes.h"
#include "shared/Squares.h"

namespace {

// A main window whose reload really reads the settings file, as the real one does.
class ReloadingWindow : public RecordingGameWindow {
public:
    void LoadGameSetup() override {
        RecordingGameWindow::LoadGameSetup();
        clsIniFile Ini;
        ReadGameSetup(Ini, Globals.IniFilePathName);
    }
};

// The values the dialog edits, compared as a whole.
struct Edited {
    int16_t CornerDistance, StartingPosition, StartingX, StartingY, ImagePositioning,
        HighlightingMethod;
    int32_t Light, Dark, Visited, Knight, Highlight, Frame;
    std::string LightImage, DarkImage, VisitedImage, KnightImage, HighlightImage, FrameImage,
        PreferencesFolder;
    bool UseImages, UseBorders;
    bool operator==(const Edited&) const = default;
};
Edited Snapshot() {
    const GlobalsModule& S = Globals;
    return {S.CornerDistance,
            S.StartingPosition,
            S.StartingX,
            S.StartingY,
            S.ImagePositioning,
            S.HighlightingMethod,
            S.LightColor,
            S.DarkColor,
            S.VisitedColor,
            S.KnightColor,
            S.HighlightColor,
            S.ChessboardBackgroundColor,
            S.LightImage,
            S.DarkImage,
            S.VisitedImage,
            S.KnightImage,
            S.HighlightImage,
            S.ChessboardBackgroundImage,
            S.PreferencesPreviousDirectory,
            S.UseImages,
            S.UseBorders};
}

QColor Rgb(int32_t Colour) {
    return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
}

class PreferencesTest : public testing::Test {
protected:
    TempFolder Folder;
    ScriptedPlatform P;
    ReloadingWindow W;
    GameState G{P, W};
    QWidget Main;
    std::unique_ptr<frmPreferences> Form;
    std::string Ini;

    // Popups shown by the dialog: the menu, where, and whether "Frame Width..." showed.
    struct Popup {
        QMenu* Menu;
        QPoint At;
        bool FrameWidthVisible;
    };
    std::vector<Popup> Popups;

    void SetUp() override {
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Folder.Path().string();
        Ini = IniFilePathIn(Globals.ProgramFolder);
        Globals.IniFilePathName = Ini;
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        Main.setGeometry(200, 150, 640, 480);
        Main.show();
    }
    void TearDown() override {
        Form.reset();
        P.VerifyAllShown();
        QDir::setCurrent(QDir::tempPath());
        Globals = GlobalsModule{};
    }

    // Loads the settings from the file (defaults without one) and opens the dialog.
    void Open(const std::string& FileText = {}) {
        if (!FileText.empty()) WriteBytes(Ini, FileText);
        clsIniFile Reader;
        ReadGameSetup(Reader, Ini);
        Form = std::make_unique<frmPreferences>(G, W, &Main);
        Form->PopupMenu = [this](QMenu* Menu, QPoint At) {
            auto& Entries = Menu == Form->mnuSystemColors ? Form->mnuSystemColorsEntry
                                                          : Form->mnuImageOptionsEntry;
            Popups.push_back({Menu, At, Entries[frmPreferences::EntryFrameWidth]->isVisible()});
        };
        Form->show();
        W.SetupLoads = 0;
    }

    MiniSquare* Square(int X, int Y) const { return Form->pctGrid[X * 8 + Y]; }
    SwatchBox* Swatch(int Button) const { return Form->picAppearance[Button]; }
    // The marked squares of the mini board, as indices.
    std::vector<int> Marked() const {
        std::vector<int> Result;
        for (const MiniSquare* S : Form->pctGrid)
            if (S && S->Tag == "Selected") Result.push_back(S->Index());
        return Result;
    }
    // A picture file of the given size in the test folder, in the format its name ends in.
    std::string Picture(const std::string& Name, int Width, int Height) {
        QImage Image(Width, Height, QImage::Format_RGB32);
        Image.fill(Qt::red);
        const std::string Path = Folder.File(Name);
        EXPECT_TRUE(Image.save(QString::fromStdString(Path)));
        return Path;
    }
    void UsePictures(bool On) {
        if (Form->chkUseImages->isChecked() != On)
            QTest::mouseClick(Form->chkUseImages, Qt::LeftButton);
        ASSERT_EQ(Form->chkUseImages->isChecked(), On);
    }
};

// ============================================================================ OK and closing

TEST_F(PreferencesTest, OkStoresThePreferencesKeysAndAppliesThemToTheMainWindow) {
    Open();
    Form->optHighlight[1]->setChecked(true);
    QTest::mouseClick(Square(2, 5), Qt::LeftButton);
    UsePictures(false);
    P.ExpectColor(true, 255);
    Form->cmdAppearance_Click(ButtonLight);
    Form->cmdOK_Click();

    const std::string Folder0 = Globals.ProgramFolder;
    EXPECT_EQ(ReadBytes(Ini), "[Position]\r\n"
                              "Starting Position=0\r\n"
                              "Starting X=2\r\n"
                              "Starting Y=5\r\n"
                              "[Chessboard]\r\n"
                              "Light Color=255\r\n"
                              "Dark Color=-2147483632\r\n"
                              "Visited Color=-2147483627\r\n"
                              "Knight Color=-2147483635\r\n"
                              "Light Image=Wood Light.gif\r\n"
                              "Dark Image=Wood Dark.gif\r\n"
                              "Visited Image=Wood Visited.gif\r\n"
                              "Knight Image=Wood Knight.gif\r\n"
                              "Use Images=0\r\n"
                              "Image Positioning=0\r\n"
                              "Use Borders=0\r\n"
                              "Corner Distance=240\r\n"
                              "Chessboard Background Color=-2147483633\r\n"
                              "Chessboard Background Image=Wood Chessboard.gif\r\n"
                              "[Highlight]\r\n"
                              "Highlight Color=-2147483624\r\n"
                              "Highlight Image=Wood Highlight.gif\r\n"
                              "Highlighting Method=1\r\n"
                              "[Settings]\r\n"
                              "Show Solve Warnings=1\r\n"
                              "Preferences Previous Directory=" +
                                  Folder0 + "/\r\n");
    // The new look shown once (and the settings read back once more when the dialog unloads).
    EXPECT_EQ(W.Appearances, 1);
    EXPECT_EQ(W.SetupLoads, 2);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(Globals.LightColor, 255);
    EXPECT_EQ(Globals.StartingX, 2);
    EXPECT_EQ(Globals.StartingY, 5);
    EXPECT_FALSE(Globals.UseImages);
}

TEST_F(PreferencesTest, OkWithoutChangesRewritesTheSameValuesAndKeepsOtherLines) {
    const std::string Before = "[Settings]\r\n"
                               "Left=300\r\n"
                               "Show Solve Warnings=0\r\n"
                               "Preferences Previous Directory=/pictures/\r\n"
                               "[Position]\r\n"
                               "Starting Position=2\r\n"
                               "Starting X=6\r\n"
                               "Starting Y=1\r\n"
                               "[Replay]\r\n"
                               "Advance Speed=7\r\n";
    Open(Before);
    Form->cmdOK_Click();
    const std::string After = ReadBytes(Ini);
    EXPECT_EQ(After.rfind(Before.substr(0, Before.find("[Position]")), 0), 0u)
        << "the settings section keeps its lines and values:\n"
        << After;
    for (const char* Line : {"Starting Position=2\r\n", "Starting X=6\r\n", "Starting Y=1\r\n",
                             "Advance Speed=7\r\n", "Show Solve Warnings=0\r\n"})
        EXPECT_NE(After.find(Line), std::string::npos) << Line << "\n" << After;
    EXPECT_EQ(Globals.StartingPosition, 2);
    EXPECT_FALSE(Globals.ShowSolveWarnings);
}

// Every close but OK discards the dialog's changes, in memory and in the file.
struct CloseCase {
    const char* Name;
    void (*Close)(frmPreferences&);
};
void PrintTo(const CloseCase& C, std::ostream* Out) { *Out << C.Name; }
class CloseWithoutOk : public PreferencesTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithoutOk, LeavesTheFileAndTheSettingsAsBefore) {
    const std::string FileText = "[Chessboard]\r\n"
                                 "Light Color=255\r\n"
                                 "Corner Distance=300\r\n"
                                 "Use Images=0\r\n";
    Open(FileText);
    const Edited Before = Snapshot();
    const std::string NewPicture = Picture("new.bmp", 10, 10);

    P.ExpectColor(true, 65280);
    Form->cmdAppearance_Click(ButtonLight);
    Form->cmdAppearance_MouseUp(ButtonDark, 2);
    Form->mnuSystemColorsEntry_Click(1);
    P.ExpectInputBox("Enter the frame width (in pixels).\r\nValid numbers are between 0 and 100."
                     "\r\nThe default value is 16.",
                     "Frame Width", "50");
    Form->mnuSystemColorsEntry_Click(frmPreferences::EntryFrameWidth);
    Form->mnuSystemColorsEntry_Click(frmPreferences::EntryBorders);
    UsePictures(true);
    Form->mnuImageOptionsEntry_Click(frmPreferences::EntryCentre);
    P.ExpectOpen(NewPicture);
    Form->cmdAppearance_Click(ButtonKnight);
    QTest::mouseClick(Square(4, 4), Qt::LeftButton);
    ASSERT_NE(Snapshot(), Before) << "the pickers changed the settings in memory";

    GetParam().Close(*Form);
    QCoreApplication::processEvents();

    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(W.SetupLoads, 1);
    EXPECT_EQ(W.Appearances, 0);
    EXPECT_EQ(ReadBytes(Ini), FileText);
    EXPECT_TRUE(Snapshot() == Before);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, CloseWithoutOk,
    testing::Values(
        CloseCase{"Cancel",
                  [](frmPreferences& F) { QTest::mouseClick(F.cmdCancel, Qt::LeftButton); }},
        CloseCase{"Escape", [](frmPreferences& F) { QTest::keyClick(&F, Qt::Key_Escape); }},
        CloseCase{"CloseBox", [](frmPreferences& F) { F.close(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ============================================================================ the two questions

TEST_F(PreferencesTest, OkWhenTheSettingsCannotBeWrittenIsToldOnceAndStillCloses) {
    Open();
    ASSERT_TRUE(std::filesystem::create_directory(Ini)); // a folder in the file's place
    P.ExpectMsgBox(FileFailureText(CommonTexts::SettingsNotSavedSentence, Ini,
                                   MakeError(ErrorKind::PathFileAccessError)),
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    Form->cmdOK_Click();
    P.VerifyAllShown();
    EXPECT_EQ(Form->result(), QDialog::Accepted);
}

TEST_F(PreferencesTest, DefaultConfigurationAskedYesDeletesTheFileAndRefillsTheDialog) {
    Open("[Chessboard]\r\nLight Color=255\r\nUse Images=0\r\n[Position]\r\nStarting X=3\r\n");
    const auto Squares = Form->pctGrid;
    P.ExpectQuestion("Are you sure you want to restore the default configuration?", "Calvetra",
                     true);
    QTest::mouseClick(Form->cmdDefaultConfiguration, Qt::LeftButton);

    EXPECT_FALSE(std::filesystem::exists(Ini));
    EXPECT_EQ(W.SetupLoads, 1);
    EXPECT_EQ(W.Appearances, 1);
    EXPECT_TRUE(Form->isVisible()) << "the dialog stays open";
    EXPECT_EQ(Globals.LightColor, SystemColorValue(22));
    EXPECT_EQ(Swatch(ButtonLight)->BackColor(), SystemColorValue(22));
    EXPECT_TRUE(Form->chkUseImages->isChecked());
    EXPECT_EQ(Form->cmdAppearance[ButtonLight]->text(), "&Light Image...");
    EXPECT_EQ(Form->pctGrid, Squares) << "the mini board's squares stay in place";
    EXPECT_EQ(Marked(), std::vector<int>{0});

    // Closing without OK keeps the defaults: there is no file to restore from.
    Form->cmdCancel_Click();
    EXPECT_FALSE(std::filesystem::exists(Ini));
    EXPECT_EQ(Globals.LightColor, SystemColorValue(22));
    EXPECT_EQ(Globals.StartingX, 0);

    // Asked again with no file there, it reloads the defaults all the same.
    Open();
    P.ExpectQuestion("Are you sure you want to restore the default configuration?", "Calvetra",
                     true);
    Form->cmdDefaultConfiguration_Click();
    EXPECT_EQ(W.SetupLoads, 1);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(PreferencesTest, AnsweringNoChangesNothing) {
    const std::string FileText = "[Chessboard]\r\nLight Color=255\r\n";
    Open(FileText);
    const std::string Scores = ScoreFilePathName(Globals.ProgramFolder);
    WriteBytes(Scores, "scores");
    P.ExpectQuestion("Are you sure you want to restore the default configuration?", "Calvetra",
                     false);
    Form->cmdDefaultConfiguration_Click();
    P.ExpectQuestion("Are you sure you want to clear the score lists?", "Calvetra", false);
    QTest::mouseClick(Form->cmdClearScores, Qt::LeftButton);

    EXPECT_EQ(ReadBytes(Ini), FileText);
    EXPECT_EQ(Globals.LightColor, 255);
    EXPECT_EQ(ReadBytes(Scores), "scores");
    EXPECT_EQ(W.SetupLoads, 0);
    EXPECT_EQ(W.Appearances, 0);
}

TEST_F(PreferencesTest, ClearScoreListsAskedYesDeletesTheScoreFileAndIsSilentWithoutOne) {
    Open();
    const std::string Scores = ScoreFilePathName(Globals.ProgramFolder);
    WriteBytes(Scores, "scores");
    P.ExpectQuestion("Are you sure you want to clear the score lists?", "Calvetra", true);
    Form->cmdClearScores_Click();
    EXPECT_FALSE(std::filesystem::exists(Scores));

    P.ExpectQuestion("Are you sure you want to clear the score lists?", "Calvetra", true);
    Form->cmdClearScores_Click(); // nothing to delete: no message
    EXPECT_TRUE(Form->isVisible());
}

// With lists of other boards, pieces, goals or rules the question says that they go too, and
// Yes clears every list; No keeps them all.
TEST_F(PreferencesTest, ClearScoreListsWithOtherConfigurationsAsksForAllAndClearsAll) {
    Open();
    const std::string Scores = ScoreFilePathName(Globals.ProgramFolder);
    const std::string Others = ConfigurationScoreFilePathName(Globals.ProgramFolder);
    clsIniFile IniFile;
    const Configuration SixExpert{*Variant::Make(6, 6, PresetLeaps(PieceKind::Knight)),
                                  TourGoal::Closed, PresetRules(RulesPreset::Expert)};
    ASSERT_TRUE(SaveScore(IniFile, Scores, {40, 100, true, "Ann"}));
    ASSERT_TRUE(SaveScore(IniFile, ScoreListPlaceOf(SixExpert, Globals.ProgramFolder),
                          {36, 100, true, "Bo"}));
    const char* AllQuestion = "Are you sure you want to clear the score lists of every board, "
                              "piece, goal and rules?";
    P.ExpectQuestion(AllQuestion, "Calvetra", false);
    Form->cmdClearScores_Click();
    EXPECT_TRUE(std::filesystem::exists(Scores));
    EXPECT_TRUE(std::filesystem::exists(Others));

    P.ExpectQuestion(AllQuestion, "Calvetra", true);
    Form->cmdClearScores_Click();
    EXPECT_FALSE(std::filesystem::exists(Scores));
    EXPECT_FALSE(std::filesystem::exists(Others));
    // Nothing but the default's lists again: the question is the one it always was.
    ASSERT_TRUE(SaveScore(IniFile, Scores, {40, 100, true, "Ann"}));
    P.ExpectQuestion("Are you sure you want to clear the score lists?", "Calvetra", true);
    Form->cmdClearScores_Click();
    EXPECT_FALSE(std::filesystem::exists(Scores));
}

// The files may be links to files kept elsewhere (shared between two setups): both commands
// clear the file the program uses and keep the links, and the next write recreates it there.
TEST_F(PreferencesTest, BothResetsClearTheFilesLinksNameAndKeepTheLinks) {
    Open();
    TempFolder Shared;
    const std::string Scores = ScoreFilePathName(Globals.ProgramFolder);
    const std::string SharedScores = Shared.File("Scores.dat");
    const std::string SharedIni = Shared.File("Calvetra.ini");
    WriteBytes(SharedScores, "[High Scores]\r\nName 1=Ann\r\n");
    WriteBytes(SharedIni, "[Chessboard]\r\nLight Color=255\r\n");
    std::filesystem::remove(Ini);
    std::filesystem::create_symlink(SharedScores, Scores);
    std::filesystem::create_symlink(SharedIni, Ini);

    P.ExpectQuestion("Are you sure you want to clear the score lists?", "Calvetra", true);
    Form->cmdClearScores_Click();
    P.ExpectQuestion("Are you sure you want to restore the default configuration?", "Calvetra",
                     true);
    Form->cmdDefaultConfiguration_Click();
    EXPECT_EQ(Globals.LightColor, SystemColorValue(22));
    for (const std::string& Link : {Scores, Ini}) {
        EXPECT_TRUE(std::filesystem::is_symlink(Link)) << Link;
        EXPECT_FALSE(std::filesystem::exists(Link)) << Link << " names no file now";
    }

    clsIniFile IniFile;
    ASSERT_TRUE(SaveScore(IniFile, Scores, {40, 100, true, "Bea"}));
    EXPECT_TRUE(std::filesystem::is_symlink(Scores));
    const ScoreListRead High = ReadScoreList(IniFile, SharedScores, ScoreFile::HighSection);
    EXPECT_EQ(High.Rows[0].Name, "Bea");
    EXPECT_EQ(High.Rows[1].Name, "") << "the cleared list held no one else";
}

// ============================================================================ colour pickers

TEST_F(PreferencesTest, ColourButtonsStoreTheChosenColourEvenBlack) {
    struct Case {
        int Button;
        int32_t GlobalsModule::*Colour;
        bool Recolours; // the mini board follows
    };
    const Case Cases[] = {{ButtonLight, &GlobalsModule::LightColor, true},
                          {ButtonDark, &GlobalsModule::DarkColor, true},
                          {ButtonVisited, &GlobalsModule::VisitedColor, false},
                          {ButtonKnight, &GlobalsModule::KnightColor, true},
                          {ButtonHighlight, &GlobalsModule::HighlightColor, false},
                          {ButtonFrame, &GlobalsModule::ChessboardBackgroundColor, true}};
    Open("[Chessboard]\r\nUse Images=0\r\n");
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Button);
        const int32_t Old = Globals.*C.Colour;
        const size_t Shown = P.History.size();
        P.ExpectColor(true, 0);
        QTest::mouseClick(Form->cmdAppearance[C.Button], Qt::LeftButton);
        ASSERT_EQ(P.History.size(), Shown + 1);
        EXPECT_EQ(P.History.back().Text, std::to_string(Old)) << "starts from the current colour";
        EXPECT_EQ(Globals.*C.Colour, 0);
        EXPECT_EQ(Swatch(C.Button)->BackColor(), 0);
    }
    // Light, dark and knight are black now: the mini board shows them.
    EXPECT_EQ(Square(1, 0)->BackColor(), 0);
    EXPECT_EQ(Square(2, 0)->BackColor(), 0);
    EXPECT_EQ(Square(0, 0)->BackColor(), 0);

    // A cancelled colour dialog keeps the colour.
    Globals.LightColor = 4242;
    P.ExpectColor(false);
    Form->cmdAppearance_Click(ButtonLight);
    EXPECT_EQ(Globals.LightColor, 4242);
    EXPECT_EQ(Swatch(ButtonLight)->BackColor(), 0);
}

TEST_F(PreferencesTest, RightClickOpensSystemColorsBelowTheButtonAndStoresTheChoice) {
    Open("[Chessboard]\r\nUse Images=0\r\n");
    const int32_t Before = Square(1, 0)->BackColor();
    QTest::mouseClick(Form->cmdAppearance[ButtonLight], Qt::RightButton);
    ASSERT_EQ(Popups.size(), 1u);
    EXPECT_EQ(Popups[0].Menu, Form->mnuSystemColors);
    const QPushButton* Light = Form->cmdAppearance[ButtonLight];
    EXPECT_EQ(Popups[0].At, Light->mapTo(Form.get(), QPoint(0, Light->height())));
    EXPECT_FALSE(Popups[0].FrameWidthVisible);
    EXPECT_EQ(Form->MenuTarget, ButtonLight);

    Form->mnuSystemColorsEntry[1]->trigger(); // "Desktop"
    EXPECT_EQ(Globals.LightColor, -2147483647);
    EXPECT_EQ(Swatch(ButtonLight)->BackColor(), -2147483647);
    EXPECT_EQ(Square(1, 0)->BackColor(), Before) << "the mini board is not recoloured";

    // The frame button's menu shows "Frame Width..." only while it is open.
    Form->cmdAppearance_MouseUp(ButtonFrame, 2);
    ASSERT_EQ(Popups.size(), 2u);
    EXPECT_TRUE(Popups[1].FrameWidthVisible);
    EXPECT_FALSE(Form->mnuSystemColorsEntry[frmPreferences::EntryFrameWidth]->isVisible());
    Form->mnuSystemColorsEntry_Click(15);
    EXPECT_EQ(Globals.ChessboardBackgroundColor, SystemColorValue(15));

    // Other buttons than the right one, and the separators and Cancel, do nothing.
    Form->cmdAppearance_MouseUp(ButtonDark, 1);
    Form->cmdAppearance_MouseUp(ButtonDark, 4);
    EXPECT_EQ(Popups.size(), 2u);
    const Edited Now = Snapshot();
    for (int Index : {25, 50, 100, 101}) Form->mnuSystemColorsEntry_Click(Index);
    EXPECT_TRUE(Snapshot() == Now);

    // In picture mode the right click opens the picture options.
    UsePictures(true);
    Form->cmdAppearance_MouseUp(ButtonHighlight, 2);
    ASSERT_EQ(Popups.size(), 3u);
    EXPECT_EQ(Popups[2].Menu, Form->mnuImageOptions);
    EXPECT_EQ(Form->MenuTarget, ButtonHighlight);
}

TEST_F(PreferencesTest, OnlyThePlusKeysAndTheMenuKeyOpenThePopup) {
    struct Case {
        int KeyCode, Shift;
        bool Opens;
    };
    const Case Cases[] = {{187, 1, true}, {187, 0, false}, {187, 3, false}, {107, 0, true},
                          {93, 0, true},  {16, 1, false},  {65, 1, false},  {107, 1, true}};
    Open();
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.KeyCode << " shift " << C.Shift);
        const size_t Before = Popups.size();
        Form->cmdAppearance_KeyUp(ButtonDark, C.KeyCode, C.Shift);
        EXPECT_EQ(Popups.size(), Before + (C.Opens ? 1 : 0));
    }
    // The real keys reach the handler.
    Popups.clear();
    QTest::keyRelease(Form->cmdAppearance[ButtonVisited], Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyRelease(Form->cmdAppearance[ButtonVisited], Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyRelease(Form->cmdAppearance[ButtonVisited], Qt::Key_Equal);
    EXPECT_EQ(Popups.size(), 2u);
    EXPECT_EQ(Form->MenuTarget, ButtonVisited);
}

// ============================================================================ picture menu

TEST_F(PreferencesTest, FrameWidthIsAskedInPixelsUntilTheAnswerIsInRange) {
    struct Case {
        std::vector<std::string> Answers;
        int16_t Expected;
    };
    const Case Cases[] = {{{"16"}, 240},
                          {{"100"}, 1500},
                          {{"101", "-1", "2"}, 30},
                          {{"no number"}, 0},
                          {{""}, 777},
                          {{"101", ""}, 777},
                          {{"3.5"}, 52},
                          {{"99999999999999999999"}, 777},
                          {{std::string(400, '9'), "2.5"}, 38}};
    const std::string Prompt = "Enter the frame width (in pixels).\r\nValid numbers are between "
                               "0 and 100.\r\nThe default value is 16.";
    Open();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Answers.front());
        Globals.CornerDistance = 777;
        for (const std::string& A : C.Answers) P.ExpectInputBox(Prompt, "Frame Width", A);
        // An answer out of range or too large for a number forever asks again: end with "".
        if (C.Expected == 777 && C.Answers.back() != "")
            P.ExpectInputBox(Prompt, "Frame Width", "");
        Form->mnuImageOptionsEntry_Click(frmPreferences::EntryFrameWidth);
        P.VerifyAllShown();
        EXPECT_EQ(Globals.CornerDistance, C.Expected);
    }
}

TEST_F(PreferencesTest, FrameWidthFollowsTheScreensTwipsPerPixel) {
    P.TwipsY = 12;
    Open();
    P.ExpectInputBox("Enter the frame width (in pixels).\r\nValid numbers are between 0 and 125."
                     "\r\nThe default value is 20.",
                     "Frame Width", "16");
    Form->mnuSystemColorsEntry_Click(frmPreferences::EntryFrameWidth);
    EXPECT_EQ(Globals.CornerDistance, 192);
}

TEST_F(PreferencesTest, BordersToggleAndBothMenusShowTheSameCheck) {
    Open();
    const bool First = Globals.UseBorders;
    for (int Round = 1; Round <= 2; ++Round) {
        if (Round == 1)
            Form->mnuImageOptionsEntry[frmPreferences::EntryBorders]->trigger();
        else
            Form->mnuSystemColorsEntry[frmPreferences::EntryBorders]->trigger();
        EXPECT_EQ(Globals.UseBorders, Round == 1 ? !First : First);
        EXPECT_EQ(Form->mnuImageOptionsEntry[frmPreferences::EntryBorders]->isChecked(),
                  Globals.UseBorders);
        EXPECT_EQ(Form->mnuSystemColorsEntry[frmPreferences::EntryBorders]->isChecked(),
                  Globals.UseBorders);
    }
}

TEST_F(PreferencesTest, CentredPicturesKeepTheirSizeExceptTheFramePicture) {
    const std::string Big = Picture("big.bmp", 40, 30);
    Picture("small.bmp", 8, 6);
    Open("[Chessboard]\r\nLight Image=" + Big +
         "\r\nDark Image=small.bmp\r\n"
         "Chessboard Background Image=small.bmp\r\n");
    ASSERT_EQ(Swatch(ButtonLight)->Picture().size(), QSize(40, 30));
    ASSERT_EQ(Swatch(ButtonDark)->Picture().size(), QSize(8, 6)) << "a relative name is found in "
                                                                    "the program's folder";
    const QSize Inner = Swatch(ButtonLight)->InnerSize();
    for (int B = 0; B < AppearanceButtons; ++B)
        EXPECT_EQ(Swatch(B)->ImageRect(), QRect(QPoint(0, 0), Inner)) << "stretched " << B;

    Form->mnuImageOptionsEntry[frmPreferences::EntryCentre]->trigger();
    EXPECT_EQ(Globals.ImagePositioning, 1);
    EXPECT_TRUE(Form->mnuImageOptionsEntry[frmPreferences::EntryCentre]->isChecked());
    EXPECT_FALSE(Form->mnuImageOptionsEntry[frmPreferences::EntryStretch]->isChecked());
    const QRect Light = Swatch(ButtonLight)->ImageRect();
    EXPECT_EQ(Light.size(), QSize(40, 30));
    EXPECT_EQ(Light.left(), Inner.width() / 2 - 20);
    EXPECT_EQ(Light.top(), Inner.height() / 2 - 15);
    EXPECT_LT(Light.left(), 0) << "a larger picture is cut off on both sides";
    EXPECT_EQ(Swatch(ButtonDark)->ImageRect(),
              QRect(Inner.width() / 2 - 4, Inner.height() / 2 - 3, 8, 6));
    EXPECT_FALSE(Swatch(ButtonDark)->ImageStretched());
    EXPECT_EQ(Swatch(ButtonFrame)->ImageRect(), QRect(QPoint(0, 0), Inner));
    EXPECT_TRUE(Swatch(ButtonFrame)->ImageStretched());
    // The picture is cut off at the inside of the swatch: its 1-pixel frame stays whole.
    const QImage Shown = Swatch(ButtonLight)->grab().toImage();
    const QColor FrameColour = Swatch(ButtonLight)->palette().color(QPalette::WindowText);
    const int Wide = Shown.width(), High = Shown.height();
    for (const QPoint At : {QPoint(0, High / 2), QPoint(Wide - 1, High / 2), QPoint(Wide / 2, 0),
                            QPoint(Wide / 2, High - 1), QPoint(0, 0)})
        EXPECT_EQ(Shown.pixelColor(At), FrameColour) << At.x() << "," << At.y();
    EXPECT_EQ(Shown.pixelColor(Wide / 2, High / 2), QColor(Qt::red));

    Form->mnuImageOptionsEntry_Click(frmPreferences::EntryStretch);
    EXPECT_EQ(Globals.ImagePositioning, 0);
    EXPECT_TRUE(Form->mnuImageOptionsEntry[frmPreferences::EntryStretch]->isChecked());
    EXPECT_FALSE(Form->mnuImageOptionsEntry[frmPreferences::EntryCentre]->isChecked());
    EXPECT_EQ(Swatch(ButtonLight)->ImageRect(), QRect(QPoint(0, 0), Inner));
}

// ============================================================================ picture files

TEST_F(PreferencesTest, PictureButtonsOpenTheImageDialogAndStoreTheFile) {
    const std::string Chosen = Picture("chosen.png", 12, 9);
    const std::string Broken = Folder.File("broken.gif");
    WriteBytes(Broken, "not a picture");
    Open("[Settings]\r\nPreferences Previous Directory=/start/here/\r\n");
    UsePictures(true);
    EXPECT_EQ(Form->cmdAppearance[ButtonKnight]->text(), "&Knight Image...");

    P.ExpectOpen(Chosen);
    QTest::mouseClick(Form->cmdAppearance[ButtonKnight], Qt::LeftButton);
    const FileDialogRequest& Asked = P.History.back().Request;
    EXPECT_EQ(Asked.InitialDir, "/start/here/");
    EXPECT_EQ(Asked.FileName, "");
    EXPECT_EQ(Asked.Flags, 6148u);
    EXPECT_EQ(Asked.Filter,
              "All Readable Images|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; "
              "*.cur|Web Images (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|PNG Images "
              "(*.png)|*.png|Icons (*.ico;*.cur)|*.ico; *.cur|Windows Images "
              "(*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|All Files (*.*)|*.*");
    EXPECT_EQ(Globals.KnightImage, Chosen);
    EXPECT_EQ(Swatch(ButtonKnight)->Picture().size(), QSize(12, 9));
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, Folder.Path().string() + "/");

    // A file that is no picture: the name is dropped, the swatch keeps its picture.
    P.ExpectOpen(Broken);
    Form->cmdAppearance_Click(ButtonKnight);
    EXPECT_EQ(Globals.KnightImage, "");
    EXPECT_EQ(Swatch(ButtonKnight)->Picture().size(), QSize(12, 9));

    // Cancelled: nothing changes, the folder neither.
    Globals.PreferencesPreviousDirectory = "/kept/";
    Globals.LightImage = "Wood Light.gif";
    P.ExpectOpen("");
    Form->cmdAppearance_Click(ButtonLight);
    EXPECT_EQ(Globals.LightImage, "Wood Light.gif");
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, "/kept/");
}

TEST_F(PreferencesTest, SwitchingPictureModeOffAndOnReloadsThePicturesNotYetStored) {
    const std::string Chosen = Picture("chosen.bmp", 12, 9);
    Open("[Chessboard]\r\nUse Images=0\r\n");
    EXPECT_EQ(Form->cmdAppearance[ButtonFrame]->text(), "&Frame Color...");
    for (int B = 0; B < AppearanceButtons; ++B) EXPECT_FALSE(Swatch(B)->ImageVisible()) << B;
    UsePictures(true);
    P.ExpectOpen(Chosen);
    Form->cmdAppearance_Click(ButtonVisited);
    UsePictures(false);
    EXPECT_FALSE(Swatch(ButtonVisited)->ImageVisible());
    EXPECT_TRUE(Swatch(ButtonVisited)->Picture().isNull());
    EXPECT_EQ(Form->cmdAppearance[ButtonVisited]->text(), "&Visited Color...");
    UsePictures(true);
    EXPECT_TRUE(Swatch(ButtonVisited)->ImageVisible());
    EXPECT_EQ(Swatch(ButtonVisited)->Picture().size(), QSize(12, 9));
    EXPECT_FALSE(Globals.UseImages) << "the setting itself changes only on OK";
}

// The captions change between colours and pictures; the buttons ask the layout for the same
// width in both, so the dialog and its buttons stay where they were.
TEST_F(PreferencesTest, SwitchingPictureModeLeavesTheDialogAndItsButtonsWhereTheyWere) {
    const QFont Platform = QApplication::font();
    const auto Asked = [](const QPushButton* Button) {
        return std::max(Button->minimumWidth(), Button->sizeHint().width());
    };
    for (const int Points : {0, 11, 14}) {
        SCOPED_TRACE(testing::Message() << Points << " points");
        QFont Font = Platform;
        if (Points) Font.setPointSize(Points);
        QApplication::setFont(Font);
        Open("[Chessboard]\r\nUse Images=0\r\n");
        QCoreApplication::processEvents();
        const QSize Size = Form->size();
        std::vector<int> Widths;
        for (const QPushButton* Button : Form->cmdAppearance) Widths.push_back(Asked(Button));
        for (const bool On : {true, false}) {
            UsePictures(On);
            QCoreApplication::processEvents();
            EXPECT_EQ(Form->size(), Size) << "pictures " << On;
            for (int B = 0; B < AppearanceButtons; ++B)
                EXPECT_EQ(Asked(Form->cmdAppearance[B]), Widths[B])
                    << Form->cmdAppearance[B]->text().toStdString();
        }
        Form.reset();
    }
    QApplication::setFont(Platform);
}

// ============================================================================ mini board

TEST_F(PreferencesTest, MiniBoardShowsLightDarkAndTheMarkedSquareInTheKnightColour) {
    Open("[Chessboard]\r\nLight Color=255\r\nDark Color=65280\r\nKnight Color=16711680\r\n"
         "[Position]\r\nStarting X=3\r\nStarting Y=2\r\n");
    EXPECT_EQ(Marked(), std::vector<int>{3 * 8 + 2});
    for (int X = 0; X < 8; ++X)
        for (int Y = 0; Y < 8; ++Y) {
            const int32_t Expected = X == 3 && Y == 2 ? 16711680 : (X + Y) % 2 ? 255 : 65280;
            EXPECT_EQ(Square(X, Y)->BackColor(), Expected) << X << "," << Y;
        }
    EXPECT_EQ(Square(0, 0)->BackColor(), 65280) << "the top-left square is dark";
    EXPECT_EQ(Square(1, 0)->geometry().topLeft() - Square(0, 0)->geometry().topLeft(),
              QPoint(Square(0, 0)->width(), 0))
        << "columns run across";

    // A system colour is painted in the user's current colour of that index.
    Globals.LightColor = SystemColorValue(22);
    Form->ReColorChessboard();
    const QImage Painted = Square(1, 0)->grab().toImage();
    EXPECT_EQ(Painted.pixelColor(Painted.width() / 2, Painted.height() / 2),
              Rgb(P.SystemColor(22)));
    const QImage Swatched = Swatch(ButtonDark)->grab().toImage();
    EXPECT_EQ(Swatched.pixelColor(Swatched.width() / 2, Swatched.height() / 2), Rgb(65280))
        << "with no picture loaded the swatch shows its colour";
}

TEST_F(PreferencesTest, ClickingASquareMarksItAndSelectsAbovePosition) {
    Open("[Position]\r\nStarting Position=2\r\n");
    ASSERT_TRUE(Form->optPosition[2]->isChecked());
    QTest::mouseClick(Square(6, 3), Qt::LeftButton);
    EXPECT_TRUE(Form->optPosition[0]->isChecked());
    EXPECT_EQ(Marked(), std::vector<int>{6 * 8 + 3});
    EXPECT_EQ(Square(6, 3)->BackColor(), Globals.KnightColor);
    EXPECT_EQ(Square(0, 0)->BackColor(), Globals.DarkColor) << "the old mark is cleared";
    Form->cmdOK_Click();
    EXPECT_EQ(Globals.StartingPosition, 0);
    EXPECT_EQ(Globals.StartingX, 6);
    EXPECT_EQ(Globals.StartingY, 3);
}

TEST_F(PreferencesTest, AScreenReaderHearsWhichSquareIsMarked) {
    Open();
    // The squares are the options of a group named for the board; the marked one is chosen.
    const auto Described = [this] {
        std::vector<std::string> Said;
        for (MiniSquare* S : Form->pctGrid) {
            if (!S) continue;
            QAccessibleInterface* Square = QAccessible::queryAccessibleInterface(S);
            EXPECT_EQ(Square->role(), QAccessible::RadioButton);
            EXPECT_EQ(Square->parent()->role(), QAccessible::Grouping);
            EXPECT_EQ(Square->parent()->text(QAccessible::Name), "Starting square board");
            if (Square->state().checked)
                Said.push_back(Square->text(QAccessible::Name).toStdString() + " chosen");
        }
        return Said;
    };
    EXPECT_EQ(Described(), std::vector<std::string>{"A8 chosen"});
    QTest::mouseClick(Square(6, 3), Qt::LeftButton);
    EXPECT_EQ(Described(), std::vector<std::string>{"G5 chosen"});
    QTest::keyRelease(Square(6, 3), Qt::Key_Up);
    EXPECT_EQ(Described(), std::vector<std::string>{"G6 chosen"});

    // The keyboard focus goes with the mark, so the square read out is the marked one.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Square(6, 2)->setFocus();
    QTest::keyRelease(Square(6, 2), Qt::Key_Right);
    EXPECT_EQ(Described(), std::vector<std::string>{"H6 chosen"});
    EXPECT_EQ(QApplication::focusWidget(), Square(7, 2));
}

// A screen reader takes a frame whose only child bears its own name for layout and never
// speaks its caption; the inner panel has no name of its own.
TEST_F(PreferencesTest, FramesAreGroupsNamedByTheirCaption) {
    InstallFrameAccessibility();
    Open();
    for (QGroupBox* Frame : {Form->fraPosition, Form->fraChessboard, Form->fraHighlight}) {
        QAccessibleInterface* Group = QAccessible::queryAccessibleInterface(Frame);
        ASSERT_EQ(Group->childCount(), 1);
        EXPECT_EQ(Group->text(QAccessible::Name).toStdString(), Frame->title().toStdString());
        EXPECT_TRUE(Group->child(0)->text(QAccessible::Name).isEmpty())
            << Frame->title().toStdString();
    }
}

TEST_F(PreferencesTest, ColourButtonsAreSpokenWithTheirColour) {
    Open("[Chessboard]\r\nUse Images=0\r\n");
    const auto Spoken = [this](int Button) {
        return QAccessible::queryAccessibleInterface(Form->cmdAppearance[Button])
            ->text(QAccessible::Name)
            .toStdString();
    };
    Globals.LightColor = 240 + 256 * 217 + 65536 * 181;
    P.ExpectColor(true, Globals.LightColor);
    Form->cmdAppearance_Click(ButtonLight);
    EXPECT_EQ(Spoken(ButtonLight), "Light Color: red 240, green 217, blue 181");
    Form->cmdAppearance_MouseUp(ButtonLight, 2);
    Form->mnuSystemColorsEntry[1]->trigger(); // "Desktop"
    EXPECT_EQ(Spoken(ButtonLight), "Light Color: Desktop");
    UsePictures(true);
    EXPECT_EQ(Spoken(ButtonLight), "Light Image...") << "a picture button is its caption";
}

TEST_F(PreferencesTest, KeysMoveTheSelectionWithinTheBoard) {
    struct Case {
        int FromX, FromY, KeyCode, ToX, ToY;
    };
    const Case Cases[] = {
        {3, 5, 36, 0, 5},  {3, 5, 35, 7, 5},  {3, 5, 33, 3, 0},  {3, 5, 34, 3, 7}, {3, 5, 39, 4, 5},
        {3, 5, 102, 4, 5}, {3, 5, 37, 2, 5},  {3, 5, 100, 2, 5}, {3, 5, 40, 3, 6}, {3, 5, 98, 3, 6},
        {3, 5, 38, 3, 4},  {3, 5, 104, 3, 4}, {7, 2, 35, 7, 2},  {7, 2, 39, 7, 2}, {0, 2, 36, 0, 2},
        {0, 2, 37, 0, 2},  {4, 0, 33, 4, 0},  {4, 0, 38, 4, 0},  {4, 7, 34, 4, 7}, {4, 7, 40, 4, 7},
        {3, 5, 65, 3, 5},
    };
    Open();
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.FromX << "," << C.FromY << " key " << C.KeyCode);
        Form->SetupLittleChessboard(C.FromX * 8 + C.FromY);
        Form->optPosition[2]->setChecked(true);
        Form->pctGrid_KeyUp(C.KeyCode, 0);
        EXPECT_EQ(Marked(), std::vector<int>{C.ToX * 8 + C.ToY});
        EXPECT_EQ(Form->SelectedX, C.ToX);
        EXPECT_EQ(Form->SelectedY, C.ToY);
        const bool Moved = C.ToX != C.FromX || C.ToY != C.FromY;
        EXPECT_EQ(Form->optPosition[0]->isChecked(), Moved);
    }
    // The real keys, on whichever square has the focus.
    Form->SetupLittleChessboard(2 * 8 + 2);
    QTest::keyRelease(Square(5, 5), Qt::Key_Right);
    QTest::keyRelease(Square(5, 5), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(Marked(), std::vector<int>{3 * 8 + 3});
}

// The colours a mini-board square shows: one for a plain square, more with a focus box.
std::set<QRgb> ColoursShown(QWidget* Square) {
    const QImage Image = Square->grab().toImage();
    std::set<QRgb> Colours;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) Colours.insert(Image.pixel(X, Y));
    return Colours;
}

TEST_F(PreferencesTest, TheMiniBoardShowsOneMarkerWhenTheKeysMoveIt) {
    Open();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::mouseClick(Square(2, 2), Qt::LeftButton);
    ASSERT_TRUE(Square(2, 2)->hasFocus());
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(Marked(), std::vector<int>{3 * 8 + 2});
    ASSERT_TRUE(Square(3, 2)->hasFocus()) << "the focus goes with the mark";
    EXPECT_EQ(ColoursShown(Square(2, 2)).size(), 1u)
        << "no focus box is left on the clicked square";
    EXPECT_GT(ColoursShown(Square(3, 2)).size(), 1u)
        << "the marked square shows where the keys are";
    Form->cmdOK->setFocus();
    const QImage Unfocused = Square(3, 2)->grab().toImage();
    EXPECT_EQ(Unfocused.pixelColor(MiniSquare::FocusInset, Unfocused.height() / 2),
              ResolvedQColor(P, Square(3, 2)->BackColor()))
        << "without the focus, no focus frame";
}

// The marked square in schemes where its colour stands apart from the board's and where it
// does not (a dark scheme's dark blue on dark grey): ringed only in the second, in black or
// white, whichever stands further from it; the focus frame in that colour in either.
TEST_F(PreferencesTest, TheMarkedSquareAndItsFocusShowInEveryScheme) {
    struct Scheme {
        const char* What;
        int32_t Light, Dark, Knight;
        bool Ringed;
        QColor Mark;
    };
    const Scheme Schemes[] = {
        {"black on white and silver", 0xFFFFFF, 0xC0C0C0, 0x000000, false, Qt::white},
        {"dark blue on dark grey", 0x3C3C3C, 0x2D2D2D, 0x6A3A1E, true, Qt::white},
        {"pale yellow on white and silver", 0xFFFFFF, 0xC0C0C0, 0xA0FFFF, true, Qt::black},
    };
    Open();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    for (const Scheme& S : Schemes) {
        Globals.LightColor = S.Light;
        Globals.DarkColor = S.Dark;
        Globals.KnightColor = S.Knight;
        Form->cmdOK->setFocus();
        Form->ReColorChessboard();
        MiniSquare* MarkedSquare = Square(Globals.StartingX, Globals.StartingY);
        ASSERT_EQ(MarkedSquare->Tag, "Selected") << S.What;
        EXPECT_EQ(MarkedSquare->Ringed(), S.Ringed) << S.What;
        EXPECT_EQ(MarkedSquare->MarkColour(), S.Mark) << S.What;
        const QImage Shown = MarkedSquare->grab().toImage();
        const int Middle = Shown.height() / 2;
        EXPECT_EQ(Shown.pixelColor(0, Middle), S.Ringed ? S.Mark : Rgb(S.Knight)) << S.What;
        EXPECT_EQ(Shown.pixelColor(Shown.width() / 2, Middle), Rgb(S.Knight)) << S.What;
        EXPECT_FALSE(Square(0, 1)->Ringed()) << S.What << ": only the marked square";

        MarkedSquare->setFocus();
        const QImage Focused = MarkedSquare->grab().toImage();
        EXPECT_EQ(Focused.pixelColor(MiniSquare::FocusInset, Middle), S.Mark) << S.What;
        EXPECT_EQ(Focused.pixelColor(MiniSquare::FocusInset + 1, Middle), S.Mark) << S.What;
    }
}

// On another board the mini board is the game's board, in the 8×8 board's room; the square
// picked there is kept for that board alone, and the 8×8 preset stays as it was.
TEST_F(PreferencesTest, AnotherBoardsSquareIsKeptForThatBoardAlone) {
    G.UseVariant(*Variant::Make(10, 10, PresetLeaps(PieceKind::Zebra)));
    Open("[Position]\r\nStarting Position=0\r\nStarting X=2\r\nStarting Y=5\r\n");
    const auto Name = [this](int Index) {
        return Form->pctGrid[Index]->accessibleName().toStdString();
    };
    ASSERT_NE(Form->pctGrid[99], nullptr);
    EXPECT_EQ(Form->pctGrid[100], nullptr);
    EXPECT_EQ(Name(0), "A10");
    EXPECT_EQ(Name(9), "A1");
    EXPECT_EQ(Name(99), "J1");
    EXPECT_EQ(Form->pctGrid[99]->geometry().bottomRight() + QPoint(1, 1),
              QPoint(Form->pctGrid[0]->width() * 10, Form->pctGrid[0]->height() * 10))
        << "ten squares a side fill the board";
    EXPECT_EQ(Marked(), std::vector<int>{2 * 10 + 5}) << "the 8×8 preset C3 is C5 here";

    // Shown and OK'd without a pick: nothing is kept for the board.
    Form->cmdOK_Click();
    EXPECT_EQ(ReadBytes(Ini).find("Starting Squares"), std::string::npos);

    Open();
    QTest::mouseClick(Form->pctGrid[99], Qt::LeftButton);
    EXPECT_EQ(Marked(), std::vector<int>{99});
    Form->cmdOK_Click();
    const std::string Text = ReadBytes(Ini);
    EXPECT_NE(Text.find("Starting Squares=10x10 J1\r\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Starting X=2\r\nStarting Y=5\r\n"), std::string::npos) << Text;
    EXPECT_EQ(Globals.StartingSquares, "10x10 J1");
    EXPECT_EQ(Globals.StartingX, 2);

    // Opened again the board shows its own square; the keys reach its last file and rank.
    Open();
    EXPECT_EQ(Marked(), std::vector<int>{99});
    Form->pctGrid_KeyUp(36, 0); // Home
    Form->pctGrid_KeyUp(33, 0); // Page Up
    EXPECT_EQ(Marked(), std::vector<int>{0});
    Form->pctGrid_KeyUp(35, 0); // End
    EXPECT_EQ(Marked(), std::vector<int>{90});

    // Back on 8×8 the preset is the one it always was.
    Form.reset();
    G.UseVariant(Variant());
    Open();
    EXPECT_EQ(Marked(), std::vector<int>{2 * 8 + 5});
    EXPECT_EQ(Form->pctGrid[64], nullptr);
}

TEST_F(PreferencesTest, APresetSquareOffTheBoardMarksNothingAndOkKeepsIt) {
    Open();
    Globals.StartingX = 9;
    Globals.StartingY = 0;
    Form->Form_Load();
    EXPECT_TRUE(Marked().empty());
    Form->pctGrid_KeyUp(37, 0); // would name no square: ignored
    Form->pctGrid_KeyUp(36, 0);
    EXPECT_TRUE(Marked().empty());
    Form->cmdOK_Click();
    // OK reloads from the file, which stores the 9 the dialog kept; the reader refuses it.
    EXPECT_NE(ReadBytes(Ini).find("Starting X=9\r\n"), std::string::npos);
    EXPECT_EQ(Globals.StartingX, 0);
}

// ============================================================================ the command

TEST_F(PreferencesTest, TheCommandStopsTheClockAndRestartsItOnlyWhenItWasRunning) {
    for (const bool Running : {true, false}) {
        SCOPED_TRACE(Running);
        G.SetClock(Running);
        bool SeenStopped = false;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<frmPreferences*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            EXPECT_EQ(Dialog->windowTitle(), "Preferences");
            SeenStopped = !G.ClockRunning();
            Dialog->cmdCancel_Click();
        });
        mnuPrefs_Click(G, W, &Main);
        EXPECT_TRUE(SeenStopped);
        EXPECT_EQ(G.ClockRunning(), Running);
        EXPECT_EQ(W.ClockOn, Running);
    }
}

// The separator above "Frame Width..." shows each time the frame button's menu opens, in
// both menus, however often the menus were opened for other buttons in between.
TEST_F(PreferencesTest, TheFrameWidthEntryHasItsSeparatorEveryTime) {
    Open();
    struct Seen {
        bool SeparatorShown = false, EntryShown = false;
    };
    std::vector<Seen> Shown;
    Form->PopupMenu = [&](QMenu* Menu, QPoint At) {
        auto& Entries =
            Menu == Form->mnuSystemColors ? Form->mnuSystemColorsEntry : Form->mnuImageOptionsEntry;
        Menu->popup(Form->mapToGlobal(At));
        QCoreApplication::processEvents();
        const QRect Separator = Menu->actionGeometry(Entries[frmPreferences::EntryFrameSeparator]);
        const QRect Entry = Menu->actionGeometry(Entries[frmPreferences::EntryFrameWidth]);
        Shown.push_back({Separator.height() > 0, Entry.height() > 0});
        Menu->hide();
        QCoreApplication::processEvents();
    };
    for (const bool Pictures : {false, true}) {
        UsePictures(Pictures);
        for (const int Button :
             {ButtonFrame, ButtonLight, ButtonFrame, ButtonFrame, ButtonDark, ButtonFrame}) {
            Shown.clear();
            Form->cmdAppearance_MouseUp(Button, 2);
            ASSERT_EQ(Shown.size(), 1u);
            const bool Frame = Button == ButtonFrame;
            EXPECT_EQ(Shown[0].EntryShown, Frame)
                << "button " << Button << " pictures " << Pictures;
            EXPECT_EQ(Shown[0].SeparatorShown, Frame)
                << "button " << Button << " pictures " << Pictures;
        }
    }
}

} // namespace
