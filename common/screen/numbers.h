// Counts and decimals as text for the statistic displays, and their
// columns in the current window.
#pragma once

#include <cstdint>
#include <string>

// The count in decimal, ".." for 0.
const char* format_count(std::int32_t count);  // static buffer, overwritten by the next call
std::string format_count_new(std::int32_t count);
// "-----" for a negative value, else "%.*f"; with 3 decimals a leading
// "0" reads as a blank (" .300").
std::string format_decimal(float value, int decimals);
// The texts above right-aligned in width columns and a blank, printed
// into the current window.
void print_decimal_column(float value, int decimals, int width);
void print_count_column(std::int32_t count, int width);
// 1 when every character is an ASCII letter or digit (an empty text too).
int is_alphanumeric(const char* text);
