// The game's three calls as the program runs them: the start with the data
// load, one step of the play loop, and the end of the game with its result
// code.
#pragma once

#include <cstdint>

void start_game(int argc, char** argv);
std::int16_t run_play_step();
std::int16_t end_game();

// The step remembers the STATUS record it first saw and reports a change;
// a new game starts afresh.
void forget_status_reference();
