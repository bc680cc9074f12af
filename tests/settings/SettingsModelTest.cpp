// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsModelTest: loading every setting with its default and range, and the exact files the
// exit, preferences and chessboard writers produce.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>

#include "../platform/TempFolder.h"
#include "settings/SettingsModel.h"

namespace {

// Held without a closing separator while the expected defaults below have one, so a load that
// copied the program folder straight into the folder settings would fail these tests.
constexpr const char* Folder0 = "/opt/calvetra";
// The program folder as the folder settings default to it: ending in a separator, as a chosen
// folder does.
constexpr const char* StoredFolder0 = "/opt/calvetra/";

// The readers and writers under test work on the global Globals, which outlives a test, so this
// fixture resets it on both sides of a test. Ini is the one clsIniFile object handed to the calls,
// and Path names a file that does not exist until the test body writes it.
class SettingsModelTest : public testing::Test {
protected:
    // Folder has to stay above Path: members are initialised in declaration order, and the
    // initialiser of Path calls Folder.File.
    TempFolder Folder;
    std::string Path = Folder.File("Calvetra.ini");
    clsIniFile Ini;

    // The reset comes first because it replaces the whole struct; a ProgramFolder set before it
    // would be lost, and the folder defaults would no longer match StoredFolder0.
    void SetUp() override {
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Folder0;
    }
    // Clears what the test left behind, so that tests outside this fixture do not start from
    // changed settings.
    void TearDown() override { Globals = GlobalsModule{}; }
};

// Nothing has written Path here, so the load finds neither file nor section nor key. The values
// listed are the reference for what "default" means in the later tests.
TEST_F(SettingsModelTest, WithoutASettingsFileEverySettingTakesItsDefault) {
    ReadGameSetup(Ini, Path);
    EXPECT_EQ(Globals.PreviousDirectory, StoredFolder0);
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, StoredFolder0);
    EXPECT_EQ(Globals.ScoresImage, "Scores.gif");
    EXPECT_EQ(Globals.AboutImage, "About.gif");
    EXPECT_TRUE(Globals.ShowTime);
    EXPECT_TRUE(Globals.ShowScore);
    EXPECT_TRUE(Globals.ShowSolveWarnings);
    EXPECT_EQ(Globals.SolveRefresh, 1000);
    EXPECT_EQ(Globals.CornerDistance, 240);
    EXPECT_EQ(Globals.StartingPosition, 0);
    EXPECT_EQ(Globals.StartingX, 0);
    EXPECT_EQ(Globals.StartingY, 0);
    // The default colours are negative because bit 31 is set in a signed 32-bit number:
    // -2147483626 is 0x80000016, that is -2147483648 + 22. Compare them as signed values.
    EXPECT_EQ(Globals.LightColor, -2147483626);
    EXPECT_EQ(Globals.DarkColor, -2147483632);
    EXPECT_EQ(Globals.VisitedColor, -2147483627);
    EXPECT_EQ(Globals.KnightColor, -2147483635);
    EXPECT_EQ(Globals.LightImage, "Wood Light.gif");
    EXPECT_EQ(Globals.DarkImage, "Wood Dark.gif");
    EXPECT_EQ(Globals.VisitedImage, "Wood Visited.gif");
    EXPECT_EQ(Globals.KnightImage, "Wood Knight.gif");
    EXPECT_EQ(Globals.HighlightImage, "Wood Highlight.gif");
    EXPECT_EQ(Globals.ChessboardBackgroundColor, -2147483633);
    EXPECT_EQ(Globals.ChessboardBackgroundImage, "Wood Chessboard.gif");
    EXPECT_TRUE(Globals.UseImages);
    EXPECT_FALSE(Globals.UseBorders);
    EXPECT_EQ(Globals.ImagePositioning, 0);
    EXPECT_EQ(Globals.HighlightColor, -2147483624);
    EXPECT_EQ(Globals.HighlightingMethod, 2);
    EXPECT_FALSE(std::filesystem::exists(Path)) << "loading never creates the file";
}

// One key stored with a given text (or absent), and what its variable holds after a load.
// Before the load every variable holds a recognisable earlier value, so that "keeps what it
// had" is told apart from "took the default".
struct KeyRule {
    const char* Section;
    const char* Key;
    // Runs after the reset of Globals and before the load. Its value should differ from the
    // default and from the expected results, or a case could not tell which of the three outcomes
    // took place.
    std::function<void()> Preset;
    // Returns text whatever the type of the variable, so that strings, flags and numbers share one
    // Cases list and one comparison.
    std::function<std::string()> Observe;
    // An empty optional means that the key is left out of the file, which is not the same as "",
    // where the line "Key=" is present with nothing after it.
    std::vector<std::pair<std::optional<std::string>, std::string>>
        Cases; // stored text -> observed
};

// Spells a flag the way the expected texts in KeyRules do.
std::string B(bool Value) { return Value ? "true" : "false"; }

// The lambdas capture nothing and reach Globals directly, so a rule stays valid after Globals is
// assigned anew for a case. A number case can end in three ways. For Corner Distance, preset to
// 333, "120" is taken, "1501" is out of range and gives the default 240, and "99999", which does
// not fit in 16 bits, leaves 333 untouched. Solve Refresh differs: its "99999" gives the default
// 1000. Light Color keeps its preset 42 for "2147483670", which is above the 32-bit maximum of
// 2147483647.
std::vector<KeyRule> KeyRules() {
    // The flags follow two different rules. Show Time takes the number at the start of the text
    // and is true when it is not zero, without rounding first: "0.4" and "-1" are true, "abc"
    // counts as 0 and is false. Use Images compares the trimmed text with "1", so " 1 " is true
    // while "2", "01" and "1.0" are false.
    const auto Missing = std::nullopt;
    // Fractions round to the nearest whole number and halves go to the even one: "2.5" gives 2 and
    // "3.5" gives 4. For Corner Distance and Starting X the range applies after rounding, so
    // "1500.4" is accepted as 1500 and "7.5" becomes 8, which is over 7 and gives 0. For Solve
    // Refresh the limit applies before rounding: "32000.4" already exceeds 32000 and gives the
    // default.
    return {
        {"Settings",
         "Previous Directory",
         [] { Globals.PreviousDirectory = "earlier"; },
         [] { return Globals.PreviousDirectory; },
         {{Missing, StoredFolder0},
          {"", StoredFolder0},
          {"/home/ann/games/", "/home/ann/games/"},
          {"  rel  ", "rel"}}},
        {"Settings",
         "Preferences Previous Directory",
         [] { Globals.PreferencesPreviousDirectory = "earlier"; },
         [] { return Globals.PreferencesPreviousDirectory; },
         {{Missing, StoredFolder0}, {"", StoredFolder0}, {"/pics/", "/pics/"}}},
        {"Settings",
         "Scores Image",
         [] { Globals.ScoresImage = "earlier"; },
         [] { return Globals.ScoresImage; },
         {{Missing, "Scores.gif"}, {"", "Scores.gif"}, {"Mine.gif", "Mine.gif"}}},
        {"Settings",
         "About Image",
         [] { Globals.AboutImage = "earlier"; },
         [] { return Globals.AboutImage; },
         {{Missing, "About.gif"}, {"/x/About me.png", "/x/About me.png"}}},
        {"Settings",
         "Show Time",
         [] { Globals.ShowTime = false; },
         [] { return B(Globals.ShowTime); },
         {{Missing, "true"},
          {"", "true"},
          {"0", "false"},
          {"1", "true"},
          {"2", "true"},
          {"-1", "true"},
          {"abc", "false"},
          {"0.0", "false"},
          {"0.4", "true"},
          {"00", "false"}}},
        {"Settings",
         "Show Score",
         [] { Globals.ShowScore = false; },
         [] { return B(Globals.ShowScore); },
         {{Missing, "true"}, {"0", "false"}, {"7", "true"}}},
        {"Settings",
         "Show Solve Warnings",
         [] { Globals.ShowSolveWarnings = false; },
         [] { return B(Globals.ShowSolveWarnings); },
         {{Missing, "true"}, {"0", "false"}, {"x", "false"}, {"3", "true"}}},
        {"Settings",
         "Solve Refresh",
         [] { Globals.SolveRefresh = 77; },
         [] { return std::to_string(Globals.SolveRefresh); },
         {{Missing, "1000"},
          {"", "1000"},
          {"32000", "32000"},
          {"32001", "1000"},
          {"32000.4", "1000"},
          {"0", "1000"},
          {"-5", "1000"},
          {"abc", "1000"},
          {"99999", "1000"},
          {" 1000", "1000"},
          {"1", "1"},
          {"2.5", "2"},
          {"3.5", "4"},
          {"0.6", "1"},
          {"250x", "250"}}},
        {"Chessboard",
         "Corner Distance",
         [] { Globals.CornerDistance = 333; },
         [] { return std::to_string(Globals.CornerDistance); },
         {{Missing, "240"},
          {"1500", "1500"},
          {"0", "0"},
          {"1501", "240"},
          {"-1", "240"},
          {"1500.4", "1500"},
          {"-0.4", "0"},
          {"99999", "333"},
          {"-40000", "333"},
          {"abc", "0"},
          {"120", "120"}}},
        {"Position",
         "Starting Position",
         [] { Globals.StartingPosition = 9; },
         [] { return std::to_string(Globals.StartingPosition); },
         {{Missing, "0"}, {"1", "1"}, {"2", "2"}, {"5", "5"}, {"40000", "9"}}},
        {"Position",
         "Starting X",
         [] { Globals.StartingX = 6; },
         [] { return std::to_string(Globals.StartingX); },
         {{Missing, "0"},
          {"7", "7"},
          {"0", "0"},
          {"8", "0"},
          {"-1", "0"},
          {"3.5", "4"},
          {"7.5", "0"},
          {"99999", "6"}}},
        {"Position",
         "Starting Y",
         [] { Globals.StartingY = 6; },
         [] { return std::to_string(Globals.StartingY); },
         {{Missing, "0"}, {"5", "5"}, {"12", "0"}}},
        {"Chessboard",
         "Light Color",
         [] { Globals.LightColor = 42; },
         [] { return std::to_string(Globals.LightColor); },
         {{Missing, "-2147483626"},
          {"255", "255"},
          {"-2147483640", "-2147483640"},
          {"16777215", "16777215"},
          {"2147483670", "42"},
          {"abc", "0"}}},
        {"Chessboard",
         "Dark Color",
         [] { Globals.DarkColor = 42; },
         [] { return std::to_string(Globals.DarkColor); },
         {{Missing, "-2147483632"}, {"65280", "65280"}}},
        {"Chessboard",
         "Visited Color",
         [] { Globals.VisitedColor = 42; },
         [] { return std::to_string(Globals.VisitedColor); },
         {{Missing, "-2147483627"}, {"1", "1"}}},
        {"Chessboard",
         "Knight Color",
         [] { Globals.KnightColor = 42; },
         [] { return std::to_string(Globals.KnightColor); },
         {{Missing, "-2147483635"}, {"2", "2"}}},
        {"Chessboard",
         "Light Image",
         [] { Globals.LightImage = "earlier"; },
         [] { return Globals.LightImage; },
         {{Missing, "Wood Light.gif"}, {"", "Wood Light.gif"}, {"/p/Marble.gif", "/p/Marble.gif"}}},
        {"Chessboard",
         "Dark Image",
         [] { Globals.DarkImage = "earlier"; },
         [] { return Globals.DarkImage; },
         {{Missing, "Wood Dark.gif"}, {"d.gif", "d.gif"}}},
        {"Chessboard",
         "Visited Image",
         [] { Globals.VisitedImage = "earlier"; },
         [] { return Globals.VisitedImage; },
         {{Missing, "Wood Visited.gif"}, {"v.gif", "v.gif"}}},
        {"Chessboard",
         "Knight Image",
         [] { Globals.KnightImage = "earlier"; },
         [] { return Globals.KnightImage; },
         {{Missing, "Wood Knight.gif"}, {"k.gif", "k.gif"}}},
        {"Highlight",
         "Highlight Image",
         [] { Globals.HighlightImage = "earlier"; },
         [] { return Globals.HighlightImage; },
         {{Missing, "Wood Highlight.gif"}, {"h.gif", "h.gif"}}},
        {"Chessboard",
         "Chessboard Background Color",
         [] { Globals.ChessboardBackgroundColor = 42; },
         [] { return std::to_string(Globals.ChessboardBackgroundColor); },
         {{Missing, "-2147483633"}, {"3", "3"}}},
        {"Chessboard",
         "Chessboard Background Image",
         [] { Globals.ChessboardBackgroundImage = "earlier"; },
         [] { return Globals.ChessboardBackgroundImage; },
         {{Missing, "Wood Chessboard.gif"}, {"", "Wood Chessboard.gif"}, {"b.gif", "b.gif"}}},
        {"Chessboard",
         "Use Images",
         [] { Globals.UseImages = false; },
         [] { return B(Globals.UseImages); },
         {{Missing, "true"},
          {"", "true"},
          {"1", "true"},
          {" 1 ", "true"},
          {"2", "false"},
          {"0", "false"},
          {"01", "false"},
          {"1.0", "false"},
          {"yes", "false"}}},
        {"Chessboard",
         "Use Borders",
         [] { Globals.UseBorders = true; },
         [] { return B(Globals.UseBorders); },
         {{Missing, "false"}, {"1", "true"}, {"2", "false"}, {"true", "false"}}},
        {"Chessboard",
         "Image Positioning",
         [] { Globals.ImagePositioning = 9; },
         [] { return std::to_string(Globals.ImagePositioning); },
         {{Missing, "0"}, {"1", "1"}, {"4", "4"}, {"70000", "9"}}},
        {"Highlight",
         "Highlight Color",
         [] { Globals.HighlightColor = 42; },
         [] { return std::to_string(Globals.HighlightColor); },
         {{Missing, "-2147483624"}, {"8421504", "8421504"}}},
        {"Highlight",
         "Highlighting Method",
         [] { Globals.HighlightingMethod = 9; },
         [] { return std::to_string(Globals.HighlightingMethod); },
         {{Missing, "2"}, {"0", "0"}, {"1", "1"}, {"2.5", "2"}}},
    };
}

// Runs the whole KeyRules table through real files: one file is written and one full load is done
// per case, and the rule's own variable is then compared. The message names the key and the stored
// text, since the failing source line is the same for the whole table.
TEST_F(SettingsModelTest, EachKeyIsReadWithItsDefaultAndRange) {
    for (const KeyRule& Rule : KeyRules()) {
        for (const auto& [Stored, Expected] : Rule.Cases) {
            // Starts the case from a clean state, so that nothing loaded by the case before can
            // pass for a result. Preset has to follow the reset, which would wipe it, and come
            // before the load.
            Globals = GlobalsModule{};
            Globals.ProgramFolder = Folder0;
            Rule.Preset();
            // Another key in the section, so that "missing" means a missing key, not section.
            std::string Text = std::string("[") + Rule.Section + "]\r\nUnrelated=1\r\n";
            // For a missing key the file holds just the section and its unrelated line. A stored
            // "" still adds the line with nothing after the equals sign.
            if (Stored) Text += std::string(Rule.Key) + "=" + *Stored + "\r\n";
            WriteBytes(Path, Text);
            ReadGameSetup(Ini, Path);
            EXPECT_EQ(Rule.Observe(), Expected)
                << Rule.Key << " stored as "
                << (Stored ? "\"" + *Stored + "\"" : std::string("(missing)"));
        }
    }
}

// Covers a second load in the same run. The stored folder has to replace the one changed in
// memory, and the folder without a key has to fall back to its default instead of keeping the
// changed value.
TEST_F(SettingsModelTest, EveryLoadReReadsTheDirectories) {
    WriteBytes(Path, "[Settings]\r\nPrevious Directory=/a/\r\n");
    ReadGameSetup(Ini, Path);
    Globals.PreviousDirectory = "/changed/in/memory/";
    Globals.PreferencesPreviousDirectory = "/also/changed/";
    ReadGameSetup(Ini, Path);
    EXPECT_EQ(Globals.PreviousDirectory, "/a/");
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, StoredFolder0);
}

// Gives the sixteen appearance settings values that differ from the defaults, so a setting that is
// not written or not read back shows up as a difference. The writer tests spell these values out
// in their expected files, so a change here must be repeated there. Highlighting Method is not
// part of the set; tests that need it assign it themselves.
void SetNonDefaultAppearance() {
    Globals.LightColor = 255;
    Globals.DarkColor = 65280;
    Globals.VisitedColor = 16711680;
    // This is 0x80000005 as a signed number, so the expected files also cover a stored colour with
    // a minus sign.
    Globals.KnightColor = -2147483643;
    Globals.LightImage = "/pics/Light.png";
    Globals.DarkImage = "Dark.gif";
    Globals.VisitedImage = "V.gif";
    Globals.KnightImage = "K.gif";
    Globals.HighlightImage = "H.gif";
    Globals.ChessboardBackgroundColor = 1234567;
    Globals.ChessboardBackgroundImage = "Frame.gif";
    Globals.UseImages = false;
    Globals.UseBorders = true;
    Globals.ImagePositioning = 1;
    Globals.HighlightColor = 8421504;
    // 1500 is the largest distance the loader accepts; one more would come back as 240 and break
    // the round-trip tests.
    Globals.CornerDistance = 1500;
}

// Compares the complete bytes of the file, so key order, CRLF line ends and the absence of other
// keys are all part of the check. The braces of WindowPlacementValues hold, in order, the
// minimised flag, state, left, top, height and width; height comes before width.
TEST_F(SettingsModelTest, TheExitWriterWritesTheSettingsSectionInOrder) {
    Globals.PreviousDirectory = "/home/ann/games/";
    // Has no closing separator on purpose: the expected text shows that the writer stores the
    // folder as it stands in memory and adds nothing.
    Globals.PreferencesPreviousDirectory = "/opt/calvetra";
    Globals.ShowTime = true;
    Globals.ShowScore = false;
    // This number is written with a space after the equals sign, unlike the other keys. The "
    // 1000" case in KeyRules shows that the loader accepts that form.
    Globals.SolveRefresh = 1000;
    WriteExitSettings(Ini, Path, WindowPlacementValues{false, 2, -15, 300, 7245, 6630});
    EXPECT_EQ(ReadBytes(Path), "[Settings]\r\n"
                               "Previous Directory=/home/ann/games/\r\n"
                               "Preferences Previous Directory=/opt/calvetra\r\n"
                               "State=2\r\n"
                               "Left=-15\r\n"
                               "Top=300\r\n"
                               "Height=7245\r\n"
                               "Width=6630\r\n"
                               "Show Time=1\r\n"
                               "Show Score=0\r\n"
                               "Solve Refresh= 1000\r\n");

    // Closing while minimised leaves the stored state; the rest is replaced in place.
    Globals.ShowTime = false;
    Globals.ShowScore = true;
    Globals.SolveRefresh = 32000;
    // The state passed here is 1, but the minimised flag is set, so the file must still say
    // State=2 from the first write. Left, Top, Height and Width are taken over even so.
    WriteExitSettings(Ini, Path, WindowPlacementValues{true, 1, 0, 0, 100, 200});
    EXPECT_EQ(ReadBytes(Path), "[Settings]\r\n"
                               "Previous Directory=/home/ann/games/\r\n"
                               "Preferences Previous Directory=/opt/calvetra\r\n"
                               "State=2\r\n"
                               "Left=0\r\n"
                               "Top=0\r\n"
                               "Height=100\r\n"
                               "Width=200\r\n"
                               "Show Time=0\r\n"
                               "Show Score=1\r\n"
                               "Solve Refresh= 32000\r\n");
}

// With no earlier file there is no stored state to keep, so the key must be absent; writing the
// passed 1 would be wrong for a minimised window.
TEST_F(SettingsModelTest, AMinimisedFirstExitWritesNoState) {
    WriteExitSettings(Ini, Path, WindowPlacementValues{true, 1, 1, 2, 3, 4});
    EXPECT_EQ(ReadBytes(Path).find("State"), std::string::npos);
}

// The first write stores a known position, so that the second has something to leave alone.
TEST_F(SettingsModelTest, AnUnknownPositionLeavesLeftAndTopAsStored) {
    WriteExitSettings(Ini, Path, WindowPlacementValues{false, 0, 450, 300, 7245, 6630});
    WindowPlacementValues Unplaced{false, 0, 0, 0, 7290, 6600};
    // PositionKnown is set apart from the braces. The other tests leave it out and do get Left and
    // Top written, so it starts out true.
    Unplaced.PositionKnown = false;
    WriteExitSettings(Ini, Path, Unplaced);
    const std::string Text = ReadBytes(Path);
    // Left and Top still hold 450 and 300 from the first write, not the zeros in Unplaced, while
    // Height and Width moved on to 7290 and 6600. The four lines are searched as one text, which
    // also fixes their order.
    EXPECT_NE(Text.find("Left=450\r\nTop=300\r\nHeight=7290\r\nWidth=6600\r\n"), std::string::npos)
        << Text;

    // A first exit without a known position writes none.
    std::remove(Path.c_str());
    // The old file had to go first, since its stored Left and Top would have been kept and found
    // by the searches below.
    WriteExitSettings(Ini, Path, Unplaced);
    EXPECT_EQ(ReadBytes(Path).find("Left"), std::string::npos);
    EXPECT_EQ(ReadBytes(Path).find("Top"), std::string::npos);
}

// The five groups are Position, Chessboard, Highlight, Chessboard again and Settings, yet the file
// ends up with four section headers because a section is not opened twice. Corner Distance comes
// before the two background keys here but after them in the chessboard writer's file, so the two
// expected texts cannot be shared.
TEST_F(SettingsModelTest, ThePreferencesWriterWritesFiveGroupsInOrder) {
    SetNonDefaultAppearance();
    Globals.StartingPosition = 0;
    Globals.StartingX = 3;
    Globals.StartingY = 5;
    Globals.HighlightingMethod = 1;
    Globals.ShowSolveWarnings = true;
    Globals.PreferencesPreviousDirectory = "/pics/";
    WritePreferencesSettings(Ini, Path);
    // The second "Chessboard" group joins the existing section, after its last key.
    EXPECT_EQ(ReadBytes(Path), "[Position]\r\n"
                               "Starting Position=0\r\n"
                               "Starting X=3\r\n"
                               "Starting Y=5\r\n"
                               "[Chessboard]\r\n"
                               "Light Color=255\r\n"
                               "Dark Color=65280\r\n"
                               "Visited Color=16711680\r\n"
                               "Knight Color=-2147483643\r\n"
                               "Light Image=/pics/Light.png\r\n"
                               "Dark Image=Dark.gif\r\n"
                               "Visited Image=V.gif\r\n"
                               "Knight Image=K.gif\r\n"
                               "Use Images=0\r\n"
                               "Image Positioning=1\r\n"
                               "Use Borders=1\r\n"
                               "Corner Distance=1500\r\n"
                               "Chessboard Background Color=1234567\r\n"
                               "Chessboard Background Image=Frame.gif\r\n"
                               "[Highlight]\r\n"
                               "Highlight Color=8421504\r\n"
                               "Highlight Image=H.gif\r\n"
                               "Highlighting Method=1\r\n"
                               "[Settings]\r\n"
                               "Show Solve Warnings=1\r\n"
                               "Preferences Previous Directory=/pics/\r\n");
}

// Fourteen of the keys go under Chessboard and two under Highlight. Highlighting Method is left
// out although the preferences writer stores it in that same section. The whole file is compared,
// so one key too many fails as surely as one too few.
TEST_F(SettingsModelTest, TheChessboardWriterWritesTheSixteenAppearanceKeys) {
    SetNonDefaultAppearance();
    Globals.ShowTime = true; // not an appearance setting: must not be written
    WriteChessboardAppearance(Ini, Path);
    EXPECT_EQ(ReadBytes(Path), "[Chessboard]\r\n"
                               "Light Color=255\r\n"
                               "Dark Color=65280\r\n"
                               "Visited Color=16711680\r\n"
                               "Knight Color=-2147483643\r\n"
                               "Light Image=/pics/Light.png\r\n"
                               "Dark Image=Dark.gif\r\n"
                               "Visited Image=V.gif\r\n"
                               "Knight Image=K.gif\r\n"
                               "Use Images=0\r\n"
                               "Image Positioning=1\r\n"
                               "Use Borders=1\r\n"
                               "Chessboard Background Color=1234567\r\n"
                               "Chessboard Background Image=Frame.gif\r\n"
                               "Corner Distance=1500\r\n"
                               "[Highlight]\r\n"
                               "Highlight Color=8421504\r\n"
                               "Highlight Image=H.gif\r\n");
}

// Loading from a file that does not exist fills Globals with the defaults, which are then written
// to a different file. The sign matters: the same bits written unsigned would make Light Color
// 2147483670, a text the loader does not take (see its case in KeyRules).
TEST_F(SettingsModelTest, DefaultSystemColoursAreWrittenAsNegativeNumbers) {
    ReadGameSetup(Ini, Folder.File("none.ini"));
    WriteChessboardAppearance(Ini, Path);
    const std::string Text = ReadBytes(Path);
    // The line end is part of the searched text, so "Corner Distance=240" cannot match a longer
    // number such as 2400.
    for (const char* Line :
         {"Light Color=-2147483626\r\n", "Dark Color=-2147483632\r\n",
          "Visited Color=-2147483627\r\n", "Knight Color=-2147483635\r\n",
          "Chessboard Background Color=-2147483633\r\n", "Highlight Color=-2147483624\r\n",
          "Use Images=1\r\n", "Use Borders=0\r\n", "Corner Distance=240\r\n",
          "Light Image=Wood Light.gif\r\n"})
        EXPECT_NE(Text.find(Line), std::string::npos) << Line;
}

// Writes the appearance to a board file, wipes the memory, reads the board back and checks two
// things: the appearance returned, and settings outside it were not touched.
TEST_F(SettingsModelTest, AChessboardFileRoundTripsTheAppearanceAndNothingElse) {
    SetNonDefaultAppearance();
    const GlobalsModule Saved = Globals;
    const std::string Board = Folder.File("Marble.chessboard");
    WriteChessboardAppearance(Ini, Board);

    // After the wipe, settings that do not belong to a board get values of their own. A reader
    // that loaded the full set would find no keys for them and put Solve Refresh back to 1000 and
    // Starting X back to 0.
    Globals = GlobalsModule{};
    Globals.ProgramFolder = Folder0;
    Globals.ShowTime = true;
    Globals.SolveRefresh = 77;
    Globals.StartingX = 4;
    ReadChessboardAppearance(Ini, Board);
    for (const SettingId Id : ChessboardAppearanceKeys()) {
        // SettingText takes just an id and reads Globals, so the wanted text is obtained by
        // putting the saved settings in place for one call. The loaded ones must be back before
        // the comparison, or the saved text would be compared with itself.
        const GlobalsModule Now = Globals;
        Globals = Saved;
        const std::string Want = SettingText(Id);
        Globals = Now;
        EXPECT_EQ(SettingText(Id), Want) << static_cast<int>(Id);
    }
    EXPECT_TRUE(Globals.ShowTime);
    EXPECT_EQ(Globals.SolveRefresh, 77);
    EXPECT_EQ(Globals.StartingX, 4);
}

// Reading a board sets the complete appearance, not just the keys it holds. Light Color is the one
// usable value in this file: the stored Corner Distance of 2000 is over 1500 and counts for
// nothing.
TEST_F(SettingsModelTest, AChessboardFileWithOneKeyGivesDefaultsForTheRest) {
    const std::string Board = Folder.File("Red.che");
    WriteBytes(Board, "[Chessboard]\r\nLight Color=255\r\nCorner Distance=2000\r\n");
    // Fills the appearance with other values first, so that a default found afterwards must come
    // from the read and is not a leftover.
    SetNonDefaultAppearance();
    ReadChessboardAppearance(Ini, Board);
    EXPECT_EQ(Globals.LightColor, 255);
    EXPECT_EQ(Globals.DarkColor, -2147483632);
    EXPECT_EQ(Globals.LightImage, "Wood Light.gif");
    EXPECT_TRUE(Globals.UseImages);
    EXPECT_FALSE(Globals.UseBorders);
    EXPECT_EQ(Globals.ImagePositioning, 0);
    EXPECT_EQ(Globals.HighlightColor, -2147483624);
    EXPECT_EQ(Globals.HighlightImage, "Wood Highlight.gif");
    // The out-of-range 2000 gives the default 240, and the 1500 set before the read does not
    // survive.
    EXPECT_EQ(Globals.CornerDistance, 240);
}

// Neither writer covers the full set of settings: Show Time and Solve Refresh come from the exit
// writer, the appearance and starting square from the preferences writer. Both therefore write to
// the same file before it is loaded.
TEST_F(SettingsModelTest, WhatTheWritersStoreLoadsBackUnchanged) {
    SetNonDefaultAppearance();
    Globals.StartingPosition = 2;
    // 7 is the highest column the loader accepts, so this also tests the edge of the range.
    Globals.StartingX = 7;
    Globals.StartingY = 1;
    Globals.HighlightingMethod = 0;
    Globals.ShowSolveWarnings = false;
    Globals.ShowTime = false;
    Globals.ShowScore = false;
    Globals.SolveRefresh = 5;
    Globals.PreviousDirectory = "/games/";
    Globals.PreferencesPreviousDirectory = "/pics/";
    const GlobalsModule Before = Globals;
    WritePreferencesSettings(Ini, Path);
    // The window placement has no part in the comparison, so an empty one will do. The call is
    // made for the folders, flags and refresh number that this writer adds.
    WriteExitSettings(Ini, Path, WindowPlacementValues{});

    Globals = GlobalsModule{};
    Globals.ProgramFolder = Folder0;
    ReadGameSetup(Ini, Path);
    for (const SettingEntry& Entry : SettingsTable()) {
        // A row whose target is std::monostate has no variable in Globals, so there is nothing to
        // compare.
        if (std::holds_alternative<std::monostate>(Entry.Target)) continue;
        // The same exchange as in the board round trip: Before stands in for a single SettingText
        // call and the loaded settings are put back.
        const GlobalsModule Now = Globals;
        Globals = Before;
        const std::string Want = SettingText(Entry.Id);
        Globals = Now;
        if (Entry.Writes.NeverWritten) continue;
        EXPECT_EQ(SettingText(Entry.Id), Want) << Entry.Key;
    }
}

// Sets a setting's variable to a value other than its default that its read rule accepts.
void SetOtherThanDefault(const SettingEntry& Entry) {
    // The target is a variant of pointers to members of GlobalsModule, and its held type picks the
    // branch at compile time. A text gets a suffix, so a default of "Scores.gif" becomes
    // "Scores.gifOther.gif"; a flag becomes the opposite of its default; a number moves by one. A
    // new member type in the variant lands in the number branch unless it is given its own.
    std::visit(
        [&](auto Member) {
            using M = decltype(Member);
            if constexpr (std::is_same_v<M, std::monostate>)
                return;
            else if constexpr (std::is_same_v<M, std::string GlobalsModule::*>)
                Globals.*Member = std::string(Entry.DefaultText) + "Other.gif";
            else if constexpr (std::is_same_v<M, bool GlobalsModule::*>)
                Globals.*Member = Entry.DefaultNumber == 0;
            else {
                // A row has a range when High is above Low; otherwise the two limits are ignored.
                const bool Ranged = Entry.High > Entry.Low;
                // One above the default is the first choice: a default of 240 becomes 241. If that
                // passes High, one below is taken, because an out-of-range value would be read
                // back as the default and look as if it had not been stored.
                const int32_t Up = Entry.DefaultNumber + 1;
                // The cast takes the type from the member itself, as the number members need not
                // be as wide as the int32_t used for the sum.
                Globals.*Member = static_cast<std::remove_reference_t<decltype(Globals.*Member)>>(
                    Ranged && Up > Entry.High ? Entry.DefaultNumber - 1 : Up);
            }
        },
        Entry.Target);
}

// Whatever a row of the table says about its writers, the writers that walk the table store
// the setting and the reader gives it back; a row marked never written reads its default.
TEST_F(SettingsModelTest, EveryRowAWriterWritesReadsBackChanged) {
    // Walks the table itself, so a row added later is tested without a change here, provided one
    // more than its default, or one less at the upper limit, is a valid value.
    for (const SettingEntry& Entry : SettingsTable()) SetOtherThanDefault(Entry);
    const GlobalsModule Changed = Globals;
    WritePreferencesSettings(Ini, Path);
    WriteExitSettings(Ini, Path, WindowPlacementValues{});
    WriteChessboardAppearance(Ini, Path);
    // Rows marked Own are written one by one, on top of what the three writers left in the file.
    // Rows without a variable are passed over, as they have no value to store.
    for (const SettingEntry& Entry : SettingsTable())
        if (Entry.Writes.Own && !std::holds_alternative<std::monostate>(Entry.Target))
            WriteSingleSetting(Ini, Path, Entry.Id);

    Globals = GlobalsModule{};
    Globals.ProgramFolder = Folder0;
    ReadGameSetup(Ini, Path);
    // Keeps the loaded settings, since Globals is switched between the two sets for each row
    // below.
    const GlobalsModule Read = Globals;
    for (const SettingEntry& Entry : SettingsTable()) {
        if (std::holds_alternative<std::monostate>(Entry.Target)) continue;
        Globals = Changed;
        const std::string Want = SettingText(Entry.Id);
        Globals = Read;
        // For a row marked never written the check is reversed: the changed value must not come
        // back, which fails if a writer starts storing it without the mark being removed.
        if (Entry.Writes.NeverWritten)
            EXPECT_NE(SettingText(Entry.Id), Want) << Entry.Key << " is never written";
        else
            EXPECT_EQ(SettingText(Entry.Id), Want) << Entry.Key;
    }
}

// Each Has flag depends on its own key, so one bad value does not spoil its neighbours. "120abc"
// gives 120, the leading space before -30 is skipped, and 4000.5 gives 4000. 99999999999 does not
// fit in 32 bits, so the width counts as not stored instead of being cut down.
TEST_F(SettingsModelTest, StoredPlacementTakesTheNumberAtTheStartOfEachValue) {
    EXPECT_FALSE(ReadStoredPlacement(Ini, Path).HasLeft) << "no file";
    WriteBytes(Path, "[Settings]\r\nLeft=120abc\r\nTop= "
                     "-30\r\nHeight=4000.5\r\nWidth=99999999999\r\nState=\r\n");
    const StoredPlacement Stored = ReadStoredPlacement(Ini, Path);
    EXPECT_TRUE(Stored.HasLeft);
    EXPECT_EQ(Stored.Left, 120);
    EXPECT_TRUE(Stored.HasTop);
    EXPECT_EQ(Stored.Top, -30);
    EXPECT_TRUE(Stored.HasHeight);
    EXPECT_EQ(Stored.Height, 4000);
    EXPECT_FALSE(Stored.HasWidth) << "too large for a window size";
    EXPECT_FALSE(Stored.HasState) << "an empty value is missing";

    // The replaced file turns the picture round: the two keys that were unusable before are now
    // good and Left is gone, so a flag stuck at one answer would be noticed.
    WriteBytes(Path, "[Settings]\r\nState=2\r\nWidth=6630\r\n");
    const StoredPlacement Other = ReadStoredPlacement(Ini, Path);
    EXPECT_TRUE(Other.HasState);
    EXPECT_EQ(Other.State, 2);
    EXPECT_TRUE(Other.HasWidth);
    EXPECT_EQ(Other.Width, 6630);
    EXPECT_FALSE(Other.HasLeft);
}

// The speed stays a text. It is returned as stored when its number is above 0 and not above 20,
// and is "5" otherwise: "0.5" and "7x" are kept, while "0", "20.5" and "21" are replaced. The mode
// is manual when its number is not zero, so "2" counts as manual and "abc", "0.0" and an empty
// text do not.
TEST_F(SettingsModelTest, ReplaySettingsReadTheSpeedTextAndTheMode) {
    struct Case {
        std::optional<std::string> Speed, Mode;
        std::string SpeedText;
        bool Manual;
    };
    const Case Cases[] = {
        {std::nullopt, std::nullopt, "5", false},
        {"20", "1", "20", true},
        {"1", "0", "1", false},
        {"0", "abc", "5", false},
        {"21", "2", "5", true},
        {"20.5", "", "5", false},
        {"-3", "0.0", "5", false},
        {"7x", "1", "7x", true},
        {"0.5", "1", "0.5", true},
    };
    // The section header is written even when both keys are left out, so the first case tests
    // missing keys and not a missing section.
    for (const Case& C : Cases) {
        std::string Text = "[Replay]\r\n";
        if (C.Speed) Text += "Advance Speed=" + *C.Speed + "\r\n";
        if (C.Mode) Text += "Advancement=" + *C.Mode + "\r\n";
        WriteBytes(Path, Text);
        const ReplaySettings Replay = ReadReplaySettings(Ini, Path);
        EXPECT_EQ(Replay.SpeedText, C.SpeedText) << Text;
        EXPECT_EQ(Replay.Manual, C.Manual) << Text;
    }
    // Without the removal the writer would work on the keys left by the last case, and the check
    // would not show that it creates the file itself.
    std::filesystem::remove(Path);
    WriteReplaySettings(Ini, Path, ReplaySettings{"12", true});
    // The second write must replace both values in place; the expected file holds each key once,
    // with nothing left of "12".
    WriteReplaySettings(Ini, Path, ReplaySettings{"7", false});
    EXPECT_EQ(ReadBytes(Path), "[Replay]\r\nAdvance Speed=7\r\nAdvancement=0\r\n");
}

TEST_F(SettingsModelTest, WritesToAnUnwritableFileChangeNothingAndSaySo) {
    // The folder "missing" is not created by the test, so the file cannot be opened for writing
    // there.
    const std::string Nowhere = Folder.File("missing/Calvetra.ini");
    ErrorInfo Exit, Preferences, Chessboard;
    EXPECT_FALSE(WriteExitSettings(Ini, Nowhere, WindowPlacementValues{}, &Exit));
    EXPECT_FALSE(WritePreferencesSettings(Ini, Nowhere, &Preferences));
    EXPECT_FALSE(WriteChessboardAppearance(Ini, Nowhere, &Chessboard));
    // The list copies the three results, so it has to be built after the calls that fill them.
    for (const ErrorInfo& E : {Exit, Preferences, Chessboard}) {
        EXPECT_EQ(E.Number, 76);
        EXPECT_EQ(E.Description, "Path not found");
    }
    // Counts the entries of the outer folder: a failed write may leave neither a partial file nor
    // a newly made "missing" folder.
    EXPECT_EQ(Folder.EntryCount(), 0u);
}

// Home is a second temporary folder standing in for the user's home, which keeps the test away
// from the real one.
TEST_F(SettingsModelTest, AnInstalledCopyStartsInTheHomeFolderAndWritesToTheUserFolder) {
    TempFolder Home;
    Globals.Files =
        DecideFileLocations({"/usr/bin", false, false, true, "", "", Home.Path().string()});
    // Asked for after Globals.Files has been set, so that the path follows the locations decided
    // above and not those of a fresh GlobalsModule.
    const std::string UserIni = IniFilePathIn(CurrentFileLocations().SettingsFolder);
    ReadGameSetup(Ini, UserIni);
    // SetUp left the program folder at Folder0, yet both folders default to the home folder, again
    // with a closing separator.
    EXPECT_EQ(Globals.PreviousDirectory, Home.Path().string() + "/");
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, Home.Path().string() + "/");

    // The first write creates ~/.config/calvetra; the file's form is the portable one.
    WriteExitSettings(Ini, UserIni, WindowPlacementValues{false, 0, 1, 2, 3, 4});
    EXPECT_EQ(UserIni, (Home.Path() / ".config" / "calvetra" / "Calvetra.ini").string());
    const std::string Written = ReadBytes(UserIni);
    // A result of 0 from rfind with start 0 means that the text begins with these lines, so the
    // section header is the very first thing in the file.
    EXPECT_EQ(
        Written.rfind("[Settings]\r\nPrevious Directory=" + Home.Path().string() + "/\r\n", 0), 0u)
        << Written;
    EXPECT_NE(Written.find("Solve Refresh= 1000\r\n"), std::string::npos) << Written;
}

// A settings file edited elsewhere, with text in another encoding and bytes that are no text
// at all: the exit rewrites its own keys and every other line keeps its bytes.
TEST_F(SettingsModelTest, TheExitWriteKeepsLinesOfInvalidBytesByteForByte) {
    using namespace std::string_literals;
    // A lone E9 byte is not valid UTF-8. This line also stands before the first section header, a
    // place the writer has to copy without owning it.
    const std::string Foreign = "; r\xE9glages \x80\x81\xFE\xFF\r\n"s;
    const std::string Picture = "Light Image=Caf\xE9 \xC3(.gif\r\n"s;
    // The s suffix is needed because of the zero byte: a plain literal turned into a string would
    // end there. The other bytes are forms UTF-8 forbids: an overlong code, a surrogate and a code
    // above U+10FFFF.
    const std::string Junk = "\xC0\xAF\xED\xA0\x80 = \0 \xF4\x90\x80\x80\r\n"s;
    WriteBytes(Path,
               Foreign + "[Settings]\r\nShow Time=0\r\n" + Junk + "[Chessboard]\r\n" + Picture);
    Globals.PreviousDirectory = "/home/zo\xC3\xAB/";
    Globals.PreferencesPreviousDirectory = "/p/";
    Globals.ShowTime = Globals.ShowScore = true;
    Globals.SolveRefresh = 1000;
    // Stops the test on a failed write, since the byte comparison below would then just report the
    // unchanged input.
    ASSERT_TRUE(WriteExitSettings(Ini, Path, WindowPlacementValues{false, 0, 1, 2, 3, 4}));
    // Show Time is replaced where it stood, ahead of the junk line. The keys that were not there
    // yet go after the last line of the section, so they follow the junk and stay before the
    // Chessboard header.
    EXPECT_EQ(ReadBytes(Path), Foreign +
                                   "[Settings]\r\n"
                                   "Show Time=1\r\n" +
                                   Junk +
                                   "Previous Directory=/home/zo\xC3\xAB/\r\n"
                                   "Preferences Previous Directory=/p/\r\n"
                                   "State=0\r\nLeft=1\r\nTop=2\r\nHeight=3\r\nWidth=4\r\n"
                                   "Show Score=1\r\nSolve Refresh= 1000\r\n"
                                   "[Chessboard]\r\n" +
                                   Picture);
    // The picture's name still reads (as Windows-1252) from its untouched line.
    ReadGameSetup(Ini, Path);
    // Read byte by byte, E9 becomes é (C3 A9 in UTF-8) and C3 becomes Ã (C3 83); the bracket is
    // unchanged.
    EXPECT_EQ(Globals.LightImage, "Caf\xC3\xA9 \xC3\x83(.gif");
}

// The insert reports false for a pair already in the set. Section and key are checked together,
// because the same key name in two sections would still be two separate entries.
TEST(SettingsTable, EveryKeyIsStoredOnceInItsSection) {
    std::set<std::pair<std::string, std::string>> Seen;
    for (const SettingEntry& Entry : SettingsTable())
        EXPECT_TRUE(Seen.insert({std::string(Entry.Section), std::string(Entry.Key)}).second)
            << Entry.Key;
}

// The folder comes without a closing separator and the function has to supply it.
TEST(IniFilePathIn, PutsTheSettingsFileInTheProgramFolder) {
    EXPECT_EQ(IniFilePathIn("/opt/calvetra"), "/opt/calvetra/Calvetra.ini");
}

} // namespace
