// Key reading: raw bytes, the key tables, the default key hook and the
// waiting test.

#include "common/input/keys.h"

#include <string_view>

#include "common/input/keyrecord.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

constexpr int kScanF1 = 59;
constexpr int kScanAltX = 45;

struct ExtendedKey {
    std::uint8_t scan;
    std::int16_t code;
};

// Scan bytes of the extended keys that have a code.
constexpr ExtendedKey kExtendedKeys[] = {
    {68, KEY_F10},  {72, KEY_UP},   {80, KEY_DOWN}, {75, KEY_LEFT}, {77, KEY_RIGHT},
    {73, KEY_PGUP}, {81, KEY_PGDN}, {82, KEY_INS},  {83, KEY_DEL},  {79, KEY_END},
    {71, KEY_HOME}, {60, KEY_F2},   {61, KEY_F3},   {62, KEY_F4},   {63, KEY_F5},
    {64, KEY_F6},   {65, KEY_F7},   {66, KEY_F8},   {67, KEY_F9},   {15, KEY_SHIFT_TAB},
};

// Plain bytes that have a code of their own.
struct PlainKey {
    std::uint8_t byte;
    std::int16_t code;
};

constexpr PlainKey kPlainKeys[] = {
    {8, KEY_BACKSPACE},
    {9, KEY_TAB},
    {13, KEY_ENTER},
    {27, KEY_ESC},
};

}  // namespace

KeyHook key_hook = map_key;

KeyHook set_key_hook(KeyHook hook) {
    KeyHook replaced = key_hook;
    key_hook = hook ? hook : map_key;
    return replaced;
}

std::int16_t plain_key_code(int byte) {
    for (const PlainKey& p : kPlainKeys)
        if (p.byte == byte) return p.code;
    return static_cast<std::int16_t>(byte);
}

std::int16_t extended_key_code(int scan) {
    if (scan == kScanF1) return KEY_HELP_REQUEST;
    if (scan == kScanAltX) return KEY_ALT_X;
    for (const ExtendedKey& e : kExtendedKeys)
        if (e.scan == scan) return e.code;
    return KEY_NO_USE;
}

std::int16_t read_raw_key(int echo) {
    int byte = replaying_keys ? next_replay_key() : -1;
    if (byte < 0) byte = platform::key_read_byte();
    if (echo && byte != 0 && screen_output) {
        char c = static_cast<char>(byte);
        platform::con_write(std::string_view(&c, 1));
    }
    if (recording_keys) record_key(byte);
    return static_cast<std::int16_t>(byte);
}

std::int16_t map_key(int echo) {
    std::int16_t k = read_raw_key(echo);
    if (k == 0) return extended_key_code(read_raw_key(0));
    return plain_key_code(k);
}

// Replayed keys are never typed ahead, so a wait takes one of them and
// drains nothing.
bool key_waiting() { return !replaying_keys && platform::key_typed_ahead(); }
