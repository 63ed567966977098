// Window printing and the generator.

#include <benchmark/benchmark.h>

#include <string>

#include "common/screen/window.h"
#include "platform/console.h"
#include "platform/random.h"

namespace {

// Times a print of a 60-character line into an open window, and a roll of the generator, which is
// seeded with 1 before the loop so that each run draws the same sequence.
void BM_PrintWindowScrolling(benchmark::State& state) {
    platform::con_reset();
    WINDOW* w = open_window(3, 2, 70, 12, 1);
    const std::string line(60, 'x');
    for (auto _ : state) print_window(1, "%s", line.c_str());
    close_window(w);
}
BENCHMARK(BM_PrintWindowScrolling);

void BM_GeneratorRoll(benchmark::State& state) {
    platform::gen_seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(platform::gen_roll(20));
}
BENCHMARK(BM_GeneratorRoll);

}  // namespace
