// Text windows: a stack of rectangles on the console, each remembering
// the cells it covers and the cursor of the window below it.

#include "common/screen/window.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/screen/envflags.h"
#include "platform/console.h"

// While this is 0, no window opens and the window printers, clear_window and move_cursor do
// nothing. The narration printers check it as well.
std::int16_t screen_output = 1;
WINDOW* current_window = nullptr;

namespace {

constexpr int kFrameColor = 9;        // light blue
constexpr int kNosaveFrameColor = 1;  // blue
constexpr int kTextColor = 7;         // light grey
constexpr int kAlertText = 15;        // white
constexpr int kAlertBackground = 4;   // red
constexpr int kExitWindowFailure = 3;

// Null means no log. The stream belongs to the caller; this layer writes and flushes it but does
// not close it.
std::FILE* failure_log = nullptr;
WindowFailureHook failure_hook = nullptr;

WindowAllocHook& alloc_hook() {
    static auto* hook = new WindowAllocHook();
    return *hook;
}

// Every record the layer handed out and has not released.  Records opened
// without saving stay here until the program ends: windows opened over them
// still select their rectangle.  Reachable through a static pointer, so it
// is never destroyed before the last window is used.
std::vector<WINDOW*>& live_windows() {
    static auto* list = new std::vector<WINDOW*>();
    return *list;
}

// All four edges are inclusive, which is why cells() adds 1 to each difference.
struct Rect {
    int left, top, right, bottom;
    int cells() const { return (right - left + 1) * (bottom - top + 1); }
};

// A frame takes two columns on the left, one on the right and a row above and below. A framed
// window at x 20, y 5, 40 wide and 3 high gives 18, 4, 60, 8: 43 by 5, or 215 cells.
Rect frame_rect(const WINDOW& w) {
    if (w.framed) return {w.x - 2, w.y - 1, w.x + w.width, w.y + w.height};
    return {w.x, w.y, w.x + w.width - 1, w.y + w.height - 1};
}

void set_text_window(const Rect& r) { platform::con_set_window(r.left, r.top, r.right, r.bottom); }

[[noreturn]] void window_failure(const char* first_line, const char* site, bool nosave) {
    // Output is forced on so that the message shows even if the screen was switched off. A hook
    // replaces the message but not the exit: when it returns, the program still ends with status
    // 3.
    screen_output = 1;
    if (failure_hook) {
        failure_hook(WindowFailure{first_line, site, nosave});
    } else {
        print_failure(1, "%s", first_line);
        print_failure(1, "%s", site);
    }
    std::exit(kExitWindowFailure);
}

// A hook that returns true makes the allocation count as failed without trying it, which exercises
// the same path as a real bad_alloc.
bool allocation_fails(WindowAlloc what) {
    auto& hook = alloc_hook();
    return hook && hook(what);
}

// Never returns null: a failed allocation ends the program in window_failure, so callers need no
// check.
WINDOW* new_record(WindowAlloc what, bool nosave) {
    WINDOW* w = nullptr;
    if (!allocation_fails(what)) {
        try {
            w = new WINDOW{};
        } catch (const std::bad_alloc&) {
            w = nullptr;
        }
    }
    if (!w) window_failure("Error allocating window structure", nosave ? "Program failure in W3" : "Program failure in W1", nosave);
    return w;
}

std::uint8_t* new_cells(int count) {
    std::uint8_t* cells = nullptr;
    if (!allocation_fails(WindowAlloc::saved_cells)) {
        try {
            // Each cell takes two bytes, so the 215 cells of the example in frame_rect need 430.
            // The count is raised to at least 1 to keep the array size positive.
            cells = new std::uint8_t[static_cast<std::size_t>(count > 0 ? count : 1) * 2]();
        } catch (const std::bad_alloc&) {
            cells = nullptr;
        }
    }
    if (!cells) window_failure("Error allocating hidden window structure", "Program failure in W1", false);
    return cells;
}

void store_geometry(WINDOW* w, int x, int y, int width, int height, int framed) {
    w->x = static_cast<std::int16_t>(x);
    w->y = static_cast<std::int16_t>(y);
    w->width = static_cast<std::int16_t>(width);
    w->height = static_cast<std::int16_t>(height);
    // Any non-zero value becomes 1, so a wide flag cannot turn into 0 when narrowed to 16 bits.
    w->framed = static_cast<std::int16_t>(framed ? 1 : 0);
}

// Draws the double-line frame into the frame rectangle, which is the text
// window.  The last cell goes in with scrolling off.
void draw_frame(const WINDOW& w) {
    platform::con_goto(1, 1);
    std::string row(1, '\xC9');
    // Two corners and width + 1 bars make width + 3 columns, the full width of the frame
    // rectangle. The right-hand border below therefore stands at column width + 3.
    row.append(static_cast<std::size_t>(w.width + 1), '\xCD');
    row += '\xBB';
    platform::con_write(row);
    for (int i = 0; i < w.height; ++i) {
        platform::con_goto(1, i + 2);
        platform::con_put_char(0xBA);
        platform::con_goto(w.width + 3, i + 2);
        platform::con_put_char(0xBA);
    }
    platform::con_goto(1, w.height + 2);
    std::string bottom(1, '\xC8');
    bottom.append(static_cast<std::size_t>(w.width + 1), '\xCD');
    platform::con_write(bottom);
    // Writing the lower right cell would otherwise scroll the window and push the frame up a row.
    // The previous scroll setting is put back afterwards.
    bool scroll = platform::con_autoscroll();
    platform::con_set_autoscroll(false);
    platform::con_put_char(0xBC);
    platform::con_set_autoscroll(scroll);
}

void enter_inside(const WINDOW& w) {
    // From here on the text window excludes the frame, so clearing and printing cannot touch the
    // border.
    set_text_window({w.x, w.y, w.x + w.width - 1, w.y + w.height - 1});
    platform::con_clear_window();
    if (color_on()) platform::con_text_color(kTextColor);
}

void forget(WINDOW* w) {
    auto& list = live_windows();
    // Windows may be closed out of order. If C lies over B and B over A, closing B links C to A,
    // so C keeps no pointer to the deleted record.
    for (WINDOW* other : list)
        if (other->previous == w) other->previous = w->previous;
    std::erase(list, w);
}

}  // namespace

WINDOW* open_window(int x, int y, int width, int height, int framed) {
    if (!screen_output) return nullptr;
    WINDOW* w = new_record(WindowAlloc::record, false);
    store_geometry(w, x, y, width, height, framed);
    Rect saved = frame_rect(*w);
    w->saved_cells = new_cells(saved.cells());
    if (!current_window) {
        current_window = new WINDOW{};
        live_windows().push_back(current_window);
    }
    // The cursor is stored in the window being covered, before the text window changes, so that
    // close_window can put it back there.
    current_window->cursor_x = static_cast<std::int16_t>(platform::con_where_x());
    current_window->cursor_y = static_cast<std::int16_t>(platform::con_where_y());
    w->previous = current_window;
    current_window = w;
    live_windows().push_back(w);

    // The cells must be saved before the frame and the clearing below overwrite them.
    platform::con_save_rect(saved.left, saved.top, saved.right, saved.bottom, w->saved_cells);
    if (w->framed) {
        set_text_window(saved);
        if (color_on()) platform::con_text_color(kFrameColor);
        platform::con_clear_window();
        draw_frame(*w);
    }
    enter_inside(*w);
    return w;
}

// Takes over as the current window without storing the covered cells, the old cursor or a link to
// the window below, so there is nothing for close_window to go back to.
WINDOW* open_window_nosave(int x, int y, int width, int height, int framed) {
    if (!screen_output) return nullptr;
    WINDOW* w = new_record(WindowAlloc::nosave_record, true);
    store_geometry(w, x, y, width, height, framed);
    live_windows().push_back(w);
    if (w->framed) {
        set_text_window(frame_rect(*w));
        platform::con_clear_window();
        if (color_on()) platform::con_text_color(kNosaveFrameColor);
        draw_frame(*w);
    }
    enter_inside(*w);
    current_window = w;
    return w;
}

void close_window(WINDOW* window) {
    if (!window || !window->saved_cells) return;
    Rect saved = frame_rect(*window);
    platform::con_restore_rect(saved.left, saved.top, saved.right, saved.bottom, window->saved_cells);
    if (WINDOW* below = window->previous) {
        // The window below is selected first because cursor positions count from the corner of the
        // active text window.
        select_window(below);
        platform::con_goto(below->cursor_x, below->cursor_y);
    }
    // The record must leave the list and the links of other windows before it is deleted, and its
    // own `previous` is still read here and on the next line.
    forget(window);
    // Takes effect only when there is no window below; otherwise select_window has already moved
    // current_window.
    if (current_window == window) current_window = window->previous;
    delete[] window->saved_cells;
    delete window;
}

void select_window(WINDOW* window) {
    if (!window) return;
    current_window = window;
    // A position of 0, 0 stands for the whole screen, as console coordinates start at 1. Selecting
    // does not move the cursor to the stored place; close_window does that itself.
    if (window->x == 0 && window->y == 0)
        set_text_window({1, 1, platform::kScreenWidth, platform::kScreenHeight});
    else
        set_text_window({window->x, window->y, window->x + window->width - 1, window->y + window->height - 1});
}

void discard_window(WINDOW*) {}

WINDOW* open_alert_window(int x, int y, int width, int height, int framed) {
    WINDOW* w = open_window(x, y, width, height, framed);
    if (color_on() && screen_output) {
        platform::con_text_color(kAlertText);
        platform::con_text_background(kAlertBackground);
        // open_window has already cleared the inside in the normal colours, so a second clearing
        // is needed to fill it with the alert background.
        platform::con_clear_window();
    }
    return w;
}

void close_alert_window(WINDOW* window) {
    close_window(window);
    // The colours go back to fixed defaults, not to those in force before the alert opened.
    if (color_on()) {
        platform::con_text_color(kTextColor);
        platform::con_text_background(0);
    }
}

void clear_window() {
    if (screen_output) platform::con_clear_window();
}

void move_cursor(int x, int y) {
    if (screen_output) platform::con_goto(x, y);
}

namespace {

void write_window_text(const char* text, int newline) {
    platform::con_write(text);
    if (newline) platform::con_write("\n\r");
}

}  // namespace

void print_window(int newline, const char* format, ...) {
    if (!screen_output) return;
    // Longer text is cut at 79 characters. The line end is written separately, so cutting cannot
    // lose it.
    char text[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    write_window_text(text, newline);
}

// Hands back the earlier stream so that the caller can restore or close it.
std::FILE* set_failure_log(std::FILE* log) {
    std::FILE* replaced = failure_log;
    failure_log = log;
    return replaced;
}

void print_failure(int newline, const char* format, ...) {
    char text[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The log comes first and does not depend on screen_output, so a failure is recorded even when
    // nothing is shown.
    log_failure_line(text);
    if (screen_output) write_window_text(text, newline);
}

void log_failure_line(const char* text) {
    if (!failure_log) return;
    std::fprintf(failure_log, "%s\n", text);
    // Flushed at once, so the line is on file before window_failure or a crash ends the program.
    std::fflush(failure_log);
}

WindowAllocHook set_window_alloc_hook(WindowAllocHook hook) {
    // The old hook is moved out before the new one takes its place, so a caller can install a hook
    // for a while and then put the earlier one back.
    WindowAllocHook replaced = std::move(alloc_hook());
    alloc_hook() = std::move(hook);
    return replaced;
}

WindowFailureHook set_window_failure_hook(WindowFailureHook hook) {
    WindowFailureHook replaced = failure_hook;
    failure_hook = hook;
    return replaced;
}
