// SPDX-License-Identifier: GPL-3.0-or-later
// KeyCodes: the one table from Qt key codes to the Windows virtual-key codes the board
// reacts to. Qt stays out of this header: pass QKeyEvent::key() and modifiers().toInt().
#pragma once

// The virtual-key codes the board uses.
namespace VirtualKey {
inline constexpr int Back = 8;
inline constexpr int Clear = 12;
inline constexpr int Return = 13;
inline constexpr int Space = 32;
inline constexpr int Prior = 33; // Page Up
inline constexpr int Next = 34;  // Page Down
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Numpad2 = 98;
inline constexpr int Numpad4 = 100;
inline constexpr int Numpad5 = 101;
inline constexpr int Numpad6 = 102;
inline constexpr int Numpad8 = 104;
inline constexpr int Apps = 93;     // the context-menu key
inline constexpr int Add = 107;     // the keypad's +
inline constexpr int OemPlus = 187; // the main keyboard's = and + key
// The keys that type a square's name: the letters and digits are their own codes.
inline constexpr int FileA = 'A', FileH = 'H', FileLast = 'P';
inline constexpr int Rank1 = '1', Rank8 = '8';
inline constexpr int Digit0 = '0', Digit9 = '9';
} // namespace VirtualKey

// The virtual-key code of a Qt key with its keyboard modifiers, or 0 for a key the board does
// not use. Digits count as keypad keys only with the keypad modifier; the keypad's arrow and
// page keys (NumLock off) map like the main ones, and its 5 then arrives as Clear. The letters
// A to P and the main keyboard's digits 0 to 9 (either case, Shift allowed) are their own
// codes; with Ctrl, Alt or Meta held they are no board keys, so shortcuts stay shortcuts.
int WindowsKeyCode(int QtKey, int QtModifiers);

// The virtual-key code of a key that opens an appearance button's popup menu in Preferences
// (the keypad's +, the = and + key, the context-menu key), or 0 for any other key.
int PickerKeyCode(int QtKey, int QtModifiers);
