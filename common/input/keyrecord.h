// The keystroke tape: the recording and replay buffers below the raw key
// reader.  It knows no screen; starting, stopping and saving a recording
// and the keystroke files are in common/files/keyrecording.h.
//
// The raw key reader (keys.h) stores every byte it returns while
// recording, and takes its bytes from the replay buffer while replaying;
// replayed bytes are echoed and recorded like typed ones.  Recording and
// replay have buffers and positions of their own, so a recording made
// during a replay leaves the replay running.  A replay is never a key
// typed ahead: key_waiting answers no while it runs.
//
// A recording is the whole 1024-byte buffer: the raw key bytes in the
// order typed (an extended key as 0 and its scan byte), then zero bytes;
// two zero bytes in a row end it.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kKeystrokeBytes = 1024;

extern std::int16_t recording_keys;   // 1 while keys are recorded
extern std::int16_t replaying_keys;   // 1 while keys come from the replay buffer
extern std::uint8_t keystroke_buffer[kKeystrokeBytes];  // the recording
extern std::uint16_t keystroke_pos;                     // its next position
extern std::uint8_t replay_buffer[kKeystrokeBytes];     // the keys replayed
extern std::uint16_t replay_pos;                        // the next one

// The next replayed byte, or -1 when the recording has ended: then replay
// is off, the replay-end hook has run (the dialog layer installs the box
// that says so) and the caller reads the key from the keyboard.
int next_replay_key();
// Runs when a replay has ended; returns the hook it replaced (none by
// default).
using ReplayEndHook = void (*)();
ReplayEndHook set_replay_end_hook(ReplayEndHook hook);
// Stores a byte the raw reader returns while recording; once the buffer
// is full nothing more is stored.
void record_key(int byte);
