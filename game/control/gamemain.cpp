// The game program's main sequence and its exit.

#include "game/control/gamemain.h"

#include <cstdlib>
#include <cstring>

#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "game/control/keyhook.h"
#include "platform/console.h"
#include "platform/log.h"
#include "platform/process.h"

std::int16_t menu_mode = 0;
std::int16_t schedule_mode = 0;
std::uint8_t manager_trace = 0;
std::optional<std::string> game_date;
std::FILE* leftspec_file = nullptr;
std::int16_t game_running = 0;
std::string frontend_path;

namespace {

// Screen output off and a key waiting: the caller's "interrupted".
bool interrupted() { return !screen_output && key_waiting(); }

// The window and the cursor shape are reset even in a silent game; only the clearing depends on
// screen_output.
void clear_whole_screen() {
    platform::con_set_window(1, 1, platform::kScreenWidth, platform::kScreenHeight);
    if (screen_output) platform::con_clear_window();
    platform::con_set_cursor(platform::CursorShape::normal);
}

}  // namespace

// The redirect comes first so that stdout, handed on as the failure log, already leads to
// gxv30.err. Both hooks are in place before play.start runs.
void game_main(int argc, char** argv, const GamePlay& play) {
    platform::log_redirect_stdout("gxv30.err");
    set_failure_log(stdout);
    leftspec_file = platform::open_existing_for_append("leftspec.dat");
    set_key_hook(game_key_hook);
    set_quit_hook(game_quit_program);
    read_game_switches(argc, argv);
    play.start(argc, argv);
    while (play.step() == 0) {
    }
    std::int16_t code = play.end();
    // The result survives the addition: a road win of 1 becomes 101 and a home win of 10 becomes
    // 110.
    if (interrupted()) code = static_cast<std::int16_t>(code + kExitInterrupted);
    exit_game(code);
}

void exit_game(std::int16_t code) {
    char code_text[10];
    std::snprintf(code_text, sizeof code_text, "%d", code);
    if (leftspec_file) {
        // Closed before the hand-over below, since replacing the program would not flush a stdio
        // buffer.
        std::fclose(leftspec_file);
        leftspec_file = nullptr;
    }
    clear_whole_screen();
    if (menu_mode) {
        // Returns only on failure; the reason then goes to the log and the program exits with the
        // code itself.
        int error = platform::replace_program(frontend_path, {"/p", "/a", code_text});
        std::printf("Error: %s\n", std::strerror(error));
        std::printf("%s\n", frontend_path.c_str());
    }
    std::fflush(stdout);
    std::exit(code);
}

void game_quit_program() { exit_game(interrupted() ? kExitInterrupted : kExitAbandoned); }
