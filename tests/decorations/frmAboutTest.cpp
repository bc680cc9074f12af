// The About window: its texts and picture, the colours and places of the animation's texts,
// and the animation loop that must end with the window and never outlive it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "GameFixture.h"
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

// ============================================================================ the initials

struct InitialsCase {
    const char* Label;
    bool ManyColors;
    std::vector<float> Random;
    double X, Y;
    int32_t Colour;
};

void PrintTo(const InitialsCase& C, std::ostream* Out) { *Out << C.Label; }

class InitialsTest : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(InitialsTest, PlaceAndColourComeFromTheRandomNumbers) {
    const InitialsCase& C = GetParam();
    ScriptedPlatform P;
    P.RandomValues.assign(C.Random.begin(), C.Random.end());
    const WinText Text = NextInitials(P, 2385, 3525, C.ManyColors, 0x123456);
    EXPECT_TRUE(P.RandomValues.empty()) << "every random number is used, no more";
    EXPECT_NEAR(Text.X, C.X, 1e-3);
    EXPECT_NEAR(Text.Y, C.Y, 1e-3);
    EXPECT_EQ(Text.PointColour, 0x123456) << "the point is drawn in the colour that was current";
    EXPECT_EQ(Text.TextColour, C.Colour) << std::hex << Text.TextColour;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialsTest,
    ::testing::Values(
        InitialsCase{"ManyBlackAtTheTopLeft", true, {0, 0, 0, 0, 0}, -400, -200, 0x000000},
        InitialsCase{"ManyMiddle", true, {0.5f, 0.25f, 0.5f, 0.5f, 0.5f}, 992.5, 731.25,
                     128 + 256 * 128 + 65536 * 128},
        InitialsCase{"ManyRedIsCutTo255", true, {0.999f, 0.999f, 0.999f, 0.999f, 0.999f},
                     2382.215, 3521.275, 255 + 256 * 128 + 65536 * 128},
        InitialsCase{"ManyEachComponentItsOwn", true, {0, 0, 0.67f, 0, 0.6f}, -400, -200,
                     255 + 65536 * 128},
        InitialsCase{"ManyRedSteps", true, {0, 0, 0.34f, 0.49f, 0.51f}, -400, -200,
                     128 + 65536 * 128},
        InitialsCase{"FewFirstColour", false, {0, 0, 0}, -400, -200, 0x00FF00},
        InitialsCase{"FewWhite", false, {0, 0, 3.0f / 7 + 0.001f}, -400, -200, 0xFFFFFF},
        InitialsCase{"FewLastColour", false, {0.5f, 0.5f, 0.999f}, 992.5, 1662.5, 0x0000FF}),
    [](const ::testing::TestParamInfo<InitialsCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// ============================================================================ the window

class AboutWindowTest : public GameFixture {
protected:
    QWidget Main;
    QTemporaryDir Folder;
    QString StartFolder;
    size_t RandomsGiven = 0;

    void SetUp() override {
        GameFixture::SetUp();
        StartFolder = QDir::currentPath();
        ASSERT_TRUE(Folder.isValid());
        Globals.ProgramFolder = Folder.path().toStdString();
        Globals.AboutImage = "About.gif";
        ASSERT_TRUE(
            QFile::copy(CALVETRA_TEST_ASSETS_DIR "/About.gif", Folder.filePath("About.gif")));
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        std::mt19937 Generator(5);
        std::uniform_real_distribution<float> Uniform(0.0f, 0.9999f);
        for (int I = 0; I < 20000; ++I) P.RandomValues.push_back(Uniform(Generator));
        RandomsGiven = P.RandomValues.size();
        Main.setGeometry(100, 100, 640, 480);
        QPixmap Icon(32, 32);
        Icon.fill(QColor(10, 200, 30));
        Main.setWindowIcon(QIcon(Icon));
        Main.show();
    }
    void TearDown() override {
        QDir::setCurrent(StartFolder);
        GameFixture::TearDown();
    }
    size_t RandomsUsed() const { return RandomsGiven - P.RandomValues.size(); }

    // Pixels of Picture that are opaque and exactly Colour.
    static int PixelsOf(const QImage& Picture, QRgb Colour) {
        int Count = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X) {
                const QRgb Pixel = Picture.pixel(X, Y);
                if (qAlpha(Pixel) == 255 && (Pixel & 0xFFFFFF) == (Colour & 0xFFFFFF)) ++Count;
            }
        return Count;
    }
    static bool AllClear(const QImage& Picture) {
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (qAlpha(Picture.pixel(X, Y)) != 0) return false;
        return true;
    }
    // What the picture box shows on screen now.
    static QImage Shown(frmAbout& About) {
        return About.picAboutImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Runs the animation; Hook sees every pass's event processing and may close the window.
    // A loop that does not stop fails the test instead of hanging it.
    void Animate(frmAbout& About, std::function<void(int Pass)> Hook) {
        int Passes = 0;
        P.OnDoEvents = [&] {
            ++Passes;
            if (About.Animating) Hook(Passes);
            QCoreApplication::processEvents();
            if (Passes > 5000) {
                ADD_FAILURE() << "the animation does not stop";
                About.Animating = false;
            }
        };
        About.picAboutImage_DblClick();
        GuardLoops(About);
    }
    // From here on a loop that should not run fails the test instead of hanging it.
    void GuardLoops(frmAbout& About) {
        P.OnDoEvents = [this, &About] {
            QCoreApplication::processEvents();
            if (++StrayEvents > 200) {
                ADD_FAILURE() << "an animation loop runs";
                About.Animating = false;
            }
        };
    }
    int StrayEvents = 0;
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

struct DepthCase {
    int Depth;
    int RandomsPerPass;
};

class AboutDepthTest : public AboutWindowTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(AboutDepthTest, ColoursFollowTheDisplayDepth) {
    const DepthCase& C = GetParam();
    P.Depth = C.Depth;
    const bool Many = C.Depth > 8;
    frmAbout About(G, &Main);
    About.show();

    int32_t Previous = P.SystemColor(18); // the picture box's drawing colour at first
    std::vector<std::string> Order;
    std::set<int32_t> InitialsColours;
    About.OnText = [&](const WinText& Text, const char* Message) {
        Order.push_back(Message);
        if (std::string(Message) == "Zorv") {
            EXPECT_EQ(Text.PointColour, Previous) << "the point is drawn in the current colour";
            InitialsColours.insert(Text.TextColour);
            EXPECT_GE(Text.X, -400);
            EXPECT_LT(Text.X, 2385);
            EXPECT_GE(Text.Y, -200);
            EXPECT_LT(Text.Y, 3525);
            if (!Many) {
                EXPECT_NE(std::find(std::begin(WinTableColours), std::end(WinTableColours),
                                    Text.TextColour),
                          std::end(WinTableColours))
                    << std::hex << Text.TextColour;
            }
        } else {
            // The name's colour is chosen before its three points are drawn.
            EXPECT_EQ(Text.TextColour, Many ? 0x00FFFF : 0xFF0000);
            EXPECT_EQ(Text.PointColour, Text.TextColour);
        }
        Previous = Text.TextColour;
    };
    const int Passes = 300;
    Animate(About, [&](int Pass) {
        if (Pass == Passes) About.cmdOK->click();
    });

    EXPECT_EQ(About.ManyColors, Many);
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>(Passes * C.RandomsPerPass));
    ASSERT_EQ(Order.size(), static_cast<size_t>(Passes * 4));
    for (size_t I = 0; I < 4; ++I)
        EXPECT_EQ(Order[I], (std::vector<std::string>{"Zorv", "Cal", "vet", "ra"})[I]);

    if (Many) {
        for (int32_t Colour : InitialsColours) {
            const int Red = Colour & 0xFF, Green = (Colour >> 8) & 0xFF, Blue = Colour >> 16;
            EXPECT_TRUE(Red == 0 || Red == 128 || Red == 255) << std::hex << Colour;
            EXPECT_TRUE(Green == 0 || Green == 128) << std::hex << Colour;
            EXPECT_TRUE(Blue == 0 || Blue == 128) << std::hex << Colour;
        }
        EXPECT_EQ(InitialsColours.size(), 12u) << "every mix turns up in 300 passes";
    } else {
        EXPECT_EQ(InitialsColours.size(), 7u);
    }

    // The name lies on top of the drawing in its own colour.
    const QRgb Yellow = qRgb(255, 255, 0), Blue = qRgb(0, 0, 255);
    EXPECT_GT(PixelsOf(About.LivePicture(), Many ? Yellow : Blue), 300);
    if (Many) {
        EXPECT_EQ(PixelsOf(About.LivePicture(), Blue), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, AboutDepthTest,
                         ::testing::Values(DepthCase{32, 5}, DepthCase{16, 5}, DepthCase{8, 3},
                                           DepthCase{4, 3}),
                         [](const ::testing::TestParamInfo<DepthCase>& Info) {
                             return std::to_string(Info.param.Depth) + "Bits";
                         });

TEST_F(AboutWindowTest, ADoubleClickWhileItRunsStartsNoSecondAnimation) {
    frmAbout About(G, &Main);
    About.show();
    int Depth = 0, DeepestDepth = 0;
    About.OnText = [&](const WinText&, const char*) {};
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

enum class CloseWay { OKButton, EnterKey, TitleBar };

class AboutCloseTest : public AboutWindowTest, public ::testing::WithParamInterface<CloseWay> {
protected:
    static void Close(frmAbout& About, CloseWay Way) {
        switch (Way) {
        case CloseWay::OKButton: QTest::mouseClick(About.cmdOK, Qt::LeftButton); break;
        case CloseWay::EnterKey: QTest::keyClick(&About, Qt::Key_Return); break;
        case CloseWay::TitleBar: About.close(); break;
        }
    }
};

TEST_P(AboutCloseTest, TheAnimationStopsWithTheWindow) {
    frmAbout About(G, &Main);
    About.show();
    Animate(About, [&](int Pass) {
        if (Pass == 3) Close(About, GetParam());
    });
    EXPECT_FALSE(About.isVisible());
    EXPECT_FALSE(About.Animating);
    EXPECT_EQ(About.TextsDrawn, 3 * 4) << "three passes, then the loop ended";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>(3 * 5));

    const QImage Live = About.LivePicture().copy();
    const int Events = P.DoEventsCount;
    QTest::qWait(100);
    About.picAboutImage_DblClick();
    EXPECT_EQ(About.TextsDrawn, 3 * 4) << "nothing is drawn after the close";
    EXPECT_EQ(About.LivePicture(), Live);
    EXPECT_EQ(P.DoEventsCount, Events);

    // The window opens again with the plain picture.
    frmAbout Again(G, &Main);
    Again.show();
    EXPECT_TRUE(AllClear(Again.LivePicture()));
    EXPECT_EQ(Shown(Again), About.PersistentPicture());
    EXPECT_NE(Shown(About), About.PersistentPicture()) << "the first window did draw";
}

TEST_P(AboutCloseTest, ClosingBeforeTheDoubleClickLeavesNoLoop) {
    frmAbout About(G, &Main);
    About.show();
    Close(About, GetParam());
    EXPECT_FALSE(About.isVisible());
    GuardLoops(About);
    const int Events = P.DoEventsCount;
    About.picAboutImage_DblClick();
    QTest::qWait(50);
    EXPECT_FALSE(About.Animating);
    EXPECT_EQ(About.TextsDrawn, 0);
    EXPECT_EQ(P.RandomizeCount, 0);
    EXPECT_EQ(P.DoEventsCount, Events) << "no animation loop processes events";
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutCloseTest,
                         ::testing::Values(CloseWay::OKButton, CloseWay::EnterKey,
                                           CloseWay::TitleBar));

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

TEST_F(AboutWindowTest, ShownModallyTheAnimationRunsUntilTheWindowCloses) {
    int Passes = 0;
    QPointer<frmAbout> Shown;
    P.OnDoEvents = [&] {
        ++Passes;
        if (Passes == 5 && Shown) QTest::keyClick(Shown, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (Passes > 5000 && Shown) {
            ADD_FAILURE() << "the animation does not stop";
            Shown->Animating = false;
        }
    };
    QTimer::singleShot(0, [&] {
        Shown = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!Shown) {
            ADD_FAILURE() << "the About window is not shown";
            return;
        }
        QTest::mouseDClick(Shown->picAboutImage, Qt::LeftButton);
    });
    mnuHelpAbout_Click(G, &Main);
    EXPECT_EQ(Passes, 6) << "five passes, and the close's own event processing";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>(5 * 5));
    EXPECT_TRUE(Shown.isNull()) << "the window is gone when the command returns";
}

} // namespace
