// SPDX-License-Identifier: GPL-3.0-or-later
// FilterList: the file dialog filter translation.
#include "platform/FilterList.h"

#include <vector>

namespace {

std::vector<std::string> Split(const std::string& Text, char Separator) {
    std::vector<std::string> Parts;
    std::string::size_type Start = 0;
    for (;;) {
        const std::string::size_type End = Text.find(Separator, Start);
        if (End == std::string::npos) {
            Parts.push_back(Text.substr(Start));
            return Parts;
        }
        Parts.push_back(Text.substr(Start, End - Start));
        Start = End + 1;
    }
}

std::string Trim(const std::string& Text) {
    const std::string::size_type First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return "";
    const std::string::size_type Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

// The description without a trailing "(...)" group.
std::string DescriptionWithoutPatterns(const std::string& Description) {
    std::string D = Trim(Description);
    if (!D.empty() && D.back() == ')') {
        const std::string::size_type Open = D.rfind('(');
        if (Open != std::string::npos) D = Trim(D.substr(0, Open));
    }
    return D;
}

std::string QtPatterns(const std::string& PatternPart) {
    std::string Result;
    for (const std::string& Raw : Split(PatternPart, ';')) {
        std::string Pattern = Trim(Raw);
        if (Pattern.empty()) continue;
        if (Pattern == "*.*") Pattern = "*";
        if (!Result.empty()) Result += ' ';
        Result += Pattern;
    }
    return Result.empty() ? "*" : Result;
}

} // namespace

std::string QtFilterFromList(const std::string& FilterList) {
    if (Trim(FilterList).empty()) return "";
    const std::vector<std::string> Parts = Split(FilterList, '|');
    std::string Result;
    for (std::size_t I = 0; I + 1 < Parts.size(); I += 2) {
        std::string Description = DescriptionWithoutPatterns(Parts[I]);
        const std::string Patterns = QtPatterns(Parts[I + 1]);
        if (Description.empty()) Description = Patterns;
        if (!Result.empty()) Result += ";;";
        Result += Description + " (" + Patterns + ")";
    }
    return Result;
}
