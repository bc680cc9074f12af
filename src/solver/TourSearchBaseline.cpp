// SPDX-License-Identifier: GPL-3.0-or-later
// The tour engine's search for every x86-64 processor (and any other).
#define TOUR_SEARCH_NAMESPACE TourSearchBaseline
#include "solver/TourEngineSearch.inc"
