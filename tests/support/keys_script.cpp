/*
 * Forks a child to run a body against scripted keys and carries what it saw back to the parent
 * over pipes. In the child, the key hook and the body's return both send frames through one shared
 * descriptor, and the parent splits that byte stream again once the child has closed it. Screens
 * go over as raw struct bytes, which works because both ends are the same program image. The frame
 * helpers at the end build expected rows to compare with captured ones.
 */
#include "support/keys_script.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "common/screen/envflags.h"
#include "common/dialog/help.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace gxtest {
namespace {

// Stays -1 in the parent; run_script sets it in the child before the body runs, so snapshot_hook
// works only there.
int result_fd = -1;

// A write may take only part of the data, hence the loop. Failure ends the calling process at once
// with status 98.
void write_all(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) _exit(98);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// A frame is one kind byte, a four-byte size in host order, then the payload; run_script's parser
// relies on this five-byte header.
void send_frame(char kind, const std::string& payload) {
    std::uint32_t size = static_cast<std::uint32_t>(payload.size());
    write_all(result_fd, &kind, 1);
    write_all(result_fd, &size, sizeof size);
    write_all(result_fd, payload.data(), payload.size());
}

std::string read_all(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    return text;
}

std::string take_screen() {
    Screen s{};
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            platform::Cell c = platform::con_cell(x, y);
            s.ch[y - 1][x - 1] = c.ch;
            s.attr[y - 1][x - 1] = c.attr;
        }
    int l, t, r, b;
    platform::con_get_window(l, t, r, b);
    // The cursor is relative to the window: with left edge 10 and column 3, the absolute column is
    // 12.
    s.cursor_x = l + platform::con_where_x() - 1;
    s.cursor_y = t + platform::con_where_y() - 1;
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

}  // namespace

std::string Screen::row(int y) const {
    std::string text(reinterpret_cast<const char*>(ch[y - 1]), 80);
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the row becomes
    // empty; blank() depends on that.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Screen::text(int x, int y, int n) const {
    return std::string(reinterpret_cast<const char*>(&ch[y - 1][x - 1]), static_cast<std::size_t>(n));
}

bool Screen::blank() const {
    for (int y = 1; y <= 25; ++y)
        if (!row(y).empty()) return false;
    return true;
}

std::int16_t snapshot_hook(int echo) {
    send_frame('S', take_screen());
    return map_key(echo);
}

std::int16_t context_seen = -1;

std::int16_t context_hook(int echo) {
    if (context_seen < 0) context_seen = help_context;
    return map_key(echo);
}

Run run_script(const std::string& script, const std::function<std::string()>& body) {
    int in[2], out[2], err[2];
    Run run;
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(err[1], 2);
        close(in[0]);
        // While the child held this writing end, its own standard input would never reach end of
        // input.
        close(in[1]);
        close(out[0]);
        close(err[0]);
        close(err[1]);
        result_fd = out[1];
        platform::con_reset();
        screen_output = 1;
        current_window = nullptr;
        envflags = nullptr;
        help_context = 0;
        set_key_hook(map_key);
        send_frame('R', body());
        // Skips the exit handlers and stdio buffers inherited from the parent, which would
        // otherwise run or flush twice.
        _exit(0);
    }
    close(in[0]);
    // read_all ends only when no writing end is left open, so the parent must drop its copies
    // first.
    close(out[1]);
    close(err[1]);
    if (!script.empty()) write_all(in[1], script.data(), script.size());
    close(in[1]);
    std::string frames = read_all(out[0]);
    close(out[0]);
    run.err = read_all(err[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::size_t pos = 0;
    while (pos + 5 <= frames.size()) {
        char kind = frames[pos];
        std::uint32_t size;
        std::memcpy(&size, frames.data() + pos + 1, sizeof size);
        pos += 5;
        // A frame cut short by the child's early end is dropped; the screens before it are kept.
        if (pos + size > frames.size()) break;
        if (kind == 'S' && size == sizeof(Screen)) {
            Screen s;
            std::memcpy(&s, frames.data() + pos, sizeof s);
            run.screens.push_back(s);
        } else if (kind == 'R') {
            run.result = frames.substr(pos, size);
        }
        pos += size;
    }
    return run;
}

// Needs x of at least 3. For x 5 and width 10: two blanks, a corner, 11 bars and a corner, so the
// frame spans columns 3 to 15 and text starts at column 5.
std::string frame_top(int x, int width) {
    return std::string(static_cast<std::size_t>(x - 3), ' ') + "\xC9" +
           std::string(static_cast<std::size_t>(width + 1), '\xCD') + "\xBB";
}

std::string frame_inside(int x, int width, const std::string& text) {
    std::string inside = text;
    // Pads short text and cuts long text, keeping the right border in line.
    inside.resize(static_cast<std::size_t>(width), ' ');
    return std::string(static_cast<std::size_t>(x - 3), ' ') + "\xBA " + inside + "\xBA";
}

std::string frame_bottom(int x, int width) {
    return std::string(static_cast<std::size_t>(x - 3), ' ') + "\xC8" +
           std::string(static_cast<std::size_t>(width + 1), '\xCD') + "\xBC";
}

void feed_stdin(const std::string& script) {
    int keys[2];
    if (pipe(keys) != 0) std::abort();
    // Nothing reads yet, so the script must fit in the pipe's buffer.
    write_all(keys[1], script.data(), script.size());
    dup2(keys[0], 0);
    close(keys[0]);
    close(keys[1]);
}

}  // namespace gxtest
