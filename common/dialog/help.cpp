// The help window, the wait boxes and the quit hook.

#include "common/dialog/help.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/dialog/prompts.h"
#include "common/input/keyrecord.h"
#include "common/input/keys.h"
#include "common/screen/envflags.h"
#include "common/screen/window.h"
#include "platform/clock.h"
#include "platform/console.h"

std::int16_t help_context = 0;

namespace {

constexpr int kExitQuitFailure = 125;
// Multiplies the configured delay: a message delay of 400 ms makes a wait of 1200 ms.
constexpr int kWaitDelays = 3;  // message delays of an unattended wait

bool no_computer_game() { return false; }

QuitHook quit_hook = nullptr;

const char* const kKeyHintLines[] = {
    "That key is not used in this",
    "Korvanel Baseball (TM) product",
    "Please refer to the documentation",
    "for more information",
    "Hint: <F10> and <ESC> can often be used",
    "  screens and forms.  If you're stuck,",
    "  try <F10> first.",
};

// Switches to high video for one text and back to low, so that later output is not bright as well.
void print_bright(int newline, const char* text) {
    if (screen_output) platform::con_high_video();
    print_window(newline, "%s", text);
    if (screen_output) platform::con_low_video();
}

// Reads one key, then every key typed ahead; the last one read.
std::int16_t read_key_and_drain() {
    // Typed-ahead keys are used up here so that they cannot answer the next dialogue. If Enter is
    // followed by a waiting x, the result is x.
    std::int16_t k = read_key(0);
    while (key_waiting()) k = read_key(0);
    return k;
}

// The window layer's allocation failure: its lines, then one key (a
// record opened without saving waits for Enter instead).
void show_window_failure(const WindowFailure& failure) {
    print_failure(1, "%s", failure.first_line);
    print_failure(1, "%s", failure.site);
    if (!failure.nosave) {
        static const char* const lines[] = {
            "This is a memory problem",
            "You may be able to avoid this problem",
            "  if you reboot with no accessories ",
            "The program cannot finished",
            "Press any key to exit",
        };
        for (const char* line : lines) print_failure(1, "%s", line);
        read_key(0);
    } else {
        wait_for_enter();
    }
}

// The wait opens and closes its own box while this one is still up, so the two close in reverse
// order of opening.
void show_replay_end() {
    WINDOW* box = open_window(10, 7, 60, 2, 1);
    print_window(1, "%s", "Keystroke replay complete");
    print_window(0, "%s", "Hit return, then enter keystrokes from keyboard");
    wait_for_enter();
    close_window(box);
}

}  // namespace

// Only registers two functions, so a call at the start of main after the automatic one below
// registers the same pair again.
void install_failure_boxes() {
    set_window_failure_hook(show_window_failure);
    set_replay_end_hook(show_replay_end);
}

namespace {

// Installed before main runs: this unit is linked into every program that
// reads a key (read_key and the waits need it).
[[maybe_unused]] const bool failure_boxes_installed = (install_failure_boxes(), true);

}  // namespace

// Starts with a real function, and set_computer_game_test swaps null for that same function, so
// wait_for_enter can call it without a test.
ComputerGameTest computer_manages_both = no_computer_game;

ComputerGameTest set_computer_game_test(ComputerGameTest test) {
    ComputerGameTest replaced = computer_manages_both;
    computer_manages_both = test ? test : no_computer_game;
    return replaced;
}

void show_message(const char* text) {
    WINDOW* w = open_window(10, 5, 60, 3, 1);
    print_window(1, "%s", text);
    wait_for_enter();
    close_window(w);
}

void show_help() {
    WINDOW* w = open_window(10, 5, 60, 18, 1);
    // The topic is read before the wait below, which sets help_context to its own topic while it
    // reads.
    if (help_context == kHelpKeyHint) {
        for (const char* line : kKeyHintLines) print_window(1, "%s", line);
    } else {
        print_window(1, "%s", "Sorry, no help available");
    }
    wait_for_enter();
    close_window(w);
}

// Borrows help_context to choose the hint text, then puts back the topic of the dialogue that was
// interrupted.
void show_key_hint() {
    std::int16_t saved = help_context;
    help_context = kHelpKeyHint;
    show_help();
    help_context = saved;
}

std::int16_t wait_for_enter() {
    // This comes before any colour change or box, so with the screen off the call neither waits
    // nor reads a key.
    if (!screen_output) return 0;
    bool colour = color_on();
    // Put back at the end only when colour is on, the one case in which this function changes the
    // colours itself.
    std::uint8_t saved_attr = platform::con_attribute();
    if (colour) {
        platform::con_text_color(7);
        platform::con_text_background(0);
    }
    std::int16_t k;
    if (computer_manages_both()) {
        // Without environment flags the delay is 0 and an unattended wait ends at once.
        int delay = envflags ? envflags->message_delay() : 0;
        platform::clock_delay_ms(kWaitDelays * delay);
        k = KEY_ENTER;
    } else {
        WINDOW* box = open_window(50, 23, 26, 1, 1);
        print_bright(0, "Press <Enter> to continue");
        std::int16_t saved = help_context;
        // Marks this wait as the current help topic while keys are read; the earlier topic returns
        // before the box closes.
        help_context = kHelpWait;
        k = read_key_and_drain();
        help_context = saved;
        close_window(box);
    }
    if (colour) platform::con_set_attribute(saved_attr);
    return k;
}

void pause_or_quit() {
    WINDOW* box = open_window(50, 22, 26, 2, 1);
    print_bright(1, "Press <Enter> to continue");
    print_bright(0, "<F10> to exit program....");
    std::int16_t saved = help_context;
    help_context = kHelpWait;
    // Any key but F10 continues, and so does answering no to the question. After a yes,
    // quit_program does not return, so the topic and the box are left as they are.
    if (read_key(0) == KEY_F10) {
        clear_window();
        print_window(0, "%s", "Really quit? ");
        if (read_yes_no(1)) quit_program();
    }
    // Reached only when the program goes on; the keys still waiting are then dropped before the
    // box closes.
    help_context = saved;
    while (key_waiting()) read_raw_key(0);
    close_window(box);
}

QuitHook set_quit_hook(QuitHook hook) {
    QuitHook replaced = quit_hook;
    quit_hook = hook;
    return replaced;
}

void quit_program() {
    // The hook is expected to end the program itself. The lines below run only when there is none
    // or when it came back, and the message names which of the two happened.
    if (quit_hook) quit_hook();
    // Comes before the message so that the text is written to a restored terminal.
    platform::con_restore_terminal();
    // Keeps only the name after the last slash; a path without a slash is printed whole.
    const char* file = std::strrchr(__FILE__, '/');
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n",
                 quit_hook ? "the quit hook ends the program" : "a quit hook is registered",
                 file ? file + 1 : __FILE__, __LINE__);
    std::fflush(stderr);
    // std::exit still runs the destructors of static objects, but not those of locals in the
    // functions that led here.
    std::exit(kExitQuitFailure);
}
