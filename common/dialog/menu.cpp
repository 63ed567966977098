// Hot-key menus.

#include "common/dialog/menu.h"

#include <cassert>
#include <cstring>

#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace {

constexpr int kFirstRow = 3;

// Only ASCII letters change, so function-key codes and the blank that marks a separator pass
// through as they are.
int upper(int k) { return k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k; }
int lower(int k) { return k >= 'A' && k <= 'Z' ? k - 'A' + 'a' : k; }

// Steps the highlight by one (wrapping) and on over separators; when
// every item is one, it stops after one round.
int step(const GXmenu* items, int count, int from, int direction) {
    int h = from;
    for (int n = 0; n < count; ++n) {
        // Adding count keeps the left side from going negative: with 5 items, up from 0 gives (0 -
        // 1 + 5) % 5 = 4.
        h = (h + direction + count) % count;
        if (!items[h].separator()) return h;
    }
    return h;
}

// When the menu holds nothing but separators the fallback comes back; run_hotkey_menu passes the
// current highlight, so PgUp then moves nothing.
int first_item(const GXmenu* items, int count, int fallback) {
    for (int i = 0; i < count; ++i)
        if (!items[i].separator()) return i;
    return fallback;
}

int last_item(const GXmenu* items, int count, int fallback) {
    for (int i = count - 1; i >= 0; --i)
        if (!items[i].separator()) return i;
    return fallback;
}

void draw_at(const GXmenu& item, int row) {
    move_cursor(1, row);
    item.draw(0);
}

}  // namespace

GXmenu::GXmenu(int key, const char* text, int value) { set(key, text, value); }

GXmenu::GXmenu() = default;

GXmenu::~GXmenu() { delete[] text_; }

void GXmenu::set(int key, const char* text, int value) {
    // Stored upper-cased because match and run_hotkey_menu compare it with an upper-cased key;
    // draw turns it back to lower case.
    key_ = static_cast<std::int16_t>(upper(key));
    // The old copy is freed before the new text is read, so text must not point into this item's
    // own text().
    delete[] text_;
    text_ = nullptr;
    if (text) {
        std::size_t n = std::strlen(text);
        text_ = new char[n + 1];
        std::memcpy(text_, text, n + 1);
    }
    value_ = static_cast<std::int16_t>(value);
}

void GXmenu::draw(int newline) const {
    if (separator())
        print_window(newline, "%s", "");
    else
        print_window(newline, "  <%c>  %s", lower(key_), text_ ? text_ : "");
}

std::int16_t GXmenu::match(int key) const {
    if (separator()) return -1;
    return upper(key) == key_ ? value_ : static_cast<std::int16_t>(-1);
}

std::int16_t run_hotkey_menu(GXmenu* items, int count) {
    if (count <= 0) return -1;
#ifndef NDEBUG
    // The window edges are inclusive, hence the + 1. Five items fill rows 3 to 7 and need 8 rows,
    // which leaves one row below the last item.
    if (screen_output) {
        int left, top, right, bottom;
        platform::con_get_window(left, top, right, bottom);
        assert(bottom - top + 1 >= count + kFirstRow && "menu window needs count + 3 rows");
    }
#endif
    move_cursor(1, kFirstRow);
    for (int i = 0; i < count; ++i) items[i].draw(1);
    int h = 0;
    for (;;) {
        platform::con_high_video();
        draw_at(items[h], h + kFirstRow);
        platform::con_low_video();
        int k = read_key(0);
        // The row is drawn again in low video before the key is acted on, so no old highlight
        // stays behind when h moves or the menu returns.
        draw_at(items[h], h + kFirstRow);
        switch (k) {
            case KEY_F10:
            case KEY_ESC:
                return -1;
            case KEY_UP:
            case KEY_SHIFT_TAB:
                h = step(items, count, h, -1);
                break;
            case KEY_DOWN:
            case KEY_TAB:
                h = step(items, count, h, 1);
                break;
            case KEY_PGUP:
                h = first_item(items, count, h);
                break;
            case KEY_PGDN:
                h = last_item(items, count, h);
                break;
            case KEY_ENTER:
                return items[h].value();
            default:
                // The search runs from the top, so of two items with the same key the upper one
                // wins. A key that fits no item leaves the highlight where it is.
                for (int i = 0; i < count; ++i)
                    if (!items[i].separator() && items[i].key() == upper(k)) return items[i].value();
                break;
        }
    }
}
