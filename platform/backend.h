// Between the console grid and the terminal backend.  Internal to
// platform/.
#pragma once

#include "platform/console.h"

namespace platform::detail {

struct ScreenState {
    const Cell* cells;  // kScreenWidth * kScreenHeight, row by row
    int cursor_x;       // absolute 1-based; 0 when the cursor is off screen
    int cursor_y;
    CursorShape shape;
};

// console.cpp
ScreenState screen_state();

// terminal.cpp.  terminal_active starts the terminal screen on first use
// unless the run is headless or no terminal can be opened.
bool terminal_active();
void terminal_present(const ScreenState& state);  // draw the grid
void terminal_suspend();
void terminal_resume();
void terminal_restore();
// Next key byte from the terminal (extended keys as 0, scan); blocks.
int terminal_read_byte();
bool terminal_key_waiting();

// For tests in a forked child of a headless test process: forgets that
// the terminal was tried, so that the next use starts it afresh.  Only
// before the screen started.
void terminal_forget();
// Whether the terminal screen is in use now; never starts it.
bool terminal_started();

}  // namespace platform::detail
