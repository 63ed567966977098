// A framed window with a greeting, closed by any key.
#include "common/dialog/help.h"
#include "common/screen/window.h"
#include "platform/keyboard.h"

int main() {
    install_failure_boxes();  // keys are read from the platform directly
    WINDOW* w = open_window(3, 2, 10, 1, 1);
    print_window(0, "Hello");
    platform::key_read_byte();
    close_window(w);
    return 0;
}
