// Silent whole games per second through the play-loop step: two sides of
// nine on one card of home runs, singles and strikeouts, the computer
// deciding both sides, nothing drawn.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/engine/booking.h"
#include "game/engine/fatal.h"
#include "game/engine/manager_iface.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "platform/random.h"
#include "tests/support/scoped_game.h"

namespace {

// Swings away and walks nobody.
class SwingAway : public ComputerManager {
public:
    std::int16_t am_get_offensive_decision() override { return 10; }
    std::int16_t am_get_defensive_decision() override { return -1; }
    void am_make_defensive_substitutions() override {}
    std::int16_t am_change_pitchers(std::int16_t, std::int16_t) override { return 0; }
    void am_choose_pinch_runner(std::int16_t) override {}
    std::int16_t am_replace_disabled_batter() override { return 10; }
    PITCHER* am_pick_starting_pitcher(std::int16_t, std::int16_t) override { return nullptr; }
    LINEUP* am_pick_lineup(std::int16_t) override { return nullptr; }
    void load_game_managers() override {}
    void advance_manager_rotations() override {}
    void free_game_managers() override {}
    std::int16_t am_choose_throw() override { return 0; }
    std::int16_t am_decide_advance(std::int16_t, std::int16_t) override { return 0; }
};

struct NeedsBullpen {};

constexpr std::int16_t kHomeRun = 125 | (8 << 8);
constexpr std::int16_t kSingle = 111 | (7 << 8);
constexpr std::int16_t kStrikeout = 80 | (2 << 8);

struct Side {
    LINEUP* ring = nullptr;
    PITCHER* starter = nullptr;
    STATS* batting = nullptr;
    FSTATS* fielding = nullptr;

    Side() {
        ring = alloc_batting_order();
        LINEUP* slot = ring;
        for (int k = 1; k <= 9; ++k, slot = slot->next) {
            PLAYER* p = alloc_player();
            alloc_player_stats(p);
            p->stats = p->stats_vs_right;
            p->pstats = p->pstats_vs_right;
            for (int row = 0; row < kCardRows; ++row) {
                p->card->set_cell(7, row, 1);
                p->card->set_cell(1, row, row < 1 ? kHomeRun : row < 6 ? kSingle : kStrikeout);
            }
            slot->player = p;
            slot->position = static_cast<std::uint8_t>(k);
            slot->slot_number = static_cast<std::uint8_t>(k);
            std::snprintf(slot->scoresheet, kScoresheetSize, "[%2d]|", k);
            p->slot = slot;
            p->order = static_cast<std::uint8_t>(k);
        }
        starter = alloc_pitcher();
        starter->player = ring->player;
        starter->endurance = 10;
        batting = new STATS{};
        fielding = new FSTATS{};
    }
    ~Side() {
        LINEUP* slot = ring;
        for (int k = 0; k < 9; ++k) {
            LINEUP* next = slot->next;
            free_player(slot->player);
            delete[] slot->scoresheet;
            delete slot;
            slot = next;
        }
        delete starter;
        delete batting;
        delete fielding;
    }
    LINEUP* slot(int k) const {
        LINEUP* at = ring;
        for (int i = 1; i < k; ++i) at = at->next;
        return at;
    }
};

// The records of one game in the state the game start leaves.
struct Game {
    Side home;
    Side road;
    ENVFLAGS env;

    Game() {
        env.bytes[8] = env.bytes[9] = 2;
        envflags = &env;
        current_flags = nullptr;
        screen_output = 0;
        status = alloc_status();
        decision = alloc_decision();
        errinfo = alloc_errinfo();
        decision->batting_mode = decision->fielding_mode = 2;
        for (BASE*& b : Base) b = alloc_base();
        batter_record = alloc_base();
        for (int k = 1; k <= 9; ++k) {
            home_saved_fielders[k] = home.slot(k);
            road_saved_fielders[k] = road.slot(k);
            fielders[k] = road.slot(k);
        }
        home_batting_ring = home.slot(9);
        road_batting_ring = road.slot(9);
        current_batter = home_batting_ring;
        home_starter = home_current_pitcher = home.starter;
        road_starter = road_current_pitcher = road.starter;
        pitcher_now_pitching = road.starter;
        Base[0]->player = road_batting_ring->player;
        home_batting_totals = home.batting;
        road_batting_totals = road.batting;
        home_fielding_totals = home.fielding;
        road_fielding_totals = road.fielding;
        batting_team_totals = home.batting;
        fielding_team_totals = road.fielding;
        status->new_batter = 1;
        status->home_pitcher_of_record = home.starter->player;
        status->road_pitcher_of_record = road.starter->player;
        forget_status_reference();
    }
    ~Game() {
        for (BASE*& b : Base) {
            delete b;
            b = nullptr;
        }
        delete batter_record;
        delete status;
        delete decision;
        delete errinfo;
        status = nullptr;
        decision = nullptr;
        errinfo = nullptr;
        envflags = nullptr;
    }
};

void install_plays() {
    set_routine(Routine::narrate_before_pitch, [](int) {});
    set_routine(Routine::set_runner_instruction, [](int base) { set_runner_instruction(Base[base]); });
    set_routine(Routine::narrate_strikeout, [](int) {
        book_at_bat();
        ++current_batter->player->stats->so();
        ++pitcher_now_pitching->player->pstats->so();
        append_lineup_scoresheet(current_batter, "#");
        record_out(2);
    });
    auto single = [](int) {
        book_at_bat();
        book_hit();
        advance_runners_one_base(1);
        move_runner(0, 1, 1);
    };
    set_routine(Routine::narrate_line_single, single);
    set_routine(Routine::narrate_single, single);
    set_routine(Routine::narrate_home_run, [](int) {
        book_at_bat();
        book_hit();
        ++current_batter->player->stats->hr();
        ++pitcher_now_pitching->player->pstats->hr();
        advance_runners_three_bases(1);
        move_runner(0, 4, 1);
    });
}

void BM_SilentGames(benchmark::State& state) {
    SwingAway manager;
    gxtest::ScopedManager installed(&manager);
    gxtest::ScopedRoutineTable routines;
    install_plays();
    std::int64_t games = 0;
    std::int64_t steps = 0;
    std::int64_t stopped = 0;
    std::uint32_t seed = 1;
    gxtest::ScopedFatal bullpen_stop([](const char*, const char*, int) { throw NeedsBullpen{}; });
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new Game;
        platform::gen_seed(seed++);
        state.ResumeTiming();
        // A hit-hard pitcher would need the bullpen, which this bench has
        // not: such a game stops at the bullpen signal.
        try {
            while (run_play_step() == 0) ++steps;
        } catch (const NeedsBullpen&) {
            ++stopped;
        }
        ++games;
        state.PauseTiming();
        delete game;
        state.ResumeTiming();
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["stopped"] = static_cast<double>(stopped) / static_cast<double>(games ? games : 1);
    state.counters["steps/game"] = static_cast<double>(steps) / static_cast<double>(games ? games : 1);
}
BENCHMARK(BM_SilentGames)->Unit(benchmark::kMicrosecond);

}  // namespace
