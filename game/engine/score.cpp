/*
 * Tests how close the game is, counting half_runs but not play_runs: 5 against 3 plus 1 is within
 * 1.
 */
#include "game/engine/score.h"

#include <cstdlib>

#include "common/records/gamestate.h"

bool is_score_within(int margin) {
    const bool home_bats = status->half == kHalfBottom;
    const int fielding = home_bats ? status->road_runs : status->home_runs;
    const int batting = (home_bats ? status->home_runs : status->road_runs) + status->half_runs;
    return std::abs(fielding - batting) <= margin;
}
