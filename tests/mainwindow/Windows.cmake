# SPDX-License-Identifier: GPL-3.0-or-later
calvetra_ui_test(test_mainwindow_ui SOURCES frmGameTest.cpp BoardAccessibleTest.cpp HintTest.cpp
  BoardWidgetTest.cpp frmVariantTest.cpp TourOverlayTest.cpp TourPictureTest.cpp
  LIBS calvetra_mainwindow_ui)
target_include_directories(test_mainwindow_ui PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform)
