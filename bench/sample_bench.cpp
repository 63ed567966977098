// Loading one club of the sample league as a game does at its start: the
// team file, the league's data, the team index and the active roster.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/screen/envflags.h"
#include "common/files/indexfile.h"
#include "common/files/leaguedata.h"
#include "common/files/leaguefile.h"
#include "common/files/optionload.h"
#include "common/files/roster.h"
#include "common/screen/window.h"
#include "bench/sample_suite.h"

namespace {

void BM_SampleTeamLoad(benchmark::State& state) {
    static gxbench::SampleSuite suite;
    if (!suite.ready()) {
        state.SkipWithError("the sample league could not be written (sampleleague not built?)");
        return;
    }
    for (auto _ : state) {
        TEAM team;
        LEAGUE league;
        const bool read = read_team_file(team, home_team_paths);
        platform::BinaryFile data = open_league_data(home_league_paths, league);
        IDXENTRY* index = load_team_index(league, home_team_paths);
        const int loaded = load_active_roster(data, league, index, envflags->roster_check(), 1);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(loaded);
        data.close();
        free_loaded_roster();
        free_team_index(index);
    }
}
BENCHMARK(BM_SampleTeamLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
