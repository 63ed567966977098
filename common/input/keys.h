// Keys as the suite's key codes.
//
// A key passes three stages: read_raw_key (the one reader of the
// platform's key bytes), the key hook (extended keys to single codes) and
// read_key (common/dialog/prompts.h: help on F1, the hint for a key
// without use, letters upper-cased).  The decoder opens no window.
#pragma once

#include <cstdint>

// Key codes delivered by read_key.  141 and 150 are never produced;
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

// Codes the decoder gives for keys that read_key handles itself; above
// every key byte, so no typed byte is mistaken for one.  No caller of
// read_key ever sees them.
enum : std::int16_t {
    KEY_HELP_REQUEST = 0x100,  // F1: read_key opens help, then reads again
    KEY_ALT_X = 0x101,         // Alt-X: no use, read_key shows the hint
    KEY_NO_USE = 0x102,        // any other extended key without a code
};

// The code of a plain (non-zero) key byte: Backspace, Tab, Enter and Esc
// have codes of their own, every other byte is its own code.
std::int16_t plain_key_code(int byte);
// The code of an extended key's scan byte: the table's keys, or one of the
// request codes above.
std::int16_t extended_key_code(int scan);

// The stage between the raw reader and read_key; map_key unless a program
// installs its own (which usually falls back to map_key, or to the two
// tables above).
using KeyHook = std::int16_t (*)(int echo);
extern KeyHook key_hook;
// Installs a key hook (null: map_key); returns the one it replaced.
KeyHook set_key_hook(KeyHook hook);

// The next raw key byte (an extended key comes as 0, then its scan byte).
// With echo set the byte is written at the cursor while screen_output is
// on; a 0 byte is never echoed.
std::int16_t read_raw_key(int echo);
// The default key hook: one key through the two tables above.
std::int16_t map_key(int echo);
// True when another key is already waiting (typed ahead); never blocks.
bool key_waiting();

