// Program starts by posix_spawn/waitpid and execv.

#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/log.h"

// Turns a program-table text into an executable path, then starts it as a child or puts it in
// place of this process. Both entry points resolve the path first, so a missing program returns
// ENOENT before the console is touched. They then flush stdio and suspend the console, and resume
// it once the child has ended or the exec has failed. Failures come back as error numbers in the
// result.
extern char** environ;

namespace platform {
namespace {

bool is_separator(char c) { return c == '\\' || c == '/' || c == ':'; }

bool is_executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string executable_directory() {
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string path(buffer, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::optional<std::string> in_directory(const std::string& directory, const std::string& name) {
    // An empty directory would otherwise become "/name" and search the root. It comes from an
    // empty PATH entry or an unknown executable directory.
    if (directory.empty()) return std::nullopt;
    std::string path = directory + '/' + name;
    if (is_executable_file(path)) return path;
    return std::nullopt;
}

// argv for the program file: the file, then the arguments; the texts stay
// owned by the caller.
std::vector<char*> argument_vector(const std::string& file, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // Two extra slots: the file in front and the null pointer that ends argv.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// SIGINT and SIGQUIT ignored for the lifetime of the object.
class IgnoreInterrupts {
public:
    // Keeps the previous actions so that the destructor puts back exactly those, whether default,
    // ignored or a handler.
    IgnoreInterrupts() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &saved_int_);
        ::sigaction(SIGQUIT, &ignore, &saved_quit_);
    }
    ~IgnoreInterrupts() {
        ::sigaction(SIGINT, &saved_int_, nullptr);
        ::sigaction(SIGQUIT, &saved_quit_, nullptr);
    }
    IgnoreInterrupts(const IgnoreInterrupts&) = delete;
    IgnoreInterrupts& operator=(const IgnoreInterrupts&) = delete;

private:
    struct sigaction saved_int_ {};
    struct sigaction saved_quit_ {};
};

// Returns 0 or an error number directly, as the posix_spawn functions do; errno is not consulted.
// Each step runs only if those before it succeeded, and both objects are destroyed on every path
// once initialized.
int spawn_child(pid_t& pid, const std::string& file, char* const argv[]) {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    int rc = posix_spawnattr_init(&attr);
    if (rc != 0) return rc;
    rc = posix_spawn_file_actions_init(&actions);
    if (rc != 0) {
        posix_spawnattr_destroy(&attr);
        return rc;
    }
    // An ignored signal stays ignored across exec, unlike a handled one. Without this reset the
    // child would inherit the parent's temporary SIG_IGN and not react to Ctrl-C.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    rc = posix_spawnattr_setsigdefault(&attr, &defaults);
    if (rc == 0) rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    // Descriptors another part of the program opened without O_CLOEXEC
    // stay ours as well.
    if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (rc == 0) rc = posix_spawn(&pid, file.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc;
}

RunResult wait_child(pid_t pid) {
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) break;
        // A handled signal can interrupt the wait while the child still runs, so wait again.
        if (r < 0 && errno == EINTR) continue;
        // The child's end cannot be learned: no exit code to report.
        return {RunStatus::not_started, errno};
    }
    if (WIFEXITED(status)) return {RunStatus::exited, WEXITSTATUS(status)};
    return {RunStatus::signalled, WTERMSIG(status)};
}

}  // namespace

// For "{cwd}\GXV30.EXE" the last separator is at index 5, so start is 6, and "GXV30.EXE" becomes
// "gxv30". Only the last extension goes: "a.b.exe" gives "a.b", and ".exe" gives an empty name.
std::string program_file_name(std::string_view table_text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < table_text.size(); ++i)
        if (is_separator(table_text[i])) start = i + 1;
    std::string name(table_text.substr(start));
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::optional<std::string> find_program(std::string_view table_text) {
    std::string name = program_file_name(table_text);
    if (name.empty()) return std::nullopt;
    if (auto path = in_directory(executable_directory(), name)) return path;
    const char* search = std::getenv("PATH");
    if (!search) return std::nullopt;
    std::string_view rest(search);
    // PATH "/usr/bin::/bin" is tried as "/usr/bin", "" (skipped) and "/bin". At the last entry
    // colon is npos, so substr takes all that remains.
    for (;;) {
        std::size_t colon = rest.find(':');
        if (auto path = in_directory(std::string(rest.substr(0, colon)), name)) return path;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

RunResult run_program(std::string_view table_text, const std::vector<std::string>& arguments) {
    std::optional<std::string> file = find_program(table_text);
    if (!file) return {RunStatus::not_started, ENOENT};
    // argv points into file and arguments, so both must outlive the spawn.
    std::vector<char*> argv = argument_vector(*file, arguments);
    std::fflush(nullptr);
    con_suspend();
    RunResult result;
    {
        // Ignoring starts before the spawn, so an interrupt meant for the child cannot end the
        // waiting parent. The block ends it before the console resumes.
        IgnoreInterrupts ignore;
        pid_t pid = 0;
        int rc = spawn_child(pid, *file, argv.data());
        result = rc != 0 ? RunResult{RunStatus::not_started, rc} : wait_child(pid);
    }
    con_resume();
    return result;
}

int replace_program(std::string_view table_text, const std::vector<std::string>& arguments) {
    std::optional<std::string> file = find_program(table_text);
    if (!file) return ENOENT;
    std::vector<char*> argv = argument_vector(*file, arguments);
    // A successful exec discards unwritten stdio buffers. Flushing also has to precede the switch
    // of descriptor 1, or log text would reach the original output.
    std::fflush(nullptr);
    con_suspend();
    int original = log_original_stdout();
    // Keeps the log for the failure path; close-on-exec drops this copy when the exec succeeds.
    int log = original >= 0 ? ::fcntl(1, F_DUPFD_CLOEXEC, 3) : -1;
    if (log >= 0) ::dup2(original, 1);
    // The new program inherits descriptors 0..2 only.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    con_dump_if_asked("exec");
    ::execv(file->c_str(), argv.data());
    // Saved first, because the calls below may change errno.
    int error = errno;
    if (log >= 0) {
        ::dup2(log, 1);
        ::close(log);
    }
    con_resume();
    return error;
}

}  // namespace platform
