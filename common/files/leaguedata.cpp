/*
 * Reads the league information before opening the player file, because that file's path is built
 * from the league's short name.
 */
#include "common/files/leaguedata.h"

#include <cstring>

#include "common/files/leaguefile.h"
#include "common/files/optionload.h"
#include "common/files/playerfile.h"

platform::BinaryFile open_league_data(const LEAGUEPATHS& paths, LEAGUE& league) {
    read_league_info(paths, league);
    // strnlen stops at 8 characters even if no zero ends the name.
    return open_player_file(league_data_path(players_path, std::string_view(league.short_name, strnlen(league.short_name, 8))));
}
