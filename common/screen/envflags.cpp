/*
 * Defines the shared options pointer, which starts null before any loading.
 */
#include "common/screen/envflags.h"

ENVFLAGS* envflags = nullptr;
