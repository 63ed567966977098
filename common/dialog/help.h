// Help window, wait boxes and the quit hook.
#pragma once

#include <cstdint>

// The help topic of the dialogue now waiting for a key.  Dialogues set it
// while they read keys and restore the previous value afterwards.
extern std::int16_t help_context;

inline constexpr std::int16_t kHelpKeyHint = 9;   // the hint for a key without use
inline constexpr std::int16_t kHelpWait = 15;     // wait_for_enter, pause_or_quit
inline constexpr std::int16_t kHelpYesNo = 27;    // read_yes_no

// Installs the boxes the lower layers report through: the window
// allocation failure and the end of a keystroke replay.  Done before main
// in every program that links this module (each that reads a key through
// read_key or a wait); a program that draws windows but reads its keys
// elsewhere calls it at the start of main.
void install_failure_boxes();

void show_help();
void show_key_hint();
// A three-line framed message box with `text` until the user goes on.
void show_message(const char* text);
// Waits for one key (and drains the keys typed ahead); returns the last
// key read.  0 at once while screen_output is 0; KEY_ENTER after three
// message delays, without a box, while the computer manages both teams.
std::int16_t wait_for_enter();
// The wait box with the offer to quit; F10 and "y" end the program through
// quit_program.
void pause_or_quit();

// Whether a game is running with both teams managed by the computer.  The
// game program installs its test once its decision record exists; until
// then the answer is false.
using ComputerGameTest = bool (*)();
extern ComputerGameTest computer_manages_both;
// Installs the test (null: the answer is false); returns the one it
// replaced.
ComputerGameTest set_computer_game_test(ComputerGameTest test);

// The quit hook: every program registers its own at the start of main.
// The library calls quit_program, which does not return: without a hook,
// or when the hook returns, the terminal is restored, a message goes to
// standard error and the program exits with 125.
using QuitHook = void (*)();
// Returns the hook it replaced.
QuitHook set_quit_hook(QuitHook hook);
[[noreturn]] void quit_program();
