// The game's step and end until the play loop and the end of the game
// exist: the game ends at once through the quit hook, so that the program
// never reports a result it did not play.

#include "game/control/play.h"

#include "common/help.h"
#include "game/control/gamemain.h"

std::int16_t run_play_step() { return 1; }

std::int16_t end_game() { quit_program(); }
