// Keystroke recording as the user works it: starting, stopping and saving
// a recording with its boxes and the file picker, starting a replay, and
// the keystroke files (.KEY, in the current directory), each the whole
// buffer of the tape (common/input/keyrecord.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/atomic.h"

// Starts a recording when none runs, else stops it and offers to save it.
void toggle_key_recording();
// Asks for a keystroke file and replays it; nothing changes when none is
// chosen or it cannot be read.
void start_key_replay();

// The keystroke file of a name: {cwd}\{name}.KEY (the name alone with the
// extension while the current directory text is empty); "" when the name
// fails the name check.
std::string keystroke_path(std::string_view name);
// Writes the buffer as the name's keystroke file by atomic replace.
platform::FileResult write_keystroke_file(std::string_view name, const std::uint8_t* bytes);
// Reads the name's keystroke file whole into `bytes` (kKeystrokeBytes);
// false, with `bytes` unchanged, when it is missing or shorter.
bool read_keystroke_file(std::string_view name, std::uint8_t* bytes);
