// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration value: the rules presets and the one-line forms of goal, rules and key.
#include <gtest/gtest.h>

#include "game/Configuration.h"

namespace {

// Checks that rules, goals and whole configurations survive the trip to text and back, and that
// malformed text is refused. The tests build on each other: preset words first, then the goal and
// rules line that uses them, then the full key, which puts board and piece in front of that line.
// Refusal is an empty optional, so the parsers can be tested like booleans.
TEST(ConfigurationTest, PresetsAreDistinctAndRecognised) {
    for (int P = 0; P < RulesPresetCount; ++P) {
        const auto Preset = static_cast<RulesPreset>(P);
        EXPECT_EQ(PresetOfRules(PresetRules(Preset)), Preset) << PresetWord(Preset);
        EXPECT_EQ(ParseRulesPreset(PresetWord(Preset)), Preset);
    }
    EXPECT_EQ(PresetRules(RulesPreset::Easy), GameRules{}); // the classic game's rules
    const GameRules Expert = PresetRules(RulesPreset::Expert);
    EXPECT_FALSE(Expert.Undo);
    EXPECT_EQ(Expert.Hints, 0);
    EXPECT_FALSE(Expert.Highlight);
    // Rules that match no preset in every field count as Custom, which therefore has a word when
    // written but cannot be parsed as a preset.
    EXPECT_EQ(PresetOfRules({true, false, GameRules::AnyHints}), RulesPreset::Custom);
    EXPECT_EQ(ParseRulesPreset("EXPERT"), RulesPreset::Expert);
    EXPECT_EQ(ParseRulesPreset("custom"), std::nullopt); // no rules of its own to name
    EXPECT_EQ(ParseGoal("Closed"), TourGoal::Closed);
    EXPECT_EQ(ParseGoal("open"), std::nullopt);
}

TEST(ConfigurationTest, GoalAndRulesTextRoundTrips) {
    struct Case {
        TourGoal Goal;
        GameRules Rules;
        const char* Text;
    } Cases[] = {
        {TourGoal::Any, {}, "any easy"},
        {TourGoal::Closed, PresetRules(RulesPreset::Expert), "closed expert"},
        {TourGoal::Magic, PresetRules(RulesPreset::Medium), "magic medium"},
        {TourGoal::Any, {false, true, 3}, "any custom h0 u1 n3"},
        {TourGoal::Closed, {true, false, GameRules::AnyHints}, "closed custom h1 u0 n-"},
        {TourGoal::Any, {true, true, 9}, "any custom h1 u1 n9"},
    };
    for (const Case& C : Cases) {
        // Rules equal to a preset shrink to its word; others are spelled out field by field, so
        // {false, true, 3} becomes h0 u1 n3, and n- stands for AnyHints.
        EXPECT_EQ(FormatGoalAndRules(C.Goal, C.Rules), C.Text);
        const auto Read = ParseGoalAndRules(C.Text);
        ASSERT_TRUE(Read) << C.Text;
        EXPECT_EQ(Read->Goal, C.Goal) << C.Text;
        EXPECT_EQ(Read->Rules, C.Rules) << C.Text;
    }
}

TEST(ConfigurationTest, MalformedGoalAndRulesAreRefused) {
    // The custom fields have a fixed order and one character each: h2 is neither 0 nor 1, and n10
    // is refused although n9 is accepted.
    for (const char* Text :
         {"", "any", "easy any", "any easy extra", "any custom", "any custom h2 u1 n3",
          "any custom h1 u1 n10", "any custom h1 n3 u1", "any custom h1 u1 nx", "open easy"})
        EXPECT_FALSE(ParseGoalAndRules(Text)) << '"' << Text << '"';
    // Blanks and letter case are free.
    EXPECT_TRUE(ParseGoalAndRules("  CLOSED   Hard "));
}

TEST(ConfigurationTest, KeyNamesVariantGoalAndRules) {
    const Configuration Default;
    EXPECT_TRUE(Default.IsDefault());
    EXPECT_EQ(ConfigurationKey(Default), "8x8 Knight any easy");

    // Make's result is dereferenced unchecked, so the size and leaps given here must form a valid
    // variant.
    const Configuration Zebra{
        *Variant::Make(10, 10, PresetLeaps(PieceKind::Zebra)), TourGoal::Closed, {false, true, 2}};
    EXPECT_FALSE(Zebra.IsDefault());
    EXPECT_EQ(ConfigurationKey(Zebra), "10x10 Zebra closed custom h0 u1 n2");
    EXPECT_EQ(ParseConfigurationKey(ConfigurationKey(Zebra)), Zebra);

    LeapSet Odd;
    Odd.Add(0, 3);
    Odd.Add(2, 2);
    const Configuration Custom{*Variant::Make(6, 7, Odd), TourGoal::Any,
                               PresetRules(RulesPreset::Hard)};
    // Leaps that belong to no named piece must survive too; only the round trip is checked, not
    // the wording of the key.
    EXPECT_EQ(ParseConfigurationKey(ConfigurationKey(Custom)), Custom);

    // Only a configuration the game can be played as is read back.
    EXPECT_FALSE(ParseConfigurationKey("6x7 Knight magic easy")); // not a square board
    // A knight's leap spans three squares one way, so it has no move on this board.
    EXPECT_FALSE(ParseConfigurationKey("2x2 Knight any easy"));
    EXPECT_FALSE(ParseConfigurationKey("8x8 Knight"));
    // The magic goal needs equal sides, not even ones: 7x7 is accepted.
    EXPECT_TRUE(ParseConfigurationKey("7x7 Knight magic easy"));
}

} // namespace
