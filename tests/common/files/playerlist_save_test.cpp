// The save situations as the selection lists and the managers judge them.

#include <gtest/gtest.h>

#include "common/files/playerlist.h"
#include "common/records/gamestate.h"
#include "support/harness.h"

namespace {

using gxtest::Fixture;

TEST(SaveSituation, InningLeadAndRunnersOnBase) {
    struct Row {
        const char* what;
        int year, inning, extra, half, home, road, half_runs, runners, result;
    };
    // The lead counts the runs of the current half: 3 to 2 with 1 scored by the road side in the
    // top half is a tie. A lead of 3 counts with nobody on and one of 4 with two on, while 5 with
    // two on is too much.
    const Row rows[] = {
        {"9th, home leads by 1", 1990, 9, 0, kHalfTop, 3, 2, 0, 0, 1},
        {"9th, home leads by 3", 1990, 9, 0, kHalfTop, 5, 2, 0, 0, 1},
        {"9th, home leads by 4, nobody on", 1990, 9, 0, kHalfTop, 6, 2, 0, 0, 0},
        {"9th, home leads by 4, two on", 1990, 9, 0, kHalfTop, 6, 2, 0, 2, 1},
        {"9th, home leads by 5, two on", 1990, 9, 0, kHalfTop, 7, 2, 0, 2, 0},
        {"9th, the half's runs cut the lead to 0", 1990, 9, 0, kHalfTop, 3, 2, 1, 0, 0},
        {"9th, tied", 1990, 9, 0, kHalfTop, 2, 2, 0, 0, 0},
        {"8th, 1993 card", 1993, 8, 0, kHalfTop, 3, 2, 0, 0, 1},
        {"8th, 1994 card", 1994, 8, 0, kHalfTop, 3, 2, 0, 0, 0},
        {"7th", 1990, 7, 0, kHalfTop, 3, 2, 0, 0, 0},
        {"10th", 1990, 10, 1, kHalfTop, 3, 2, 0, 0, 0},
        {"9th, road leads in the bottom half", 1990, 9, 0, kHalfBottom, 1, 3, 0, 1, 1},
        {"9th, home leads in the bottom half", 1990, 9, 0, kHalfBottom, 3, 1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // A new fixture per row keeps runners and runs from one row out of the next.
        Fixture f;
        f.set_half(row.half);
        // The season byte counts from 1875, so 1993 is 118 and 1994 is 119; between those two
        // cards the 8th inning stops counting as a save inning.
        pitcher_now_pitching->player->facts->season() = static_cast<std::uint8_t>(row.year - 1875);
        // Seeding the opposite of the expected value means the later check can pass only if the
        // call stored its answer, for 0 as well as for 1.
        pitcher_now_pitching->save_situation = static_cast<std::uint8_t>(1 - row.result);
        status->inning = static_cast<std::uint8_t>(row.inning);
        status->extra_innings = static_cast<std::uint8_t>(row.extra);
        status->home_runs = static_cast<std::uint8_t>(row.home);
        status->road_runs = static_cast<std::uint8_t>(row.road);
        status->half_runs = static_cast<std::uint8_t>(row.half_runs);
        for (int b = 1; b <= row.runners; ++b) f.put_runner(b, b + 1);
        EXPECT_EQ(check_save_situation(), row.result) << row.what;
        EXPECT_EQ(pitcher_now_pitching->save_situation, row.result) << row.what;
    }
}

// The batting side's test: the same inning rule, the lead of the side at
// bat, nothing stored.
TEST(SaveSituation, BattingSide) {
    struct Row {
        const char* what;
        int year, inning, extra, half, home, road, half_runs, runners, result;
    };
    // Here the current half's runs add to the lead of the side at bat: 3 and 2 more against 2 is a
    // lead of 3. Runners widen the limit as before, to 4 with two on, but 6 with three on is still
    // refused.
    const Row rows[] = {
        {"9th, road bats ahead by 1", 1990, 9, 0, kHalfTop, 2, 3, 0, 0, 1},
        {"9th, road bats ahead by 3 with its half's runs", 1990, 9, 0, kHalfTop, 2, 3, 2, 0, 1},
        {"9th, road bats ahead by 4, nobody on", 1990, 9, 0, kHalfTop, 2, 6, 0, 0, 0},
        {"9th, road bats ahead by 4, two on", 1990, 9, 0, kHalfTop, 2, 6, 0, 2, 1},
        {"9th, road bats ahead by 6, three on", 1990, 9, 0, kHalfTop, 2, 8, 0, 3, 0},
        {"9th, the fielding side leads", 1990, 9, 0, kHalfTop, 3, 2, 0, 0, 0},
        {"9th, tied", 1990, 9, 0, kHalfTop, 2, 2, 0, 0, 0},
        {"8th, 1993 card", 1993, 8, 0, kHalfTop, 2, 3, 0, 0, 1},
        {"8th, 1994 card", 1994, 8, 0, kHalfTop, 2, 3, 0, 0, 0},
        {"10th", 1990, 10, 1, kHalfTop, 2, 3, 0, 0, 0},
        {"9th, home bats ahead in the bottom half", 1990, 9, 0, kHalfBottom, 4, 2, 0, 0, 1},
        {"9th, road ahead in the bottom half", 1990, 9, 0, kHalfBottom, 1, 3, 0, 0, 0},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.set_half(row.half);
        // The year rule reads the card of the pitcher now pitching, although it is the side at bat
        // that is judged.
        pitcher_now_pitching->player->facts->season() = static_cast<std::uint8_t>(row.year - 1875);
        // 7 is neither answer, so a store of 0 or 1 by the call would show.
        pitcher_now_pitching->save_situation = 7;
        status->inning = static_cast<std::uint8_t>(row.inning);
        status->extra_innings = static_cast<std::uint8_t>(row.extra);
        status->home_runs = static_cast<std::uint8_t>(row.home);
        status->road_runs = static_cast<std::uint8_t>(row.road);
        status->half_runs = static_cast<std::uint8_t>(row.half_runs);
        for (int b = 1; b <= row.runners; ++b) f.put_runner(b, b + 1);
        EXPECT_EQ(is_batting_side_save(), row.result) << row.what;
        EXPECT_EQ(pitcher_now_pitching->save_situation, 7) << row.what;
    }
}

}  // namespace
