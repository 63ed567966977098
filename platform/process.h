// Starting the suite's programs: run one and wait for its exit code, or
// replace the running program by one.  Programs are named as the program
// table names them ("{cwd}\GXV30.EXE", "ostrand.exe"); the arguments reach
// the program verbatim, never through a command interpreter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file name a table text stands for: its last path component,
// lower-cased, without its extension ("{cwd}\GXV30.EXE" -> "gxv30").
// Empty when nothing is left.
std::string program_file_name(std::string_view table_text);

// The program file for a table text: the file name in the directory of the
// running executable, else in the directories of PATH (empty entries
// skipped); nothing when no executable file of that name is found.
std::optional<std::string> find_program(std::string_view table_text);

enum class RunStatus {
    exited,       // value: the exit code 0..255
    signalled,    // value: the signal that ended the child
    not_started,  // value: the error number (ENOENT when not found)
};

struct RunResult {
    RunStatus status;
    int value;
};

// Starts the program with argv[0] = its file and `arguments` after it and
// waits for its end.  The child inherits descriptors 0..2 (standard input
// is shared: one key script drives parent and child in turn) and no other;
// it starts with the default actions for SIGINT and SIGQUIT, which the
// caller ignores while it waits.  The console is in cooked mode meanwhile
// and redrawn afterwards.
RunResult run_program(std::string_view table_text, const std::vector<std::string>& arguments);

// Replaces the running program by the named one, with descriptor 1 back on
// the original standard output (see log.h) and the console in cooked mode.
// Returns only when that failed: the error number; the program's log and
// console are as before the call.
int replace_program(std::string_view table_text, const std::vector<std::string>& arguments);

}  // namespace platform
