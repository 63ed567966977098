// Delays and the date.  On a terminal a delay sleeps after drawing the
// screen; headless runs only add the delay to a virtual counter.

#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/console.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::uint64_t virtual_ms = 0;

// Day of the week for a Gregorian date, 0 Sunday.
int weekday_of(int year, int month, int day) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

bool parse_fixed(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return false;
    out = DateTime{y, mo, d, h, mi, s, weekday_of(y, mo, d)};
    return true;
}

}  // namespace

void clock_delay_ms(int ms) {
    if (ms <= 0) return;
    virtual_ms += static_cast<std::uint64_t>(ms);
    if (con_headless()) return;
    con_refresh();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t clock_virtual_ms() { return virtual_ms; }

DateTime clock_now() {
    DateTime fixed{};
    if (auto text = setting_clock(); text && parse_fixed(*text, fixed)) return fixed;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min,         local.tm_sec,     local.tm_wday};
}

}  // namespace platform
