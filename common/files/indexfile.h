// Team index files on disk.
#pragma once

#include <span>

#include "common/records/league.h"
#include "common/records/paths.h"
#include "common/records/teamindex.h"

// A new array of the league's roster size, zero-filled, then filled from
// the team's index file.  A file that does not open shows "*** Error
// opening index for team: %s" and leaves every entry empty.  An array
// that cannot be allocated ends the program as a record does (recalloc.h).
// Free the array with free_team_index.
IDXENTRY* load_team_index(const LEAGUE& league, const TEAMPATHS& paths);
void free_team_index(IDXENTRY* entries);

// Fills the caller's array from the team's index file, at most as many
// entries as it has places; the number read (0 when the file does not
// open).
int read_team_index(std::span<IDXENTRY> entries, const TEAMPATHS& paths);

// Writes the league's roster size of entries as they are held.  A failure
// shows "*** Error opening index for team: %s" and what failed, leaves the
// old file, and returns false.
bool save_team_index(const IDXENTRY* entries, const TEAMPATHS& paths, const LEAGUE& league);
