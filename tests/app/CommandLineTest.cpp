// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options: what each command line asks for, what reaches Qt, and the game file
// a command line names, found from the folder the program was started in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Kind = CommandLineRequest::Kind;

struct OptionCase {
    std::vector<std::string> Arguments;
    Kind What;
    std::string GameLine;
    std::vector<std::string> Toolkit;
    std::string Error;
};

TEST(CommandLineTest, OptionsAreReadInOrderAndTheRestIsTheGameLine) {
    const std::vector<OptionCase> Cases = {
        {{}, Kind::Run, "", {}, ""},
        {{"game.knight"}, Kind::Run, "game.knight", {}, ""},
        {{"my", "game.knight"}, Kind::Run, "my game.knight", {}, ""},
        {{"my game.knight"}, Kind::Run, "my game.knight", {}, ""},
        {{"-h"}, Kind::Help, "", {}, ""},
        {{"--help", "--nonsense"}, Kind::Help, "", {}, ""},
        {{"game.knight", "-v"}, Kind::Version, "", {}, ""},
        {{"--version"}, Kind::Version, "", {}, ""},
        {{"--nonsense", "--help"}, Kind::Error, "", {}, "calvetra: unknown option '--nonsense'"},
        {{"-x"}, Kind::Error, "", {}, "calvetra: unknown option '-x'"},
        {{"-hv"}, Kind::Error, "", {}, "calvetra: unknown option '-hv'"},
        {{"--help=x"}, Kind::Error, "", {}, "calvetra: unknown option '--help=x'"},
        // "--" ends the options: what follows is a name, even an option's.
        {{"--", "-odd.knight"}, Kind::Run, "-odd.knight", {}, ""},
        {{"--", "--help"}, Kind::Run, "--help", {}, ""},
        {{"--", "--"}, Kind::Run, "--", {}, ""},
        {{"-"}, Kind::Run, "-", {}, ""},
        // Qt's own options go to Qt with their values, in either spelling.
        {{"-platform", "xcb", "a.knight"}, Kind::Run, "a.knight", {"-platform", "xcb"}, ""},
        {{"--style", "Fusion", "-reverse"}, Kind::Run, "", {"--style", "Fusion", "-reverse"}, ""},
        {{"-style=Fusion"}, Kind::Run, "", {"-style=Fusion"}, ""},
        {{"-session", "1a2b", "-display", ":1"},
         Kind::Run,
         "",
         {"-session", "1a2b", "-display", ":1"},
         ""},
        {{"-platform"}, Kind::Error, "", {}, "calvetra: option '-platform' needs a value"},
        {{"--", "-platform", "x"}, Kind::Run, "-platform x", {}, ""},
    };
    for (const OptionCase& C : Cases) {
        std::string Line;
        for (const std::string& A : C.Arguments) Line += "[" + A + "]";
        const CommandLineRequest R = ReadCommandLine(C.Arguments);
        EXPECT_EQ(R.What, C.What) << Line;
        EXPECT_EQ(R.GameLine, C.GameLine) << Line;
        EXPECT_EQ(R.ToolkitArguments, C.Toolkit) << Line;
        EXPECT_EQ(R.Error, C.Error) << Line;
    }
}

// --board and --piece choose the first game's board and piece; a value out of range or
// malformed is the one-line complaint (the program then ends with status 2).
TEST(CommandLineTest, BoardAndPieceChooseTheFirstGamesVariant) {
    struct Case {
        std::vector<std::string> Arguments;
        Kind What;
        std::string Variant; // FormatVariant of the first game, from the default kept variant
        std::string Error;
    };
    const std::vector<Case> Cases = {
        {{}, Kind::Run, "8x8 Knight", ""},
        {{"--board", "10x10"}, Kind::Run, "10x10 Knight", ""},
        {{"--board=12x7", "--piece=zebra"}, Kind::Run, "12x7 Zebra", ""},
        {{"--piece", "3,0;2,2", "g.knight"}, Kind::Run, "8x8 Star", ""},
        {{"--piece", "1,3"}, Kind::Run, "8x8 Camel", ""},
        {{"--piece", "0,1; 2,4"}, Kind::Run, "8x8 0,1;2,4", ""},
        {{"--board", "5x5", "--board", "16X3"}, Kind::Run, "16x3 Knight", ""},
        {{"--board", "2x8"},
         Kind::Error,
         "",
         "calvetra: invalid board size '2x8' (WIDTHxHEIGHT, each 3 to 16, such as 10x10)"},
        {{"--board=17x17"},
         Kind::Error,
         "",
         "calvetra: invalid board size '17x17' (WIDTHxHEIGHT, each 3 to 16, such as 10x10)"},
        {{"--board", "ten"},
         Kind::Error,
         "",
         "calvetra: invalid board size 'ten' (WIDTHxHEIGHT, each 3 to 16, such as 10x10)"},
        {{"--piece", "1,5"},
         Kind::Error,
         "",
         "calvetra: invalid piece '1,5' (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with 0 "
         "<= a <= b <= 4 such as 1,2 or 3,0;2,2)"},
        {{"--piece", "0,0"},
         Kind::Error,
         "",
         "calvetra: invalid piece '0,0' (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with 0 "
         "<= a <= b <= 4 such as 1,2 or 3,0;2,2)"},
        {{"--piece", "queen"},
         Kind::Error,
         "",
         "calvetra: invalid piece 'queen' (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with "
         "0 <= a <= b <= 4 such as 1,2 or 3,0;2,2)"},
        {{"--piece"}, Kind::Error, "", "calvetra: option '--piece' needs a value"},
        // One dash is not the program's option; after "--" it is a name.
        {{"-board", "5x5"}, Kind::Error, "", "calvetra: unknown option '-board'"},
        {{"--", "--board", "5x5"}, Kind::Run, "8x8 Knight", ""},
    };
    for (const Case& C : Cases) {
        std::string Line;
        for (const std::string& A : C.Arguments) Line += "[" + A + "]";
        const CommandLineRequest R = ReadCommandLine(C.Arguments);
        EXPECT_EQ(R.What, C.What) << Line;
        EXPECT_EQ(R.Error, C.Error) << Line;
        if (C.What == Kind::Run) {
            EXPECT_EQ(FormatVariant(StartVariant(R, Variant())), C.Variant) << Line;
        }
    }
    // What the command line leaves out comes from the variant kept from the last run.
    const Variant Kept = *Variant::Make(6, 6, ParsePiece("Zebra").Value);
    EXPECT_EQ(FormatVariant(StartVariant(ReadCommandLine({"--board", "5x7"}), Kept)), "5x7 Zebra");
    EXPECT_EQ(FormatVariant(StartVariant(ReadCommandLine({"--piece", "Knight"}), Kept)),
              "6x6 Knight");
}

TEST(CommandLineTest, ArgumentsKeepTheirBytes) {
    const std::string Latin1 = "caf\xe9.knight";
    EXPECT_EQ(ReadCommandLine({Latin1}).GameLine, Latin1);
    EXPECT_EQ(GameFileFromStartFolder(Latin1, "/home/ann"), "/home/ann/" + Latin1);
}

TEST(CommandLineTest, TheGameFileIsFoundFromTheStartFolder) {
    struct Case {
        std::string Line, Start, File;
    };
    const std::vector<Case> Cases = {
        {"game.knight", "/home/ann", "/home/ann/game.knight"},
        {"games/game.knight", "/home/ann/", "/home/ann/games/game.knight"},
        {"../game.knight", "/home/ann", "/home/ann/../game.knight"},
        {"/tmp/game.knight", "/home/ann", "/tmp/game.knight"},
        {"my game.knight", "/home/ann", "/home/ann/my game.knight"},
        {"\"my game.knight\"", "/home/ann", "/home/ann/my game.knight"},
        {"-odd.knight", "/", "/-odd.knight"},
        // Not a game file by the command line's rule: nothing is opened.
        {"game.kni", "/home/ann", ""},
        {"/etc/passwd", "/home/ann", ""},
        {"a b c", "/home/ann", ""},
        {".knight", "/home/ann", ""},
        {"", "/home/ann", ""},
        // The start folder could not be learnt: the name as given.
        {"game.knight", "", "game.knight"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(GameFileFromStartFolder(C.Line, C.Start), C.File) << C.Line << " in " << C.Start;
}

// --goal and --rules choose the first game's goal and rules preset; the rest of the
// configuration comes from the one kept from the last run.
TEST(CommandLineTest, GoalAndRulesChooseTheFirstGamesConfiguration) {
    const Configuration Kept{
        *Variant::Make(6, 6, PresetLeaps(PieceKind::Knight)), TourGoal::Magic, {false, true, 4}};
    struct Case {
        std::vector<std::string> Arguments;
        const char* Key;   // the first game's configuration, for a run
        const char* Error; // the complaint, for an error
    } Cases[] = {
        {{}, "6x6 Knight magic custom h0 u1 n4", ""},
        {{"--goal", "closed"}, "6x6 Knight closed custom h0 u1 n4", ""},
        {{"--rules=Expert"}, "6x6 Knight magic expert", ""},
        {{"--goal=any", "--rules", "medium", "--board", "10x10"}, "10x10 Knight any medium", ""},
        // The kept magic goal does not follow onto a board that is not square.
        {{"--board", "6x8"}, "6x8 Knight any custom h0 u1 n4", ""},
        {{"--goal", "open"}, "", "calvetra: invalid goal 'open' (any, closed or magic)"},
        {{"--rules", "custom"},
         "",
         "calvetra: invalid rules 'custom' (easy, medium, hard or expert)"},
        {{"--goal", "magic", "--board", "6x8"},
         "",
         "calvetra: the magic goal needs a square board, not '6x8'"},
        {{"--rules"}, "", "calvetra: option '--rules' needs a value"},
    };
    for (const Case& C : Cases) {
        std::string Line;
        for (const std::string& A : C.Arguments) Line += "[" + A + "]";
        const CommandLineRequest R = ReadCommandLine(C.Arguments);
        EXPECT_EQ(R.Error, C.Error) << Line;
        if (*C.Error) {
            EXPECT_EQ(R.What, CommandLineRequest::Kind::Error) << Line;
        } else {
            EXPECT_EQ(R.What, CommandLineRequest::Kind::Run) << Line;
            EXPECT_EQ(ConfigurationKey(StartConfiguration(R, Kept)), C.Key) << Line;
        }
    }
}

// --export-picture takes the game and the picture; --size only comes with it; nothing else may.
TEST(CommandLineTest, ExportPictureTakesTheGameThePictureAndASize) {
    const struct {
        std::vector<std::string> Arguments;
        Kind What;
        int Size; // 0: none given
        std::string Error;
    } Cases[] = {
        {{"--export-picture", "g.knight", "g.svg"}, Kind::ExportPicture, 0, ""},
        {{"--size", "200", "--export-picture", "g.knight", "g.svg"}, Kind::ExportPicture, 200, ""},
        {{"--export-picture", "g.knight", "g.png", "--size=64"}, Kind::ExportPicture, 64, ""},
        {{"--export-picture", "g.knight"},
         Kind::Error,
         0,
         "calvetra: option '--export-picture' needs a value"},
        {{"--export-picture", "g.knight", "g.png", "--size", "63"},
         Kind::Error,
         0,
         "calvetra: invalid picture size '63' (64 to 4096 pixels)"},
        {{"--export-picture", "g.knight", "g.png", "--size"},
         Kind::Error,
         0,
         "calvetra: option '--size' needs a value"},
        {{"--size", "100"}, Kind::Error, 0, "calvetra: unknown option '--size'"},
        {{"--export-picture", "g.knight", "g.png", "other.knight"},
         Kind::Error,
         0,
         "calvetra: unknown option 'other.knight'"},
    };
    for (const auto& C : Cases) {
        const CommandLineRequest R = ReadCommandLine(C.Arguments);
        EXPECT_EQ(R.What, C.What) << C.Arguments.back();
        EXPECT_EQ(R.Error, C.Error);
        if (C.What != Kind::ExportPicture) continue;
        EXPECT_EQ(R.PictureGame, "g.knight");
        EXPECT_EQ(R.PictureFile,
                  C.Arguments[C.Arguments.size() > 3 && C.Arguments[0] == "--size" ? 4 : 2]);
        EXPECT_EQ(R.PictureSize.value_or(0), C.Size);
    }
}

TEST(CommandLineTest, TheTextsNameTheCommandAndItsVersion) {
    EXPECT_EQ(CommandVersionText(), std::string("calvetra ") + CALVETRA_VERSION + "\n");
    EXPECT_EQ(UsageHintText(), "Try 'calvetra --help' for more information.\n");
    const std::string Usage = UsageText();
    EXPECT_EQ(Usage.rfind("Usage: calvetra [OPTION]... [GAME.knight]\n", 0), 0u);
    for (const char* Option :
         {"-h, --help", "-v, --version", "--board WxH", "--piece NAME", "--goal GOAL",
          "--rules RULES", "\n  --  ", "calvetra --export-picture GAME.knight OUT.svg [--size N]",
          "64 to 4096, 800 unless"})
        EXPECT_NE(Usage.find(Option), std::string::npos) << Option;
}

} // namespace
