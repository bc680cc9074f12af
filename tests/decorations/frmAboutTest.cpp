// SPDX-License-Identifier: GPL-3.0-or-later
// The About window alone: its texts and picture, the version line, a second double-click, Esc
// and the paused clock. What it shares with the win window (the initials' rule, the colours of
// the animation, closing) is in DecorationsTest.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <sstream>

#include "DecorationFixture.h"
#include "decorations/frmAbout.h"

namespace {

// ============================================================================ the version line

struct VersionCase {
    int Major, Minor, Revision;
    const char* Text;
};

TEST(AboutVersion, NumbersGoIntoTheLineWithTheirBlanks) {
    const VersionCase Cases[] = {
        {1, 0, 38, "Version 1.0 (Build 38.32bit.050216-1945)"},
        {2, 15, 0, "Version 2.15 (Build 0.32bit.050216-1945)"},
        {10, 3, 1234, "Version 10.3 (Build 1234.32bit.050216-1945)"},
    };
    for (const VersionCase& C : Cases)
        EXPECT_EQ(AboutVersionText(C.Major, C.Minor, C.Revision), C.Text);
}

TEST(AboutVersion, TheWindowCarriesTheProjectVersion) {
    std::istringstream Parts(CALVETRA_TEST_PROJECT_VERSION);
    int Major = -1, Minor = -1, Patch = -1;
    char Dot1 = 0, Dot2 = 0;
    Parts >> Major >> Dot1 >> Minor >> Dot2 >> Patch;
    EXPECT_EQ(frmAbout::VersionMajor, Major);
    EXPECT_EQ(frmAbout::VersionMinor, Minor);
    EXPECT_EQ(frmAbout::VersionRevision, Patch);
}

// ============================================================================ the window

class AboutWindowTest : public DecorationFixture {
protected:
    // Runs the animation from a double-click on the picture.
    void Animate(frmAbout& About, std::function<void(int Pass)> Hook) {
        DecorationFixture::Animate(
            About,
            [](AnimationDialog& Form) { static_cast<frmAbout&>(Form).picAboutImage_DblClick(); },
            std::move(Hook));
    }
};

TEST_F(AboutWindowTest, LoadingShowsTheTextsAndThePicture) {
    frmAbout About(G, &Main);
    EXPECT_EQ(About.windowTitle(), "About Calvetra");
    EXPECT_EQ(About.size(), QSize(497, 265));
    // The picture is drawn in twips, so its size is the design's; the layout places it, left
    // of the texts.
    EXPECT_EQ(About.picAboutImage->size(), QSize(159, 235));
    EXPECT_LT(About.picAboutImage->geometry().right(), About.lblProgramTitle->x());
    EXPECT_EQ(About.lblProgramTitle->text(), "Calvetra");
    EXPECT_TRUE(About.lblProgramTitle->font().bold());
    EXPECT_TRUE(About.lblProgramTitle->font().italic());
    EXPECT_EQ(About.lblVersion->text().toStdString(),
              AboutVersionText(frmAbout::VersionMajor, frmAbout::VersionMinor,
                               frmAbout::VersionRevision));
    EXPECT_EQ(About.lblDisclaimer->text(),
              "This software and the accompanying files are provided \"as is\" and without "
              "warranties as to performance of the software and the accompanying files or any "
              "other warranties whether expressed or implied.  No warranty of fitness for a "
              "particular purpose is offered.");
    EXPECT_FALSE(About.lblCopyright->text().isEmpty());
    EXPECT_EQ(About.cmdOK->text(), "OK");
    EXPECT_TRUE(About.cmdOK->isDefault());
    EXPECT_FALSE(About.Animating);
    EXPECT_EQ(P.RandomizeCount, 0) << "nothing is animated until the double-click";
    EXPECT_EQ(QDir::currentPath(), QDir(Folder.path()).canonicalPath());

    const QImage Picture(Folder.filePath("About.gif"));
    ASSERT_FALSE(Picture.isNull());
    EXPECT_EQ(About.PersistentPicture(), Picture.convertToFormat(QImage::Format_RGB32));
    About.show();
    EXPECT_EQ(Shown(About), Picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(AboutWindowTest, AMissingPictureShowsTheMainWindowsIconWithoutAMessage) {
    for (const char* Name : {"Missing.gif", ""}) {
        SCOPED_TRACE(Name);
        Globals.AboutImage = Name;
        frmAbout About(G, &Main);
        const QImage& Shows = About.PersistentPicture();
        EXPECT_EQ(Shows.pixel(0, 0), qRgb(10, 200, 30));
        EXPECT_EQ(Shows.pixel(31, 31), qRgb(10, 200, 30));
        EXPECT_EQ(Shows.pixel(32, 32), qRgb(0, 0, 0)) << "the rest of the box is black";
        EXPECT_EQ(PixelsOf(Shows, qRgb(10, 200, 30)), 32 * 32);
    }
    // Without a main window there is nothing to borrow: the box stays black.
    Globals.AboutImage = "Missing.gif";
    frmAbout Alone(G, nullptr);
    EXPECT_EQ(PixelsOf(Alone.PersistentPicture(), qRgb(0, 0, 0)), 159 * 235);
    P.VerifyAllShown();
}

TEST_F(AboutWindowTest, ADoubleClickWhileItRunsStartsNoSecondAnimation) {
    frmAbout About(G, &Main);
    About.show();
    int Depth = 0, DeepestDepth = 0;
    About.OnText = [&](const PictureText&, const QString&) {};
    int LastPass = 0;
    Animate(About, [&](int Pass) {
        LastPass = Pass;
        ++Depth;
        DeepestDepth = std::max(DeepestDepth, Depth);
        if (Pass == 2) QTest::mouseDClick(About.picAboutImage, Qt::LeftButton);
        if (Pass == 3) About.picAboutImage_DblClick();
        if (Pass == 4) About.cmdOK->click();
        --Depth;
    });
    EXPECT_EQ(LastPass, 4);
    EXPECT_EQ(DeepestDepth, 1) << "no loop ran inside another";
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_EQ(About.TextsDrawn, 4 * 4);
}

TEST_F(AboutWindowTest, EscDoesNotCloseTheWindow) {
    frmAbout About(G, &Main);
    About.show();
    QTest::keyClick(&About, Qt::Key_Escape);
    EXPECT_TRUE(About.isVisible());
    // Nor does it stop a running animation.
    Animate(About, [&](int Pass) {
        if (Pass == 2) QTest::keyClick(&About, Qt::Key_Escape);
        if (Pass == 4) About.cmdOK->click();
    });
    EXPECT_EQ(About.TextsDrawn, 4 * 4);
}

// ============================================================================ Help > About

TEST_F(AboutWindowTest, TheClockPausesWhileTheWindowIsOpen) {
    for (bool Running : {true, false}) {
        SCOPED_TRACE(Running);
        G.SetClock(Running);
        bool RunningWhileOpen = true;
        bool Opened = false;
        QTimer::singleShot(0, [&] {
            auto* About = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(About, nullptr);
            Opened = true;
            RunningWhileOpen = G.ClockRunning();
            About->cmdOK->click();
        });
        mnuHelpAbout_Click(G, &Main);
        EXPECT_TRUE(Opened);
        EXPECT_FALSE(RunningWhileOpen);
        EXPECT_EQ(G.ClockRunning(), Running);
        EXPECT_EQ(W.ClockOn, Running);
    }
}

} // namespace
