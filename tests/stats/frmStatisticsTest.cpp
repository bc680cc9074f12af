// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window over games played in the main window: the figures, the table that a
// screen reader reads, the plots' figures, Clear Statistics, and a damaged file told once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>

#include "MainWindowFixture.h"
#include "WhenDialogOpen.h"
#include "platform/QtTranslation.h"
#include "scores/frmGameOver.h"
#include "scores/frmScores.h"
#include "stats/StatisticsPlots.h"
#include "stats/frmStatistics.h"

namespace {

const std::string Small = "5x5 Knight any easy";

class frmStatisticsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Globals.StartingPosition = 1; // the player chooses the first square
        ASSERT_TRUE(G().NewGameWithVariant(*Variant::Make(5, 5, PresetLeaps(PieceKind::Knight))));
    }
    // From the chosen square (X, Y), each move the first open jump, Moves moves or to the dead
    // end; the game-over window that a dead end opens is closed.
    static constexpr int ToTheEnd = 1000;
    int Walk(int16_t X, int16_t Y, int Moves = ToTheEnd) {
        GameState& Game = G();
        const Variant& V = Game.GameVariant();
        bool Over = false;
        // Game Over's Escape submits the game to its configuration's scores: that list is
        // closed at once.
        if (Moves == ToTheEnd)
            WhenOpen<frmGameOver>([&Over](frmGameOver* Dialog) {
                Over = true;
                WhenOpen<frmScores>([](frmScores* Scores) {
                    Scores->txtHighScore->setText(QStringLiteral("Ann"));
                    Scores->cmdClose->click();
                });
                Dialog->reject();
            });
        Game.PlayMove(X, Y);
        for (bool Moved = true; Moved && Moves > 0; --Moves) {
            Moved = false;
            for (const int T : V.Targets(V.SquareIndex(Game.KnightX(), Game.KnightY()))) {
                const auto TX = static_cast<int16_t>(V.SquareX(T)),
                           TY = static_cast<int16_t>(V.SquareY(T));
                if (Game.Board()[TX][TY] != 0) continue;
                Game.PlayMove(TX, TY);
                Moved = true;
                break;
            }
        }
        EXPECT_EQ(Over, Moves > 0) << "only a walk to its dead end opens Game Over";
        return Game.TotalMoves();
    }
    void NewGame(bool Asked) {
        if (Asked)
            P.ExpectQuestion(Translated(GameTexts::NewGameText),
                             Translated(GameTexts::NewGameTitle), true);
        G().mnuFileNew_Click();
    }
    static std::vector<std::pair<QString, QString>> Rows(const frmStatistics& Window) {
        std::vector<std::pair<QString, QString>> All;
        for (int R = 0; R < Window.grdFigures->rowCount(); ++R)
            All.emplace_back(Window.grdFigures->item(R, 0)->text(),
                             Window.grdFigures->item(R, 1)->text());
        return All;
    }
    static QString Value(const frmStatistics& Window, const char* Figure) {
        for (const auto& [Name, Text] : Rows(Window))
            if (Name == Tr(Figure)) return Text;
        return "(no row)";
    }
};

} // namespace

TEST_F(frmStatisticsTest, ShowsTheFiguresOfTheGamesPlayed) {
    // Two dead ends from B5 (a square of the lesser colour: no tour from the start), one from
    // A5, and a game left after three squares.
    const int First = Walk(1, 0);
    NewGame(false);
    const int Second = Walk(1, 0);
    NewGame(false);
    const int Third = Walk(0, 0);
    NewGame(false);
    Walk(0, 0, 2);
    NewGame(true);

    frmStatistics Window(StatisticsKeeper::FilePath(), ConfigurationKey(G().GameConfiguration()), P,
                         Main.get());
    EXPECT_EQ(Window.cboConfiguration->currentText(), QStringLiteral("5×5 Knight, Any tour, Easy"));
    EXPECT_EQ(Value(Window, StatisticsTexts::GamesPlayed), "4");
    EXPECT_EQ(Value(Window, StatisticsTexts::CompletedTours), "0");
    EXPECT_EQ(Value(Window, StatisticsTexts::UnfinishedGames), "1");
    EXPECT_EQ(Value(Window, StatisticsTexts::HelpedGames), "0");
    EXPECT_EQ(Value(Window, StatisticsTexts::BestTime), Tr(StatisticsTexts::NoTime));
    const int Longest = std::max({First, Second, Third});
    EXPECT_EQ(Value(Window, StatisticsTexts::LongestGame), QString::number(Longest));
    // Both games from B5 lost their tour on B5 at once.
    EXPECT_EQ(Value(Window, Tr(StatisticsTexts::LostOn).arg("B5").toUtf8().constData()), "2");
    // The squares over time, game by game.
    const int Counts[] = {First, Second, Third, 3};
    for (int I = 0; I < 4; ++I)
        EXPECT_EQ(Value(Window, Tr(StatisticsTexts::GameNumber).arg(I + 1).toUtf8().constData()),
                  QString::number(Counts[I]));
    // The plots draw the figures the table lists.
    const ConfigurationFigures& F = Window.Figures();
    EXPECT_EQ(F.FilledOverTime, (std::vector<int>{First, Second, Third, 3}));
    const Variant& V = G().GameVariant();
    EXPECT_EQ(F.LostOn[static_cast<size_t>(V.SquareIndex(1, 0))], 2);
    int Ended = 0;
    for (const int N : F.EndedOn) Ended += N;
    EXPECT_EQ(Ended, 4);
    EXPECT_EQ(Window.grdFigures->accessibleName(), Tr(StatisticsTexts::TableName));
}

TEST_F(frmStatisticsTest, ClearsTheShownConfigurationAfterAsking) {
    Walk(1, 0);
    NewGame(false);
    // A game of the 8×8 knight too, left after a move.
    ASSERT_TRUE(G().NewGameWithVariant(Variant()));
    Walk(0, 0, 1);
    NewGame(true);
    ASSERT_TRUE(G().NewGameWithVariant(*Variant::Make(5, 5, PresetLeaps(PieceKind::Knight))));

    frmStatistics Window(StatisticsKeeper::FilePath(), Small, P, Main.get());
    ASSERT_EQ(Window.cboConfiguration->count(), 2);
    const std::string Name = KeyDisplayName(Small, false).toStdString();
    P.ExpectQuestion(TranslatedWith(StatisticsTexts::ClearText, {Name}),
                     Translated(StatisticsTexts::ClearTitle), false);
    Window.cmdClear->click();
    EXPECT_EQ(Value(Window, StatisticsTexts::GamesPlayed), "1");
    P.ExpectQuestion(TranslatedWith(StatisticsTexts::ClearText, {Name}),
                     Translated(StatisticsTexts::ClearTitle), true);
    Window.cmdClear->click();
    EXPECT_EQ(Value(Window, StatisticsTexts::GamesPlayed), "0");
    EXPECT_FALSE(Window.cmdClear->isEnabled());
    // The 8×8 game stays.
    Window.cboConfiguration->setCurrentIndex(1);
    EXPECT_EQ(Value(Window, StatisticsTexts::GamesPlayed), "1");
    const std::vector<GameRecord> Kept = LoadStatistics(StatisticsKeeper::FilePath()).Records;
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_EQ(Kept[0].Key, "8x8 Knight any easy");
}

TEST_F(frmStatisticsTest, DamagedFileIsToldOnceAndAGameStartsAfresh) {
    const std::string Path = StatisticsKeeper::FilePath();
    std::ofstream(Path, std::ios::binary) << "Calvetra statistics 1\r\nnot a game\r\n";
    const std::string Aside = Path + StatisticsFile::DamagedSuffix;
    P.ExpectMsgBox(DamagedFileText(Path, Aside), Translated(SorryTitle), MsgButtons::OK,
                   MsgIcon::Exclamation, MsgResult::OK);
    Walk(1, 0);
    P.VerifyAllShown();
    {
        frmStatistics Window(Path, Small, P, Main.get()); // no second message
        EXPECT_EQ(Value(Window, StatisticsTexts::GamesPlayed), "1");
    }
}
