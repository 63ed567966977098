// The program's start-up load: the option records, the program and path
// table and the paths of both leagues and both teams, held as the
// program's current ones.
#pragma once

#include <string>

#include "common/records/league.h"
#include "common/records/options.h"
#include "common/records/paths.h"

// The program's current records (envflags.h holds `envflags`); set by
// load_option_files.
extern FLAGS* current_flags;
extern SERIES* current_series;
extern LEAGUEPATHS home_league_paths;
extern LEAGUEPATHS road_league_paths;
extern TEAMPATHS home_team_paths;
extern TEAMPATHS road_team_paths;
extern std::string cwd_text;      // the current directory text; "" for the root
extern PROGPATHS program_table;   // built by build_program_table
extern std::string players_path;  // {cwd}\players

// The series-option hooks a program supplies: the first runs one pass of
// its series screen and returns non-zero when the user is done, the second
// writes the series record when it changed.  Without them the first
// returns 1 at once and the second does nothing.  Null installs that
// default.  Returns the pair it replaced.
using EditSeriesHook = int (*)();
using SaveSeriesHook = void (*)();
struct SeriesHooks {
    EditSeriesHook edit;
    SaveSeriesHook save;
};
SeriesHooks set_series_hooks(EditSeriesHook edit, SaveSeriesHook save);

// Reads the current directory text and builds the table from it and the
// current series record (when there is one).  False, with the text and
// the table empty, when the directory cannot be named as a DOS path.
bool build_program_table();
void free_program_table();

// Loads environ.opt, builds the table and the players path, loads
// series.opt (running the series hooks while it is missing), rebuilds the
// table, builds both leagues' and teams' paths and merges the game options.
// Returns 0 when the current directory or a name of the series record
// cannot be used, with the message that says so in `problem` (when given;
// the caller shows it); then no league or team has paths.  Else 1, with
// `problem` empty.  Shows nothing itself.
int load_option_files(std::string* problem = nullptr);
