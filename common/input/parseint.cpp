/*
 * Reads the leading decimal number of a text and clamps it to 16 bits.
 */
#include "common/input/parseint.h"

#include <cctype>

std::int16_t parse_int(const char* text) {
    if (text == nullptr) return 0;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long value = 0;  // saturates just past the 16-bit range
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        // Once value exceeds 32768 further digits are skipped, so it never passes 327689 and
        // cannot overflow a 32-bit long.
        if (value <= 32768) value = value * 10 + (*text - '0');
        ++text;
    }
    if (negative) value = -value;
    if (value > 32767) value = 32767;
    if (value < -32768) value = -32768;
    return static_cast<std::int16_t>(value);
}
