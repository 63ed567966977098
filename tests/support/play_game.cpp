#include "support/play_game.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/records/gamestate.h"
#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "game/control/play.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "platform/random.h"

namespace gxtest {

using gxtest::Fixture;
using gxtest::Team;

void set_inning_zero(Team& home, Team& road, ENVFLAGS& env) {
    env = ENVFLAGS{};
    env.bytes[8] = 2;
    env.bytes[9] = 2;
    envflags = &env;
    current_flags = nullptr;
    decision->batting_mode = 2;
    decision->fielding_mode = 2;
    status->inning = 0;
    status->outs = 3;
    status->half = kHalfBottom;
    status->new_batter = 1;
    status->at_bat_continues = 0;
    for (int k = 1; k <= 9; ++k) {
        home_saved_fielders[k] = home.slot(k);
        road_saved_fielders[k] = road.slot(k);
        fielders[k] = road.slot(k);
    }
    for (Team* t : {&home, &road}) {
        for (int k = 1; k <= 9; ++k) {
            LINEUP* s = t->slot(k);
            std::snprintf(s->scoresheet, kScoresheetSize, "[%2d]|", k);
        }
    }
    home_starter = home_current_pitcher = home.pitchers;
    road_starter = road_current_pitcher = road.pitchers;
    home_batting_totals = home.batting_totals;
    road_batting_totals = road.batting_totals;
    home_fielding_totals = home.fielding_totals;
    road_fielding_totals = road.fielding_totals;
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
        advance_runners_three_bases(1);
        move_runner(0, 4, 1);
        if (after) after();
    });
}

PlayGame::PlayGame(int home_run_rows, int single_rows, Team* home_side, Team* road_side)
    : home(home_side ? home_side : &fixture.home), road(road_side ? road_side : &fixture.road) {
    for (Team* t : {home, road}) {
        for (PLAYER* p : t->players) {
            for (int row = 0; row < kCardRows; ++row) {
                p->card->set_cell(7, row, 1);
                std::int16_t cell = row < home_run_rows                 ? kHomeRun
                                    : row < home_run_rows + single_rows ? kSingle
                                                                        : kStrikeout;
                p->card->set_cell(1, row, cell);
            }
        }
    }
    set_inning_zero(*home, *road, env);
    install_test_plays([this] { check(false); });
}

PlayGame::~PlayGame() { envflags = nullptr; }

void PlayGame::seed(std::uint32_t s) { platform::gen_seed(s); }

void PlayGame::carry_ledger() {
    if (status->outs <= 2 || status->inning == 0) return;
    Team& fielding = status->half == kHalfTop ? *home : *road;
    Team& batting = status->half == kHalfTop ? *road : *home;
    ++fielding.completed_fielding_halves;
    fielding.earned_before += status->half_earned_runs;
    fielding.errors_before += status->half_errors;
    batting.hits_before += status->half_hits;
}

void PlayGame::check(bool after_play_step) {
    for (const gxtest::Breach& b : fixture.checker.check(*home, *road, after_play_step))
        ADD_FAILURE() << "invariant " << b.group << ": " << b.text << " (inning " << int(status->inning) << ")";
}

void PlayGame::check_final() {
    const std::uint8_t half_runs = status->half_runs;
    const std::uint8_t play_runs = status->play_runs;
    const std::uint8_t play_outs = status->play_outs;
    status->half_runs = 0;
    status->play_runs = 0;
    status->play_outs = 0;
    check(true);
    status->half_runs = half_runs;
    status->play_runs = play_runs;
    status->play_outs = play_outs;
}

std::int16_t PlayGame::play(int limit) {
    for (steps = 0; steps < limit;) {
        carry_ledger();
        const std::int16_t r = run_play_step();
        ++steps;
        if (r != 0) {
            last_result = r;
            check_final();
            return r;
        }
        check(true);
        if (::testing::Test::HasFailure()) return 0;
    }
    return 0;
}

std::string PlayGame::record() const {
    std::string out;
    for (const std::string& line : fixture.sink.texts()) out += line + "\n";
    for (const gxtest::Draw& d : die.log()) out += std::to_string(d.n) + ":" + std::to_string(d.result) + " ";
    out += "\n";
    for (const Team* t : {home, road}) {
        for (PLAYER* p : t->players) {
            for (const STATS* b : {p->stats_vs_left, p->stats_vs_right})
                out.append(reinterpret_cast<const char*>(b->bytes), sizeof b->bytes);
            for (const PSTATS* b : {p->pstats_vs_left, p->pstats_vs_right})
                out.append(reinterpret_cast<const char*>(b->bytes), sizeof b->bytes);
        }
        for (int k = 1; k <= 9; ++k) out += std::string(t->slot(k)->scoresheet) + "\n";
    }
    out += std::string(reinterpret_cast<const char*>(status->home_line), kLineInnings);
    out += std::string(reinterpret_cast<const char*>(status->road_line), kLineInnings);
    return out;
}

}  // namespace gxtest

namespace {

// The engine harness switches the screen off for its games; the other
// tests of this program expect the program's defaults back.
struct RestoreDefaults : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        screen_output = 1;
        current_window = nullptr;
        envflags = nullptr;
        current_flags = nullptr;
    }
};

const bool restore_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreDefaults);
    return true;
}();

}  // namespace
