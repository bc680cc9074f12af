// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of chessboard files: what saving writes, what opening takes into the settings and
// the settings file, and the main window's reload and redraw after an open.
#include "files/ChessboardFiles.h"
#include "FileFixture.h"
#include "settings/SettingsModel.h"
#include "shared/ErrorCodes.h"

#include <filesystem>

namespace {

class ChessboardFixture : public FileFixture {
protected:
    void SetUp() override {
        FileFixture::SetUp();
        Globals.ProgramFolder = Dir.Path().string();
        Globals.IniFilePathName = IniFilePathIn(Globals.ProgramFolder);
        clsIniFile Ini;
        ReadGameSetup(Ini, Globals.IniFilePathName); // every default
    }

    WindowPlacementValues Placement{false, 0, 1500, 1200, 7000, 6600};
    int PlacementRequests = 0;

    void OpenChessboard(const std::string& Path) {
        P.ExpectOpen(Path);
        mnuEditChessboardOpen_Click(G, W, [this] {
            ++PlacementRequests;
            return Placement;
        });
    }
    void SaveChessboard(const std::string& Path) {
        P.ExpectSave(Path);
        mnuEditChessboardSave_Click(G);
    }
};

TEST_F(ChessboardFixture, SaveWritesTheSixteenKeysInOrderFromScratch) {
    const std::string Path = Write("look.chessboard", "[Old]\r\nStale=1\r\n");
    Globals.LightColor = 255;
    Globals.UseBorders = true;
    Globals.CornerDistance = 600;
    SaveChessboard(Path);
    EXPECT_EQ(ReadBytes(Path), "[Chessboard]\r\n"
                               "Light Color=255\r\n"
                               "Dark Color=-2147483632\r\n"
                               "Visited Color=-2147483627\r\n"
                               "Knight Color=-2147483635\r\n"
                               "Light Image=Wood Light.gif\r\n"
                               "Dark Image=Wood Dark.gif\r\n"
                               "Visited Image=Wood Visited.gif\r\n"
                               "Knight Image=Wood Knight.gif\r\n"
                               "Use Images=1\r\n"
                               "Image Positioning=0\r\n"
                               "Use Borders=1\r\n"
                               "Chessboard Background Color=-2147483633\r\n"
                               "Chessboard Background Image=Wood Chessboard.gif\r\n"
                               "Corner Distance=600\r\n"
                               "[Highlight]\r\n"
                               "Highlight Color=-2147483624\r\n"
                               "Highlight Image=Wood Highlight.gif\r\n");
    EXPECT_EQ(Globals.PreferencesPreviousDirectory, Folder());
}

TEST_F(ChessboardFixture, SaveThenOpenRestoresTheAppearanceOnly) {
    const std::string Path = Dir.File("look.che");
    Globals.LightColor = 0x123456;
    Globals.KnightImage = "/pictures/knight.png";
    Globals.ImagePositioning = 1;
    Globals.CornerDistance = 1500;
    SaveChessboard(Path);
    Globals.LightColor = 1;
    Globals.KnightImage = "other.gif";
    Globals.ImagePositioning = 0;
    Globals.CornerDistance = 0;
    Globals.HighlightingMethod = 1; // not an appearance key
    OpenChessboard(Path);
    EXPECT_EQ(Globals.LightColor, 0x123456);
    EXPECT_EQ(Globals.KnightImage, "/pictures/knight.png");
    EXPECT_EQ(Globals.ImagePositioning, 1);
    EXPECT_EQ(Globals.CornerDistance, 1500);
    EXPECT_EQ(Globals.HighlightingMethod, 1);
    // The main window reloads and shows the new look.
    EXPECT_EQ(W.SetupLoads, 1);
    EXPECT_EQ(W.Appearances, 1);
    EXPECT_EQ(PlacementRequests, 1);
    // The settings file holds the appearance and the placement, so the reload keeps both.
    clsIniFile Ini;
    std::string Value;
    ASSERT_TRUE(Ini.ReadIniFileValue(Globals.IniFilePathName, "Chessboard", "Light Color", Value));
    EXPECT_EQ(Value, std::to_string(0x123456));
    ASSERT_TRUE(Ini.ReadIniFileValue(Globals.IniFilePathName, "Settings", "Width", Value));
    EXPECT_EQ(Value, "6600");
    ASSERT_TRUE(Ini.ReadIniFileValue(Globals.IniFilePathName, "Settings", "Solve Refresh", Value));
    EXPECT_EQ(Value, "1000");
}

TEST_F(ChessboardFixture, OpeningAPartialFileGivesDefaults) {
    const struct {
        const char* Text;
        int32_t LightColor;
        bool UseImages;
        int16_t CornerDistance;
    } Cases[] = {
        {"[Chessboard]\r\nLight Color=255\r\n", 255, true, 240},
        {"[Chessboard]\r\nUse Images=2\r\n", -2147483626, false, 240},
        {"[Chessboard]\r\nCorner Distance=2000\r\n", -2147483626, true, 240},
        {"[Chessboard]\r\nCorner Distance=-5\r\n", -2147483626, true, 240},
        {"[Chessboard]\r\nCorner Distance=1500\r\n", -2147483626, true, 1500},
        {"[Chessboard]\r\nCorner Distance=0\r\n", -2147483626, true, 0},
        {"not a chessboard file at all", -2147483626, true, 240},
    };
    for (const auto& C : Cases) {
        Globals.LightColor = 7;
        Globals.UseImages = false;
        Globals.CornerDistance = 99;
        OpenChessboard(Write("case.chessboard", C.Text));
        EXPECT_EQ(Globals.LightColor, C.LightColor) << C.Text;
        EXPECT_EQ(Globals.UseImages, C.UseImages) << C.Text;
        EXPECT_EQ(Globals.CornerDistance, C.CornerDistance) << C.Text;
        EXPECT_EQ(Globals.LightImage, "Wood Light.gif") << C.Text;
    }
}

TEST_F(ChessboardFixture, CancellingChangesNothing) {
    Play({{1, 2}});
    ASSERT_TRUE(G.ClockRunning());
    Globals.LightColor = 5;
    P.ExpectSave("");
    mnuEditChessboardSave_Click(G);
    P.ExpectOpen("");
    mnuEditChessboardOpen_Click(G, W, [] { return WindowPlacementValues{}; });
    EXPECT_EQ(Globals.LightColor, 5);
    EXPECT_EQ(W.SetupLoads, 0);
    EXPECT_TRUE(G.ClockRunning());
    EXPECT_EQ(Dir.EntryCount(), 0u);
}

TEST_F(ChessboardFixture, ASaveThatFailsIsToldNamingTheFileAndKeepsTheOldFile) {
    const std::string Folder = Dir.File("folder.chessboard"); // a folder by that name
    std::filesystem::create_directory(Folder);
    const std::string Fifo = Dir.File("pipe.chessboard");
    ASSERT_TRUE(MakeFifo(Fifo));
    for (const std::string& Target : {Folder, Fifo}) {
        P.ExpectSave(Target);
        P.ExpectMsgBox(FileFailureText(ChessboardTexts::SaveFailureSentence, Target,
                                       MakeError(ErrorKind::PathFileAccessError)),
                       "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
        EXPECT_TRUE(FinishesAtOnce(Fifo, [&] { mnuEditChessboardSave_Click(G); })) << Target;
        P.VerifyAllShown();
    }
    EXPECT_TRUE(std::filesystem::is_empty(Folder));
    EXPECT_EQ(Dir.EntryCount(), 2u);
}

TEST_F(ChessboardFixture, AChessboardFileThatIsAPipeOpensAsDefaultsAtOnce) {
    const std::string Fifo = Dir.File("pipe.chessboard");
    ASSERT_TRUE(MakeFifo(Fifo));
    Globals.LightColor = 7;
    EXPECT_TRUE(FinishesAtOnce(Fifo, [&] { OpenChessboard(Fifo); }));
    EXPECT_EQ(Globals.LightColor, -2147483626);
}

TEST_F(ChessboardFixture, OpeningWhenTheSettingsCannotBeWrittenIsToldOnce) {
    std::filesystem::create_directory(Globals.IniFilePathName);
    const std::string Path = Write("look.chessboard", "[Chessboard]\r\nLight Color=255\r\n");
    P.ExpectOpen(Path);
    P.ExpectMsgBox(FileFailureText(CommonTexts::SettingsNotSavedSentence, Globals.IniFilePathName,
                                   MakeError(ErrorKind::PathFileAccessError)),
                   "Sorry...", MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    mnuEditChessboardOpen_Click(G, W, [this] { return Placement; });
    P.VerifyAllShown();
    EXPECT_EQ(W.Appearances, 1) << "the board is still redrawn";
}

TEST_F(ChessboardFixture, ATwoHundredFiftyByteNameSavesAndOpens) {
    const std::string Path = Dir.File(std::string(239, 'b') + ".chessboard");
    Globals.LightColor = 4321;
    SaveChessboard(Path);
    Globals.LightColor = 1;
    OpenChessboard(Path);
    EXPECT_EQ(Globals.LightColor, 4321);
}

} // namespace
