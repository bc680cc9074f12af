// SPDX-License-Identifier: GPL-3.0-or-later
// Globals: the one instance of the shared state.
#include "shared/Globals.h"

GlobalsModule Globals;
