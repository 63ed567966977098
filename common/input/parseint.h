// The leading decimal number of a text as a signed 16-bit value.
#pragma once

#include <cstdint>

// Leading white space skipped, an optional sign, then digits up to the
// first other character.  No number (or a null text) gives 0; a value
// outside 16 bits is clamped to -32768..32767.
std::int16_t parse_int(const char* text);
