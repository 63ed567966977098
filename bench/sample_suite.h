// The sample league for the benchmarks: written by the sampleleague
// program beside the running one into a fresh directory, which becomes the
// current directory, and its option files loaded.
#pragma once

#include <filesystem>
#include <system_error>

#include "common/files/optionload.h"
#include "common/screen/window.h"
#include "tests/support/sample_league.h"
#include "tests/support/tempdir.h"

namespace gxbench {

class SampleSuite {
public:
    SampleSuite() {
        std::error_code failed;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path() / "sampleleague";
        if (failed || !std::filesystem::exists(program) || temp_.path().empty()) return;
        const std::filesystem::path& dir = temp_.path();
        if (!gxtest::write_sample_league(dir / "suite", false)) return;
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir / "suite");
        screen_output = 0;
        ready_ = load_option_files() == 1;
    }
    ~SampleSuite() {
        std::error_code ignored;
        if (!old_cwd_.empty()) std::filesystem::current_path(old_cwd_, ignored);
    }
    bool ready() const { return ready_; }

private:
    gxtest::TempDir temp_{std::filesystem::temp_directory_path(), "gxsample"};
    std::filesystem::path old_cwd_;
    bool ready_ = false;
};

}  // namespace gxbench
