// The dialogue layer's key reader and its two questions.
//
// read_key takes each key from the key hook (common/input/keys.h) and
// handles the request codes the decoders give: F1 opens help and the next
// key is read through the hook again, a key without use (Alt-X among
// them) shows the hint and the next key is read with read_key.  So F1
// opens help wherever a key is read, also under a program's own hook.
#pragma once

#include <cstdint>

// `code` as a key hook gave it, with help and the hint handled; never a
// request code.  For readers that take keys from key_hook themselves and
// for key hooks that answer F1 and unused keys as map_key's callers do.
std::int16_t resolve_key_requests(std::int16_t code, int echo);
// key_hook (echo) with the requests resolved and a..z upper-cased; every
// other code unchanged.
std::int16_t read_key(int echo);

std::int16_t read_yes_no(int echo);  // 1 yes, 0 no
std::int16_t read_digit(int echo);   // 0..9, or KEY_ENTER
