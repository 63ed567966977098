// Writing the sample league into a directory that then serves as the
// suite's directory: the option files, the league information file, the
// league's directory with its teams, lineups and stats directories, each
// club's team file, index, options and directory with its computer
// manager's file, the player data file in players, and the reports
// directory.
#pragma once

#include <string>

#include "sample/league.h"

namespace sample {

struct SampleOptions {
    // The computer manages both clubs, silently, without message delay.
    bool unattended = false;
};

// The directory must be empty or missing (then it is made; its parent
// must exist).  False with a one-line reason when it is not usable or a
// write fails.
bool check_target_directory(const std::string& dir, std::string& error);
bool write_sample_league(const std::string& dir, const SampleLeague& league, const SampleOptions& options,
                         std::string& error);

// The environment options the sample writes.
ENVFLAGS sample_environment(const SampleOptions& options);
// The series record: the first club of the first division at home to the
// first of the second, series QUA01, game A.
SERIES sample_series(const SampleLeague& league);

}  // namespace sample
