// Silent whole games per second through the play-loop step: the test
// games' two sides of nine on one card of home runs, singles and
// strikeouts, the quiet test manager (swinging away, walking nobody)
// deciding both sides, nothing drawn.

#include <benchmark/benchmark.h>

#include "common/records/gamestate.h"
#include "game/control/play.h"
#include "platform/random.h"
#include "tests/support/fake_manager.h"
#include "tests/support/scoped_game.h"
#include "tests/support/sides.h"
#include "tests/support/test_plays.h"

namespace {

struct NeedsBullpen {};

// The records of one game in the state the game start leaves.
struct Game {
    gxtest::Team home;
    gxtest::Team road;
    ENVFLAGS env;

    Game() {
        gxtest::alloc_game_records();
        gxtest::build_team(home, gxtest::kHomeNames);
        gxtest::build_team(road, gxtest::kRoadNames);
        for (gxtest::Team* t : {&home, &road})
            for (PLAYER* p : t->players) gxtest::set_chart(p, 1, 5);
        gxtest::set_inning_zero(home, road, env);
    }
    ~Game() {
        gxtest::free_team(home);
        gxtest::free_team(road);
        gxtest::free_game_records();
        envflags = nullptr;
    }
};

void BM_SilentGames(benchmark::State& state) {
    gxtest::QuietManager manager;
    gxtest::ScopedManager installed(&manager);
    gxtest::ScopedRoutineTable routines;
    gxtest::install_runner_instruction();
    gxtest::install_test_plays(nullptr);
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
