// The failed consistency check.

#include "game/control/gxassert.h"

#include <cstdio>

#include "game/control/gamemain.h"

void assertion_failed(const char* condition, const char* module, int line) {
    std::printf("Assertion failed: %s, file %s, line %d\n", condition, module, line);
    // Flushed here because exit_game in menu mode may replace the program before reaching its own
    // flush.
    std::fflush(stdout);
    exit_game(kExitReplay);
}
