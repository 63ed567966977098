// The suite's generator.  Unsigned 32-bit arithmetic throughout, so the
// state wraps the same way everywhere.

#include "platform/random.h"

namespace platform {
namespace {

std::uint32_t state = 1;

}  // namespace

void gen_seed(std::uint32_t seed) { state = seed; }
std::uint32_t gen_state() { return state; }

int gen_next() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::uint32_t gen_scale(int value, std::uint32_t n) {
    return static_cast<std::uint32_t>(value) * n / 32768u;
}

std::uint32_t gen_roll(std::uint32_t n) { return gen_scale(gen_next(), n); }

}  // namespace platform
