// The key table: terminal key codes to DOS key bytes.

#include "platform/keydecode.h"

#include <gtest/gtest.h>

#include <vector>

// The keypad codes only.
#define NCURSES_NOMACROS
#include <curses.h>

namespace {

using platform::detail::decode_after_escape;
using platform::detail::decode_key;
using platform::detail::DosKey;
using platform::detail::KeyAction;
using platform::detail::kUnusedScan;

// The check on the action does not stop the test, so the bytes are still returned and compared
// with the row. A key of length 0 gives an empty vector, which is how the tables expect a code
// that yields nothing.
std::vector<int> bytes_of(const DosKey& key) {
    EXPECT_EQ(key.action, KeyAction::bytes);
    return std::vector<int>(key.bytes, key.bytes + key.length);
}

struct Case {
    const char* name;
    int code;
    std::vector<int> expected;
};

TEST(KeyDecode, KeysOnTheirOwn) {
    // A special key is two bytes, a zero and then a scan code; a plain key is one byte. F1 to F10
    // run on from 59, so F9 is 59 + 8 = 67, but F11 and F12 leave that run for 133 and 134. An
    // unknown keypad code still gives two bytes, while a byte above 127 gives none.
    const Case cases[] = {
        {"Up", KEY_UP, {0, 72}},
        {"Down", KEY_DOWN, {0, 80}},
        {"Left", KEY_LEFT, {0, 75}},
        {"Right", KEY_RIGHT, {0, 77}},
        {"PgUp", KEY_PPAGE, {0, 73}},
        {"PgDn", KEY_NPAGE, {0, 81}},
        {"Home", KEY_HOME, {0, 71}},
        {"End", KEY_END, {0, 79}},
        {"keypad Home", KEY_A1, {0, 71}},
        {"keypad PgUp", KEY_A3, {0, 73}},
        {"keypad End", KEY_C1, {0, 79}},
        {"keypad PgDn", KEY_C3, {0, 81}},
        {"Ins", KEY_IC, {0, 82}},
        {"Del", KEY_DC, {0, 83}},
        {"F1", KEY_F(1), {0, 59}},
        {"F2", KEY_F(2), {0, 60}},
        {"F9", KEY_F(9), {0, 67}},
        {"F10", KEY_F(10), {0, 68}},
        {"F11", KEY_F(11), {0, 133}},
        {"F12", KEY_F(12), {0, 134}},
        {"Shift-Tab", KEY_BTAB, {0, 15}},
        {"Backspace key", KEY_BACKSPACE, {8}},
        {"DEL byte", 127, {8}},
        {"BS byte", 8, {8}},
        {"CR", 13, {13}},
        {"LF", 10, {13}},
        {"keypad Enter", KEY_ENTER, {13}},
        {"Tab", 9, {9}},
        {"lone Esc", 27, {27}},
        {"letter", 'a', {'a'}},
        {"capital", 'Q', {'Q'}},
        {"digit", '7', {'7'}},
        {"Ctrl-A", 1, {1}},
        {"tilde", '~', {'~'}},
        {"Ctrl-@", 0, {0, kUnusedScan}},
        {"unknown keypad code", KEY_F(13), {0, kUnusedScan}},
        {"keypad centre", KEY_B2, {0, kUnusedScan}},
        {"non-ASCII byte", 0x81, {}},
        {"UTF-8 lead byte", 0xC3, {}},
        {"UTF-8 trail byte", 0xA9, {}},
        {"byte 255", 0xFF, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(bytes_of(decode_key(c.code)), c.expected) << c.name;
}

TEST(KeyDecode, KeysAfterEscape) {
    // Letters give the same scan in either case. Digits stand for function keys: '5' is 59 + 4 =
    // 63, and '0' comes after '9' as F10, 68. Other ASCII and keypad codes give the unused scan
    // rather than their own meaning.
    const Case cases[] = {
        {"Alt-X", 'x', {0, 45}},
        {"Alt-X shifted", 'X', {0, 45}},
        {"Alt-Q", 'q', {0, 16}},
        {"Alt-P", 'p', {0, 25}},
        {"Alt-A", 'a', {0, 30}},
        {"Alt-L", 'l', {0, 38}},
        {"Alt-Z", 'z', {0, 44}},
        {"Alt-M", 'm', {0, 50}},
        {"Alt-B", 'b', {0, 48}},
        {"Esc 1 is F1", '1', {0, 59}},
        {"Esc 5 is F5", '5', {0, 63}},
        {"Esc 9 is F9", '9', {0, 67}},
        {"Esc 0 is F10", '0', {0, 68}},
        {"Esc punctuation", '-', {0, kUnusedScan}},
        {"Esc Enter", 13, {0, kUnusedScan}},
        {"Esc keypad key", KEY_UP, {0, kUnusedScan}},
        {"Esc non-ASCII", 0xC3, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(bytes_of(decode_after_escape(c.code)), c.expected) << c.name;
}

TEST(KeyDecode, EveryAltLetterHasItsOwnScan) {
    std::vector<int> scans;
    for (int c = 'a'; c <= 'z'; ++c) {
        DosKey key = decode_after_escape(c);
        // Stops the test before bytes[1] is read from a shorter key; a missing entry would also
        // shift the letter index used below.
        ASSERT_EQ(key.length, 2) << static_cast<char>(c);
        scans.push_back(key.bytes[1]);
    }
    // The DOS keyboard rows: Q..P 16..25, A..L 30..38, Z..M 44..50.
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    // The scan grows by one along a row: 'p' is at index 9 of the first, so 16 + 9 = 25. The rows
    // hold 10 + 9 + 7 = 26 letters and their ranges do not meet, so no two letters share a scan.
    const int firsts[] = {16, 30, 44};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i]; ++i) EXPECT_EQ(scans[rows[r][i] - 'a'], firsts[r] + i) << rows[r][i];
}

TEST(KeyDecode, ControlKeysRaiseSignals) {
    // Codes 3 and 26 are Ctrl-C and Ctrl-Z. They carry an action instead of bytes, so bytes_of
    // would fail on them.
    EXPECT_EQ(decode_key(3).action, KeyAction::interrupt);
    EXPECT_EQ(decode_key(26).action, KeyAction::stop);
}

}  // namespace
