// Test support: the sample league written by its builder program (found
// beside the running program, as platform::run_program finds programs).
#pragma once

#include <filesystem>

namespace gxtest {

// The sample league in `dir` (empty or missing); with `unattended`, for an
// unattended game: both clubs computer-managed, silent, no delay.  True
// when the builder ended with 0.
bool write_sample_league(const std::filesystem::path& dir, bool unattended = true);

}  // namespace gxtest
