/*
 * Defines the global envflags pointer, which starts out null.
 */
#include "common/envflags.h"

ENVFLAGS* envflags = nullptr;
