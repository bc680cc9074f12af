// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration: the presets, the words and the one-line form of a goal and rules.
#include "game/Configuration.h"

#include <array>
#include <cctype>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> GoalWords = {"any", "closed", "magic"};
constexpr std::array<std::string_view, 5> PresetWords = {"easy", "medium", "hard", "expert",
                                                         "custom"};

bool SameWord(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (std::tolower(static_cast<unsigned char>(A[I])) != B[I]) return false;
    return true;
}

std::vector<std::string_view> Words(std::string_view Text) {
    std::vector<std::string_view> Found;
    size_t I = 0;
    while (I < Text.size()) {
        while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t')) ++I;
        const size_t Start = I;
        while (I < Text.size() && Text[I] != ' ' && Text[I] != '\t') ++I;
        if (I > Start) Found.push_back(Text.substr(Start, I - Start));
    }
    return Found;
}

} // namespace

GameRules PresetRules(RulesPreset Preset) {
    switch (Preset) {
    case RulesPreset::Medium: return {true, true, 3};
    case RulesPreset::Hard: return {false, true, 1};
    case RulesPreset::Expert: return {false, false, 0};
    case RulesPreset::Easy:
    case RulesPreset::Custom: break;
    }
    return {};
}

RulesPreset PresetOfRules(GameRules Rules) {
    for (int P = 0; P < RulesPresetCount; ++P)
        if (PresetRules(static_cast<RulesPreset>(P)) == Rules) return static_cast<RulesPreset>(P);
    return RulesPreset::Custom;
}

std::string_view GoalWord(TourGoal Goal) { return GoalWords[static_cast<size_t>(Goal)]; }
std::string_view PresetWord(RulesPreset Preset) { return PresetWords[static_cast<size_t>(Preset)]; }

std::optional<TourGoal> ParseGoal(std::string_view Word) {
    for (size_t G = 0; G < GoalWords.size(); ++G)
        if (SameWord(Word, GoalWords[G])) return static_cast<TourGoal>(G);
    return std::nullopt;
}

std::optional<RulesPreset> ParseRulesPreset(std::string_view Word) {
    for (int P = 0; P < RulesPresetCount; ++P)
        if (SameWord(Word, PresetWords[static_cast<size_t>(P)])) return static_cast<RulesPreset>(P);
    return std::nullopt;
}

bool GoalFits(TourGoal Goal, const Variant& V) {
    return Goal != TourGoal::Magic || V.Width() == V.Height();
}

std::string FormatGoalAndRules(TourGoal Goal, GameRules Rules) {
    std::string Text(GoalWord(Goal));
    Text += ' ';
    const RulesPreset Preset = PresetOfRules(Rules);
    Text += PresetWord(Preset);
    if (Preset == RulesPreset::Custom) {
        Text += Rules.Highlight ? " h1" : " h0";
        Text += Rules.Undo ? " u1" : " u0";
        Text += Rules.Hints == GameRules::AnyHints ? std::string(" n-")
                                                   : " n" + std::to_string(Rules.Hints);
    }
    return Text;
}

std::optional<GoalAndRules> ParseGoalAndRules(std::string_view Text) {
    const std::vector<std::string_view> W = Words(Text);
    if (W.size() < 2) return std::nullopt;
    GoalAndRules Read;
    const auto Goal = ParseGoal(W[0]);
    if (!Goal) return std::nullopt;
    Read.Goal = *Goal;
    if (const auto Preset = ParseRulesPreset(W[1])) {
        if (W.size() != 2) return std::nullopt;
        Read.Rules = PresetRules(*Preset);
        return Read;
    }
    if (!SameWord(W[1], "custom") || W.size() != 5) return std::nullopt;
    const auto Flag = [](std::string_view Word, char Letter) -> std::optional<bool> {
        if (Word.size() != 2 || std::tolower(static_cast<unsigned char>(Word[0])) != Letter)
            return std::nullopt;
        if (Word[1] == '0') return false;
        if (Word[1] == '1') return true;
        return std::nullopt;
    };
    const auto Highlight = Flag(W[2], 'h'), Undo = Flag(W[3], 'u');
    const std::string_view Hints = W[4];
    if (!Highlight || !Undo || Hints.size() != 2 ||
        std::tolower(static_cast<unsigned char>(Hints[0])) != 'n')
        return std::nullopt;
    Read.Rules.Highlight = *Highlight;
    Read.Rules.Undo = *Undo;
    if (Hints[1] == '-')
        Read.Rules.Hints = GameRules::AnyHints;
    else if (Hints[1] >= '0' && Hints[1] <= '9')
        Read.Rules.Hints = static_cast<int8_t>(Hints[1] - '0');
    else
        return std::nullopt;
    return Read;
}

std::string ConfigurationKey(const Configuration& C) {
    return FormatVariant(C.TheVariant) + ' ' + FormatGoalAndRules(C.Goal, C.Rules);
}

std::optional<Configuration> ParseConfigurationKey(std::string_view Key) {
    // The variant is the board size and the piece (which holds no blank when a preset, and
    // "a,b;c,d" otherwise); the goal and rules follow.
    const std::vector<std::string_view> W = Words(Key);
    if (W.size() < 4) return std::nullopt;
    const auto Size = ParseBoardSize(W[0]);
    const auto Piece = ParsePiece(W[1]);
    if (!Size || !Piece) return std::nullopt;
    const auto V = Variant::Make(Size.Value, Piece.Value);
    if (!V) return std::nullopt;
    const auto GR = ParseGoalAndRules(Key.substr(static_cast<size_t>(W[2].data() - Key.data())));
    if (!GR || !GoalFits(GR->Goal, *V)) return std::nullopt;
    return Configuration{*V, GR->Goal, GR->Rules};
}
