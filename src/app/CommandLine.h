// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the program's options, read from the arguments exactly as the shell passed them
// (bytes, not decoded text) before any window or display exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Configuration.h"
#include "game/Variant.h"

struct CommandLineRequest {
    enum class Kind { Run, Help, Version, Error, ExportPicture };
    Kind What = Kind::Run;
    // The arguments that are not options, joined by blanks: the game's command line.
    std::string GameLine;
    // Qt's own options (-platform NAME, -style NAME, -session ID, ...) with their values, in
    // their order, for the application object.
    std::vector<std::string> ToolkitArguments;
    // --board WxH and --piece NAME: the board and piece of the first game, when given.
    std::optional<BoardSize> Board;
    std::optional<LeapSet> Piece;
    // --goal GOAL and --rules PRESET: the goal and rules of the first game, when given.
    std::optional<TourGoal> Goal;
    std::optional<RulesPreset> Rules;
    // Kind::ExportPicture (--export-picture GAME OUT [--size N]): the game file, the picture's
    // file and its size in pixels.
    std::string PictureGame, PictureFile;
    std::optional<int> PictureSize;
    // Kind::Error: the one-line complaint (without the usage hint).
    std::string Error;
};

// Reads the arguments after the program's name. Options are read in order and the first
// -h/--help, -v/--version or fault decides; "--" ends the options.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& Arguments);

// The first game's variant: the command line's board and piece where it names them, the rest
// from Kept (the variant of the last run).
Variant StartVariant(const CommandLineRequest& Request, const Variant& Kept);
// The same for the whole configuration: the goal and rules preset the command line names, the
// rest from Kept (any tour when a magic goal no longer fits the board).
Configuration StartConfiguration(const CommandLineRequest& Request, const Configuration& Kept);

// The texts: --help, --version, and the hint after a fault; each ends with a line break.
std::string UsageText();
std::string CommandVersionText();
std::string UsageHintText();
// What --export-picture writes on standard error when it fails: "calvetra: NAME: reason".
std::string PictureFailureText(const std::string& FileName, const std::string& Reason);
// The note for a command line that names no game file (it is ignored; the game starts).
std::string IgnoredArgumentsText(const std::string& GameLine);
// The one line said when no display can be opened (the program then ends with status 1).
std::string NoDisplayText();

// The game file the game's command line names (a name ending in ".knight", or one in double
// quotes ending in knight"), made absolute against StartFolder, the folder the program was
// started in; "" when the line names none. Bytes are kept as they are.
std::string GameFileFromStartFolder(const std::string& GameLine, const std::string& StartFolder);
