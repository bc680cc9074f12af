// SPDX-License-Identifier: GPL-3.0-or-later
// The win window alone: the large text, and the picture it opens with. What it shares with the
// About window (the small texts' rule, the colours of the loop, closing) is in DecorationsTest.
#include <QTimer>

#include "DecorationFixture.h"
#include "decorations/frmWin.h"

namespace {

TEST(LargeText, SamePlaceYellowOrBlue) {
    for (bool Many : {true, false}) {
        const PictureText Text = NextLargeText(Many, 77);
        EXPECT_EQ(Text.X, 200);
        EXPECT_EQ(Text.Y, 1000);
        EXPECT_EQ(Text.PointColour, 77);
        EXPECT_EQ(Text.TextColour, Many ? 0x00FFFF : 0xFF0000);
        EXPECT_TRUE(Text.Large);
    }
}

struct DepthCase {
    int Depth;
    int RandomsPerSmallText;
};

void PrintTo(const DepthCase& C, std::ostream* Out) { *Out << C.Depth << " bits"; }

class WinLoadTest : public DecorationFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(WinLoadTest, TheWindowOpensWithThePictureAlreadyFull) {
    const DepthCase& C = GetParam();
    P.Depth = C.Depth;
    frmWin Win(G, &Main);
    const bool Many = C.Depth > 8;
    EXPECT_EQ(Win.ManyColors, Many);
    EXPECT_EQ(Win.windowTitle(), "You Win!");
    EXPECT_EQ(Win.TextsDrawn, 1002) << "1001 small texts and the large one";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>(1001 * C.RandomsPerSmallText));
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_TRUE(Win.Animating);
    EXPECT_TRUE(Win.tmrDraw->isActive());
    EXPECT_TRUE(Win.tmrDraw->isSingleShot());
    EXPECT_EQ(Win.tmrDraw->interval(), 75);
    EXPECT_TRUE(AllClear(Win.LivePicture())) << "the load draws into the persistent picture";

    // The large text is drawn last and stays whole on top; no small text has its colour.
    const QRgb Yellow = qRgb(255, 255, 0), Blue = qRgb(0, 0, 255);
    EXPECT_GT(PixelsOf(Win.PersistentPicture(), Many ? Yellow : Blue), 500);
    if (Many) {
        EXPECT_EQ(PixelsOf(Win.PersistentPicture(), Blue), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, WinLoadTest,
                         ::testing::Values(DepthCase{32, 5}, DepthCase{24, 5}, DepthCase{8, 3},
                                           DepthCase{4, 3}),
                         [](const ::testing::TestParamInfo<DepthCase>& Info) {
                             return std::to_string(Info.param.Depth) + "Bits";
                         });

} // namespace
