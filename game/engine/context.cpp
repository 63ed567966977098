#include "game/engine/context.h"

const char* home_team_nickname = nullptr;
WINDOW* trace_window = nullptr;
const char* home_team_abbreviation = nullptr;
const char* road_team_abbreviation = nullptr;
