// The engine's fatal stop and the narration layer on the real screen.

#include "game/engine/fatal.h"

#include <gtest/gtest.h>

#include "common/screen/window.h"
#include "game/engine/runners.h"
#include "game/engine/tell.h"
#include "support/harness.h"
#include "platform/console.h"
#include "support/scoped_game.h"

using namespace gxtest;

namespace {

// EXPECT_EXIT runs the call in a child process, so the test program survives the exit. The empty
// pattern accepts whatever is written to stderr.
TEST(FatalDeathTest, WithoutAHookTheGameEndsWith125) {
    gxtest::ScopedFatal none(nullptr);
    EXPECT_EXIT(engine_fatal("Base[source]->player != NULL", "GXRUNNER", 42), ::testing::ExitedWithCode(125), "");
}

TEST(FatalDeathTest, AHookThatReturnsStillEndsTheGame) {
    // The hook is installed inside the statement, so only the child process gets it. Exit code 125
    // shows that the game ends even though the hook came back.
    EXPECT_EXIT(
        {
            gxtest::ScopedFatal returning([](const char*, const char*, int) {});
            engine_fatal("lineup != NULL", "GXSTRCON", 7);
        },
        ::testing::ExitedWithCode(125), "");
}

TEST(TellScreen, HighlightedWordAndTagInHighIntensity) {
    Fixture fx;
    gxtest::ScopedSink screen(nullptr);
    platform::con_reset();
    screen_output = 1;
    WINDOW* play = open_window(1, 1, 60, 10, 0);
    move_runner(0, 1, 1);
    tell_tag("[S%d]", 7);
    // Columns count from 1: the dots fill 1 to 3, so the name starts at 4, "SAFE" at 14, and 20 is
    // the "t" of "at".
    EXPECT_EQ(platform::con_row_text(1), "...Orvell is SAFE at first base");
    EXPECT_EQ(platform::con_cell(4, 1).attr & 0x08, 0);    // the name
    EXPECT_EQ(platform::con_cell(14, 1).attr & 0x08, 8);   // "SAFE"
    EXPECT_EQ(platform::con_cell(20, 1).attr & 0x08, 0);   // "at"
    EXPECT_EQ(platform::con_row_text(2), "[S7]");
    EXPECT_EQ(platform::con_cell(1, 2).attr & 0x08, 8);
    close_window(play);
    screen_output = 0;
}

}  // namespace
