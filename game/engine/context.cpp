/*
 * Holds the game-wide pointers the engine shares and turns them, with the STATUS half and the
 * fielders array, into names and players. The half decides which team record a manager query
 * reads, so the same call gives another name once the sides change. An absent record comes out as
 * an empty string.
 */
#include "game/engine/context.h"

#include <cstring>

#include "common/records/gamestate.h"
#include "common/records/league.h"

const TEAM* home_team_facts = nullptr;
const TEAM* road_team_facts = nullptr;
WINDOW* trace_window = nullptr;
const char* home_team_abbreviation = nullptr;
const char* road_team_abbreviation = nullptr;

namespace {

// A text field of a team record: it holds no terminator when full.
template <std::size_t N>
std::string field_text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The home team bats in the bottom half, so the road team fields then. Without a STATUS the top
// half is assumed.
const TEAM* fielding_team() { return status && status->half == kHalfBottom ? road_team_facts : home_team_facts; }
const TEAM* batting_team() { return status && status->half == kHalfBottom ? home_team_facts : road_team_facts; }

}  // namespace

std::string fielding_manager_name() {
    const TEAM* team = fielding_team();
    return team ? field_text(team->manager) : std::string();
}

std::string batting_manager_name() {
    const TEAM* team = batting_team();
    return team ? field_text(team->manager) : std::string();
}

std::string home_nickname() { return home_team_facts ? field_text(home_team_facts->nickname) : std::string(); }

PLAYER* fielder_player(int position) {
    LINEUP* slot = position >= 1 && position <= 9 ? fielders[position] : nullptr;
    return slot ? slot->player : nullptr;
}
