#include "common/records/player.h"
#include "game/engine/walks.h"

#include "common/records/gamestate.h"
#include "game/engine/booking.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"

namespace {

int walks_allowed(const PLAYER* pitcher) {
    int n = 0;
    for (const PSTATS* block : {pitcher->pstats_vs_left, pitcher->pstats_vs_right})
        if (block) n += block->walks();
    return n;
}

}  // namespace

void book_walk() {
    ++status->half_walks;
    tell_cont("%s walks", player_last_name(current_batter ? current_batter->player : nullptr));
    STATS* batting = check_batter_stats(current_batter);
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++pitching->bf();
    ++batting->walks();
    ++pitching->walks();
    PLAYER* pitcher = pitcher_now_pitching->player;
    tell_cont("walk number %d off %s", walks_allowed(pitcher), player_last_name(pitcher));
    if (!bases_empty()) force_runners_ahead(1);
    move_runner(kBaseBatter, 1, 1);
    ++status->fatigue_count;
    tell_tag("[W]");
}
