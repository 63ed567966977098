// The GX_ settings of the platform layer (the suite itself has none).
#pragma once

#include <optional>
#include <string>

namespace platform {

bool setting_headless();                          // GX_HEADLESS=1
std::optional<std::string> setting_clock();       // GX_CLOCK
std::optional<std::string> setting_screen_dump(); // GX_SCREEN_DUMP
std::optional<std::string> setting_printer();     // GX_PRINTER

}  // namespace platform
