// SPDX-License-Identifier: GPL-3.0-or-later
// KeyCodes: Qt keys to the virtual-key codes the board reacts to.
#include <gtest/gtest.h>

#include <Qt>

#include "platform/KeyCodes.h"

namespace {

TEST(WindowsKeyCode, MapsTheBoardKeys) {
    const int Pad = Qt::KeypadModifier;
    const struct {
        int Key;
        int Modifiers;
        int Expected;
    } Cases[] = {
        {Qt::Key_Backspace, 0, 8},
        {Qt::Key_Right, 0, 39},
        {Qt::Key_Left, 0, 37},
        {Qt::Key_Down, 0, 40},
        {Qt::Key_Up, 0, 38},
        {Qt::Key_End, 0, 35},
        {Qt::Key_Home, 0, 36},
        {Qt::Key_PageDown, 0, 34},
        {Qt::Key_PageUp, 0, 33},
        {Qt::Key_Return, 0, 13},
        {Qt::Key_Enter, Pad, 13},
        {Qt::Key_Space, 0, 32},
        {Qt::Key_Clear, 0, 12},
        {Qt::Key_Clear, Pad, 12}, // keypad 5 with NumLock off
        // Keypad digits with NumLock on.
        {Qt::Key_6, Pad, 102},
        {Qt::Key_4, Pad, 100},
        {Qt::Key_2, Pad, 98},
        {Qt::Key_8, Pad, 104},
        {Qt::Key_5, Pad, 101},
        // The keypad's arrows with NumLock off are the arrows.
        {Qt::Key_Right, Pad, 39},
        {Qt::Key_Home, Pad, 36},
        {Qt::Key_PageUp, Pad, 33},
        // Modifiers the board ignores do not change the code.
        {Qt::Key_Right, Qt::ShiftModifier, 39},
        // A square's name: the letters A to P (the files of a 16-wide board) and the main
        // keyboard's digits 0 to 9 (ranks up to 16), in either case (Shift) but not with Ctrl
        // or Alt, which belong to shortcuts. The board ignores those its size has not.
        {Qt::Key_A, 0, 'A'},
        {Qt::Key_H, Qt::ShiftModifier, 'H'},
        {Qt::Key_1, 0, '1'},
        {Qt::Key_8, Qt::ShiftModifier, '8'},
        {Qt::Key_6, 0, '6'},
        {Qt::Key_B, Qt::ControlModifier, 0},
        {Qt::Key_C, Qt::AltModifier, 0},
        {Qt::Key_3, Qt::ControlModifier, 0},
        {Qt::Key_I, 0, 'I'},
        {Qt::Key_P, Qt::ShiftModifier, 'P'},
        {Qt::Key_Q, 0, 0},
        {Qt::Key_Z, 0, 0},
        {Qt::Key_0, 0, '0'},
        {Qt::Key_9, 0, '9'},
        // Other keypad digits and other keys are not board keys.
        {Qt::Key_7, Pad, 0},
        {Qt::Key_0, Pad, 0},
        {Qt::Key_Escape, 0, 0},
        {Qt::Key_Tab, 0, 0},
        {Qt::Key_F2, 0, 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(WindowsKeyCode(C.Key, C.Modifiers), C.Expected)
            << "key 0x" << std::hex << C.Key << " modifiers 0x" << C.Modifiers;
}

// The keys that open an appearance button's popup menu in Preferences, as their virtual-key
// codes.
TEST(PickerKeyCode, MapsThePopupKeysOnly) {
    const int Pad = Qt::KeypadModifier;
    const struct {
        int Key;
        int Modifiers;
        int Expected;
    } Cases[] = {
        {Qt::Key_Plus, Pad, 107}, {Qt::Key_Plus, 0, 187},
        {Qt::Key_Equal, 0, 187},  {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Menu, 0, 93},    {Qt::Key_Minus, 0, 0},
        {Qt::Key_A, 0, 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(PickerKeyCode(C.Key, C.Modifiers), C.Expected) << C.Key << " " << C.Modifiers;
}

} // namespace
