// Globals: the one instance of the shared state.
#include "shared/Globals.h"

GlobalsModule Globals;
