// The four narration printers.  Settings are read from the environment
// options at every call.

#include "common/screen/narration.h"

#include <string>

#include "common/screen/envflags.h"
#include "common/screen/window.h"
#include "platform/clock.h"
#include "platform/console.h"

std::FILE* script_file = nullptr;

namespace {

std::string format_text(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));

std::string format_text(const char* format, std::va_list args) {
    // Formatting uses up a va_list, so the measuring pass runs on a copy and leaves `args` fresh
    // for the real pass.
    std::va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // The extra byte takes the terminator that vsnprintf writes; the resize below drops it from
    // the string again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void message_delay() {
    // Without loaded options there is no wait, and a zero or negative delay is skipped too.
    if (!envflags) return;
    int delay = envflags->message_delay();
    if (delay > 0) platform::clock_delay_ms(delay);
}

bool script_wanted() { return envflags && envflags->script(); }

enum class Lead { none, dots };

void narrate(int newline, Lead lead, bool delay, bool screen, const char* format, std::va_list args)
    __attribute__((format(printf, 5, 0)));

void narrate(int newline, Lead lead, bool delay, bool screen, const char* format, std::va_list args) {
    // The dots go through print_window to the screen alone, so the script receives the text
    // without them.
    if (lead == Lead::dots) print_window(0, "...");
    if (screen) {
        std::va_list copy;
        // The script may still need the arguments after the screen has used them, hence the copy.
        // The script call comes last and can consume `args` itself.
        va_copy(copy, args);
        vprint_screen(newline, format, copy);
        va_end(copy);
    }
    if (delay) message_delay();
    if (script_wanted()) vprint_script(newline, format, args);
}

}  // namespace

void vprint_screen(int newline, const char* format, std::va_list args) {
    if (!screen_output) return;
    // The text is formatted at its full length here, unlike print_window, which cuts at 79
    // characters.
    platform::con_write(format_text(format, args));
    if (newline) platform::con_write("\n\r");
}

void vprint_script(int newline, const char* format, std::va_list args) {
    if (!script_file) return;
    std::vfprintf(script_file, format, args);
    if (newline) std::fputc('\n', script_file);
    // Flushing after each call keeps the script on disk up to date even if the program ends
    // abruptly.
    std::fflush(script_file);
}

void print_narration(int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    narrate(newline, Lead::none, true, true, format, args);
    va_end(args);
}

void print_narration_nodelay(int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    narrate(newline, Lead::none, false, true, format, args);
    va_end(args);
}

void print_narration_cont(int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    narrate(newline, Lead::dots, true, true, format, args);
    va_end(args);
}

// Screen and delay are both off, so the text reaches only the script, and only when the script
// option is set and the stream is open.
void print_script_only(int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    narrate(newline, Lead::none, false, false, format, args);
    va_end(args);
}

// Works without the options, the window layer and the script, so it can be used before any of them
// is set up.
void print_stderr(int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    if (newline) std::fputc('\n', stderr);
    std::fflush(stderr);
}
