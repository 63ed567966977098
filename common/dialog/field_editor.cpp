// The one-line editor of every form field.

#include <cstring>
#include <string>

#include "common/dialog/field.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "platform/console.h"

namespace {

// edit_field puts the key that matched here into last_exit_key, and run_form switches on that
// value. A key added to this list also needs a case in run_form, or its default branch edits the
// same field again.
bool is_exit_key(int k) {
    switch (k) {
        case KEY_F10:
        case KEY_UP:
        case KEY_DOWN:
        case KEY_ENTER:
        case KEY_F2:
        case KEY_F3:
        case KEY_F9:
        case KEY_ESC:
        case KEY_TAB:
        case KEY_SHIFT_TAB:
            return true;
        default:
            return false;
    }
}

// Only these bytes are ever stored; key codes are not characters.
bool is_printable(int k) { return k >= 32 && k <= 126; }

// The state of one edit, changed by one key at a time. Each move changes p and c together, since p
// indexes the text and c positions the screen cursor. In a field of one or more characters p runs
// from 0 to length, where length is the resting place after the last character.
struct Editor {
    std::string w;  // the work copy, never longer than the field
    int p = 0;      // cursor index into w
    int c = 1;      // cursor column in the window (always p + 1)
    bool insert = false;
    int length;

    // After the cursor moves right past the end of the text, blanks fill
    // the gap so that the text reaches the cursor.
    void reach_cursor() {
        // With "ab" and the cursor moved to p = 3, the text becomes "ab ". These blanks are real
        // characters and go back to the caller's buffer with the rest.
        if (static_cast<int>(w.size()) < p && p <= length) w.resize(static_cast<std::size_t>(p), ' ');
    }

    // The first key decides what happens to the old value, with the cursor still at p = 0. A
    // printable key replaces the whole text, so typing J over "Smith" leaves "J", while a movement
    // or editing key keeps the text for correction.
    void first_key(int k) {
        switch (k) {
            case KEY_RIGHT:
                c = 2;
                p = 1;
                reach_cursor();
                break;
            case KEY_END:
                p = static_cast<int>(w.size());
                c = p + 1;
                break;
            case KEY_DEL:
                if (!w.empty()) w.erase(0, 1);
                break;
            case KEY_INS:
                insert = true;
                platform::con_set_cursor(platform::CursorShape::solid);
                break;
            default:
                if (is_printable(k)) {
                    w.assign(1, static_cast<char>(k));
                    c = 2;
                    p = 1;
                }
                break;  // Left, Home, Backspace and the rest: cursor home
        }
    }

    void key(int k) {
        int size = static_cast<int>(w.size());
        switch (k) {
            case KEY_DEL:
                // At the end of the text there is no character under the cursor, so Del does
                // nothing there.
                if (p < size) w.erase(static_cast<std::size_t>(p), 1);
                break;
            case KEY_BACKSPACE:
                if (c > 1) {
                    --c;
                    // Removes the character left of the cursor: "abc" with p = 3 loses index 2 and
                    // leaves p = 2.
                    if (p - 1 < size) w.erase(static_cast<std::size_t>(p - 1), 1);
                    --p;
                }
                break;
            case KEY_HOME:
                c = 1;
                p = 0;
                break;
            case KEY_END:
                p = size;
                c = p + 1;
                break;
            case KEY_RIGHT:
                // Lets the cursor go one column past the last character position, to c = length +
                // 1, where type refuses further characters.
                if (c + 1 <= length + 1) {
                    ++c;
                    ++p;
                    reach_cursor();
                }
                break;
            case KEY_LEFT:
                if (c > 1) --c;
                if (p > 0) --p;
                break;
            case KEY_INS:
                insert = !insert;
                platform::con_set_cursor(insert ? platform::CursorShape::solid : platform::CursorShape::normal);
                break;
            default:
                if (is_printable(k)) type(static_cast<char>(k));
                break;
        }
    }

    // Overwrites at the cursor, or appends when the cursor is at the end of the text. Insert mode
    // first opens a gap with a blank and then overwrites that blank. With length 5, "abcde" and p
    // = 1, typing X gives "a bcde", cut to "a bcd", then "aXbcd", so the last character drops off.
    void type(char ch) {
        if (insert && p < static_cast<int>(w.size())) {
            w.insert(static_cast<std::size_t>(p), 1, ' ');
            if (static_cast<int>(w.size()) > length) w.resize(static_cast<std::size_t>(length));
        }
        if (c + 1 > length + 1) return;  // the field is full at the cursor
        if (p < static_cast<int>(w.size()))
            w[static_cast<std::size_t>(p)] = ch;
        else
            w.push_back(ch);
        ++p;
        ++c;
    }
};

}  // namespace

char* edit_field(WINDOW* window, char* buffer, int length) {
    // A negative length would turn into a huge size in the casts below; as 0 it still leaves the
    // one terminator byte to write.
    if (length < 0) length = 0;
    Editor e;
    e.length = length;
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(length) && buffer[n]) ++n;
    e.w.assign(buffer, n);

    select_window(window);
    move_cursor(1, 1);
    platform::con_set_cursor(platform::CursorShape::normal);
    // The first key is read before the loop because it follows the rules of first_key, and because
    // an exit key here leaves without redrawing the value.
    int k = resolve_key_requests(key_hook(0), 0);
    if (is_exit_key(k)) {
        last_exit_key = static_cast<std::int16_t>(k);
    } else {
        e.first_key(k);
        for (;;) {
            clear_window();
            print_window(0, "%s", e.w.c_str());
            move_cursor(e.c, 1);
            k = resolve_key_requests(key_hook(0), 0);
            if (is_exit_key(k)) {
                last_exit_key = static_cast<std::int16_t>(k);
                break;
            }
            e.key(k);
        }
    }
    platform::con_set_cursor(platform::CursorShape::hidden);
    // This runs for every exit key, so Esc keeps the edits just as Enter does. Clearing all length
    // + 1 bytes first removes the old tail and terminates the new text.
    std::memset(buffer, 0, static_cast<std::size_t>(length) + 1);
    std::memcpy(buffer, e.w.data(), e.w.size() < static_cast<std::size_t>(length) ? e.w.size() : static_cast<std::size_t>(length));
    return buffer;
}
