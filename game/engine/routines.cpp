#include "game/engine/routines.h"

#include "game/engine/table.h"

void install_play_routines() {}
