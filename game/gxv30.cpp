// The game program.
#include "game/control/gamemain.h"
#include "game/control/play.h"

// Hands game_main the functions that start, step and end play.
int main(int argc, char** argv) { game_main(argc, argv, GamePlay{start_game, run_play_step, end_game}); }
