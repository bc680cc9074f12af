// SPDX-License-Identifier: GPL-3.0-or-later
// KeyboardReach: what lets a player set every control of a window from the keyboard: a Tab
// chain in the order the window reads, a group of options that Tab enters at its checked
// option, scroll bars that take the focus, and access keys that act the moment they are pressed.
#pragma once

#include <initializer_list>

class QAbstractButton;
class QAbstractSlider;
class QWidget;

// Tab goes from each control to the next in Chain, and Shift+Tab back; controls that are
// disabled or hidden at the time are passed over. A null entry is skipped.
void TabChain(std::initializer_list<QWidget*> Chain);

// Every option of Window is entered by
// Tab or Shift+Tab at the checked option of its group, when one is checked.
void TabEntersCheckedOptions(QWidget* Window);

// A slider or scroll bar that Tab and a click give the focus; the arrow keys then move it by
// its single step, Page Up and Page Down by its page step, Home and End to its ends.
void TakesFocus(QAbstractSlider* Bar);

// The button's access key (Alt and the underlined letter, or the letter alone where the
// window takes it) clicks it at once, not after the animated press of a mouse-free click.
void ActsAtOnce(std::initializer_list<QAbstractButton*> Buttons);
