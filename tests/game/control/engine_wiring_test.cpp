// The game's wiring of the engine: every entry whose routine the game has
// is filled, every other one still stops the game naming itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/control/gamestart.h"
#include "game/engine/fatal.h"
#include "support/harness.h"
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
    Routine::narrate_grounder,
    Routine::narrate_grounder_to_first,
    Routine::narrate_range_grounder,
    Routine::narrate_range_grounder_to_first,
    Routine::narrate_grounder_runners_advance,
    Routine::narrate_double_play,
    Routine::narrate_line_single,
    Routine::narrate_gap_double,
    Routine::narrate_walk_off_drive,
    Routine::narrate_triple,
    Routine::narrate_home_run,
    Routine::narrate_double,
    Routine::narrate_force_grounder,
    Routine::narrate_walk,
    Routine::narrate_intentional_walk,
    Routine::narrate_hit_by_pitch,
    Routine::narrate_infield_hit,
    Routine::narrate_single,
    Routine::narrate_single_through,
    Routine::narrate_single_in_gap,
    Routine::narrate_two_base_single,
    Routine::narrate_single_up_the_middle,
    Routine::narrate_single_past_corner,
    Routine::narrate_single_through_infield,
    Routine::narrate_single_to_outfield,
    Routine::narrate_pinch_hit_single,
    Routine::narrate_single_past_held_runner,
    Routine::narrate_infield_single,
    Routine::narrate_fly_out,
    Routine::narrate_deep_fly_out,
    Routine::narrate_medium_fly_out,
    Routine::narrate_sacrifice_fly,
    Routine::narrate_wall_fly_out,
    Routine::narrate_pop_up,
    Routine::narrate_strikeout,
    Routine::narrate_line_drive_out,
    Routine::check_fielder_range,
    Routine::narrate_range_long_fly,
    Routine::narrate_range_deep_fly,
    Routine::narrate_drive_over_head,
    Routine::narrate_drive_off_wall,
    Routine::narrate_home_to_first_double_play,
    Routine::narrate_play_at_plate,
    Routine::choose_plate_or_double_play,
    Routine::narrate_picked_off,
    Routine::narrate_grounder_runner_held,
};

// Tells whether the game is expected to supply this entry, by a linear search of kBuilt. A routine
// newly wired by the game has to be added to that list too, or the test below fails at its check
// that an unlisted entry is empty.
bool built(Routine which) { return std::find(std::begin(kBuilt), std::end(kBuilt), which) != std::end(kBuilt); }

TEST(EngineWiring, FillsEveryBuiltEntryAndLeavesTheOthersStopping) {
    gxtest::ScopedRoutineTable routines;
    // Set up before wire_engine runs, so that the hook looked for afterwards is the one the wiring
    // put there.
    gxtest::ScopedFatal before(nullptr);
    wire_engine();
    // One call does two jobs: its result has to be non-null once the engine is wired, and from
    // here on a stop throws FatalStop, which the loop can catch, so the swap must come before the
    // first call of an empty entry.
    EXPECT_TRUE(set_fatal_hook(gxtest::throwing_fatal_hook())) << "the game's fatal hook";
    // Walks the whole table by number, from 0 to kRoutineCount - 1, so an entry missing from
    // kBuilt is still checked, as one that must stop.
    for (int i = 0; i < kRoutineCount; ++i) {
        const Routine which = static_cast<Routine>(i);
        SCOPED_TRACE(routine_name(which));
        if (built(which)) {
            EXPECT_TRUE(routine_entry(which));
            continue;
        }
        EXPECT_FALSE(routine_entry(which));
        try {
            // Expected to throw; the failure after it is reached only if the call returns.
            call_routine(which, 1);
            ADD_FAILURE() << "no stop";
        } catch (const gxtest::FatalStop& stop) {
            // The condition must carry the name of the very routine called, so a stop that names a
            // neighbouring entry fails.
            EXPECT_EQ(stop.condition, std::string(routine_name(which)) + " != NULL");
            EXPECT_EQ(stop.module, "GXENGINE");
        }
    }
}

}  // namespace
