// The program and path table, the extension table, and the paths of the
// leagues, the teams and the player data files.  Every path begins with
// the current directory text and uses single backslashes; a name that
// fails the name check (names.h) gets no path, so such a path stays empty
// and opens as a missing file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/records/options.h"

// The message a program shows when it cannot use its current directory
// (it cannot be read, or its name holds a backslash).
extern const char* const cwd_refused_message;

// Slots of the program and path table.
enum ProgSlot {
    PROG_STG = 0,       // the current series' game statistics file
    PROG_PICKWELL = 1,  // the league and roster program (not delivered)
    PROG_GXFILEVW = 2,
    PROG_GXV30 = 3,
    PROG_KELVANE = 4,
    PROG_UNSET = 5,     // never set
    PROG_OSTRAND = 6,   // the front-end menu program (not delivered)
    PROG_PBP = 7,       // the current game's play-by-play script
    PROG_GXOPTS = 8,
    PROG_LEDGIN = 9,
    PROG_CADDEL = 10,   // the manager-building program (never started)
    PROG_GXSCHED = 11,
    PROG_SLOTS = 12,
};

struct PROGPATHS {
    std::array<std::string, PROG_SLOTS> path;
};

// The table for the current directory text and the series record; a
// series identifier or game letter that fails the name check counts as
// empty (so the .STG path is {cwd}\.STG and the .PBP path {cwd}\.PBP).
// Without a series record both are empty.
PROGPATHS make_program_table(std::string_view cwd, const SERIES* series);

// File extensions by index; modules name an extension by its index.
enum FileExt {
    EXT_DAT = 0, EXT_TM, EXT_IDX, EXT_LG, EXT_LNP, EXT_STG, EXT_STS, EXT_STY, EXT_STC, EXT_SCO,
    EXT_LST, EXT_BAK, EXT_RPF, EXT_RPC, EXT_SCH, EXT_LGB, EXT_LGP, EXT_LGF, EXT_LGG, EXT_LGL,
    EXT_DOC, EXT_OPT, EXT_KEY, EXT_ROT, EXT_DEP, EXT_TND, EXT_MGR, EXT_AMS, EXT_PBP, EXT_MEX,
    EXT_COUNT,
};
extern const char* const file_extensions[EXT_COUNT];

// A league's paths.  All empty until built, and after a refused name.
struct LEAGUEPATHS {
    std::string name;     // the league's short name
    std::string dir;      // {cwd}\{league}
    std::string lg;       // {cwd}\{league}.LG
    std::string idx;      // {cwd}\{league}\{league}.IDX
    std::string opt;      // {cwd}\{league}\BASEBALL.OPT
    std::string teams;    // {cwd}\{league}\teams
    std::string lineups;  // {cwd}\{league}\lineups
    std::string stats;    // {cwd}\{league}\stats
};

// A team's paths within its league's teams directory.
struct TEAMPATHS {
    std::string abbr;  // the team's abbreviation
    std::string tm;    // {teams}\{abbr}.TM
    std::string idx;   // {teams}\{abbr}.IDX
    std::string opt;   // {teams}\{abbr}.OPT
    std::string dir;   // {teams}\{abbr}
};

// Fills the seven paths from the current directory text and `name`;
// returns false and leaves them empty when the name fails the check.
bool build_league_paths(std::string_view cwd, LEAGUEPATHS& league);

// Fills the four paths from the league's teams path and `abbr`; returns
// false and leaves them empty when the abbreviation fails the check or
// the league has no paths.
bool build_team_paths(const LEAGUEPATHS& league, TEAMPATHS& team);

// Empty the name or abbreviation and every path; a null record is ignored.
void free_league_paths(LEAGUEPATHS* league);
void free_team_paths(TEAMPATHS* team);

// {cwd}\players
std::string make_players_path(std::string_view cwd);

// The league's player data file: {players}\{short name}.DAT; empty when
// the short name fails the check.
std::string league_data_path(std::string_view players, std::string_view short_name);

// A series' statistics file: {stats}\{series}.STS; empty when the series
// identifier fails the check or the league has no paths.
std::string series_stats_path(const LEAGUEPATHS& league, std::string_view series_id);
