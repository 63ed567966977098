// Keystroke recording and replay.
//
// The raw key reader (keys.h) stores every byte it returns while
// recording, and takes its bytes from the replay buffer while replaying;
// replayed bytes are echoed and recorded like typed ones.  Recording and
// replay have buffers and positions of their own, so a recording made
// during a replay leaves the replay running.  A replay is never a key
// typed ahead: key_waiting answers no while it runs.
//
// A keystroke file (.KEY, in the current directory) is the whole
// 1024-byte buffer: the raw key bytes in the order typed (an extended key
// as 0 and its scan byte), then zero bytes; two zero bytes in a row end
// the recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/atomic.h"

inline constexpr std::size_t kKeystrokeBytes = 1024;

extern std::int16_t recording_keys;   // 1 while keys are recorded
extern std::int16_t replaying_keys;   // 1 while keys come from the replay buffer
extern std::uint8_t keystroke_buffer[kKeystrokeBytes];  // the recording
extern std::uint16_t keystroke_pos;                     // its next position
extern std::uint8_t replay_buffer[kKeystrokeBytes];     // the keys replayed
extern std::uint16_t replay_pos;                        // the next one

// Starts a recording when none runs, else stops it and offers to save it.
void toggle_key_recording();
// Asks for a keystroke file and replays it; nothing changes when none is
// chosen or it cannot be read.
void start_key_replay();

// The next replayed byte, or -1 when the recording has ended: then the
// completion box has been shown, replay is off and the caller reads the
// key from the keyboard.
int next_replay_key();
// Stores a byte the raw reader returns while recording; once the buffer
// is full nothing more is stored.
void record_key(int byte);

// The keystroke file of a name: {cwd}\{name}.KEY (the name alone with the
// extension while the current directory text is empty); "" when the name
// fails the name check.
std::string keystroke_path(std::string_view name);
// Writes the buffer as the name's keystroke file by atomic replace.
platform::FileResult write_keystroke_file(std::string_view name, const std::uint8_t* bytes);
// Reads the name's keystroke file whole into `bytes` (kKeystrokeBytes);
// false, with `bytes` unchanged, when it is missing or shorter.
bool read_keystroke_file(std::string_view name, std::uint8_t* bytes);
