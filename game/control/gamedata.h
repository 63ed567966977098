// The release of every record of a game (the league records are in
// common/records/gamestate.h, the team records in game_teams.h).
#pragma once

#include "common/records/gamestate.h"
#include "game/control/game_teams.h"

// Releases every record of the game that exists and clears each
// reference: the loaded players, the paths, both batting orders, the
// bases, the status, decision and reconstruction records, the league and
// team records, the option records, the team totals, the game date text,
// both lists of pitchers used, both team indexes and the computer
// managers.  Safe to call when nothing is loaded.
void free_game_data();
