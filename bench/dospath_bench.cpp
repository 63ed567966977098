// Opening files by DOS path among 2,000 files of one directory: the exact
// name, a case variant (a directory scan), and the directory search.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dosfind.h"
#include "platform/dospath.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark takes its path from one shared Crowd and hands it to the platform layer in DOS
// form, with backslashes. The paths are put together before the loops, so the writing of the files
// is not timed. The two open benchmarks share one loop, whose figure covers the open and the
// close.
constexpr int file_count = 2000;

// One directory of F0000.DAT .. F1999.DAT for the whole run.
class Crowd {
public:
    Crowd() {
        if (dir_.path().empty()) return;
        for (int i = 0; i < file_count; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "F%04d.DAT", i);
            std::ofstream(dir_.path() / file) << "x";
        }
        dos_ = dir_.path().string();
        std::replace(dos_.begin(), dos_.end(), '/', '\\');
    }
    std::string dos(const char* name) const { return dos_ + "\\" + name; }

private:
    gxtest::TempDir dir_{fs::temp_directory_path(), "gxbench"};
    std::string dos_;
};

const Crowd& crowd() {
    // Built at the first call and kept until the program exits, so the files are written once
    // however many benchmarks run.
    static Crowd instance;
    return instance;
}

void open_and_close(benchmark::State& state, const std::string& dos_path) {
    for (auto _ : state) {
        int fd = platform::dos_open(dos_path, O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("open failed");
            break;
        }
        ::close(fd);
    }
}

void BM_OpenExactAmong2000(benchmark::State& state) { open_and_close(state, crowd().dos("F1234.DAT")); }
BENCHMARK(BM_OpenExactAmong2000)->Unit(benchmark::kMicrosecond);

void BM_OpenCaseVariantAmong2000(benchmark::State& state) { open_and_close(state, crowd().dos("f1234.dat")); }
BENCHMARK(BM_OpenCaseVariantAmong2000)->Unit(benchmark::kMicrosecond);

void BM_FindAmong2000(benchmark::State& state) {
    // Matches F1000.DAT to F1999.DAT, so each search has 1,000 names to report, half of the
    // directory.
    const std::string spec = crowd().dos("F1*.DAT");
    for (auto _ : state) benchmark::DoNotOptimize(platform::find_files(spec));
}
BENCHMARK(BM_FindAmong2000)->Unit(benchmark::kMicrosecond);

}  // namespace
