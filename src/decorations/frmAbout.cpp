// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: the About window's labels and picture, and the animation a double-click starts.
#include "decorations/frmAbout.h"

#include <QDir>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

#include "platform/PictureFile.h"
#include "platform/QtTranslation.h"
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
// What a screen reader calls the picture.
constexpr const char* PictureName = QT_TRANSLATE_NOOP("Calvetra", "About picture");

const char* const LabelFontName = "Arial";
constexpr double TitlePoints = 20.25, CopyrightPoints = 9.75, TextPoints = 8.25;

const char* const VersionWord = "Version";
const char* const BuildWord = " (Build";
const char* const BuildTail = ".32bit.050216-1945)";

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

QFont LabelFont(double Points, bool Bold = false, bool Italic = false) {
    QFont Font(LabelFontName);
    Font.setPointSizeF(Points);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    return Font;
}

PictureText NamePartText(const AboutNamePart& Part, int32_t Colour) {
    PictureText Text;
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

PictureText NextInitials(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                         int32_t CurrentColour) {
    // With few colours the initials follow the win window's small-text rule exactly.
    if (!ManyColors) return NextSmallText(P, InnerWidth, InnerHeight, false, CurrentColour);
    PictureText Text = RandomPlace(P, InnerWidth, InnerHeight, CurrentColour);
    const int Red = MixComponent(P.Rnd(), 3);
    const int Green = MixComponent(P.Rnd(), 2);
    const int Blue = MixComponent(P.Rnd(), 2);
    Text.TextColour = Red + 256 * Green + 65536 * Blue;
    return Text;
}

// ============================================================================ loading

frmAbout::frmAbout(GameState& G, QWidget* Main) : AnimationDialog(G, Main) {
    setWindowTitle(Tr(CaptionText));

    picAboutImage = MakePicture(PictureWidth, PictureHeight, Tr(PictureName),
                                [this] { picAboutImage_DblClick(); });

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

    MakeOKButton();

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
    FinishLayout(Contents, ClientWidth, ClientHeight, Main);

    // Loading never fails visibly: each step that goes wrong is skipped.
    if (const std::string Data = CurrentFileLocations().DataFolder; !Data.empty())
        QDir::setCurrent(QString::fromStdString(Data));
    LoadAboutPicture(Main);
    lblVersion->setText(
        QString::fromStdString(AboutVersionText(VersionMajor, VersionMinor, VersionRevision)));

    InitialsFont = TextFont(InitialsFontSize, false);
    NameFont = TextFont(NameFontSize, true);
}

frmAbout::~frmAbout() = default;

void frmAbout::LoadAboutPicture(QWidget* Main) {
    ClearPicture(Qt::black);

    QImage Picture =
        LoadPictureFile(JoinPath(CurrentFileLocations().DataFolder, Globals.AboutImage));
    if (Picture.isNull() && Main && !Main->windowIcon().isNull())
        Picture = Main->windowIcon()
                      .pixmap(FallbackPictureSize, FallbackPictureSize)
                      .toImage()
                      .scaled(FallbackPictureSize, FallbackPictureSize);
    if (!Picture.isNull()) ShowPicture(Picture);
}

// ============================================================================ the animation

void frmAbout::DrawPass() {
    Print(
        NextInitials(Game.Plat(), InnerWidthTwips(), InnerHeightTwips(), ManyColors, CurrentColour),
        QString::fromUtf8(Initials), InitialsFont);
    // The name's colour is set before its points are drawn, so they are in its colour too.
    const int32_t Colour = ManyColors ? AboutNameManyColours : AboutNameFewColours;
    PictureLine Name[std::size(AboutNameParts)];
    for (size_t I = 0; I < std::size(AboutNameParts); ++I)
        Name[I] = {NamePartText(AboutNameParts[I], Colour),
                   QString::fromUtf8(AboutNameParts[I].Text)};
    PrintOnTop(Name, NameFont);
}

void frmAbout::picAboutImage_DblClick() {
    // A double-click that arrives while the window closes starts nothing.
    if (Animating || Closing) return;
    BeginAnimating();
    RunLoop();
}

// ============================================================================ closing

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
