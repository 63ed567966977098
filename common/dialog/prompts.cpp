// The key reader, and the yes/no and digit questions.

#include "common/dialog/prompts.h"

#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/screen/window.h"

namespace {

// The complaint box after an unusable answer; returns the key that ended
// its wait.
std::int16_t complain(const char* text) {
    WINDOW* box = open_window(20, 8, 40, 1, 1);
    print_window(0, "%s", text);
    std::int16_t k = wait_for_enter();
    close_window(box);
    return k;
}

// 1 yes, 0 no, -1 neither.
int yes_no_answer(std::int16_t k) {
    if (k == 'Y') return 1;
    if (k == 'N') return 0;
    return -1;
}

}  // namespace

// After help the next code comes straight from key_hook and may be a request again, hence the
// loop. After the hint, read_key does the resolving itself, so its result is returned at once,
// already upper-cased.
std::int16_t resolve_key_requests(std::int16_t code, int echo) {
    for (;;) {
        if (code == KEY_HELP_REQUEST) {
            show_help();
            code = key_hook(echo);
        } else if (code == KEY_ALT_X || code == KEY_NO_USE) {
            show_key_hint();
            return read_key(echo);
        } else {
            return code;
        }
    }
}

std::int16_t read_key(int echo) {
    std::int16_t k = resolve_key_requests(key_hook(echo), echo);
    if (k >= 'a' && k <= 'z') k = static_cast<std::int16_t>(k - 'a' + 'A');
    return k;
}

std::int16_t read_yes_no(int echo) {
    // Saved and put back after the loop, so F1 shows the yes/no help only while this question
    // waits.
    std::int16_t saved = help_context;
    help_context = kHelpYesNo;
    int answer = -1;
    while (answer < 0) {
        std::int16_t k = read_key(echo);
        // Enter, F10 and Esc count as no; only Y gives a yes.
        if (k == 'N' || k == KEY_ENTER || k == KEY_F10 || k == KEY_ESC) {
            answer = 0;
        } else if (k == 'Y') {
            answer = 1;
        } else {
            // The key that ends the complaint's wait is itself taken as the answer if it is Y or
            // N. Any other key, Enter included, gives -1 and the question reads again.
            answer = yes_no_answer(complain("Please answer YES ('y') or NO ('n')..."));
        }
    }
    if (echo) print_window(1, "%s", "");
    help_context = saved;
    return static_cast<std::int16_t>(answer);
}

// Unlike read_yes_no, this drops the key that ends the complaint and reads a fresh one.
std::int16_t read_digit(int echo) {
    std::int16_t value = -1;
    while (value < 0) {
        std::int16_t k = read_key(echo);
        if (k >= '0' && k <= '9')
            value = static_cast<std::int16_t>(k - '0');
        else if (k == KEY_ENTER)
            value = KEY_ENTER;
        else
            complain("Please enter a number...");
    }
    if (echo) print_window(1, "%s", "");
    return value;
}
