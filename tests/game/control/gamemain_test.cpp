// The game program's main sequence with fake game calls: the exit codes,
// the log, the trace file, the screen at the end, the switches.

#include "game/control/gamemain.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/dialog/help.h"
#include "common/screen/window.h"
#include "game/control/gxassert.h"
#include "support/tempdir.h"
#include "platform/console.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;
using gxtest::write_file;

// What the fake game does; set before each run (the run's child gets a copy).
struct FakeGame {
    // Applied only after the start has drawn its window, so there is still something on the screen
    // to clear.
    bool screen_off = false;
    bool quit = false;       // the start abandons through the quit hook
    bool assertion = false;  // the start fails a consistency check
    int steps = 1;           // steps until the game is over
    // Handed back by fake_end; the program's exit code is built from it, as in 10 for a plain home
    // win.
    std::int16_t result = 1;
    std::string frontend;    // the front-end path the start sets
};

FakeGame fake;
// Counted up only in the child process of a run, so it is still 0 in the test process and needs no
// reset between cases.
int steps_done = 0;

// The log line, the trace line and the window come before the assertion and the quit, so runs that
// break off here still leave all three behind for the tests to look at.
void fake_start(int, char**) {
    game_running = 1;
    frontend_path = fake.frontend;
    std::printf("start\n");
    if (leftspec_file) std::fputs("left specialist\n", leftspec_file);
    print_window(0, "%s", "the game");
    if (fake.screen_off) screen_output = 0;
    // steps_done is 0 at this point, so the check fails whenever it is reached. Its text shows up
    // in the log, and the assertion test compares it word for word.
    if (fake.assertion) GX_ASSERT(steps_done == 42, "GXRUNNER");
    if (fake.quit) quit_program();
}

std::int16_t fake_step() {
    std::printf("step\n");
    // Counts before comparing: with steps = 3 the calls return 0, 0 and 1, which logs three step
    // lines.
    return ++steps_done >= fake.steps;
}

std::int16_t fake_end() { return fake.result; }

// Runs the program in `dir` with the key script `keys` on standard input.
[[noreturn]] void run_game(const TempDir& dir, const std::string& keys, std::vector<std::string> args) {
    // No case expects exit code 90, so a failed change of directory shows up as a wrong code.
    if (::chdir(dir.path().c_str()) != 0) std::_Exit(90);
    // Relative names land in the test's directory only because the chdir came first. The file then
    // replaces standard input; an empty script reads as end of file at once.
    write_file("keys.in", keys);
    int in = ::open("keys.in", O_RDONLY);
    ::dup2(in, 0);
    ::close(in);
    ::setenv("GX_SCREEN_DUMP", "screen.out", 1);
    args.insert(args.begin(), "gxv30");
    // The pointers refer into the strings of args, so they are collected after the insert, which
    // may move those strings, and args must not change afterwards.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    game_main(static_cast<int>(args.size()), argv.data(), GamePlay{fake_start, fake_step, fake_end});
}

// The last screen of the dump the run left.
std::string last_screen(const TempDir& dir) {
    // Finds the last screen header and returns what follows its line; a dump without a header
    // gives an empty string.
    std::string dump = read_file(dir.path() / "screen.out");
    std::size_t last = dump.rfind("--- screen");
    return last == std::string::npos ? "" : dump.substr(dump.find('\n', last) + 1);
}

const std::string kBlankScreen(25, '\n');
// The literal is split because a hex escape takes every hex digit after it, and "a" is one. The
// result is two bytes, 0xFF and then 'a'.
const std::string kTypedAhead = "\xFF" "a";

TEST(GameExit, CodesFromTheGameAndTheQuitHook) {
    struct Case {
        const char* name;
        bool screen_off;
        bool quit;
        int steps;
        std::int16_t result;
        std::string keys;
        int code;
    };
    // The code gains 100 only when the screen is off and the script is kTypedAhead: 1 becomes 101,
    // and a quit's 0 becomes 100. A bare "a" adds nothing, nor does kTypedAhead with the screen
    // on.
    const Case cases[] = {
        {"road win", false, false, 1, 1, "", 1},
        {"road win, silent, key typed ahead", true, false, 1, 1, kTypedAhead, 101},
        {"home win, silent, no key", true, false, 1, 10, "", 10},
        {"home win, silent, key not typed ahead", true, false, 1, 10, "a", 10},
        {"home win, screen on, key typed ahead", false, false, 1, 10, kTypedAhead, 10},
        {"end replay, home win", false, false, 1, 110, "", 110},
        {"several steps", false, false, 3, 10, "", 10},
        {"quit hook", false, true, 1, 1, "", 0},
        {"quit hook, silent, key typed ahead", true, true, 1, 1, kTypedAhead, 100},
        {"quit hook, silent, no key", true, true, 1, 1, "", 0},
        {"quit hook, screen on, key typed ahead", false, true, 1, 1, kTypedAhead, 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fake = FakeGame{};
        fake.screen_off = c.screen_off;
        fake.quit = c.quit;
        fake.steps = c.steps;
        fake.result = c.result;
        // The run ends in a child process, but its files stay in dir, where the test process can
        // read the log afterwards.
        EXPECT_EXIT(run_game(dir, c.keys, {}), ::testing::ExitedWithCode(c.code), "") << c.name;
        std::string log = read_file(dir.path() / "gxv30.err");
        std::string expected = "start\n";
        if (!c.quit)
            for (int i = 0; i < c.steps; ++i) expected += "step\n";
        EXPECT_EQ(log, expected) << c.name;
    }
}

TEST(GameExit, ScreenClearedAtTheEnd) {
    TempDir dir;
    fake = FakeGame{};
    EXPECT_EXIT(run_game(dir, "", {}), ::testing::ExitedWithCode(1), "");
    // The fake start drew a window, so a blank last screen means the program cleared it on the way
    // out.
    EXPECT_EQ(last_screen(dir), kBlankScreen);
}

TEST(GameExit, AssertionAsksForAReplay) {
    TempDir dir;
    fake = FakeGame{};
    fake.assertion = true;
    EXPECT_EXIT(run_game(dir, "", {}), ::testing::ExitedWithCode(125), "");
    std::string log = read_file(dir.path() / "gxv30.err");
    // The line number is left open, so that moving the fake's code does not break the test.
    EXPECT_TRUE(log.starts_with("start\nAssertion failed: steps_done == 42, file GXRUNNER, line ")) << log;
    EXPECT_TRUE(log.ends_with("\n"));
    EXPECT_EQ(last_screen(dir), kBlankScreen);
}

TEST(GameExit, MenuModeWithoutTheFrontEndKeepsTheCode) {
    TempDir dir;
    fake = FakeGame{};
    fake.result = 10;
    // A path that does not exist: the failed launch is reported in the log, while the exit code
    // stays the game's own 10.
    fake.frontend = "\\x\\GXNOSUCH.EXE";
    EXPECT_EXIT(run_game(dir, "", {"/m"}), ::testing::ExitedWithCode(10), "");
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"),
              "start\nstep\nError: No such file or directory\n\\x\\GXNOSUCH.EXE\n");
}

TEST(GameExit, LeftSpecialistTraceOnlyWhenTheFileExists) {
    {
        TempDir dir;
        fake = FakeGame{};
        EXPECT_EXIT(run_game(dir, "", {}), ::testing::ExitedWithCode(1), "");
        EXPECT_FALSE(gxtest::fs::exists(dir.path() / "leftspec.dat"));
    }
    {
        TempDir dir;
        // The earlier text must survive with the new line after it, so the file is appended to,
        // here even when the game is quit.
        write_file(dir.path() / "leftspec.dat", "earlier game\n");
        fake = FakeGame{};
        fake.quit = true;
        EXPECT_EXIT(run_game(dir, "", {}), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(read_file(dir.path() / "leftspec.dat"), "earlier game\nleft specialist\n");
    }
}

TEST(GameSwitches, Table) {
    struct Expected {
        std::int16_t menu;
        std::int16_t schedule;
        std::uint8_t trace;
        std::optional<std::string> date;
    };
    struct Case {
        std::vector<std::string> args;
        Expected expected;
    };
    // Switches match whole and in lower case only. "/date" takes the next argument whatever it is,
    // so "/date /m /s" gives the date "/m" and leaves menu mode off; as the last argument it sets
    // nothing, and a later date replaces an earlier one.
    const Case cases[] = {
        {{}, {0, 0, 0, std::nullopt}},
        {{"/m"}, {1, 0, 0, std::nullopt}},
        {{"/s"}, {0, 1, 0, std::nullopt}},
        {{"/t"}, {0, 0, 1, std::nullopt}},
        {{"/M", "/S", "/T", "/DATE", "x"}, {0, 0, 0, std::nullopt}},
        {{"/date", "7/4/96"}, {0, 0, 0, "7/4/96"}},
        {{"/m", "/date"}, {1, 0, 0, std::nullopt}},
        {{"/date", "/m", "/s"}, {0, 1, 0, "/m"}},
        {{"/home", "3", "/seed", "9", "/t", "m"}, {0, 0, 1, std::nullopt}},
        {{"/date", "1/2/95", "/date", "3/4/96"}, {0, 0, 0, "3/4/96"}},
        {{"/m/s", " /m", "/m "}, {0, 0, 0, std::nullopt}},
    };
    for (const Case& c : cases) {
        // The switches are read in this process, not in a child, so values from the previous case
        // would carry over.
        menu_mode = schedule_mode = 0;
        manager_trace = 0;
        game_date.reset();
        std::vector<std::string> args = c.args;
        // Reading that started at index 0 would turn menu mode on and fail the cases that expect
        // 0.
        args.insert(args.begin(), "/m");  // the program's own name is not a switch
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        read_game_switches(static_cast<int>(args.size()), argv.data());
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(menu_mode, c.expected.menu) << shown;
        EXPECT_EQ(schedule_mode, c.expected.schedule) << shown;
        EXPECT_EQ(manager_trace, c.expected.trace) << shown;
        EXPECT_EQ(game_date, c.expected.date) << shown;
    }
    // Leaves the shared switches at their defaults for whichever test runs next in this process.
    menu_mode = schedule_mode = 0;
    manager_trace = 0;
    game_date.reset();
}

}  // namespace
