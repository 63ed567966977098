// The two teams' records of the game in progress; null before the game
// start loads them.
#pragma once

struct TEAM;

extern TEAM* home_team_record;
extern TEAM* road_team_record;

// The team's city as the narration names it: "" when the record is absent.
const char* team_city(const TEAM* team);
const char* fielding_team_city();
const char* batting_team_city();
