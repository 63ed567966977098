#include "game/engine/context.h"

const char* home_team_nickname = nullptr;
WINDOW* trace_window = nullptr;
