// MoveListExport: the clipboard text, the two file layouts, the printed page and the commands.
#include "history/MoveListExport.h"

#include <algorithm>
#include <string_view>

#include "platform/SafeWrite.h"
#include "shared/ErrorCodes.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

#ifndef CALVETRA_VERSION_MAJOR
#define CALVETRA_VERSION_MAJOR 1
#endif
#ifndef CALVETRA_VERSION_MINOR
#define CALVETRA_VERSION_MINOR 0
#endif

namespace {

constexpr const char* EndOfLine = "\r\n";
// Both layouts put moves 1 to 32 on the left and 33 to 64 on the right.
constexpr size_t RowsPerColumn = 32;

constexpr const char* RtfHeader = "{\\rtf1\\ansi\\deff0\\deflang1033 "
                                  "{\\fonttbl{\\f0\\farial\\fcharset0 ARIAL;}}"
                                  "{\\colortbl\\red0\\green0\\blue0;}";
constexpr const char* RtfTitleStart = "\\par \\fs26\\tab      ";
constexpr const char* RtfTitleEnd = "\\par \\tab       - Move List - \\par ";
constexpr const char* RtfRule = "\\fs20___________________________________\\par \\par ";
constexpr const char* RtfFooterStart = "\\fs16";
constexpr const char* RtfTab = "\\tab ";
constexpr const char* RtfPar = "\\par ";

constexpr const char* PlainSubtitle = "-Move List-";
constexpr const char* PlainRule = "_____";
constexpr const char* Blank = " ";

constexpr const char* PrintTitleStart = "\t\t";
constexpr const char* PrintSubtitle = "\t\t - Move List - ";
constexpr const char* PrintBlank = "\t ";
constexpr const char* PrintRule = "\t___________________________________";
// The page uses 12 points for the headings, 9 for the list and 7 for the footer; a print job
// carries one font size, so the whole page is printed at the list's size.
constexpr double PrintFontSize = 9;

// The square name of a list line is its last two characters.
std::string_view SquareOf(const std::string& Line) {
    return std::string_view(Line).substr(Line.size() >= 2 ? Line.size() - 2 : 0);
}

void AddLine(std::string& Text, std::string_view Line) {
    Text += Line;
    Text += EndOfLine;
}

size_t RowCount(const std::vector<std::string>& Lines) {
    return std::min(Lines.size(), RowsPerColumn);
}

} // namespace

std::string VersionText() {
    return " " + std::to_string(CALVETRA_VERSION_MAJOR) + "." +
           std::to_string(CALVETRA_VERSION_MINOR);
}

std::string MoveListClipboardText(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines) AddLine(Text, Line);
    return Text;
}

std::string MoveListRichText(const std::vector<std::string>& Lines) {
    std::string Text;
    AddLine(Text, RtfHeader);
    AddLine(Text, std::string(RtfTitleStart) + ExportTexts::ProductWord + RtfTitleEnd);
    AddLine(Text, RtfRule);
    for (size_t R = 0; R < RowCount(Lines); ++R) {
        std::string Row = std::to_string(R + 1) + "." + RtfTab;
        Row += SquareOf(Lines[R]);
        if (R + RowsPerColumn < Lines.size()) {
            for (int Tab = 0; Tab < 3; ++Tab) Row += RtfTab;
            Row += std::to_string(R + RowsPerColumn + 1) + ".\t";
            Row += SquareOf(Lines[R + RowsPerColumn]);
        }
        Row += RtfPar;
        AddLine(Text, Row);
    }
    AddLine(Text, RtfRule);
    AddLine(Text, std::string(RtfFooterStart) + ExportTexts::GeneratedBy + VersionText() + "}");
    return Text;
}

std::string MoveListPlainText(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const char* Line : {ExportTexts::ProductWord, PlainSubtitle, PlainRule, Blank})
        AddLine(Text, Line);
    for (const std::string& Line : Lines) AddLine(Text, Line);
    AddLine(Text, PlainRule);
    AddLine(Text, Blank);
    AddLine(Text, std::string(ExportTexts::GeneratedBy) + VersionText());
    return Text;
}

bool IsRichTextName(const std::string& FileName) {
    const std::string_view Extension = ExportTexts::RichTextExtension;
    return FileName.size() >= Extension.size() &&
           std::string_view(FileName).substr(FileName.size() - Extension.size()) == Extension;
}

PrintJob MoveListPrintJob(const std::vector<std::string>& Lines) {
    PrintJob Job;
    Job.FontName = ExportTexts::PrintFontName;
    Job.FontSize = PrintFontSize;
    Job.Lines = {PrintBlank,    PrintBlank, std::string(PrintTitleStart) + ExportTexts::ProductWord,
                 PrintSubtitle, PrintRule,  PrintBlank};
    for (size_t R = 0; R < RowCount(Lines); ++R) {
        std::string Row = "\t" + Lines[R];
        if (R + RowsPerColumn < Lines.size()) Row += "\t\t\t" + Lines[R + RowsPerColumn];
        Job.Lines.push_back(std::move(Row));
    }
    Job.Lines.insert(Job.Lines.end(), {PrintRule, PrintBlank});
    Job.Lines.push_back(std::string("\t") + ExportTexts::GeneratedBy + VersionText());
    return Job;
}

void CopyMoveList(Platform& P, const std::vector<std::string>& Lines) {
    const std::string Text = MoveListClipboardText(Lines);
    P.ClipboardClear();
    P.ClipboardSetText(Text);
}

void ExportMoveList(Platform& P, const std::vector<std::string>& Lines) {
    const std::string FileName =
        P.ShowSave({Globals.PreviousDirectory, "", ExportTexts::SaveFilter, FileFlags::Save});
    if (FileName.empty()) return;
    Globals.PreviousDirectory = FolderOf(FileName);
    const std::string Contents =
        IsRichTextName(FileName) ? MoveListRichText(Lines) : MoveListPlainText(Lines);
    ErrorInfo Error;
    if (!SafeWriteFile(FileName, Contents, &Error))
        P.MsgBox(FailureText(ExportTexts::SaveFailureSentence, Error), std::string(SorryTitle),
                 MsgButtons::OK, MsgIcon::Exclamation);
}

void PrintMoveList(Platform& P, const std::vector<std::string>& Lines) {
    std::string Description;
    if (P.Print(MoveListPrintJob(Lines), Description)) return;
    ErrorInfo Error = MakeError(ErrorKind::PrinterError);
    if (!Description.empty()) Error.Description = Description;
    P.MsgBox(FailureText(ExportTexts::PrintFailureSentence, Error), std::string(SorryTitle),
             MsgButtons::OK, MsgIcon::Exclamation);
}
