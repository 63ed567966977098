// The wait boxes, the offer to quit and the quit hook.

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "support/keys_script.h"
#include "platform/clock.h"
#include "platform/console.h"

namespace {

using namespace std::string_literals;
using gxtest::frame_bottom;
using gxtest::frame_inside;
using gxtest::frame_top;
using gxtest::run_script;

// Checks waiting for a key, the message box, the offer to quit and the hook that ends the program.
// The scripted runs set the globals they need, such as screen_output, envflags and help_context,
// inside the lambda and return numbers as text, while a key hook can take a picture of the screen
// at each wait. Keys come back as codes: a typed a reads as 65 and Enter as 136. Several scripts
// hold one key more than the call should take, and reading it afterwards shows what was consumed.
std::string str(int v) { return std::to_string(v); }

TEST(Waits, ScreenOffReturnsAtOnce) {
    auto run = run_script("a", [] {
        screen_output = 0;
        int wait = wait_for_enter();
        // Output goes back on before the next read, whose 65 shows that the wait left the a in
        // place.
        screen_output = 1;
        return str(wait) + " " + str(read_key(0));
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "0 65") << "no key consumed";
}

bool both_computer() { return true; }

TEST(Waits, ComputerGameWaitsThreeDelays) {
    auto run = run_script("a", [] {
        // Static because envflags holds a plain pointer to it, which has to stay valid after the
        // lambda returns.
        static ENVFLAGS options;
        options.set_message_delay(250);
        envflags = &options;
        set_computer_game_test(both_computer);
        std::uint64_t before = platform::clock_virtual_ms();
        // Enter is reported after 3 * 250 = 750 ms on the virtual clock, without a box and without
        // taking a key.
        int wait = wait_for_enter();
        std::uint64_t waited = platform::clock_virtual_ms() - before;
        bool drawn = !platform::con_screen_text().empty() && platform::con_row_text(23).empty();
        return str(wait) + " " + std::to_string(waited) + " " + (drawn ? "nobox" : "box") + " " +
               str(read_key(0));
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "136 750 nobox 65");
}

TEST(Waits, TypedAheadKeysAreDrained) {
    // A 0xFF byte marks the key after it as typed ahead. In the first case a gives way to b and b
    // to c, but d has no mark, so the wait returns 67 and the next read 68. The literals are split
    // because a hex escape would take a following b or c as one more digit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\xFF" "b\xFF" "cd", "67 68"},  // the last marked key ends the wait
        {"ab", "65 66"},                  // an unmarked key stays
        {"a\xFF\0H" "d"s, "130 68"},      // a marked extended key is read whole
    };
    for (const auto& [script, expected] : cases) {
        auto run = run_script(script, [] {
            int wait = wait_for_enter();
            return str(wait) + " " + str(read_key(0));
        });
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, expected);
    }
}

TEST(Waits, BoxContextAndColours) {
    auto run = run_script("x", [] {
        static ENVFLAGS options;
        options.bytes[0] = 1;
        envflags = &options;
        // Attribute 0x1E, which is 30, and context 3 differ from what the wait uses, so the result
        // can show that both were put back.
        platform::con_set_attribute(0x1E);
        set_key_hook(gxtest::snapshot_hook);
        help_context = 3;
        int wait = wait_for_enter();
        return str(wait) + " " + str(help_context) + " " + str(platform::con_attribute());
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "88 3 30") << "key, context and colours restored";
    ASSERT_EQ(run.screens.size(), 1u);
    const gxtest::Screen& s = run.screens[0];
    EXPECT_EQ(s.row(22), frame_top(50, 26));
    EXPECT_EQ(s.row(23), frame_inside(50, 26, "Press <Enter> to continue"));
    EXPECT_EQ(s.row(24), frame_bottom(50, 26));
    EXPECT_EQ(s.attr_at(50, 23), 0x0F) << "high intensity on black";
    // The frame's corner is two columns left of the inside: 50 - 2 = 48.
    EXPECT_EQ(s.attr_at(48, 22), 0x09) << "light blue frame";
}

TEST(Waits, ContextWhileWaiting) {
    auto run = run_script("x", [] {
        set_key_hook(gxtest::context_hook);
        wait_for_enter();
        return str(gxtest::context_seen);
    });
    EXPECT_EQ(run.result, "15");
}

TEST(Waits, HelpDuringAWait) {
    // F1 opens the help box, the first Enter closes it and the second ends the wait. That makes
    // three pictures: the wait, the help and the wait again.
    auto run = run_script("\0;\r\r"s, [] {
        set_key_hook(gxtest::snapshot_hook);
        return str(wait_for_enter());
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "136");
    ASSERT_EQ(run.screens.size(), 3u);
    EXPECT_EQ(run.screens[1].row(5), frame_inside(10, 60, "Sorry, no help available"));
    EXPECT_EQ(run.screens[2].row(5), "") << "help closed, the first wait goes on";
    EXPECT_EQ(run.screens[2].row(23), frame_inside(50, 26, "Press <Enter> to continue"));
}

TEST(Waits, ShowMessageWaits) {
    auto run = run_script("x", [] {
        set_key_hook(gxtest::snapshot_hook);
        show_message("Saved");
        return str(platform::con_screen_text() == std::string(25, '\n'));
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "1");
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].row(5), frame_inside(10, 60, "Saved"));
    EXPECT_EQ(run.screens[0].row(23), frame_inside(50, 26, "Press <Enter> to continue"));
}

TEST(Waits, ShowMessageTextIsNotAFormat) {
    auto run = run_script("x", [] {
        set_key_hook(gxtest::snapshot_hook);
        show_message("100%d %s done");
        return std::string();
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].row(5), frame_inside(10, 60, "100%d %s done"));
}

TEST(PauseOrQuit, BoxAndNo) {
    auto run = run_script("\0Dn"s, [] {
        set_key_hook(gxtest::snapshot_hook);
        help_context = 4;
        pause_or_quit();
        return str(help_context) + " " + str(platform::con_screen_text() == std::string(25, '\n'));
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "4 1");
    ASSERT_EQ(run.screens.size(), 2u);
    const gxtest::Screen& offer = run.screens[0];
    EXPECT_EQ(offer.row(21), frame_top(50, 26));
    EXPECT_EQ(offer.row(22), frame_inside(50, 26, "Press <Enter> to continue"));
    EXPECT_EQ(offer.row(23), frame_inside(50, 26, "<F10> to exit program...."));
    EXPECT_EQ(offer.row(24), frame_bottom(50, 26));
    EXPECT_EQ(offer.attr_at(50, 23), 0x0F);
    const gxtest::Screen& ask = run.screens[1];
    EXPECT_EQ(ask.row(22), frame_inside(50, 26, "Really quit?"));
    EXPECT_EQ(ask.row(23), frame_inside(50, 26, ""));
    // The question fills columns 50 to 61, so column 63 leaves one blank before the answer.
    EXPECT_EQ(ask.cursor_x, 63);
}

TEST(PauseOrQuit, DiscardsTypedAheadKeys) {
    // In each case b must be the next key. Marked keys are discarded whether they follow the first
    // key or the answer to the question, and a marked F1 goes with both its bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x\xFF" "a\xFF\0;b"s, "66"},  // marked a and a marked F1, whole
        {"\rb", "66"},
        {"\0Dn\xFF" "ab"s, "66"},      // after the question too
    };
    for (const auto& [script, expected] : cases) {
        auto run = run_script(script, [] {
            pause_or_quit();
            return str(read_key(0));
        });
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, expected);
    }
}

TEST(PauseOrQuit, ReadsAKeyWithTheScreenOff) {
    auto run = run_script("xb", [] {
        screen_output = 0;
        // Unlike wait_for_enter, this call takes a key even with output off: x is gone and b is
        // read next.
        pause_or_quit();
        return str(read_key(0));
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "66");
}

void exit_with_42() { std::exit(42); }
// A quit hook must not come back. This one does, and the program ends with 125 just as it does
// with no hook set.
void returning_hook() {}

// Call this only inside a death test: the keys are fed and the hook is set in the child process,
// which ends once y confirms.
void confirm_quit(QuitHook hook) {
    gxtest::feed_stdin("\0Dy"s);
    set_quit_hook(hook);
    pause_or_quit();
}

TEST(QuitDeath, YesReachesTheHook) {
    // The threadsafe style starts the test binary afresh for the child instead of carrying on from
    // a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(confirm_quit(exit_with_42), ::testing::ExitedWithCode(42), "");
}

TEST(QuitDeath, NoHookOrAReturningHookEnds125) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(confirm_quit(nullptr), ::testing::ExitedWithCode(125), "Assertion failed: .*quit hook");
    EXPECT_EXIT(confirm_quit(returning_hook), ::testing::ExitedWithCode(125), "Assertion failed: .*quit hook");
    EXPECT_EXIT(
        {
            set_quit_hook(nullptr);
            quit_program();
        },
        ::testing::ExitedWithCode(125), "Assertion failed");
}

}  // namespace
