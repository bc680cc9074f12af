// SPDX-License-Identifier: GPL-3.0-or-later
// Twips: the conversions at the widget edge and the twips per pixel of a screen.
#include <gtest/gtest.h>

#include "platform/Twips.h"

namespace {

TEST(Twips, TwipsPerPixelFollowsTheLogicalDpi) {
    const struct {
        double Dpi;
        int Expected;
    } Cases[] = {{96, 15}, {120, 12}, {144, 10}, {192, 8}, {72, 20}, {100, 14}, {0, 15}, {-5, 15}};
    for (const auto& C : Cases) EXPECT_EQ(TwipsPerPixelForDpi(C.Dpi), C.Expected) << C.Dpi;
}

TEST(Twips, ToPixelsRoundsToTheNearestPixel) {
    const struct {
        int Twips, PerPixel, Expected;
    } Cases[] = {
        {0, 15, 0},   {7, 15, 0},    {8, 15, 1},      {6510, 15, 434}, {240, 15, 16},
        {-7, 15, 0},  {-8, 15, -1},  {-240, 15, -16}, {6, 12, 1},      {5, 12, 0},
        {-6, 12, -1}, {100, 0, 100}, // a nonsense scale counts as 1 twip per pixel
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TwipsToPixels(C.Twips, C.PerPixel), C.Expected) << C.Twips << " / " << C.PerPixel;
}

TEST(Twips, PixelsAndBackKeepsWholePixels) {
    for (int PerPixel : {8, 10, 12, 15, 20})
        for (int Pixels : {-33, 0, 1, 434, 1919})
            EXPECT_EQ(TwipsToPixels(PixelsToTwips(Pixels, PerPixel), PerPixel), Pixels);
}

} // namespace
