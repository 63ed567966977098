// Game facts the engine reads that live outside the state records.
#pragma once

#include <string>

struct PLAYER;
struct TEAM;
struct WINDOW;

// The two teams' records of the game, set by the game's load; null: none.
extern const TEAM* home_team_facts;
extern const TEAM* road_team_facts;
// The game screen's trace window; null: the current window.
extern WINDOW* trace_window;
// The teams' abbreviations (from the game's start); null: none.
extern const char* home_team_abbreviation;
extern const char* road_team_abbreviation;

// The manager's name of the team in the field or at bat ("" when the
// record is absent or its field empty).
std::string fielding_manager_name();
std::string batting_manager_name();
// The home team's nickname ("" when none).
std::string home_nickname();

// The player at fielding position 1..9; null for nobody or another number.
PLAYER* fielder_player(int position);
