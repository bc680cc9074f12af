// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: the About window. It shows the About picture, the title, the version and the
// disclaimer; a double-click on the picture starts a hidden animation that writes the author's
// initials all over it and the program's name on top, until the window closes.
#pragma once

#include "shared/CommonTexts.h"

#include <QFont>

#include <cstdint>
#include <string>

#include "decorations/AnimationDialog.h"
#include "decorations/frmWin.h"

class QFrame;
class QLabel;
class QPushButton;

// The version line: "Version", the major number with one leading blank, ".", the minor number,
// " (Build", the revision with one leading blank, and the build's fixed tail.
std::string AboutVersionText(int Major, int Minor, int Revision);

// The next initials inside a picture of InnerWidth x InnerHeight twips: two random numbers for
// the place, then three for a dark or bright mix of 0, 128 and 255, or one for a table colour.
PictureText NextInitials(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                         int32_t CurrentColour);

// One part of the program's name, printed at its own point.
struct AboutNamePart {
    int X, Y;
    const char* Text;
};
// The name on three lines, each further down and to the right.
inline constexpr AboutNamePart AboutNameParts[3] = {
    {100, 600, "Cal"},
    {170, 1300, "vet"},
    {650, 2000, "ra"},
};
inline constexpr int32_t AboutNameManyColours = 0x00FFFF; // yellow
inline constexpr int32_t AboutNameFewColours = 0xFF0000;  // blue

class frmAbout : public AnimationDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "About Calvetra");
    static constexpr const char* ProgramTitle = CommonTexts::ProgramName;
    static constexpr const char* CopyrightText =
        QT_TRANSLATE_NOOP("Calvetra", "A knight's-tour puzzle for the desktop");
    static constexpr const char* DisclaimerText = QT_TRANSLATE_NOOP(
        "Calvetra",
        "This software and the accompanying files are provided \"as is\" and without "
        "warranties as to performance of the software and the accompanying files or any other "
        "warranties whether expressed or implied.  No warranty of fitness for a particular "
        "purpose is offered.");
    static constexpr const char* Initials = "Zorv";
    static constexpr int InitialsFontSize = 20;
    static constexpr int NameFontSize = 37;
    // The side of the main window's icon when it stands in for a missing About picture.
    static constexpr int FallbackPictureSize = 32;

    // This build's version, from the project's version number.
    static const int VersionMajor, VersionMinor, VersionRevision;

    // Loads the window: centred over Main (when given), the picture and the version set.
    frmAbout(GameState& G, QWidget* Main);
    ~frmAbout() override;

    // Runs the animation until Animating is cleared; nothing when it already runs. OK, Enter and
    // the title bar close the window.
    void picAboutImage_DblClick();

    QFrame* picAboutImage = nullptr;
    QLabel* lblProgramTitle = nullptr;
    QLabel* lblCopyright = nullptr;
    QFrame* linSeparator = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;

protected:
    // Esc does not close the window: it has no cancel button.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void LoadAboutPicture(QWidget* Main);
    void DrawPass() override;

    QFont InitialsFont;
    QFont NameFont;
};

// Help > About: pauses the clock, shows the About window modally, and sets the clock running
// again when it was running.
void mnuHelpAbout_Click(GameState& G, QWidget* Main);
