// SPDX-License-Identifier: GPL-3.0-or-later
// The printed move list as it lands on paper: the job is printed to a PDF file at several
// page sizes, margins and resolutions, and poppler's pdftotext reads back every word with its
// box. Every line must be there in order, inside the printable area, at its own font size, and
// the columns must stand at the same places in points whatever the printer's resolution.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MoveListLines.h"
#include "history/MoveListExport.h"
#include "platform/QtPlatform.h"

namespace {

struct PdfWord {
    double XMin, YMin, XMax, YMax; // points from the page's top-left corner
    std::string Text;
};

struct PdfPage {
    double Width = 0, Height = 0;
    std::vector<PdfWord> Words;
};

// The words of every page, as `pdftotext -bbox` reads them.
std::vector<PdfPage> ReadPdfWords(const QString& Pdf) {
    QProcess Tool;
    Tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, QStringLiteral("-")});
    if (!Tool.waitForFinished(30000) || Tool.exitStatus() != QProcess::NormalExit ||
        Tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext did not read " << Pdf.toStdString()
                      << " (scripts/install-deps test installs poppler-utils): "
                      << Tool.readAllStandardError().toStdString();
        return {};
    }
    const QString Html = QString::fromUtf8(Tool.readAllStandardOutput());
    static const QRegularExpression Element(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> Pages;
    for (auto It = Element.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        if (M.capturedLength(1) > 0) {
            Pages.push_back({M.captured(1).toDouble(), M.captured(2).toDouble(), {}});
        } else if (!Pages.empty()) {
            QString Text = M.captured(7);
            Text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            Pages.back().Words.push_back({M.captured(3).toDouble(), M.captured(4).toDouble(),
                                          M.captured(5).toDouble(), M.captured(6).toDouble(),
                                          Text.toStdString()});
        }
    }
    return Pages;
}

// The words of one page grouped into lines (words whose boxes share a bottom edge), top to
// bottom and left to right.
std::vector<std::vector<PdfWord>> LinesOf(const PdfPage& Page) {
    std::vector<PdfWord> Words = Page.Words;
    std::sort(Words.begin(), Words.end(), [](const PdfWord& A, const PdfWord& B) {
        return A.YMax != B.YMax ? A.YMax < B.YMax : A.XMin < B.XMin;
    });
    std::vector<std::vector<PdfWord>> Lines;
    for (const PdfWord& W : Words) {
        if (Lines.empty() || std::abs(Lines.back().front().YMax - W.YMax) > 1.0)
            Lines.emplace_back();
        Lines.back().push_back(W);
    }
    for (auto& Line : Lines)
        std::sort(Line.begin(), Line.end(),
                  [](const PdfWord& A, const PdfWord& B) { return A.XMin < B.XMin; });
    return Lines;
}

std::vector<std::string> TextsOf(const std::vector<PdfWord>& Line) {
    std::vector<std::string> Texts;
    for (const PdfWord& W : Line) Texts.push_back(W.Text);
    return Texts;
}

// The words a job line shows: its pieces between tabs and blanks. Blank lines show none.
std::vector<std::string> WordsOf(const std::string& Line) {
    std::vector<std::string> Words;
    std::string Word;
    for (char C : Line + ' ') {
        if (C == '\t' || C == ' ') {
            if (!Word.empty()) Words.push_back(Word);
            Word.clear();
        } else {
            Word += C;
        }
    }
    return Words;
}

struct PrintCase {
    const char* Name;
    QPageSize::PageSizeId Size;
    int Dpi;
    double MarginMm;
    int Moves;
};
void PrintTo(const PrintCase& C, std::ostream* Out) { *Out << C.Name; }

const PrintCase PrintCases[] = {
    {"A4_300dpi", QPageSize::A4, 300, 10, 64},
    {"A4_600dpi", QPageSize::A4, 600, 25, 64},
    {"A4_1200dpi_NoMargin", QPageSize::A4, 1200, 0, 64},
    {"Letter_300dpi", QPageSize::Letter, 300, 6.35, 64},
    {"Letter_600dpi_TenMoves", QPageSize::Letter, 600, 12.7, 10},
    {"Letter_1200dpi", QPageSize::Letter, 1200, 25.4, 64},
};

// Prints the job to a PDF file in Folder and returns its pages as pdftotext reads them.
std::vector<PdfPage> PrintToPdf(const QTemporaryDir& Folder, QPrinter& Printer,
                                const PrintJob& Job) {
    EXPECT_TRUE(Folder.isValid());
    const QString Pdf = Folder.filePath(QStringLiteral("moves.pdf"));
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Pdf);
    std::string Error;
    EXPECT_TRUE(QtPlatform::PrintOn(Printer, Job, Error)) << Error;
    return ReadPdfWords(Pdf);
}

class PrintedMoveList : public ::testing::TestWithParam<PrintCase> {};

constexpr double Slack = 0.25; // points: rounding in the PDF and in pdftotext

void ExpectInside(const PdfPage& Page, const QRectF& Printable, int PageNumber) {
    for (const PdfWord& W : Page.Words) {
        EXPECT_GE(W.XMin, Printable.left() - Slack) << W.Text << " on page " << PageNumber;
        EXPECT_GE(W.YMin, Printable.top() - Slack) << W.Text << " on page " << PageNumber;
        EXPECT_LE(W.XMax, Printable.right() + Slack) << W.Text << " on page " << PageNumber;
        EXPECT_LE(W.YMax, Printable.bottom() + Slack) << W.Text << " on page " << PageNumber;
    }
}

} // namespace

TEST_P(PrintedMoveList, EveryLineLandsInsideThePrintableArea) {
    const PrintCase& C = GetParam();
    QTemporaryDir Folder;
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setResolution(C.Dpi);
    Printer.setPageLayout(QPageLayout(QPageSize(C.Size), QPageLayout::Portrait,
                                      QMarginsF(C.MarginMm, C.MarginMm, C.MarginMm, C.MarginMm),
                                      QPageLayout::Millimeter));
    const PrintJob Job = MoveListPrintJob(ListOf(C.Moves));
    const std::vector<PdfPage> Pages = PrintToPdf(Folder, Printer, Job);

    // The whole list fits on one page of the printer's size.
    ASSERT_EQ(Pages.size(), 1u);
    const PdfPage& Page = Pages[0];
    const QSizeF PaperSize = QPageSize(C.Size).size(QPageSize::Point);
    EXPECT_NEAR(Page.Width, PaperSize.width(), 1);
    EXPECT_NEAR(Page.Height, PaperSize.height(), 1);
    const QRectF Printable = Printer.pageLayout().paintRectPoints();
    ExpectInside(Page, Printable, 1);

    // Every line with words, in order: title, subtitle, rule, the rows, rule, footer.
    std::vector<std::vector<std::string>> Expected;
    std::vector<size_t> JobLineOf; // the job line each printed line comes from
    for (size_t I = 0; I < Job.Lines.size(); ++I) {
        if (WordsOf(Job.Lines[I]).empty()) continue;
        Expected.push_back(WordsOf(Job.Lines[I]));
        JobLineOf.push_back(I);
    }
    const std::vector<std::vector<PdfWord>> Lines = LinesOf(Page);
    std::vector<std::vector<std::string>> Printed;
    for (const auto& Line : Lines) Printed.push_back(TextsOf(Line));
    ASSERT_EQ(Printed, Expected);

    // Each line at its own size: a word's box is as tall as its font size times one ratio.
    const double ListHeight = Lines[2].front().YMax - Lines[2].front().YMin; // the rule, 9 pt
    for (size_t L = 0; L < Lines.size(); ++L) {
        const double Ratio = Job.LineFontSize(JobLineOf[L]) / Job.LineFontSize(JobLineOf[2]);
        const double Height = Lines[L].front().YMax - Lines[L].front().YMin;
        EXPECT_NEAR(Height / ListHeight, Ratio, 0.03) << "line " << L + 1;
    }

    // The columns stand on the half-inch tab stops of the printable area whatever the
    // resolution: move numbers at 0.5 in, squares and the title at 1 in, the right-hand
    // column at 2.5 and 3 in.
    const double Left = Printable.left();
    auto ExpectAt = [&](const PdfWord& W, double Inches) {
        EXPECT_NEAR(W.XMin - Left, Inches * 72, 1.0) << W.Text;
    };
    ExpectAt(Lines[0][0], 1.0); // "Calvetra"
    ExpectAt(Lines[2][0], 0.5); // the rule
    const size_t FirstRow = 3;
    const size_t Rows = std::min(C.Moves, 32);
    for (size_t R = FirstRow; R < FirstRow + Rows; ++R) {
        ASSERT_GE(Lines[R].size(), 2u);
        ExpectAt(Lines[R][0], 0.5);
        ExpectAt(Lines[R][1], 1.0);
        if (Lines[R].size() == 4) {
            ExpectAt(Lines[R][2], 2.5);
            ExpectAt(Lines[R][3], 3.0);
        }
    }
    ExpectAt(Lines.back()[0], 0.5); // "File Generated by ..."
}

INSTANTIATE_TEST_SUITE_P(PagesAndResolutions, PrintedMoveList, ::testing::ValuesIn(PrintCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A page too short for the list carries it on: every line once, in order, each page inside
// its printable area, and the title only at the top of the first page.
TEST(PrintedMoveListPages, AListLongerThanThePageRunsOntoFurtherPages) {
    QTemporaryDir Folder;
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setResolution(600);
    Printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(4 * 72, 3 * 72), QPageSize::Point, QStringLiteral("Card")),
                    QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    const PrintJob Job = MoveListPrintJob(ListOf(64));
    const std::vector<PdfPage> Pages = PrintToPdf(Folder, Printer, Job);
    ASSERT_GE(Pages.size(), 3u);

    std::vector<std::vector<std::string>> Expected;
    for (const std::string& Line : Job.Lines)
        if (!WordsOf(Line).empty()) Expected.push_back(WordsOf(Line));
    std::vector<std::vector<std::string>> Printed;
    const QRectF Printable = Printer.pageLayout().paintRectPoints();
    for (size_t P = 0; P < Pages.size(); ++P) {
        ExpectInside(Pages[P], Printable, static_cast<int>(P + 1));
        const auto Lines = LinesOf(Pages[P]);
        ASSERT_FALSE(Lines.empty()) << "page " << P + 1 << " is empty";
        const bool HasTitle = TextsOf(Lines.front()) == WordsOf(Job.Lines[2]);
        EXPECT_EQ(HasTitle, P == 0) << "page " << P + 1;
        for (const auto& Line : Lines) Printed.push_back(TextsOf(Line));
    }
    EXPECT_EQ(Printed, Expected);
}
