// Pitches per second of the play engine: resolve_at_bat and narrate_play
// on uniform cards, with nothing drawn; the fly out and the grounder are
// the engine's own routines.

#include <benchmark/benchmark.h>

#include "common/records/gamestate.h"
#include "game/engine/atbat.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/flyouts.h"
#include "game/engine/grounders.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "platform/random.h"
#include "tests/support/fake_manager.h"
#include "tests/support/scoped_game.h"
#include "tests/support/sides.h"

namespace {

constexpr std::int16_t kFlyToCenter = 30 | (8 << 8);
constexpr std::int16_t kChartWalk = 85;
constexpr std::int16_t kGrounderToShort = 20 | (6 << 8);

// One side of nine of the test support, slot k at position k, fielding
// against itself; every card the same.
struct Game {
    gxtest::ScopedRoutineTable routines;  // the table as it was after the game
    gxtest::QuietManager quiet;           // answers at once
    gxtest::ScopedManager manager{&quiet};
    gxtest::Team side;

    explicit Game(std::int16_t chart) {
        gxtest::alloc_game_records();
        gxtest::build_team(side, gxtest::kHomeNames);
        LINEUP* slot = side.ring;
        for (int k = 1; k <= 9; ++k, slot = slot->next) {
            PLAYER* p = slot->player;
            p->facts->bytes[22] = 1;  // no walks on column 1: every chart walk a foul ball
            gxtest::uniform_column(p, 1, chart);
            fielders[k] = slot;
        }
        pitcher_now_pitching = home_current_pitcher = side.pitchers;
        current_batter = side.ring;
        Base[0]->player = side.ring->player;
        Base[0]->responsible_pitcher = side.ring->player;
        status->inning = 1;
        status->half = kHalfTop;
        set_routine(Routine::narrate_before_pitch, [](int) {});
        set_routine(Routine::set_runner_instruction, [](int) {});
        set_routine(Routine::narrate_fly_out, [](int) { narrate_fly_out(); });
        set_routine(Routine::narrate_grounder, [](int) { narrate_grounder(); });
        decision->batting_mode = 2;
        decision->fielding_mode = 2;
    }

    // A runner on first (the ninth man), nobody out.
    void runner_on_first() {
        status->outs = 0;
        Base[0]->player = side.ring->player;
        for (int base = 1; base <= 3; ++base) Base[base]->player = nullptr;
        BASE* b = Base[1];
        b->player = side.ring->prev->player;
        b->instruction = 'N';
        b->earned = 1;
        b->shadow_base = 1;
        b->responsible_pitcher = pitcher_now_pitching->player;
    }

    ~Game() {
        gxtest::free_team(side);
        gxtest::free_game_records();
    }

    // Clears what a pitch piles up, outside the timed part.
    void reset_counters() {
        status->outs = 0;
        current_batter->scoresheet[0] = '\0';
        for (PLAYER* p : side.players) {
            *p->stats_vs_right = STATS{};
            *p->pstats_vs_right = PSTATS{};
            p->fstats->po() = 0;
            p->fstats->outs() = 0;
        }
    }
};

void run_pitches(benchmark::State& state, std::int16_t chart, bool runner_on_first = false) {
    Game game(chart);
    platform::gen_seed(1);
    std::int64_t pitches = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            if (runner_on_first) game.runner_on_first();
            resolve_at_bat(game.side.pitchers, Base[0]);
            narrate_play();
        }
        pitches += 100;
        state.PauseTiming();
        game.reset_counters();
        state.ResumeTiming();
    }
    state.counters["pitches/s"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
    state.counters["ns/pitch"] = benchmark::Counter(static_cast<double>(pitches),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PitchFlyOut(benchmark::State& state) { run_pitches(state, kFlyToCenter); }
BENCHMARK(BM_PitchFlyOut);

// The hand-off to the ground-ball step and the throw to second.
void BM_PitchGrounderRunnerOnFirst(benchmark::State& state) { run_pitches(state, kGrounderToShort, true); }
BENCHMARK(BM_PitchGrounderRunnerOnFirst);

void BM_PitchFoulBall(benchmark::State& state) { run_pitches(state, kChartWalk); }
BENCHMARK(BM_PitchFoulBall);

}  // namespace
