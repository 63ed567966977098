// The home ballpark's wall and seat names: the home record's texts for
// left, center and right field, bounded by their 32-byte fields, and the
// defaults for an empty text, a missing record or any other field.

#include "game/engine/ballpark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/records/league.h"
#include "game/engine/context.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

template <std::size_t N>
void fill(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

TEST(Ballpark, WallAndSeatsByField) {
    Fixture fx;
    const std::string full(32, 'W');
    TEAM home;
    fill(home.lf_wall, "the Green Barrier");
    fill(home.lf_bleachers, "the Lawn Seats");
    fill(home.cf_wall, "");
    fill(home.cf_bleachers, "the Batter's Eye Deck");
    fill(home.rf_wall, full.c_str());
    fill(home.rf_bleachers, "");
    // The field after rf_bleachers would run on if the text were unbounded.
    TEAM road;
    fill(road.lf_wall, "the Road Fence");
    home_team_facts = &home;
    road_team_facts = &road;
    struct Row {
        int field;
        std::string wall;
        std::string seats;
    };
    const Row rows[] = {
        {7, "the Green Barrier", "the Lawn Seats"},
        {8, "the wall", "the Batter's Eye Deck"},
        {9, full, "the bleachers"},
        {1, "the wall", "the bleachers"},
        {6, "the wall", "the bleachers"},
        {0, "the wall", "the bleachers"},
        {10, "the wall", "the bleachers"},
        {-1, "the wall", "the bleachers"},
    };
    for (const Row& row : rows) {
        // Another field asked just before never leaks into the answer.
        EXPECT_EQ(wall_name(7), "the Green Barrier");
        EXPECT_EQ(seats_name(7), "the Lawn Seats");
        EXPECT_EQ(wall_name(row.field), row.wall) << row.field;
        EXPECT_EQ(seats_name(row.field), row.seats) << row.field;
    }
    // The road team's record is never read, in either half.
    for (int half : {kHalfTop, kHalfBottom}) {
        fx.set_half(half);
        EXPECT_EQ(wall_name(7), "the Green Barrier");
    }
    home_team_facts = nullptr;
    for (int field : {7, 8, 9}) {
        EXPECT_EQ(wall_name(field), "the wall");
        EXPECT_EQ(seats_name(field), "the bleachers");
    }
}

}  // namespace
