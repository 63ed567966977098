// The engine table: names and value names from the one list, the setter's
// return and the table's guards.

#include "game/engine/table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/harness.h"
#include "support/scoped_game.h"

using namespace gxtest;

namespace {

// Checks that the routine list supplies matching, distinct names, and that entries in the shared
// routine table can be replaced, called and restored. set_routine hands back the entry it
// displaced, and routine_entry shows whether a slot is filled. The tests that write to the table
// open a ScopedRoutineTable first, so their entries are gone when they end.
TEST(RoutineTable, NamesAndValuesFollowTheList) {
    struct Case {
        Routine which;
        const char* name;
        const char* argument;
    };
    const Case cases[] = {
        {Routine::narrate_before_pitch, "narrate_before_pitch", "none"},
        {Routine::send_runners_on_hit_and_run, "send_runners_on_hit_and_run", "hit_and_run_bonus"},
        {Routine::set_runner_instruction, "set_runner_instruction", "base_of_new_runner"},
        {Routine::narrate_double_play, "narrate_double_play", "with_opening_lines"},
        {Routine::narrate_double, "narrate_double", "none"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(routine_name(c.which), c.name);
        EXPECT_STREQ(routine_argument(c.which), c.argument);
    }
    // A set drops duplicates, so a repeated name would leave it smaller than kRoutineCount.
    std::set<std::string> names;
    for (int i = 0; i < kRoutineCount; ++i) names.insert(routine_name(static_cast<Routine>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kRoutineCount)) << "every name once";
}

TEST(RoutineTable, SetterReturnsTheEntryItReplaced) {
    gxtest::ScopedRoutineTable routines;
    int called = 0;
    // The slot is empty because the guard starts with a cleared table. The callable refers to a
    // local variable and must not outlive this test.
    EXPECT_FALSE(set_routine(Routine::narrate_walk, [&](int argument) { called += argument; }));
    RoutineEntry first = set_routine(Routine::narrate_walk, nullptr);
    ASSERT_TRUE(first);
    first(3);
    EXPECT_EQ(called, 3);
    EXPECT_FALSE(routine_entry(Routine::narrate_walk));
}

TEST(RoutineTable, TheTableGuardPutsEveryEntryBack) {
    gxtest::ScopedRoutineTable outer;
    set_routine(Routine::narrate_balk, [](int) {});
    {
        gxtest::ScopedRoutineTable inner;
        // The inner guard begins empty instead of copying the outer table; on leaving, the balk
        // entry returns and the triple entry vanishes.
        EXPECT_FALSE(routine_entry(Routine::narrate_balk));
        set_routine(Routine::narrate_triple, [](int) {});
    }
    EXPECT_TRUE(routine_entry(Routine::narrate_balk));
    EXPECT_FALSE(routine_entry(Routine::narrate_triple));
    {
        // Replaces a single slot, here with nothing, and puts the old entry back at the end of the
        // block.
        gxtest::ScopedRoutine one(Routine::narrate_balk, nullptr);
        EXPECT_FALSE(routine_entry(Routine::narrate_balk));
    }
    EXPECT_TRUE(routine_entry(Routine::narrate_balk));
}

}  // namespace
