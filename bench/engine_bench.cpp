// Pitches per second of the play engine: resolve_at_bat and narrate_play
// on uniform cards, with nothing drawn.

#include <benchmark/benchmark.h>

#include <vector>

#include "common/records/gamestate.h"
#include "common/screen/window.h"
#include "game/engine/atbat.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "platform/random.h"
#include "tests/support/scoped_game.h"

namespace {

constexpr std::int16_t kFlyToCenter = 30 | (8 << 8);
constexpr std::int16_t kChartWalk = 85;

// One side of nine, slot k at position k; every card the same.
struct Game {
    gxtest::ScopedRoutineTable routines;  // the table as it was after the game
    std::vector<PLAYER*> players;
    LINEUP* ring = nullptr;
    PITCHER* pitcher = nullptr;

    explicit Game(std::int16_t chart) {
        screen_output = 0;
        status = alloc_status();
        errinfo = alloc_errinfo();
        for (BASE*& b : Base) {
            b = alloc_base();
            b->earned = 1;
        }
        batter_record = alloc_base();
        ring = alloc_batting_order();
        LINEUP* slot = ring;
        for (int k = 1; k <= 9; ++k, slot = slot->next) {
            PLAYER* p = alloc_player();
            alloc_player_stats(p);
            p->stats = p->stats_vs_right;
            p->pstats = p->pstats_vs_right;
            p->facts->bytes[22] = 1;  // no walks on column 1: every chart walk a foul ball
            for (int row = 0; row < kCardRows; ++row) {
                p->card->set_cell(7, row, 1);
                p->card->set_cell(1, row, chart);
            }
            slot->player = p;
            p->slot = slot;
            fielders[k] = slot;
            players.push_back(p);
        }
        pitcher = alloc_pitcher();
        pitcher->player = ring->player;
        pitcher_now_pitching = home_current_pitcher = pitcher;
        current_batter = ring;
        Base[0]->player = ring->player;
        Base[0]->responsible_pitcher = ring->player;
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
        for (PLAYER* p : players) free_player(p);
        LINEUP* slot = ring;
        for (int k = 0; k < 9; ++k) {
            LINEUP* next = slot->next;
            delete[] slot->scoresheet;
            delete slot;
            slot = next;
        }
        delete pitcher;
        for (BASE*& b : Base) delete b;
        delete batter_record;
        delete status;
        delete errinfo;
    }

    // Clears what a pitch piles up, outside the timed part.
    void reset_counters() {
        status->outs = 0;
        current_batter->scoresheet[0] = '\0';
        for (PLAYER* p : players) {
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
            resolve_at_bat(game.pitcher, Base[0]);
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
