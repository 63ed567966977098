// The league information file and the team files on disk.
#pragma once

#include "common/records/league.h"
#include "common/records/paths.h"
#include "platform/atomic.h"

// Reads the league's .LG file into the league.  A missing file shows
// "**** E1 Error opening league info file ****" in the current window; a
// refused one shows it and a line naming the file and the cause.  Either
// way the league keeps what it held and the result is false.
bool read_league_info(const LEAGUEPATHS& paths, LEAGUE& league);

// Fills the team from its .TM file; a missing file leaves it unchanged and
// is not reported.  True when the file was read.
bool read_team_file(TEAM& team, const TEAMPATHS& paths);

// Write the files whole (write_file_bytes), the name lines or every line
// ended by CR LF (crlf) or LF.
platform::FileResult write_league_file(const LEAGUEPATHS& paths, const LEAGUE& league, bool crlf);
platform::FileResult write_team_file(const TEAMPATHS& paths, const TEAM& team, bool crlf);
