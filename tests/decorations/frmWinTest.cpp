// SPDX-License-Identifier: GPL-3.0-or-later
// The win window alone: the large text, and the picture it opens with. What it shares with the
// About window (the small texts' rule, the colours of the loop, closing) is in DecorationsTest.
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>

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

// The large text keeps its design size where it fits the picture, as "You Win!" does, and
// shrinks just enough where a language's words are longer, so that no letter is cut at the edge.
class WinLargeFontTest : public DecorationFixture {};

TEST_F(WinLargeFontTest, TheLargeTextFitsThePictureInEveryLanguage) {
    frmWin Win(G, &Main);
    const int Inner = Win.picWin->contentsRect().width() * P.TwipsPerPixelX();
    QFont Design(QString::fromLatin1(AnimationDialog::TextFontName));
    Design.setPixelSize(frmWin::LargeFontSize * 20);
    Design.setBold(true);
    Design.setItalic(true);
    const auto Shown = [](const QFont& Font, const QString& Text) {
        const QFontMetrics Metrics(Font);
        return std::max(Metrics.horizontalAdvance(Text), Metrics.boundingRect(Text).right() + 1);
    };
    EXPECT_EQ(FittedLargeFont(Design, QStringLiteral("You Win!"), Inner).pixelSize(),
              Design.pixelSize());
    for (const QString& Text :
         {QStringLiteral("Gewonnen!"), QStringLiteral("¡Victoria!"), QStringLiteral("Gagné\u00a0!"),
          QStringLiteral("Herzlichen Glückwunsch!")}) {
        const QFont Fitted = FittedLargeFont(Design, Text, Inner);
        EXPECT_LE(Shown(Fitted, Text), Inner - 400) << Text.toStdString();
        EXPECT_LE(Fitted.pixelSize(), Design.pixelSize());
        if (Shown(Design, Text) > Inner - 400) {
            // No smaller than needed: a size larger by one step would not fit.
            QFont Larger = Fitted;
            Larger.setPixelSize(Fitted.pixelSize() * 105 / 100);
            EXPECT_GT(Shown(Larger, Text), Inner - 400) << Text.toStdString();
        }
    }
}

} // namespace
