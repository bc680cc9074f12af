// SPDX-License-Identifier: GPL-3.0-or-later
// The tour engine's search with the processor's popcount instruction (built with -mpopcnt on
// x86-64, where TourEngine uses it only when the processor has the instruction).
#define TOUR_SEARCH_NAMESPACE TourSearchPopcount
#include "solver/TourEngineSearch.inc"
