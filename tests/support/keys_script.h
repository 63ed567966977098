// Runs library code in a child process whose standard input is a key
// script, and brings back its result, its exit code and the screens seen
// at each key the key hook was asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gxtest {

struct Screen {
    std::uint8_t ch[25][80];
    std::uint8_t attr[25][80];
    int cursor_x, cursor_y;  // absolute

    // Row y (1-based) as code page 437 bytes, trailing blanks cut.
    std::string row(int y) const;
    // n cells from (x, y).
    std::string text(int x, int y, int n) const;
    std::uint8_t attr_at(int x, int y) const { return attr[y - 1][x - 1]; }
    bool blank() const;
};

struct Run {
    int exit_code = -1;  // -1 when the child did not exit normally
    std::string result;  // what the body returned
    std::vector<Screen> screens;
    std::string err;     // the child's standard error
};

// Each call of the key hook takes a screen first, then goes on to map_key.
// A body installs it as key_hook where it wants the screens.
std::int16_t snapshot_hook(int echo);

// Notes help_context in context_seen at its first call (-1 before), then
// goes on to map_key.
extern std::int16_t context_seen;
std::int16_t context_hook(int echo);

// Forks; the child gets `script` on descriptor 0 (then end of input),
// starts from a blank screen, screen output on, no window, help context 0,
// map_key as the hook, and runs `body`.
Run run_script(const std::string& script, const std::function<std::string()>& body);

// A framed window's rows on an otherwise blank screen, as Screen::row gives
// them: the top frame row, an inside row with `text`, the bottom row.
std::string frame_top(int x, int width);
std::string frame_inside(int x, int width, const std::string& text);
std::string frame_bottom(int x, int width);

// Puts `script` on descriptor 0 of this process through a pipe whose
// writing end is closed (for death tests).
void feed_stdin(const std::string& script);

}  // namespace gxtest
