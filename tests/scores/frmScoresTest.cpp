// SPDX-License-Identifier: GPL-3.0-or-later
// The scores window: a new entry's row and name box, the typing rules, the validation, the
// clicks on the list and the closing rules that decide what is written.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

#include "ScoresWindowFixture.h"
#include "platform/Announcement.h"
#include "platform/Contrast.h"
#include "platform/QtTranslation.h"
#include "platform/SafeWrite.h"
#include "scores/frmScores.h"

namespace {

constexpr const char* Prompt = "Enter Your Name";
QColor TextColour(const QLabel* Label) { return Label->palette().color(QPalette::WindowText); }

int32_t ValueOf(const QColor& Colour) {
    return Colour.red() + 256 * Colour.green() + 65536 * Colour.blue();
}

// The new entry's row is red, as dark or light as it must be to read on Background.
void ExpectNewEntryRed(const QLabel* Label, int32_t Background) {
    const QColor Colour = TextColour(Label);
    EXPECT_EQ(Colour.green(), Colour.blue()) << Colour.name().toStdString();
    EXPECT_GT(Colour.red(), Colour.green()) << Colour.name().toStdString();
    EXPECT_GE(ContrastRatio(ValueOf(Colour), Background), TextContrast)
        << Colour.name().toStdString();
}

class ScoresWindowTest : public ScoresWindowFixture {
protected:
    void ExpectNameMissing() {
        P.ExpectMsgBox("Please enter your name.", "Aren't you forgetting something?",
                       MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    }
    QColor WindowText() {
        const int32_t Colour = P.SystemColor(8);
        return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
    }
    static int Advance(const frmScores& Form, const QString& Text) {
        return QFontMetrics(Form.lblNames[0]->font()).horizontalAdvance(Text);
    }
    // A list file written by hand: a program that rewrote it would store the times as whole
    // numbers, so any write shows in the bytes.
    void WriteHandMadeList(const char* Section, int Rows, int LastMoves) {
        std::string Text = std::string("[") + Section + "]\r\n";
        for (int Rank = 1; Rank <= Rows; ++Rank) {
            const int Moves = Rank == Rows ? LastMoves : 60 - Rank;
            Text += "Name " + std::to_string(Rank) + "=P" + std::to_string(Rank) + "\r\n";
            Text += "Moves " + std::to_string(Rank) + "=" + std::to_string(Moves) + "\r\n";
            Text += "Time " + std::to_string(Rank) + "=" + std::to_string(Rank * 10) + ".0\r\n";
        }
        QFile File(QString::fromStdString(ScorePath()));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text.data(), static_cast<qint64>(Text.size()));
    }
};

// Pure red where it reads well enough; darker on a light list, lighter on a dark one.
TEST(NewEntryColour, RedStandsApartFromAnyListBackground) {
    const int32_t Red = 255;
    const struct {
        int32_t Background;
        bool Unchanged;
    } Cases[] = {{0x000000, true},  {0xFFFFFF, false}, {0x2A2A2A, false},
                 {0x7D7D7D, false}, {0x303030, false}, {0xDCFFFF, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Background);
        const int32_t Shown = StandingApart(Red, C.Background, TextContrast);
        EXPECT_GE(ContrastRatio(Shown, C.Background), TextContrast);
        EXPECT_EQ(Shown == Red, C.Unchanged);
        EXPECT_EQ((Shown >> 8) & 0xFF, (Shown >> 16) & 0xFF) << "still a red";
        EXPECT_GT(Shown & 0xFF, (Shown >> 8) & 0xFF) << "still a red";
    }
    EXPECT_LT(ContrastRatio(Red, 0x2A2A2A), TextContrast) << "the case that needs it";
}

// At the platform font the buttons stand where the design puts them: Close at 3150, View
// Replay at 4560, New Game at 5970, all at 4890 twips.
TEST_F(ScoresWindowTest, TheButtonsStandAtTheirDesignPlaces) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(41, 200, true);
    Form.show();
    QCoreApplication::processEvents();
    const int T = P.TwipsPerPixelX();
    const struct {
        QPushButton* Button;
        int Left;
    } Cases[] = {{Form.cmdClose, 3150}, {Form.cmdReplay, 4560}, {Form.cmdNewGame, 5970}};
    for (const auto& C : Cases) {
        const QPoint At = C.Button->mapTo(&Form, QPoint(0, 0));
        EXPECT_NEAR(At.x(), C.Left / T, 1) << C.Button->text().toStdString();
        EXPECT_NEAR(At.y(), 4890 / T, 1) << C.Button->text().toStdString();
        EXPECT_EQ(C.Button->width(), 1215 / T) << C.Button->text().toStdString();
    }
}

TEST_F(ScoresWindowTest, NewEntryTakesItsRowInRedUnderTheNameBox) {
    WriteList(ScoreFile::HighSection, {{50, 100}, {45, 300}});
    frmScores Form(G, &Main);
    Form.LoadHigh();
    EXPECT_TRUE(Form.lblNoScoresYet->isHidden());
    EXPECT_TRUE(Form.cmdReplay->isHidden());
    EXPECT_TRUE(Form.cmdNewGame->isHidden());
    Form.SendScore(41, 200, true);

    EXPECT_EQ(Form.windowTitle(), "High Scores");
    EXPECT_TRUE(Form.NewEntryPending());
    ASSERT_EQ(Form.NameBoxRow(), 2);
    EXPECT_EQ(Form.lblNumbers[2]->text(), "3.");
    EXPECT_EQ(Form.lblNames[2]->text(), "");
    EXPECT_EQ(Form.lblMoves[2]->text(), "41");
    EXPECT_EQ(Form.lblTimes[2]->text(), "0:01:40.0");
    EXPECT_EQ(Form.lblMoves[1]->text(), "45");
    for (const QLabel* Label :
         {Form.lblNumbers[2], Form.lblNames[2], Form.lblMoves[2], Form.lblTimes[2]})
        ExpectNewEntryRed(Label, P.SystemColor(5));
    for (const QLabel* Label :
         {Form.lblNumbers[1], Form.lblNames[1], Form.lblMoves[1], Form.lblTimes[1]})
        EXPECT_EQ(TextColour(Label), WindowText());
    EXPECT_FALSE(Form.cmdReplay->isHidden());
    EXPECT_FALSE(Form.cmdNewGame->isHidden());

    // The box covers the row, raised by half the background's border so the texts line up.
    const QLineEdit* Box = Form.txtHighScore;
    ASSERT_FALSE(Box->isHidden());
    EXPECT_EQ(Box->text(), Prompt);
    const int HalfBorder =
        (Form.picBackground->width() - Form.picBackground->contentsRect().width()) / 2;
    EXPECT_GT(HalfBorder, 0);
    EXPECT_EQ(Box->y(), Form.lblNames[2]->y() - HalfBorder);
    EXPECT_LT(Box->x(), Form.lblNames[2]->x());
    EXPECT_GT(Box->geometry().right(), Form.lblNames[2]->geometry().right());

    ShowActive(Form);
    EXPECT_TRUE(Box->hasFocus());
    EXPECT_EQ(Box->selectedText(), Prompt) << "the first key replaces the prompt";
}

TEST_F(ScoresWindowTest, EmptyListShowsNoScoresYetUntilAGameArrives) {
    frmScores Form(G, &Main);
    Form.LoadLow();
    EXPECT_EQ(Form.windowTitle(), "Low Scores");
    EXPECT_FALSE(Form.lblNoScoresYet->isHidden());
    EXPECT_EQ(Form.lblNoScoresYet->text(), "No Scores Yet");
    Form.SendScore(20, 100, false);
    EXPECT_TRUE(Form.lblNoScoresYet->isHidden());
    EXPECT_EQ(Form.NameBoxRow(), 0);
    EXPECT_EQ(Form.lblNumbers[0]->text(), "1.");
    for (int I = 1; I < ScoreRowCount; ++I) {
        EXPECT_EQ(Form.lblNumbers[I]->text(), "") << "row " << I;
        EXPECT_EQ(Form.lblMoves[I]->text(), "") << "row " << I;
    }
}

// A screen reader reads the list's titles and the cells of its filled rows, the name too once
// it is entered, and none of the empty rows' cells.
TEST_F(ScoresWindowTest, AScreenReaderReadsOnlyTheFilledRows) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(40, 100, true);
    ShowActive(Form);
    QTest::keyClicks(Form.txtHighScore, "Ann");
    QTest::keyClick(Form.txtHighScore, Qt::Key_Return);
    ASSERT_EQ(Form.lblNames[0]->text(), "Ann");

    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form.picBackground);
    ASSERT_NE(List, nullptr);
    QStringList Read;
    for (int I = 0; I < List->childCount(); ++I) {
        QAccessibleInterface* Child = List->child(I);
        ASSERT_NE(Child, nullptr);
        EXPECT_EQ(List->indexOfChild(Child), I);
        if (Child->role() == QAccessible::StaticText && !Child->state().invisible)
            Read << Child->text(QAccessible::Name);
    }
    const QStringList Row = {Form.lblNumbers[0]->text(), "Ann", Form.lblMoves[0]->text(),
                             Form.lblTimes[0]->text()};
    for (const QString& Cell : Row) EXPECT_TRUE(Read.contains(Cell)) << Cell.toStdString();
    for (const QLabel* Title : {Form.lblNamesTitle, Form.lblMovesTitle, Form.lblTimesTitle})
        EXPECT_TRUE(Read.contains(Title->text())) << Title->text().toStdString();
    EXPECT_FALSE(Read.contains(QString())) << Read.join(", ").toStdString();
    EXPECT_EQ(Read.size(), 3 + Row.size()) << Read.join(", ").toStdString();
}

TEST_F(ScoresWindowTest, TypedAndPastedNamesStopAtTheNameColumn) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(40, 100, true);
    ShowActive(Form);
    QLineEdit* Box = Form.txtHighScore;
    const int Column = Form.lblNames[0]->width();

    QTest::keyClicks(Box, QString(80, u'W'));
    const QString Typed = Box->text();
    EXPECT_EQ(Typed, QString(Typed.size(), u'W')) << "the first key replaced the prompt";
    EXPECT_LT(Typed.size(), 80);
    EXPECT_LE(Advance(Form, Typed), Column);
    EXPECT_GT(Advance(Form, Typed + u'W'), Column)
        << "keys stop exactly where one more would not fit";

    // A key over a selection is measured with the selection replaced.
    Box->selectAll();
    QTest::keyClicks(Box, "i");
    EXPECT_EQ(Box->text(), "i");

    const QString Long = QString(60, u'M') + "end";
    QApplication::clipboard()->setText(Long);
    Box->selectAll();
    QTest::keyClick(Box, Qt::Key_V, Qt::ControlModifier);
    const QString Pasted = Box->text();
    ASSERT_FALSE(Pasted.isEmpty());
    EXPECT_TRUE(Long.startsWith(Pasted)) << "a pasted name is cut back from its end";
    EXPECT_LE(Advance(Form, Pasted), Column);
    EXPECT_GT(Advance(Form, Long.left(Pasted.size() + 1)), Column);
}

class NameMissingTest : public ScoresWindowTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(NameMissingTest, EnterKeepsTheEntryOpen) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(40, 100, true);
    ShowActive(Form);
    QLineEdit* Box = Form.txtHighScore;
    Box->setText(GetParam());
    ExpectNameMissing();
    QTest::keyClick(Box, Qt::Key_Return);
    P.VerifyAllShown();
    EXPECT_FALSE(Box->isHidden());
    EXPECT_TRUE(Box->hasFocus());
    EXPECT_EQ(Box->selectedText(), Box->text());
    EXPECT_EQ(Form.lblNames[0]->text(), "");
    EXPECT_TRUE(Form.isVisible());

    QTest::keyClicks(Box, "Ann");
    QTest::keyClick(Box, Qt::Key_Return);
    EXPECT_TRUE(Box->isHidden());
    EXPECT_EQ(Form.lblNames[0]->text(), "Ann");
    EXPECT_TRUE(Form.NewEntryPending()) << "the row can still be edited";
    EXPECT_TRUE(ScoreFileBytes().isEmpty()) << "the list is written when the window closes";
}

INSTANTIATE_TEST_SUITE_P(Texts, NameMissingTest, ::testing::Values("Enter Your Name", "", "   "));

TEST_F(ScoresWindowTest, LeavingTheBoxWithoutANameKeepsTheFocusThere) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(40, 100, true);
    ShowActive(Form);
    QLineEdit* Box = Form.txtHighScore;
    ASSERT_TRUE(Box->hasFocus());

    ExpectNameMissing();
    QTest::keyClick(Box, Qt::Key_Tab);
    P.VerifyAllShown();
    EXPECT_TRUE(Box->hasFocus());

    // A click on a button is not acted on: one message, and the window stays open.
    ExpectNameMissing();
    QTest::mouseClick(Form.cmdNewGame, Qt::LeftButton);
    P.VerifyAllShown();
    EXPECT_TRUE(Box->hasFocus());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.Requested(), frmScores::FollowUp::None);

    QTest::keyClicks(Box, "Bo");
    QTest::keyClick(Box, Qt::Key_Tab);
    EXPECT_TRUE(Box->isHidden()) << "leaving the box commits the name";
    EXPECT_EQ(Form.lblNames[0]->text(), "Bo");
    EXPECT_TRUE(Form.cmdClose->hasFocus());
}

enum class CloseWay { CloseButton, CloseShortcut, EscKey, TitleBar, NewGameButton, ReplayButton };

struct CloseCase {
    const char* Label;
    CloseWay Way;
    frmScores::FollowUp FollowUp;
};

void PrintTo(const CloseCase& C, std::ostream* Out) { *Out << C.Label; }

class CloseTest : public ScoresWindowTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void Close(frmScores& Form) {
        switch (GetParam().Way) {
        case CloseWay::CloseButton: QTest::mouseClick(Form.cmdClose, Qt::LeftButton); break;
        case CloseWay::CloseShortcut:
            QTest::keyClick(&Form, Qt::Key_C, Qt::AltModifier);
            QTest::qWait(250); // the button is pressed with a short animation
            break;
        case CloseWay::EscKey: QTest::keyClick(Form.txtHighScore, Qt::Key_Escape); break;
        case CloseWay::TitleBar: Form.close(); break;
        case CloseWay::NewGameButton: QTest::mouseClick(Form.cmdNewGame, Qt::LeftButton); break;
        case CloseWay::ReplayButton: QTest::mouseClick(Form.cmdReplay, Qt::LeftButton); break;
        }
    }
};

TEST_P(CloseTest, RefusedWithoutANameAndWritesTheTypedOne) {
    const CloseCase& C = GetParam();
    G.LockScore();
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(40, 100, true);
    ShowActive(Form);

    ExpectNameMissing();
    Close(Form);
    P.VerifyAllShown();
    EXPECT_TRUE(Form.isVisible()) << "a close without a name is refused";
    EXPECT_TRUE(Form.txtHighScore->hasFocus());
    EXPECT_TRUE(ScoreFileBytes().isEmpty());

    // A typed name that was never committed is committed by the close.
    QTest::keyClicks(Form.txtHighScore, "Ann");
    Close(Form);
    EXPECT_FALSE(Form.isVisible());
    const ScoreRows Written = ReadList(ScoreFile::HighSection);
    EXPECT_EQ(Written[0].Name, "Ann");
    EXPECT_EQ(Written[0].MovesText, "40");
    EXPECT_EQ(Written[0].TimeValue, "100");
    EXPECT_EQ(Form.Requested(), C.FollowUp);

    // The follow-up runs only when the caller asks, after the window has closed.
    EXPECT_EQ(W.InstantReplays, 0);
    EXPECT_TRUE(G.ScoreLocked());
    Form.RunFollowUp();
    EXPECT_EQ(W.InstantReplays, C.FollowUp == frmScores::FollowUp::Replay ? 1 : 0);
    EXPECT_EQ(G.ScoreLocked(), C.FollowUp != frmScores::FollowUp::NewGame)
        << "New Game clears the lock";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(
        CloseCase{"CloseButton", CloseWay::CloseButton, frmScores::FollowUp::None},
        CloseCase{"CloseShortcut", CloseWay::CloseShortcut, frmScores::FollowUp::None},
        CloseCase{"EscKey", CloseWay::EscKey, frmScores::FollowUp::None},
        CloseCase{"TitleBar", CloseWay::TitleBar, frmScores::FollowUp::None},
        CloseCase{"NewGameButton", CloseWay::NewGameButton, frmScores::FollowUp::NewGame},
        CloseCase{"ReplayButton", CloseWay::ReplayButton, frmScores::FollowUp::Replay}),
    [](const ::testing::TestParamInfo<CloseCase>& Info) { return std::string(Info.param.Label); });

// In German the window's title is German; the file keeps its English section and keys, and the
// score entered under the high list's title goes to the high list.
TEST_F(ScoresWindowTest, InGermanAHighScoreGoesToTheHighListUnderItsEnglishSection) {
    ASSERT_TRUE(UseLanguage(QStringLiteral("de"), CALVETRA_PROGRAM_DIR));
    {
        frmScores Form(G, &Main);
        Form.LoadHigh();
        Form.SendScore(40, 100, true);
        ShowActive(Form);
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Bestenliste (ab 33 Feldern)"));
        QTest::keyClicks(Form.txtHighScore, "Ann");
        Form.close();
    }
    ASSERT_TRUE(UseLanguage({}, {}));
    const ScoreRows Written = ReadList(ScoreFile::HighSection);
    ASSERT_FALSE(Written.empty());
    EXPECT_EQ(Written[0].Name, "Ann");
    EXPECT_TRUE(ScoreFileBytes().contains("[High Scores]"));
    EXPECT_FALSE(ScoreFileBytes().contains("Bestenliste"));
}

std::vector<std::string> Spoken;
void RecordSpoken(const QString& Text, QWidget*) { Spoken.push_back(Text.toStdString()); }

TEST_F(ScoresWindowTest, TheNameBoxSpeaksTheNewScoresRankMovesAndTime) {
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(45, 10, true);
    Form.SendScore(40, 101, true); // below the first: rank 2
    ShowActive(Form);
    QCoreApplication::processEvents();
    SetAnnouncementRecorder(nullptr);
    ASSERT_FALSE(Spoken.empty());
    EXPECT_EQ(Spoken.back(), "Rank 2: 40 moves in 0:00:50.5");
}

// By ear: Tab reaches the list after the buttons; there it is read row by row, the arrow keys
// staying within the filled rows. The name box shows its prompt whole.
TEST_F(ScoresWindowTest, TheListIsReachedByTabAndReadRowByRow) {
    WriteList(ScoreFile::HighSection, {{64, 236}, {50, 1}});
    frmScores Form(G, &Main);
    Form.LoadHigh();
    ShowActive(Form);
    Spoken.clear();
    SetAnnouncementRecorder(&RecordSpoken);
    Form.cmdClose->setFocus();
    QTest::keyClick(Form.cmdClose, Qt::Key_Tab);
    ASSERT_TRUE(Form.picBackground->hasFocus()) << "the list after the buttons";
    QCoreApplication::processEvents();
    for (Qt::Key Key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_Up})
        QTest::keyClick(Form.picBackground, Key);
    SetAnnouncementRecorder(nullptr);
    const std::string First = "1. " + Form.lblNames[0]->text().toStdString() + ", 64 moves, " +
                              Form.lblTimes[0]->text().toStdString();
    const std::string Second = "2. " + Form.lblNames[1]->text().toStdString() + ", 50 moves, " +
                               Form.lblTimes[1]->text().toStdString();
    EXPECT_EQ(Spoken, (std::vector<std::string>{First, Second, Second, First, First}));

    Form.SendScore(40, 100, true);
    EXPECT_EQ(Form.txtHighScore->text().toStdString(), frmScores::EnterNameText)
        << "the prompt is not cut to the box";
}

// The picker offers the default first, then every configuration with a score in a stable
// order; choosing one shows its list under a title that names it, the default's title staying
// the list's name alone; Tab reaches it between the buttons and the list, and a screen reader
// hears its name.
TEST_F(ScoresWindowTest, ThePickerShowsEachConfigurationsListsUnderItsName) {
    const auto Knight = [](int Width, int Height, TourGoal Goal, RulesPreset Preset) {
        return Configuration{*Variant::Make(Width, Height, PresetLeaps(PieceKind::Knight)), Goal,
                             PresetRules(Preset)};
    };
    const Configuration SixExpert = Knight(6, 6, TourGoal::Closed, RulesPreset::Expert);
    const Configuration FiveEasy = Knight(5, 5, TourGoal::Any, RulesPreset::Easy);
    WriteList(ScoreFile::HighSection, {{64, 236}});
    clsIniFile Ini;
    const std::string Here = Globals.ProgramFolder;
    ASSERT_TRUE(SaveScore(Ini, ScoreListPlaceOf(SixExpert, Here), {36, 90, true, "Six"}));
    ASSERT_TRUE(SaveScore(Ini, ScoreListPlaceOf(FiveEasy, Here), {25, 80, true, "Five"}));
    ASSERT_TRUE(SaveScore(Ini, ScoreListPlaceOf(FiveEasy, Here), {3, 10, false, "Low"}));

    frmScores Form(G, &Main);
    const QSize Plain = Form.size();
    // From the View menu while a game the lists do not know is played: the default's lists.
    Form.UseConfiguration(Knight(7, 7, TourGoal::Any, RulesPreset::Hard), false);
    Form.LoadHigh();
    ShowActive(Form);
    EXPECT_TRUE(Form.ShownConfiguration().IsDefault());
    EXPECT_EQ(Form.windowTitle(), "High Scores");
    EXPECT_EQ(Form.lblNames[0]->text(), "P1");
    ASSERT_TRUE(Form.cboConfiguration->isVisible());
    EXPECT_GT(Form.height(), Plain.height()) << "the picker takes a row of its own";
    QStringList Items;
    for (int I = 0; I < Form.cboConfiguration->count(); ++I)
        Items << Form.cboConfiguration->itemText(I);
    EXPECT_EQ(Items, (QStringList{"8×8 Knight, Any tour, Easy", "5×5 Knight, Any tour, Easy",
                                  "6×6 Knight, Closed tour, Expert"}));
    EXPECT_EQ(Form.cboConfiguration->currentIndex(), 0);
    EXPECT_EQ(Form.cboConfiguration->accessibleName(), "Lists of");
    EXPECT_EQ(Form.lblConfiguration->buddy(), Form.cboConfiguration);

    Form.cmdClose->setFocus();
    QTest::keyClick(Form.cmdClose, Qt::Key_Tab);
    ASSERT_TRUE(Form.cboConfiguration->hasFocus()) << "after the buttons, before the list";
    QTest::keyClick(Form.cboConfiguration, Qt::Key_End);
    EXPECT_EQ(Form.windowTitle(), "High Scores: 6×6 Knight, Closed tour, Expert");
    EXPECT_EQ(Form.lblNames[0]->text(), "Six");
    EXPECT_EQ(Form.lblMoves[0]->text(), "36");
    EXPECT_TRUE(Form.lblNames[1]->text().isEmpty());
    EXPECT_TRUE(Form.lblNoScoresYet->isHidden());
    // The 6×6 Expert game has no low list yet.
    Form.LoadLow();
    EXPECT_EQ(Form.windowTitle(), "Low Scores: 6×6 Knight, Closed tour, Expert");
    EXPECT_FALSE(Form.lblNoScoresYet->isHidden());
    QTest::keyClick(Form.cboConfiguration, Qt::Key_Up);
    EXPECT_EQ(Form.windowTitle(), "Low Scores: 5×5 Knight, Any tour, Easy");
    EXPECT_EQ(Form.lblNames[0]->text(), "Low");
    EXPECT_TRUE(Form.lblNoScoresYet->isHidden());
    QTest::keyClick(Form.cboConfiguration, Qt::Key_Home);
    EXPECT_EQ(Form.windowTitle(), "Low Scores");
    Form.cmdClose_Click();

    // The game being played has lists: they are the ones shown first.
    frmScores Playing(G, &Main);
    Playing.UseConfiguration(SixExpert, false);
    Playing.LoadHigh();
    EXPECT_EQ(Playing.windowTitle(), "High Scores: 6×6 Knight, Closed tour, Expert");
    EXPECT_EQ(Playing.cboConfiguration->currentIndex(), 2);
}

// With no other configuration's lists the window is the one it always was.
TEST_F(ScoresWindowTest, WithoutOtherListsThereIsNoPicker) {
    frmScores Plain(G, &Main);
    Plain.LoadHigh();
    frmScores Form(G, &Main);
    Form.UseConfiguration(Configuration{}, false);
    Form.LoadHigh();
    EXPECT_FALSE(Form.cboConfiguration->isVisibleTo(&Form));
    EXPECT_EQ(Form.size(), Plain.size());
    EXPECT_EQ(Form.picBackground->geometry(), Plain.picBackground->geometry());
    EXPECT_EQ(Form.windowTitle(), "High Scores");
}

TEST_F(ScoresWindowTest, ClickingTheNewRowEditsTheNameAgain) {
    WriteList(ScoreFile::HighSection, {{50, 1}});
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(45, 10, true);
    ShowActive(Form);
    QLineEdit* Box = Form.txtHighScore;
    ASSERT_EQ(Form.NameBoxRow(), 1);
    QTest::keyClicks(Box, "Ann");
    QTest::keyClick(Box, Qt::Key_Return);
    ASSERT_TRUE(Box->isHidden());

    QTest::mouseClick(Form.lblTimes[1], Qt::LeftButton);
    EXPECT_FALSE(Box->isHidden());
    EXPECT_EQ(Box->text(), "Ann");
    EXPECT_TRUE(Box->hasFocus());
    QTest::keyClick(Box, Qt::Key_End);
    QTest::keyClicks(Box, "ie");

    QTest::mouseClick(Form.lblNames[0], Qt::LeftButton);
    EXPECT_TRUE(Box->isHidden()) << "a click on another row commits the name";
    EXPECT_EQ(Form.lblNames[1]->text(), "Annie");
    EXPECT_EQ(Form.lblNames[0]->text(), "P1");

    // An emptied name is refused by a click on the titles, and the box stays open.
    QTest::mouseClick(Form.lblNumbers[1], Qt::LeftButton);
    ASSERT_FALSE(Box->isHidden());
    Box->clear();
    ExpectNameMissing();
    QTest::mouseClick(Form.lblNamesTitle, Qt::LeftButton);
    P.VerifyAllShown();
    EXPECT_FALSE(Box->isHidden());
    EXPECT_EQ(Form.lblNames[1]->text(), "Annie");

    Box->setText("Cy");
    QTest::mouseClick(Form.picBackground, Qt::LeftButton, {},
                      QPoint(Form.picBackground->width() - 4, Form.picBackground->height() - 4));
    EXPECT_TRUE(Box->isHidden());
    EXPECT_EQ(Form.lblNames[1]->text(), "Cy");
    Form.cmdClose_Click();
    EXPECT_EQ(ReadList(ScoreFile::HighSection)[1].Name, "Cy");
    EXPECT_EQ(ReadList(ScoreFile::HighSection)[0].Name, "P1");
}

// Two copies of the program reach the name entry with the same list; whichever closes last,
// the file keeps both new entries.
TEST_F(ScoresWindowTest, TwoWindowsOverTheSameListKeepBothEntries) {
    WriteList(ScoreFile::HighSection, {{50, 1}, {40, 1}});
    frmScores A(G, &Main), B(G, &Main);
    A.LoadHigh();
    B.LoadHigh();
    A.SendScore(45, 10, true);
    B.SendScore(60, 10, true);
    A.txtHighScore->setText("Alice");
    B.txtHighScore->setText("Bob");
    A.cmdClose_Click();
    B.cmdClose_Click();
    const ScoreRows Now = ReadList(ScoreFile::HighSection);
    EXPECT_EQ(Now[0].Name, "Bob");
    EXPECT_EQ(Now[1].Name, "P1");
    EXPECT_EQ(Now[2].Name, "Alice");
    EXPECT_EQ(Now[3].Name, "P2");
}

TEST_F(ScoresWindowTest, AScoreFileThatCannotBeWrittenIsToldOnceAndTheWindowCloses) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ScorePath()))); // a folder in its place
    frmScores Form(G, &Main);
    Form.LoadLow();
    Form.SendScore(12, 40, false);
    ShowActive(Form);
    Form.txtHighScore->setText("Ann");
    P.ExpectMsgBox(FileFailureText(frmScores::ScoreNotSavedSentence, ScorePath(),
                                   MakeError(ErrorKind::PathFileAccessError)),
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    Form.cmdNewGame_Click();
    P.VerifyAllShown();
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.Requested(), frmScores::FollowUp::NewGame) << "the player's choice stands";
}

// Another copy of the program holds the score file for longer than a write waits: the entry is
// kept, the player is asked whether to try again, and the next try stores it. Ending the
// program while that question is open does not wait for the file a second time.
class HeldScoreFile {
public:
    explicit HeldScoreFile(const std::string& Path)
        : Fd(open(Path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_EQ(flock(Fd, LOCK_EX), 0);
    }
    ~HeldScoreFile() { Release(); }
    HeldScoreFile(const HeldScoreFile&) = delete;
    HeldScoreFile& operator=(const HeldScoreFile&) = delete;
    void Release() {
        if (Fd >= 0) close(Fd);
        Fd = -1;
    }

private:
    int Fd;
};

TEST_F(ScoresWindowTest, AScoreKeptAfterAWaitForAHeldFileIsStoredByTheNextTry) {
    WriteList(ScoreFile::LowSection, {{5, 30}});
    frmScores Form(G, &Main);
    Form.LoadLow();
    Form.SendScore(12, 40, false);
    ShowActive(Form);
    Form.txtHighScore->setText("Ann");
    HeldScoreFile Held(ScorePath());
    const std::string Question =
        FileFailureText(frmScores::ScoreNotSavedSentence, ScorePath(), FileInUseError()) +
        "\r\n\r\n" + frmScores::TryAgainQuestion;
    P.ExpectMsgBox(Question, "Sorry...", MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes,
                   [&] {
                       EXPECT_TRUE(Form.NewEntryPending()) << "the entry is kept meanwhile";
                       Held.Release();
                   });
    Form.cmdClose_Click();
    P.VerifyAllShown();
    EXPECT_FALSE(Form.isVisible());
    const ScoreRows Written = ReadList(ScoreFile::LowSection);
    EXPECT_EQ(Written[0].Name, "P1");
    EXPECT_EQ(Written[1].Name, "Ann");
    EXPECT_EQ(Written[1].MovesText, "12");
}

TEST_F(ScoresWindowTest, EndingTheProgramWhileAskingToTryAgainDoesNotWaitTwice) {
    frmScores Form(G, &Main);
    Form.LoadLow();
    Form.SendScore(12, 40, false);
    ShowActive(Form);
    Form.txtHighScore->setText("Ann");
    HeldScoreFile Held(ScorePath());
    const std::string Question =
        FileFailureText(frmScores::ScoreNotSavedSentence, ScorePath(), FileInUseError()) +
        "\r\n\r\n" + frmScores::TryAgainQuestion;
    std::chrono::steady_clock::duration QuitTook{};
    ErrorInfo QuitError;
    P.ExpectMsgBox(Question, "Sorry...", MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes,
                   [&] {
                       const auto Start = std::chrono::steady_clock::now();
                       EXPECT_FALSE(Form.StoreEntryOnQuit(&QuitError));
                       QuitTook = std::chrono::steady_clock::now() - Start;
                   });
    Form.cmdClose_Click();
    P.VerifyAllShown();
    EXPECT_LT(QuitTook, std::chrono::milliseconds(FileUpdateLock::LockWaitMilliseconds / 2));
    EXPECT_EQ(QuitError.Description, FileInUseDescription);
}

// The program ends from outside (a signal, the desktop session) while the window takes a
// name: the entry is stored as Close would store it, without a question, and only once.
struct QuitCase {
    const char* Label;
    const char* Typed;  // what the box holds
    bool Committed;     // Enter was pressed on it
    const char* Stored; // the name the file then holds; nullptr: the account's login name
};
void PrintTo(const QuitCase& C, std::ostream* Out) { *Out << C.Label; }

class QuitTest : public ScoresWindowTest, public ::testing::WithParamInterface<QuitCase> {
protected:
    static std::string LoginName() {
        const passwd* Account = getpwuid(getuid());
        return Account ? Account->pw_name : std::to_string(getuid());
    }
};

TEST_P(QuitTest, StoresThePendingEntryWithoutAsking) {
    const QuitCase& C = GetParam();
    WriteList(ScoreFile::LowSection, {{5, 30}, {20, 90}});
    frmScores Form(G, &Main);
    Form.LoadLow();
    Form.SendScore(12, 40, false);
    ShowActive(Form);
    Form.txtHighScore->setText(C.Typed);
    if (C.Committed) QTest::keyClick(Form.txtHighScore, Qt::Key_Return);

    ErrorInfo Error;
    EXPECT_TRUE(Form.StoreEntryOnQuit(&Error));
    const ScoreRows Written = ReadList(ScoreFile::LowSection);
    EXPECT_EQ(Written[0].Name, "P1");
    EXPECT_EQ(Written[1].Name, C.Stored ? std::string(C.Stored) : LoginName());
    EXPECT_EQ(Written[1].MovesText, "12");
    EXPECT_EQ(Written[1].TimeValue, "40");
    EXPECT_EQ(Written[2].Name, "P2");

    // Nothing of the window writes again: neither a second request nor a close.
    const QByteArray After = ScoreFileBytes();
    EXPECT_TRUE(Form.StoreEntryOnQuit(&Error));
    Form.cmdClose_Click();
    EXPECT_EQ(ScoreFileBytes(), After);
    Form.done(QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Names, QuitTest,
                         ::testing::Values(QuitCase{"TypedName", "Ann", false, "Ann"},
                                           QuitCase{"CommittedName", "Ann", true, "Ann"},
                                           QuitCase{"PromptStillShown", Prompt, false, nullptr},
                                           QuitCase{"Blanks", "   ", false, nullptr}),
                         [](const ::testing::TestParamInfo<QuitCase>& Info) {
                             return std::string(Info.param.Label);
                         });

TEST_F(ScoresWindowTest, QuitWithoutAnEntryWritesNothing) {
    frmScores Form(G, &Main);
    Form.LoadHigh();
    ShowActive(Form);
    ErrorInfo Error;
    EXPECT_TRUE(Form.StoreEntryOnQuit(&Error));
    EXPECT_TRUE(ScoreFileBytes().isEmpty());
    Form.done(QDialog::Rejected);
}

TEST_F(ScoresWindowTest, GameThatDoesNotQualifyChangesNothing) {
    WriteHandMadeList(ScoreFile::HighSection, 10, 40);
    const QByteArray Before = ScoreFileBytes();
    frmScores Form(G, &Main);
    Form.LoadHigh();
    Form.SendScore(35, 1, true);
    EXPECT_FALSE(Form.NewEntryPending());
    EXPECT_TRUE(Form.txtHighScore->isHidden());
    EXPECT_FALSE(Form.cmdReplay->isHidden());
    EXPECT_FALSE(Form.cmdNewGame->isHidden());
    for (int I = 0; I < ScoreRowCount; ++I)
        EXPECT_EQ(TextColour(Form.lblMoves[I]), WindowText()) << "row " << I;
    EXPECT_EQ(Form.lblMoves[9]->text(), "40");
    ShowActive(Form);
    QTest::mouseClick(Form.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(ScoreFileBytes(), Before);
}

TEST_F(ScoresWindowTest, ListFromTheViewMenuWritesNothingAndPausesTheClock) {
    WriteHandMadeList(ScoreFile::LowSection, 3, 30);
    const QByteArray Before = ScoreFileBytes();
    G.SetClock(true);
    bool Shown = false;
    OnNextModal<frmScores>([&](frmScores* Form) {
        Shown = true;
        EXPECT_FALSE(G.ClockRunning());
        EXPECT_EQ(Form->windowTitle(), "Low Scores");
        EXPECT_EQ(Form->lblNames[2]->text(), "P3");
        EXPECT_EQ(Form->lblTimes[2]->text(), "0:00:15.0");
        EXPECT_TRUE(Form->cmdReplay->isHidden());
        EXPECT_TRUE(Form->cmdNewGame->isHidden());
        for (QWidget* Clicked : std::initializer_list<QWidget*>{
                 Form->lblNames[0], Form->lblMoves[5], Form->lblTimesTitle})
            QTest::mouseClick(Clicked, Qt::LeftButton);
        EXPECT_TRUE(Form->txtHighScore->isHidden());
        EXPECT_EQ(Form->lblNames[0]->text(), "P1");
        QTest::keyClick(Form, Qt::Key_Escape);
    });
    ShowScoresList(G, &Main, false);
    EXPECT_TRUE(Shown);
    EXPECT_TRUE(G.ClockRunning()) << "the clock runs again when it was running";
    EXPECT_EQ(ScoreFileBytes(), Before);
}

TEST_F(ScoresWindowTest, CornerPictureSitsInTheBottomRightCorner) {
    QImage Picture(40, 30, QImage::Format_RGB32);
    Picture.fill(Qt::darkGreen);
    ASSERT_TRUE(Picture.save(Folder.filePath("Corner.png")));
    Globals.ScoresImage = "Corner.png";
    frmScores Form(G, &Main);
    const QRect Inside = Form.picBackground->contentsRect();
    EXPECT_EQ(Form.imgBackgroundCorner->geometry(),
              QRect(Inside.right() - 39, Inside.bottom() - 29, 40, 30));

    Globals.ScoresImage = "Missing.gif";
    frmScores Without(G, &Main);
    EXPECT_TRUE(Without.imgBackgroundCorner->pixmap().isNull());
}

} // namespace
