// Starting programs by their table names: the name mapping, the results
// of a waited child, what the child receives, and the replacement of the
// running program with the log on standard output.

#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The folder part is dropped when the name is looked up and the rest becomes "gxprobe", the helper
// that most tests here start.
const std::string kProbe = "{cwd}\\GXPROBE.EXE";

using gxtest::read_file;
using gxtest::TempDir;

void write_file(const fs::path& path, const std::string& text, fs::perms mode) {
    gxtest::write_file(path, text);
    // Replaces the whole mode, so the result does not depend on the umask under which the file was
    // created.
    fs::permissions(path, mode);
}

// PATH for the lifetime of the object.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& value) {
        // The old value is copied before setenv, because the text getenv points to may change with
        // the variable.
        if (const char* old = std::getenv("PATH")) saved_ = old;
        ::setenv("PATH", value.c_str(), 1);
    }
    // Runs on an early return from a failed ASSERT too, so a later test does not inherit the
    // changed PATH.
    ~ScopedPath() { ::setenv("PATH", saved_.c_str(), 1); }
    // A copy would put PATH back a second time when it is destroyed.
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string saved_;
};

// Mode 0750: 0700 for the owner, 0040 and 0010 for the group.
constexpr fs::perms kExecutable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;

TEST(ProgramName, FromTableText) {
    struct Case {
        const char* table_text;
        const char* name;
    };
    // The name starts after the last backslash, slash or colon, is put in lower case and loses
    // only a final ".exe": "my.prog.exe" keeps "my.prog". Text that ends in a separator, or is
    // nothing but the extension, gives an empty name.
    const Case cases[] = {
        {"\\tmp\\suite\\GXV30.EXE", "gxv30"},
        {"ostrand.exe", "ostrand"},
        {"C:\\GX\\KELVANE.EXE", "kelvane"},
        {"C:LEDGIN.EXE", "ledgin"},
        {"/opt/gx/GxOpts.Exe", "gxopts"},
        {"gxsched", "gxsched"},
        {"\\dir\\my.prog.exe", "my.prog"},
        {"\\dir\\", ""},
        {".exe", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::program_file_name(c.table_text), c.name) << c.table_text;
}

TEST(FindProgram, BesideTheExecutableThenPath) {
    TempDir dir;
    // A second gxprobe on PATH: the expected result is the one in GX_BIN_DIR, which shows that the
    // executable's own folder comes first.
    write_file(dir.path() / "gxprobe", "#!/bin/sh\nexit 0\n", kExecutable);
    write_file(dir.path() / "onpath", "#!/bin/sh\nexit 0\n", kExecutable);
    write_file(dir.path() / "notexec", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write);
    // A folder normally has execute bits, so a test of the mode alone would take it for a program.
    fs::create_directory(dir.path() / "adir");
    // The empty entries and the missing folder come first, so "onpath" is found only if the search
    // passes over them and goes on to the last entry.
    ScopedPath path("::/nonexistent:" + dir.path().string());

    struct Case {
        std::string table_text;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {kProbe, std::string(GX_BIN_DIR) + "/gxprobe"},
        {"C:\\X\\ONPATH.EXE", (dir.path() / "onpath").string()},
        {"notexec.exe", std::nullopt},
        {"adir", std::nullopt},
        {"missing.exe", std::nullopt},
        {"\\dir\\", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::find_program(c.table_text), c.found) << c.table_text;
}

TEST(FindProgram, NoPathLooksBesideTheExecutableOnly) {
    // Copied before unsetenv, after which the pointer from getenv can no longer be relied on.
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::unsetenv("PATH");
    EXPECT_TRUE(platform::find_program(kProbe).has_value());
    // "sh" is a name found on an ordinary PATH, so a search that fell back to default folders
    // would show up here.
    EXPECT_FALSE(platform::find_program("sh").has_value());
    ::setenv("PATH", saved.c_str(), 1);
}

TEST(RunProgram, Results) {
    struct Case {
        const char* name;
        std::string table_text;
        std::vector<std::string> arguments;
        platform::RunStatus status;
        int value;
    };
    // The status decides what the value means: an exit code, a signal number or an errno. Exit
    // code 250 lies above 127 and has to come back as it is, neither negative nor taken for a
    // signal.
    const Case cases[] = {
        {"exit code", kProbe, {"exit", "7"}, platform::RunStatus::exited, 7},
        {"exit 0", kProbe, {"exit", "0"}, platform::RunStatus::exited, 0},
        {"exit 250", kProbe, {"exit", "250"}, platform::RunStatus::exited, 250},
        {"killed", kProbe, {"signal", std::to_string(SIGKILL)}, platform::RunStatus::signalled, SIGKILL},
        {"interrupted", kProbe, {"signal", std::to_string(SIGINT)}, platform::RunStatus::signalled, SIGINT},
        {"quit", kProbe, {"signal", std::to_string(SIGQUIT)}, platform::RunStatus::signalled, SIGQUIT},
        {"missing program", "\\x\\NOSUCH.EXE", {}, platform::RunStatus::not_started, ENOENT},
    };
    // The child starts with the default actions even when ours are to ignore.
    struct sigaction ignore {}, saved_int {}, saved_quit {};
    // An ignored signal stays ignored across exec, whereas a handled one returns to its default.
    // Unless the child's actions are reset, the SIGINT and SIGQUIT cases could not end as
    // signalled.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &saved_int);
    ::sigaction(SIGQUIT, &ignore, &saved_quit);
    // The checks in the loop do not leave the test, so the saved actions below are put back after
    // a failure too.
    for (const Case& c : cases) {
        platform::RunResult r = platform::run_program(c.table_text, c.arguments);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.value, c.value) << c.name;
    }
    ::sigaction(SIGINT, &saved_int, nullptr);
    ::sigaction(SIGQUIT, &saved_quit, nullptr);
}

TEST(RunProgram, ArgumentsVerbatim) {
    TempDir dir;
    fs::path out = dir.path() / "args";
    // A shell would split, expand, drop or redirect these texts. The empty one has to arrive as an
    // argument of its own.
    const std::vector<std::string> texts = {"two words", ";", "$(x)", "*", "", "'q' \"r\"", "a\\b", "> f", "|"};
    std::vector<std::string> arguments = {"args", out.string()};
    arguments.insert(arguments.end(), texts.begin(), texts.end());
    platform::RunResult r = platform::run_program(kProbe, arguments);
    ASSERT_EQ(r.status, platform::RunStatus::exited);
    ASSERT_EQ(r.value, 0);

    // The child writes its argv[0], the full path that was found, and then the texts, each ended
    // by a zero byte. The empty text therefore shows as two zero bytes in a row.
    std::string expected = std::string(GX_BIN_DIR) + "/gxprobe";
    // Appended as a char: the string literal "\0" would count as empty and add nothing.
    expected += '\0';
    for (const std::string& t : texts) {
        expected += t;
        expected += '\0';
    }
    EXPECT_EQ(read_file(out), expected);
    EXPECT_FALSE(fs::exists(dir.path() / "f"));
}

TEST(RunProgram, ChildHasStandardDescriptorsAndOurInput) {
    TempDir dir;
    fs::path input = dir.path() / "input";
    write_file(input, "keys for the child", fs::perms::owner_read | fs::perms::owner_write);
    // Keeps the test's own standard input for the way back. A descriptor made by dup has no
    // close-on-exec flag, so this is a second one the child must not receive.
    int saved_stdin = ::dup(0);
    int in = ::open(input.c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    ::dup2(in, 0);
    ::close(in);
    int stray = ::open("/dev/null", O_RDONLY);  // opened without O_CLOEXEC

    fs::path out = dir.path() / "fds";
    platform::RunResult r = platform::run_program(kProbe, {"fds", out.string()});

    ::dup2(saved_stdin, 0);
    ::close(saved_stdin);
    ::close(stray);
    // Checked only after descriptor 0 is restored, so a failure here does not leave later tests
    // reading from the file.
    ASSERT_EQ(r.status, platform::RunStatus::exited);
    // The list ends at 2, so neither extra descriptor got through. The text after it was read from
    // the file we had opened as descriptor 0.
    EXPECT_EQ(read_file(out), "0 1 2 \nkeys for the child");
}

// Does nothing when called; its address serves to recognise the caller's action afterwards.
void count_signal(int) {}

TEST(RunProgram, CallerIgnoresInterruptsWhileWaiting) {
    struct sigaction handler {}, saved_int {}, saved_quit {};
    handler.sa_handler = count_signal;
    ::sigaction(SIGINT, &handler, &saved_int);
    ::sigaction(SIGQUIT, &handler, &saved_quit);

    platform::RunResult r = platform::run_program(kProbe, {"interrupt-parent"});
    EXPECT_EQ(r.status, platform::RunStatus::exited);
    EXPECT_EQ(r.value, 0);

    // One sigaction call both restores the saved action and reports the one in force until then,
    // which shows whether run_program put the caller's handlers back.
    struct sigaction now_int {}, now_quit {};
    ::sigaction(SIGINT, &saved_int, &now_int);
    ::sigaction(SIGQUIT, &saved_quit, &now_quit);
    EXPECT_EQ(now_int.sa_handler, count_signal);
    EXPECT_EQ(now_quit.sa_handler, count_signal);
}

// The type a signal handler may write and ordinary code may read.
volatile sig_atomic_t handled_signals = 0;
void note_signal(int) { handled_signals = handled_signals + 1; }

// A signal the caller handles interrupts the wait (no SA_RESTART): the wait
// goes on and the child's own code is the result.
TEST(RunProgram, WaitGoesOnAfterAHandledSignal) {
    struct sigaction handler {}, saved {};
    // The empty braces leave sa_flags at zero, so a wait that this handler interrupts fails with
    // EINTR instead of being restarted by the system.
    handler.sa_handler = note_signal;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGUSR1, &handler, &saved);
    // Starts from zero again in case the test is repeated in one process.
    handled_signals = 0;
    platform::RunResult r = platform::run_program(kProbe, {"signal-parent", std::to_string(SIGUSR1)});
    ::sigaction(SIGUSR1, &saved, nullptr);
    // Shows that the signal did arrive; without it the test would pass with an undisturbed wait.
    EXPECT_EQ(handled_signals, 1);
    EXPECT_EQ(r.status, platform::RunStatus::exited);
    // A code other than 0, so a result that was never filled from the child would not pass by
    // chance.
    EXPECT_EQ(r.value, 3);
}

// Descriptor 1 onto a new file `path`.
void output_to(const fs::path& path) {
    // Called only inside EXPECT_EXIT, whose child process loses its descriptor 1; the test program
    // keeps its own output.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::close(fd);
}

// Output still in our buffers lands before the other program's, whether it
// is waited for or replaces us; for a replacement it stays in the log.
TEST(StartingPrograms, PendingOutputGoesFirst) {
    struct Case {
        const char* name;
        bool replace;
        const char* out;  // the original standard output afterwards
        const char* log;  // null: no log
    };
    // For the waited child all three pieces share one file, so their order shows the flush before
    // the start. For the replacement the first piece has to be in the log and must not appear in
    // the output.
    const Case cases[] = {
        {"waited child", false, "ours first, the child's\n, ours after", nullptr},
        {"replacement", true, "the child's\n", "ours first, "},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::path out = dir.path() / "out", log = dir.path() / "gx.log";
        EXPECT_EXIT(
            {
                output_to(out);
                if (c.log) platform::log_redirect_stdout(log.c_str());
                std::printf("ours first, ");  // no line end: held in the buffer
                if (c.replace) {
                    // Returns only on failure. The exit code 0 expected below then comes from the
                    // new program, and the line after it turns a return into 1.
                    platform::replace_program(kProbe, {"say", "the child's"});
                    // Leaves without flushing stdio, so text still held in the buffer is not
                    // written by the exit itself.
                    std::_Exit(1);
                }
                platform::run_program(kProbe, {"say", "the child's"});
                std::printf(", ours after");
                std::fflush(stdout);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << c.name;
        // EXPECT_EXIT has waited for its child by now, so the files are complete.
        EXPECT_EQ(read_file(out), c.out) << c.name;
        if (c.log) {
            EXPECT_EQ(read_file(log), c.log) << c.name;
        }
    }
}

// Replacement runs in a child of the test: standard output of the child is
// a file `out`, the log `log`.
TEST(ReplaceProgram, StandardOutputBackForTheNewProgram) {
    TempDir dir;
    fs::path out = dir.path() / "out", log = dir.path() / "gx.log";
    EXPECT_EXIT(
        {
            int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::close(fd);
            platform::log_redirect_stdout(log.c_str());
            std::printf("in the log\n");
            platform::replace_program(kProbe, {"say", "on the original output"});
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_file(out), "on the original output\n");
    // The earlier line stays in the log and the new program's text does not join it, so descriptor
    // 1 was switched back between the two.
    EXPECT_EQ(read_file(log), "in the log\n");
}

TEST(ReplaceProgram, ExitCodeIsTheNewProgramsAndOnlyStandardDescriptorsPass) {
    TempDir dir;
    fs::path out = dir.path() / "fds";
    EXPECT_EXIT(
        {
            platform::log_redirect_stdout((dir.path() / "gx.log").c_str());
            ::open("/dev/null", O_RDONLY);  // opened without O_CLOEXEC
            platform::replace_program(kProbe, {"fds", out.string()});
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    // The first seven characters are the descriptor list with its line end. What follows is
    // standard input, which this test does not set, so it is left out.
    EXPECT_EQ(read_file(out).substr(0, 7), "0 1 2 \n");
    // Code 9 can come only from the new program, as the statement itself has no exit of its own.
    EXPECT_EXIT(platform::replace_program(kProbe, {"exit", "9"}), ::testing::ExitedWithCode(9), "");
}

TEST(ReplaceProgram, FailureReturnsTheErrorWithTheLogInPlace) {
    TempDir dir;
    // Executable but in no format the system can start, so it is found on PATH and then refused by
    // exec with ENOEXEC.
    write_file(dir.path() / "garbage", "not a program\n", kExecutable);
    ScopedPath path(dir.path().string());
    fs::path out = dir.path() / "out", log = dir.path() / "gx.log";
    struct Case {
        const char* table_text;
        int error;
    };
    // One failure for a program that is not found and one for a program that is found but cannot
    // be started.
    const Case cases[] = {{"\\x\\NOSUCH.EXE", ENOENT}, {"GARBAGE.EXE", ENOEXEC}};
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                ::dup2(fd, 1);
                ::close(fd);
                platform::log_redirect_stdout(log.c_str());
                int error = platform::replace_program(c.table_text, {});
                std::printf("after %d\n", error);
                std::fflush(stdout);
                std::_Exit(error == c.error ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.table_text;
        // The message printed after the failure has to be in the log: "after 2" for ENOENT on
        // Linux. The second case finds only its own line, so redirecting starts the log afresh.
        EXPECT_EQ(read_file(log), "after " + std::to_string(c.error) + "\n") << c.table_text;
        // Nothing may reach the original output, even though the failed replacement was to hand it
        // over.
        EXPECT_EQ(read_file(out), "") << c.table_text;
    }
}

TEST(Log, StandardOutputIntoTheFile) {
    TempDir dir;
    fs::path log = dir.path() / "gx.log";
    // Old text that has to be gone: the child compares the whole file with "line one".
    write_file(log, "left from the last run\n", fs::perms::owner_read | fs::perms::owner_write);
    // A folder in the log's place makes opening it as a file fail, and output then has to go to
    // /dev/null.
    fs::create_directory(dir.path() / "taken");
    struct Case {
        fs::path file;
        bool created;
        const char* stdout_target;  // where descriptor 1 points afterwards; null: the file
    };
    const Case cases[] = {{log, true, nullptr}, {dir.path() / "taken", false, "/dev/null"}};
    for (const Case& c : cases) {
        std::string target = c.stdout_target ? c.stdout_target : c.file.string();
        // Failed checks inside the child would not be counted by the test program, so they are
        // joined into one exit code. The kept original output must lie above 2 and be marked
        // close-on-exec, so that a started program does not receive it.
        EXPECT_EXIT(
            {
                bool created = platform::log_redirect_stdout(c.file.c_str());
                std::printf("line one\n");
                // Line-buffered: the line is in the file before any flush.
                std::string now = c.created ? read_file(c.file) : "line one\n";
                std::error_code e;
                bool on_target = fs::read_symlink("/proc/self/fd/1", e).string() == target;
                int original = platform::log_original_stdout();
                bool cloexec = original > 2 && (::fcntl(original, F_GETFD) & FD_CLOEXEC);
                std::_Exit(created == c.created && now == "line one\n" && on_target && cloexec ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.file;
    }
}

TEST(Log, TraceFileOnlyWhenItExists) {
    TempDir dir;
    fs::path trace = dir.path() / "trace.dat";
    EXPECT_EQ(platform::open_existing_for_append(trace.c_str()), nullptr);
    // The failed open must not have created the file either.
    EXPECT_FALSE(fs::exists(trace));

    write_file(trace, "old\n", fs::perms::owner_read | fs::perms::owner_write);
    std::FILE* f = platform::open_existing_for_append(trace.c_str());
    // Stops the test before a null stream is written to.
    ASSERT_NE(f, nullptr);
    std::fputs("new\n", f);
    EXPECT_TRUE(::fcntl(fileno(f), F_GETFD) & FD_CLOEXEC);
    std::fclose(f);
    // The old line is still there, so the file was opened for appending and not truncated.
    EXPECT_EQ(read_file(trace), "old\nnew\n");
}

}  // namespace
