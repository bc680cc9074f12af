# SPDX-License-Identifier: GPL-3.0-or-later
# The search run from the real Solve window over a shown main window, against the bare search.
add_executable(bench_solvewindow ${CMAKE_CURRENT_LIST_DIR}/SolveWindowBench.cpp)
target_compile_definitions(bench_solvewindow PRIVATE CALVETRA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
set_target_properties(bench_solvewindow PROPERTIES AUTOMOC ON)
target_link_libraries(bench_solvewindow PRIVATE calvetra_mainwindow_ui benchmark::benchmark)
