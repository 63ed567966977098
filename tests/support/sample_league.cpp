/*
 * Runs the sampleleague builder as a separate program and reduces its outcome to one bool.
 */
#include "support/sample_league.h"

#include <string>
#include <vector>

#include "platform/process.h"

namespace gxtest {

bool write_sample_league(const std::filesystem::path& dir, bool unattended) {
    std::vector<std::string> args;
    if (unattended) args.push_back("--unattended");
    args.push_back(dir.string());
    const platform::RunResult made = platform::run_program("sampleleague", args);
    // The value counts only after a normal exit.
    return made.status == platform::RunStatus::exited && made.value == 0;
}

}  // namespace gxtest
