// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLineFuzz: any arguments (the input split at NUL bytes) must be read without fault; the
// options handed to the toolkit are arguments as given, in their order, and read back alone they
// are the same options again; a game file named by the rest is absolute when the start folder is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {

void Check(bool Holds) {
    if (!Holds) __builtin_trap();
}

std::vector<std::string> SplitAtNul(std::string_view Bytes) {
    std::vector<std::string> Arguments;
    size_t Start = 0;
    for (size_t I = 0; I <= Bytes.size(); ++I) {
        if (I == Bytes.size() || Bytes[I] == '\0') {
            Arguments.emplace_back(Bytes.substr(Start, I - Start));
            Start = I + 1;
        }
    }
    return Arguments;
}

// Every element of Part appears in Whole, in the same order.
bool InOrderWithin(const std::vector<std::string>& Part, const std::vector<std::string>& Whole) {
    size_t At = 0;
    for (const std::string& Each : Part) {
        while (At < Whole.size() && Whole[At] != Each) ++At;
        if (At == Whole.size()) return false;
        ++At;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::vector<std::string> Arguments =
        SplitAtNul(std::string_view(reinterpret_cast<const char*>(Data), Size));
    const CommandLineRequest Request = ReadCommandLine(Arguments);

    Check((Request.What == CommandLineRequest::Kind::Error) == !Request.Error.empty());
    if (Request.What != CommandLineRequest::Kind::Run) return 0;

    Check(InOrderWithin(Request.ToolkitArguments, Arguments));
    size_t Total = 0;
    for (const std::string& Each : Arguments) Total += Each.size() + 1;
    Check(Request.GameLine.size() <= Total);

    const CommandLineRequest Again = ReadCommandLine(Request.ToolkitArguments);
    Check(Again.What == CommandLineRequest::Kind::Run);
    Check(Again.GameLine.empty());
    Check(Again.ToolkitArguments == Request.ToolkitArguments);

    const std::string Game = GameFileFromStartFolder(Request.GameLine, "/start");
    Check(Game.empty() || Game.front() == '/');
    if (!Game.empty()) Check(Game.size() < Request.GameLine.size() + sizeof "/start/");
    return 0;
}
