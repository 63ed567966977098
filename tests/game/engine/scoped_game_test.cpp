// The guards over the game's parts: each setter returns the part it
// replaced, and a guard puts that part back however its scope ends.

#include "support/scoped_game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/fake_manager.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// Each case installs an outer part, nests a second one in an inner scope, and checks that the
// outer part is in force again once that scope has ended, by a throw or normally. This exception
// has a type of its own, so it can't be mistaken for the FatalStop of the throwing hook.
struct Sentinel : std::runtime_error {
    Sentinel() : std::runtime_error("left early") {}
};

TEST(ScopedGame, PointerPartsComeBackAfterAnEarlyExit) {
    // Declared ahead of the guards and so destroyed after them, which keeps the installed pointers
    // valid until the guards let go.
    ScriptedDie outer_die, inner_die;
    NarrationSink outer_sink, inner_sink;
    gxtest::ScopedDie die(&outer_die);
    gxtest::ScopedSink sink(&outer_sink);
    try {
        gxtest::ScopedDie inner(&inner_die);
        gxtest::ScopedSink inner_s(&inner_sink);
        EXPECT_EQ(die_source(), &inner_die);
        EXPECT_EQ(tell_sink(), &inner_sink);
        throw Sentinel();
    } catch (const Sentinel&) {
    }
    EXPECT_EQ(die_source(), &outer_die);
    EXPECT_EQ(tell_sink(), &outer_sink);
    // The setter's return value names the part it replaced, a second proof that the outer one was
    // installed.
    EXPECT_EQ(set_die_source(&inner_die), &outer_die);
    EXPECT_EQ(set_tell_sink(&inner_sink), &outer_sink);
}

TEST(ScopedGame, ManagerComesBack) {
    gxtest::QuietManager first, second;
    gxtest::ScopedManager outer(&first);
    {
        gxtest::ScopedManager inner(&second);
        EXPECT_EQ(installed_computer_manager(), &second);
    }
    EXPECT_EQ(installed_computer_manager(), &first);
}

TEST(ScopedGame, FatalHookComesBack) {
    // The two hooks throw different types, so the exception caught tells which hook answered.
    gxtest::ScopedFatal outer([](const char*, const char*, int) { throw Sentinel(); });
    {
        gxtest::ScopedFatal inner(throwing_fatal_hook());
        EXPECT_THROW(engine_fatal("x != NULL", "GXTEST", 1), FatalStop);
    }
    EXPECT_THROW(engine_fatal("x != NULL", "GXTEST", 1), Sentinel);
}

void show_nothing(int) {}

TEST(ScopedGame, TeamDisplayComesBack) {
    const TeamDisplay first = set_team_display(nullptr);
    {
        gxtest::ScopedTeamDisplay shown(show_nothing);
        // Setting the same function again changes nothing, but returns what the guard installed.
        EXPECT_EQ(set_team_display(show_nothing), show_nothing);
    }
    EXPECT_EQ(set_team_display(nullptr), first);
}

}  // namespace
