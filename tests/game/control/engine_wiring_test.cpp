// The game's wiring of the engine: every entry whose routine the game has
// is filled, every other one still stops the game naming itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/control/gamestart.h"
#include "game/engine/fatal.h"
#include "game/engine/harness.h"
#include "game/engine/table.h"
#include "support/scoped_game.h"

namespace {

// The routines the game has today.
constexpr Routine kBuilt[] = {
    Routine::set_runner_instruction,
    Routine::narrate_before_pitch,
    Routine::narrate_wild_pitch,
    Routine::narrate_balk,
    Routine::narrate_passed_ball,
    Routine::narrate_ball_in_dirt,
    Routine::narrate_pop_up,
    Routine::narrate_strikeout,
    Routine::narrate_line_drive_out,
    Routine::check_fielder_range,
};

bool built(Routine which) { return std::find(std::begin(kBuilt), std::end(kBuilt), which) != std::end(kBuilt); }

TEST(EngineWiring, FillsEveryBuiltEntryAndLeavesTheOthersStopping) {
    gxtest::ScopedRoutineTable routines;
    gxtest::ScopedFatal before(nullptr);
    wire_engine();
    EXPECT_TRUE(set_fatal_hook(enginetest::throwing_fatal_hook())) << "the game's fatal hook";
    for (int i = 0; i < kRoutineCount; ++i) {
        const Routine which = static_cast<Routine>(i);
        SCOPED_TRACE(routine_name(which));
        if (built(which)) {
            EXPECT_TRUE(routine_entry(which));
            continue;
        }
        EXPECT_FALSE(routine_entry(which));
        try {
            call_routine(which, 1);
            ADD_FAILURE() << "no stop";
        } catch (const enginetest::FatalStop& stop) {
            EXPECT_EQ(stop.condition, std::string(routine_name(which)) + " != NULL");
            EXPECT_EQ(stop.module, "GXENGINE");
        }
    }
}

}  // namespace
