// SPDX-License-Identifier: GPL-3.0-or-later
// clsIniFileTest: the Boolean results and descriptions of reading and writing one key.
#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "settings/clsIniFile.h"

namespace {

class clsIniFileTest : public testing::Test {
protected:
    TempFolder Folder;
    std::string Path = Folder.File("Calvetra.ini");
    clsIniFile Ini;
};

TEST_F(clsIniFileTest, AMissingFileFailsAndLeavesTheValueAsPassed) {
    std::string Value = "as passed";
    std::string Description;
    EXPECT_FALSE(Ini.ReadIniFileValue(Path, "Settings", "Show Time", Value, &Description));
    EXPECT_EQ(Value, "as passed");
    EXPECT_EQ(Description, "Ini File '" + Path + "' Is Missing");
    EXPECT_FALSE(std::filesystem::exists(Path)) << "reading must not create the file";
}

TEST_F(clsIniFileTest, AFolderAtThePathCountsAsMissing) {
    std::filesystem::create_directory(Path);
    std::string Value = "as passed";
    std::string Description;
    EXPECT_FALSE(Ini.ReadIniFileValue(Path, "Settings", "Show Time", Value, &Description));
    EXPECT_EQ(Value, "as passed");
    EXPECT_EQ(Description, "Ini File '" + Path + "' Is Missing");
}

TEST_F(clsIniFileTest, MissingSectionKeyOrEmptyValueAreOneFailure) {
    WriteBytes(Path, "[Settings]\r\nShow Time=1\r\nEmpty=\r\nBlank=   \r\n");
    const std::pair<const char*, const char*> Missing[] = {
        {"Position", "Show Time"},
        {"Settings", "Show Score"},
        {"Settings", "Empty"},
        {"Settings", "Blank"},
    };
    for (const auto& [Section, Key] : Missing) {
        std::string Value = "as passed";
        std::string Description;
        EXPECT_FALSE(Ini.ReadIniFileValue(Path, Section, Key, Value, &Description)) << Key;
        EXPECT_EQ(Value, "");
        EXPECT_EQ(Description, "Ini File '" + Path + "' Section '" + Section + "' Key '" + Key +
                                   "' Value Is Missing");
    }
}

TEST_F(clsIniFileTest, ASuccessfulReadLeavesTheDescriptionAlone) {
    WriteBytes(Path, "[Settings]\r\nShow Time=1\r\n");
    std::string Value;
    std::string Description = "untouched";
    EXPECT_TRUE(Ini.ReadIniFileValue(Path, "Settings", "Show Time", Value, &Description));
    EXPECT_EQ(Value, "1");
    EXPECT_EQ(Description, "untouched");
    // The description is optional.
    EXPECT_TRUE(Ini.ReadIniFileValue(Path, "settings", "SHOW TIME", Value));
    EXPECT_FALSE(Ini.ReadIniFileValue(Path, "Settings", "Nope", Value));
}

TEST_F(clsIniFileTest, TheFirstWriteCreatesTheFileAndValuesReadBack) {
    const std::string Long(300, 'L');
    const std::pair<const char*, std::string> Writes[] = {
        {"Solve Refresh", " 1000"},
        {"Long", Long},
        {"Empty", ""},
        {"Folder", "/home/ann/it's here/"},
    };
    for (const auto& [Key, Value] : Writes)
        EXPECT_TRUE(Ini.WriteIniFileValue(Path, "Settings", Key, Value));

    struct Expect {
        const char* Key;
        bool Read;
        std::string Value;
    };
    const Expect Reads[] = {
        {"Solve Refresh", true, "1000"},
        {"Long", true, Long.substr(0, 255)},
        {"Empty", false, ""},
        {"Folder", true, "/home/ann/it's here/"},
    };
    for (const Expect& E : Reads) {
        std::string Value = "as passed";
        EXPECT_EQ(Ini.ReadIniFileValue(Path, "Settings", E.Key, Value), E.Read) << E.Key;
        EXPECT_EQ(Value, E.Value) << E.Key;
    }
}

TEST_F(clsIniFileTest, ARefusedWriteQuotesEverythingVerbatimAndChangesNothing) {
    WriteBytes(Folder.File("plain"), "not a folder");
    const std::string Targets[] = {Folder.File("missing/Calvetra.ini"),
                                   Folder.File("plain/Calvetra.ini")};
    for (const std::string& Target : Targets) {
        std::string Description;
        EXPECT_FALSE(Ini.WriteIniFileValue(Target, "Se'c", "K\"ey", "it's", &Description));
        EXPECT_EQ(Description,
                  "Cannot Write Ini File '" + Target + "' Section 'Se'c' Key 'K\"ey' Value 'it's'");
        EXPECT_FALSE(Ini.WriteIniFileValue(Target, "S", "K", "V")) << "works without a description";
    }
    EXPECT_EQ(ReadBytes(Folder.File("plain")), "not a folder");
    EXPECT_EQ(Folder.EntryCount(), 1u);
}

} // namespace
