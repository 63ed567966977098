/*
 * Checks that headless delays advance virtual time by their length, with zero and negative ones
 * adding nothing, and that GX_CLOCK fixes what clock_now returns, is read again after a change and
 * is passed over when it holds no date.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace platform;

TEST(Clock, HeadlessDelayAdvancesVirtualTime) {
    std::uint64_t start = clock_virtual_ms();
    clock_delay_ms(250);
    clock_delay_ms(0);
    clock_delay_ms(-5);
    EXPECT_EQ(clock_virtual_ms() - start, 250u);
}

TEST(Clock, FixedByTheSetting) {
    ::setenv("GX_CLOCK", "1996-07-04T13:05:09", 1);
    DateTime t = clock_now();
    EXPECT_EQ(t.year, 1996);
    EXPECT_EQ(t.month, 7);
    EXPECT_EQ(t.day, 4);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    EXPECT_EQ(t.weekday, 4);  // a Thursday
    ::setenv("GX_CLOCK", "not a date", 1);
    EXPECT_GE(clock_now().year, 2000) << "a bad setting gives the real date";
    ::unsetenv("GX_CLOCK");
}

}  // namespace
