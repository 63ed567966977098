// The console grid: 80x25 cells, the active text window, the cursor and
// the current attribute.  The state is plain static data that is never
// destroyed, so the console stays usable from static objects and inside
// exit().

#include "platform/console.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Keeps the text screen in one static grid and hands it to the terminal when drawing is due.
// Output bytes pass through the window-relative cursor to absolute cells, and a cell change marks
// the grid dirty. Text writes then draw if the last refresh is old enough; other changes wait for
// a later write or an explicit refresh. Public calls go through con(), which sets up the state and
// the exit handler on first use, so the helpers can use the state directly.
constexpr std::uint8_t kStartAttribute = 0x07;
constexpr auto kRefreshInterval = std::chrono::milliseconds(40);

// Window edges are absolute and may lie off the screen, while cx and cy count from 1 inside the
// window. The absolute column is left + cx - 1: with left 10 and cx 3 it is 12.
struct ConsoleState {
    bool ready;
    Cell cells[kScreenHeight][kScreenWidth];
    int left, top, right, bottom;  // text window, absolute, inclusive
    int cx, cy;                    // cursor, window-relative
    std::uint8_t attr;
    bool autoscroll;
    CursorShape shape;
    bool dirty;                    // cells or cursor shape changed since the last draw
    int shown_x, shown_y;          // cursor as last drawn, absolute
    std::chrono::steady_clock::time_point last_present;
};

ConsoleState state;  // zero-initialised before any code runs

void at_exit_handler() {
    con_dump_if_asked("exit");
    // A program that never drew anything leaves the terminal alone.
    if (detail::terminal_started()) con_refresh();
    con_restore_terminal();
}

// Leaves ready, the last draw time and the last drawn cursor alone, so a reset neither registers
// the exit handler again nor upsets the refresh timing.
void reset_state() {
    for (auto& row : state.cells)
        for (auto& cell : row) cell = Cell{' ', kStartAttribute};
    state.left = 1;
    state.top = 1;
    state.right = kScreenWidth;
    state.bottom = kScreenHeight;
    state.cx = 1;
    state.cy = 1;
    state.attr = kStartAttribute;
    state.autoscroll = true;
    state.shape = CursorShape::normal;
    state.dirty = true;
}

ConsoleState& con() {
    if (!state.ready) {
        // Set once for the whole run, so atexit gets the handler a single time even after
        // con_reset.
        state.ready = true;
        reset_state();
        std::atexit(at_exit_handler);
    }
    return state;
}

bool on_screen(int x, int y) {
    return x >= 1 && x <= kScreenWidth && y >= 1 && y <= kScreenHeight;
}

int window_width() { return state.right - state.left + 1; }
int window_height() { return state.bottom - state.top + 1; }

void set_cell(int x, int y, Cell cell) {
    // The one bounds check for writes. Callers loop over whole windows or rectangles and rely on
    // it to drop cells outside the grid.
    if (!on_screen(x, y)) return;
    state.cells[y - 1][x - 1] = cell;
    state.dirty = true;
}

Cell get_cell(int x, int y) {
    if (!on_screen(x, y)) return Cell{0, 0};
    return state.cells[y - 1][x - 1];
}

void maybe_present() {
    if (!state.dirty) return;
    auto now = std::chrono::steady_clock::now();
    // Limits drawing during bursts of output: after a draw, a write 10 ms later only leaves the
    // grid dirty, and one at 45 ms draws both changes. The last write of a burst stays undrawn
    // until another write or con_refresh.
    if (now - state.last_present >= kRefreshInterval) con_refresh();
}

// Scrolls the text window up one row; the new bottom row is blank in the
// current attribute.
void scroll_up() {
    // Goes from top to bottom so that each row is read before it is overwritten. A row coming from
    // off the screen has no stored cells and arrives blank.
    for (int y = state.top; y < state.bottom; ++y)
        for (int x = state.left; x <= state.right; ++x) {
            Cell below = on_screen(x, y + 1) ? get_cell(x, y + 1) : Cell{' ', state.attr};
            set_cell(x, y, below);
        }
    for (int x = state.left; x <= state.right; ++x) set_cell(x, state.bottom, Cell{' ', state.attr});
}

void next_row() {
    // cy may not pass the window height. On the last row either the contents move up or, with
    // scrolling off, only the column returns to 1.
    if (state.cy < window_height()) {
        ++state.cy;
    } else if (state.autoscroll) {
        scroll_up();
    } else {
        state.cx = 1;
    }
}

void write_byte(std::uint8_t ch) {
    // The window is stored unchecked, so an inverted one can have no cells; there every byte is
    // ignored, control codes included.
    if (window_width() <= 0 || window_height() <= 0) return;
    switch (ch) {
    case 13: state.cx = 1; return;
    case 10: next_row(); return;
    case 8:
        if (state.cx > 1) --state.cx;
        return;
    case 7: return;
    default: break;
    }
    set_cell(state.left + state.cx - 1, state.top + state.cy - 1, Cell{ch, state.attr});
    // Wraps as soon as the last column is filled. In a window from column 10 to 20 the width is
    // 11: a glyph at cx 11 lands in column 20, then cx becomes 12, so the cursor goes to column 1
    // of the next row.
    if (++state.cx > window_width()) {
        state.cx = 1;
        next_row();
    }
}

void rect_loop(int left, int top, int right, int bottom, auto&& per_cell) {
    std::size_t i = 0;
    // The index moves 2 bytes for every cell, visited or skipped, so the buffer layout does not
    // depend on how much lies on the screen. The buffer needs 2 * width * height bytes for the
    // full rectangle.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x, i += 2) per_cell(x, y, i);
}

}  // namespace

void con_set_window(int left, int top, int right, int bottom) {
    con();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    // The cursor goes home because its old position was relative to the previous window. Cells and
    // attribute stay as they are.
    state.cx = 1;
    state.cy = 1;
}

void con_get_window(int& left, int& top, int& right, int& bottom) {
    con();
    left = state.left;
    top = state.top;
    right = state.right;
    bottom = state.bottom;
}

void con_goto(int x, int y) {
    con();
    if (x < 1 || y < 1 || x > window_width() || y > window_height()) return;
    state.cx = x;
    state.cy = y;
}

int con_where_x() { return con().cx; }
int con_where_y() { return con().cy; }

void con_write(std::string_view text) {
    con();
    for (char c : text) write_byte(static_cast<std::uint8_t>(c));
    maybe_present();
}

void con_put_char(std::uint8_t ch) {
    con();
    write_byte(ch);
    maybe_present();
}

void con_clear_window() {
    con();
    for (int y = state.top; y <= state.bottom; ++y)
        for (int x = state.left; x <= state.right; ++x) set_cell(x, y, Cell{' ', state.attr});
    state.cx = 1;
    state.cy = 1;
}

void con_clear_eol() {
    con();
    int y = state.top + state.cy - 1;
    // Starts at the cursor's own cell and leaves the cursor where it is.
    for (int x = state.left + state.cx - 1; x <= state.right; ++x) set_cell(x, y, Cell{' ', state.attr});
}

void con_save_rect(int left, int top, int right, int bottom, std::uint8_t* buffer) {
    con();
    rect_loop(left, top, right, bottom, [&](int x, int y, std::size_t i) {
        // Needs its own check: get_cell would return {0, 0} here and overwrite buffer bytes that
        // must stay as they are.
        if (!on_screen(x, y)) return;
        Cell c = get_cell(x, y);
        buffer[i] = c.ch;
        buffer[i + 1] = c.attr;
    });
}

void con_restore_rect(int left, int top, int right, int bottom, const std::uint8_t* buffer) {
    con();
    rect_loop(left, top, right, bottom, [&](int x, int y, std::size_t i) {
        set_cell(x, y, Cell{buffer[i], buffer[i + 1]});
    });
}

void con_text_color(int color) {
    con();
    // Keeps the three background bits and replaces blink and foreground: attribute 0x17 with color
    // 0x8E gives 0x10 | 0x8E = 0x9E.
    state.attr = static_cast<std::uint8_t>((state.attr & 0x70) | (color & 0x8F));
}

void con_text_background(int color) {
    con();
    // Keeps blink and foreground: attribute 0x9E with color 4 gives 0x8E | 0x40 = 0xCE.
    state.attr = static_cast<std::uint8_t>((state.attr & 0x8F) | ((color & 7) << 4));
}

void con_high_video() { con().attr |= 0x08; }
void con_low_video() { con().attr &= static_cast<std::uint8_t>(~0x08); }
std::uint8_t con_attribute() { return con().attr; }
void con_set_attribute(std::uint8_t attr) { con().attr = attr; }

void con_set_cursor(CursorShape shape) {
    con().shape = shape;
    state.dirty = true;
}
CursorShape con_cursor_shape() { return con().shape; }
void con_set_autoscroll(bool on) { con().autoscroll = on; }
bool con_autoscroll() { return con().autoscroll; }

Cell con_cell(int x, int y) {
    con();
    return get_cell(x, y);
}

std::string con_row_text(int y) {
    con();
    std::string row;
    // A row off the screen reads as zeros, so last falls to 0 and the text is empty.
    int last = kScreenWidth;
    while (last >= 1 && (get_cell(last, y).ch == ' ' || get_cell(last, y).ch == 0)) --last;
    for (int x = 1; x <= last; ++x) row += cp437_to_utf8(get_cell(x, y).ch);
    return row;
}

std::string con_screen_text() {
    std::string text;
    for (int y = 1; y <= kScreenHeight; ++y) {
        text += con_row_text(y);
        text += '\n';
    }
    return text;
}

void con_reset() {
    con();
    reset_state();
}

bool con_headless() { return !detail::terminal_active(); }

void con_refresh() {
    con();
    // Stamped even when nothing needs drawing, so the interval for text writes counts from the
    // last refresh call, not the last real draw.
    state.last_present = std::chrono::steady_clock::now();
    detail::ScreenState screen = detail::screen_state();
    // A moved cursor needs a draw too, even when no cell changed.
    if (!state.dirty && screen.cursor_x == state.shown_x && screen.cursor_y == state.shown_y) return;
    // Cleared in headless runs too, where the grid itself is the only record.
    state.dirty = false;
    state.shown_x = screen.cursor_x;
    state.shown_y = screen.cursor_y;
    if (detail::terminal_active()) detail::terminal_present(screen);
}

void con_suspend() {
    // Draws pending changes first, so that the screen is current when the child program takes
    // over.
    con_refresh();
    if (detail::terminal_active()) detail::terminal_suspend();
}

void con_resume() {
    if (!detail::terminal_active()) return;
    detail::terminal_resume();
    // Forces a draw, since con_refresh would return early if neither the grid nor the cursor had
    // changed since the suspend.
    state.dirty = true;
    con_refresh();
}

void con_restore_terminal() {
    if (detail::terminal_active()) detail::terminal_restore();
}

void con_dump_if_asked(const char* reason) {
    auto path = setting_screen_dump();
    if (!path || path->empty()) return;
    std::FILE* out = std::fopen(path->c_str(), "ae");
    if (!out) return;
    con();
    // Written as computed, so the dump can show a cursor outside the screen, where screen_state
    // would report 0,0.
    int x = state.left + state.cx - 1, y = state.top + state.cy - 1;
    std::fprintf(out, "--- screen (%s) cursor %d,%d ---\n", reason, x, y);
    std::string text = con_screen_text();
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

namespace detail {

ScreenState screen_state() {
    con();
    int x = state.left + state.cx - 1, y = state.top + state.cy - 1;
    if (!on_screen(x, y)) x = y = 0;
    // Hands out a pointer to the live grid, not a copy; later writes show through it.
    return ScreenState{&state.cells[0][0], x, y, state.shape};
}

}  // namespace detail
}  // namespace platform
