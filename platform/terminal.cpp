// The curses backend: draws the console grid on the controlling terminal
// and reads its keys as DOS key bytes.
//
// The screen is opened on /dev/tty (never on standard output, which may
// be a log) in the terminal's alternate screen, raw and without echo.  It
// starts on first use unless the run is headless or there is no terminal.
//
// Restoring the terminal.  The normal paths (exit, a restore before an
// assertion or exec, a child program) use endwin.  Signals cannot: SIGINT,
// SIGTERM and SIGHUP, and a stop by SIGTSTP, run handlers that only write
// the precomputed leave sequence to the terminal and set the saved modes
// with tcsetattr, both async-signal-safe.  The fatal signals are then
// raised again with their default action (the handler is one-shot); a stop
// stops the process and, once continued, re-enters the screen the same way
// and sets a flag on which the next key read or drawing repaints it.  A
// handler is only installed where the signal had its default action.
//
// In raw mode the terminal sends no signals: Ctrl-C raises SIGINT and
// Ctrl-Z raises SIGTSTP here, so both take the paths above.

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/keydecode.h"
#include "platform/settings.h"

// curses last, and as functions only.
#define NCURSES_NOMACROS
#include <curses.h>

namespace platform::detail {
namespace {

constexpr int kEscapeDelayMs = 25;
// A blocking key read wakes this often to repaint after a stop and to
// follow a size change that curses has not reported.
constexpr int kKeyPollMs = 200;
constexpr int kEscape = 27;
constexpr int kQueueSize = 8;  // key bytes read but not yet delivered

// Signal-handler state: plain data, written before the handlers can run.
volatile std::sig_atomic_t screen_on = 0;        // the screen owns the terminal
volatile std::sig_atomic_t repaint_pending = 0;  // set on continuing after a stop
int tty_fd = -1;
termios shell_modes;    // as found
termios program_modes;  // raw, as the screen set it
// The raw sequences are rebuilt when the size changes; a handler uses
// the copy that `raw_current` names, never the one being rebuilt.
struct RawSequences {
    char leave[512];
    std::size_t leave_length;
    char enter[256];
    std::size_t enter_length;
};
RawSequences raw_sequences[2];
volatile std::sig_atomic_t raw_current = 0;
struct sigaction stop_action;

void write_all(const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(tty_fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Async-signal-safe: leaves the screen with the precomputed sequence.  The
// modes change at once: a handler must not wait for output to drain.
void leave_screen_raw() {
    const RawSequences& raw = raw_sequences[raw_current];
    write_all(raw.leave, raw.leave_length);
    tcsetattr(tty_fd, TCSANOW, &shell_modes);
}

void enter_screen_raw() {
    const RawSequences& raw = raw_sequences[raw_current];
    tcsetattr(tty_fd, TCSANOW, &program_modes);
    write_all(raw.enter, raw.enter_length);
}

extern "C" void on_fatal_signal(int sig) {
    if (screen_on) {
        screen_on = 0;
        leave_screen_raw();
    }
    // The handler is one-shot and the signal not blocked: this ends the
    // process with the signal's default action.
    std::raise(sig);
}

extern "C" void on_stop_signal(int) {
    int saved_errno = errno;
    bool was_on = screen_on;
    if (was_on) {
        screen_on = 0;
        leave_screen_raw();
    }
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);  // stops here until continued
    sigaction(SIGTSTP, &stop_action, nullptr);
    if (was_on) {
        enter_screen_raw();
        screen_on = 1;
        repaint_pending = 1;
    }
    errno = saved_errno;
}

bool has_default_action(int sig) {
    struct sigaction current;
    return sigaction(sig, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_DFL;
}

// Before the screen starts, so that curses installs none of its own for
// these signals.
void install_signal_handlers() {
    struct sigaction fatal {};
    fatal.sa_handler = on_fatal_signal;
    sigemptyset(&fatal.sa_mask);
    fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        if (has_default_action(sig)) sigaction(sig, &fatal, nullptr);
    stop_action = {};
    stop_action.sa_handler = on_stop_signal;
    sigemptyset(&stop_action.sa_mask);
    stop_action.sa_flags = SA_RESTART;
    if (has_default_action(SIGTSTP)) sigaction(SIGTSTP, &stop_action, nullptr);
}

void append_capability(char* buffer, std::size_t size, std::size_t& length, const char* text) {
    if (!text) return;
    std::size_t n = std::strlen(text);
    if (length + n > size) return;
    std::memcpy(buffer + length, text, n);
    length += n;
}

const char* capability(const char* name) {
    const char* text = tigetstr(name);
    return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

// The sequences of the signal paths, for the current screen size.
void build_raw_sequences() {
    int next = raw_current == 0 ? 1 : 0;
    RawSequences& raw = raw_sequences[next];
    raw.leave_length = 0;
    if (const char* cup = capability("cup"))
        append_capability(raw.leave, sizeof raw.leave, raw.leave_length, tiparm(cup, LINES - 1, 0));
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"})
        append_capability(raw.leave, sizeof raw.leave, raw.leave_length, capability(name));
    raw.enter_length = 0;
    for (const char* name : {"smcup", "smkx"})
        append_capability(raw.enter, sizeof raw.enter, raw.enter_length, capability(name));
    raw_current = next;
}

// DOS colour numbers 0..7 as curses colours.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class ColorMode { none, eight, sixteen };

struct Backend {
    bool tried = false;
    bool ended = false;  // restored for good
    bool suspended = false;
    SCREEN* screen = nullptr;
    std::FILE* tty = nullptr;
    ColorMode colors = ColorMode::none;
    int lines = 0;  // size last seen
    int cols = 0;
    bool too_small = false;
    bool shown_valid = false;  // `shown` is what the terminal holds
    Cell shown[kScreenHeight][kScreenWidth];
    int queue[kQueueSize];
    int queue_head = 0;
    int queue_count = 0;
};

Backend backend;

// Colour pairs: one per (foreground, background).  Pair 0 is light grey
// on black (the start attribute), so the black-on-black combination takes
// pair 7 in its place.
short pair_of(int fg, int bg, int fg_count) {
    int index = bg * fg_count + fg;
    if (index == 7) return 0;
    if (index == 0) return 7;
    return static_cast<short>(index);
}

void set_up_colors() {
    backend.colors = ColorMode::none;
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 128) backend.colors = ColorMode::sixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= 64) backend.colors = ColorMode::eight;
    else return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    int fg_count = backend.colors == ColorMode::sixteen ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < fg_count; ++fg) {
            short pair = pair_of(fg, bg, fg_count);
            if (pair == 0) continue;
            short color = static_cast<short>(kCursesColor[fg & 7] + (fg & 8));
            init_pair(pair, color, kCursesColor[bg]);
        }
}

void make_cell(Cell cell, cchar_t& out) {
    int fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 7;
    attr_t attrs = A_NORMAL;
    short pair = 0;
    wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), 0};
    switch (backend.colors) {
    case ColorMode::sixteen: pair = pair_of(fg, bg, 16); break;
    case ColorMode::eight:
        pair = pair_of(fg & 7, bg, 8);
        if (fg & 8) attrs |= A_BOLD;
        break;
    case ColorMode::none:
        if (fg & 8) attrs |= A_BOLD;
        if (bg != 0) attrs |= A_REVERSE;
        else if (fg == 0) text[0] = L' ';
        break;
    }
    if (cell.attr & 0x80) attrs |= A_BLINK;
    setcchar(&out, text, attrs, pair, nullptr);
}

// Follows the terminal's size (curses may have followed it already on a
// resize key); true when it changed since the last call.
bool follow_size() {
    winsize size{};
    if (ioctl(tty_fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS))
        resize_term(size.ws_row, size.ws_col);
    if (LINES == backend.lines && COLS == backend.cols) return false;
    backend.lines = LINES;
    backend.cols = COLS;
    backend.too_small = LINES < kScreenHeight || COLS < kScreenWidth;
    backend.shown_valid = false;
    build_raw_sequences();
    return true;
}

void show_enlarge_request() {
    char line[96];
    std::snprintf(line, sizeof line, "Please enlarge the terminal to %dx%d (now %dx%d)", kScreenWidth,
                  kScreenHeight, COLS, LINES);
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, line, COLS);
    curs_set(0);
    wrefresh(stdscr);
}

void set_cursor(const ScreenState& state) {
    if (state.shape == CursorShape::hidden || state.cursor_x == 0) {
        curs_set(0);
        return;
    }
    wmove(stdscr, state.cursor_y - 1, state.cursor_x - 1);
    if (state.shape != CursorShape::solid || curs_set(2) == ERR) curs_set(1);
}

void draw(const ScreenState& state) {
    follow_size();
    if (backend.too_small) {
        show_enlarge_request();
        return;
    }
    if (!backend.shown_valid) werase(stdscr);
    cchar_t cc;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            Cell cell = state.cells[y * kScreenWidth + x];
            Cell& old = backend.shown[y][x];
            if (backend.shown_valid && old.ch == cell.ch && old.attr == cell.attr) continue;
            old = cell;
            make_cell(cell, cc);
            mvwadd_wch(stdscr, y, x, &cc);
        }
    backend.shown_valid = true;
    set_cursor(state);
    wrefresh(stdscr);
}

// After a stop the terminal was left and re-entered behind curses' back.
void forget_terminal_contents() {
    curs_set(1);  // curses' idea of the cursor may be stale
    clearok(curscr, TRUE);
    backend.shown_valid = false;
}

void repaint_if_pending() {
    if (!repaint_pending) return;
    repaint_pending = 0;
    forget_terminal_contents();
    draw(screen_state());
}

void redraw() {
    backend.shown_valid = false;
    draw(screen_state());
}

// Terminal in a UTF-8 character set, so that every glyph can be drawn.
void choose_utf8_locale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool start() {
    if (setting_headless()) return false;
    int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    std::FILE* tty = ::fdopen(fd, "r+");
    if (!tty) {
        ::close(fd);
        return false;
    }
    tty_fd = fd;
    tcgetattr(fd, &shell_modes);
    choose_utf8_locale();
    install_signal_handlers();
    SCREEN* screen = newterm(nullptr, tty, tty);
    if (!screen) {
        std::fclose(tty);
        tty_fd = -1;
        return false;
    }
    backend.screen = screen;
    backend.tty = tty;
    set_term(screen);
    set_escdelay(kEscapeDelayMs);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_up_colors();
    tcgetattr(fd, &program_modes);
    build_raw_sequences();
    screen_on = 1;
    follow_size();
    if (backend.too_small) show_enlarge_request();
    return true;
}

bool screen_usable() { return terminal_active() && !backend.suspended; }

void push_byte(int byte) {
    if (backend.queue_count == kQueueSize) return;
    int slot = (backend.queue_head + backend.queue_count) % kQueueSize;
    backend.queue[slot] = byte;
    ++backend.queue_count;
}

int pop_byte() {
    int byte = backend.queue[backend.queue_head];
    backend.queue_head = (backend.queue_head + 1) % kQueueSize;
    --backend.queue_count;
    return byte;
}

void act_on(const DosKey& key) {
    switch (key.action) {
    case KeyAction::interrupt: std::raise(SIGINT); break;
    case KeyAction::stop:
        std::raise(SIGTSTP);
        repaint_if_pending();
        break;
    case KeyAction::bytes:
        if (!backend.too_small)
            for (int i = 0; i < key.length; ++i) push_byte(key.bytes[i]);
        break;
    }
}

// Reads terminal input until a key byte is queued (or, not waiting, until
// none is pending).  Keys typed while the terminal is too small are
// dropped: the program's screen is not visible then.
void fill_queue(bool wait) {
    while (backend.queue_count == 0) {
        repaint_if_pending();
        wtimeout(stdscr, wait ? kKeyPollMs : 0);
        int code = wgetch(stdscr);
        if (code == ERR) {
            if (!wait) return;
            if (follow_size()) redraw();
            continue;
        }
        if (code == KEY_RESIZE) {
            follow_size();
            redraw();
            continue;
        }
        if (code != kEscape) {
            act_on(decode_key(code));
            continue;
        }
        // Curses has waited the escape delay for a keypad sequence; what
        // is already there belongs to this Esc.
        wtimeout(stdscr, 0);
        int next = wgetch(stdscr);
        if (next == ERR || next == KEY_RESIZE) {
            if (next == KEY_RESIZE) {
                follow_size();
                redraw();
            }
            act_on(decode_key(kEscape));
        } else if (next == kEscape) {
            act_on(decode_key(kEscape));
            ungetch(kEscape);
        } else {
            act_on(decode_after_escape(next));
        }
    }
}

}  // namespace

bool terminal_active() {
    if (!backend.tried) {
        backend.tried = true;
        if (!start()) backend.ended = true;
    }
    return !backend.ended;
}

bool terminal_started() { return backend.tried && !backend.ended; }

void terminal_present(const ScreenState& state) {
    if (!screen_usable()) return;
    if (repaint_pending) {
        repaint_pending = 0;
        forget_terminal_contents();
    }
    draw(state);
}

void terminal_suspend() {
    if (!screen_usable()) return;
    screen_on = 0;
    backend.suspended = true;
    endwin();
}

void terminal_resume() {
    if (!terminal_active() || !backend.suspended) return;
    backend.suspended = false;
    clearok(curscr, TRUE);
    wrefresh(stdscr);  // back to the screen's modes
    tcgetattr(tty_fd, &program_modes);
    screen_on = 1;
    redraw();
}

void terminal_restore() {
    if (!backend.tried || backend.ended) return;
    backend.ended = true;
    screen_on = 0;
    if (!backend.suspended) endwin();
    tcsetattr(tty_fd, TCSADRAIN, &shell_modes);
}

int terminal_read_byte() {
    if (!screen_usable()) return 0;
    fill_queue(true);
    return pop_byte();
}

bool terminal_key_waiting() {
    if (!screen_usable()) return false;
    if (backend.queue_count == 0) fill_queue(false);
    return backend.queue_count > 0;
}

void terminal_forget() {
    if (screen_on || backend.screen) return;
    backend = Backend{};
}

}  // namespace platform::detail
