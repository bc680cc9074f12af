// The win window: where and in which colours the texts go, the picture made at load time, and
// the drawing loop that must end with the window (and never start after it has closed).
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <random>

#include "GameFixture.h"
#include "decorations/frmWin.h"

namespace {

bool InTable(int32_t Colour) {
    return std::find(std::begin(WinTableColours), std::end(WinTableColours), Colour) !=
           std::end(WinTableColours);
}

bool Light(int32_t Colour) {
    for (int Shift : {0, 8, 16}) {
        const int Component = (Colour >> Shift) & 0xFF;
        if (Component < 60) return false;
    }
    return true;
}

// ============================================================================ the two texts

struct SmallCase {
    const char* Label;
    bool ManyColors;
    std::vector<float> Random;
    double X, Y;
    int32_t Colour;
};

void PrintTo(const SmallCase& C, std::ostream* Out) { *Out << C.Label; }

class SmallTextTest : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallTextTest, PlaceAndColourComeFromTheRandomNumbers) {
    const SmallCase& C = GetParam();
    ScriptedPlatform P;
    P.RandomValues.assign(C.Random.begin(), C.Random.end());
    const WinText Text = NextSmallText(P, 1000, 500, C.ManyColors, 0x123456);
    EXPECT_TRUE(P.RandomValues.empty()) << "every random number is used, no more";
    EXPECT_NEAR(Text.X, C.X, 1e-3);
    EXPECT_NEAR(Text.Y, C.Y, 1e-3);
    EXPECT_EQ(Text.PointColour, 0x123456) << "the point is drawn in the colour that was current";
    EXPECT_EQ(Text.TextColour, C.Colour);
    EXPECT_FALSE(Text.Large);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTextTest,
    ::testing::Values(SmallCase{"ManyAtTheTopLeft", true, {0, 0, 0, 0, 0}, -400, -200, 0xFFFFFF},
                      SmallCase{"ManyLightest",
                                true,
                                {0.5f, 0.25f, 0.999f, 0.5f, 0},
                                300,
                                -25,
                                60 + 256 * 157 + 65536 * 255},
                      SmallCase{
                          "FewFirstColour", false, {0.999f, 0.999f, 0}, 998.6, 499.3, 0x00FF00},
                      SmallCase{"FewWhite", false, {0, 0, 3.0f / 7 + 0.001f}, -400, -200, 0xFFFFFF},
                      SmallCase{"FewLastColour", false, {0, 0, 0.999f}, -400, -200, 0x0000FF}),
    [](const ::testing::TestParamInfo<SmallCase>& Info) { return std::string(Info.param.Label); });

TEST(LargeText, SamePlaceYellowOrBlue) {
    for (bool Many : {true, false}) {
        const WinText Text = NextLargeText(Many, 77);
        EXPECT_EQ(Text.X, 200);
        EXPECT_EQ(Text.Y, 1000);
        EXPECT_EQ(Text.PointColour, 77);
        EXPECT_EQ(Text.TextColour, Many ? 0x00FFFF : 0xFF0000);
        EXPECT_TRUE(Text.Large);
    }
}

// ============================================================================ the window

class WinWindowTest : public GameFixture {
protected:
    QWidget Main;
    size_t RandomsGiven = 0;

    void SetUp() override {
        GameFixture::SetUp();
        P.OnDoEvents = [] { QCoreApplication::processEvents(); };
        std::mt19937 Generator(11);
        std::uniform_real_distribution<float> Uniform(0.0f, 0.9999f);
        for (int I = 0; I < 40000; ++I) P.RandomValues.push_back(Uniform(Generator));
        RandomsGiven = P.RandomValues.size();
        Main.setGeometry(100, 100, 640, 480);
        Main.show();
    }
    size_t RandomsUsed() const { return RandomsGiven - P.RandomValues.size(); }

    static int PixelsOf(const QImage& Picture, QRgb Colour) {
        int Count = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if ((Picture.pixel(X, Y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) ++Count;
        return Count;
    }
};

struct DepthCase {
    int Depth;
    int RandomsPerSmallText;
};

class DepthTest : public WinWindowTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthTest, ColoursFollowTheDisplayDepth) {
    const DepthCase& C = GetParam();
    P.Depth = C.Depth;
    frmWin Win(G, &Main);
    const bool Many = C.Depth > 8;
    EXPECT_EQ(Win.ManyColors, Many);
    EXPECT_EQ(Win.windowTitle(), "You Win!");
    EXPECT_EQ(Win.TextsDrawn, 1002) << "the window opens with the picture already full";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>(1001 * C.RandomsPerSmallText));
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_TRUE(Win.Animating);
    EXPECT_TRUE(Win.tmrDraw->isActive());
    EXPECT_TRUE(Win.tmrDraw->isSingleShot());
    EXPECT_EQ(Win.tmrDraw->interval(), 75);

    // The large text is drawn last and stays whole on top; no small text has its colour.
    const QRgb Yellow = qRgb(255, 255, 0), Blue = qRgb(0, 0, 255);
    EXPECT_GT(PixelsOf(Win.PersistentPicture(), Many ? Yellow : Blue), 500);
    if (Many) {
        EXPECT_EQ(PixelsOf(Win.PersistentPicture(), Blue), 0);
    }

    int Passes = 0;
    Win.OnText = [&](const WinText& Text) {
        if (Text.Large) {
            EXPECT_EQ(Text.TextColour, Many ? 0x00FFFF : 0xFF0000);
            if (++Passes == 50) Win.cmdOK->click();
        } else if (Many) {
            EXPECT_TRUE(Light(Text.TextColour)) << std::hex << Text.TextColour;
        } else {
            EXPECT_TRUE(InTable(Text.TextColour)) << std::hex << Text.TextColour;
        }
    };
    Win.show();
    Win.tmrDraw_Timer();
    EXPECT_EQ(Passes, 50);
}

INSTANTIATE_TEST_SUITE_P(Displays, DepthTest,
                         ::testing::Values(DepthCase{32, 5}, DepthCase{24, 5}, DepthCase{8, 3},
                                           DepthCase{4, 3}),
                         [](const ::testing::TestParamInfo<DepthCase>& Info) {
                             return std::to_string(Info.param.Depth) + "Bits";
                         });

enum class CloseWay { OKButton, EnterKey, EscKey, TitleBar };

class CloseWayTest : public WinWindowTest, public ::testing::WithParamInterface<CloseWay> {
protected:
    static void Close(frmWin& Win, CloseWay Way) {
        switch (Way) {
        case CloseWay::OKButton: QTest::mouseClick(Win.cmdOK, Qt::LeftButton); break;
        case CloseWay::EnterKey: QTest::keyClick(&Win, Qt::Key_Return); break;
        case CloseWay::EscKey: QTest::keyClick(&Win, Qt::Key_Escape); break;
        case CloseWay::TitleBar: Win.close(); break;
        }
    }
};

TEST_P(CloseWayTest, DrawingStopsWithinOnePassOfTheClose) {
    frmWin Win(G, &Main);
    Win.show();
    int Passes = 0;
    P.OnDoEvents = [&] {
        ++Passes;
        if (Passes == 3) Close(Win, GetParam());
        QCoreApplication::processEvents();
        if (Passes > 5000) {
            ADD_FAILURE() << "the drawing loop does not stop";
            Win.Animating = false;
        }
    };
    // The loop starts from the timer, 75 ms after loading, and runs until the window closes.
    QTRY_VERIFY_WITH_TIMEOUT(!Win.isVisible(), 5000);
    EXPECT_FALSE(Win.Animating);
    EXPECT_EQ(Win.TextsDrawn, 1002 + 2 * 3) << "three passes, then the loop ended";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>((1001 + 3) * 5));

    const QImage Live = Win.LivePicture().copy();
    const long long Drawn = Win.TextsDrawn;
    QTest::qWait(150);
    EXPECT_EQ(Win.TextsDrawn, Drawn) << "nothing is drawn after the close";
    EXPECT_EQ(Win.LivePicture(), Live);
}

TEST_P(CloseWayTest, ClosingBeforeTheTimerLeavesNoLoop) {
    frmWin Win(G, &Main);
    Win.show();
    Close(Win, GetParam());
    EXPECT_FALSE(Win.isVisible());
    EXPECT_FALSE(Win.Animating);
    EXPECT_FALSE(Win.tmrDraw->isActive());
    const int EventsAtClose = P.DoEventsCount;
    QTest::qWait(250);
    EXPECT_EQ(Win.TextsDrawn, 1002);
    EXPECT_EQ(P.DoEventsCount, EventsAtClose) << "no drawing loop processes events";
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseWayTest,
                         ::testing::Values(CloseWay::OKButton, CloseWay::EnterKey, CloseWay::EscKey,
                                           CloseWay::TitleBar));

TEST_F(WinWindowTest, ShownModallyTheLoopRunsUntilTheWindowCloses) {
    int Passes = 0;
    QPointer<frmWin> Shown;
    P.OnDoEvents = [&] {
        ++Passes;
        if (!Shown) Shown = qobject_cast<frmWin*>(QApplication::activeModalWidget());
        if (Passes == 5 && Shown) QTest::keyClick(Shown, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (Passes > 5000 && Shown) {
            ADD_FAILURE() << "the drawing loop does not stop";
            Shown->Animating = false;
        }
    };
    ShowWinWindow(G, &Main);
    EXPECT_EQ(Passes, 6) << "five passes, and the close's own event processing";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>((1001 + 5) * 5));
}

} // namespace
