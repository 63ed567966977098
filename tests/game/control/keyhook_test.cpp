// The game's key hook, one key script per case, each in a child process
// that owns standard input.

#include "game/control/keyhook.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "game/control/gamemain.h"
#include "support/tempdir.h"

namespace {

using gxtest::read_file;
using gxtest::TempDir;

// The value -1 stays in both variables when the hook never calls the team display.
int display_side = -1;
int display_context = -1;

// Saves help_context at the moment of the call, since the hook changes it only while the display
// is up.
void fake_display(int side) {
    display_side = side;
    display_context = help_context;
}

struct HookRun {
    std::string out;  // "code side context-during context-after"
    std::string screens;
};

// Reads one key through the hook with `script` on standard input.
HookRun run_hook(const std::string& script, bool running) {
    TempDir dir;
    std::string dump = (dir.path() / "screen.out").string();
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {"pipe failed", ""};
    // The child takes the replaced standard input and the changed globals with it when it exits,
    // so no case affects the next.
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        close(in[0]);
        // If the child kept its own copy of the writing end, a read past the end of the script
        // would block instead of meeting end of file.
        close(in[1]);
        close(out[0]);
        setenv("GX_SCREEN_DUMP", dump.c_str(), 1);
        game_running = running ? 1 : 0;
        set_key_hook(game_key_hook);
        set_team_display(fake_display);
        help_context = 5;
        std::int16_t code = game_key_hook(0);
        std::string line = std::to_string(code) + " " + std::to_string(display_side) + " " +
                           std::to_string(display_context) + " " + std::to_string(help_context);
        // _exit leaves without running the exit handlers or flushing the buffers inherited from
        // the test program.
        if (write(out[1], line.data(), line.size()) < 0) _exit(99);
        _exit(0);
    }
    close(in[0]);
    // The parent must close its copy too, or read_to_end would never see the end of the child's
    // output.
    close(out[1]);
    if (!script.empty() && write(in[1], script.data(), script.size()) < 0) return {"write failed", ""};
    close(in[1]);
    std::string text = gxtest::read_to_end(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The dump is read only after waitpid, when the child can no longer write to it.
    return {text, read_file(dump)};
}

// An extended key arrives as two bytes, NUL and the scan code. The NUL is built by count because a
// "\0" literal would convert to an empty string.
std::string ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

TEST(GameKeyHook, Table) {
    struct Case {
        std::string name;
        std::string script;
        bool running;
        std::string out;
        const char* screen_text;  // shown while the key was read; null: nothing to look for
    };
    // The out text is code, side, context during and context after: "1 0 17 5" means side 0 shown
    // under context 17, with the earlier 5 put back. A plain letter passes unchanged (97), but
    // after the unused-key hint the next key comes from read_key, which gives "b" as 66, the
    // capital.
    std::vector<Case> cases = {
        {"backspace", "\b", false, "151 -1 -1 5", nullptr},
        {"tab", "\t", false, "153 -1 -1 5", nullptr},
        {"enter", "\r", false, "136 -1 -1 5", nullptr},
        {"esc", "\x1B", false, "152 -1 -1 5", nullptr},
        {"letter unchanged", "a", false, "97 -1 -1 5", nullptr},
        {"byte above 127", "\x82", false, "130 -1 -1 5", nullptr},
        {"F1 shows help, then the next key", ext(59) + "\r" + "a", false, "97 -1 -1 5",
         "Sorry, no help available"},
        {"F3 before the game", ext(61), false, "1 -1 -1 5", nullptr},
        {"F4 before the game", ext(62), false, "1 -1 -1 5", nullptr},
        {"F3 road team display", ext(61), true, "1 0 17 5", nullptr},
        {"F4 home team display", ext(62), true, "1 1 17 5", nullptr},
        {"key without use: hint, then read_key", ext(45) + "\r" + "b", false, "66 -1 -1 5",
         "That key is not used"},
    };
    const std::pair<int, int> scans[] = {
        {60, 142}, {63, 145}, {64, 146}, {65, 147}, {66, 148}, {67, 149}, {68, 129},
        {72, 130}, {80, 131}, {75, 132}, {77, 133}, {73, 134}, {81, 135}, {82, 137},
        {83, 138}, {79, 139}, {71, 140}, {15, 154},
    };
    for (auto [scan, code] : scans)
        cases.push_back({"scan " + std::to_string(scan), ext(scan), true, std::to_string(code) + " -1 -1 5", nullptr});

    for (const Case& c : cases) {
        HookRun r = run_hook(c.script, c.running);
        EXPECT_EQ(r.out, c.out) << c.name;
        if (c.screen_text) {
            EXPECT_NE(r.screens.find(c.screen_text), std::string::npos) << c.name;
        }
    }
}

}  // namespace
