// Millisecond delays and the date and time.  Headless runs never sleep:
// a delay advances a virtual counter.  GX_CLOCK=YYYY-MM-DDTHH:MM:SS fixes
// the date and time.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
    int year;     // e.g. 1996
    int month;    // 1..12
    int day;      // 1..31
    int hour;     // 0..23
    int minute;   // 0..59
    int second;   // 0..59
    int weekday;  // 0 Sunday .. 6
};

void clock_delay_ms(int ms);    // ms <= 0 waits nothing
std::uint64_t clock_virtual_ms();  // total of the delays asked for so far
DateTime clock_now();

}  // namespace platform
