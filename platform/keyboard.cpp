// Key bytes from the terminal or from the key script on standard input.
//
// The script is read one byte at a time straight from descriptor 0, with
// at most one byte held back as a peek, so that a program started later on
// the same input reads the rest.

#include "platform/keyboard.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"

namespace platform {
namespace {

constexpr int kTypedAheadMark = 0xFF;
constexpr int kNone = -1;

struct ScriptReader {
    int peeked = kNone;   // a byte read ahead, not yet delivered
    int pending_scan = kNone;  // second byte of an extended key
    bool ended = false;
};

ScriptReader reader;

// Next byte of standard input; kNone at its end.
int raw_byte() {
    if (reader.peeked != kNone) {
        int b = reader.peeked;
        reader.peeked = kNone;
        return b;
    }
    unsigned char b = 0;
    for (;;) {
        ssize_t n = ::read(0, &b, 1);
        if (n == 1) return b;
        if (n < 0 && errno == EINTR) continue;
        return kNone;
    }
}

int peek_byte() {
    if (reader.peeked == kNone) reader.peeked = raw_byte();
    return reader.peeked;
}

[[noreturn]] void keys_ended() {
    con_restore_terminal();
    std::fputs("key input ended while the program was waiting for a key\n", stderr);
    std::string screen = con_screen_text();
    std::fwrite(screen.data(), 1, screen.size(), stderr);
    std::fflush(stderr);
    std::exit(kExitKeysEnded);
}

int script_byte() {
    if (reader.pending_scan != kNone) {
        int scan = reader.pending_scan;
        reader.pending_scan = kNone;
        return scan;
    }
    if (reader.ended) keys_ended();
    int b = raw_byte();
    if (b == kTypedAheadMark) b = raw_byte();
    if (b == 0) {
        int scan = raw_byte();
        if (scan == 0 || scan == kNone) b = kNone;
        else reader.pending_scan = scan;
    }
    if (b == kNone) {
        reader.ended = true;
        keys_ended();
    }
    return b;
}

bool keys_from_terminal() { return detail::terminal_active() && ::isatty(0); }

}  // namespace

int key_read_byte() {
    con_dump_if_asked("key");
    con_refresh();
    if (keys_from_terminal()) return detail::terminal_read_byte();
    return script_byte();
}

bool key_typed_ahead() {
    if (keys_from_terminal()) return detail::terminal_key_waiting();
    if (reader.pending_scan != kNone) return true;
    if (reader.ended) return false;
    return peek_byte() == kTypedAheadMark;
}

}  // namespace platform
