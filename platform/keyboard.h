// Raw DOS key bytes: a plain key is its character byte, an extended key
// arrives as the two bytes 0 and its scan code.  With standard input a
// terminal the keys come from the terminal; otherwise standard input is a
// key script (see README): 0xFF before a key marks it typed ahead, two 0
// bytes (or the end of input) end the script.
#pragma once

namespace platform {

// The next byte 0..255.  Refreshes the screen first.  When a script ends
// while a key is wanted, the terminal is restored, standard error says so
// and shows the screen, and the program exits with 250.
int key_read_byte();

// Waiting test, never blocking: a key is queued at the terminal, or the
// next script key carries the typed-ahead mark.
bool key_typed_ahead();

inline constexpr int kExitKeysEnded = 250;

}  // namespace platform
