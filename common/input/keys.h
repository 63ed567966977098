// Keys as the suite's key codes and prompts.
//
// A key passes three stages: read_raw_key (the one reader of the
// platform's key bytes), the key hook (extended keys to single codes,
// F1 opens help) and read_key (letters upper-cased).
#pragma once

#include <cstdint>

// Key codes delivered by the key hook.  141 and 150 are never produced;
// F1 never reaches the caller.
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

// The stage between the raw reader and read_key; map_key unless a program
// installs its own (which usually falls back to map_key).
using KeyHook = std::int16_t (*)(int echo);
extern KeyHook key_hook;

// The next raw key byte (an extended key comes as 0, then its scan byte).
// With echo set the byte is written at the cursor while screen_output is
// on; a 0 byte is never echoed.
std::int16_t read_raw_key(int echo);
std::int16_t map_key(int echo);
// key_hook (echo) with a..z upper-cased; every other code unchanged.
std::int16_t read_key(int echo);
// True when another key is already waiting (typed ahead); never blocks.
bool key_waiting();

std::int16_t read_yes_no(int echo);  // 1 yes, 0 no
std::int16_t read_digit(int echo);   // 0..9, or KEY_ENTER
