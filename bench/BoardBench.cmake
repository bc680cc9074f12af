# SPDX-License-Identifier: GPL-3.0-or-later
# The board's repaint costs: the model's repaint rule and the widget's full paint.
add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/BoardBench.cpp)
target_compile_definitions(bench_board PRIVATE CALVETRA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
set_target_properties(bench_board PROPERTIES AUTOMOC ON)
target_link_libraries(bench_board PRIVATE calvetra_mainwindow_ui benchmark::benchmark)
