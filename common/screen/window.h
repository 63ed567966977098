// Text windows on the 80x25 screen: framed or plain, stacked so that
// closing one restores what lay under it, and the screen-output switch
// that lets a program run without drawing anything.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

struct WINDOW {
    std::int16_t x = 0;       // first inside column (1..80); 0 for the root
    std::int16_t y = 0;       // first inside row (1..25); 0 for the root
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t cursor_x = 0;  // saved when a window is opened over it
    std::int16_t cursor_y = 0;
    std::int16_t framed = 0;
    std::uint8_t* saved_cells = nullptr;  // null for a window opened without saving
    WINDOW* previous = nullptr;
};

extern std::int16_t screen_output;
extern WINDOW* current_window;

WINDOW* open_window(int x, int y, int width, int height, int framed);
WINDOW* open_window_nosave(int x, int y, int width, int height, int framed);
void close_window(WINDOW* window);
void select_window(WINDOW* window);
// A record from open_window_nosave is owned by the layer until the program
// ends (windows opened above it still select its rectangle); discarding it
// is a no-op kept for the callers' clarity.
void discard_window(WINDOW* window);
WINDOW* open_alert_window(int x, int y, int width, int height, int framed);
void close_alert_window(WINDOW* window);

void clear_window();
void move_cursor(int x, int y);
void print_window(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The program's failure log: every line of a refusal or failure message is
// written there as well, one line each, whether or not screen output is on.
// None by default.  Returns the log it replaced.
std::FILE* set_failure_log(std::FILE* log);
// print_window for a line of a refusal or failure message.
void print_failure(int newline, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A line of a message shown by other means, for the failure log only.
void log_failure_line(const char* text);

// Allocation sites of the layer, for the test hook below.
enum class WindowAlloc { record, saved_cells, nosave_record };
// Tests make an allocation fail: the hook returns true to fail it.  Returns
// the hook it replaced (empty by default).
using WindowAllocHook = std::function<bool(WindowAlloc)>;
WindowAllocHook set_window_alloc_hook(WindowAllocHook hook);

// A window record or its saved cells could not be allocated.  The layer
// turns screen output on, hands the failure to the failure hook (the
// dialog layer installs the box that shows it and waits for a key) and
// ends the program with exit code 3.  Without a hook the two lines are
// printed and the program ends at once.
struct WindowFailure {
    const char* first_line;  // what could not be allocated
    const char* site;        // "Program failure in W1" or "... W3"
    bool nosave;             // a record opened without saving
};
using WindowFailureHook = void (*)(const WindowFailure& failure);
// Returns the hook it replaced.
WindowFailureHook set_window_failure_hook(WindowFailureHook hook);
