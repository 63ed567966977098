// The keystroke tape.

#include "common/input/keyrecord.h"

std::int16_t recording_keys = 0;
std::int16_t replaying_keys = 0;
std::uint8_t keystroke_buffer[kKeystrokeBytes] = {};
std::uint16_t keystroke_pos = 0;
std::uint8_t replay_buffer[kKeystrokeBytes] = {};
std::uint16_t replay_pos = 0;

namespace {

ReplayEndHook replay_end_hook = nullptr;

}  // namespace

ReplayEndHook set_replay_end_hook(ReplayEndHook hook) {
    ReplayEndHook replaced = replay_end_hook;
    replay_end_hook = hook;
    return replaced;
}

int next_replay_key() {
    const std::size_t at = replay_pos;
    const bool here = at < kKeystrokeBytes && replay_buffer[at] != 0;
    // Zero bytes end the tape only in pairs: for an extended key stored as 0, 72 the first call
    // sees the 72 behind the 0 and returns 0, and the second call returns 72.
    const bool after = at + 1 < kKeystrokeBytes && replay_buffer[at + 1] != 0;
    if (at < kKeystrokeBytes && (here || after)) {
        ++replay_pos;
        return replay_buffer[at];
    }
    // Replay is switched off before the hook runs, so a key the hook reads through read_raw_key
    // comes from the keyboard.
    replaying_keys = 0;
    if (replay_end_hook) replay_end_hook();
    return -1;
}

void record_key(int byte) {
    if (keystroke_pos >= kKeystrokeBytes) return;
    keystroke_buffer[keystroke_pos++] = static_cast<std::uint8_t>(byte);
}
