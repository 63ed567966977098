// Pitches per second of the play engine: resolve_at_bat and narrate_play
// on uniform cards, with nothing drawn.

#include <benchmark/benchmark.h>

#include "common/records/gamestate.h"
#include "game/engine/atbat.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "platform/random.h"
#include "tests/support/scoped_game.h"
#include "tests/support/sides.h"

namespace {

constexpr std::int16_t kFlyToCenter = 30 | (8 << 8);
constexpr std::int16_t kChartWalk = 85;

// One side of nine of the test support, slot k at position k, fielding
// against itself; every card the same.
struct Game {
    gxtest::ScopedRoutineTable routines;  // the table as it was after the game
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
        set_routine(Routine::narrate_fly_out, [](int) {
            book_at_bat();
            append_lineup_scoresheet(current_batter, "#");
            record_out(status->play_fielder);
        });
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

void run_pitches(benchmark::State& state, std::int16_t chart) {
    Game game(chart);
    platform::gen_seed(1);
    std::int64_t pitches = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            resolve_at_bat(game.side.pitchers, Base[0]);
            narrate_play();
        }
        pitches += 100;
        state.PauseTiming();
        game.reset_counters();
        state.ResumeTiming();
    }
    state.counters["pitches/s"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}

void BM_PitchFlyOut(benchmark::State& state) { run_pitches(state, kFlyToCenter); }
BENCHMARK(BM_PitchFlyOut);

void BM_PitchFoulBall(benchmark::State& state) { run_pitches(state, kChartWalk); }
BENCHMARK(BM_PitchFoulBall);

}  // namespace
