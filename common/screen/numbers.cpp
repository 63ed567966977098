// Counts and decimals as text for the statistic displays.

#include <cstdio>
#include <string>
#include <vector>

#include "common/screen/numbers.h"
#include "common/screen/window.h"

namespace {

// Room for any 32-bit count with its sign and the terminator.
constexpr std::size_t kCountRoom = 12;

void write_count(char* out, std::size_t size, std::int32_t count) {
    if (count == 0)
        std::snprintf(out, size, "%s", "..");
    else
        std::snprintf(out, size, "%ld", static_cast<long>(count));
}

}  // namespace

const char* format_count(std::int32_t count) {
    static char text[kCountRoom];
    write_count(text, sizeof text, count);
    return text;
}

std::string format_count_new(std::int32_t count) {
    char text[kCountRoom];
    write_count(text, sizeof text, count);
    return text;
}

std::string format_decimal(float value, int decimals) {
    if (value < 0) return "-----";
    double v = value;
    // The first call only measures, so the buffer fits any value and number of decimals. A failed
    // measurement counts as length 0 and gives an empty text.
    int length = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    if (length < 0) length = 0;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, v);
    std::string text(buffer.data());
    // The zero is replaced, not removed, so 0.3 becomes " .300" and still lines up with "1.000".
    if (decimals == 3 && !text.empty() && text[0] == '0') text[0] = ' ';
    return text;
}

void print_decimal_column(float value, int decimals, int width) {
    // The width is a minimum: a longer text is printed whole and pushes later columns right, up to
    // print_window's 79 characters.
    print_window(0, "%*s ", width, format_decimal(value, decimals).c_str());
}

void print_count_column(std::int32_t count, int width) {
    print_window(0, "%*s ", width, format_count_new(count).c_str());
}

int is_alphanumeric(const char* text) {
    // The text must be non-null and terminated. Blanks, punctuation and bytes above 127 give 0.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        bool letter = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
        bool digit = *p >= '0' && *p <= '9';
        if (!letter && !digit) return 0;
    }
    return 1;
}
