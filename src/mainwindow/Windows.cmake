# SPDX-License-Identifier: GPL-3.0-or-later
# The main window and its board widget, on top of every other window library.
calvetra_ui_library(calvetra_mainwindow_ui frmGame.cpp BoardWidget.cpp BoardAccessible.cpp
  HintController.cpp frmVariant.cpp)
target_link_libraries(calvetra_mainwindow_ui PUBLIC calvetra_board calvetra_settings calvetra_files
  calvetra_formplacement calvetra_solver_ui calvetra_scores_ui calvetra_stats_ui calvetra_replay_ui calvetra_history_ui calvetra_decorations_ui calvetra_settings_ui calvetra_platform_qt)
