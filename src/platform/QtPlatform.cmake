# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt side of the platform seam, included at the end of this folder's CMakeLists.txt.
# calvetra_platform_filters is Qt-free (the file dialog filter translation) so core tests
# can link it alone.
add_library(calvetra_platform_filters STATIC ${CMAKE_CURRENT_LIST_DIR}/FilterList.cpp)
target_include_directories(calvetra_platform_filters PUBLIC ${CMAKE_SOURCE_DIR}/src)

add_library(calvetra_platform_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QtPlatform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComboAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DocumentAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyCodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModalDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuitRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Translations.cpp)
target_include_directories(calvetra_platform_qt PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(calvetra_platform_qt PUBLIC calvetra_platform calvetra_platform_filters Qt6::Widgets
  Qt6::PrintSupport calvetra_windowfit)
