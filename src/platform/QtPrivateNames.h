// SPDX-License-Identifier: GPL-3.0-or-later
// QtPrivateNames: the object names Qt gives the inner parts of its own dialogs, which the
// program looks up to fit those dialogs to their texts. They are not Qt's public interface:
// QtPrivateNamesTest fails when a Qt version no longer has them, instead of the fixes going
// quiet.
#pragma once

namespace QtPrivateNames {
// QFileDialog (Qt's own, not the desktop's).
inline constexpr const char* FileDialogDetailView = "treeView"; // QTreeView
inline constexpr const char* FileDialogViews = "stackedWidget"; // QStackedWidget
inline constexpr const char* FileDialogPanes = "splitter";      // QSplitter
// QMessageBox.
inline constexpr const char* MessageBoxText = "qt_msgbox_label";        // QLabel
inline constexpr const char* MessageBoxIcon = "qt_msgboxex_icon_label"; // QLabel
} // namespace QtPrivateNames
