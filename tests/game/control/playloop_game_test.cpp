// Whole games in process: the loop from inning 0 to the end, with the
// invariants after every play and every step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "platform/clock.h"
#include "support/tempdir.h"
#include "support/play_game.h"
#include "support/start_support.h"

namespace {

using gxtest::PlayGame;

// No substitutions happen in these games: the nine slots are the order.
bool any_cell_has(const gxtest::Team& team, const char* text) {
    for (int k = 1; k <= 9; ++k)
        if (std::strstr(team.slot(k)->scoresheet, text)) return true;
    return false;
}

TEST(PlayLoopGame, RoadLeadsAfterTheNinth) {
    PlayGame game;
    game.seed(1);
    ASSERT_EQ(game.play(), 1);
    EXPECT_EQ(status->inning, 10);
    EXPECT_EQ(status->half, kHalfTop);
    EXPECT_EQ(status->road_runs, 4);
    EXPECT_EQ(status->home_runs, 1);
    EXPECT_EQ(status->extra_innings, 1);  // set by the change of sides before the game-over test
    EXPECT_TRUE(any_cell_has(game.fixture.home, "==9|"));
    EXPECT_EQ(game.manager.count("am_get_offensive_decision"), game.steps - 1);
    EXPECT_EQ(game.manager.count("am_get_defensive_decision"), game.steps - 1);
    // The first step opens the top of the first with the home starter pitching.
    ASSERT_FALSE(game.manager.calls.empty());
    EXPECT_EQ(game.manager.calls.front().name, "am_make_defensive_substitutions");
    EXPECT_EQ(game.manager.calls.front().seen.inning, 1);
    EXPECT_EQ(game.manager.calls.front().seen.half, kHalfTop);
}

TEST(PlayLoopGame, HomeLeadsAfterTheTopOfTheNinth) {
    PlayGame game;
    game.seed(27);  // the road team scores once in the 9th
    ASSERT_EQ(game.play(), 1);
    EXPECT_EQ(status->inning, 9);
    EXPECT_EQ(status->half, kHalfBottom);
    EXPECT_GT(status->home_runs, status->road_runs);
    EXPECT_EQ(status->home_line[9], 0);
    EXPECT_EQ(status->outs, 0);  // the half-inning end, not a walk-off
    EXPECT_EQ(status->road_line[9], status->half_runs);
    EXPECT_EQ(status->extra_innings, 0);
}

TEST(PlayLoopGame, ExtraInningsEndAfterTheBottomHalf) {
    PlayGame game;
    game.seed(7);
    ASSERT_EQ(game.play(), 1);
    EXPECT_EQ(status->inning, 14);
    EXPECT_EQ(status->half, kHalfTop);
    EXPECT_GT(status->road_runs, status->home_runs);
    EXPECT_EQ(status->extra_innings, 1);
    EXPECT_GE(home_current_pitcher->endurance, 3);
    EXPECT_GE(road_current_pitcher->endurance, 3);
}

TEST(PlayLoopGame, WalkOffInTheTenth) {
    PlayGame game;
    game.seed(17);
    ASSERT_EQ(game.play(), 1);
    EXPECT_EQ(status->inning, 10);
    EXPECT_EQ(status->half, kHalfBottom);
    EXPECT_LT(status->outs, 3);
    EXPECT_EQ(status->home_line[10], status->half_runs);
    EXPECT_GT(status->home_line[10], 0);
    EXPECT_GT(status->home_runs, status->road_runs);
    EXPECT_FALSE(any_cell_has(game.fixture.home, "==10|"));
    EXPECT_TRUE(any_cell_has(game.fixture.home, "==9|"));
}

TEST(PlayLoopGame, OneSeedTwiceGivesTheSameGame) {
    std::string first;
    std::string second;
    {
        PlayGame game;
        game.seed(13);
        ASSERT_EQ(game.play(), 1);
        first = game.record();
    }
    {
        PlayGame game;
        game.seed(13);
        ASSERT_EQ(game.play(), 1);
        second = game.record();
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Both sides computer-managed on a watched screen: every wait passes after
// three message delays and no key is read (no input would end with 250).
TEST(PlayLoopGame, WatchedComputerGamePausesWithoutKeys) {
    PlayGame game;
    game.env.set_message_delay(10);
    screen_output = 1;
    current_window = nullptr;
    game.seed(1);
    std::int16_t r = 0;
    for (int step = 0; step < 3000 && r == 0; ++step) {
        game.carry_ledger();
        const std::uint64_t before = platform::clock_virtual_ms();
        r = run_play_step();
        const std::uint64_t paused = platform::clock_virtual_ms() - before;
        if (r == 0) {
            EXPECT_GE(paused, 60u) << "step " << step;  // after the batter is set up and after the play
            EXPECT_EQ(paused % 30, 0u) << "step " << step;
        }
    }
    screen_output = 0;
    EXPECT_EQ(r, 1);
}

// The same game in a child whose standard input is empty: a key read there
// would end it with 250.
TEST(PlayLoopGame, WatchedComputerGameNeedsNoInput) {
    gxtest::TempDir dir;
    gxtest::ChildRun run = gxtest::run_child(dir.path(), "", [] {
        PlayGame game;
        game.env.set_message_delay(10);
        screen_output = 1;
        current_window = nullptr;
        game.seed(1);
        std::int16_t r = game.play();
        screen_output = 0;
        return std::to_string(r) + " " + std::to_string(status->inning);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "1 10");
}

// A pitcher signalled from the bullpen (condition 99) is replaced at the
// next step, before any key or decision, whoever fields; one who is only
// tired (98) pitches on: the human side is asked for its key ("Q" here,
// which goes on to the quit question) and the computer side pitches.
TEST(PlayLoopGame, SignalledPitcherIsReplacedAtTheNextStep) {
    struct Row {
        std::uint8_t home_manager;  // the home team fields the top of the first
        std::int8_t condition;
        const char* reached;
    };
    const Row rows[] = {
        {0, 99, "force_pitcher_replacement != NULL"},
        {2, 99, "force_pitcher_replacement != NULL"},
        {0, 98, "confirm_quit != NULL"},
        {2, 98, "step 0"},
    };
    for (const Row& row : rows) {
        gxtest::TempDir dir;
        gxtest::ChildRun run = gxtest::run_child(dir.path(), "Q", [&row]() -> std::string {
            PlayGame game;
            game.seed(1);
            game.env.bytes[8] = row.home_manager;
            home_current_pitcher->condition = row.condition;
            try {
                return "step " + std::to_string(run_play_step());
            } catch (const gxtest::FatalStop& stop) {
                return stop.condition;
            }
        });
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, row.reached) << int(row.home_manager) << " " << int(row.condition);
    }
}

}  // namespace

namespace {

// A STATUS record that changed under the loop is reported once and the
// game goes on with it; the home manager byte comes back.
TEST(PlayLoopGame, ChangedStatusRecordIsReportedAndPlayGoesOn) {
    PlayGame game;
    game.seed(1);
    ASSERT_EQ(run_play_step(), 0);
    STATUS* old = status;
    status = new STATUS(*old);
    delete old;
    screen_output = 1;
    current_window = nullptr;
    ASSERT_EQ(run_play_step(), 0);
    EXPECT_EQ(game.env.bytes[8], 2);
    EXPECT_EQ(screen_output, 1);
    screen_output = 0;
    EXPECT_EQ(game.play(), 1);
}

}  // namespace
