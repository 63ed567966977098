// Test support: the screen as a test starts it, blank, with output on and
// no window open.
#pragma once

#include "common/screen/window.h"
#include "platform/console.h"

namespace gxtest {

inline void blank_screen() {
    platform::con_reset();
    screen_output = 1;
    current_window = nullptr;
}

}  // namespace gxtest
