// The game's step until the play loop exists: the game is over at once.

#include "game/control/play.h"

std::int16_t run_play_step() { return 1; }

