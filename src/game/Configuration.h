// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration: what a game is played as, beyond its board and piece: the goal (any tour, a
// closed tour, or a tour checked for magic sums) and the rules (jumps highlighted, undo, hints).
// A game keeps the configuration it started with; the score lists and the statistics are kept
// per configuration. The default, the 8×8 knight with any tour on the Easy rules, is the classic
// game. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Variant.h"

enum class TourGoal : uint8_t {
    Any,    // fill the board
    Closed, // fill the board and end a jump from the first square
    Magic,  // fill a square board; the finished tour is checked for magic sums
};

// The rules a game is played under.
struct GameRules {
    static constexpr int8_t AnyHints = -1;
    static constexpr int8_t MaxHints = 9;
    bool Highlight = true;   // the highlight settings apply; false turns them off for the game
    bool Undo = true;        // Undo and Redo allowed
    int8_t Hints = AnyHints; // AnyHints, or 0 (none) to MaxHints hints in the game
    friend bool operator==(GameRules, GameRules) = default;
};

// Named sets of rules; Custom is any other set.
enum class RulesPreset : uint8_t { Easy, Medium, Hard, Expert, Custom };
inline constexpr int RulesPresetCount = 4; // the named ones

// The rules of a named preset (Custom: the Easy rules).
GameRules PresetRules(RulesPreset Preset);
// The preset these rules are, else Custom.
RulesPreset PresetOfRules(GameRules Rules);

// The words the command line, the files and the configuration keys use.
std::string_view GoalWord(TourGoal Goal);                           // "any", "closed", "magic"
std::string_view PresetWord(RulesPreset Preset);                    // "easy" .. "expert", "custom"
std::optional<TourGoal> ParseGoal(std::string_view Word);           // any letter case
std::optional<RulesPreset> ParseRulesPreset(std::string_view Word); // the four named, any case

// Whether a goal can be played on a variant: the magic check needs a square board.
bool GoalFits(TourGoal Goal, const Variant& V);

struct Configuration {
    Variant TheVariant;
    TourGoal Goal = TourGoal::Any;
    GameRules Rules;

    RulesPreset Preset() const { return PresetOfRules(Rules); }
    bool IsDefault() const {
        return TheVariant.IsDefault() && Goal == TourGoal::Any && Rules == GameRules{};
    }
    friend bool operator==(const Configuration& L, const Configuration& R) {
        return L.TheVariant == R.TheVariant && L.Goal == R.Goal && L.Rules == R.Rules;
    }
};

// The goal and rules as one text of words separated by blanks: the goal, then the preset's name
// or, for custom rules, "custom" followed by the highlight (h0/h1), undo (u0/u1) and hints (n-
// for any, n0 .. n9) words: "closed expert", "any custom h0 u1 n3".
std::string FormatGoalAndRules(TourGoal Goal, GameRules Rules);
struct GoalAndRules {
    TourGoal Goal = TourGoal::Any;
    GameRules Rules;
};
std::optional<GoalAndRules> ParseGoalAndRules(std::string_view Text);

// A configuration as one key, for the files kept per configuration: the variant as
// FormatVariant writes it, a blank, then FormatGoalAndRules ("6x6 Knight closed expert").
std::string ConfigurationKey(const Configuration& C);
std::optional<Configuration> ParseConfigurationKey(std::string_view Key);
