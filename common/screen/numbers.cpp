// Counts and decimals as text for the statistic displays.

#include <cstdio>
#include <cstring>

#include "common/screen/numbers.h"
#include "common/screen/window.h"

namespace {

// Room for any 32-bit count with its sign and the terminator.
constexpr std::size_t kCountRoom = 12;
// The smallest text handed out; callers may rely on 10 bytes.
constexpr std::size_t kMinimumText = 10;

void write_count(char* out, std::size_t size, std::int32_t count) {
    if (count == 0)
        std::snprintf(out, size, "%s", "..");
    else
        std::snprintf(out, size, "%ld", static_cast<long>(count));
}

char* new_text(std::size_t length) {
    std::size_t size = length + 1 < kMinimumText ? kMinimumText : length + 1;
    return new char[size]();
}

}  // namespace

const char* format_count(std::int32_t count) {
    static char text[kCountRoom];
    write_count(text, sizeof text, count);
    return text;
}

char* format_count_new(std::int32_t count) {
    char* text = new_text(kCountRoom);
    write_count(text, kCountRoom, count);
    return text;
}

char* format_decimal(float value, int decimals) {
    if (value < 0) {
        char* text = new_text(5);
        std::memcpy(text, "-----", 5);
        return text;
    }
    double v = value;
    int length = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    if (length < 0) length = 0;
    char* text = new_text(static_cast<std::size_t>(length));
    std::snprintf(text, static_cast<std::size_t>(length) + 1, "%.*f", decimals, v);
    if (decimals == 3 && text[0] == '0') text[0] = ' ';
    return text;
}

void print_decimal_column(float value, int decimals, int width) {
    char* text = format_decimal(value, decimals);
    print_window(0, "%*s ", width, text);
    delete[] text;
}

void print_count_column(std::int32_t count, int width) {
    char* text = format_count_new(count);
    print_window(0, "%*s ", width, text);
    delete[] text;
}

int is_alphanumeric(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        bool letter = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
        bool digit = *p >= '0' && *p <= '9';
        if (!letter && !digit) return 0;
    }
    return 1;
}
