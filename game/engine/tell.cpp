// The engine's narration layer over the narration printers.

#include "game/engine/tell.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "common/screen/narration.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace {

// Formats each message into a string and hands it to the sink if one is set, otherwise to the
// narration printers or, for tags, the play window. The narration calls meet in emit, which makes
// that choice; tell_tag makes it for itself.
TellSink* sink = nullptr;

std::string vformat(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));

std::string vformat(const char* format, std::va_list args) {
    // Longer text is cut to 255 characters plus the terminating zero.
    char buffer[256];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

void emit(TellKind kind, int newline, bool highlight, const std::string& text) {
    // The sink gets the highlight as a flag, and the console's video mode is left alone.
    if (sink) {
        sink->piece(kind, newline != 0, highlight, text);
        return;
    }
    if (highlight) platform::con_high_video();
    switch (kind) {
    // The finished text is passed as an argument to "%s", so a percent sign in it is not read as a
    // format again.
    case TellKind::first: print_narration(newline, "%s", text.c_str()); break;
    case TellKind::cont: print_narration_cont(newline, "%s", text.c_str()); break;
    case TellKind::nodelay: print_narration_nodelay(newline, "%s", text.c_str()); break;
    case TellKind::script_only: print_script_only(newline, "%s", text.c_str()); break;
    // A pause prints an empty piece without a line break.
    case TellKind::pause: print_narration(0, "%s", ""); break;
    }
    if (highlight) platform::con_low_video();
}

}  // namespace

// The returned sink can be set again afterwards, so replacements can be nested.
TellSink* set_tell_sink(TellSink* fresh) { return std::exchange(sink, fresh); }
TellSink* tell_sink() { return sink; }

void tell(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(TellKind::first, 1, false, text);
}

void tell_cont(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(TellKind::cont, 1, false, text);
}

void tell_nodelay(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(TellKind::nodelay, 1, false, text);
}

void tell_pause() { emit(TellKind::pause, 0, false, ""); }

void tell_part(TellKind kind, int newline, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(kind, newline, false, text);
}

// The word is taken as it stands, not as a format.
void tell_highlight(const char* word) { emit(TellKind::nodelay, 0, true, word); }

void tell_highlight_line(TellKind kind, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(kind, 1, true, text);
}

void tell_tag(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    if (sink) {
        sink->tag(text);
        return;
    }
    // High video is switched off again so that later output is normal.
    platform::con_high_video();
    print_window(1, "%s", text.c_str());
    platform::con_low_video();
}
