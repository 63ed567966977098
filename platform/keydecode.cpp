// The key table of the terminal backend.

#include "platform/keydecode.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform::detail {
namespace {

struct KeypadScan {
    int code;
    int scan;
};

// Keypad codes with a DOS extended key.  The keypad corners (A1, A3, C1,
// C3) and Find/Select are what some terminals send for Home, PgUp, End,
// PgDn.
constexpr KeypadScan kKeypad[] = {
    {KEY_UP, 72},     {KEY_DOWN, 80},   {KEY_LEFT, 75},   {KEY_RIGHT, 77},  {KEY_PPAGE, 73},
    {KEY_NPAGE, 81},  {KEY_HOME, 71},   {KEY_END, 79},    {KEY_IC, 82},     {KEY_DC, 83},
    {KEY_A1, 71},     {KEY_A3, 73},     {KEY_C1, 79},     {KEY_C3, 81},     {KEY_FIND, 71},
    {KEY_SELECT, 79}, {KEY_F(1), 59},   {KEY_F(2), 60},   {KEY_F(3), 61},   {KEY_F(4), 62},
    {KEY_F(5), 63},   {KEY_F(6), 64},   {KEY_F(7), 65},   {KEY_F(8), 66},   {KEY_F(9), 67},
    {KEY_F(10), 68},  {KEY_F(11), 133}, {KEY_F(12), 134}, {KEY_BTAB, 15},
};

// Alt-letter scan codes, 'A'..'Z'.
constexpr std::uint8_t kAltLetterScan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// Esc followed by '1'..'9', '0': F1..F10.
constexpr int kFirstFunctionScan = 59;

constexpr int kCtrlC = 3;
constexpr int kCtrlZ = 26;
constexpr int kDelete = 127;

DosKey plain(int byte) { return DosKey{KeyAction::bytes, 1, {static_cast<std::uint8_t>(byte), 0}}; }
DosKey extended(int scan) { return DosKey{KeyAction::bytes, 2, {0, static_cast<std::uint8_t>(scan)}}; }
DosKey dropped() { return DosKey{KeyAction::bytes, 0, {0, 0}}; }

}  // namespace

DosKey decode_key(int code) {
    if (code == kCtrlC) return DosKey{KeyAction::interrupt, 0, {0, 0}};
    if (code == kCtrlZ) return DosKey{KeyAction::stop, 0, {0, 0}};
    if (code == kDelete || code == KEY_BACKSPACE) return plain(8);
    if (code == '\n' || code == KEY_ENTER) return plain(13);
    // A 0 byte would read as the start of an extended key.
    if (code == 0) return extended(kUnusedScan);
    if (code > 0 && code < 0x80) return plain(code);
    if (code < 0x100) return dropped();
    for (const auto& k : kKeypad)
        if (k.code == code) return extended(k.scan);
    return extended(kUnusedScan);
}

DosKey decode_after_escape(int code) {
    if (code >= 'a' && code <= 'z') return extended(kAltLetterScan[code - 'a']);
    if (code >= 'A' && code <= 'Z') return extended(kAltLetterScan[code - 'A']);
    if (code >= '1' && code <= '9') return extended(kFirstFunctionScan + code - '1');
    if (code == '0') return extended(kFirstFunctionScan + 9);
    if (code >= 0x80 && code < 0x100) return dropped();
    return extended(kUnusedScan);
}

}  // namespace platform::detail
