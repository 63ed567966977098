// Hot-key menus: a vertical list of items "  <k>  text" with a highlight
// moved by the arrows, chosen by Enter or by an item's key.
#pragma once

#include <cstdint>

class GXmenu {
public:
    GXmenu(int key, const char* text, int value);
    GXmenu();  // key 0, no text, value -1
    ~GXmenu();
    GXmenu(const GXmenu&) = delete;
    GXmenu& operator=(const GXmenu&) = delete;

    void set(int key, const char* text, int value);
    void draw(int newline) const;
    std::int16_t key() const { return key_; }
    std::int16_t value() const { return value_; }
    const char* text() const { return text_; }
    // A blank key makes the item a separator line.
    bool separator() const { return key_ == ' '; }
    // The value when the key (upper-cased) is this item's; else -1.
    std::int16_t match(int key) const;

private:
    std::int16_t key_ = 0;
    char* text_ = nullptr;
    std::int16_t value_ = -1;
};

// Lists the items from row 3 of the current window (which has room for
// count + 3 rows) and returns the chosen item's value, or -1 for F10 or Esc
// (and at once for an empty menu).
std::int16_t run_hotkey_menu(GXmenu* items, int count);
