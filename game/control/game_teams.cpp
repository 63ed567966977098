/*
 * Holds the two team records and names the batting or fielding team's city: the road team bats in
 * the top half.
 */
#include "game/control/game_teams.h"

#include <cstring>
#include <string>

#include "common/records/gamestate.h"
#include "common/records/league.h"

TEAM* home_team_record = nullptr;
TEAM* road_team_record = nullptr;

const char* team_city(const TEAM* team) {
    if (team == nullptr) return "";
    // The field holds no terminator when full.
    static thread_local std::string text;
    // The buffer is shared by later calls on this thread, so copy one city before asking for
    // another.
    text.assign(team->city, strnlen(team->city, sizeof team->city));
    return text.c_str();
}

const char* fielding_team_city() {
    return team_city(status->half == kHalfTop ? home_team_record : road_team_record);
}

const char* batting_team_city() {
    return team_city(status->half == kHalfTop ? road_team_record : home_team_record);
}
