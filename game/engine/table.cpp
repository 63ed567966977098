// The engine table and its fatal stop.

#include "game/engine/table.h"

#include <array>
#include <string>
#include <utility>

#include "game/engine/fatal.h"

namespace {

// Keeps one callable per Routine and runs it by index, ending in engine_fatal when the entry is
// empty. The array is built on first use and never destroyed, so set_routine works even during
// static initialization.
std::array<RoutineEntry, kRoutineCount>& entries() {
    static auto* table = new std::array<RoutineEntry, kRoutineCount>();
    return *table;
}

#define GX_ROUTINE_NAME(name, argument) #name,
// Expanded from the same list as the enum, so a Routine value indexes its own name.
constexpr const char* kNames[kRoutineCount] = {GX_ENGINE_ROUTINES(GX_ROUTINE_NAME)};
#undef GX_ROUTINE_NAME

#define GX_ROUTINE_ARGUMENT(name, argument) #argument,
constexpr const char* kArguments[kRoutineCount] = {GX_ENGINE_ROUTINES(GX_ROUTINE_ARGUMENT)};
#undef GX_ROUTINE_ARGUMENT

}  // namespace

// Handing back the old entry lets a caller put it back later.
RoutineEntry set_routine(Routine which, RoutineEntry entry) {
    return std::exchange(entries()[static_cast<int>(which)], std::move(entry));
}

const RoutineEntry& routine_entry(Routine which) { return entries()[static_cast<int>(which)]; }

const char* routine_name(Routine which) { return kNames[static_cast<int>(which)]; }

const char* routine_argument(Routine which) { return kArguments[static_cast<int>(which)]; }

void call_routine(Routine which, int argument) {
    const RoutineEntry& entry = routine_entry(which);
    if (!entry) {
        // The condition text is built once per entry and kept.
        static std::array<std::string, kRoutineCount> texts;
        // Static storage keeps the pointer given to engine_fatal valid after this call.
        std::string& text = texts[static_cast<int>(which)];
        if (text.empty()) text = std::string(routine_name(which)) + " != NULL";
        engine_fatal(text.c_str(), "GXENGINE", __LINE__);
    }
    entry(argument);
}
