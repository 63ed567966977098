// The game's league records, beside the state records of
// common/records/gamestate.h and the team records of game_teams.h, and the
// release of every record of a game.
#pragma once

#include "game/control/game_teams.h"

struct LEAGUE;

extern LEAGUE* home_league;
extern LEAGUE* road_league;

// Releases every record of the game that exists and clears each
// reference: the loaded players, the paths, both batting orders, the
// bases, the status, decision and reconstruction records, the league and
// team records, the option records, the team totals, the game date text,
// both lists of pitchers used, both team indexes and the computer
// managers.  Safe to call when nothing is loaded.
void free_game_data();
