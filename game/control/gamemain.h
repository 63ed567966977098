// The game program's entry and exit: the program-wide values set by the
// switches, the main sequence, the exit with its code and the hand-over to
// the front-end menu program, and the game's quit hook.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

// Exit codes of the game program.
inline constexpr std::int16_t kExitAbandoned = 0;
inline constexpr std::int16_t kExitRoadWin = 1;
inline constexpr std::int16_t kExitHomeWin = 10;
inline constexpr std::int16_t kExitInterrupted = 100;  // added when silent with a key waiting
inline constexpr std::int16_t kExitReplay = 125;

extern std::int16_t menu_mode;       // "/m": hand over to the front-end menu program at the end
extern std::int16_t schedule_mode;   // "/s"
extern std::uint8_t manager_trace;   // "/t"
extern std::optional<std::string> game_date;  // the text after "/date"
extern std::FILE* leftspec_file;     // the left-specialist trace, when leftspec.dat exists
extern std::int16_t game_running;    // set from the start of start_game
extern std::string frontend_path;    // the front-end menu program, as the program table names it

// The game's three calls.  The program passes the real ones; tests pass
// their own.
struct GamePlay {
    void (*start)(int argc, char** argv);
    std::int16_t (*step)();  // non-zero when the game is over
    std::int16_t (*end)();   // the result code
};

// Reads the switches of the command line into the values above; the
// other arguments are left to the game start.
void read_game_switches(int argc, char** argv);

// The whole run: the log, the trace file, the switches, the game, the exit.
[[noreturn]] void game_main(int argc, char** argv, const GamePlay& play);

// Ends the program with `code`, or in menu mode starts the front-end menu
// program in its place with "/p", "/a" and the code.
[[noreturn]] void exit_game(std::int16_t code);

// The game's quit hook: abandons the game.
[[noreturn]] void game_quit_program();
