// Help window, wait boxes and the quit hook.
#pragma once

#include <cstdint>

extern std::int16_t help_context;

void show_help();
void show_key_hint();
std::int16_t wait_for_enter();
void pause_or_quit();

// The quit hook: every program registers its own at the start of main.
// The library calls quit_program, which does not return.
using QuitHook = void (*)();
void set_quit_hook(QuitHook hook);
[[noreturn]] void quit_program();
