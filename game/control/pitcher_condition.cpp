/*
 * Decides when the pitcher now pitching fades, tires or has to leave, and tells the player about
 * it. The points from the fatigue table and its bonuses are weighed against status->fatigue_count,
 * which after_play raises by the runs of each play; once the points no longer exceed it and his
 * relief allowance is used up, his condition starts to climb. The step into fading opens a notice.
 * Separately, must_remove_pitcher judges a pitcher by runs and batters reached, and
 * show_pitcher_status reports whether play must wait for a replacement.
 */
#include "game/control/pitcher_condition.h"

#include <algorithm>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "game/control/ingame_calls.h"
#include "game/control/alerts.h"
#include "game/control/game_teams.h"
#include "common/files/playerlist.h"
#include "game/engine/tell.h"

namespace {

// Rows are endurance 1 to 10, columns the innings since he entered. An entry is the fatigue count
// at which he begins to tire: endurance 5 after four innings gives 5, so a count of 4 leaves him
// fresh and a count of 5 does not.
constexpr std::int8_t kFatigue[10][10] = {
    {9, 1, -1, -1, -1, -1, -1, -1, -1, -1},
    {9, 7, 1, -1, -1, -1, -1, -1, -1, -1},
    {9, 7, 4, 2, 1, -1, -1, -1, -1, -1},
    {99, 9, 7, 5, 2, 1, -1, -1, -1, -1},
    {99, 99, 99, 9, 5, 4, 1, -1, -1, -1},
    {99, 99, 99, 99, 9, 6, 4, 2, 1, -1},
    {99, 99, 99, 99, 99, 9, 5, 4, 1, -1},
    {99, 99, 99, 99, 99, 99, 9, 6, 2, 1},
    {99, 99, 99, 99, 99, 99, 99, 9, 4, 2},
    {99, 99, 99, 99, 99, 99, 99, 9, 5, 2},
};

// A missing player or facts record gives 0, which the tests below treat as a season under 75.
int season(const PITCHER* p) {
    return p && p->player && p->player->facts ? p->player->facts->season() : 0;
}

bool is_starter(const PITCHER* p) { return p && (p == home_starter || p == road_starter); }

// The sums go through pitching_total instead of player->pstats, because bring_up_next_batter
// switches that pointer between the left and right split with each batter.
int sum_gs(const PITCHER* p) { return pitching_total(p->player, [](const PSTATS& b) { return int(b.gs()); }); }
int sum_h(const PITCHER* p) { return pitching_total(p->player, [](const PSTATS& b) { return int(b.h()); }); }
int sum_bf(const PITCHER* p) { return pitching_total(p->player, [](const PSTATS& b) { return int(b.bf()); }); }
int sum_r(const PITCHER* p) { return pitching_total(p->player, [](const PSTATS& b) { return int(b.r()); }); }

// Endurance 0 has to be caught here, since the clamp in fatigue_table would turn it into endurance
// 1. Example: endurance 6, entered in the 1st, now the 7th, is six innings and 4 points.
int table_points(const PITCHER* p, int inning) {
    if (p->endurance == 0) return 1;
    return fatigue_table(p->endurance, inning - p->inning_entered);
}

// The shutout bonus of a starter while the other side has no run.
int shutout_bonus(const PITCHER* judged) {
    // Only booked runs count. Runs of the half in progress are still in half_runs and do not end
    // the bonus yet.
    int bonus = 0;
    if (judged == home_starter && status->road_runs == 0) bonus += 2;
    if (judged == road_starter && status->home_runs == 0) bonus += 2;
    return bonus;
}

// The same test by which after_play ends the game. half_runs is added because the runs of this
// half are not yet part of home_runs.
bool home_leads_late() {
    return status->half == kHalfBottom && status->inning >= 9 &&
           status->home_runs + status->half_runs > status->road_runs;
}

const char* last_name(const PITCHER* p) {
    return player_last_name(p ? p->player : nullptr);
}

}  // namespace

std::int8_t fatigue_table(int endurance, int innings) {
    // Both clamps keep the index inside the table: fatigue_table(5, 12) reads the last column of
    // row 5 and gives -1.
    endurance = std::clamp(endurance, 1, 10);
    innings = std::clamp(innings, 0, 9);
    return kFatigue[endurance - 1][innings];
}

// The order matters. The no-hit floor can lift a spent starter above 0, and only points above 0
// earn the shutout bonus. Example: table -1 and fatigue count 1 give a floor of 2, and a shutout
// makes it 4. A condition above 2 overrides all of it.
int compute_current_pitcher_condition() {
    PITCHER* p = pitcher_now_pitching;
    int points = table_points(p, status->inning);
    if (p->endurance != 0 && is_starter(p) && season(p) < 75) points += 4;
    if (points <= 0 && sum_gs(p) != 0 && sum_h(p) == 0) points = std::max(points, 3 - status->fatigue_count);
    if (points > 0 && (status->inning < 10 || season(p) < 105)) points += shutout_bonus(p);
    if (p->condition > 2) return -1;
    return points;
}

// The table points come from p, so another pitcher can be judged for a coming inning, while the
// season, no-hit and shutout tests use the pitcher on the mound. Here any condition but 0 gives
// -1, not just one above 2.
int compute_pitcher_condition(PITCHER* p, int inning) {
    if (p->condition != 0) return -1;
    PITCHER* now = pitcher_now_pitching;
    int points = table_points(p, inning);
    if (is_starter(now) && season(now) < 75) points += 4;
    if (points <= 0 && is_starter(now) && sum_h(now) == 0) points = std::max(points, 3 - status->fatigue_count);
    if (points > 0 && (inning < 10 || season(now) < 105)) points += shutout_bonus(now);
    return points;
}

std::int16_t must_remove_pitcher() {
    PITCHER* p = pitcher_now_pitching;
    int limit = 8;
    if (season(p) < 75 || season(p) > 118) limit = 10;
    // Comes after the season test so that it wins: in the first two innings 7 runs are enough,
    // whatever the season.
    if (status->inning < 3) limit = 7;
    // More than 7 means the eighth batter in a row to reach; count_consecutive_reached keeps that
    // number.
    bool hit_hard = sum_r(p) >= limit || status->consecutive_reached > 7;
    return hit_hard && !status->extra_innings ? 1 : 0;
}

void check_pitcher_fatigue() {
    PITCHER* p = pitcher_now_pitching;
    if (p->condition > 2 || home_leads_late()) return;
    // Once the condition is not 0, each call moves it up by one. A fading pitcher (1) is therefore
    // tired (3) two calls later, and a condition of -1 comes back to 0. Only one still below -2
    // after the step goes on to the tests below.
    if (p->condition != 0) {
        p->condition = static_cast<std::int8_t>(p->condition + 1);
        if (p->condition >= -2) return;
    }
    const FACTS* facts = p->player->facts;
    // Two marks skip the fading step and set 3 at once: one for a starter in the 9th who has
    // allowed a hit, the other for a pitcher outside a save situation from the inning after he
    // entered.
    if (status->inning < 10) {
        bool started_and_hit = sum_gs(p) != 0 && sum_h(p) != 0;
        if ((facts->marks() & kMarkEnduranceB) && status->inning > 8 && started_and_hit) p->condition = 3;
        if ((facts->marks() & kMarkReliefB) && p->save_situation == 0 && p->inning_entered < status->inning)
            p->condition = 3;
        if (p->condition > 2) return;
    }
    int points = compute_current_pitcher_condition();
    if (points > status->fatigue_count) return;
    int bf = sum_bf(p);
    int relief = facts->relief();
    // Equality is the last stage before fading: with relief 10 the warning comes at 10 batters
    // faced, and at 11 the code below sets the condition.
    if (relief == bf) {
        char line[64];
        std::snprintf(line, sizeof line, "%.20s will require rest", last_name(p));
        show_alert(25, 10, 30, 2, line, "with next base runner");
    }
    if (relief >= bf) {
        // Set to 1 and not 0, because a pitcher of endurance 0 has 1 point: at 0 he would pass the
        // points test above and his batters faced would not be looked at.
        status->fatigue_count = 1;
        return;
    }
    p->condition = 1;
    if (p->endurance == 0) p->needs_rest = 1;
    show_fatigue_notice(1);
}

void show_fatigue_notice(int kind) {
    if (!screen_output || home_leads_late()) return;
    WINDOW* box = open_alert_window(25, 10, 30, 2, 1);
    tell_nodelay(kind == 1 ? "%s is fading" : "%s is tired", last_name(pitcher_now_pitching));
    print_window(0, "%s", "<F10> to clear this message");
    // computer_manages_both is a pointer that may be null, so it is tested before the call. With a
    // human manager only F10 or Esc ends the wait.
    if (computer_manages_both && computer_manages_both()) {
        wait_for_enter();
    } else {
        for (;;) {
            std::int16_t key = read_key(0);
            if (key == KEY_F10 || key == KEY_ESC) break;
        }
    }
    close_alert_window(box);
}

// run_play_step repeats this call until it returns 0, so a forced change must really alter the
// pitcher or clear the reason. With show_only set the tests for a forced change are skipped and
// the result is 0.
std::int16_t show_pitcher_status(int show_only) {
    PITCHER* p = pitcher_now_pitching;
    if (!show_only) {
        LINEUP* slot = p->player->slot;
        char line[64];
        // Signalled from the bullpen (condition 99), or his slot is out of
        // the game: the change is forced.
        if (p->condition == kConditionRemoved || (slot && (slot->state == 1 || slot->state == 2))) {
            std::snprintf(line, sizeof line, "%.20s has been removed from the game", last_name(p));
            show_alert(15, 7, 50, 3, "You must replace your pitcher", line);
            return 1;
        }
        if (p->injured) {
            std::snprintf(line, sizeof line, "%.20s has been injured", last_name(p));
            show_alert(15, 7, 50, 3, "You must replace your pitcher", line);
            return 1;
        }
    }
    if (!screen_output) return 0;
    show_pitcher_panel();
    // Read before check_save_situation, which may change the field; the notice appears only when
    // the value differs, not on each call.
    std::uint8_t before = p->save_situation;
    if (status->inning >= 8) check_save_situation();
    if (p->save_situation != before) {
        char line[64];
        std::snprintf(line, sizeof line, "for %.30s", fielding_team_city());
        show_alert(15, 5, 50, 2,
              p->save_situation ? "The pitching situation has become critical "
                                : "The pitching situation is no longer critical ",
              line);
    }
    return 0;
}
