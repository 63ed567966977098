// The play routines of test games.

#include "support/test_plays.h"

#include <cstdio>
#include <utility>

#include "common/files/optionload.h"
#include "game/control/runner_instruction.h"
#include "game/engine/booking.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/control/play.h"
#include "game/engine/table.h"

namespace gxtest {

// Sets up and plays scripted games: card charts fix which result each row gives, a starting state
// stands just before the first inning, and routines in the engine table book each result. A chart
// is split by row, so 3 home run rows and 5 single rows make rows 0 to 2 home runs, 3 to 7 singles
// and the rest strikeouts. The routines work on the global batter, pitcher and bases, so the state
// must be in place before a play runs.
void set_chart(PLAYER* player, int home_run_rows, int single_rows) {
    for (int row = 0; row < kCardRows; ++row) {
        player->card->set_cell(7, row, 1);
        std::int16_t cell = row < home_run_rows                 ? kHomeRun
                            : row < home_run_rows + single_rows ? kSingle
                                                                : kStrikeout;
        player->card->set_cell(1, row, cell);
    }
}

void set_inning_zero(Team& home, Team& road, ENVFLAGS& env) {
    env = ENVFLAGS{};
    env.bytes[8] = 2;
    env.bytes[9] = 2;
    // The global keeps the address of the caller's record, which must therefore outlive the game
    // played on it.
    envflags = &env;
    current_flags = nullptr;
    decision->batting_mode = 2;
    decision->fielding_mode = 2;
    status->inning = 0;
    status->outs = 3;
    status->half = kHalfBottom;
    status->new_batter = 1;
    status->at_bat_continues = 0;
    // Each table entry holds the slot playing that position.
    for (int k = 1; k <= 9; ++k) {
        for (auto [team, saved] : {std::pair{&home, home_saved_fielders}, std::pair{&road, road_saved_fielders}}) {
            LINEUP* s = team->slot(k);
            // Positions outside 1 to 9, such as a designated hitter's 10, get no saved entry.
            if (s->position >= 1 && s->position <= 9) saved[s->position] = s;
        }
    }
    // The home side bats in the bottom half, so the road side is in the field, and the pitcher and
    // totals below follow the same choice.
    for (int p = 1; p <= 9; ++p) fielders[p] = road_saved_fielders[p];
    for (Team* t : {&home, &road}) {
        for (int k = 1; k <= 9; ++k) {
            LINEUP* s = t->slot(k);
            std::snprintf(s->scoresheet, kScoresheetSize, "[%2d]|", k);
        }
    }
    link_sides(home, road);
    // Both sides stand at slot 9, the end of the order, as if a full round had just batted.
    home_batting_ring = home.slot(9);
    road_batting_ring = road.slot(9);
    current_batter = home_batting_ring;
    Base[0]->player = road_batting_ring->player;
    pitcher_now_pitching = road_starter;
    batting_team_totals = home_batting_totals;
    fielding_team_totals = road_fielding_totals;
    status->home_pitcher_of_record = home_starter->player;
    status->road_pitcher_of_record = road_starter->player;
    for (PITCHER* p : {home_starter, road_starter}) {
        p->endurance = 10;
        p->player->pstats_vs_right->g() = 1;
        p->player->pstats_vs_right->gs() = 1;
    }
    forget_status_reference();
}

// Each routine holds its own copy of `after`, so the caller's object may go away; an empty
// function is allowed and skipped.
void install_test_plays(std::function<void()> after) {
    set_routine(Routine::narrate_before_pitch, [](int) {});
    set_routine(Routine::narrate_strikeout, [after](int) {
        book_at_bat();
        ++current_batter->player->stats->so();
        ++pitcher_now_pitching->player->pstats->so();
        append_lineup_scoresheet(current_batter, "#");
        record_out(2);
        if (after) after();
    });
    auto single = [after](int) {
        book_at_bat();
        book_hit();
        // Runners already on base move up before the batter does, so first base is free when he
        // takes it.
        advance_runners_one_base(1);
        move_runner(0, 1, 1);
        if (after) after();
    };
    set_routine(Routine::narrate_line_single, single);
    set_routine(Routine::narrate_single, single);
    set_routine(Routine::narrate_home_run, [after](int) {
        book_at_bat();
        book_hit();
        ++current_batter->player->stats->hr();
        ++pitcher_now_pitching->player->pstats->hr();
        // Three bases bring even a runner from first home (1 + 3 = 4); the batter then goes from 0
        // to 4 himself.
        advance_runners_three_bases(1);
        move_runner(0, 4, 1);
        if (after) after();
    });
}

void install_runner_instruction() {
    // The table passes a base number while the real function takes the base itself, so this
    // adapter looks it up.
    set_routine(Routine::set_runner_instruction, [](int base) { set_runner_instruction(Base[base]); });
}

}  // namespace gxtest
