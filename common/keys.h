// Keys as the suite's key codes, prompts and number texts.
#pragma once

#include <cstdint>

// Key codes delivered by the key hook.
enum : std::int16_t {
    KEY_F10 = 129,
    KEY_UP = 130,
    KEY_DOWN = 131,
    KEY_LEFT = 132,
    KEY_RIGHT = 133,
    KEY_PGUP = 134,
    KEY_PGDN = 135,
    KEY_ENTER = 136,
    KEY_INS = 137,
    KEY_DEL = 138,
    KEY_END = 139,
    KEY_HOME = 140,
    KEY_F2 = 142,
    KEY_F3 = 143,
    KEY_F4 = 144,
    KEY_F5 = 145,
    KEY_F6 = 146,
    KEY_F7 = 147,
    KEY_F8 = 148,
    KEY_F9 = 149,
    KEY_BACKSPACE = 151,
    KEY_ESC = 152,
    KEY_TAB = 153,
    KEY_SHIFT_TAB = 154,
};

using KeyHook = std::int16_t (*)(int echo);
extern KeyHook key_hook;

std::int16_t read_raw_key(int echo);
std::int16_t map_key(int echo);
std::int16_t read_key(int echo);

std::int16_t read_yes_no(int echo);
std::int16_t read_digit(int echo);

const char* format_count(std::int32_t count);  // static buffer
char* format_decimal(float value, int decimals);  // caller frees (delete[])
char* format_count_new(std::int32_t count);       // caller frees (delete[])
void print_decimal_column(float value, int decimals, int width);
void print_count_column(std::int32_t count, int width);
int is_alphanumeric(const char* text);
