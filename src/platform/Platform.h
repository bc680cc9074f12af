// SPDX-License-Identifier: GPL-3.0-or-later
// Platform: the seam between the program and the toolkit. Everything a test must control
// (questions, dialogs, help, printer, clipboard, random numbers, screen facts, event
// processing) is reached through this interface. Production binds QtPlatform; tests bind
// ScriptedPlatform (tests/support), which records every prompt and answers from a script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Question, Exclamation, Information };
enum class MsgResult { OK, Yes, No };

// File dialog flags, with the values the game passes.
namespace FileFlags {
inline constexpr uint32_t OverwritePrompt = 0x2;
inline constexpr uint32_t HideReadOnly = 0x4;
inline constexpr uint32_t PathMustExist = 0x800;
inline constexpr uint32_t FileMustExist = 0x1000;
inline constexpr uint32_t Open = 6148; // HideReadOnly | PathMustExist | FileMustExist
inline constexpr uint32_t Save = 2054; // OverwritePrompt | HideReadOnly | PathMustExist
} // namespace FileFlags

struct FileDialogRequest {
    std::string InitialDir; // folder to start in
    std::string FileName;   // proposed name; always "" in this program
    std::string Filter;     // "Desc|*.a;*.b|Desc2|*.*"
    uint32_t Flags = 0;
};

// Help commands of the viewer: contents, or the topic with a keyword.
inline constexpr int HelpContents = 11;
inline constexpr int HelpKey = 257;

// A printed page of text lines, laid out in points from the top-left corner of the printable
// area. A tab advances to the next multiple of TabStop; a line that does not fit below the
// last one starts a new page.
struct PrintJob {
    std::string FontName;
    double FontSize = 10; // points
    double TabStop = 36;  // points between tab stops (half an inch)
    std::vector<std::string> Lines;
    // The size of each line in points where it differs; a missing or 0 entry means FontSize.
    std::vector<double> LineFontSizes;
    // A picture above the lines (PNG bytes; empty for none), PictureSide points wide, set in by
    // a tab stop at the top of the first page; the lines follow below it.
    std::string PicturePng;
    double PictureSide = 0;
    double LineFontSize(size_t Line) const {
        return Line < LineFontSizes.size() && LineFontSizes[Line] > 0 ? LineFontSizes[Line]
                                                                      : FontSize;
    }
};

class Platform {
public:
    virtual ~Platform() = default;

    // ---- message boxes and the input box ----
    virtual MsgResult MsgBox(const std::string& Text, const std::string& Title, MsgButtons Buttons,
                             MsgIcon Icon, bool DefaultNo = false) = 0;
    // The answer text, or "" when cancelled.
    virtual std::string InputBox(const std::string& Prompt, const std::string& Title,
                                 const std::string& Proposed) = 0;

    // ---- common dialogs: the full path chosen, or "" when cancelled ----
    virtual std::string ShowOpen(const FileDialogRequest& Request) = 0;
    virtual std::string ShowSave(const FileDialogRequest& Request) = 0;
    // True with the chosen colour (red + 256 green + 65536 blue) in Colour; false when cancelled.
    virtual bool ShowColor(int32_t& Colour) = 0;
    // Opens the help viewer at the contents (HelpContents) or at Keyword (HelpKey); returns at
    // once.
    virtual void ShowHelp(const std::string& HelpFile, int Command, const std::string& Keyword) = 0;

    // ---- printer and clipboard ----
    // Prints on the default printer; false with a description when there is none or it fails.
    virtual bool Print(const PrintJob& Job, std::string& ErrorDescription) = 0;
    virtual void ClipboardClear() = 0;
    virtual void ClipboardSetText(const std::string& Text) = 0;

    // ---- random numbers: uniform single-precision values in [0, 1) ----
    virtual void Randomize() = 0; // reseed from the clock
    virtual float Rnd() = 0;

    // ---- screen facts ----
    virtual int ScreenWidth() = 0;  // twips
    virtual int ScreenHeight() = 0; // twips
    virtual int TwipsPerPixelX() = 0;
    virtual int TwipsPerPixelY() = 0;
    virtual int BitsPerPixel() = 0;
    // The user's current colour (red + 256 green + 65536 blue) of a system colour index 0..24.
    virtual int32_t SystemColor(int Index) = 0;
    // Whether windows can learn and set their own position on the screen. A Wayland client
    // cannot: the compositor places its windows and never tells where.
    virtual bool WindowPositionsKnown() { return true; }

    // ---- processing pending window events, timers included ----
    virtual void DoEvents() = 0;
};

// A colour value as drawn: system colours (0x80000000 + index) resolved, plain ones unchanged.
inline int32_t ResolveColor(Platform& P, int32_t Colour) {
    if (Colour < 0) return P.SystemColor(Colour & 0xFF);
    return Colour;
}
