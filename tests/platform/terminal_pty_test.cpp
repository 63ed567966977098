// The curses backend on a pseudo-terminal.  A forked child takes the
// pseudo-terminal as its controlling terminal (so /dev/tty is it, never
// the developer's), leaves headless mode, shows "READY" and reports each
// key byte it reads through a pipe; 'q' ends it, 'e' ends it through
// exit(), 's' runs a child program, 'g' shows every byte.  The parent
// plays the terminal: it types the terminfo sequences of TERM=xterm and
// reads what the screen writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace {

// Defined at the end of the file, away from the terminfo macros.
std::string xterm_string(const char* capability);

using Clock = std::chrono::steady_clock;
constexpr int kStepTimeoutMs = 5000;

// What a child program started from the screen does: it reads a line in
// cooked mode and echoes it.
void run_like_a_child_program() {
    platform::con_suspend();
    const char prompt[] = "CHILD>";
    if (write(1, prompt, sizeof prompt - 1) < 0) _exit(94);
    char line[64];
    ssize_t n = read(0, line, sizeof line);
    if (n > 0 && write(1, line, static_cast<std::size_t>(n)) < 0) _exit(95);
    platform::con_resume();
}

// Rows 3..6: the 256 bytes as cells, as they are (no text write
// interprets them).
void show_every_byte() {
    std::uint8_t cells[2 * 256];
    for (int b = 0; b < 256; ++b) {
        cells[2 * b] = static_cast<std::uint8_t>(b);
        cells[2 * b + 1] = 0x07;
    }
    platform::con_restore_rect(1, 3, 64, 6, cells);
    platform::con_refresh();
}

[[noreturn]] void child_main(int report) {
    alarm(30);  // never outlive a stuck test
    unsetenv("GX_HEADLESS");
    setenv("TERM", "xterm", 1);
    platform::detail::terminal_forget();
    platform::con_reset();
    platform::con_write("READY");
    platform::con_refresh();
    if (platform::con_headless()) _exit(90);
    for (;;) {
        int byte = platform::key_read_byte();
        unsigned char c = static_cast<unsigned char>(byte);
        if (write(report, &c, 1) != 1) _exit(91);
        if (byte == 'q') {
            platform::con_restore_terminal();
            _exit(0);
        }
        if (byte == 'e') std::exit(7);
        if (byte == 'g') show_every_byte();
        if (byte == 's') run_like_a_child_program();
    }
}

// With `job_control` the screen runs in a process group of its own under
// a waiting parent, as under a shell, so that it can be stopped.
[[noreturn]] void job_control_main(int report, int pid_pipe) {
    pid_t screen = fork();
    if (screen == 0) {
        close(pid_pipe);
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(0, getpid());
        signal(SIGTTOU, SIG_DFL);
        child_main(report);
    }
    if (write(pid_pipe, &screen, sizeof screen) != sizeof screen) _exit(93);
    int status = 0;
    while (waitpid(screen, &status, 0) < 0 && errno == EINTR) {
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

class PtyChild {
public:
    PtyChild(int cols, int rows, bool job_control = false) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(cols);
        size.ws_row = static_cast<unsigned short>(rows);
        int pipe_fds[2], pid_fds[2];
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0 || pipe(pipe_fds) != 0 ||
            pipe(pid_fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            close(pipe_fds[0]);
            close(pid_fds[0]);
            if (login_tty(slave_) != 0) _exit(92);
            if (job_control) job_control_main(pipe_fds[1], pid_fds[1]);
            child_main(pipe_fds[1]);
        }
        close(pipe_fds[1]);
        close(pid_fds[1]);
        screen_pid_ = pid_;
        if (job_control && read(pid_fds[0], &screen_pid_, sizeof screen_pid_) != sizeof screen_pid_)
            screen_pid_ = -1;
        close(pid_fds[0]);
        report_ = pipe_fds[0];
        fcntl(master_, F_SETFL, O_NONBLOCK);
        fcntl(report_, F_SETFL, O_NONBLOCK);
    }

    ~PtyChild() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : {master_, slave_, report_})
            if (fd >= 0) close(fd);
    }

    bool started() const { return pid_ > 0 && screen_pid_ > 0; }
    pid_t pid() const { return pid_; }
    pid_t screen_pid() const { return screen_pid_; }

    // True once the screen process is stopped.
    bool wait_stopped() {
        return pump_until([&] {
            std::string path = "/proc/" + std::to_string(screen_pid_) + "/stat";
            std::FILE* f = std::fopen(path.c_str(), "r");
            if (!f) return false;
            char line[512] = {};
            bool stopped = std::fgets(line, sizeof line, f) && std::strstr(line, ") T ");
            std::fclose(f);
            return stopped;
        });
    }

    void type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads the screen output and the reported bytes for up to `ms`, or
    // until `done` holds.
    template <class Done>
    bool pump_until(Done done, int ms = kStepTimeoutMs) {
        auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fds[2] = {{master_, POLLIN, 0}, {report_, POLLIN, 0}};
            // Short waits: some conditions (the child's end, its reading of
            // input) show on no descriptor.
            poll(fds, 2, static_cast<int>(std::min<long long>(left, 10)));
            char buf[4096];
            ssize_t n;
            while ((n = read(master_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<std::size_t>(n));
            while ((n = read(report_, buf, sizeof buf)) > 0)
                for (ssize_t i = 0; i < n; ++i) keys_.push_back(static_cast<unsigned char>(buf[i]));
        }
        return true;
    }

    bool wait_for_output(const std::string& text) {
        return pump_until([&] { return output_.find(text, mark_) != std::string::npos; });
    }

    // Types `input` and returns the key bytes it produced.
    std::vector<int> keys_for(const std::string& input, std::size_t expected_count) {
        keys_.clear();
        type(input);
        pump_until([&] { return keys_.size() >= expected_count; });
        return keys_;
    }

    // Waits until the child ended; its wait status.
    int wait_end() {
        int status = -1;
        pump_until([&] {
            if (waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
            return reaped_;
        });
        return reaped_ ? status : -1;
    }

    // The modes of the terminal as the child left them.
    termios modes() const {
        termios t{};
        tcgetattr(slave_, &t);
        return t;
    }

    // Bytes the child has not read yet.
    int unread_input() const {
        int n = -1;
        ioctl(slave_, FIONREAD, &n);
        return n;
    }

    void resize(int cols, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(cols);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // Later output searches start here.
    void mark() { mark_ = output_.size(); }
    const std::string& output() const { return output_; }

private:
    int master_ = -1, slave_ = -1, report_ = -1;
    pid_t pid_ = -1;
    pid_t screen_pid_ = -1;
    bool reaped_ = false;
    std::string output_;
    std::size_t mark_ = 0;
    std::vector<int> keys_;
};

bool cooked(const termios& t) { return (t.c_lflag & ICANON) && (t.c_lflag & ECHO); }

// The child has drawn its screen; later output searches start here.
::testing::AssertionResult ready(PtyChild& child) {
    if (!child.started()) return ::testing::AssertionFailure() << "no child";
    if (!child.wait_for_output("READY")) return ::testing::AssertionFailure() << "no screen: " << child.output();
    child.mark();
    return ::testing::AssertionSuccess();
}

// 'q' ends the child normally.
::testing::AssertionResult ends_with_q(PtyChild& child) {
    std::vector<int> keys = child.keys_for("q", 1);
    if (keys != std::vector<int>{'q'}) return ::testing::AssertionFailure() << "q not read";
    int status = child.wait_end();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "wait status " << status;
    return ::testing::AssertionSuccess();
}

TEST(TerminalPty, DecodesTerminalKeys) {
    PtyChild child(80, 25);
    ASSERT_TRUE(ready(child));
    EXPECT_FALSE(cooked(child.modes()));

    struct Case {
        const char* name;
        std::string input;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"Up", xterm_string("kcuu1"), {0, 72}},
        {"Down", xterm_string("kcud1"), {0, 80}},
        {"Left", xterm_string("kcub1"), {0, 75}},
        {"Right", xterm_string("kcuf1"), {0, 77}},
        {"F1", xterm_string("kf1"), {0, 59}},
        {"F10", xterm_string("kf10"), {0, 68}},
        {"F12", xterm_string("kf12"), {0, 134}},
        {"Shift-Tab", xterm_string("kcbt"), {0, 15}},
        {"Ins", xterm_string("kich1"), {0, 82}},
        {"Del", xterm_string("kdch1"), {0, 83}},
        {"Home", xterm_string("khome"), {0, 71}},
        {"End", xterm_string("kend"), {0, 79}},
        {"PgUp", xterm_string("kpp"), {0, 73}},
        {"PgDn", xterm_string("knp"), {0, 81}},
        {"Esc x", "\x1bx", {0, 45}},
        {"Esc 1", "\x1b" "1", {0, 59}},
        {"DEL", "\x7f", {8}},
        {"CR", "\r", {13}},
        {"LF", "\n", {13}},
        {"e acute is dropped", "\xc3\xa9z", {'z'}},
        {"byte 0x81 is dropped", "\x81z", {'z'}},
        {"plain letter", "k", {'k'}},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.input.empty()) << c.name << ": no terminfo string";
        EXPECT_EQ(child.keys_for(c.input, c.expected.size()), c.expected) << c.name;
    }

    // A lone Esc arrives after the short escape delay, not after curses'
    // default second.
    auto start = Clock::now();
    EXPECT_EQ(child.keys_for("\x1b", 1), std::vector<int>{27});
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_LT(ms, 600);

    EXPECT_TRUE(ends_with_q(child));
    EXPECT_TRUE(cooked(child.modes()));
    EXPECT_TRUE(child.wait_for_output(xterm_string("rmcup")));
}

TEST(TerminalPty, RestoredWhenEndedBySignal) {
    struct Case {
        const char* name;
        int signal;
        bool by_key;  // Ctrl-C typed rather than a signal sent
    };
    const Case cases[] = {
        {"Ctrl-C", SIGINT, true},
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGINT", SIGINT, false},
    };
    for (const auto& c : cases) {
        PtyChild child(80, 25);
        ASSERT_TRUE(ready(child)) << c.name;
        // The handlers are in before anything is drawn.
        if (c.by_key) child.type("\x03");
        else ASSERT_EQ(kill(child.pid(), c.signal), 0);
        int status = child.wait_end();
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name << " status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;
        EXPECT_TRUE(cooked(child.modes())) << c.name;
        EXPECT_TRUE(child.wait_for_output(xterm_string("rmcup"))) << c.name;
    }
}

TEST(TerminalPty, EveryByteShowsAsItsGlyph) {
    PtyChild child(80, 25);
    ASSERT_TRUE(ready(child));
    child.type("g");
    // The last cell drawn, then each of the others that is not ASCII: the
    // control range, 127 and the upper half.
    ASSERT_TRUE(child.wait_for_output(platform::cp437_to_utf8(0xFF)));
    for (int b = 1; b < 256; ++b) {
        std::string glyph = platform::cp437_to_utf8(static_cast<std::uint8_t>(b));
        if (glyph.size() == 1) continue;
        EXPECT_NE(child.output().find(glyph), std::string::npos) << "byte " << b;
    }
    EXPECT_TRUE(ends_with_q(child));
}

TEST(TerminalPty, RestoredByExit) {
    PtyChild child(80, 25);
    ASSERT_TRUE(ready(child));
    child.type("e");
    int status = child.wait_end();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_TRUE(child.wait_for_output(xterm_string("rmcup")));
    EXPECT_EQ(WEXITSTATUS(status), 7) << child.output();
    EXPECT_TRUE(cooked(child.modes()));
}

TEST(TerminalPty, ChildProgramGetsACookedTerminal) {
    PtyChild child(80, 25);
    ASSERT_TRUE(ready(child));
    child.type("s");
    ASSERT_TRUE(child.wait_for_output(xterm_string("rmcup")));
    ASSERT_TRUE(child.wait_for_output("CHILD>")) << child.output();
    EXPECT_TRUE(cooked(child.modes()));
    child.mark();
    child.type("hello\n");
    ASSERT_TRUE(child.wait_for_output("hello"));  // echoed by the terminal, then by the child
    ASSERT_TRUE(child.wait_for_output("READY")) << "not repainted";
    EXPECT_FALSE(cooked(child.modes()));
    EXPECT_EQ(child.keys_for("k", 1), std::vector<int>{'k'});
    EXPECT_TRUE(ends_with_q(child));
}

TEST(TerminalPty, StopLeavesTheScreenAndContinueRepaints) {
    PtyChild child(80, 25, true);
    ASSERT_TRUE(ready(child));
    struct Case {
        const char* name;
        bool by_key;  // Ctrl-Z typed rather than SIGTSTP sent
    };
    for (const Case& c : {Case{"Ctrl-Z", true}, Case{"SIGTSTP", false}}) {
        child.mark();
        if (c.by_key) child.type("\x1a");
        else ASSERT_EQ(kill(child.screen_pid(), SIGTSTP), 0);
        ASSERT_TRUE(child.wait_stopped()) << c.name;
        EXPECT_TRUE(cooked(child.modes())) << c.name;
        ASSERT_TRUE(child.wait_for_output(xterm_string("rmcup"))) << c.name;

        child.mark();
        ASSERT_EQ(kill(child.screen_pid(), SIGCONT), 0);
        ASSERT_TRUE(child.wait_for_output("READY")) << c.name << ": not repainted";
        EXPECT_FALSE(cooked(child.modes())) << c.name;
        EXPECT_EQ(child.keys_for("k", 1), std::vector<int>{'k'}) << c.name;
    }
    EXPECT_TRUE(ends_with_q(child));
}

TEST(TerminalPty, AsksToEnlargeASmallTerminal) {
    PtyChild child(70, 20);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.wait_for_output("Please enlarge the terminal to 80x25 (now 70x20)")) << child.output();
    EXPECT_EQ(child.output().find("READY"), std::string::npos);

    // A key typed while the screen cannot be shown is dropped.
    child.type("b");
    ASSERT_TRUE(child.pump_until([&] { return child.unread_input() == 0; }));
    child.mark();
    child.resize(80, 25);
    ASSERT_TRUE(child.wait_for_output("READY")) << child.output();
    EXPECT_EQ(child.keys_for("a", 1), std::vector<int>{'a'});

    child.mark();
    child.resize(79, 25);
    ASSERT_TRUE(child.wait_for_output("Please enlarge the terminal to 80x25 (now 79x25)"));
    child.resize(100, 30);
    ASSERT_TRUE(child.wait_for_output("READY"));
    EXPECT_TRUE(ends_with_q(child));
}

}  // namespace

#define NCURSES_NOMACROS
#include <term.h>

namespace {

std::string xterm_string(const char* capability) {
    int error = 0;
    int null_fd = open("/dev/null", O_WRONLY);
    bool loaded = setupterm("xterm", null_fd, &error) == 0;
    close(null_fd);
    if (!loaded) return {};
    const char* text = tigetstr(capability);
    std::string copy = text && text != reinterpret_cast<const char*>(-1) ? text : "";
    // Freed at once, so that nothing of it is left over in a child.
    del_curterm(cur_term);
    return copy;
}

}  // namespace
