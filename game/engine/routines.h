// The play routines of the engine: installs every routine the engine
// itself provides into the engine table.  The game's start and the tests
// call it; entries of routines not built yet stay empty.
#pragma once

void install_play_routines();
