// SPDX-License-Identifier: GPL-3.0-or-later
// KeyCodes: Qt keys to the board's virtual-key codes.
#include "platform/KeyCodes.h"

#include <Qt>

int WindowsKeyCode(int QtKey, int QtModifiers) {
    const bool Keypad = (QtModifiers & Qt::KeypadModifier) != 0;
    const bool Typing =
        (QtModifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (Typing && !Keypad) {
        if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_P)
            return VirtualKey::FileA + (QtKey - Qt::Key_A);
        if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
            return VirtualKey::Digit0 + (QtKey - Qt::Key_0);
    }
    switch (QtKey) {
    case Qt::Key_Backspace: return VirtualKey::Back;
    case Qt::Key_Clear: return VirtualKey::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey::Return;
    case Qt::Key_Space: return VirtualKey::Space;
    case Qt::Key_PageUp: return VirtualKey::Prior;
    case Qt::Key_PageDown: return VirtualKey::Next;
    case Qt::Key_End: return VirtualKey::End;
    case Qt::Key_Home: return VirtualKey::Home;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_2: return Keypad ? VirtualKey::Numpad2 : 0;
    case Qt::Key_4: return Keypad ? VirtualKey::Numpad4 : 0;
    case Qt::Key_5: return Keypad ? VirtualKey::Numpad5 : 0;
    case Qt::Key_6: return Keypad ? VirtualKey::Numpad6 : 0;
    case Qt::Key_8: return Keypad ? VirtualKey::Numpad8 : 0;
    default: return 0;
    }
}

int PickerKeyCode(int QtKey, int QtModifiers) {
    const bool Keypad = (QtModifiers & Qt::KeypadModifier) != 0;
    switch (QtKey) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return Keypad ? VirtualKey::Add : VirtualKey::OemPlus;
    case Qt::Key_Menu: return VirtualKey::Apps;
    default: return 0;
    }
}
