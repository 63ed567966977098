// Form fields: a labelled one-line value on the screen, edited with the
// line editor or filled by a picker of its own; and the small routines
// that go with them.
#pragma once

#include <cstdint>
#include <memory>

#include "common/screen/window.h"

class GXwindow;

// The key code that ended the last line edit (or left a picker).
extern std::int16_t last_exit_key;

// A picker: four words passed through unchanged; returns an owned text
// or null (nothing picked).  Forms use the same shape for their pick
// callback.
using FieldPicker = std::unique_ptr<char[]> (*)(std::int16_t, std::int16_t, std::int16_t, std::int16_t);

class GXfield {
public:
    GXfield();
    ~GXfield();
    GXfield(const GXfield&) = delete;
    GXfield& operator=(const GXfield&) = delete;

    void create(int x, int y, int length, const char* label);
    void edit(std::int16_t w1, std::int16_t w2, std::int16_t w3, std::int16_t w4);
    void show();
    void showActive();
    void clear();
    void setNumber(std::int16_t number);
    void setText(const char* text);
    void setLabel(const char* text);
    char* text();
    void clearMark();

    // Set by the caller: show draws the value in yellow on red (colour).
    std::uint8_t marked = 0;
    // Set by the caller: editing calls it instead of the line editor.
    FieldPicker picker = nullptr;

private:
    void openLabel();
    void store(const char* text);  // the value, cut to the length
    void drawValue(bool active);

    GXwindow* labelWindow = nullptr;
    GXwindow* valueWindow = nullptr;
    char* label = nullptr;
    char* value = nullptr;
    std::int16_t length = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
};

class AMfield : public GXfield {
public:
    AMfield() = default;
    AMfield(int x, int y, int length, const char* label, std::int16_t picker_mode);
    void setPickerMode(std::int16_t mode) { pickerMode_ = mode; }
    std::int16_t pickerMode() const { return pickerMode_; }

private:
    std::int16_t pickerMode_ = 0;
};

// A field placed relative to the current window: (1, 1) is its first
// inside cell (the screen's (1, 1) at the root or with no window).
class SCfield : public AMfield {
public:
    SCfield(int x, int y, int length, const char* label, std::int16_t picker_mode);
};

// The line editor over a zero-terminated buffer of length + 1 bytes shown
// in the window; returns the buffer.
char* edit_field(WINDOW* window, char* buffer, int length);

// Removes trailing blanks in place, keeping the first character of an
// all-blank text.
char* trim_right(char* text);

int current_foreground();
int current_background();

// One entry of a multiple-choice pick list.
struct PickEntry {
    std::int16_t code = 0;
    std::int16_t selected = 0;
    char name[30] = {};  // not terminated when full
    std::int16_t sequence = 0;
};

void print_pick_entry(const PickEntry& entry, int newline);
