# SPDX-License-Identifier: GPL-3.0-or-later
# Window placement for the Qt windows (centring over the main window, docking beside it).
calvetra_ui_library(calvetra_formplacement FormPlacement.cpp)
target_link_libraries(calvetra_formplacement PUBLIC calvetra_shared calvetra_windowfit)
