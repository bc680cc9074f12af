// SPDX-License-Identifier: GPL-3.0-or-later
// QtPlatform: the production side of the platform seam, built on Qt Widgets: message and
// input boxes, file and colour dialogs, the help window, the default printer, the clipboard,
// the random generator, the screen facts and the event pump. Create it after the
// QApplication and destroy it before.
#pragma once

#include "shared/CommonTexts.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "platform/Pace.h"
#include "platform/Platform.h"

class QAbstractFileIconProvider;
class QLabel;
class QLineEdit;
class QPoint;
class QPrinter;

class QTextBrowser;
class QWidget;

class QtPlatform : public Platform {
public:
    // The texts this seam shows itself.
    static constexpr const char* HelpWindowTitle = QT_TRANSLATE_NOOP("Calvetra", "Calvetra Help");
    static constexpr const char* HelpBackCaption = QT_TRANSLATE_NOOP("Calvetra", "&Back");
    static constexpr const char* HelpForwardCaption = QT_TRANSLATE_NOOP("Calvetra", "&Forward");
    static constexpr const char* HelpFindCaption = QT_TRANSLATE_NOOP("Calvetra", "F&ind:");
    // Shown beside the Find box while its text is nowhere in the page.
    static constexpr const char* HelpNotFoundText = QT_TRANSLATE_NOOP("Calvetra", "Not found");
    static constexpr const char* OpenDialogTitle = QT_TRANSLATE_NOOP("Calvetra", "Open");
    static constexpr const char* SaveDialogTitle = QT_TRANSLATE_NOOP("Calvetra", "Save As");
    // The save dialog's question for a name that is a link to an existing file, which the save
    // would replace: "%1" is the name chosen, "%2" the file at the end of its links.
    static constexpr const char* ReplaceLinkedFileText = QT_TRANSLATE_NOOP(
        "Calvetra", "%1 is a link to %2, which already exists.\nDo you want to replace it?");
    static constexpr const char* ColorDialogTitle = QT_TRANSLATE_NOOP("Calvetra", "Color");
    static constexpr const char* NoDefaultPrinterText =
        QT_TRANSLATE_NOOP("Calvetra", "No default printer is installed");
    static constexpr const char* PrinterNotStartedText =
        QT_TRANSLATE_NOOP("Calvetra", "The printer could not be started");
    // "%1" is the help file's path.
    static constexpr const char* MissingHelpSentence =
        QT_TRANSLATE_NOOP("Calvetra", "The help file %1 could not be found.");
    static constexpr const char* PrintJobFailedText =
        QT_TRANSLATE_NOOP("Calvetra", "The print job could not be completed");
    static constexpr const char* PrintDocumentName = CommonTexts::ProgramName;

    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The window that message boxes and dialogs are modal over (normally the main window).
    void SetParentWidget(QWidget* Parent);

    // While a write waits for another program to let go of the file (after a moment, see
    // FileUpdateLock), the pointer shows the wait cursor. Installed while a QtPlatform lives.
    static void ShowLockWait(bool Waiting);

    // The help window's browser once help was first shown, else nullptr.
    QTextBrowser* HelpBrowser() const;

    // Prints the job's lines on Printer, laid out in points inside its printable area, starting
    // a new page when one is full. Print() uses it with the default printer.
    static bool PrintOn(QPrinter& Printer, const PrintJob& Job, std::string& ErrorDescription);

    // "The help file <path> could not be found."
    static std::string MissingHelpText(const std::string& HelpFile);

    // Whether the file dialogs may hand Path to the program: a regular file outside /proc and
    // /sys, a folder, or a name that does not exist yet. Not a FIFO, socket or device.
    static bool UsableAsFile(const std::string& Path);

    // Where the help window opens (its outer rectangle): beside the main window on the right,
    // else on the left, else below it, at its own size where that fits; else in the largest of
    // those places, made smaller, when that leaves a usable window; else over the main window's
    // middle. Always on the screen.
    static QRect HelpWindowPlace(const QRect& MainFrame, const QSize& HelpFrame,
                                 const QRect& Screen);
    // The least help window (outer) worth opening beside or below the main window.
    static constexpr int HelpLeastWidth = 200;
    static constexpr int HelpLeastHeight = 200;
    // A help window shown this long and not moved or resized counts as left where it was put.
    static constexpr int HelpSettleMilliseconds = 500;
    // The clock that wait is measured by (by default the steady clock; a test gives its own).
    void UsePace(Pace NewPace) { Clock = std::move(NewPace); }

    MsgResult MsgBox(const std::string& Text, const std::string& Title, MsgButtons Buttons,
                     MsgIcon Icon, bool DefaultNo = false) override;
    std::string InputBox(const std::string& Prompt, const std::string& Title,
                         const std::string& Proposed) override;
    std::string ShowOpen(const FileDialogRequest& Request) override;
    std::string ShowSave(const FileDialogRequest& Request) override;
    bool ShowColor(int32_t& Colour) override;
    void ShowHelp(const std::string& HelpFile, int Command, const std::string& Keyword) override;
    bool Print(const PrintJob& Job, std::string& ErrorDescription) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& Text) override;
    void Randomize() override;
    float Rnd() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    int TwipsPerPixelX() override;
    int TwipsPerPixelY() override;
    int BitsPerPixel() override;
    int32_t SystemColor(int Index) override;
    bool WindowPositionsKnown() override;
    void DoEvents() override;

private:
    std::string RunFileDialog(const FileDialogRequest& Request, bool Save);
    // Makes the help window; true when it is new.
    bool EnsureHelpWindow();
    // Puts the help window beside the main window as it is now.
    void PlaceHelpWindow();
    // The window a box or dialog opens over: an open modal dialog, else the main window.
    QWidget* DialogParent() const;

    QPointer<QWidget> Parent;
    QPointer<QWidget> HelpWindow;
    QPointer<QTextBrowser> Browser;
    QPointer<QLineEdit> HelpFind;
    QPointer<QLabel> HelpFindStatus;
    // Where the help window was last put and the window manager left it; a window still there
    // when it is opened again was never moved by the player and follows the main window.
    QRect HelpPlaced;
    Pace Clock = Pace::Steady();
    bool HelpShowsMissingText = false;
    // Finds the next place of the Find box's text, from the top again after the last.
    void FindInHelp();
    // The file dialogs' icons and kinds, from names only (they never open a listed file).
    std::unique_ptr<QAbstractFileIconProvider> FileIcons;
    // The size the player gave a file dialog this session; none until one is resized.
    QSize FileDialogSize;
    std::mt19937 Generator;
    unsigned ReseedCount = 0;
};
