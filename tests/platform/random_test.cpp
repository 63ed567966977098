/*
 * Checks the random generator through its one shared state, which gen_seed sets and each draw
 * moves on, so a test seeds it before comparing draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace platform;

std::vector<int> draws(std::uint32_t seed, int n) {
    gen_seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(gen_next());
    return out;
}

TEST(Generator, KnownSequences) {
    EXPECT_EQ(draws(1, 3), (std::vector<int>{346, 130, 10982}));
    EXPECT_EQ(draws(0, 2), (std::vector<int>{0, 346}));
    EXPECT_EQ(draws(65535, 2), (std::vector<int>{19674, 22826}));
}

TEST(Generator, StartsFromStateOne) {
    // A fresh program's first draw is seed 1's; checked in a new process,
    // since other tests here move the state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(gen_state() == 1u && gen_next() == 346 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Generator, ScaleIsUnsigned32Bit) {
    EXPECT_EQ(gen_scale(32767, 20), 19u);
    EXPECT_EQ(gen_scale(0, 20), 0u);
    // The values fit draw * range / 32768: 32767 * 65767 = 2154987289, above the signed 32-bit
    // limit, gives 65764 when unsigned.
    EXPECT_EQ(gen_scale(32767, 65767), 65764u);
}

TEST(Generator, RollStaysInRange) {
    gen_seed(12345);
    for (int i = 0; i < 10000; ++i) {
        std::uint32_t r = gen_roll(20);
        ASSERT_LT(r, 20u);
    }
}

}  // namespace
