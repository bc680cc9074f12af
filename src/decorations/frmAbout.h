// frmAbout: the About window. It shows the About picture, the title, the version and the
// disclaimer; a double-click on the picture starts a hidden animation that writes the author's
// initials all over it and the program's name on top, until the window closes.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

#include "decorations/frmWin.h"
#include "game/GameState.h"

class QFrame;
class QLabel;
class QPushButton;

// The version line: "Version", the major number with one leading blank, ".", the minor number,
// " (Build", the revision with one leading blank, and the build's fixed tail.
std::string AboutVersionText(int Major, int Minor, int Revision);

// The next initials inside a picture of InnerWidth x InnerHeight twips: two random numbers for
// the place, then three for a dark or bright mix of 0, 128 and 255, or one for a table colour.
WinText NextInitials(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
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

class frmAbout : public QDialog {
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
    static constexpr const char* OKCaption = QT_TRANSLATE_NOOP("Calvetra", "OK");
    static constexpr const char* Initials = "Zorv";
    static constexpr const char* TextFontName = "Times New Roman";
    static constexpr int InitialsFontSize = 20;
    static constexpr int NameFontSize = 37;
    // The side of the main window's icon when it stands in for a missing About picture.
    static constexpr int FallbackPictureSize = 32;

    // This build's version, from the project's version number.
    static const int VersionMajor, VersionMinor, VersionRevision;

    // Loads the window: centred over Main (when given), the picture and the version set.
    frmAbout(GameState& G, QWidget* Main);
    ~frmAbout() override;

    // Runs the animation until Animating is cleared; nothing when it already runs.
    void picAboutImage_DblClick();
    void cmdOK_Click();
    // The title bar closes the window like OK.
    void reject() override;

    bool Animating = false;
    bool ManyColors = false;

    // Texts drawn so far (the initials and each part of the name count one each), and a
    // watcher for each one (tests use it).
    long long TextsDrawn = 0;
    std::function<void(const WinText&, const char* Text)> OnText;
    // What a repaint shows: the black picture box with the picture loaded into it, and the
    // animation's drawing over it.
    const QImage& PersistentPicture() const { return Persistent; }
    const QImage& LivePicture() const { return Live; }

    QFrame* picAboutImage = nullptr;
    QLabel* lblProgramTitle = nullptr;
    QLabel* lblCopyright = nullptr;
    QFrame* linSeparator = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // Esc does not close the window: it has no cancel button.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class AboutPicture;
    void Form_Unload();
    void LoadAboutPicture(QWidget* Main);
    void DrawPass();
    void Draw(const WinText& Text, const char* Message);
    void DrawName(int32_t Colour);

    GameState& Game;
    QImage Persistent;
    QImage Live;
    QImage NameText; // the three parts with their points, drawn once per colour
    int32_t NameTextColour = -1;
    bool PersistentDrawing = true;
    bool Closing = false;
    int32_t CurrentColour = 0;
};

// Help > About: pauses the clock, shows the About window modally, and sets the clock running
// again when it was running.
void mnuHelpAbout_Click(GameState& G, QWidget* Main);
