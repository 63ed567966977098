// Opening a league's data for loading: its information file and its
// player data file.
#pragma once

#include "common/records/league.h"
#include "common/records/paths.h"
#include "platform/dosfile.h"

// Reads the league information file into the league (a missing or refused
// file is reported and leaves the league as it was), then opens the
// league's player data file in the players directory.  A player data file
// that cannot be opened is reported and ends the program through the quit
// hook.  The caller closes the returned file after loading.
platform::BinaryFile open_league_data(const LEAGUEPATHS& paths, LEAGUE& league);
