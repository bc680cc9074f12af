// frmAbout: the About window's labels and picture, and the animation a double-click starts.
#include "decorations/frmAbout.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/PictureFile.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

#if !defined(CALVETRA_VERSION_MAJOR) || !defined(CALVETRA_VERSION_MINOR) ||                        \
    !defined(CALVETRA_VERSION_REVISION)
#error "the build passes the project's version as CALVETRA_VERSION_MAJOR, _MINOR and _REVISION"
#endif

const int frmAbout::VersionMajor = CALVETRA_VERSION_MAJOR;
const int frmAbout::VersionMinor = CALVETRA_VERSION_MINOR;
const int frmAbout::VersionRevision = CALVETRA_VERSION_REVISION;

namespace {

// Design sizes in twips: the window's inside, the picture (drawn in twips, so its size is
// part of the design) and the least sizes of the texts beside it.
constexpr int ClientWidth = 7455, ClientHeight = 3975;
constexpr int PictureWidth = 2385, PictureHeight = 3525;
constexpr int TextWidth = 4455;
constexpr int TitleHeight = 615, DisclaimerHeight = 1215;
constexpr int OKWidth = 1215, OKHeight = 405;
// What a screen reader calls the picture.
constexpr const char* PictureName = QT_TRANSLATE_NOOP("Calvetra", "About picture");

const char* const LabelFontName = "Arial";
constexpr double TitlePoints = 20.25, CopyrightPoints = 9.75, TextPoints = 8.25;

const char* const VersionWord = "Version";
const char* const BuildWord = " (Build";
const char* const BuildTail = ".32bit.050216-1945)";

// The initials start up to this far beyond the left and top edges.
constexpr int InitialsSlackX = 400, InitialsSlackY = 200;
constexpr int SystemButtonText = 18; // the picture's drawing colour before the first text
constexpr int TwipsPerPoint = 20;

// Whole part of (R * Steps) times 128; 256 is taken as 255.
int MixComponent(float R, int Steps) {
    int N = static_cast<int>(R * static_cast<float>(Steps));
    if (N < 0) N = 0;
    if (N > Steps - 1) N = Steps - 1;
    const int Component = N * 128;
    return Component > 255 ? 255 : Component;
}

// Str() of the old toolkit: a leading blank where a minus sign would stand.
// Appended: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
std::string NumberWithSign(int Number) {
    return std::string(Number >= 0 ? " " : "").append(std::to_string(Number));
}

QFont TextFont(int Points, bool Italic) {
    QFont Font(frmAbout::TextFontName);
    // Sizes in twips, since the picture is drawn in twips.
    Font.setPixelSize(Points * TwipsPerPoint);
    Font.setBold(true);
    Font.setItalic(Italic);
    return Font;
}

QFont LabelFont(double Points, bool Bold = false, bool Italic = false) {
    QFont Font(LabelFontName);
    Font.setPointSizeF(Points);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    return Font;
}

// A point that sets the text position, then the text there with its top-left corner on it and
// no background. The painter works in twips.
void PointAndText(QPainter& Painter, const QFont& Font, const WinText& Text, const char* Message) {
    Painter.setPen(QPen(QColorOf(Text.PointColour), 0));
    Painter.drawPoint(QPointF(Text.X, Text.Y));
    Painter.setFont(Font);
    Painter.setPen(QColorOf(Text.TextColour));
    Painter.drawText(QPointF(Text.X, Text.Y + QFontMetricsF(Font).ascent()), Message);
}

WinText NamePartText(const AboutNamePart& Part, int32_t Colour) {
    WinText Text;
    Text.X = Part.X;
    Text.Y = Part.Y;
    Text.PointColour = Text.TextColour = Colour;
    Text.Large = true;
    return Text;
}

} // namespace

std::string AboutVersionText(int Major, int Minor, int Revision) {
    return VersionWord + NumberWithSign(Major) + "." + std::to_string(Minor) + BuildWord +
           NumberWithSign(Revision) + BuildTail;
}

WinText NextInitials(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                     int32_t CurrentColour) {
    // With few colours the initials follow the win window's small-text rule exactly.
    if (!ManyColors) return NextSmallText(P, InnerWidth, InnerHeight, false, CurrentColour);
    WinText Text;
    const float RX = P.Rnd();
    const float RY = P.Rnd();
    Text.X = static_cast<double>(InnerWidth + InitialsSlackX) * RX - InitialsSlackX;
    Text.Y = static_cast<double>(InnerHeight + InitialsSlackY) * RY - InitialsSlackY;
    Text.PointColour = CurrentColour;
    const int Red = MixComponent(P.Rnd(), 3);
    const int Green = MixComponent(P.Rnd(), 2);
    const int Blue = MixComponent(P.Rnd(), 2);
    Text.TextColour = Red + 256 * Green + 65536 * Blue;
    return Text;
}

// picAboutImage: shows the picture and, while the animation runs, its drawing over it.
class AboutPicture : public QFrame {
public:
    AboutPicture(QWidget* Parent, frmAbout& Form) : QFrame(Parent), Owner(Form) {}

protected:
    void paintEvent(QPaintEvent* Event) override {
        QFrame::paintEvent(Event);
        QPainter Painter(this);
        Painter.drawImage(0, 0, Owner.Persistent);
        if (!Owner.PersistentDrawing) Painter.drawImage(0, 0, Owner.Live);
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        Event->accept();
        Owner.picAboutImage_DblClick();
    }

private:
    frmAbout& Owner;
};

// ============================================================================ loading

frmAbout::frmAbout(GameState& G, QWidget* Main) : QDialog(Main), Game(G) {
    SetDialogFrame(this);
    Platform& P = G.Plat();
    const int TX = P.TwipsPerPixelX(), TY = P.TwipsPerPixelY();
    auto Px = [&](int Twips) { return TwipsToPixels(Twips, TX); };
    auto Py = [&](int Twips) { return TwipsToPixels(Twips, TY); };

    setWindowTitle(Tr(CaptionText));

    picAboutImage = new AboutPicture(this, *this);
    picAboutImage->setFixedSize(Px(PictureWidth), Py(PictureHeight));
    picAboutImage->setAccessibleName(Tr(PictureName));
    // Everything is drawn in the images; the widget only copies them to the screen.
    picAboutImage->setAttribute(Qt::WA_OpaquePaintEvent);

    lblProgramTitle = new QLabel(ProgramTitle, this);
    lblProgramTitle->setFont(LabelFont(TitlePoints, true, true));
    lblProgramTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProgramTitle->setMinimumHeight(Py(TitleHeight));

    lblCopyright = new QLabel(Tr(CopyrightText), this);
    lblCopyright->setFont(LabelFont(CopyrightPoints));
    lblCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    linSeparator = new QFrame(this);
    linSeparator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    lblVersion = new QLabel(this);
    lblVersion->setFont(LabelFont(TextPoints));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblDisclaimer = new QLabel(Tr(DisclaimerText), this);
    lblDisclaimer->setFont(LabelFont(TextPoints));
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setMinimumHeight(Py(DisclaimerHeight));

    cmdOK = new QPushButton(Tr(OKCaption), this);
    cmdOK->setMinimumSize(Px(OKWidth), Py(OKHeight));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The picture on the left; the texts from the title down, and OK under them, on the right.
    auto* Texts = new QVBoxLayout;
    for (QWidget* Text :
         {static_cast<QWidget*>(lblProgramTitle), static_cast<QWidget*>(lblCopyright),
          static_cast<QWidget*>(linSeparator), static_cast<QWidget*>(lblVersion)})
        Texts->addWidget(Text);
    Texts->addWidget(lblDisclaimer, 1);
    Texts->addWidget(cmdOK, 0, Qt::AlignHCenter);
    auto* Contents = new QHBoxLayout;
    Contents->addWidget(picAboutImage, 0, Qt::AlignTop);
    Contents->addLayout(Texts, 1);
    // The texts' column is never narrower than designed.
    Texts->addStrut(Px(TextWidth));
    DesignGrid(this, QSize(Px(ClientWidth), Py(ClientHeight)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, Main, P);

    // Loading never fails visibly: each step that goes wrong is skipped.
    if (const std::string Data = CurrentFileLocations().DataFolder; !Data.empty())
        QDir::setCurrent(QString::fromStdString(Data));
    LoadAboutPicture(Main);
    lblVersion->setText(
        QString::fromStdString(AboutVersionText(VersionMajor, VersionMinor, VersionRevision)));

    CurrentColour = P.SystemColor(SystemButtonText);
}

frmAbout::~frmAbout() = default;

void frmAbout::LoadAboutPicture(QWidget* Main) {
    const QSize Inner = picAboutImage->size();
    Persistent = QImage(Inner, QImage::Format_RGB32);
    Persistent.fill(Qt::black);
    Live = QImage(Inner, QImage::Format_ARGB32_Premultiplied);
    Live.fill(Qt::transparent);

    QImage Picture =
        LoadPictureFile(JoinPath(CurrentFileLocations().DataFolder, Globals.AboutImage));
    if (Picture.isNull() && Main && !Main->windowIcon().isNull())
        Picture = Main->windowIcon()
                      .pixmap(FallbackPictureSize, FallbackPictureSize)
                      .toImage()
                      .scaled(FallbackPictureSize, FallbackPictureSize);
    if (Picture.isNull()) return;
    // Shown at its own size from the top-left corner, as a picture box shows a picture.
    QPainter Painter(&Persistent);
    Painter.drawImage(0, 0, Picture);
}

// ============================================================================ the animation

void frmAbout::Draw(const WinText& Text, const char* Message) {
    Platform& P = Game.Plat();
    QPainter Painter(&Live);
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Painter.scale(1.0 / P.TwipsPerPixelX(), 1.0 / P.TwipsPerPixelY());
    PointAndText(Painter, TextFont(InitialsFontSize, false), Text, Message);
    Painter.end();
    CurrentColour = Text.TextColour;
    ++TextsDrawn;
    if (OnText) OnText(Text, Message);
}

void frmAbout::DrawName(int32_t Colour) {
    Platform& P = Game.Plat();
    // The name is the same on every pass and type this size is slow to draw, so it is drawn
    // once, points included, and copied on top each time.
    if (NameText.isNull() || NameTextColour != Colour) {
        NameText = QImage(Live.size(), QImage::Format_ARGB32_Premultiplied);
        NameText.fill(Qt::transparent);
        QPainter Cache(&NameText);
        Cache.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        Cache.scale(1.0 / P.TwipsPerPixelX(), 1.0 / P.TwipsPerPixelY());
        const QFont Font = TextFont(NameFontSize, true);
        for (const AboutNamePart& Part : AboutNameParts)
            PointAndText(Cache, Font, NamePartText(Part, Colour), Part.Text);
        NameTextColour = Colour;
    }
    QPainter Painter(&Live);
    Painter.drawImage(0, 0, NameText);
    Painter.end();

    CurrentColour = Colour;
    for (const AboutNamePart& Part : AboutNameParts) {
        ++TextsDrawn;
        if (OnText) OnText(NamePartText(Part, Colour), Part.Text);
    }
}

void frmAbout::DrawPass() {
    Platform& P = Game.Plat();
    const int InnerWidth = picAboutImage->width() * P.TwipsPerPixelX();
    const int InnerHeight = picAboutImage->height() * P.TwipsPerPixelY();
    Draw(NextInitials(P, InnerWidth, InnerHeight, ManyColors, CurrentColour), Initials);
    DrawName(ManyColors ? AboutNameManyColours : AboutNameFewColours);
    picAboutImage->update();
}

void frmAbout::picAboutImage_DblClick() {
    // A double-click that arrives while the window closes starts nothing.
    if (Animating || Closing) return;
    Platform& P = Game.Plat();
    Animating = true;
    P.Randomize();
    ManyColors = P.BitsPerPixel() > 8;
    PersistentDrawing = false;
    picAboutImage->update();
    // Closing the window clears Animating during the event processing of a pass, so the loop
    // ends before it draws again. The guard covers the window being destroyed meanwhile.
    QPointer<frmAbout> Self(this);
    while (Self && Animating) {
        DrawPass();
        P.DoEvents();
    }
}

// ============================================================================ closing

void frmAbout::Form_Unload() {
    if (Closing) return;
    Closing = true;
    Animating = false;
    Game.Plat().DoEvents();
    done(QDialog::Accepted);
}

void frmAbout::cmdOK_Click() { Form_Unload(); }
void frmAbout::reject() { Form_Unload(); }

void frmAbout::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void mnuHelpAbout_Click(GameState& G, QWidget* Main) {
    const ClockPause Pause(G);
    frmAbout Form(G, Main);
    Form.exec();
}
