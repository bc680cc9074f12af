// SPDX-License-Identifier: GPL-3.0-or-later
// MenuAccessible: menu items as a screen reader meets them: named by their caption as
// SpokenMenuCaption gives it (no mnemonic marks, no shortcut shown after a tab, no trailing
// dots), with the shortcut, the shown one or the access key as their accelerator, and a key
// binding in the form a screen reader reads ("U;;Ctrl+Z": access key, path, shortcut). An item
// that opens a submenu says so in its name ("Chessboard submenu"), and is heard again when its
// submenu closes and the focus comes back to it.
#pragma once

// Installs the factory that gives every menu item (an action in a menu or a menu bar) its
// interface; later calls do nothing. Items asked for before it keep the toolkit's own.
void InstallMenuAccessibility();
