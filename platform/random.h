// The suite's one pseudo-random generator: a 32-bit linear congruential
// state (x * 22695477 + 1) giving 15-bit values.  Same seed, same draws on
// every machine.
#pragma once

#include <cstdint>

namespace platform {

void gen_seed(std::uint32_t seed);  // the state becomes the seed (initially 1)
std::uint32_t gen_state();
int gen_next();                      // 0..32767
// value * n / 32768 in unsigned 32 bits: 0..n-1 for n up to 65536.
std::uint32_t gen_scale(int value, std::uint32_t n);
std::uint32_t gen_roll(std::uint32_t n);  // gen_scale(gen_next(), n)

}  // namespace platform
