// Window objects over the window layer.

#include "common/dialog/gxwindow.h"

#include <cstring>

#include "common/screen/envflags.h"
#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "platform/console.h"

namespace {

constexpr int kTitleBarColor = 9;    // light blue, as the frame
constexpr int kTitleTextColor = 7;   // light grey
constexpr std::uint8_t kTitleLeft = 0xB5;   // the frame's right-tee
constexpr std::uint8_t kTitleRight = 0xC6;  // the frame's left-tee
constexpr std::uint8_t kStartAttribute = 0x07;  // light grey on black
constexpr int kQueryColumn = 10;
constexpr int kQueryWidth = 60;
constexpr int kQueryRow = 2;

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

GXwindow::GXwindow(int x_, int y_, int width_, int height_, int framed_)
    : x(i16(x_)), y(i16(y_)), height(i16(height_)), width(i16(width_)), framed(i16(framed_ ? 1 : 0)) {
    // The frame flag has been reduced to 0 or 1 by now. The object counts as open even when the
    // layer gives a null window, so code that draws tests the window as well as opened.
    window = open_window(x, y, width, height, framed);
    opened = 1;
}

GXwindow::GXwindow(int column_margin, int row_margin)
    : GXwindow(column_margin, row_margin, platform::kScreenWidth - 2 * column_margin,
               platform::kScreenHeight - 2 * row_margin, 1) {}

GXwindow::GXwindow() : GXwindow(1, 1, platform::kScreenWidth, platform::kScreenHeight, 0) {}

GXwindow::~GXwindow() {
    title.reset();
    close();
}

void GXwindow::select() { select_window(window); }

// Reopens at the stored place and size. The title lives in the object rather than in the window,
// so it has to be drawn again on the new one; an open window is only selected.
void GXwindow::open() {
    if (!opened) {
        window = open_window(x, y, width, height, framed);
        opened = 1;
        if (title) drawTitle();
    }
    select();
}

void GXwindow::close() {
    // Makes a second close harmless: a GXquery closes itself in its constructor, and the base
    // destructor calls close once more.
    if (!opened) return;
    select();
    close_window(window);
    window = nullptr;
    opened = 0;
}

void GXwindow::clear() {
    // A window opened while the screen was off has nothing to clear; the
    // current window is someone else's.
    if (!opened || !window) return;
    select();
    clear_window();
    move_cursor(1, 1);
}

void GXwindow::print(int newline, const char* text) {
    if (!window) return;
    // Remembered so that printing here does not redirect the output of whoever was printing
    // before.
    WINDOW* before = current_window;
    select();
    print_window(newline, "%s", text ? text : "");
    select_window(before);
}

void GXwindow::storeTitle(const char* text) {
    if (text)
        title = std::string(text);
    else
        title.reset();
}

void GXwindow::setTitle(const char* text) {
    storeTitle(text);
    drawTitle();
}

void GXwindow::drawTitle() {
    // A title needs a frame to sit in. With the screen off or the window closed it just stays
    // stored, and open draws it later.
    if (!framed || !title || !window || !screen_output) return;
    WINDOW* before = current_window;
    int n = static_cast<int>(title->size());
    int centre = x + (width - 1) / 2;
    // For x = 10, width = 60 and a title of 6 characters, centre is 39 and left is 35: the tees
    // land on columns 35 and 42 with the text between them. The row is y - 1, the top border,
    // which lies outside the window's own area, hence the temporary console window.
    int left = centre - n / 2 - 1;
    platform::con_set_window(left, y - 1, left + n + 2, y - 1);
    if (color_on()) platform::con_text_color(kTitleBarColor);
    platform::con_put_char(kTitleLeft);
    if (color_on()) platform::con_text_color(kTitleTextColor);
    platform::con_write(*title);
    if (color_on()) platform::con_text_color(kTitleBarColor);
    platform::con_put_char(kTitleRight);
    if (color_on()) platform::con_text_color(kTitleTextColor);
    // Selecting the earlier window again ends the use of the temporary one-row area set above.
    select_window(before);
}

GXalert::GXalert(int x_, int y_, int width_, int height_, int framed_) : GXwindow(x_, y_, width_, height_, framed_) {}

// A text of 10 characters gives column 33 and width 14. The text must not be null, as its length
// is taken before anything is opened.
GXalert::GXalert(const char* text, int row)
    : GXwindow(38 - static_cast<int>(std::strlen(text)) / 2, row, static_cast<int>(std::strlen(text)) + 4, 1, 1) {
    print(0, text);
}

// The derived destructor runs before the base one, so the alert is still on the screen during the
// wait and is closed only afterwards.
GXalert::~GXalert() { wait_for_enter(); }

namespace {

// The dialogue of every question: the question, then the answer read with
// echo in the same line.
std::int16_t ask(GXwindow& w, const char* question, bool digit) {
    platform::con_set_cursor(platform::CursorShape::normal);
    w.select();
    // Without a window the question is not printed, yet an answer is still read.
    if (w.handle()) print_window(0, "%s", question);
    std::int16_t answer = digit ? read_digit(1) : read_yes_no(1);
    platform::con_set_cursor(platform::CursorShape::hidden);
    w.close();
    return answer;
}

}  // namespace

GXquery::GXquery(const char* question) : GXquery(kQueryRow, question) {}

GXquery::GXquery(int row, const char* question) : GXwindow(kQueryColumn, row, kQueryWidth, 1, 1) {
    // The base constructor has already opened the window, so ask can draw in it and close it
    // before the caller sees the object.
    answer_ = ask(*this, question, false);
}

GXquery::GXquery(DigitAnswer tag, const char* question) : GXquery(tag, kQueryRow, question) {}

GXquery::GXquery(DigitAnswer, int row, const char* question) : GXwindow(kQueryColumn, row, kQueryWidth, 1, 1) {
    answer_ = ask(*this, question, true);
}

cursorControl::cursorControl() {
    platform::con_set_attribute(kStartAttribute);
    platform::con_set_cursor(platform::CursorShape::hidden);
}

// Brings back the cursor only; the attribute set by the constructor stays in force.
cursorControl::~cursorControl() { platform::con_set_cursor(platform::CursorShape::normal); }
