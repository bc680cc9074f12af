// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptedPlatform: answers prompts from the script and fails the test on any surprise.
#include "ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace {
const char* KindName(ScriptedPlatform::Kind K) {
    switch (K) {
    case ScriptedPlatform::Kind::MsgBox: return "message box";
    case ScriptedPlatform::Kind::InputBox: return "input box";
    case ScriptedPlatform::Kind::Open: return "open dialog";
    case ScriptedPlatform::Kind::Save: return "save dialog";
    case ScriptedPlatform::Kind::Color: return "colour dialog";
    }
    return "?";
}
} // namespace

ScriptedPlatform::~ScriptedPlatform() { VerifyAllShown(); }

void ScriptedPlatform::VerifyAllShown() {
    for (const Expectation& E : Script)
        ADD_FAILURE() << "expected " << KindName(E.What) << " never shown: \"" << E.Text
                      << "\" titled \"" << E.Title << "\"";
    Script.clear();
}

ScriptedPlatform& ScriptedPlatform::ExpectMsgBox(const std::string& Text, const std::string& Title,
                                                 MsgButtons Buttons, MsgIcon Icon, MsgResult Answer,
                                                 std::function<void()> During) {
    Expectation E;
    E.What = Kind::MsgBox;
    E.Text = Text;
    E.Title = Title;
    E.Buttons = Buttons;
    E.Icon = Icon;
    E.Answer = Answer;
    E.During = std::move(During);
    Script.push_back(std::move(E));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectQuestion(const std::string& Text,
                                                   const std::string& Title, bool Yes,
                                                   std::function<void()> During) {
    return ExpectMsgBox(Text, Title, MsgButtons::YesNo, MsgIcon::Question,
                        Yes ? MsgResult::Yes : MsgResult::No, std::move(During));
}

ScriptedPlatform& ScriptedPlatform::ExpectInputBox(const std::string& Prompt,
                                                   const std::string& Title,
                                                   const std::string& Answer) {
    Expectation E;
    E.What = Kind::InputBox;
    E.Text = Prompt;
    E.Title = Title;
    E.AnswerText = Answer;
    Script.push_back(std::move(E));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectOpen(const std::string& Answer,
                                               std::function<void()> During) {
    Expectation E;
    E.What = Kind::Open;
    E.AnswerText = Answer;
    E.During = std::move(During);
    Script.push_back(std::move(E));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectSave(const std::string& Answer,
                                               std::function<void()> During) {
    Expectation E;
    E.What = Kind::Save;
    E.AnswerText = Answer;
    E.During = std::move(During);
    Script.push_back(std::move(E));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectColor(bool Chosen, int32_t Colour) {
    Expectation E;
    E.What = Kind::Color;
    E.ColorChosen = Chosen;
    E.ColorAnswer = Colour;
    Script.push_back(std::move(E));
    return *this;
}

ScriptedPlatform::Expectation ScriptedPlatform::Next(Kind What, const std::string& Description) {
    if (Script.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(What) << ": " << Description;
        Expectation None;
        None.What = What;
        None.Answer = MsgResult::No;
        return None;
    }
    Expectation E = std::move(Script.front());
    Script.pop_front();
    if (E.What != What)
        ADD_FAILURE() << "expected a " << KindName(E.What) << " but got a " << KindName(What)
                      << ": " << Description;
    return E;
}

MsgResult ScriptedPlatform::MsgBox(const std::string& Text, const std::string& Title,
                                   MsgButtons Buttons, MsgIcon Icon, bool) {
    History.push_back({Kind::MsgBox, Text, Title, Buttons, Icon, {}});
    Expectation E = Next(Kind::MsgBox, "\"" + Text + "\" titled \"" + Title + "\"");
    if (E.What == Kind::MsgBox && !E.Title.empty()) {
        EXPECT_EQ(E.Text, Text);
        EXPECT_EQ(E.Title, Title);
        EXPECT_EQ(static_cast<int>(E.Buttons), static_cast<int>(Buttons)) << Title;
        EXPECT_EQ(static_cast<int>(E.Icon), static_cast<int>(Icon)) << Title;
    }
    if (E.During) E.During();
    if (Buttons == MsgButtons::OK) return MsgResult::OK;
    return E.Answer == MsgResult::Yes ? MsgResult::Yes : MsgResult::No;
}

std::string ScriptedPlatform::InputBox(const std::string& Prompt, const std::string& Title,
                                       const std::string&) {
    History.push_back({Kind::InputBox, Prompt, Title, MsgButtons::OK, MsgIcon::None, {}});
    Expectation E = Next(Kind::InputBox, Prompt);
    EXPECT_EQ(E.Text, Prompt);
    EXPECT_EQ(E.Title, Title);
    return E.AnswerText;
}

std::string ScriptedPlatform::ShowOpen(const FileDialogRequest& Request) {
    History.push_back({Kind::Open, "", "", MsgButtons::OK, MsgIcon::None, Request});
    Expectation E = Next(Kind::Open, Request.Filter);
    if (E.During) E.During();
    return E.AnswerText;
}

std::string ScriptedPlatform::ShowSave(const FileDialogRequest& Request) {
    History.push_back({Kind::Save, "", "", MsgButtons::OK, MsgIcon::None, Request});
    Expectation E = Next(Kind::Save, Request.Filter);
    if (E.During) E.During();
    return E.AnswerText;
}

bool ScriptedPlatform::ShowColor(int32_t& Colour) {
    History.push_back({Kind::Color, std::to_string(Colour), "", MsgButtons::OK, MsgIcon::None, {}});
    Expectation E = Next(Kind::Color, std::to_string(Colour));
    if (E.ColorChosen) Colour = E.ColorAnswer;
    return E.ColorChosen;
}

void ScriptedPlatform::ShowHelp(const std::string& HelpFile, int Command,
                                const std::string& Keyword) {
    HelpCalls.push_back({HelpFile, Command, Keyword});
}

bool ScriptedPlatform::Print(const PrintJob& Job, std::string& ErrorDescription) {
    if (!PrinterAvailable) {
        ErrorDescription = "No printer is installed";
        return false;
    }
    PrintJobs.push_back(Job);
    return true;
}

void ScriptedPlatform::ClipboardClear() {
    ++ClipboardClears;
    ClipboardText.clear();
}

void ScriptedPlatform::ClipboardSetText(const std::string& Text) { ClipboardText = Text; }

float ScriptedPlatform::Rnd() {
    if (RandomValues.empty()) {
        ADD_FAILURE() << "the test gave no more random values";
        return 0.0f;
    }
    float R = RandomValues.front();
    RandomValues.pop_front();
    return R;
}

int32_t ScriptedPlatform::SystemColor(int Index) {
    // A fixed, distinct grey per index so tests can tell system colours apart.
    const int32_t Level = 100 + Index * 5;
    return Level + Level * 256 + Level * 65536;
}

void ScriptedPlatform::DoEvents() {
    ++DoEventsCount;
    if (OnDoEvents) OnDoEvents();
}
