// The GX_ settings, read from the environment at each call.

#include "platform/settings.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Each setting is looked up afresh and copied into a string, so an unset variable gives nullopt
// while one set to empty text gives an empty string.
std::optional<std::string> value_of(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace

// Only the exact text "1" counts; "true" or "01" leaves it off.
bool setting_headless() {
    const char* value = std::getenv("GX_HEADLESS");
    return value && std::strcmp(value, "1") == 0;
}

std::optional<std::string> setting_clock() { return value_of("GX_CLOCK"); }
std::optional<std::string> setting_screen_dump() { return value_of("GX_SCREEN_DUMP"); }
std::optional<std::string> setting_printer() { return value_of("GX_PRINTER"); }

}  // namespace platform
