// The game's start, step and end.  No game can be loaded yet: the start
// names the front-end menu program and abandons the game through the quit
// hook, so that the program never reports a result it did not play.

#include "game/control/play.h"

#include "common/help.h"
#include "common/paths.h"
#include "game/control/gamemain.h"
#include "platform/dospath.h"

void start_game(int, char**) {
    game_running = 1;
    frontend_path = make_program_table(platform::dos_cwd().value_or(""), nullptr).path[PROG_OSTRAND];
    quit_program();
}

std::int16_t run_play_step() { return 1; }

std::int16_t end_game() { quit_program(); }
