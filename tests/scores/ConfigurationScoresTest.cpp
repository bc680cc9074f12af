// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of every other configuration: where each lives, their entry rules beside each
// other, the order they are offered in, clearing them all, and a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "scores/ScoreList.h"
#include "settings/clsIniFile.h"

namespace {

Configuration Config(int Width, int Height, TourGoal Goal, RulesPreset Preset) {
    return {*Variant::Make(Width, Height, PresetLeaps(PieceKind::Knight)), Goal,
            PresetRules(Preset)};
}

const Configuration SixExpert = Config(6, 6, TourGoal::Closed, RulesPreset::Expert);
const Configuration FiveEasy = Config(5, 5, TourGoal::Any, RulesPreset::Easy);

class ConfigurationScoresTest : public ::testing::Test {
protected:
    std::filesystem::path Folder;
    clsIniFile Ini;

    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("calvetra-configuration-scores-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Place() const { return Folder.string(); }
    static std::string Bytes(const std::filesystem::path& Path) {
        std::ifstream In(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    }
    bool Save(const Configuration& C, int Filled, int Time, bool High, const char* Name) {
        return SaveScore(Ini, ScoreListPlaceOf(C, Place()),
                         {static_cast<int16_t>(Filled), Time, High, Name});
    }
    ScoreRows Read(const Configuration& C, bool High) {
        const ScoreListPlace Where = ScoreListPlaceOf(C, Place());
        return ReadScoreList(Ini, Where.Path, Where.Section(High)).Rows;
    }
};

TEST_F(ConfigurationScoresTest, TheDefaultKeepsTheScoreFileAndEveryOtherItsOwnSections) {
    const ScoreListPlace Default = ScoreListPlaceOf(Configuration{}, Place());
    EXPECT_EQ(Default.Path, (Folder / "Scores.dat").string());
    EXPECT_EQ(Default.HighSection, "High Scores");
    EXPECT_EQ(Default.LowSection, "Low Scores");

    const ScoreListPlace Six = ScoreListPlaceOf(SixExpert, Place());
    EXPECT_EQ(Six.Path, (Folder / "Configuration Scores.dat").string());
    EXPECT_EQ(Six.HighSection, "6x6 Knight closed expert: High Scores");
    EXPECT_EQ(Six.LowSection, "6x6 Knight closed expert: Low Scores");
    // The 8×8 knight on other rules is another configuration.
    EXPECT_EQ(ScoreListPlaceOf(Config(8, 8, TourGoal::Any, RulesPreset::Hard), Place()).HighSection,
              "8x8 Knight any hard: High Scores");
    // Custom rules are a configuration of their own, named by what they allow.
    Configuration Custom = FiveEasy;
    Custom.Rules = {false, true, 4};
    EXPECT_EQ(ScoreListPlaceOf(Custom, Place()).LowSection,
              "5x5 Knight any custom h0 u1 n4: Low Scores");
}

TEST_F(ConfigurationScoresTest, TwoConfigurationsSideBySideKeepTheirOwnRankings) {
    ASSERT_TRUE(Save(SixExpert, 36, 400, true, "Ann"));
    ASSERT_TRUE(Save(FiveEasy, 25, 300, true, "Bob"));
    ASSERT_TRUE(Save(SixExpert, 36, 200, true, "Cy")); // faster: above Ann
    ASSERT_TRUE(Save(SixExpert, 5, 90, false, "Dee"));
    ASSERT_TRUE(Save(SixExpert, 4, 95, false, "Eve")); // fewer squares: above Dee

    const ScoreRows SixHigh = Read(SixExpert, true);
    EXPECT_EQ(SixHigh[0].Name, "Cy");
    EXPECT_EQ(SixHigh[0].RankText, "1.");
    EXPECT_EQ(SixHigh[1].Name, "Ann");
    EXPECT_EQ(SixHigh[1].MovesText, "36");
    EXPECT_EQ(SixHigh[1].TimeValue, "400");
    EXPECT_TRUE(SixHigh[2].Name.empty());
    const ScoreRows SixLow = Read(SixExpert, false);
    EXPECT_EQ(SixLow[0].Name, "Eve");
    EXPECT_EQ(SixLow[1].Name, "Dee");
    const ScoreRows FiveHigh = Read(FiveEasy, true);
    EXPECT_EQ(FiveHigh[0].Name, "Bob");
    EXPECT_TRUE(FiveHigh[1].Name.empty());
    EXPECT_TRUE(Read(FiveEasy, false)[0].Name.empty());
    // None of it reached the default's score file.
    EXPECT_FALSE(std::filesystem::exists(Folder / "Scores.dat"));
}

TEST_F(ConfigurationScoresTest, AFullListOfAConfigurationRefusesAGameBelowItsLastRow) {
    for (int I = 0; I < ScoreRowCount; ++I) ASSERT_TRUE(Save(FiveEasy, 25, 100 + I, true, "P"));
    const std::string Before = Bytes(Folder / "Configuration Scores.dat");
    ASSERT_TRUE(Save(FiveEasy, 20, 50, true, "Late")); // fewer squares than the last row
    EXPECT_EQ(Bytes(Folder / "Configuration Scores.dat"), Before);
}

TEST_F(ConfigurationScoresTest, TheDefaultsFileIsUnchangedByteForByteByOtherGames) {
    // A score file as an older copy wrote it, with a line of its own.
    const std::string Classic = "; kept\r\n[High Scores]\r\nName 1=Ann\r\nMoves 1=64\r\n"
                                "Time 1=500\r\n[Low Scores]\r\nName 1=Bo\r\nMoves 1=3\r\n";
    std::ofstream(Folder / "Scores.dat", std::ios::binary) << Classic;
    ASSERT_TRUE(Save(SixExpert, 36, 400, true, "Ann"));
    ASSERT_TRUE(Save(Config(8, 8, TourGoal::Magic, RulesPreset::Medium), 64, 900, true, "Cy"));
    ASSERT_TRUE(Save(FiveEasy, 3, 10, false, "Dee"));
    EXPECT_EQ(Bytes(Folder / "Scores.dat"), Classic);
    EXPECT_EQ(Read(Configuration{}, true)[0].Name, "Ann");
    EXPECT_EQ(Read(Config(8, 8, TourGoal::Magic, RulesPreset::Medium), true)[0].Name, "Cy");
}

TEST_F(ConfigurationScoresTest, TheConfigurationsWithScoresComeInAStableOrder) {
    EXPECT_TRUE(ConfigurationsWithScores(Ini, Place()).empty()); // no file
    const Configuration EightHard = Config(8, 8, TourGoal::Any, RulesPreset::Hard);
    const Configuration SixAnyEasy = Config(6, 6, TourGoal::Any, RulesPreset::Easy);
    Configuration SixCustom = SixAnyEasy;
    SixCustom.Rules = {true, false, 2};
    // Saved in an order of their own; offered by board, goal, then rules.
    for (const Configuration& C : {EightHard, SixExpert, SixCustom, FiveEasy, SixAnyEasy})
        ASSERT_TRUE(Save(C, 3, 10, false, "P"));
    // The default's lists are the score file's, never this file's.
    ASSERT_TRUE(Save(Configuration{}, 40, 10, true, "Q"));
    const std::vector<Configuration> Expected = {FiveEasy, SixAnyEasy, SixCustom, SixExpert,
                                                 EightHard};
    EXPECT_EQ(ConfigurationsWithScores(Ini, Place()), Expected);
}

TEST_F(ConfigurationScoresTest, ADamagedFileReadsAsEmptyListsAndIsWrittenAgain) {
    const std::filesystem::path Other = Folder / "Configuration Scores.dat";
    // Sections that no longer read as a configuration, or whose list is no list, a default's
    // section, a list without a score, and binary rubbish.
    std::ofstream(Other, std::ios::binary)
        << "[99x99 Knight any easy: High Scores]\r\nName 1=X\r\nMoves 1=9\r\n"
           "[6x6 Knight magic easy]\r\nName 1=Y\r\nMoves 1=9\r\n"
           "[8x8 Knight any easy: High Scores]\r\nName 1=Z\r\nMoves 1=9\r\n"
           "[5x5 Knight any easy: Low Scores]\r\nName 1=\r\n"
           "\x01\xff\xfe[\r\n[6x6 Knight closed expert: Low Scores]\r\nName 1=Ok\r\n"
           "Moves 1=abc\r\nTime 1=-5\r\n";
    const std::vector<Configuration> Expected = {SixExpert};
    EXPECT_EQ(ConfigurationsWithScores(Ini, Place()), Expected);
    const ScoreRows Rows = Read(SixExpert, false);
    EXPECT_EQ(Rows[0].Name, "Ok");
    EXPECT_TRUE(Rows[0].TimeText.empty()); // a time no game takes reads as none
    // A new score still finds its place, and the lines it does not own are kept.
    ASSERT_TRUE(Save(FiveEasy, 25, 300, true, "Bob"));
    EXPECT_EQ(Read(FiveEasy, true)[0].Name, "Bob");
    EXPECT_NE(Bytes(Other).find("[99x99 Knight any easy: High Scores]"), std::string::npos);
}

TEST_F(ConfigurationScoresTest, ClearingRemovesEveryListAndTheLinksStay) {
    const std::filesystem::path Shared = Folder / "shared";
    std::filesystem::create_directories(Shared);
    std::filesystem::create_symlink(Shared / "Configuration Scores.dat",
                                    Folder / "Configuration Scores.dat");
    ASSERT_TRUE(Save(SixExpert, 36, 400, true, "Ann")); // written through the link
    ASSERT_TRUE(std::filesystem::exists(Shared / "Configuration Scores.dat"));
    ASSERT_TRUE(Save(Configuration{}, 40, 400, true, "Bo"));

    ErrorInfo Error;
    EXPECT_TRUE(ClearAllScoreLists(Place(), &Error)) << Error.Description;
    EXPECT_FALSE(std::filesystem::exists(Folder / "Scores.dat"));
    EXPECT_FALSE(std::filesystem::exists(Shared / "Configuration Scores.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder / "Configuration Scores.dat"));
    EXPECT_TRUE(ConfigurationsWithScores(Ini, Place()).empty());
    // Nothing left to clear is no failure.
    EXPECT_TRUE(ClearAllScoreLists(Place(), &Error));
}

TEST_F(ConfigurationScoresTest, AFolderInPlaceOfTheFileIsAFailureToClear) {
    std::filesystem::create_directories(Folder / "Configuration Scores.dat");
    ErrorInfo Error;
    EXPECT_FALSE(ClearAllScoreLists(Place(), &Error));
    EXPECT_EQ(Error.Number, 75);
    EXPECT_FALSE(Save(SixExpert, 36, 400, true, "Ann"));
}

} // namespace
