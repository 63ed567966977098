// Test support: the sample league made by the sample.build fixture, made
// the current directory, and loaded through the suite's own loaders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/files/indexfile.h"
#include "common/files/leaguedata.h"
#include "common/files/leaguefile.h"
#include "common/files/optionload.h"
#include "common/records/player.h"
#include "common/files/roster.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "support/blank_screen.h"

namespace gxtest {

namespace fs = std::filesystem;

inline const fs::path sample_dir{GX_SAMPLE_DIR};

inline std::string file_bytes(const fs::path& relative) {
    std::ifstream in(sample_dir / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One club as loaded for a game.
struct LoadedClub {
    TEAMPATHS paths;
    TEAM team;
    bool team_read = false;
    IDXENTRY* index = nullptr;
    int roster_loaded = 0;  // what load_active_roster returned
};

class SampleDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        blank_screen();
        old_cwd_ = fs::current_path();
        fs::current_path(sample_dir);
    }
    void TearDown() override {
        free_loaded_roster();
        for (LoadedClub& club : clubs_) free_team_index(club.index);
        clubs_.clear();
        set_series_hooks(nullptr, nullptr);
        envflags = nullptr;
        fs::current_path(old_cwd_);
    }

    // The start-up load, then every club of the home league: its team
    // file, the league's data, its index and its active roster (checked
    // as the environment says).  False when the option files failed.
    bool load_league() {
        if (load_option_files() != 1) return false;
        platform::BinaryFile data = open_league_data(home_league_paths, league_);
        for (int d = 0; d < league_.division_count; ++d) {
            for (int t = 0; t < league_.teams_per_division; ++t) {
                LoadedClub club;
                club.paths.abbr = league_.abbreviations[d][t];
                build_team_paths(home_league_paths, club.paths);
                club.team_read = read_team_file(club.team, club.paths);
                club.index = load_team_index(league_, club.paths);
                club.roster_loaded = load_active_roster(data, league_, club.index, envflags->roster_check(), 1);
                clubs_.push_back(club);
            }
        }
        data.close();
        return true;
    }

    // Every loaded player of the league with his index entry.
    std::vector<const IDXENTRY*> entries() const {
        std::vector<const IDXENTRY*> all;
        for (const LoadedClub& club : clubs_)
            for (int i = 0; i < league_.roster_size; ++i) all.push_back(&club.index[i]);
        return all;
    }

    LEAGUE league_{};
    std::vector<LoadedClub> clubs_;
    fs::path old_cwd_;
};

// A pitcher on these cards: rated at position 1.
inline bool is_pitcher(const PLAYER& p) { return p.defenses[1]->rated() != 0; }

}  // namespace gxtest
