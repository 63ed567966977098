// The game's start, step and end.  No game can be loaded yet: the start
// names the front-end menu program and abandons the game through the quit
// hook, so that the program never reports a result it did not play.

#include "game/control/play.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/help.h"
#include "game/control/gamemain.h"

namespace {

// The current directory as a DOS path text: backslashes, no trailing one.
std::string current_directory_text() {
    std::error_code error;
    std::string text = std::filesystem::current_path(error).generic_string();
    for (char& c : text)
        if (c == '/') c = '\\';
    if (!text.empty() && text.back() == '\\') text.pop_back();
    return text;
}

}  // namespace

void start_game(int, char**) {
    game_running = 1;
    frontend_path = current_directory_text() + "\\ostrand.exe";
    quit_program();
}

std::int16_t run_play_step() { return 1; }

std::int16_t end_game() { quit_program(); }
