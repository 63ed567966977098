// The computer manager's interface with no manager installed, and the
// batter's run class.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "game/engine/manager_iface.h"

namespace {

using gxtest::FatalStop;
using gxtest::Fixture;

// Two calls may be made with no manager and do nothing harmful to the game: freeing the managers
// and advancing the rotations. The others need an answer from a manager, so each must stop with a
// condition that carries its own name.
TEST(ManagerInterface, NoManagerLoaded) {
    Fixture f;
    // The rest of the test means nothing if an earlier test left a manager installed, hence the
    // ASSERT.
    ASSERT_EQ(installed_computer_manager(), nullptr);
    EXPECT_NO_THROW(free_game_managers());
    EXPECT_NO_THROW(advance_manager_rotations());
    struct Row {
        const char* name;
        std::function<void()> call;
    };
    const Row rows[] = {
        {"am_get_offensive_decision", [] { am_get_offensive_decision(); }},
        {"am_get_defensive_decision", [] { am_get_defensive_decision(); }},
        {"am_make_defensive_substitutions", [] { am_make_defensive_substitutions(); }},
        {"am_change_pitchers", [] { am_change_pitchers(2, 0); }},
        {"am_choose_pinch_runner", [] { am_choose_pinch_runner(1); }},
        {"am_replace_disabled_batter", [] { am_replace_disabled_batter(); }},
        {"am_pick_starting_pitcher", [] { am_pick_starting_pitcher(0, 1); }},
        {"am_pick_lineup", [] { am_pick_lineup(1); }},
        {"load_game_managers", [] { load_game_managers(); }},
        {"am_choose_throw", [] { am_choose_throw(); }},
        {"am_decide_advance", [] { am_decide_advance(1, 5); }},
    };
    for (const Row& row : rows) {
        try {
            row.call();
            // Reached only when the call returned instead of throwing.
            ADD_FAILURE() << row.name << " went on without a manager";
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.condition, std::string(row.name) + " != NULL");
        }
    }
}

TEST(ManagerInterface, CallsReachTheInstalledManager) {
    Fixture f;
    gxtest::FakeManager manager;
    // One decision is scripted. The first call takes the 12, and the second finds the list used up
    // and gets the fake's default, 10.
    manager.offense = {12};
    EXPECT_EQ(am_get_offensive_decision(), 12);
    EXPECT_EQ(am_get_offensive_decision(), 10);
    EXPECT_EQ(am_get_defensive_decision(), -1);
    EXPECT_EQ(am_choose_throw(), 0);
    free_game_managers();
    // Two offensive calls, one defensive, one throw and the freeing make five.
    ASSERT_EQ(manager.calls.size(), 5u);
    EXPECT_EQ(manager.calls.back().name, "free_game_managers");
    EXPECT_EQ(manager.calls.front().seen.inning, 3);
}

// The two questions have separate sources: computer_manager_loaded reads the environment flags for
// one side, while computer_decides_both_sides looks at the decision modes and needs 2 in both.
TEST(ManagerInterface, TwoSensesOfComputerManaged) {
    Fixture f;
    ENVFLAGS env{};
    envflags = &env;
    EXPECT_FALSE(computer_manager_loaded(true));
    env.bytes[8] = 1;
    EXPECT_TRUE(computer_manager_loaded(true));
    EXPECT_FALSE(computer_manager_loaded(false));
    decision->batting_mode = 2;
    decision->fielding_mode = 1;
    EXPECT_FALSE(computer_decides_both_sides());
    decision->fielding_mode = 2;
    EXPECT_TRUE(computer_decides_both_sides());
    // Tests the null case, and also keeps the global from pointing at the local env after the
    // test.
    envflags = nullptr;
    EXPECT_FALSE(computer_manager_loaded(true));
}

// The result compares the deficit, with the runs of this half counted, to the runners on base. If
// it is one more than the runners, the batter's own run would tie (1); if equal, it would put his
// team ahead (2); if smaller, the runners already suffice or the team leads (0). Bottom half, 0-3
// with 1 run in and one man on: the deficit is 3 - 1 = 2, one more than the single runner, so 1.
TEST(ClassifyBatterRun, DeficitAgainstRunnersOnBase) {
    struct Row {
        int half, home, road, half_runs, runners, result;
    };
    const Row rows[] = {
        {kHalfTop, 1, 0, 0, 0, 1},    {kHalfTop, 1, 0, 0, 1, 2},    {kHalfTop, 1, 0, 0, 2, 0},
        {kHalfTop, 4, 0, 0, 3, 1},    {kHalfTop, 4, 1, 0, 3, 2},    {kHalfTop, 4, 0, 1, 3, 2},
        {kHalfTop, 0, 0, 0, 0, 2},    {kHalfTop, 0, 1, 0, 0, 0},    {kHalfTop, 3, 0, 2, 0, 1},
        {kHalfBottom, 0, 1, 0, 0, 1}, {kHalfBottom, 0, 3, 1, 1, 1}, {kHalfBottom, 2, 3, 0, 1, 2},
        {kHalfBottom, 2, 2, 0, 0, 2}, {kHalfBottom, 5, 2, 0, 0, 0}, {kHalfBottom, 0, 4, 0, 3, 1},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.set_half(row.half);
        status->home_runs = static_cast<std::uint8_t>(row.home);
        status->road_runs = static_cast<std::uint8_t>(row.road);
        status->half_runs = static_cast<std::uint8_t>(row.half_runs);
        // The runner on base b comes from slot b + 1; only the number of occupied bases matters to
        // the expected result.
        for (int b = 1; b <= row.runners; ++b) f.put_runner(b, b + 1);
        EXPECT_EQ(classify_batter_run(), row.result)
            << row.half << " " << row.home << "-" << row.road << " +" << row.half_runs << " on " << row.runners;
    }
}

}  // namespace
