// Silent whole games per second through the play-loop step, the quiet
// test manager (swinging away, walking nobody) deciding both sides,
// nothing drawn: the test games' two sides of nine on one card of home
// runs, singles and strikeouts with the test plays; and the same sides on
// the cards and ratings of two sample-league clubs with the real plays.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/sample_suite.h"
#include "common/files/indexfile.h"
#include "common/files/leaguedata.h"
#include "common/files/roster.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/teamindex.h"
#include "game/control/play.h"
#include "game/engine/routines.h"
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

bool pitches(const PLAYER* p) { return p->defenses[1] && p->defenses[1]->rated() != 0; }

// Nine of a sample club by position 1..9 (a rated man where there is one),
// loaded as a game start loads a club.  Empty when the club is short.
std::vector<PLAYER*> sample_nine(const LEAGUEPATHS& league_paths, const TEAMPATHS& team_paths) {
    LEAGUE league{};
    platform::BinaryFile data = open_league_data(league_paths, league);
    IDXENTRY* index = load_team_index(league, team_paths);
    if (!index) return {};
    load_active_roster(data, league, index, 0, 1);
    data.close();
    std::vector<PLAYER*> loaded;
    for (int i = 0; i < league.roster_size; ++i)
        if (index[i].player) loaded.push_back(index[i].player);
    std::vector<PLAYER*> chosen(10, nullptr);
    auto take = [&](int position, bool rated_only) -> PLAYER* {
        for (PLAYER* p : loaded) {
            if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
            if ((position == 1) != pitches(p)) continue;
            if (rated_only && position != 1 && !(p->defenses[position] && p->defenses[position]->rated())) continue;
            return p;
        }
        return nullptr;
    };
    for (int pos = 1; pos <= 9; ++pos) {
        chosen[pos] = take(pos, true);
        if (!chosen[pos]) chosen[pos] = take(pos, false);
        if (!chosen[pos]) return {};
    }
    return chosen;
}

// The sample man's card, facts, ratings and real-season lines on the test
// side's player (who keeps his name and game records).
void take_ratings(PLAYER* to, const PLAYER* from) {
    *to->card = *from->card;
    *to->facts = *from->facts;
    for (int pos = 0; pos < kDefensePositions; ++pos)
        if (to->defenses[pos] && from->defenses[pos]) *to->defenses[pos] = *from->defenses[pos];
    if (to->mlstats && from->mlstats) *to->mlstats = *from->mlstats;
    if (to->mlpstats && from->mlpstats) *to->mlpstats = *from->mlpstats;
}

void BM_SilentSampleGames(benchmark::State& state) {
    static gxbench::SampleSuite suite;
    static const std::vector<PLAYER*> home_nine = sample_nine(home_league_paths, home_team_paths);
    static const std::vector<PLAYER*> road_nine = sample_nine(road_league_paths, road_team_paths);
    if (!suite.ready() || home_nine.empty() || road_nine.empty()) {
        state.SkipWithError("the sample league could not be loaded (sampleleague not built?)");
        return;
    }
    gxtest::QuietManager manager;
    gxtest::ScopedManager installed(&manager);
    gxtest::ScopedRoutineTable routines;
    gxtest::install_runner_instruction();
    install_play_routines();
    std::int64_t games = 0;
    std::int64_t steps = 0;
    std::int64_t stopped = 0;
    std::uint32_t seed = 1;
    std::map<std::string, std::int64_t> stops;
    gxtest::ScopedFatal stop_hook([](const char* condition, const char*, int) { throw std::string(condition); });
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new Game;
        for (int k = 1; k <= 9; ++k) {
            take_ratings(game->home.player(k), home_nine[static_cast<std::size_t>(k)]);
            take_ratings(game->road.player(k), road_nine[static_cast<std::size_t>(k)]);
        }
        platform::gen_seed(seed++);
        state.ResumeTiming();
        // The in-game calls not built yet (the bullpen signal, the scoring
        // decision) stop a game.
        try {
            while (run_play_step() == 0) ++steps;
        } catch (const std::string& condition) {
            ++stopped;
            ++stops[condition];
        }
        ++games;
        state.PauseTiming();
        delete game;
        state.ResumeTiming();
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["stopped"] = static_cast<double>(stopped) / static_cast<double>(games ? games : 1);
    state.counters["steps/game"] = static_cast<double>(steps) / static_cast<double>(games ? games : 1);
    std::string label;
    for (const auto& [condition, n] : stops) label += (label.empty() ? "" : ", ") + std::to_string(n) + " " + condition;
    state.SetLabel(label);
}
BENCHMARK(BM_SilentSampleGames)->Unit(benchmark::kMicrosecond);

}  // namespace
