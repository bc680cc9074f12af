// QtPlatform: the platform seam on Qt Widgets.
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextOption>
#include <QUrl>
#include <QVBoxLayout>

#include <chrono>

#include "platform/FilterList.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"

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

int32_t ColourValue(const QColor& C) { return C.red() + 256 * C.green() + 65536 * C.blue(); }

QColor QtColour(int32_t Colour) {
    return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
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

constexpr int HelpWindowWidth = 680;
constexpr int HelpWindowHeight = 600;

} // namespace

QtPlatform::QtPlatform() { Randomize(); }

QtPlatform::~QtPlatform() {
    // A help window parented to the main window goes with it; an unparented one is ours.
    if (HelpWindow && !HelpWindow->parentWidget()) delete HelpWindow.data();
}

void QtPlatform::SetParentWidget(QWidget* NewParent) { Parent = NewParent; }

QWidget* QtPlatform::DialogParent() const {
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    return Parent.data();
}

QTextBrowser* QtPlatform::HelpBrowser() const { return Browser.data(); }

std::string QtPlatform::MissingHelpText(const std::string& HelpFile) {
    return "The help file " + HelpFile + " could not be found.";
}

// ---- message boxes and the input box ----

MsgResult QtPlatform::MsgBox(const std::string& Text, const std::string& Title, MsgButtons Buttons,
                             MsgIcon Icon, bool DefaultNo) {
    const bool YesNo = Buttons == MsgButtons::YesNo;
    QMessageBox Box(QtIcon(Icon), ToQt(Title), DisplayText(Text),
                    YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, DialogParent());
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
    if (Dialog.exec() != QDialog::Accepted) return "";
    return Dialog.textValue().toStdString();
}

// ---- common dialogs ----

std::string QtPlatform::RunFileDialog(const FileDialogRequest& Request, bool Save) {
    QFileDialog Dialog(DialogParent(),
                       QString::fromLatin1(Save ? SaveDialogTitle : OpenDialogTitle),
                       ToQt(Request.InitialDir), ToQt(QtFilterFromList(Request.Filter)));
    Dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool MustExist = (Request.Flags & FileFlags::FileMustExist) != 0;
    Dialog.setFileMode(MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to; the flag decides.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (Request.Flags & FileFlags::OverwritePrompt) == 0);
    if (!Request.FileName.empty()) Dialog.selectFile(ToQt(Request.FileName));
    if (Dialog.exec() != QDialog::Accepted) return "";
    const QStringList Chosen = Dialog.selectedFiles();
    if (Chosen.isEmpty()) return "";
    return QDir::cleanPath(Chosen.first()).toStdString();
}

std::string QtPlatform::ShowOpen(const FileDialogRequest& Request) {
    return RunFileDialog(Request, false);
}

std::string QtPlatform::ShowSave(const FileDialogRequest& Request) {
    return RunFileDialog(Request, true);
}

bool QtPlatform::ShowColor(int32_t& Colour) {
    QColorDialog Dialog(QtColour(ResolveColor(*this, Colour)), DialogParent());
    Dialog.setWindowTitle(QString::fromLatin1(ColorDialogTitle));
    if (Dialog.exec() != QDialog::Accepted) return false;
    Colour = ColourValue(Dialog.selectedColor());
    return true;
}

// ---- help ----

void QtPlatform::EnsureHelpWindow() {
    if (HelpWindow && Browser) return;
    delete HelpWindow.data();
    // Parented to the main window, the help window closes with it and does not keep the
    // program running on its own.
    auto* Window = new QWidget(Parent.data(), Qt::Window);
    Window->setWindowTitle(QString::fromLatin1(HelpWindowTitle));
    Window->resize(HelpWindowWidth, HelpWindowHeight);
    auto* Layout = new QVBoxLayout(Window);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* View = new QTextBrowser(Window);
    View->setOpenExternalLinks(true);
    Layout->addWidget(View);
    HelpWindow = Window;
    Browser = View;
}

void QtPlatform::ShowHelp(const std::string& HelpFile, int Command, const std::string& Keyword) {
    EnsureHelpWindow();
    // Read like every other file: a regular file only, opened without waiting.
    std::string Bytes;
    if (ReadWholeFile(HelpFile, Bytes)) {
        const QByteArray Data(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
        QStringDecoder Decoder = QStringDecoder::decoderForHtml(Data);
        const QString Html =
            Decoder.isValid() ? QString(Decoder.decode(Data)) : QString::fromUtf8(Data);
        // Pictures and links in the help file are found beside it.
        const QString Folder = QFileInfo(ToQt(HelpFile)).absolutePath();
        Browser->setSearchPaths({Folder});
        Browser->document()->setBaseUrl(QUrl::fromLocalFile(Folder + QLatin1Char('/')));
        Browser->setHtml(Html);
    } else {
        Browser->setPlainText(ToQt(MissingHelpText(HelpFile)));
    }

    HelpWindow->show();
    HelpWindow->raise();
    HelpWindow->activateWindow();
    // Contents: the top of the file. A keyword that is no anchor also leaves it there.
    Browser->verticalScrollBar()->setValue(0);
    if (Command == HelpKey && !Keyword.empty()) Browser->scrollToAnchor(ToQt(Keyword));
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
    QFont Font(ToQt(Job.FontName));
    const QRectF Page = Printer.pageRect(QPrinter::DevicePixel);
    QTextOption Option;
    Option.setWrapMode(QTextOption::NoWrap);
    Option.setTabStopDistance(Printer.resolution() / 2.0); // half-inch tab stops

    qreal Y = 0;
    bool Paged = true;
    for (size_t Index = 0; Index < Job.Lines.size(); ++Index) {
        const double Size = Job.LineFontSize(Index);
        Font.setPointSizeF(Size > 0 ? Size : 10);
        Painter.setFont(Font);
        const qreal LineHeight = QFontMetricsF(Font, &Printer).lineSpacing();
        if (Y > 0 && Y + LineHeight > Page.height()) {
            if (!Printer.newPage()) {
                Paged = false;
                break;
            }
            Y = 0;
        }
        Painter.drawText(QRectF(0, Y, Page.width(), LineHeight), ToQt(Job.Lines[Index]), Option);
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

int32_t QtPlatform::SystemColor(int Index) {
    constexpr int Count = static_cast<int>(sizeof SystemColorTable / sizeof SystemColorTable[0]);
    if (Index < 0 || Index >= Count) return 0; // no such system colour: black
    const PaletteEntry& E = SystemColorTable[Index];
    return ColourValue(QApplication::palette().color(E.Group, E.Role));
}

// ---- event processing ----

void QtPlatform::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
