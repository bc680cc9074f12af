# SPDX-License-Identifier: GPL-3.0-or-later
# Window fitting shared by the dialogs and the message boxes of the seam.
calvetra_ui_library(calvetra_windowfit ${CMAKE_CURRENT_LIST_DIR}/WindowFit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardReach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Announcement.cpp ${CMAKE_CURRENT_LIST_DIR}/FrameAccessible.cpp)
target_include_directories(calvetra_windowfit PUBLIC ${CMAKE_SOURCE_DIR}/src)
