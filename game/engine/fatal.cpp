// The one fatal path of the engine.

#include "game/engine/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/console.h"

namespace {

// Keeps one replaceable hook for failed checks and ends the program once that hook, if set, has
// returned. The hook object is made on first use and never destroyed, so checks that fail during
// shutdown can still reach it.
FatalHook& hook() {
    static auto* installed = new FatalHook();
    return *installed;
}

}  // namespace

FatalHook set_fatal_hook(FatalHook fresh) { return std::exchange(hook(), std::move(fresh)); }

void engine_fatal(const char* condition, const char* module, int line) {
    if (hook()) hook()(condition, module, line);
    std::printf("Assertion failed: %s, file %s, line %d\n", condition, module, line);
    std::fflush(stdout);
    platform::con_restore_terminal();
    std::exit(125);
}
