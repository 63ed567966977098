// How the engine speaks.  Every line of a play goes through these: the
// first line of a scene, continuation lines ("..." lead), lines without the
// message delay, script-only lines, pauses, highlighted words ("SAFE",
// "OUT", ...) and the bracketed tag that goes to the play window only.
// By default they reach the narration printers; a sink, when set, takes
// them instead (tests and silent measurements).
#pragma once

#include <string>

enum class TellKind { first, cont, nodelay, script_only, pause };

class TellSink {
public:
    virtual ~TellSink() = default;
    // One piece of narration; newline ends the line.
    virtual void piece(TellKind kind, bool newline, bool highlight, const std::string& text) = 0;
    // A tag for the play window (never the script).
    virtual void tag(const std::string& text) = 0;
};

// Null restores the narration printers.  Returns the sink it replaced.
TellSink* set_tell_sink(TellSink* sink);
TellSink* tell_sink();

// A whole line of each kind.
void tell(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tell_cont(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tell_nodelay(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tell_pause();
// A piece of a line: kind, newline, then the text.
void tell_part(TellKind kind, int newline, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A highlighted word inside a line (no delay, no line break).
void tell_highlight(const char* word);
// A whole line in high intensity, of the given kind.
void tell_highlight_line(TellKind kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The play's tag, high intensity into the play window.
void tell_tag(const char* format, ...) __attribute__((format(printf, 1, 2)));
