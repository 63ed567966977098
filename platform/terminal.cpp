// Terminal backend.  Until the curses screen is in, every run is headless.

#include "platform/backend.h"

namespace platform::detail {

bool terminal_active() { return false; }
void terminal_present(const ScreenState&) {}
void terminal_suspend() {}
void terminal_resume() {}
void terminal_restore() {}
int terminal_read_byte() { return 0; }
bool terminal_key_waiting() { return false; }

}  // namespace platform::detail
