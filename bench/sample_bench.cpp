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
#include "tests/support/sample_league.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The sample league, written by the sampleleague program beside this one
// into a fresh directory, which becomes the current directory.
class SampleSuite {
public:
    SampleSuite() {
        std::error_code failed;
        const fs::path program = fs::read_symlink("/proc/self/exe", failed).parent_path() / "sampleleague";
        if (failed || !fs::exists(program) || temp_.path().empty()) return;
        const fs::path& dir = temp_.path();
        if (!gxtest::write_sample_league(dir / "suite", false)) return;
        old_cwd_ = fs::current_path();
        fs::current_path(dir / "suite");
        screen_output = 0;
        ready_ = load_option_files() == 1;
    }
    ~SampleSuite() {
        std::error_code ignored;
        if (!old_cwd_.empty()) fs::current_path(old_cwd_, ignored);
    }
    bool ready() const { return ready_; }

private:
    gxtest::TempDir temp_{fs::temp_directory_path(), "gxsample"};
    fs::path old_cwd_;
    bool ready_ = false;
};

void BM_SampleTeamLoad(benchmark::State& state) {
    static SampleSuite suite;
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
