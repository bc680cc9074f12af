// SPDX-License-Identifier: GPL-3.0-or-later
// FilterList: file dialog filter lists in the form Qt's dialogs take.
#include <gtest/gtest.h>

#include "platform/FilterList.h"

namespace {

TEST(QtFilterFromList, TranslatesEveryPairOfTheList) {
    const struct {
        const char* List;
        const char* Expected;
    } Cases[] = {
        {"Knight Games|*.knight;*.kni|All Files|*.*",
         "Knight Games (*.knight *.kni);;All Files (*)"},
        {"Chessboards (*.chessboard)|*.chessboard;*.che", "Chessboards (*.chessboard *.che)"},
        {"Pictures|*.bmp; *.gif ;*.jpg", "Pictures (*.bmp *.gif *.jpg)"},
        {"Text|*.txt|Rich Text|*.rtf", "Text (*.txt);;Rich Text (*.rtf)"},
        {"Anything|", "Anything (*)"},
        {"|*.knight", "*.knight (*.knight)"},
        {"Knight Games|*.knight|Dangling", "Knight Games (*.knight)"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(QtFilterFromList(C.List), C.Expected) << C.List;
}

} // namespace
