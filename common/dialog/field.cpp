// Form fields: a label window ending one column left of a value window.

#include "common/dialog/field.h"

#include <cstdio>
#include <cstring>

#include "common/screen/envflags.h"
#include "common/dialog/gxwindow.h"
#include "platform/console.h"

// Keeps the text of a one-line form field in a buffer of length + 1 bytes and paints it into a
// small window beside its label. create builds the buffer and both windows; store, setNumber and
// clear change the text, and drawValue paints it. edit lets the user change the text in place or
// through a picker, then trims and repaints it. The drawing methods select the field's own window
// and afterwards the one that was current, so callers keep their place on the screen.
std::int16_t last_exit_key = 0;

namespace {

constexpr int kMarkedText = 14;       // yellow
constexpr int kMarkedBackground = 4;  // red
constexpr int kActiveText = 0;        // black
constexpr int kActiveBackground = 7;  // light grey

// Null gives an empty string, so label can go to strlen unchecked; the caller owns the copy and
// frees it with delete[].
char* copy_text(const char* text) {
    std::size_t n = text ? std::strlen(text) : 0;
    char* copy = new char[n + 1];
    if (n) std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

// Looks at no byte from limit on, so the text needs no terminator within that range.
std::size_t bounded_length(const char* text, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && text[n]) ++n;
    return n;
}

}  // namespace

GXfield::GXfield() = default;

GXfield::~GXfield() {
    delete valueWindow;
    delete labelWindow;
    delete[] label;
    delete[] value;
}

void GXfield::openLabel() {
    int n = static_cast<int>(std::strlen(label));
    // The label "Name" at x = 20 gets a window 5 wide from column 15, which ends at 19, just
    // before the value.
    labelWindow = new GXwindow(x - n - 1, y, n + 1, 1, 0);
    labelWindow->print(0, label);
}

void GXfield::create(int x_, int y_, int length_, const char* label_) {
    WINDOW* before = current_window;
    delete valueWindow;
    delete labelWindow;
    delete[] label;
    delete[] value;
    label = copy_text(label_);
    // Zeroed, so the value is a terminated empty string from the start; a negative length counts
    // as 0.
    value = new char[static_cast<std::size_t>(length_ > 0 ? length_ : 0) + 1]();
    marked = 0;
    x = static_cast<std::int16_t>(x_);
    y = static_cast<std::int16_t>(y_);
    length = static_cast<std::int16_t>(length_ > 0 ? length_ : 0);
    // Reads label, x and y, so it has to follow their assignments.
    openLabel();
    valueWindow = new GXwindow(x, y, length + 1, 1, 0);
    select_window(before);
}

// Draws the value into its window: as during editing (black on light
// grey), marked (yellow on red) or plain (high intensity).  The colours
// and the current window come back afterwards.
void GXfield::drawValue(bool active) {
    // Lets the setters run on a field without a window: the text changes and nothing is drawn.
    if (!valueWindow || !valueWindow->handle()) return;
    WINDOW* before = current_window;
    std::uint8_t attr = platform::con_attribute();
    valueWindow->select();
    if (active && color_on()) {
        platform::con_text_color(kActiveText);
        platform::con_text_background(kActiveBackground);
    }
    // The active colours are set before this and the marked ones after it, so the latter apply to
    // the printed text alone.
    clear_window();
    if (active) {
        print_window(0, "%s", value);
        platform::con_set_attribute(attr);
    } else if (marked && color_on()) {
        platform::con_text_color(kMarkedText);
        platform::con_text_background(kMarkedBackground);
        print_window(0, "%s", value);
        platform::con_set_attribute(attr);
    } else {
        platform::con_high_video();
        print_window(0, "%s", value);
        platform::con_low_video();
    }
    select_window(before);
}

void GXfield::show() { drawValue(false); }

void GXfield::showActive() { drawValue(true); }

void GXfield::edit(std::int16_t w1, std::int16_t w2, std::int16_t w3, std::int16_t w4) {
    if (!value) return;
    WINDOW* before = current_window;
    std::uint8_t attr = platform::con_attribute();
    WINDOW* win = valueWindow ? valueWindow->handle() : nullptr;
    if (win) {
        valueWindow->select();
        if (color_on()) {
            platform::con_text_color(kActiveText);
            platform::con_text_background(kActiveBackground);
        }
        clear_window();
        print_window(0, "%s", value);
    }
    if (!picker) {
        edit_field(win, value, length);
    } else if (const std::unique_ptr<char[]> picked = picker(w1, w2, w3, w4)) {
        // A picker that returns null leaves the value alone, the word CLEAR empties it, and other
        // text is cut to length.
        store(std::strcmp(picked.get(), "CLEAR") == 0 ? nullptr : picked.get());
    }
    // Restored before the repaint, so the finished value no longer shows in the editing colours.
    platform::con_set_attribute(attr);
    trim_right(value);
    if (win) {
        valueWindow->select();
        clear_window();
        print_window(0, "%s", value);
    }
    select_window(before);
}

void GXfield::clear() {
    if (value) std::memset(value, 0, static_cast<std::size_t>(length) + 1);
    marked = 0;
    show();
}

void GXfield::setNumber(std::int16_t number) {
    if (!value) return;
    // Cuts a number that is too wide: 1234 in a field of length 3 is kept as "123".
    std::snprintf(value, static_cast<std::size_t>(length) + 1, "%d", number);
    show();
}

void GXfield::store(const char* text) {
    if (!value) return;
    // Zeroing the whole buffer also supplies the terminator, as at most length bytes are copied
    // over it. The text must not lie in this buffer, or it would be wiped before the copy.
    std::memset(value, 0, static_cast<std::size_t>(length) + 1);
    if (text) std::memcpy(value, text, bounded_length(text, static_cast<std::size_t>(length)));
}

void GXfield::setText(const char* text) {
    store(text);
    show();
}

void GXfield::setLabel(const char* text) {
    WINDOW* before = current_window;
    // The current window may be the label window about to be deleted. Its pointer is dropped here,
    // and whatever is current after the deletion is taken instead.
    if (labelWindow && before == labelWindow->handle()) before = nullptr;
    delete labelWindow;
    labelWindow = nullptr;
    if (!before) before = current_window;
    delete[] label;
    label = copy_text(text);
    openLabel();
    select_window(before);
}

char* GXfield::text() {
    if (!value) {
        static char empty[1] = {};
        return empty;
    }
    // Callers get the writable buffer itself, so the terminator is set again at each call.
    value[length] = '\0';
    return value;
}

// Does not repaint; the marked colours stay on the screen until the next show.
void GXfield::clearMark() { marked = 0; }

AMfield::AMfield(int x_, int y_, int length_, const char* label_, std::int16_t picker_mode) {
    create(x_, y_, length_, label_);
    pickerMode_ = picker_mode;
}

SCfield::SCfield(int x_, int y_, int length_, const char* label_, std::int16_t picker_mode) {
    int cx = 1, cy = 1;
    // Makes the position relative to the current window: 3, 2 in a window at 10, 5 becomes 12, 6.
    // With no window, or one at 0, 0, it stays as given.
    if (current_window && (current_window->x != 0 || current_window->y != 0)) {
        cx = current_window->x;
        cy = current_window->y;
    }
    create(x_ + cx - 1, y_ + cy - 1, length_, label_);
    setPickerMode(picker_mode);
}

// Works in place and keeps at least one character, so a text of blanks alone becomes a single
// blank.
char* trim_right(char* text) {
    std::size_t n = std::strlen(text);
    while (n > 1 && text[n - 1] == ' ') --n;
    text[n] = '\0';
    return text;
}

// Keeps the top bit along with the four colour bits: attribute 0xCE gives 0x8E here and 4 as the
// background.
int current_foreground() { return platform::con_attribute() & 0x8F; }

int current_background() { return (platform::con_attribute() >> 4) & 0x07; }

void print_pick_entry(const PickEntry& entry, int newline) {
    // The mark is three columns wide in each case, for example " 7 " for sequence 7, so the names
    // line up for sequences up to 99.
    char mark[8] = "   ";
    if (entry.selected) {
        if (entry.sequence)
            std::snprintf(mark, sizeof mark, "%2d ", entry.sequence);
        else
            std::snprintf(mark, sizeof mark, " * ");
    }
    print_window(newline, "%s%.30s", mark, entry.name);
}
