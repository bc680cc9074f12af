// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the program's options and the game file its command line names.
#include "app/CommandLine.h"

#include <array>
#include <string_view>

#include "files/GameLoader.h"
#include "shared/CommonTexts.h"
#include "shared/PictureSize.h"

#ifndef CALVETRA_VERSION
#define CALVETRA_VERSION "1.0.0"
#endif

namespace {

// Qt's own options: every Qt program takes them, and a session manager restarts the program
// with -session. Each is written with one dash or two; a value follows as the next argument
// or, for the first group, after "=".
constexpr std::array<std::string_view, 12> ToolkitOptionsWithValue = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry"};
constexpr std::array<std::string_view, 3> ToolkitOptionsWithoutValue = {"reverse", "widgetcount",
                                                                        "sync"};

// The program's own options with a value: --board WxH, --piece NAME, --goal GOAL, --rules
// PRESET and --size N, or with "=".
enum class OwnOption { None, Board, Piece, Goal, Rules, Size };
OwnOption OwnOptionOf(std::string_view Name) {
    if (Name == "board") return OwnOption::Board;
    if (Name == "piece") return OwnOption::Piece;
    if (Name == "goal") return OwnOption::Goal;
    if (Name == "rules") return OwnOption::Rules;
    if (Name == "size") return OwnOption::Size;
    return OwnOption::None;
}

std::string_view WithoutDashes(std::string_view Argument) {
    Argument.remove_prefix(1);
    if (!Argument.empty() && Argument.front() == '-') Argument.remove_prefix(1);
    return Argument;
}

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& Names, std::string_view Name) {
    for (const std::string_view Each : Names)
        if (Each == Name) return true;
    return false;
}

// The texts, in the language spoken; "%1" is the command's name.
// The quotes around what the user typed belong to the language ("„%2“", "« %2 »").
//: %1 is the command's name, %2 the option as typed.
constexpr const char* NeedsValueText =
    QT_TRANSLATE_NOOP("Calvetra", "%1: option '%2' needs a value");
//: %1 is the command's name, %2 the option as typed.
constexpr const char* UnknownOptionText = QT_TRANSLATE_NOOP("Calvetra", "%1: unknown option '%2'");
//: The answer to --help; %1 is the command's name. The options and NAME, ID, GAME.knight stay.
constexpr const char* UsageTemplate = QT_TRANSLATE_NOOP(
    "Calvetra",
    "Usage: %1 [OPTION]... [GAME.knight]\n"
    "A knight's-tour puzzle game. A saved game named on the command line (a name ending\n"
    "in .knight) opens at start-up; a relative name is found from the current folder.\n"
    "\n"
    "  -h, --help      show this help and exit\n"
    "  -v, --version   show the version and exit\n"
    "  --board WxH     play on a board W squares wide and H high (3 to 16 each)\n"
    "  --piece NAME    play with Knight, Camel, Zebra, Giraffe, Star, or a piece of\n"
    "                  leaps such as 1,2 or 3,0;2,2 (each a,b with 0 <= a <= b <= 4)\n"
    "  --goal GOAL     any (fill the board), closed (end a jump from the first square)\n"
    "                  or magic (a square board's full tour checked for magic sums)\n"
    "  --rules RULES   easy, medium, hard or expert: fewer hints, no undo, no\n"
    "                  highlighted jumps\n"
    "  --              end of the options: a name after it is a game file even when it\n"
    "                  starts with \"-\"\n"
    "\n"
    "The options every Qt program takes (such as -platform NAME, -style NAME or\n"
    "-session ID) are passed on to Qt.\n");
//: %1 is the command's name, %2 the value as typed. WIDTHxHEIGHT may be
//: translated; 10x10 stays as it is written on the command line.
constexpr const char* BadBoardText = QT_TRANSLATE_NOOP(
    "Calvetra", "%1: invalid board size '%2' (WIDTHxHEIGHT, each 3 to 16, such as 10x10)");
//: %1 is the command's name, %2 the value as typed. The piece names and the leaps
//: stay as they are written on the command line.
constexpr const char* BadPieceText = QT_TRANSLATE_NOOP(
    "Calvetra", "%1: invalid piece '%2' (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with "
                "0 <= a <= b <= 4 such as 1,2 or 3,0;2,2)");
//: %1 is the command's name, %2 the value as typed. any, closed and magic stay as they are
//: written on the command line.
constexpr const char* BadGoalText =
    QT_TRANSLATE_NOOP("Calvetra", "%1: invalid goal '%2' (any, closed or magic)");
//: %1 is the command's name, %2 the value as typed. The preset names stay as they are written
//: on the command line.
constexpr const char* BadRulesText =
    QT_TRANSLATE_NOOP("Calvetra", "%1: invalid rules '%2' (easy, medium, hard or expert)");
//: %1 is the command's name, %2 the board size.
constexpr const char* MagicNotSquareText =
    QT_TRANSLATE_NOOP("Calvetra", "%1: the magic goal needs a square board, not '%2'");
//: %1 is the command's name, %2 the value as typed; %3 and %4 the least and largest.
constexpr const char* BadSizeText =
    QT_TRANSLATE_NOOP("Calvetra", "%1: invalid picture size '%2' (%3 to %4 pixels)");
//: The end of --help: the command that draws a saved game; %1 is the command's name, %2 and %3
//: the least and largest size, %4 the size without --size. The options and names stay.
constexpr const char* UsagePictureTemplate = QT_TRANSLATE_NOOP(
    "Calvetra",
    "\n"
    "  %1 --export-picture GAME.knight OUT.svg [--size N]\n"
    "                  draws the saved game's board, path and move numbers into\n"
    "                  OUT.svg or OUT.png (N pixels, %2 to %3, %4 unless given) and exits\n");
//: %1 is the command's name, %2 the file's name, %3 why it failed.
constexpr const char* PictureFailureTemplate = QT_TRANSLATE_NOOP("Calvetra", "%1: %2: %3");
//: %1 is the command's name.
constexpr const char* UsageHintTemplate =
    QT_TRANSLATE_NOOP("Calvetra", "Try '%1 --help' for more information.\n");
//: %1 is the command's name, %2 the ignored arguments.
constexpr const char* IgnoredTemplate = QT_TRANSLATE_NOOP(
    "Calvetra", "%1: not a game file, ignored: '%2' (a game file's name ends in .knight)\n");

//: %1 is the command's name. DISPLAY and WAYLAND_DISPLAY are the variables' names and stay.
constexpr const char* NoDisplayTemplate =
    QT_TRANSLATE_NOOP("Calvetra", "%1: no display to show the game on: DISPLAY (X11) or "
                                  "WAYLAND_DISPLAY (Wayland) must name a running desktop\n");

} // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& Arguments) {
    CommandLineRequest Request;
    std::vector<std::string_view> Names;
    bool Exporting = false;
    bool OptionsEnded = false;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string_view Argument = Arguments[I];
        // A lone "-" is a name, as it is for every program that reads files.
        if (OptionsEnded || Argument.size() < 2 || Argument.front() != '-') {
            Names.push_back(Argument);
            continue;
        }
        if (Argument == "--") {
            OptionsEnded = true;
            continue;
        }
        if (Argument == "-h" || Argument == "--help") {
            Request.What = CommandLineRequest::Kind::Help;
            return Request;
        }
        if (Argument == "-v" || Argument == "--version") {
            Request.What = CommandLineRequest::Kind::Version;
            return Request;
        }
        if (Argument == "--export-picture") {
            if (I + 2 >= Arguments.size()) {
                Request.What = CommandLineRequest::Kind::Error;
                Request.Error =
                    TranslatedWith(NeedsValueText, {CommonTexts::CommandName, Argument});
                return Request;
            }
            Exporting = true;
            Request.PictureGame = Arguments[++I];
            Request.PictureFile = Arguments[++I];
            continue;
        }
        const std::string_view Name = WithoutDashes(Argument);
        const size_t Equals = Name.find('=');
        // --board and --piece take two dashes, as the long options above do.
        const bool TwoDashes = Argument.substr(0, 2) == "--";
        const OwnOption Own = TwoDashes ? OwnOptionOf(Name.substr(0, Equals)) : OwnOption::None;
        if (Own != OwnOption::None) {
            std::string_view Value;
            if (Equals != std::string_view::npos) {
                Value = Name.substr(Equals + 1);
            } else if (I + 1 < Arguments.size()) {
                Value = Arguments[++I];
            } else {
                Request.What = CommandLineRequest::Kind::Error;
                Request.Error =
                    TranslatedWith(NeedsValueText, {CommonTexts::CommandName, Argument});
                return Request;
            }
            if (Own == OwnOption::Size) {
                if (const auto Size = PictureSizeFrom(Value)) {
                    Request.PictureSize = *Size;
                    continue;
                }
                Request.Error = TranslatedWith(BadSizeText, {CommonTexts::CommandName, Value,
                                                             std::to_string(PictureSizeLeast),
                                                             std::to_string(PictureSizeLargest)});
            } else if (Own == OwnOption::Board) {
                if (const auto Size = ParseBoardSize(Value)) {
                    Request.Board = Size.Value;
                    continue;
                }
                Request.Error = TranslatedWith(BadBoardText, {CommonTexts::CommandName, Value});
            } else if (Own == OwnOption::Goal) {
                if (const auto Goal = ParseGoal(Value)) {
                    Request.Goal = *Goal;
                    continue;
                }
                Request.Error = TranslatedWith(BadGoalText, {CommonTexts::CommandName, Value});
            } else if (Own == OwnOption::Rules) {
                if (const auto Preset = ParseRulesPreset(Value)) {
                    Request.Rules = *Preset;
                    continue;
                }
                Request.Error = TranslatedWith(BadRulesText, {CommonTexts::CommandName, Value});
            } else {
                if (const auto Piece = ParsePiece(Value)) {
                    Request.Piece = Piece.Value;
                    continue;
                }
                Request.Error = TranslatedWith(BadPieceText, {CommonTexts::CommandName, Value});
            }
            Request.What = CommandLineRequest::Kind::Error;
            return Request;
        }
        if (Equals != std::string_view::npos &&
            OneOf(ToolkitOptionsWithValue, Name.substr(0, Equals))) {
            Request.ToolkitArguments.emplace_back(Argument);
            continue;
        }
        if (OneOf(ToolkitOptionsWithValue, Name)) {
            if (I + 1 == Arguments.size()) {
                Request.What = CommandLineRequest::Kind::Error;
                Request.Error =
                    TranslatedWith(NeedsValueText, {CommonTexts::CommandName, Argument});
                return Request;
            }
            Request.ToolkitArguments.emplace_back(Argument);
            Request.ToolkitArguments.push_back(Arguments[++I]);
            continue;
        }
        if (OneOf(ToolkitOptionsWithoutValue, Name)) {
            Request.ToolkitArguments.emplace_back(Argument);
            continue;
        }
        Request.What = CommandLineRequest::Kind::Error;
        Request.Error = TranslatedWith(UnknownOptionText, {CommonTexts::CommandName, Argument});
        return Request;
    }
    if (Request.Goal == TourGoal::Magic && Request.Board &&
        Request.Board->Width != Request.Board->Height) {
        Request.What = CommandLineRequest::Kind::Error;
        Request.Error = TranslatedWith(MagicNotSquareText,
                                       {CommonTexts::CommandName, FormatBoardSize(*Request.Board)});
        return Request;
    }
    for (const std::string_view Name : Names) {
        if (!Request.GameLine.empty()) Request.GameLine += ' ';
        Request.GameLine += Name;
    }
    // The picture is drawn from its game file alone: nothing else may come with it, and a size
    // means nothing without it.
    if (Exporting != Request.PictureSize.has_value() && !Exporting) {
        Request.What = CommandLineRequest::Kind::Error;
        Request.Error = TranslatedWith(UnknownOptionText, {CommonTexts::CommandName, "--size"});
        return Request;
    }
    if (Exporting) {
        if (!Request.GameLine.empty()) {
            Request.What = CommandLineRequest::Kind::Error;
            Request.Error =
                TranslatedWith(UnknownOptionText, {CommonTexts::CommandName, Request.GameLine});
            return Request;
        }
        Request.What = CommandLineRequest::Kind::ExportPicture;
    }
    return Request;
}

Variant StartVariant(const CommandLineRequest& Request, const Variant& Kept) {
    const BoardSize Size = Request.Board.value_or(Kept.Size());
    const LeapSet Piece = Request.Piece.value_or(Kept.Piece());
    return Variant::Make(Size, Piece).value_or(Kept);
}

Configuration StartConfiguration(const CommandLineRequest& Request, const Configuration& Kept) {
    Configuration First = Kept;
    First.TheVariant = StartVariant(Request, Kept.TheVariant);
    if (Request.Goal) First.Goal = *Request.Goal;
    if (Request.Rules) First.Rules = PresetRules(*Request.Rules);
    // A kept magic goal does not follow the command line onto a board that is not square.
    if (!GoalFits(First.Goal, First.TheVariant)) First.Goal = TourGoal::Any;
    return First;
}

std::string UsageText() {
    return TranslatedWith(UsageTemplate, {CommonTexts::CommandName}) +
           TranslatedWith(UsagePictureTemplate,
                          {CommonTexts::CommandName, std::to_string(PictureSizeLeast),
                           std::to_string(PictureSizeLargest), std::to_string(PictureSizeDefault)});
}

std::string PictureFailureText(const std::string& FileName, const std::string& Reason) {
    return TranslatedWith(PictureFailureTemplate, {CommonTexts::CommandName, FileName, Reason});
}

std::string CommandVersionText() {
    return std::string(CommonTexts::CommandName) + " " + CALVETRA_VERSION + "\n";
}

std::string UsageHintText() {
    return TranslatedWith(UsageHintTemplate, {CommonTexts::CommandName});
}

std::string IgnoredArgumentsText(const std::string& GameLine) {
    return TranslatedWith(IgnoredTemplate, {CommonTexts::CommandName, GameLine});
}

std::string NoDisplayText() {
    return TranslatedWith(NoDisplayTemplate, {CommonTexts::CommandName});
}

std::string GameFileFromStartFolder(const std::string& GameLine, const std::string& StartFolder) {
    const std::optional<std::string> Name = CommandLineGameFile(GameLine);
    if (!Name) return "";
    if (Name->front() == '/' || StartFolder.empty()) return *Name;
    return StartFolder.back() == '/' ? StartFolder + *Name : StartFolder + "/" + *Name;
}
