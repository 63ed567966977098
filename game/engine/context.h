// Game facts the engine reads that live outside the state records.
#pragma once

struct WINDOW;

// The home team's nickname (from its team file); null or empty: none.
extern const char* home_team_nickname;
// The game screen's trace window; null: the current window.
extern WINDOW* trace_window;
// The teams' abbreviations (from the game's start); null: none.
extern const char* home_team_abbreviation;
extern const char* road_team_abbreviation;
