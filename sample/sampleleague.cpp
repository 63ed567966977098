// sampleleague: writes a small invented league, with everything a game
// needs around it, into an empty directory.
//
//   sampleleague [--unattended] <directory>

#include <cstdio>
#include <string>
#include <string_view>

#include "common/screen/window.h"
#include "sample/league.h"
#include "sample/writeout.h"

namespace {

int usage() {
    std::fprintf(stderr, "%s\n", "usage: sampleleague [--unattended] <directory>");
    std::fprintf(stderr, "%s\n", "  writes the sample league SAMPLE into an empty or new directory;");
    std::fprintf(stderr, "%s\n", "  --unattended: the computer manages both clubs, silently, without delay");
    return 2;
}

// The directory text without trailing separators ("/" alone stays).
std::string trimmed(std::string_view dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.remove_suffix(1);
    return std::string(dir);
}

}  // namespace

int main(int argc, char** argv) {
    sample::SampleOptions options;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--unattended")
            options.unattended = true;
        else if (!arg.empty() && arg.front() != '-' && dir.empty())
            dir = trimmed(arg);
        else
            return usage();
    }
    if (dir.empty()) return usage();

    screen_output = 0;  // a tool of the command line: nothing goes to the text screen
    std::string error;
    if (!sample::check_target_directory(dir, error)) {
        std::fprintf(stderr, "sampleleague: %s\n", error.c_str());
        return 1;
    }
    sample::SampleLeague league;
    sample::build_sample_league(league);
    if (!sample::write_sample_league(dir, league, options, error)) {
        std::fprintf(stderr, "sampleleague: %s\n", error.c_str());
        return 1;
    }
    std::printf("sampleleague: league SAMPLE written to %s\n", dir.c_str());
    return 0;
}
