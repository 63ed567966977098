// A started game with designated hitters, two relievers of the home team
// and a pinch hitter: the game's release leaves nothing behind (the
// sanitizer build checks for leaks).

#include <gtest/gtest.h>

#include <utility>

#include "common/files/playerlist.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/teamindex.h"
#include "game/control/gamedata.h"
#include "game/control/startpitcher.h"
#include "game/control/substitution.h"
#include "support/start_support.h"

namespace {

class SubstitutionRelease : public gxtest::SuiteTest {};

TEST_F(SubstitutionRelease, TheRelieversUnderTheDesignatedHitterAreFreed) {
    manager_.designated_hitter = true;
    gxtest::write_suite(dir_.path(), gxtest::Suite{});
    gxtest::fs::current_path(dir_.path());
    gxtest::run_start({});
    ASSERT_NE(home_league, nullptr);

    // The top of the first: the home team in the field.
    status->half = kHalfTop;
    status->inning = 1;
    for (int p = 0; p < kFielderEntries; ++p) fielders[p] = home_saved_fielders[p];
    pitcher_now_pitching = home_current_pitcher;
    current_batter = road_batting_ring;
    fielding_team_index = home_team_index;
    batting_team_index = road_team_index;
    ASSERT_EQ(fielders[10], home_batting_ring);

    for (int place : {1, 2}) {
        PITCHER* old = pitcher_now_pitching;
        LINEUP* lineup = bring_in_pitcher(*home_league, home_team_index, &home_team_index[place]);
        place_relief_pitcher(old, lineup);
        EXPECT_EQ(lineup->next, nullptr);
        EXPECT_STREQ(lineup->scoresheet, "[p .1]|");
    }
    EXPECT_EQ(home_starter->next->next, pitcher_now_pitching);
    pinch_hit(*road_league, &road_team_index[1], road_team_index);

    PlayerListHandle list = alloc_player_list();
    set_current_list(list.get());
    free_game_data();
    EXPECT_EQ(current_list, nullptr);
    EXPECT_TRUE(starting_pitcher_lineups().empty());
    EXPECT_EQ(home_starter, nullptr);
}

}  // namespace
