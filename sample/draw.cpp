/*
 * Draws whole numbers from the platform's one generator, so each result depends on how many draws
 * came before; draw_start must run first.
 */
#include "sample/draw.h"

#include <cstdint>

#include "platform/random.h"

namespace sample {

namespace {
constexpr std::uint32_t kSampleSeed = 19910412;
}

void draw_start() { platform::gen_seed(kSampleSeed); }

// With one choice or none the answer is 0 and the generator does not advance.
int draw(int n) { return n <= 1 ? 0 : static_cast<int>(platform::gen_roll(static_cast<std::uint32_t>(n))); }

int draw_between(int low, int high) { return low + draw(high - low + 1); }

bool draw_percent(int percent) { return draw(100) < percent; }

}  // namespace sample
