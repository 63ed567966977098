// The option files on disk: environ.opt, series.opt and baseball.opt in the
// current directory, the league's BASEBALL.OPT and the team's .OPT.
#pragma once

#include <optional>
#include <string_view>

#include "common/records/options.h"
#include "common/records/paths.h"
#include "platform/atomic.h"

extern const char* const environ_file_name;  // "environ.opt"
extern const char* const series_file_name;   // "series.opt"
extern const char* const suite_flags_name;   // "baseball.opt"

// At most `size` bytes of the option file; nothing when it does not open.
std::optional<std::vector<std::uint8_t>> read_option_file(std::string_view dos_path, std::size_t size);

// The series record from series.opt (a short file leaves the rest zero);
// nothing when it does not open.
std::optional<SERIES> read_series_file();

// The game option files: the home team's .OPT, the home league's
// BASEBALL.OPT, and baseball.opt only when the league's file does not
// open.  The environment is left for the caller, who reads it first.
OPTION_FILES read_option_files(const LEAGUEPATHS& home_league, const TEAMPATHS& home_team);

// Write the records whole (atomic replace).
platform::FileResult write_series_file(const SERIES& series);
platform::FileResult write_envflags_file(const ENVFLAGS& env);
platform::FileResult write_flags_file(std::string_view dos_path, const FLAGS& flags);
