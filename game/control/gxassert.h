// Internal consistency checks of the game: a failed check is logged and
// the game ends with the code that asks for a replay.
#pragma once

// `module` names the module in the message ("GXRUNNER").
#define GX_ASSERT(condition, module) \
    ((condition) ? static_cast<void>(0) : assertion_failed(#condition, module, __LINE__))

// "Assertion failed: %s, file %s, line %d" to the log, then exit_game
// (125), which restores the terminal on its way out.
[[noreturn]] void assertion_failed(const char* condition, const char* module, int line);
