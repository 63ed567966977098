// Helpers for tests of dialogs: a fixture with a blank screen, a look at
// the screen while a key is awaited (in a child: keys_script.h), and cells
// of the grid.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace gxtest {

// A blank screen, screen output on, no window, monochrome; `use_colour`
// switches colour on.
class BlankScreen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::con_reset();
        screen_output = 1;
        current_window = nullptr;
        envflags = nullptr;
        colour.bytes[0] = 1;
    }
    void TearDown() override { envflags = nullptr; }
    void use_colour(bool on = true) { envflags = on ? &colour : nullptr; }
    ENVFLAGS colour;
};

// Called before every key the program asks for (see observe_keys).
inline std::function<void()>& key_observer() {
    static std::function<void()> observer;
    return observer;
}

inline std::int16_t observing_hook(int echo) {
    if (key_observer()) key_observer()();
    return map_key(echo);
}

// Installs a key hook that runs `observer` before each key is read.
inline void observe_keys(std::function<void()> observer) {
    key_observer() = std::move(observer);
    set_key_hook(observing_hook);
}

// The character bytes of a screen row from column `from` to `to`.
inline std::string row_bytes(int row, int from, int to) {
    std::string s;
    for (int x = from; x <= to; ++x) s += static_cast<char>(platform::con_cell(x, row).ch);
    return s;
}

// The whole grid, characters and attributes, for byte-exact comparisons.
inline std::vector<std::uint8_t> grid() {
    std::vector<std::uint8_t> g;
    for (int y = 1; y <= platform::kScreenHeight; ++y)
        for (int x = 1; x <= platform::kScreenWidth; ++x) {
            platform::Cell c = platform::con_cell(x, y);
            g.push_back(c.ch);
            g.push_back(c.attr);
        }
    return g;
}

}  // namespace gxtest
