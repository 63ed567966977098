// The game program as a new user starts it: in an empty directory, with
// standard input from /dev/null or a key script.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using gxtest::read_file;
using gxtest::TempDir;
using gxtest::write_file;

// An empty directory has no series record: the start is refused, and the
// log says why.
const std::string kRefused = "Invalid home league in series.opt: \"\"\n";

struct ProgramRun {
    int exit_code;  // -1 when it did not exit normally
    std::string out;
};

// With `keys` empty, standard input is /dev/null.
ProgramRun run_gxv30(const fs::path& dir, const std::vector<std::string>& args, const std::string& path,
                     const std::string& keys = "") {
    std::string program = std::string(GX_BIN_DIR) + "/gxv30";
    int out[2];
    int key_pipe[2];
    if (pipe(out) != 0 || pipe(key_pipe) != 0) return {-1, "pipe failed"};
    if (!keys.empty() && write(key_pipe[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        return {-1, "keys not written"};
    close(key_pipe[1]);
    pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        int in = keys.empty() ? open("/dev/null", O_RDONLY) : key_pipe[0];
        dup2(in, 0);
        close(in);
        dup2(out[1], 1);
        close(out[1]);
        if (chdir(dir.c_str()) != 0) _exit(90);
        setenv("PATH", path.c_str(), 1);
        setenv("GX_HEADLESS", "1", 1);
        std::vector<char*> argv = {program.data()};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(91);
    }
    close(out[1]);
    close(key_pipe[0]);
    std::string text = gxtest::read_to_end(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// The directory as the game names it: backslashes.
std::string dos_text(const fs::path& dir) {
    std::string text = dir.string();
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GameProgram, AbandonsInAnEmptyDirectory) {
    TempDir dir;
    ProgramRun r = run_gxv30(dir.path(), {}, "/usr/bin:/bin", "\r");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"gxv30.err"});
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"), kRefused);

    write_file(dir.path() / "gxv30.err", "the last run's log\n");
    r = run_gxv30(dir.path(), {"/s", "/date"}, "/usr/bin:/bin", "\r");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"), kRefused);
}

// With nothing to read, the first wait for a key ends the program with the
// code of a key script that ran out; still nothing on standard output, and
// the last run's log is gone: the log holds this run's refusal only.
TEST(GameProgram, NoKeysAtAll) {
    TempDir dir;
    write_file(dir.path() / "gxv30.err", "the last run's log\n");
    ProgramRun r = run_gxv30(dir.path(), {}, "/usr/bin:/bin");
    EXPECT_EQ(r.exit_code, 250);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"gxv30.err"});
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"), kRefused);
}

TEST(GameProgram, MenuModeHandsOverToTheFrontEnd) {
    TempDir dir, bin;
    write_file(bin.path() / "ostrand",
               "#!/bin/sh\nprintf '%s\\n' \"$@\" > saved.args\necho front end\nexit 37\n");
    fs::permissions(bin.path() / "ostrand", fs::perms::owner_all);
    ProgramRun r = run_gxv30(dir.path(), {"/m"}, bin.path().string() + ":/usr/bin:/bin", "\r");
    EXPECT_EQ(r.exit_code, 37);
    EXPECT_EQ(read_file(dir.path() / "saved.args"), "/p\n/a\n0\n");
    // The front end writes to the original standard output, not the log.
    EXPECT_EQ(r.out, "front end\n");
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"), kRefused);
}

TEST(GameProgram, MenuModeWithoutTheFrontEnd) {
    TempDir dir, bin;
    ProgramRun r = run_gxv30(dir.path(), {"/m"}, bin.path().string(), "\r");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(read_file(dir.path() / "gxv30.err"),
              kRefused + "Error: No such file or directory\n" + dos_text(dir.path()) + "\\ostrand.exe\n");
}

TEST(GameProgram, NoLogWhereNoneCanBeCreated) {
    {
        TempDir dir;
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        ProgramRun r = run_gxv30(dir.path(), {"/m"}, "/nonexistent", "\r");
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, "");
    }
    {
        TempDir dir;
        fs::create_directory(dir.path() / "gxv30.err");
        ProgramRun r = run_gxv30(dir.path(), {"/m"}, "/nonexistent", "\r");
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(fs::is_directory(dir.path() / "gxv30.err"));
    }
}

}  // namespace
