// SPDX-License-Identifier: GPL-3.0-or-later
// QtPlatform: the platform seam on Qt Widgets.
#include "platform/QtPlatform.h"

#include "platform/Announcement.h"
#include "platform/DocumentAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <sys/stat.h>
#include <sys/statfs.h>

#include "platform/FilterList.h"
#include "platform/QtColour.h"
#include "platform/QtPrivateNames.h"
#include "platform/QtTranslation.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

namespace {

QString ToQt(const std::string& Text) { return QString::fromStdString(Text); }

// Message texts join their lines with CR LF; Qt breaks lines at LF alone.
QString DisplayText(const std::string& Text) {
    QString Result = ToQt(Text);
    Result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Result;
}

QMessageBox::Icon QtIcon(MsgIcon Icon) {
    switch (Icon) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct PaletteEntry {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// System colour index -> the palette colour drawn for it.
constexpr PaletteEntry SystemColorTable[] = {
    {QPalette::Active, QPalette::Mid},             // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Active, QPalette::Mid},             // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Active, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 3-D face
    {QPalette::Active, QPalette::Dark},            // 16 3-D shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Active, QPalette::Text},            // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 3-D highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tooltip background
};

constexpr int FallbackScreenWidthPixels = 1024;
constexpr int FallbackScreenHeightPixels = 768;
constexpr int FallbackDepth = 24;

// The printed page: points per inch, and the rounding slack when a piece ends on a tab stop.
constexpr qreal PointsPerInch = 72;
constexpr qreal TabStopSlack = 1e-6;

// statfs() f_type of the kernel's own file systems.
constexpr long ProcFileSystem = 0x9fa0;
constexpr long SysFileSystem = 0x62656572;

// Icons and kinds for the file dialogs from a file's name and kind alone. Qt's own provider
// asks the MIME database, which reads a file's first bytes when its name says nothing; a read
// of /proc/kmsg, a FIFO or a dead mount never returns and hangs the dialog and the program.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }
    QIcon icon(IconType Type) const override { return QFileIconProvider::icon(Type); }
    QIcon icon(const QFileInfo& Info) const override {
        if (Info.isRoot()) return icon(Drive);
        return icon(Info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& Info) const override {
        if (Info.isRoot()) return QFileDialog::tr("Drive");
        if (Info.isDir()) return QFileDialog::tr("Folder");
        if (Info.isSymLink() && !Info.exists()) return QFileDialog::tr("Shortcut");
        const QString Suffix = Info.suffix();
        return Suffix.isEmpty() ? QFileDialog::tr("File") : QFileDialog::tr("%1 File").arg(Suffix);
    }
};

// A file dialog that takes only what the program can read or write like a file. A FIFO, a
// device or a file of the kernel's (/proc, /sys) can block a read for good or never end
// (/dev/zero, /proc/kmsg), and writing over a device would replace it: such a choice is
// refused with a beep and the dialog stays open, as for a name that does not exist.
class FileOnlyDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList Chosen = selectedFiles();
        if (!Chosen.isEmpty() && !QtPlatform::UsableAsFile(Chosen.first().toStdString())) {
            QApplication::beep();
            return;
        }
        if (!Chosen.isEmpty() && AsksAboutLinkedFile(Chosen.first())) return;
        QFileDialog::accept();
    }

private:
    // A save to a name that is a link replaces the file at the end of the link, which is the
    // one the question names; Qt's own question would name the link. True when the player
    // answered (and the dialog has done what the answer says).
    bool AsksAboutLinkedFile(const QString& Chosen) {
        if (acceptMode() != AcceptSave || testOption(DontConfirmOverwrite)) return false;
        const std::string Name = QFile::encodeName(Chosen).toStdString();
        struct stat Entry {};
        std::string Target;
        if (::lstat(Name.c_str(), &Entry) != 0 || !S_ISLNK(Entry.st_mode) ||
            !WriteTargetOf(Name, Target) || ::stat(Target.c_str(), &Entry) != 0)
            return false; // a link the save refuses, or a new file: as for any other name
        const QString Question = Tr(QtPlatform::ReplaceLinkedFileText)
                                     .arg(QFileInfo(Chosen).fileName(),
                                          QDir::cleanPath(QFile::decodeName(Target.c_str())));
        if (QMessageBox::warning(this, windowTitle(), Question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return true;
        setOption(DontConfirmOverwrite, true); // answered already
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
        return true;
    }
};

// The widest texts the detail view of a file dialog shows besides names: a size in the largest
// unit, the kind of a file of the program's own, a date late in a month at the end of a day.
QStringList WidestColumnTexts(int Column) {
    const QLocale Locale = QLocale::system();
    switch (Column) {
    case 1: return {Locale.formattedDataSize((qint64{1} << 40) - (qint64{1} << 30) / 100)};
    case 2: return {QFileDialog::tr("Folder"), QFileDialog::tr("%1 File").arg(u"chessboard")};
    case 3: {
        // The file system model shows dates in the system's short format.
        QStringList Dates;
        for (int Month = 1; Month <= 12; ++Month)
            Dates << Locale.toString(QDateTime(QDate(2026, Month, 28), QTime(23, 58, 58)),
                                     QLocale::ShortFormat);
        return Dates;
    }
    default: return {};
    }
}

// Qt sizes its file dialog for a small font: at a larger one the detail view cuts its last
// columns. The size, kind and date columns are made as wide as their titles and widest texts,
// and the dialog as wide as the name column and these need, within the screen; where the
// screen is too narrow the name column gives way, down to a dozen characters.
void FitDetailColumns(QFileDialog& Dialog) {
    auto* Tree = Dialog.findChild<QTreeView*>(QtPrivateNames::FileDialogDetailView);
    auto* Stack = Dialog.findChild<QStackedWidget*>(QtPrivateNames::FileDialogViews);
    QLayout* Layout = Dialog.layout();
    if (!Tree || !Stack || !Layout) return;
    QHeaderView* Header = Tree->header();
    const QFontMetrics Metrics(Tree->font());
    const int Margins =
        2 * (Tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tree) + 1);
    int Others = 0;
    for (int Column = 1; Column < Header->count(); ++Column) {
        if (Header->isSectionHidden(Column)) continue;
        int Width = std::max(Header->sectionSize(Column), Header->sectionSizeHint(Column));
        for (const QString& Text : WidestColumnTexts(Column))
            Width = std::max(Width, Metrics.horizontalAdvance(Text) + Margins);
        Header->resizeSection(Column, Width);
        Others += Width;
    }
    const int Least = std::max(Header->sectionSizeHint(0), Tree->iconSize().width() + Margins +
                                                               12 * Metrics.averageCharWidth());
    const int Name = std::max(Header->sectionSize(0), Least);

    // The dialog laid out at its own size tells how much of its width is not the view's. A
    // splitter not shown yet places its panes only when asked.
    Dialog.resize(Dialog.size().expandedTo(Dialog.sizeHint()));
    Layout->activate();
    if (auto* Panes = Dialog.findChild<QSplitter*>(QtPrivateNames::FileDialogPanes))
        Panes->refresh();
    for (QWidget* Pane = Stack->parentWidget(); Pane && Pane != &Dialog;
         Pane = Pane->parentWidget())
        if (Pane->layout()) Pane->layout()->activate();
    const int Around = Dialog.width() - Stack->width();
    const int Frame = 2 * Tree->frameWidth() +
                      Tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Tree);
    // The window manager's frame, taken to be the one around the window the dialog opens over.
    const QWidget* Over = Dialog.parentWidget() ? Dialog.parentWidget()->window() : nullptr;
    const int Edges = Over ? Over->frameGeometry().width() - Over->width() : 0;
    const QScreen* Screen = Dialog.screen() ? Dialog.screen() : QGuiApplication::primaryScreen();
    const int Room =
        Screen ? Screen->availableGeometry().width() - Edges - Around - Frame - Others : Name;
    const int Shown = std::clamp(Room, Least, Name);
    Header->resizeSection(0, Shown);
    Dialog.resize(std::max(Dialog.width(), Around + Frame + Shown + Others), Dialog.height());
}

constexpr int HelpWindowWidth = 680;
constexpr int HelpWindowHeight = 600;
// What a screen reader calls the page itself.
constexpr const char* HelpPageName = QT_TRANSLATE_NOOP("Calvetra", "Help page");
//: Spoken when Tab reaches a link of the help page (%1 the link's text).
constexpr const char* HelpLinkSpoken = QT_TRANSLATE_NOOP("Calvetra", "Link: %1");
// The page is read in the desktop's text size, but in no less than it was written for.
constexpr double HelpPageLeastPoints = 10;
// The page keeps the light paper it is written on in any desktop scheme, so that its own
// colours, the list bullets and the links stay visible.
constexpr QRgb HelpPaper = 0xfffdf8, HelpInk = 0x2a1a0e, HelpLink = 0x6b3418,
               HelpLinkVisited = 0x5a2a14, HelpMark = 0x8a5a2b, HelpMarkedText = 0xffffff;
// A match found is shown this many lines away from the page's top and bottom edges.
constexpr int FindClearLines = 3;

// The heading of the topic an anchor names: the text of the first block from the anchor on
// ("" when the page has no such anchor).
QString TopicHeading(const QTextDocument* Page, const QString& Anchor) {
    if (Anchor.isEmpty()) return {};
    for (QTextBlock Block = Page->begin(); Block.isValid(); Block = Block.next())
        for (auto Part = Block.begin(); !Part.atEnd(); ++Part)
            if (Part.fragment().charFormat().anchorNames().contains(Anchor)) {
                for (QTextBlock Heading = Block; Heading.isValid(); Heading = Heading.next())
                    if (const QString Text = Heading.text().simplified(); !Text.isEmpty())
                        return Text;
                return {};
            }
    return {};
}

// The help page. Back and Forward to a topic show the topic (the link that led there would
// otherwise pull the page back to itself), and Shift+Tab leaves the page from its first link.
class HelpView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void backward() override {
        QTextBrowser::backward();
        ShowTopic();
    }
    void forward() override {
        QTextBrowser::forward();
        ShowTopic();
    }

protected:
    // Enter on a caret inside a link follows it, as Enter on a link Tab reached does.
    void keyPressEvent(QKeyEvent* Event) override {
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
            Event->modifiers() == Qt::NoModifier && !textCursor().hasSelection())
            SelectLinkAtCursor();
        QTextBrowser::keyPressEvent(Event);
    }
    bool focusNextPrevChild(bool Next) override {
        if (!Next && !LinkBeforeCursor()) {
            QTextCursor Unselected = textCursor();
            Unselected.clearSelection();
            setTextCursor(Unselected);
            return QTextEdit::focusNextPrevChild(false);
        }
        const bool Moved = QTextBrowser::focusNextPrevChild(Next);
        // A screen reader hears the link that Tab reached.
        if (const QString Link = textCursor().selectedText().simplified();
            Moved && hasFocus() && !Link.isEmpty())
            Announce(Tr(HelpLinkSpoken).arg(Link), this);
        return Moved;
    }

private:
    // Selects the whole link the caret stands in (nothing when it stands in none).
    void SelectLinkAtCursor() {
        const int At = textCursor().position();
        const QTextBlock Block = document()->findBlock(At);
        for (auto Part = Block.begin(); !Part.atEnd(); ++Part) {
            const QTextFragment Fragment = Part.fragment();
            const int Start = Fragment.position(), End = Start + Fragment.length();
            if (At < Start || At >= End) continue;
            const QString Link = Fragment.charFormat().anchorHref();
            if (!Fragment.charFormat().isAnchor() || Link.isEmpty()) return;
            // A link may be made of several fragments (a word in bold inside it).
            int From = Start, To = End;
            for (auto Other = Block.begin(); !Other.atEnd(); ++Other) {
                const QTextFragment Piece = Other.fragment();
                if (Piece.charFormat().anchorHref() != Link) continue;
                if (Piece.position() + Piece.length() == From) From = Piece.position();
                if (Piece.position() == To) To += Piece.length();
            }
            QTextCursor Selected(document());
            Selected.setPosition(From);
            Selected.setPosition(To, QTextCursor::KeepAnchor);
            setTextCursor(Selected);
            return;
        }
    }
    void ShowTopic() {
        const QString Topic = source().fragment();
        if (Topic.isEmpty()) return;
        // The link's place is dropped; the page shows the topic from its heading.
        QTextCursor Unselected = textCursor();
        Unselected.clearSelection();
        setTextCursor(Unselected);
        scrollToAnchor(Topic);
    }
    // Whether a link starts before the one the cursor marks (before the cursor when none).
    bool LinkBeforeCursor() const {
        const QTextCursor Cursor = textCursor();
        if (!Cursor.hasSelection()) return true; // entering the page: its last link first
        const int Before = Cursor.selectionStart();
        for (QTextBlock Block = document()->begin(); Block.isValid() && Block.position() < Before;
             Block = Block.next()) {
            for (auto Part = Block.begin(); !Part.atEnd(); ++Part) {
                const QTextFragment Fragment = Part.fragment();
                if (Fragment.position() >= Before) break;
                if (Fragment.charFormat().isAnchor() &&
                    !Fragment.charFormat().anchorHref().isEmpty())
                    return true;
            }
        }
        return false;
    }
};

} // namespace

QtPlatform::QtPlatform() {
    Randomize();
    SetLockWaitHook(&QtPlatform::ShowLockWait);
}

QtPlatform::~QtPlatform() {
    if (CurrentLockWaitHook() == &QtPlatform::ShowLockWait) SetLockWaitHook(nullptr);
    // A help window parented to the main window goes with it; an unparented one is ours.
    if (HelpWindow && !HelpWindow->parentWidget()) delete HelpWindow.data();
}

void QtPlatform::SetParentWidget(QWidget* NewParent) { Parent = NewParent; }

void QtPlatform::ShowLockWait(bool Waiting) {
    // The window takes no input while it waits, so the cursor says "wait", not "busy".
    if (Waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QWidget* QtPlatform::DialogParent() const {
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    return Parent.data();
}

QTextBrowser* QtPlatform::HelpBrowser() const { return Browser.data(); }

QRect QtPlatform::HelpWindowPlace(const QRect& MainFrame, const QSize& HelpFrame,
                                  const QRect& Screen) {
    // The three places beside and below the main window, each as large as the screen leaves.
    struct Room {
        QRect Area;
        bool Left;
    };
    const Room Rooms[] = {
        {QRect(QPoint(MainFrame.right() + 1, Screen.top()), Screen.bottomRight()), false},
        {QRect(Screen.topLeft(), QPoint(MainFrame.left() - 1, Screen.bottom())), true},
        {QRect(QPoint(Screen.left(), MainFrame.bottom() + 1), Screen.bottomRight()), false},
    };
    const bool Below[] = {false, false, true};
    const auto PlaceIn = [&](const Room& R, bool UnderMain, QSize Size) {
        Size = Size.boundedTo(R.Area.size());
        QPoint At;
        if (UnderMain) {
            At = QPoint(std::clamp(MainFrame.left(), R.Area.left(),
                                   std::max(R.Area.left(), R.Area.right() + 1 - Size.width())),
                        R.Area.top());
        } else {
            At = QPoint(R.Left ? R.Area.right() + 1 - Size.width() : R.Area.left(),
                        std::clamp(MainFrame.top(), R.Area.top(),
                                   std::max(R.Area.top(), R.Area.bottom() + 1 - Size.height())));
        }
        return QRect(At, Size);
    };
    for (int I = 0; I < 3; ++I) {
        const QSize Area = Rooms[I].Area.isValid() ? Rooms[I].Area.size() : QSize();
        if (Area.width() >= HelpFrame.width() && Area.height() >= HelpFrame.height())
            return PlaceIn(Rooms[I], Below[I], HelpFrame);
    }
    // Smaller, in the place that leaves the most of it.
    int Best = -1;
    long long BestArea = 0;
    for (int I = 0; I < 3; ++I) {
        if (!Rooms[I].Area.isValid()) continue;
        const QSize Size = HelpFrame.boundedTo(Rooms[I].Area.size());
        if (Size.width() < HelpLeastWidth || Size.height() < HelpLeastHeight) continue;
        const long long Area = 1LL * Size.width() * Size.height();
        if (Area > BestArea) {
            Best = I;
            BestArea = Area;
        }
    }
    if (Best >= 0) return PlaceIn(Rooms[Best], Below[Best], HelpFrame);
    // No room beside or below: over the main window's middle, on the screen.
    const QSize Size = HelpFrame.boundedTo(Screen.size());
    QPoint At(MainFrame.left() + MainFrame.width() / 2 - Size.width() / 2,
              MainFrame.top() + MainFrame.height() / 2 - Size.height() / 2);
    At.setX(std::clamp(At.x(), Screen.left(), Screen.right() + 1 - Size.width()));
    At.setY(std::clamp(At.y(), Screen.top(), Screen.bottom() + 1 - Size.height()));
    return QRect(At, Size);
}

std::string QtPlatform::MissingHelpText(const std::string& HelpFile) {
    return Tr(MissingHelpSentence).arg(ToQt(HelpFile)).toStdString();
}

// ---- message boxes and the input box ----

MsgResult QtPlatform::MsgBox(const std::string& Text, const std::string& Title, MsgButtons Buttons,
                             MsgIcon Icon, bool DefaultNo) {
    const bool YesNo = Buttons == MsgButtons::YesNo;
    FittedMessageBox Box(QtIcon(Icon), ToQt(Title), DisplayText(Text),
                         YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                         DialogParent());
    Box.setTextFormat(Qt::PlainText);
    if (YesNo) {
        Box.setDefaultButton(DefaultNo ? QMessageBox::No : QMessageBox::Yes);
        Box.setEscapeButton(QMessageBox::No);
    } else {
        Box.setDefaultButton(QMessageBox::Ok);
        Box.setEscapeButton(QMessageBox::Ok);
    }
    const int Answer = Box.exec();
    if (!YesNo) return MsgResult::OK;
    return Answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

std::string QtPlatform::InputBox(const std::string& Prompt, const std::string& Title,
                                 const std::string& Proposed) {
    QInputDialog Dialog(DialogParent());
    Dialog.setInputMode(QInputDialog::TextInput);
    Dialog.setWindowTitle(ToQt(Title));
    Dialog.setLabelText(DisplayText(Prompt));
    Dialog.setTextValue(ToQt(Proposed));
    KeepTitleWhole(&Dialog);
    if (Dialog.exec() != QDialog::Accepted) return "";
    return Dialog.textValue().toStdString();
}

// ---- common dialogs ----

std::string QtPlatform::RunFileDialog(const FileDialogRequest& Request, bool Save) {
    FileOnlyDialog Dialog(DialogParent(), Tr(Save ? SaveDialogTitle : OpenDialogTitle),
                          ToQt(Request.InitialDir),
                          ToQt(QtFilterFromList(Translated(Request.Filter.c_str()))));
    // Qt's own dialog with a provider that never opens the files it lists; a desktop's dialog
    // would guess types from contents beyond our reach.
    if (!FileIcons) FileIcons = std::make_unique<NameOnlyIconProvider>();
    Dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons);
    Dialog.setIconProvider(FileIcons.get());
    Dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool MustExist = (Request.Flags & FileFlags::FileMustExist) != 0;
    Dialog.setFileMode(MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to; the flag decides.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (Request.Flags & FileFlags::OverwritePrompt) == 0);
    if (!Request.FileName.empty()) Dialog.selectFile(ToQt(Request.FileName));
    // The size the player last gave a file dialog, or one that shows its columns whole.
    if (FileDialogSize.isValid())
        Dialog.resize(FileDialogSize);
    else
        FitDetailColumns(Dialog);
    const QSize Offered = Dialog.size();
    const int Result = Dialog.exec();
    if (Dialog.size() != Offered) FileDialogSize = Dialog.size();
    if (Result != QDialog::Accepted) return "";
    const QStringList Chosen = Dialog.selectedFiles();
    if (Chosen.isEmpty()) return "";
    return QDir::cleanPath(Chosen.first()).toStdString();
}

bool QtPlatform::UsableAsFile(const std::string& Path) {
    struct stat Entry {};
    if (::stat(Path.c_str(), &Entry) != 0) return true; // a new name: the caller decides
    if (S_ISDIR(Entry.st_mode)) return true;            // the dialog opens the folder
    if (!S_ISREG(Entry.st_mode)) return false;
    struct statfs Volume {};
    if (::statfs(Path.c_str(), &Volume) != 0) return true;
    return Volume.f_type != ProcFileSystem && Volume.f_type != SysFileSystem;
}

std::string QtPlatform::ShowOpen(const FileDialogRequest& Request) {
    return RunFileDialog(Request, false);
}

std::string QtPlatform::ShowSave(const FileDialogRequest& Request) {
    return RunFileDialog(Request, true);
}

bool QtPlatform::ShowColor(int32_t& Colour) {
    QColorDialog Dialog(ResolvedQColor(*this, Colour), DialogParent());
    Dialog.setWindowTitle(Tr(ColorDialogTitle));
    if (Dialog.exec() != QDialog::Accepted) return false;
    Colour = ColourValue(Dialog.selectedColor());
    return true;
}

// ---- help ----

bool QtPlatform::EnsureHelpWindow() {
    if (HelpWindow && Browser) return false;
    delete HelpWindow.data();
    // Parented to the main window, the help window closes with it and does not keep the
    // program running on its own. A main window of its own kind, so that a screen reader meets
    // it as a window named by its title, not as a bare panel.
    auto* Window = new QMainWindow(Parent.data(), Qt::Window);
    Window->setWindowTitle(Tr(HelpWindowTitle));
    Window->setAccessibleName(Window->windowTitle());
    Window->resize(HelpWindowWidth, HelpWindowHeight);
    auto* Inside = new QWidget(Window);
    Window->setCentralWidget(Inside);
    auto* Layout = new QVBoxLayout(Inside);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    auto* Bar = new QHBoxLayout;
    Bar->setContentsMargins(6, 6, 6, 6);
    // Its own gaps: it would take the window's, none, and the buttons and the label would touch.
    Bar->setSpacing(6);
    auto* cmdBack = new QPushButton(Tr(HelpBackCaption), Inside);
    auto* cmdForward = new QPushButton(Tr(HelpForwardCaption), Inside);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdBack->setToolTip(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText));
    cmdForward->setToolTip(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText));
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    auto* lblFind = new QLabel(Tr(HelpFindCaption), Inside);
    auto* lblFindStatus = new QLabel(Tr(HelpNotFoundText), Inside);
    lblFindStatus->setObjectName(QStringLiteral("lblFindStatus"));
    lblFindStatus->hide();
    auto* txtFind = new QLineEdit(Inside);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    // Room for a word or two even in a narrow window.
    txtFind->setMinimumWidth(txtFind->fontMetrics().averageCharWidth() * 14);
    lblFind->setBuddy(txtFind);
    txtFind->setAccessibleName(SpokenCaption(lblFind->text()));
    Bar->addWidget(cmdBack);
    Bar->addWidget(cmdForward);
    Bar->addStretch(1);
    Bar->addWidget(lblFind);
    Bar->addWidget(txtFind, 1);
    Bar->addWidget(lblFindStatus);
    Layout->addLayout(Bar);

    // The page is a document a screen reader reads around a caret that the arrow keys move.
    InstallDocumentAccessibility();
    auto* View = new HelpView(Inside);
    View->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    QPalette Paper = View->palette();
    for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
        Paper.setColor(Group, QPalette::Base, QColor(HelpPaper));
        Paper.setColor(Group, QPalette::Text, QColor(HelpInk));
        Paper.setColor(Group, QPalette::Link, QColor(HelpLink));
        Paper.setColor(Group, QPalette::LinkVisited, QColor(HelpLinkVisited));
        Paper.setColor(Group, QPalette::Highlight, QColor(HelpMark));
        Paper.setColor(Group, QPalette::HighlightedText, QColor(HelpMarkedText));
    }
    View->setPalette(Paper);
    // The page's links take their colour from the program's palette when it is read; on the
    // light paper they keep the page's own.
    View->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(QColor(HelpLink).name()));
    View->setOpenExternalLinks(true);
    View->setAccessibleName(Tr(HelpPageName));
    if (QFont Page = View->font();
        Page.pointSizeF() > 0 && Page.pointSizeF() < HelpPageLeastPoints) {
        Page.setPointSizeF(HelpPageLeastPoints);
        View->setFont(Page);
    }
    Layout->addWidget(View, 1);
    HelpWindow = Window;
    Browser = View;
    HelpFind = txtFind;
    HelpFindStatus = lblFindStatus;

    QObject::connect(cmdBack, &QPushButton::clicked, View, &QTextBrowser::backward);
    QObject::connect(cmdForward, &QPushButton::clicked, View, &QTextBrowser::forward);
    QObject::connect(View, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    QObject::connect(View, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    // Alt+Left and Alt+Right anywhere in the window, as in a web browser.
    const auto Shortcut = [Window](QKeySequence Keys, auto Slot) {
        auto* S = new QShortcut(Keys, Window);
        S->setContext(Qt::WindowShortcut);
        QObject::connect(S, &QShortcut::activated, Slot);
    };
    Shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [View] { View->backward(); });
    Shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [View] { View->forward(); });
    Shortcut(QKeySequence::Find, [txtFind] {
        txtFind->setFocus(Qt::ShortcutFocusReason);
        txtFind->selectAll();
    });
    // Escape closes the window, as it closes every other window of the program.
    Shortcut(QKeySequence(Qt::Key_Escape), [Window] { Window->close(); });
    // A screen reader hears the topic a link leads to (and the link Tab reaches: HelpView).
    QObject::connect(View, &QTextBrowser::anchorClicked, View, [View](const QUrl& Link) {
        if (const QString Topic = TopicHeading(View->document(), Link.fragment()); !Topic.isEmpty())
            Announce(Topic, View);
    });
    QObject::connect(txtFind, &QLineEdit::returnPressed, Window, [this] { FindInHelp(); });
    QObject::connect(txtFind, &QLineEdit::textEdited, lblFindStatus, &QLabel::hide);

    return true;
}

void QtPlatform::PlaceHelpWindow() {
    // Beside the main window; from then on where the player left it. On a small screen, or at
    // a large scale, no larger than there is room for, frame included: the window has no frame
    // before it is first shown, the main window tells how large one is.
    HelpPlaced = QRect();
    if (!Parent || !HelpWindow) return;
    const QScreen* Screen = Parent->screen();
    const QRect Available = Screen ? Screen->availableGeometry() : QRect();
    if (!Available.isValid()) return;
    const QSize Frame = Parent->frameGeometry().size() - Parent->size();
    const QSize Wanted = QSize(HelpWindowWidth, HelpWindowHeight) + Frame;
    QRect Place = HelpWindowPlace(Parent->frameGeometry(), Wanted, Available);
    // Where the room beside the main window is narrower than the window's texts and Find box
    // need (a large font, a long translation), the window takes what it needs and moves over
    // the main window rather than off the screen.
    const QSize Least = HelpWindow->minimumSizeHint() + Frame;
    if (Place.width() < Least.width() || Place.height() < Least.height()) {
        Place.setSize(Place.size().expandedTo(Least).boundedTo(Available.size()));
        Place.moveRight(std::min(Place.right(), Available.right()));
        Place.moveBottom(std::min(Place.bottom(), Available.bottom()));
        Place.moveLeft(std::max(Place.left(), Available.left()));
        Place.moveTop(std::max(Place.top(), Available.top()));
    }
    HelpWindow->resize(Place.size() - Frame);
    HelpWindow->move(Place.topLeft());
}

void QtPlatform::FindInHelp() {
    if (!Browser || !HelpFind) return;
    const QString Text = HelpFind->text();
    if (Text.isEmpty()) return;
    bool Found = Browser->find(Text);
    if (!Found) {
        // From the top again.
        QTextCursor Start = Browser->textCursor();
        Start.movePosition(QTextCursor::Start);
        Browser->setTextCursor(Start);
        Found = Browser->find(Text);
    }
    if (HelpFindStatus) HelpFindStatus->setVisible(!Found);
    if (!Found) {
        QApplication::beep();
        return;
    }
    // The browser shows a match just inside the page's edge; it is easier to see with a few
    // lines of its text around it.
    const int Clear = FindClearLines * Browser->fontMetrics().height();
    const QRect Match = Browser->cursorRect();
    const int Height = Browser->viewport()->height();
    QScrollBar* Bar = Browser->verticalScrollBar();
    if (Match.top() < Clear || Match.bottom() > Height - Clear)
        Bar->setValue(Bar->value() + Match.top() - Height / 3);
}

void QtPlatform::ShowHelp(const std::string& HelpFile, int Command, const std::string& Keyword) {
    // A new window, or one the player never moved, opens beside the main window as it is now.
    const bool New = EnsureHelpWindow();
    if (New ||
        (!HelpWindow->isVisible() && HelpPlaced.isValid() && HelpWindow->geometry() == HelpPlaced))
        PlaceHelpWindow();
    const QFileInfo File(ToQt(HelpFile));
    if (File.isFile() && File.isReadable()) {
        // Shown as a page of its own, so that Back and Forward step through the pages and
        // topics seen; pictures and links are found beside it.
        QUrl Page = QUrl::fromLocalFile(File.absoluteFilePath());
        if (Command == HelpKey && !Keyword.empty()) Page.setFragment(ToQt(Keyword));
        // Contents: the top of the file. A keyword that is no anchor also leaves it there.
        Browser->verticalScrollBar()->setValue(0);
        if (HelpShowsMissingText) Browser->reload(); // the same page is shown afresh
        HelpShowsMissingText = false;
        Browser->setSource(Page, QTextDocument::HtmlResource);
    } else {
        Browser->clearHistory();
        Browser->setPlainText(ToQt(MissingHelpText(HelpFile)));
        HelpShowsMissingText = true;
    }

    const bool Placing = !HelpWindow->isVisible() && !HelpPlaced.isValid();
    HelpWindow->show();
    HelpWindow->raise();
    HelpWindow->activateWindow();
    // The window opens on its page, which a screen reader then reads from where it shows.
    Browser->setFocus(Qt::OtherFocusReason);
    // Once the window manager has framed it, where it stands counts as where it was put.
    if (Placing)
        Clock.Later(HelpSettleMilliseconds, [this, Window = HelpWindow] {
            if (Window && Window == HelpWindow && Window->isVisible())
                HelpPlaced = Window->geometry();
        });
}

// ---- printer and clipboard ----

bool QtPlatform::Print(const PrintJob& Job, std::string& ErrorDescription) {
    const QPrinterInfo Default = QPrinterInfo::defaultPrinter();
    if (Default.isNull()) {
        ErrorDescription = NoDefaultPrinterText;
        return false;
    }
    QPrinter Printer(Default, QPrinter::HighResolution);
    Printer.setDocName(QString::fromLatin1(PrintDocumentName));
    return PrintOn(Printer, Job, ErrorDescription);
}

bool QtPlatform::PrintOn(QPrinter& Printer, const PrintJob& Job, std::string& ErrorDescription) {
    QPainter Painter;
    if (!Painter.begin(&Printer)) {
        ErrorDescription = PrinterNotStartedText;
        return false;
    }
    // The page is laid out in points from the printable area's top-left corner, where the
    // painter's origin lies; positions and font metrics become device pixels only here.
    const qreal DevicePerPoint = Printer.resolution() / PointsPerInch;
    const qreal PageHeight = Printer.pageRect(QPrinter::Point).height();
    // A job without a tab stop or a size takes a plain job's.
    const PrintJob Plain;
    const qreal TabStop = Job.TabStop > 0 ? Job.TabStop : Plain.TabStop;
    QFont Font(ToQt(Job.FontName));

    qreal Y = 0; // top of the next line
    if (!Job.PicturePng.empty() && Job.PictureSide > 0) {
        QImage Picture;
        if (Picture.loadFromData(reinterpret_cast<const uchar*>(Job.PicturePng.data()),
                                 static_cast<int>(Job.PicturePng.size()), "PNG")) {
            const qreal Side = Job.PictureSide * DevicePerPoint;
            Painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Set in by a tab stop, as the list's columns are.
            Painter.drawImage(QRectF(TabStop * DevicePerPoint, 0, Side,
                                     Side * Picture.height() / Picture.width()),
                              Picture);
            // A blank line's worth under it.
            Y = Job.PictureSide * Picture.height() / Picture.width() + Plain.FontSize;
        }
    }
    bool Paged = true;
    for (size_t Index = 0; Index < Job.Lines.size(); ++Index) {
        const double Size = Job.LineFontSize(Index);
        Font.setPointSizeF(Size > 0 ? Size : Plain.FontSize);
        const QFontMetricsF Metrics(Font, &Printer);
        const qreal LineHeight = Metrics.lineSpacing() / DevicePerPoint;
        if (Y > 0 && Y + LineHeight > PageHeight) {
            if (!Printer.newPage()) {
                Paged = false;
                break;
            }
            Y = 0;
        }
        Painter.setFont(Font);
        const qreal Baseline = Y + Metrics.ascent() / DevicePerPoint;
        qreal X = 0;
        const QStringList Pieces = ToQt(Job.Lines[Index]).split(QLatin1Char('\t'));
        for (qsizetype Piece = 0; Piece < Pieces.size(); ++Piece) {
            // A tab moves to the next tab stop; from a piece that ends on a stop, to the one after.
            if (Piece > 0) X = (std::floor(X / TabStop + TabStopSlack) + 1) * TabStop;
            const QString& Text = Pieces[Piece];
            if (Text.isEmpty()) continue;
            Painter.drawText(QPointF(X * DevicePerPoint, Baseline * DevicePerPoint), Text);
            X += Metrics.horizontalAdvance(Text) / DevicePerPoint;
        }
        Y += LineHeight;
    }
    const bool Ended = Painter.end();
    if (!Paged || !Ended || Printer.printerState() == QPrinter::Error) {
        ErrorDescription = PrintJobFailedText;
        return false;
    }
    return true;
}

void QtPlatform::ClipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtPlatform::ClipboardSetText(const std::string& Text) {
    QGuiApplication::clipboard()->setText(ToQt(Text));
}

// ---- random numbers ----

void QtPlatform::Randomize() {
    const auto Ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The counter keeps two reseeds within one clock tick apart.
    std::seed_seq Seed{static_cast<uint32_t>(Ticks), static_cast<uint32_t>(Ticks >> 32),
                       ++ReseedCount};
    Generator.seed(Seed);
}

float QtPlatform::Rnd() {
    // 24 random bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24 and
    // 1.0 can never come out.
    return static_cast<float>(Generator() >> 8) * (1.0f / 16777216.0f);
}

// ---- screen facts ----

int QtPlatform::ScreenWidth() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const int Pixels = Screen ? Screen->size().width() : FallbackScreenWidthPixels;
    return PixelsToTwips(Pixels, TwipsPerPixelX());
}

int QtPlatform::ScreenHeight() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const int Pixels = Screen ? Screen->size().height() : FallbackScreenHeightPixels;
    return PixelsToTwips(Pixels, TwipsPerPixelY());
}

int QtPlatform::TwipsPerPixelX() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return TwipsPerPixelForDpi(Screen ? Screen->logicalDotsPerInchX() : 0.0);
}

int QtPlatform::TwipsPerPixelY() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return TwipsPerPixelForDpi(Screen ? Screen->logicalDotsPerInchY() : 0.0);
}

int QtPlatform::BitsPerPixel() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->depth() : FallbackDepth;
}

bool QtPlatform::WindowPositionsKnown() {
    // "wayland", "wayland-egl", "wayland-xcomposite-glx", ...
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int32_t QtPlatform::SystemColor(int Index) {
    constexpr int Count = static_cast<int>(sizeof SystemColorTable / sizeof SystemColorTable[0]);
    if (Index < 0 || Index >= Count) return 0; // no such system colour: black
    const PaletteEntry& E = SystemColorTable[Index];
    return ColourValue(QApplication::palette().color(E.Group, E.Role));
}

// ---- event processing ----

void QtPlatform::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
