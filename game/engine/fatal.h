// Internal consistency checks of the play engine.  A failed check names
// its condition and module and ends the game: the message "Assertion
// failed: %s, file %s, line %d" goes to the log (standard output), the
// terminal is restored and the program ends with 125.  Tests install a
// hook that throws instead, so that the stop can be observed.
#pragma once

#include <functional>

using FatalHook = std::function<void(const char* condition, const char* module, int line)>;

// Replaces the hook (an empty one restores the program's behaviour).  A
// hook that returns falls through to the program's behaviour.  Returns the
// hook it replaced.
FatalHook set_fatal_hook(FatalHook hook);

[[noreturn]] void engine_fatal(const char* condition, const char* module, int line);

// Stops with `text` when `ok` is false.
#define GX_CHECK(ok, text, module)                                        \
    do {                                                                  \
        if (!(ok)) engine_fatal((text), (module), __LINE__);              \
    } while (0)
