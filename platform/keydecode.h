// Terminal keys to DOS key bytes.  A pure table: no terminal is touched.
//
// Input codes are those of the curses reader: a byte 0..255 as it came
// from the terminal, or a keypad code above 255 (the curses KEY_ values).
// A plain DOS key is one byte; an extended key is the two bytes 0 and its
// scan code.  Internal to platform/.
#pragma once

#include <cstdint>

namespace platform::detail {

// Scan code of every terminal key that has no DOS counterpart (keypad
// codes outside the table, Esc before a key that is not a letter or a
// digit, Ctrl-@).  No DOS keyboard produces it, so readers treat it as an
// extended key they do not use.
inline constexpr int kUnusedScan = 0xFE;

enum class KeyAction {
    bytes,      // deliver `bytes[0..length)`; length 0 drops the key
    interrupt,  // Ctrl-C: raise SIGINT
    stop,       // Ctrl-Z: raise SIGTSTP
};

struct DosKey {
    KeyAction action;
    int length;
    std::uint8_t bytes[2];
};

// A key read on its own.  A lone Esc (nothing followed it within the
// escape delay) is 27.
DosKey decode_key(int code);

// The key that followed Esc at once: a letter is its Alt key, a digit
// 1..9, 0 is F1..F10 (for terminals whose emulator takes those keys),
// non-ASCII input is dropped, anything else is an unused extended key.
// The caller handles a second Esc itself.
DosKey decode_after_escape(int code);

}  // namespace platform::detail
