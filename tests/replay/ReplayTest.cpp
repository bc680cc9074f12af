// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Replay window and the Instant Replay command: playback, pausing, seeking (also
// a seek begun while another one is stepping), mode changes, Finish and Restart, the stored
// speed and mode, and what the game looks like when the window has closed.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "GameFixture.h"
#include "platform/Announcement.h"
#include "replay/InstantReplay.h"
#include "replay/frmReplay.h"
#include "settings/SettingsTable.h"
#include "settings/clsIniFile.h"

namespace {

std::vector<Square> FirstSquares(const std::vector<Square>& Path, size_t Count) {
    return {Path.begin(), Path.begin() + static_cast<long>(Count)};
}

std::string Key(SettingId Id) { return std::string(Setting(Id).Key); }
const std::string ReplaySection(SectionReplay);

class ReplayTest : public GameFixture {
protected:
    QTemporaryDir Dir;
    std::vector<Square> Game;        // the squares of the game being replayed
    std::optional<QuietScope> Quiet; // the quiet moves of an open replay
    std::unique_ptr<frmReplay> R;

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Globals.IniFilePathName = (Dir.path() + "/Calvetra.ini").toStdString();
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
    }

    // The player plays Path; its first square is the preset start, or one the player chose.
    void PlayGame(const std::vector<Square>& Path, bool ChosenStart = false) {
        Game = Path;
        const std::string IniPath = Globals.IniFilePathName; // a new start clears the settings
        PlayPath(Path, ChosenStart);
        Globals.IniFilePathName = IniPath;
    }

    void StoreSetting(SettingId Id, const std::string& Value) {
        ASSERT_TRUE(
            clsIniFile().WriteIniFileValue(Globals.IniFilePathName, ReplaySection, Key(Id), Value));
    }
    std::string StoredSetting(SettingId Id) {
        std::string Value;
        clsIniFile().ReadIniFileValue(Globals.IniFilePathName, ReplaySection, Key(Id), Value);
        return Value;
    }

    // Plays Path, rewinds it the way the command does and opens the window on it (not modal).
    void OpenOn(const std::vector<Square>& Path, std::optional<int16_t> Length = std::nullopt,
                bool ChosenStart = false) {
        PlayGame(Path, ChosenStart);
        G.SetClock(false);
        Quiet.emplace(G); // as the Instant Replay command holds it while the window is open
        G.mnuFileRestart_Click();
        R = std::make_unique<frmReplay>(G);
        R->show();
        R->StartWith(Length.value_or(static_cast<int16_t>(Path.size())));
    }

    // The board shows exactly the first K moves of the game, the rest kept as redo data.
    void ExpectShows(int K, const std::string& When) {
        SCOPED_TRACE(When);
        ASSERT_EQ(G.TotalMoves(), K);
        int Visited = 0;
        for (auto& Column : G.Board())
            for (int16_t Square : Column) Visited += Square == -1;
        EXPECT_EQ(Visited, K);
        for (size_t I = 0; I < Game.size(); ++I) {
            EXPECT_EQ(G.MoveList()[I].X, Game[I].first) << "row " << I;
            EXPECT_EQ(G.MoveList()[I].Y, Game[I].second) << "row " << I;
            EXPECT_EQ(G.Board()[Game[I].first][Game[I].second], static_cast<int>(I) < K ? -1 : 0)
                << "row " << I;
        }
        EXPECT_EQ(G.KnightX(), Game[K - 1].first);
        EXPECT_EQ(G.KnightY(), Game[K - 1].second);
        if (R) {
            EXPECT_EQ(R->CurrentMove, K);
            EXPECT_EQ(R->lblMoveValue->text(), QString::number(K));
            EXPECT_EQ(R->lblPositionValue->text(),
                      QString::fromStdString(SquareName(Game[K - 1].first, Game[K - 1].second)));
        }
    }

    void ExpectAtEnd(const std::string& When) {
        SCOPED_TRACE(When);
        EXPECT_FALSE(R->cmdAdvancePause->isEnabled());
        EXPECT_FALSE(R->cmdFinish->isEnabled());
        EXPECT_TRUE(R->cmdRestart->isEnabled());
        EXPECT_FALSE(R->tmrAdvance.isActive());
    }

    void ExpectStoredReplay(const std::string& Speed, const std::string& Advancement) {
        EXPECT_EQ(StoredSetting(SettingId::AdvanceSpeed), Speed);
        EXPECT_EQ(StoredSetting(SettingId::Advancement), Advancement);
    }
};

// ---------------------------------------------------------------- automatic playback

TEST_F(ReplayTest, AutomaticModePlaysEveryMoveInTurnThenStops) {
    OpenOn(FirstSquares(FullTour(), 12));
    ExpectShows(1, "opened");
    EXPECT_EQ(R->windowTitle(), "Replay");
    EXPECT_TRUE(R->optAdvance[frmReplay::Automatic]->isChecked());
    EXPECT_EQ(R->lblSpeedSeek->text(), "Speed:");
    EXPECT_EQ(R->lblSpeedSeekValue->text(), ".5 sec.");
    EXPECT_EQ(R->tmrAdvance.interval(), 500);
    EXPECT_TRUE(R->tmrAdvance.isActive());
    EXPECT_EQ(R->cmdAdvancePause->text(), "P&ause");
    for (QPushButton* Button : {R->cmdAdvancePause, R->cmdFinish, R->cmdRestart, R->cmdClose})
        EXPECT_TRUE(Button->isEnabled()) << Button->text().toStdString();

    for (int K = 2; K <= 12; ++K) {
        R->tmrAdvance_Timer();
        ExpectShows(K, "tick to move " + std::to_string(K));
        if (K < 12) {
            EXPECT_TRUE(R->cmdFinish->isEnabled());
        }
    }
    ExpectAtEnd("last move");
    R->tmrAdvance_Timer();
    ExpectShows(12, "a tick after the end");
}

TEST_F(ReplayTest, TheTimerDrivesThePlaybackAtTheChosenSpeed) {
    StoreSetting(SettingId::AdvanceSpeed, "1");
    OpenOn(FirstSquares(FullTour(), 8));
    EXPECT_EQ(R->tmrAdvance.interval(), 100);
    QElapsedTimer Clock;
    Clock.start();
    while (R->cmdFinish->isEnabled() && Clock.elapsed() < 10000) QTest::qWait(20);
    ExpectShows(8, "after the timer ran");
    ExpectAtEnd("after the timer ran");
}

TEST_F(ReplayTest, PauseStopsAndStartResumesFromTheSameMove) {
    OpenOn(FirstSquares(FullTour(), 10));
    R->tmrAdvance_Timer();
    R->tmrAdvance_Timer();
    R->cmdAdvancePause->click();
    EXPECT_EQ(R->cmdAdvancePause->text(), "St&art");
    EXPECT_FALSE(R->tmrAdvance.isActive());
    ExpectShows(3, "paused");
    R->cmdAdvancePause->click();
    EXPECT_EQ(R->cmdAdvancePause->text(), "P&ause");
    EXPECT_TRUE(R->tmrAdvance.isActive());
    ExpectShows(3, "resumed");
    R->tmrAdvance_Timer();
    ExpectShows(4, "next tick after resuming");
}

TEST_F(ReplayTest, SpeedTextsAndTimerIntervals) {
    struct Case {
        int Value;
        const char* Text;
    };
    const Case Cases[] = {{1, ".1 sec."},   {5, ".5 sec."},   {10, "1 sec."},
                          {12, "1.2 sec."}, {15, "1.5 sec."}, {20, "2 sec."}};
    OpenOn(FirstSquares(FullTour(), 5));
    for (const Case& C : Cases) {
        R->hsclSpeedSeekSet->setValue(C.Value);
        EXPECT_EQ(R->lblSpeedSeekValue->text(), C.Text) << C.Value;
        EXPECT_EQ(R->tmrAdvance.interval(), C.Value * 100) << C.Value;
    }
    ExpectShows(1, "changing the speed plays nothing");
}

// ---------------------------------------------------------------- manual seeking

TEST_F(ReplayTest, ManualSeekShowsExactlyTheFirstKMoves) {
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 30));
    EXPECT_TRUE(R->optAdvance[frmReplay::Manual]->isChecked());
    EXPECT_EQ(R->lblSpeedSeek->text(), "Seek:");
    EXPECT_EQ(R->cmdAdvancePause->text(), "&Advance");
    EXPECT_FALSE(R->tmrAdvance.isActive());
    EXPECT_EQ(R->hsclSpeedSeekSet->maximum(), 30);
    EXPECT_EQ(R->hsclSpeedSeekSet->pageStep(), 10);
    EXPECT_FALSE(R->cmdRestart->isEnabled()) << "manual mode at move 1";

    for (int K : {10, 3, 30, 1, 17}) {
        R->hsclSpeedSeekSet->setValue(K);
        const std::string When = "seek to " + std::to_string(K);
        ExpectShows(K, When);
        EXPECT_EQ(R->lblSpeedSeekValue->text(), QString::number(K)) << When;
        EXPECT_EQ(R->cmdRestart->isEnabled(), K != 1) << When;
        EXPECT_EQ(R->cmdAdvancePause->isEnabled(), K < 30) << When;
        EXPECT_EQ(R->cmdFinish->isEnabled(), K < 30) << When;
    }

    R->cmdAdvancePause->click();
    ExpectShows(18, "Advance");
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), 18);
    EXPECT_EQ(R->lblSpeedSeekValue->text(), "18");
}

// By ear: every step and seek is spoken as "Move 2: B6", once (the bar and the labels alone
// would say bare numbers); Restart, which disables itself, leaves the focus on the buttons.
std::vector<std::string> ReplaySpoken;
void RecordReplaySpoken(const QString& Text, QWidget*) {
    ReplaySpoken.push_back(Text.toStdString());
}

TEST_F(ReplayTest, StepsAndSeeksAreSpokenAndRestartKeepsTheFocusOnTheButtons) {
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 30));
    const auto Said = [this](int K) {
        return "Move " + std::to_string(K) + ": " +
               SquareName(Game[K - 1].first, Game[K - 1].second);
    };
    ReplaySpoken.clear();
    SetAnnouncementRecorder(&RecordReplaySpoken);
    R->hsclSpeedSeekSet->setValue(10);
    EXPECT_EQ(ReplaySpoken, std::vector<std::string>{Said(10)});
    R->cmdAdvancePause->click();
    R->hsclSpeedSeekSet->setValue(4);
    EXPECT_EQ(ReplaySpoken, (std::vector<std::string>{Said(10), Said(11), Said(4)}));

    R->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(R.get()));
    R->cmdRestart->setFocus();
    ReplaySpoken.clear();
    QTest::keyClick(R->cmdRestart, Qt::Key_Space);
    ExpectShows(1, "Restart");
    EXPECT_EQ(ReplaySpoken, std::vector<std::string>{Said(1)});
    EXPECT_EQ(QApplication::focusWidget(), R->cmdAdvancePause) << "not on Close";
    SetAnnouncementRecorder(nullptr);
}

// A seek begun while an earlier one is still stepping decides where the replay ends.
struct SeekCase {
    int From, FirstTarget, AtStep, SecondTarget;
};
void PrintTo(const SeekCase& C, std::ostream* Out) {
    *Out << "from " << C.From << " towards " << C.FirstTarget << ", then at step " << C.AtStep
         << " to " << C.SecondTarget;
}
class ReplaySeekTest : public ReplayTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(ReplaySeekTest, ANewSeekWhileSteppingWins) {
    const SeekCase& C = GetParam();
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 30));
    R->hsclSpeedSeekSet->setValue(C.From);
    int Steps = 0;
    P.OnDoEvents = [&] {
        if (++Steps == C.AtStep) R->hsclSpeedSeekSet->setValue(C.SecondTarget);
        QCoreApplication::processEvents();
    };
    R->hsclSpeedSeekSet->setValue(C.FirstTarget);
    P.OnDoEvents = [] { QCoreApplication::processEvents(); };
    ExpectShows(C.SecondTarget, "after both seeks");
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), C.SecondTarget);
    EXPECT_EQ(R->lblSpeedSeekValue->text(), QString::number(C.SecondTarget));
    EXPECT_EQ(R->cmdFinish->isEnabled(), C.SecondTarget < 30);
}
const SeekCase SeekCases[] = {{1, 30, 4, 3}, {30, 1, 3, 25}, {5, 25, 2, 28}, {20, 2, 5, 20}};
INSTANTIATE_TEST_SUITE_P(Seeks, ReplaySeekTest, ::testing::ValuesIn(SeekCases));

TEST_F(ReplayTest, ClosingWhileASeekStepsKeepsTheMoveShown) {
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 30));
    P.ExpectQuestion("Would you like to skip to the end?", "End Replay", false);
    int Steps = 0;
    P.OnDoEvents = [&] {
        if (++Steps == 3) R->close();
        QCoreApplication::processEvents();
    };
    R->hsclSpeedSeekSet->setValue(20);
    EXPECT_FALSE(R->isVisible());
    ExpectShows(4, "closed on the third step");
    ExpectStoredReplay("5", "1");
}

// ---------------------------------------------------------------- mode changes

struct SwitchCase {
    size_t Length;
    int Speed, MoveAtSwitch, SeekInManual;
};
void PrintTo(const SwitchCase& C, std::ostream* Out) {
    *Out << "game of " << C.Length << ", speed " << C.Speed << ", switch at move "
         << C.MoveAtSwitch;
}
class ReplaySwitchTest : public ReplayTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ReplaySwitchTest, SwitchingModesKeepsTheSpeedAndLeavesTheBoardAlone) {
    const SwitchCase& C = GetParam();
    OpenOn(FirstSquares(FullTour(), C.Length));
    R->hsclSpeedSeekSet->setValue(C.Speed);
    while (R->CurrentMove < C.MoveAtSwitch) R->tmrAdvance_Timer();

    int Repaints = W.FullRepaints;
    R->optAdvance[frmReplay::Manual]->click();
    EXPECT_EQ(W.FullRepaints, Repaints) << "the board did not move, not even on the way";
    ExpectShows(C.MoveAtSwitch, "switched to manual");
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), C.MoveAtSwitch);
    EXPECT_EQ(R->hsclSpeedSeekSet->maximum(), static_cast<int>(C.Length));
    EXPECT_EQ(R->lblSpeedSeekValue->text(), QString::number(C.MoveAtSwitch));
    EXPECT_EQ(R->cmdAdvancePause->text(), "&Advance");
    EXPECT_FALSE(R->tmrAdvance.isActive());

    R->hsclSpeedSeekSet->setValue(C.SeekInManual);
    Repaints = W.FullRepaints;
    R->optAdvance[frmReplay::Automatic]->click();
    EXPECT_EQ(W.FullRepaints, Repaints) << "the board did not move, not even on the way";
    ExpectShows(C.SeekInManual, "switched back to automatic");
    EXPECT_EQ(R->hsclSpeedSeekSet->maximum(), 20);
    EXPECT_EQ(R->hsclSpeedSeekSet->pageStep(), 5);
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), C.Speed);
    EXPECT_EQ(R->lblSpeedSeekValue->text(), frmReplay::SpeedText(C.Speed));
    EXPECT_EQ(R->tmrAdvance.interval(), C.Speed * 100);
    EXPECT_TRUE(R->tmrAdvance.isActive());
    EXPECT_EQ(R->cmdAdvancePause->text(), "P&ause");
}
// Games shorter than the speed, and moves beyond the speed range, are where a bar whose range
// changes would clamp its value and seek by itself.
const SwitchCase SwitchCases[] = {{12, 20, 3, 2}, {30, 1, 25, 27}, {30, 15, 10, 10}};
INSTANTIATE_TEST_SUITE_P(Switches, ReplaySwitchTest, ::testing::ValuesIn(SwitchCases));

// Selecting the mode that is already selected keeps the speed, however it is selected.
TEST_F(ReplayTest, SelectingTheCurrentModeAgainKeepsTheSpeed) {
    OpenOn(FirstSquares(FullTour(), 10));
    R->hsclSpeedSeekSet->setValue(15);
    R->optAdvance_Click(frmReplay::Automatic);
    R->optAdvance[frmReplay::Automatic]->click();
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), 15);
    EXPECT_EQ(R->tmrAdvance.interval(), 1500);

    R->optAdvance[frmReplay::Manual]->click();
    R->hsclSpeedSeekSet->setValue(7);
    R->optAdvance_Click(frmReplay::Manual);
    R->optAdvance[frmReplay::Manual]->click();
    ExpectShows(7, "manual, selected again");
    EXPECT_EQ(R->hsclSpeedSeekSetTag, "15");
    R->optAdvance[frmReplay::Automatic]->click();
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), 15);
}

TEST_F(ReplayTest, SwitchingToAutomaticAtTheEndDoesNotStartTheTimer) {
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 6));
    R->cmdFinish->click();
    R->optAdvance[frmReplay::Automatic]->click();
    ExpectShows(6, "at the end");
    ExpectAtEnd("automatic at the end");
}

// ---------------------------------------------------------------- Finish and Restart

class ReplayModeTest : public ReplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReplayModeTest, FinishThenRestart) {
    const int Mode = GetParam();
    StoreSetting(SettingId::Advancement, std::to_string(Mode));
    OpenOn(FirstSquares(FullTour(), 15));
    if (Mode == frmReplay::Automatic) {
        R->tmrAdvance_Timer();
        R->cmdAdvancePause->click(); // paused: Finish must still put the caption back
    } else {
        R->hsclSpeedSeekSet->setValue(9);
    }

    R->cmdFinish->click();
    ExpectShows(15, "Finish");
    ExpectAtEnd("Finish");
    if (Mode == frmReplay::Automatic)
        EXPECT_EQ(R->cmdAdvancePause->text(), "P&ause");
    else
        EXPECT_EQ(R->hsclSpeedSeekSet->value(), 15);

    R->cmdRestart->click();
    ExpectShows(1, "Restart");
    EXPECT_TRUE(R->cmdAdvancePause->isEnabled());
    EXPECT_TRUE(R->cmdFinish->isEnabled());
    EXPECT_FALSE(R->cmdRestart->isEnabled());
    EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuEditRedo));
    if (Mode == frmReplay::Automatic) {
        EXPECT_TRUE(R->tmrAdvance.isActive());
        EXPECT_EQ(R->cmdAdvancePause->text(), "P&ause");
        R->tmrAdvance_Timer();
        ExpectShows(2, "playing again");
    } else {
        EXPECT_EQ(R->hsclSpeedSeekSet->value(), 1);
        EXPECT_EQ(R->lblSpeedSeekValue->text(), "1");
        EXPECT_FALSE(R->tmrAdvance.isActive());
    }
}

// The rewind processes events; what the player does meanwhile must not leave the window and
// the board apart. The player chose the first square, which one Undo too many would take away.
enum class Interference { Advance, Seek, Finish, Restart };
std::string InterferenceName(const ::testing::TestParamInfo<Interference>& Info) {
    static const char* const Names[] = {"Advance", "Seek", "Finish", "Restart"};
    return Names[static_cast<int>(Info.param)];
}
class ReplayRewindTest : public ReplayTest, public ::testing::WithParamInterface<Interference> {};

TEST_P(ReplayRewindTest, InputDuringTheRewindIsOverruled) {
    StoreSetting(SettingId::Advancement, "1");
    OpenOn(FirstSquares(FullTour(), 20), std::nullopt, true);
    R->hsclSpeedSeekSet->setValue(12);
    int Steps = 0;
    P.OnDoEvents = [&] {
        if (++Steps == 3) {
            switch (GetParam()) {
            case Interference::Advance: R->cmdAdvancePause->click(); break;
            case Interference::Seek: R->hsclSpeedSeekSet->setValue(18); break;
            case Interference::Finish: R->cmdFinish->click(); break;
            case Interference::Restart: R->cmdRestart->click(); break;
            }
        }
        QCoreApplication::processEvents();
    };
    R->cmdRestart->click();
    P.OnDoEvents = [] { QCoreApplication::processEvents(); };
    ExpectShows(1, "after the rewind");
    EXPECT_TRUE(G.KnightPlaced());
    EXPECT_EQ(R->hsclSpeedSeekSet->value(), 1);
    EXPECT_EQ(R->lblSpeedSeekValue->text(), "1");
    EXPECT_TRUE(R->cmdFinish->isEnabled());
    R->cmdFinish->click();
    ExpectShows(20, "the whole game is still there");
}
INSTANTIATE_TEST_SUITE_P(Interferences, ReplayRewindTest,
                         ::testing::Values(Interference::Advance, Interference::Seek,
                                           Interference::Finish, Interference::Restart),
                         InterferenceName);

// A close asked for during the rewind waits for it; skipping to the end then works.
TEST_F(ReplayTest, ClosingDuringTheRewindClosesAfterIt) {
    OpenOn(FirstSquares(FullTour(), 20));
    R->cmdFinish->click();
    P.ExpectQuestion("Would you like to skip to the end?", "End Replay", true);
    int Steps = 0;
    P.OnDoEvents = [&] {
        if (++Steps == 3) R->close();
        QCoreApplication::processEvents();
    };
    R->cmdRestart->click();
    P.OnDoEvents = [] { QCoreApplication::processEvents(); };
    EXPECT_FALSE(R->isVisible());
    ExpectShows(20, "skipped to the end after the rewind");
}

TEST_P(ReplayModeTest, AReplayOfOneMoveEndsAtOnce) {
    StoreSetting(SettingId::Advancement, std::to_string(GetParam()));
    // A redo tail exists, but the replay was asked for one move only.
    OpenOn(FirstSquares(FullTour(), 5), 1);
    ExpectShows(1, "opened");
    ExpectAtEnd("opened");
    R->tmrAdvance_Timer();
    R->cmdAdvancePause_Click();
    R->hsclSpeedSeekSet->setValue(R->hsclSpeedSeekSet->maximum());
    EXPECT_EQ(G.TotalMoves(), 1) << "never past the last move of the replay";
    R->close(); // at the end: no question
    EXPECT_FALSE(R->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplayModeTest,
                         ::testing::Values(frmReplay::Automatic, frmReplay::Manual),
                         [](const ::testing::TestParamInfo<int>& Info) {
                             return Info.param == frmReplay::Automatic ? "Automatic" : "Manual";
                         });

// ---------------------------------------------------------------- settings

struct SettingsCase {
    std::optional<std::string> StoredSpeed, StoredAdvancement;
    bool Manual;
    // The speed kept: the bar's value in automatic mode, the tag's text in manual mode; it is
    // what the close writes back.
    const char* Speed;
};
void PrintTo(const SettingsCase& C, std::ostream* Out) {
    *Out << "Advance Speed " << C.StoredSpeed.value_or("(missing)") << ", Advancement "
         << C.StoredAdvancement.value_or("(missing)");
}
class ReplaySettingsTest : public ReplayTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ReplaySettingsTest, StoredSettingsAreReadWithTheirFallbacksAndWrittenAtClose) {
    const SettingsCase& C = GetParam();
    if (C.StoredSpeed) StoreSetting(SettingId::AdvanceSpeed, *C.StoredSpeed);
    if (C.StoredAdvancement) StoreSetting(SettingId::Advancement, *C.StoredAdvancement);
    OpenOn(FirstSquares(FullTour(), 4));
    EXPECT_EQ(R->AdvanceMode() == frmReplay::Manual, C.Manual);
    EXPECT_EQ(R->optAdvance[frmReplay::Manual]->isChecked(), C.Manual);
    if (C.Manual) {
        // The bar seeks; the speed waits in its tag as read.
        EXPECT_EQ(R->hsclSpeedSeekSetTag.toStdString(), C.Speed);
    } else {
        EXPECT_EQ(R->hsclSpeedSeekSet->value(), std::stoi(C.Speed));
        EXPECT_EQ(R->tmrAdvance.interval(), std::stoi(C.Speed) * 100);
    }

    R->cmdFinish_Click();
    R->cmdClose->click(); // at the end: no question
    ExpectStoredReplay(C.Speed, C.Manual ? "1" : "0");
}
const SettingsCase SettingsCases[] = {
    {std::nullopt, std::nullopt, false, "5"},
    {"0", "0", false, "5"},
    {"21", "0", false, "5"},
    {"abc", "abc", false, "5"},
    {"0.4", std::nullopt, false, "5"},
    {"0.5", std::nullopt, false, "5"}, // rounds to 0, half to even
    {"0.6", std::nullopt, false, "1"},
    {"20.4", std::nullopt, false, "5"},
    {"-3", std::nullopt, false, "5"},
    {"20", "0", false, "20"},
    {"1", "0", false, "1"},
    {"7.6", "0", false, "8"},
    {"7.6", "1", true, "7.6"}, // manual mode keeps the text as read
    {"12", "1", true, "12"},
    {"0", "2", true, "5"},
    {std::nullopt, "1", true, "5"},
};
INSTANTIATE_TEST_SUITE_P(Stored, ReplaySettingsTest, ::testing::ValuesIn(SettingsCases));

// ---------------------------------------------------------------- the Instant Replay command

class InstantReplayTest : public ReplayTest {
protected:
    QWidget Main;
    QTimer Poll, Watchdog;

    void SetUp() override {
        ReplayTest::SetUp();
        Main.resize(400, 300);
        Main.move(100, 100);
        Main.show();
    }

    // Runs the command; Action plays the player's part once the Replay window is up and must
    // close it. A window still open after ten seconds is closed and the test fails.
    void RunCommand(std::function<void(frmReplay&)> Action) {
        Poll.setInterval(5);
        Poll.callOnTimeout([this, Action] {
            auto* Shown = qobject_cast<frmReplay*>(QApplication::activeModalWidget());
            if (!Shown || !Shown->isVisible()) return;
            Poll.stop();
            Action(*Shown);
        });
        Watchdog.setSingleShot(true);
        Watchdog.callOnTimeout([] {
            ADD_FAILURE() << "the Replay window was not closed";
            if (QWidget* Modal = QApplication::activeModalWidget()) Modal->hide();
        });
        Poll.start();
        Watchdog.start(10000);
        mnuViewReplay_Click(G, &Main);
        Poll.stop();
        Watchdog.stop();
    }

    void ExpectOpenGameMenus() {
        EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuFileSave));
        EXPECT_FALSE(G.MenuEnabled(MenuItem::mnuFileSaveReplay));
        EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuFileAutoplay));
        EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuFileSolve));
    }
};

TEST_F(InstantReplayTest, ClosingAtMove10Of30LeavesTheRestToRedo) {
    StoreSetting(SettingId::Advancement, "1");
    PlayGame(FirstSquares(FullTour(), 30));
    ASSERT_FALSE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
    ASSERT_TRUE(W.ClockOn);
    G.LoadClock(77, G.ScoreLocked());
    // Near the right edge of the screen: the main window must make room and come back after.
    const int ScreenPixels = P.ScreenWidth() / P.TwipsPerPixelX();
    Main.move(ScreenPixels - 450, 100);
    const QPoint MainBefore = Main.frameGeometry().topLeft();
    RunCommand([&](frmReplay& Replay) {
        ExpectShows(1, "when the window opens");
        EXPECT_FALSE(W.ClockOn);
        EXPECT_TRUE(G.QuietMoves());
        EXPECT_LT(Main.frameGeometry().left(), MainBefore.x()) << "the main window made room";
        EXPECT_EQ(Replay.frameGeometry().left(),
                  Main.frameGeometry().left() + Main.frameGeometry().width());
        EXPECT_EQ(Replay.frameGeometry().top(), Main.frameGeometry().top());
        Replay.hsclSpeedSeekSet->setValue(10);
        P.ExpectQuestion("Would you like to skip to the end?", "End Replay", false);
        Replay.cmdClose->click();
    });
    ExpectShows(10, "after the replay");
    EXPECT_EQ(Main.frameGeometry().topLeft(), MainBefore);
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_TRUE(W.ClockOn);
    EXPECT_EQ(G.GameTime(), 77);
    EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuEditRedo));
    ExpectOpenGameMenus();
    for (int I = 0; I < 20; ++I) G.mnuEditRedo_Click();
    ExpectShows(30, "after redoing the rest");
    ExpectStoredReplay("5", "1");
}

// A game that was over before the replay is over after it, whichever way the end is reached.
enum class Ending { FinishThenClose, EscapeThenYes };
void PrintTo(Ending E, std::ostream* Out) {
    static const char* const Names[] = {"FinishThenClose", "EscapeThenYes"};
    *Out << Names[static_cast<int>(E)];
}
class FinishedGameReplayTest : public InstantReplayTest,
                               public ::testing::WithParamInterface<Ending> {};

TEST_P(FinishedGameReplayTest, AFinishedGameIsFinishedAgain) {
    const Ending How = GetParam();
    PlayGame(DeadEndPath(20));
    ASSERT_TRUE(G.CheckIfGameOver(G.KnightX(), G.KnightY()));
    ASSERT_EQ(W.GameOvers.size(), 1u);
    RunCommand([&](frmReplay& Replay) {
        if (How == Ending::FinishThenClose) {
            Replay.cmdFinish->click();
            Replay.cmdClose->click(); // at the end: no question
        } else {
            P.ExpectQuestion("Would you like to skip to the end?", "End Replay", true);
            QTest::keyClick(&Replay, Qt::Key_Escape);
        }
    });
    ExpectShows(20, "after the replay");
    EXPECT_FALSE(G.QuietMoves());
    EXPECT_FALSE(W.ClockOn);
    EXPECT_FALSE(G.MenuEnabled(MenuItem::mnuFileSave));
    EXPECT_TRUE(G.MenuEnabled(MenuItem::mnuFileSaveReplay));
    EXPECT_FALSE(G.MenuEnabled(MenuItem::mnuFileAutoplay));
    EXPECT_FALSE(G.MenuEnabled(MenuItem::mnuFileSolve));
    EXPECT_EQ(W.GameOvers.size(), 1u) << "the replay shows no end-of-game window";
}
INSTANTIATE_TEST_SUITE_P(Endings, FinishedGameReplayTest,
                         ::testing::Values(Ending::FinishThenClose, Ending::EscapeThenYes),
                         [](const ::testing::TestParamInfo<Ending>& Info) {
                             return Info.param == Ending::FinishThenClose ? "FinishThenClose"
                                                                          : "EscapeThenYes";
                         });

} // namespace
