/*
 * Closes a half inning and sets up the next one, or ends the game. end_half_inning drives the
 * work: it credits the runners left on base, narrates the half, clears the bases, closes the
 * scoresheet cells and then lets change_sides book the runs and exchange the teams. The steps
 * share the global status, current_batter, fielders and pitcher_now_pitching, so their order is
 * fixed: whatever concerns the finished half must come before change_sides, and whatever concerns
 * the next half after it. The result is 1 when the game is over and 0 when play goes on.
 */
#include "game/control/halfinning.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/records/league.h"
#include "common/screen/window.h"
#include "game/control/alerts.h"
#include "game/control/game_teams.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"

namespace {

// Indexed by the number itself, 0 to 36, the range number_word tests before using it.
constexpr const char* kNumberWords[37] = {
    "no",           "one",          "two",          "three",        "four",        "five",
    "six",          "seven",        "eight",        "nine",         "ten",         "eleven",
    "twelve",       "thirteen",     "fourteen",     "fifteen",      "sixteen",     "seventeen",
    "eighteen",     "nineteen",     "twenty",       "twenty-one",   "twenty-two",  "twenty-three",
    "twenty-four",  "twenty-five",  "twenty-six",   "twenty-seven", "twenty-eight", "twenty-nine",
    "thirty",       "thirty-one",   "thirty-two",   "thirty-three", "thirty-four", "thirty-five",
    "thirty-six",
};

constexpr const char* kLeftOnBase[4] = {"nobody", "one man", "two men", "three men"};

// Looks at bases 1 to 3 only, so the result always fits the four entries of kLeftOnBase.
int occupied_bases() {
    int n = 0;
    for (int b = 1; b <= 3; ++b)
        if (Base[b]->player) ++n;
    return n;
}

// Each result ends in a blank because say_team sets the score directly behind it, as in "the
// visitors 3".
std::string team_name(bool home) {
    std::string city = team_city(home ? home_team_record : road_team_record);
    if (city.empty()) return home ? "the home team " : "the visitors ";
    return city + " ";
}

void say_team(bool home, int runs) { tell_nodelay("%s%d", team_name(home).c_str(), runs); }

// On a tie the visitors are named first.
void say_leader_first(int home_score, int road_score) {
    if (home_score > road_score) {
        say_team(true, home_score);
        say_team(false, road_score);
    } else {
        say_team(false, road_score);
        say_team(true, home_score);
    }
}

// Walks the ring of the side that has just batted, so it must run before change_sides. A sheet
// ending in ']' or '|' is closed already, one ending in '}' gets '=', and all others, even an
// empty one, get '|'. Slots in state 1 are left alone.
void close_cells() {
    LINEUP* start = current_batter;
    LINEUP* slot = start;
    do {
        if (slot->state != 1) {
            std::size_t n = strnlen(slot->scoresheet, kScoresheetSize);
            char last = n ? slot->scoresheet[n - 1] : '\0';
            if (last != ']' && last != '|') append_lineup_scoresheet(slot, last == '}' ? "=" : "|");
        }
        slot = slot->next;
    } while (slot != start);
}

// Stores the side leaving the field and brings on the other in one pass; each entry is saved
// before it is overwritten. Entry 0 is not touched.
void swap_fielders(LINEUP** save_into, LINEUP** take_from) {
    for (int i = 1; i < kFielderEntries; ++i) {
        save_into[i] = fielders[i];
        fielders[i] = take_from[i];
    }
}

void change_sides() {
    // Remembered before the half is switched; the runs must be booked under the old half and the
    // old inning.
    const bool home_batted = status->half == kHalfBottom;
    book_inning_runs(status, home_batted, status->inning, status->half_runs);
    if (home_batted) {
        // The inning rises only after the home side has batted, so a top and its bottom share one
        // number.
        status->inning = static_cast<std::uint8_t>(status->inning + 1);
        if (status->inning > 9) status->extra_innings = 1;
        status->half = kHalfTop;
        // The ring keeps the place in the batting order until this side bats again.
        home_batting_ring = current_batter;
        current_batter = road_batting_ring;
        batting_team_totals = road_batting_totals;
        batting_team_index = road_team_index;
        // A pitcher who has faced fewer than two batters counts as entering in the inning he
        // pitches next. The number has been raised already here, while the other branch has to add
        // 1. This must precede the exchange of pitchers below.
        if (pitching_total(pitcher_now_pitching->player, [](const PSTATS& b) { return int(b.bf()); }) < 2) pitcher_now_pitching->inning_entered = status->inning;
        road_current_pitcher = pitcher_now_pitching;
        pitcher_now_pitching = home_current_pitcher;
        fielding_team_totals = home_fielding_totals;
        fielding_team_index = home_team_index;
        if (envflags) {
            decision->fielding_mode = envflags->home_manager();
            decision->batting_mode = envflags->road_manager();
        }
        swap_fielders(road_saved_fielders, home_saved_fielders);
        // Seen from the side coming to bat: with the road team ahead 5 to 3 it is 2, and behind 3
        // to 5 it is -2.
        status->start_lead = static_cast<std::int8_t>(status->road_runs - status->home_runs);
    } else {
        status->half = kHalfBottom;
        road_batting_ring = current_batter;
        current_batter = home_batting_ring;
        batting_team_totals = home_batting_totals;
        batting_team_index = home_team_index;
        if (pitching_total(pitcher_now_pitching->player, [](const PSTATS& b) { return int(b.bf()); }) < 2)
            pitcher_now_pitching->inning_entered = static_cast<std::uint8_t>(status->inning + 1);
        home_current_pitcher = pitcher_now_pitching;
        pitcher_now_pitching = road_current_pitcher;
        fielding_team_totals = road_fielding_totals;
        fielding_team_index = road_team_index;
        if (envflags) {
            decision->fielding_mode = envflags->road_manager();
            decision->batting_mode = envflags->home_manager();
        }
        swap_fielders(home_saved_fielders, road_saved_fielders);
        status->start_lead = static_cast<std::int8_t>(status->home_runs - status->road_runs);
    }
    if (pitcher_now_pitching->condition == 1 || pitcher_now_pitching->condition == 2)
        pitcher_now_pitching->condition = 5;
}

}  // namespace

// Numbers outside the table are written into one static buffer, so such a result holds only until
// the next call of that kind.
const char* number_word(int n) {
    if (n >= 0 && n <= 36) return kNumberWords[n];
    static char digits[12];
    std::snprintf(digits, sizeof digits, "%d", n);
    return digits;
}

// Expects the inning and half after the change of sides, so a top half means the inning before was
// the last one played. The board repeats every nine innings, three characters each: the top of the
// 10th gives inning 9 and column 25, the top of the 11th gives inning 10 and column 1.
int last_inning_column(int inning, int half) {
    int c = (inning - (half == kHalfTop ? 1 : 0)) % 9;
    if (c == 0) c = 9;
    return 3 * (c - 1) + 1;
}

void narrate_inning_summary() {
    // Nothing has been played in inning 0, the state in which the first change of sides takes
    // place.
    if (status->inning == 0) return;
    if (screen_output) {
        WINDOW* play = open_window(10, 7, 60, 16, 1);
        const bool top = status->half == kHalfTop;
        const int runs = status->half_runs;
        tell_nodelay("%s", top ? "For the visitors: " : "For the home team: ");
        tell_nodelay("...%s run%s", number_word(runs), runs == 1 ? "" : "s");
        if (status->half_earned_runs < runs) {
            if (runs > 1) {
                if (status->half_earned_runs > 0) tell_nodelay("...%s earned", number_word(status->half_earned_runs));
                else tell_nodelay("%s", d(2) == 1 ? "...all unearned" : "...none earned");
            } else {
                tell_nodelay("%s", "...it's unearned");
            }
        }
        tell_nodelay("...%s hit%s", number_word(status->half_hits), status->half_hits == 1 ? "" : "s");
        tell_nodelay("...%s error%s", number_word(status->half_errors), status->half_errors == 1 ? "" : "s");
        tell_nodelay("...and %s left on base", kLeftOnBase[occupied_bases()]);
        // The runs of this half are not in the totals until change_sides books them: 2 road runs
        // and 3 in this top half are announced as 5.
        const int home_score = status->home_runs + (top ? 0 : runs);
        const int road_score = status->road_runs + (top ? runs : 0);
        if (top && status->inning == 1) {
            tell_nodelay("%s", "After a half inning, the score is");
            say_team(false, road_score);
            std::string city = team_city(home_team_record);
            if (city.empty()) tell_nodelay("%s", "the home team coming up to bat");
            else tell_nodelay("%s coming up to bat", city.c_str());
        } else if (top) {
            // With the home side ahead after the top of the ninth or later the game is over, so no
            // score between innings is read out.
            if (!(status->inning > 8 && home_score > road_score)) {
                // After the top of the 7th this reads "After six and a half".
                tell_nodelay("After %s and a half, the score is", number_word(status->inning - 1));
                say_leader_first(home_score, road_score);
            }
        } else if (!(status->inning > 8 && road_score > home_score)) {
            tell_nodelay("After %s, the score is", number_word(status->inning));
            say_leader_first(home_score, road_score);
        }
        wait_for_enter();
        close_window(play);
    }
    // Cleared in silent games too. half_runs is left alone because change_sides and the line score
    // still need it.
    status->half_hits = 0;
    status->half_errors = 0;
    status->half_earned_runs = 0;
}

std::int16_t end_half_inning() {
    // Counted before clear_base empties the bases; all the runners are charged to the last batter.
    const int left = occupied_bases();
    if (current_batter && current_batter->player && current_batter->player->stats_vs_right)
        current_batter->player->stats_vs_right->lob() =
            static_cast<std::uint8_t>(current_batter->player->stats_vs_right->lob() + left);
    narrate_inning_summary();
    // fielders still holds the side that was in the field, so its positioning for places 3 to 9 is
    // reset before the teams change.
    for (int pos = 3; pos <= 9; ++pos) {
        LINEUP* f = fielders[pos];
        if (f && f->player && f->player->defenses[pos]) f->player->defenses[pos]->positioning() = 0;
    }
    status->outs = 0;
    for (int b = 1; b <= 3; ++b) clear_base(b);
    Base[0]->advance_decision = 0;
    if (status->at_bat_continues) {
        // The batter did not finish his turn, so the order goes back to the previous slot not in
        // state 1. The next step forward then brings the same man up again when his side returns.
        do current_batter = current_batter->prev;
        while (current_batter->state == 1);
        status->at_bat_continues = 0;
    }
    close_cells();
    errinfo->shadow_outs = 0;
    errinfo->shadow_runners.clear();
    errinfo->shadow_pitchers.clear();
    errinfo->shadow_count = 0;
    change_sides();
    while (current_batter->state == 1) current_batter = current_batter->next;
    // Needs the booked runs and the current pitchers, both of which change_sides has just updated.
    if (status->home_runs == status->road_runs) {
        status->road_pitcher_of_record = road_current_pitcher->player;
        status->home_pitcher_of_record = home_current_pitcher->player;
    }
    // The half is already the coming one. Inning 9, bottom, with the home side ahead means the
    // last bottom half need not be played; inning 10, top, with the road side ahead means nine
    // full innings are over.
    const bool over = (status->inning > 8 && status->half == kHalfBottom && status->home_runs > status->road_runs) ||
                      (status->inning > 9 && status->half == kHalfTop && status->road_runs > status->home_runs);
    if (!over) {
        // Reset only when play goes on, since the final line score below still reads it.
        status->half_runs = 0;
        status->fatigue_count = 0;
        status->play_runs = 0;
        status->play_rbi = 0;
        status->pinch_hitter = 0;
        status->caught_stretching = 0;
        status->throw_made = 0;
        status->half_walks = 0;
        status->mound_visit_made = 0;
        status->full_batter_intro = 1;
        status->consecutive_reached = 0;
        // From the 10th inning on the pitcher about to work starts with an endurance of at least
        // 3, set before the fatigue check.
        if (status->inning > 9 && pitcher_now_pitching->endurance < 3) pitcher_now_pitching->endurance = 3;
        check_pitcher_fatigue();
        if (pitcher_now_pitching->condition > 2) show_fatigue_notice(2);
        show_pitcher_stat_line();
        show_fielders();
        show_status_window();
        show_linescore();
        return 0;
    }
    // Switched on so that the last cells are written even in a silent game, then put back.
    const std::int16_t was_on = screen_output;
    screen_output = 1;
    const bool home_leads = status->home_runs > status->road_runs;
    const int column = last_inning_column(status->inning, status->half);
    // The home side did not bat in its last half, so its row shows X and the runs of the top half
    // just ended go to the road row. Otherwise they belong to the home row.
    if (home_leads && (status->half_runs == 0 || status->half == kHalfBottom)) {
        write_line_score_cell(2, column, " X ");
        write_line_score_cell(1, column, status->half_runs);
    } else {
        write_line_score_cell(2, column, status->half_runs);
    }
    screen_output = was_on;
    return 1;
}
