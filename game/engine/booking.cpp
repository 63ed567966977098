// Outs, at-bats and hits.

#include "game/engine/booking.h"

#include "common/records/gamestate.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"

namespace {

// A position outside 1..9, an empty slot or a player without a block gives null, and callers book
// nothing for him.
FSTATS* fielder_block(int position) {
    if (position < 1 || position > 9) return nullptr;
    LINEUP* slot = fielders[position];
    return slot && slot->player ? slot->player->fstats : nullptr;
}

}  // namespace

bool runner_on(int base) { return Base[base] && Base[base]->player != nullptr; }
bool bases_empty() { return !runner_on(1) && !runner_on(2) && !runner_on(3); }
bool bases_loaded() { return runner_on(1) && runner_on(2) && runner_on(3); }

void record_out(int position) {
    ++status->outs;
    ++errinfo->shadow_outs;
    ++status->play_outs;
    if (pitcher_now_pitching && pitcher_now_pitching->player && pitcher_now_pitching->player->pstats)
        ++pitcher_now_pitching->player->pstats->outs();
    // The putout goes to the named position. A position such as 0 credits nobody, yet the out
    // itself still counts.
    if (FSTATS* block = fielder_block(position)) {
        ++block->po();
        status->handled[position] = 1;
    }
    // Every fielder with a block is charged the out as time in the field, whoever made the putout.
    for (int pos = 1; pos <= 9; ++pos)
        if (FSTATS* block = fielder_block(pos)) ++block->outs();
}

// Call this before any runner moves: the situation counts come from the bases as they stand now,
// and the flags record them for unbook_at_bat.
void book_at_bat() {
    STATS* batter = check_batter_stats(current_batter);
    PSTATS* pitcher = check_pitcher_stats(pitcher_now_pitching);
    ++batter->ab();
    ++pitcher->bf();
    ++pitcher->ab();
    if (status->pinch_hitter) ++batter->phab();
    if (status->hit_and_run) ++batter->abhr();
    if (bases_empty()) {
        // The other two flags may keep old values, because unbook_at_bat returns on this one
        // before it reads them.
        status->runners_on_flag = 0;
        return;
    }
    ++batter->abro();
    ++pitcher->abro();
    status->runners_on_flag = 1;
    if (!runner_on(2) && !runner_on(3)) {
        status->scoring_position_flag = 0;
        status->bases_loaded_flag = 0;
        return;
    }
    ++batter->absp();
    ++pitcher->absp();
    status->scoring_position_flag = 1;
    if (bases_loaded()) {
        ++batter->abbl();
        status->bases_loaded_flag = 1;
    } else {
        status->bases_loaded_flag = 0;
    }
}

// Reverses book_at_bat by the stored flags rather than the bases, since the runners may have moved
// in between. The batter faced stays on the pitcher's line.
void unbook_at_bat() {
    STATS* batter = check_batter_stats(current_batter);
    PSTATS* pitcher = check_pitcher_stats(pitcher_now_pitching);
    --batter->ab();
    --pitcher->ab();
    if (status->pinch_hitter) --batter->phab();
    if (status->hit_and_run) --batter->abhr();
    if (!status->runners_on_flag) return;
    --batter->abro();
    --pitcher->abro();
    if (!status->scoring_position_flag) return;
    --batter->absp();
    --pitcher->absp();
    if (status->bases_loaded_flag) --batter->abbl();
}

// The bases are read live here, so the hit must be booked before the runners advance.
void book_hit() {
    STATS* batter = check_batter_stats(current_batter);
    PSTATS* pitcher = check_pitcher_stats(pitcher_now_pitching);
    ++batter->h();
    ++pitcher->h();
    bool first_hit = false;
    if (batting_team_totals) {
        ++batting_team_totals->h();
        // Tested straight after the increment, so it holds for the team's first hit alone. It is
        // announced from the fifth inning on.
        first_hit = batting_team_totals->h() == 1;
    }
    ++status->half_hits;
    if (!bases_empty()) {
        ++batter->hro();
        ++pitcher->hro();
        if (runner_on(2) || runner_on(3)) {
            ++batter->hsp();
            ++pitcher->hsp();
            if (bases_loaded()) ++batter->hbl();
        }
    }
    if (status->hit_and_run) ++batter->hhr();
    if (status->pinch_hitter) ++batter->ph();
    if (first_hit && status->inning > 4) tell("There goes the no-hitter");
}
