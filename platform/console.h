// The 80x25 text console: an in-memory grid of character/attribute cells
// with a DOS-style active text window, cursor and colours.  A terminal
// backend draws the grid; headless runs only keep it.
//
// Coordinates are 1-based.  The text window is given in absolute screen
// coordinates and may lie partly (or wholly) off the screen: the cursor
// moves, wraps and scrolls over the whole window, but only cells inside
// the 80x25 screen are ever written, read, saved or restored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

struct Cell {
    std::uint8_t ch;    // code page 437 byte
    std::uint8_t attr;  // blink << 7 | background << 4 | foreground
};

enum class CursorShape { hidden, normal, solid };

// Active text window, absolute and inclusive.
void con_set_window(int left, int top, int right, int bottom);
void con_get_window(int& left, int& top, int& right, int& bottom);

// Cursor, relative to the text window; a position outside it is ignored.
void con_goto(int x, int y);
int con_where_x();
int con_where_y();

// DOS text write at the cursor: 13 column 1; 10 next row, same column;
// 8 left one column (nothing erased); 7 nothing; every other byte a glyph.
// Wraps eagerly after the last column and scrolls the window at its bottom
// (unless automatic scrolling is off: then the cursor goes to column 1 of
// the last row).
void con_write(std::string_view text);
void con_put_char(std::uint8_t ch);

void con_clear_window();  // blanks in the current attribute, cursor home
void con_clear_eol();

// Rectangles in absolute coordinates, 2 bytes (char, attr) a cell, row by
// row; cells off the screen are skipped in both directions (their bytes in
// the buffer are left as they are / ignored).
void con_save_rect(int left, int top, int right, int bottom, std::uint8_t* buffer);
void con_restore_rect(int left, int top, int right, int bottom, const std::uint8_t* buffer);

void con_text_color(int color);       // foreground and blink: color & 0x8F
void con_text_background(int color);  // color & 7
void con_high_video();                // intensity bit set
void con_low_video();                 // intensity bit clear
std::uint8_t con_attribute();
void con_set_attribute(std::uint8_t attr);

void con_set_cursor(CursorShape shape);
CursorShape con_cursor_shape();
void con_set_autoscroll(bool on);
bool con_autoscroll();

// Reading the grid (absolute coordinates; off-screen reads {0, 0}).
Cell con_cell(int x, int y);
// One screen row as UTF-8 text (trailing blanks cut).
std::string con_row_text(int y);
// The 25 rows, each ended by '\n'.
std::string con_screen_text();

// Back to the start state: blank grid in 0x07, whole-screen window,
// cursor (1,1), normal cursor, autoscroll on.  For tests.
void con_reset();

// Terminal lifecycle.  All of these do nothing when headless.
bool con_headless();
void con_refresh();           // draw pending changes now
void con_suspend();           // cooked mode for a child program
void con_resume();            // back to the screen, redrawn
void con_restore_terminal();  // final restore (exit paths, exec)

// Appends the grid to the GX_SCREEN_DUMP file when that setting is given.
void con_dump_if_asked(const char* reason);

}  // namespace platform
