// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: the game-over dialog, the list a game goes to, the win window first for a
// complete tour, and the windows that follow once the dialog has closed.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <random>
#include <string>
#include <vector>

#include "KnownTours.h"
#include "ScoresWindowFixture.h"
#include "platform/WindowFit.h"
#include "scores/frmGameOver.h"
#include "scores/frmScores.h"

namespace {

class GameOverTest : public ScoresWindowFixture {
protected:
    std::vector<std::string> Shown; // the windows in the order they came up

    void SetUp() override {
        ScoresWindowFixture::SetUp();
        W.OnGameOver = [this](const GameOverInfo& Info) { ShowGameOver(G, Info, &Main); };
        // Enough random numbers for a win window that animates for a while.
        std::mt19937 Generator(7);
        std::uniform_real_distribution<float> Uniform(0.0f, 0.9999f);
        for (int I = 0; I < 60000; ++I) P.RandomValues.push_back(Uniform(Generator));
    }

    // Expects the game-over dialog with this message and button, then acts on it.
    void OnGameOverDialog(const std::string& Message, const std::string& Button,
                          std::function<void(frmGameOver*)> Act) {
        OnNextModal<frmGameOver>([=, this](frmGameOver* Dialog) {
            Shown.push_back("game over");
            EXPECT_EQ(Dialog->windowTitle(), "Game Over...");
            EXPECT_EQ(Dialog->lblMessage->text().toStdString(), Message);
            // What a screen reader announces: a dialog named by its caption, and its message
            // once, from the label (a description too would be read a second time).
            QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(Dialog);
            EXPECT_EQ(Spoken->role(), QAccessible::Dialog);
            EXPECT_EQ(Spoken->text(QAccessible::Name).toStdString(), "Game Over...");
            EXPECT_TRUE(Spoken->text(QAccessible::Description).isEmpty());
            QAccessibleInterface* Label = QAccessible::queryAccessibleInterface(Dialog->lblMessage);
            EXPECT_EQ(Label->role(), QAccessible::StaticText);
            EXPECT_EQ(Label->text(QAccessible::Name).toStdString(), Message);
            EXPECT_EQ(Dialog->cmdScoresReplay->text().toStdString(), Button);
            EXPECT_EQ(Dialog->cmdUndo->text(), "&Undo Last Move");
            Act(Dialog);
        });
    }

    // Expects the scores window with the new entry at Row of the list Title, names it, closes it.
    // Before naming it, Check looks at the window as it opened.
    void OnScoresWindow(const char* Title, int Row, const char* Name,
                        std::function<void(frmScores*)> Check = {}) {
        OnNextModal<frmScores>([=, this](frmScores* Form) {
            if (Check) Check(Form);
            Shown.push_back("scores");
            EXPECT_FALSE(Showing<frmGameOver>())
                << "the scores window opens after the dialog has closed";
            EXPECT_EQ(Form->windowTitle(), Title);
            EXPECT_TRUE(Form->NewEntryPending());
            EXPECT_EQ(Form->NameBoxRow(), Row);
            const QColor Marked = Form->lblNames[Row]->palette().color(QPalette::WindowText);
            EXPECT_GT(Marked.red(), Marked.green()) << "the new entry is in red";
            EXPECT_EQ(Marked.green(), Marked.blue()) << "the new entry is in red";
            EXPECT_FALSE(Form->txtHighScore->isHidden());
            Form->txtHighScore->setFocus();
            Form->txtHighScore->selectAll();
            QTest::keyClicks(Form->txtHighScore, Name);
            QTest::keyClick(Form->txtHighScore, Qt::Key_Return);
            QTest::mouseClick(Form->cmdClose, Qt::LeftButton);
        });
    }

    void PlayDeadEnd(int Length) {
        const std::vector<Square> Path = DeadEndPath(Length);
        ASSERT_EQ(static_cast<int>(Path.size()), Length);
        PlayRest(Path);
    }
};

// The dialog keeps its design width (4215 twips) while its message fits there on the lines it
// wraps to, and grows only for a word wider than the message's room.
TEST_F(GameOverTest, TheDialogKeepsItsDesignWidthWhileTheMessageFits) {
    const int DesignWidth = 4215 / P.TwipsPerPixelX();
    const struct {
        QString Message;
        bool Wider;
    } Cases[] = {
        {GameTexts::FullTourMessage, false},
        {QString(GameTexts::FullTourMessage) + "\n" + GameTexts::ClosedTourLine, false},
        {GameTexts::HighDeadEndMessage, false},
        {GameTexts::LowDeadEndMessage, false},
        {QStringLiteral("Supercalifragilisticexpialidociousnessesnesses-and-more"), true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message.toStdString());
        frmGameOver Dialog(G, &Main);
        Dialog.lblMessage->setText(C.Message);
        SizeToLayout(&Dialog);
        Dialog.show();
        QCoreApplication::processEvents();
        if (C.Wider)
            EXPECT_GT(Dialog.width(), DesignWidth);
        else
            EXPECT_EQ(Dialog.width(), DesignWidth);
        const QLabel* Label = Dialog.lblMessage;
        EXPECT_LE(Label->heightForWidth(Label->width()), Label->height()) << "the message is whole";
        EXPECT_GE(Label->width(),
                  QFontMetrics(Label->font())
                      .horizontalAdvance(C.Message.split(QLatin1Char(' ')).first()));
        Dialog.hide();
    }
}

TEST_F(GameOverTest, FortySquaresGoToTheHighListAtRankOne) {
    G.LoadClock(123, G.ScoreLocked());
    OnGameOverDialog(
        "Sorry, there are no more valid moves.", "&Submit to Scores",
        [](frmGameOver* Dialog) { QTest::mouseClick(Dialog->cmdScoresReplay, Qt::LeftButton); });
    OnScoresWindow("High Scores", 0, "Ann");
    PlayDeadEnd(40);
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "scores"}));
    EXPECT_TRUE(G.ScoreLocked()) << "the game cannot be submitted twice";
    const ScoreRows High = ReadList(ScoreFile::HighSection);
    EXPECT_EQ(High[0].Name, "Ann");
    EXPECT_EQ(High[0].MovesText, "40");
    EXPECT_EQ(High[0].TimeValue, "123");
    EXPECT_TRUE(ReadList(ScoreFile::LowSection)[0].MovesText.empty());
}

struct ListCase {
    int Squares;
    const char* Message;
    const char* List;
};

void PrintTo(const ListCase& C, std::ostream* Out) { *Out << C.Squares << " squares"; }

class ListChoiceTest : public GameOverTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListChoiceTest, SquaresDecideTheList) {
    const ListCase& C = GetParam();
    OnGameOverDialog(C.Message, "&Submit to Scores",
                     [](frmGameOver* Dialog) { QTest::keyClick(Dialog, Qt::Key_Return); });
    OnScoresWindow(C.List, 0, "Bo");
    PlayDeadEnd(C.Squares);
    EXPECT_EQ(Shown.size(), 2u);
    EXPECT_EQ(ReadList(C.List)[0].MovesText, std::to_string(C.Squares));
}

INSTANTIATE_TEST_SUITE_P(
    Boundary, ListChoiceTest,
    ::testing::Values(ListCase{32, "There are no more valid moves.", "Low Scores"},
                      ListCase{33, "Sorry, there are no more valid moves.", "High Scores"}),
    [](const ::testing::TestParamInfo<ListCase>& Info) {
        return std::to_string(Info.param.Squares) + "Squares";
    });

enum class DialogClose { Esc, Enter, TitleBar };
void PrintTo(DialogClose E, std::ostream* Out) {
    static const char* const Names[] = {"Esc", "Enter", "TitleBar"};
    *Out << Names[static_cast<int>(E)];
}

class DialogCloseTest : public GameOverTest, public ::testing::WithParamInterface<DialogClose> {};

TEST_P(DialogCloseTest, ActsAsSubmit) {
    const DialogClose Way = GetParam();
    OnGameOverDialog("Sorry, there are no more valid moves.", "&Submit to Scores",
                     [Way](frmGameOver* Dialog) {
                         switch (Way) {
                         case DialogClose::Esc: QTest::keyClick(Dialog, Qt::Key_Escape); break;
                         case DialogClose::Enter: QTest::keyClick(Dialog, Qt::Key_Enter); break;
                         case DialogClose::TitleBar: Dialog->close(); break;
                         }
                     });
    OnScoresWindow("High Scores", 0, "Cy");
    PlayDeadEnd(35);
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "scores"}));
    EXPECT_TRUE(G.ScoreLocked());
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogCloseTest,
                         ::testing::Values(DialogClose::Esc, DialogClose::Enter,
                                           DialogClose::TitleBar));

TEST_F(GameOverTest, SubmittedGameOffersOnlyTheReplayWhenItEndsAgain) {
    const std::vector<Square> Path = DeadEndPath(40);
    OnGameOverDialog("Sorry, there are no more valid moves.", "&Submit to Scores",
                     [](frmGameOver* Dialog) { Dialog->cmdScoresReplay->click(); });
    OnScoresWindow("High Scores", 0, "Ann");
    PlayRest(Path);
    ASSERT_EQ(Shown.size(), 2u);
    const QByteArray Written = ScoreFileBytes();

    G.mnuEditUndo_Click();
    W.OnInstantReplay = [this] {
        Shown.push_back("replay");
        EXPECT_FALSE(Showing<frmGameOver>()) << "the replay starts after the dialog has closed";
    };
    OnGameOverDialog("Sorry, there are no more valid moves.", "View &Replay",
                     [](frmGameOver* Dialog) { QTest::keyClick(Dialog, Qt::Key_Escape); });
    Play({Path.back()});
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "scores", "game over", "replay"}));
    EXPECT_EQ(W.InstantReplays, 1);
    EXPECT_EQ(ScoreFileBytes(), Written);
}

TEST_F(GameOverTest, UndoInTheDialogPlaysOnAndTheGameCanStillBeSubmitted) {
    const std::vector<Square> Path = DeadEndPath(40);
    OnGameOverDialog(
        "Sorry, there are no more valid moves.", "&Submit to Scores",
        [](frmGameOver* Dialog) { QTest::mouseClick(Dialog->cmdUndo, Qt::LeftButton); });
    PlayRest(Path);
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over"}));
    EXPECT_EQ(G.TotalMoves(), 39);
    EXPECT_TRUE(G.GameInProgress());
    EXPECT_FALSE(G.ScoreLocked());
    EXPECT_TRUE(ScoreFileBytes().isEmpty());

    OnGameOverDialog("Sorry, there are no more valid moves.", "&Submit to Scores",
                     [](frmGameOver* Dialog) { Dialog->cmdScoresReplay->click(); });
    OnScoresWindow("High Scores", 0, "Di");
    Play({Path.back()});
    EXPECT_EQ(ReadList(ScoreFile::HighSection)[0].Name, "Di");
}

TEST_F(GameOverTest, FullTourShowsTheWinWindowFirst) {
    OnNextModal<frmWin>([this](frmWin* Win) {
        Shown.push_back("win");
        EXPECT_FALSE(Showing<frmGameOver>());
        EXPECT_EQ(Win->lblMagic, nullptr);
        QTest::mouseClick(Win->cmdOK, Qt::LeftButton);
    });
    OnGameOverDialog("Congratulations, you have mastered Calvetra.", "&Submit to Scores",
                     [](frmGameOver* Dialog) { Dialog->cmdScoresReplay->click(); });
    OnScoresWindow("High Scores", 0, "Ed", [](frmScores* Form) {
        // The default's window as it always was: no picker when there is nothing else.
        EXPECT_FALSE(Form->cboConfiguration->isVisibleTo(Form));
        EXPECT_TRUE(Form->ShownConfiguration().IsDefault());
    });
    PlayRest(FullTour());
    EXPECT_EQ(Shown, (std::vector<std::string>{"win", "game over", "scores"}));
    EXPECT_EQ(ReadList(ScoreFile::HighSection)[0].MovesText, "64");
}

TEST_F(GameOverTest, LockedFullTourOffersTheReplayWithoutTheWinWindow) {
    G.LockScore(); // completed by autoplay or the solver
    W.OnInstantReplay = [this] {
        Shown.push_back("replay");
        EXPECT_FALSE(Showing<frmGameOver>()) << "the replay starts after the dialog has closed";
    };
    OnGameOverDialog("Congratulations, you have mastered Calvetra.", "View &Replay",
                     [](frmGameOver* Dialog) { QTest::keyClick(Dialog, Qt::Key_Return); });
    PlayRest(FullTour());
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "replay"}));
    EXPECT_TRUE(ScoreFileBytes().isEmpty());
}

// A complete tour offers its picture beside the two buttons, with the dialog still open; a
// game that ended short of the full board does not.
TEST_F(GameOverTest, ACompleteTourOffersItsPicture) {
    int Saved = 0;
    W.OnGameOver = [this, &Saved](const GameOverInfo& Info) {
        ShowGameOver(G, Info, &Main, [&Saved] { ++Saved; });
    };
    G.LockScore(); // no win window on the way
    OnGameOverDialog("Congratulations, you have mastered Calvetra.", "View &Replay",
                     [&Saved](frmGameOver* Dialog) {
                         ASSERT_NE(Dialog->cmdPicture, nullptr);
                         EXPECT_EQ(Dialog->cmdPicture->text(), "Save &Picture...");
                         QTest::mouseClick(Dialog->cmdPicture, Qt::LeftButton);
                         EXPECT_EQ(Saved, 1);
                         EXPECT_TRUE(Dialog->isVisible()) << "the dialog stays open";
                         Dialog->cmdUndo->click();
                     });
    PlayRest(FullTour());
    EXPECT_EQ(Saved, 1);
}

TEST_F(GameOverTest, AGameShortOfTheFullBoardOffersNoPicture) {
    W.OnGameOver = [this](const GameOverInfo& Info) {
        ShowGameOver(G, Info, &Main, [] { ADD_FAILURE() << "no picture offered"; });
    };
    OnGameOverDialog("Sorry, there are no more valid moves.", "&Submit to Scores",
                     [](frmGameOver* Dialog) {
                         EXPECT_EQ(Dialog->cmdPicture, nullptr);
                         Dialog->cmdUndo->click();
                     });
    PlayDeadEnd(40);
}

TEST_F(GameOverTest, GameOffTheListCanStartANewGame) {
    std::vector<std::pair<int, int>> Full;
    for (int I = 0; I < 10; ++I) Full.push_back({60 - I, 100});
    WriteList(ScoreFile::HighSection, Full);
    const QByteArray Before = ScoreFileBytes();
    OnGameOverDialog("Sorry, there are no more valid moves.", "&Submit to Scores",
                     [](frmGameOver* Dialog) { Dialog->cmdScoresReplay->click(); });
    OnNextModal<frmScores>([this](frmScores* Form) {
        Shown.push_back("scores");
        EXPECT_FALSE(Form->NewEntryPending());
        EXPECT_TRUE(Form->txtHighScore->isHidden());
        EXPECT_FALSE(Form->cmdNewGame->isHidden());
        QTest::mouseClick(Form->cmdNewGame, Qt::LeftButton);
    });
    PlayDeadEnd(40);
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "scores"}));
    EXPECT_EQ(ScoreFileBytes(), Before);
    EXPECT_EQ(G.TotalMoves(), 1) << "a new game stands on its first square";
    EXPECT_FALSE(G.ScoreLocked());
}

// An Expert game: no undo (the dialog's Undo too), no hint, and its end goes to the lists of
// its own configuration, in their own file; the default's score file is not touched.
TEST_F(GameOverTest, AnExpertGameRefusesUndoAndHintsAndEntersItsOwnList) {
    WriteList(ScoreFile::LowSection, {{3, 40}});
    const QByteArray Before = ScoreFileBytes();
    const Configuration FiveExpert{*Variant::Make(5, 5, PresetLeaps(PieceKind::Knight)),
                                   TourGoal::Any, PresetRules(RulesPreset::Expert)};
    ASSERT_TRUE(G.NewGameWithConfiguration(FiveExpert));
    ASSERT_EQ(G.KnightX(), 0);
    ASSERT_EQ(G.KnightY(), 0);
    EXPECT_FALSE(G.CountHint());
    Play({{1, 2}});
    EXPECT_FALSE(Menu(MenuItem::mnuEditUndo));
    G.LoadClock(77, G.ScoreLocked());

    OnGameOverDialog("There are no more valid moves.", "&Submit to Scores",
                     [this](frmGameOver* Dialog) {
                         EXPECT_FALSE(Dialog->cmdUndo->isEnabled());
                         Dialog->cmdUndo_Click();
                         EXPECT_FALSE(Dialog->ChoiceMade());
                         EXPECT_EQ(G.TotalMoves(), 5);
                         QTest::keyClick(Dialog, Qt::Key_Return);
                     });
    OnScoresWindow("Low Scores: 5×5 Knight, Any tour, Expert", 0, "Ann", [](frmScores* Form) {
        EXPECT_TRUE(Form->cboConfiguration->isVisibleTo(Form));
        ASSERT_EQ(Form->cboConfiguration->count(), 2);
        EXPECT_EQ(Form->cboConfiguration->itemText(0), "8×8 Knight, Any tour, Easy");
        EXPECT_EQ(Form->cboConfiguration->currentText(), "5×5 Knight, Any tour, Expert");
        EXPECT_FALSE(Form->cboConfiguration->isEnabled()) << "the entry keeps its list";
        EXPECT_TRUE(Form->lblNoScoresYet->isHidden());
    });
    // (1, 2), (3, 1), (2, 3), then (0, 4), whose two jumps are both taken.
    Play({{3, 1}, {2, 3}, {0, 4}});
    EXPECT_EQ(Shown, (std::vector<std::string>{"game over", "scores"}));

    clsIniFile Ini;
    const ScoreListPlace Place = ScoreListPlaceOf(FiveExpert, Globals.ProgramFolder);
    EXPECT_EQ(Place.Path, ConfigurationScoreFilePathName(Globals.ProgramFolder));
    const ScoreRows Low = ReadScoreList(Ini, Place.Path, Place.LowSection).Rows;
    EXPECT_EQ(Low[0].Name, "Ann");
    EXPECT_EQ(Low[0].MovesText, "5");
    EXPECT_EQ(Low[0].TimeValue, "77");
    EXPECT_TRUE(ReadScoreList(Ini, Place.Path, Place.HighSection).Rows[0].Name.empty());
    EXPECT_EQ(ScoreFileBytes(), Before);
}

// A semi-magic 8×8 tour typed in square by square under the magic check: the win window and
// Game Over say so with the sums, and it enters the magic check's own high list.
TEST_F(GameOverTest, ASemiMagicTourTypedInIsRecognisedAndEntersItsOwnList) {
    const Configuration Magic{Variant(), TourGoal::Magic, {}};
    ASSERT_TRUE(G.NewGameWithConfiguration(Magic));
    const char* Sums = "It is a semi-magic tour: every row and every column add up to 260; the "
                       "diagonals add up to 282 and 210.";
    OnNextModal<frmWin>([this, Sums](frmWin* Win) {
        Shown.push_back("win");
        ASSERT_NE(Win->lblMagic, nullptr);
        EXPECT_EQ(Win->lblMagic->text(), Sums);
        EXPECT_FALSE(Win->lblMagic->isHidden());
        EXPECT_LE(Win->lblMagic->heightForWidth(Win->lblMagic->width()), Win->lblMagic->height())
            << "the sums are whole";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Win)->text(QAccessible::Description), Sums);
        QTest::mouseClick(Win->cmdOK, Qt::LeftButton);
    });
    OnGameOverDialog(std::string("Congratulations, you have mastered Calvetra.\n") + Sums,
                     "&Submit to Scores",
                     [](frmGameOver* Dialog) { Dialog->cmdScoresReplay->click(); });
    OnScoresWindow("High Scores: 8×8 Knight, Magic check, Easy", 0, "Mag");
    PlayRest(SemiMagicEightByEight);
    EXPECT_EQ(Shown, (std::vector<std::string>{"win", "game over", "scores"}));
    clsIniFile Ini;
    const ScoreListPlace Place = ScoreListPlaceOf(Magic, Globals.ProgramFolder);
    EXPECT_EQ(ReadScoreList(Ini, Place.Path, Place.HighSection).Rows[0].MovesText, "64");
    EXPECT_TRUE(ScoreFileBytes().isEmpty()) << "the classic game's score file is not made";
}

} // namespace
