// The key script on standard input, run in a child process that owns
// descriptor 0.

#include "platform/keyboard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ChildResult {
    std::string out;  // one line per step
    int exit_code;
};

// Feeds `script` as standard input of a child that runs `steps`: 'r' reads a
// byte, 't' asks the waiting test, 'x' reads what is left on descriptor 0
// directly, as a program started later would.
ChildResult run_script(const std::string& script, const std::string& steps) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {"pipe failed", -1};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        dup2(out[1], 2);  // the end-of-keys report goes here too
        for (char step : steps) {
            std::string line;
            if (step == 'r') {
                line = std::to_string(platform::key_read_byte());
            } else if (step == 't') {
                line = platform::key_typed_ahead() ? "yes" : "no";
            } else {
                char c;
                while (read(0, &c, 1) == 1) line += c;
            }
            line += '\n';
            if (write(out[1], line.data(), line.size()) < 0) _exit(99);
        }
        _exit(0);
    }
    close(in[0]);
    close(out[1]);
    if (!script.empty() && write(in[1], script.data(), script.size()) < 0) return {"write failed", -1};
    close(in[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string first_lines(const std::string& text, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = text.find('\n', pos);
        if (pos != std::string::npos) ++pos;
    }
    return text.substr(0, pos);
}

TEST(KeyScript, Cases) {
    struct Case {
        const char* name;
        std::string script;
        std::string steps;
        std::string expected;  // leading lines of the child's output
        int exit_code;
    };
    using namespace std::string_literals;
    const std::vector<Case> cases = {
        {"plain bytes", "ab\r", "rrr", "97\n98\n13\n", 0},
        {"extended key", "\0H"s "x", "rrr", "0\n72\n120\n", 0},
        {"mark is not a key", "\xFF" "a" "b", "trtr", "yes\n97\nno\n98\n", 0},
        {"mark before an extended key", "\xFF\0;"s, "trr", "yes\n0\n59\n", 0},
        {"two zeros end the script", "a\0\0b"s, "rr", "97\n", 250},
        {"end of input", "a", "rr", "97\n", 250},
        {"waiting test at the end", "", "t", "no\n", 0},
        {"the rest stays on the input", "abcd", "rrx", "97\n98\ncd\n", 0},
        {"the rest stays after a waiting test", "\xFF" "a" "bc", "trx", "yes\n97\nbc\n", 0},
        {"an unmarked peek is held back once", "a" "bc", "trx", "no\n97\nbc\n", 0},
    };
    for (const Case& c : cases) {
        ChildResult r = run_script(c.script, c.steps);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << r.out;
        EXPECT_EQ(first_lines(r.out, static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n'))),
                  c.expected)
            << c.name;
        if (c.exit_code == 250) {
            EXPECT_NE(r.out.find("key input ended"), std::string::npos) << c.name;
        }
    }
}

}  // namespace
