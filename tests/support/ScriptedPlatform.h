// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptedPlatform: the test double of the platform seam. Every prompt is recorded word for
// word and answered from a script; a prompt the script did not expect, a prompt that differs
// from the expected one, or an expected prompt that never came fails the test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

class ScriptedPlatform : public Platform {
public:
    enum class Kind { MsgBox, InputBox, Open, Save, Color };

    struct Expectation {
        Kind What = Kind::MsgBox;
        // MsgBox: text/title/buttons/icon to match; InputBox: prompt and title.
        std::string Text, Title;
        MsgButtons Buttons = MsgButtons::OK;
        MsgIcon Icon = MsgIcon::None;
        MsgResult Answer = MsgResult::OK;
        std::string AnswerText; // InputBox, Open, Save
        bool ColorChosen = false;
        int32_t ColorAnswer = 0;
        std::function<void()> During; // runs while the prompt is "open" (before it answers)
    };

    // Everything that was shown, in order.
    struct Shown {
        Kind What;
        std::string Text, Title;
        MsgButtons Buttons = MsgButtons::OK;
        MsgIcon Icon = MsgIcon::None;
        FileDialogRequest Request;
    };
    std::vector<Shown> History;

    ~ScriptedPlatform() override;

    // ---- scripting ----
    ScriptedPlatform& ExpectMsgBox(const std::string& Text, const std::string& Title,
                                   MsgButtons Buttons, MsgIcon Icon, MsgResult Answer,
                                   std::function<void()> During = {});
    ScriptedPlatform& ExpectQuestion(const std::string& Text, const std::string& Title, bool Yes,
                                     std::function<void()> During = {});
    ScriptedPlatform& ExpectInputBox(const std::string& Prompt, const std::string& Title,
                                     const std::string& Answer);
    ScriptedPlatform& ExpectOpen(const std::string& Answer, std::function<void()> During = {});
    ScriptedPlatform& ExpectSave(const std::string& Answer, std::function<void()> During = {});
    ScriptedPlatform& ExpectColor(bool Chosen, int32_t Colour = 0);
    // Fails the test when expectations remain unanswered; clears them.
    void VerifyAllShown();
    bool AllShown() const { return Script.empty(); }

    // Random numbers handed out in order; when the list runs dry the test fails and 0 is used.
    std::deque<float> RandomValues;
    int RandomizeCount = 0;

    // Event processing: counted, and hooked (window tests forward to Qt's event loop).
    int DoEventsCount = 0;
    std::function<void()> OnDoEvents;

    // Help, printer, clipboard: recorded.
    struct HelpCall {
        std::string File;
        int Command;
        std::string Keyword;
    };
    std::vector<HelpCall> HelpCalls;
    std::vector<PrintJob> PrintJobs;
    bool PrinterAvailable = true;
    std::string ClipboardText;
    int ClipboardClears = 0;

    // Screen facts tests may set.
    int ScreenW = 1920 * 15, ScreenH = 1080 * 15;
    int TwipsX = 15, TwipsY = 15;
    int Depth = 24;
    bool PositionsKnown = true; // false acts as a Wayland session does

    // ---- Platform ----
    MsgResult MsgBox(const std::string& Text, const std::string& Title, MsgButtons Buttons,
                     MsgIcon Icon, bool DefaultNo) override;
    std::string InputBox(const std::string& Prompt, const std::string& Title,
                         const std::string& Proposed) override;
    std::string ShowOpen(const FileDialogRequest& Request) override;
    std::string ShowSave(const FileDialogRequest& Request) override;
    bool ShowColor(int32_t& Colour) override;
    void ShowHelp(const std::string& HelpFile, int Command, const std::string& Keyword) override;
    bool Print(const PrintJob& Job, std::string& ErrorDescription) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& Text) override;
    void Randomize() override { ++RandomizeCount; }
    float Rnd() override;
    int ScreenWidth() override { return ScreenW; }
    int ScreenHeight() override { return ScreenH; }
    int TwipsPerPixelX() override { return TwipsX; }
    int TwipsPerPixelY() override { return TwipsY; }
    int BitsPerPixel() override { return Depth; }
    int32_t SystemColor(int Index) override;
    bool WindowPositionsKnown() override { return PositionsKnown; }
    void DoEvents() override;

private:
    std::deque<Expectation> Script;
    Expectation Next(Kind What, const std::string& Description);
};
