// A record that cannot be allocated ends the program: both texts in the
// current window and in the log (standard output), the Enter wait, then
// the quit hook.  The test's quit hook prints the log after the screen
// dump and exits as the game's does: 100 when the screen is off and a key
// is typed ahead, else 0.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/files/indexfile.h"
#include "common/records/player.h"
#include "common/records/recalloc.h"
#include "common/screen/window.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

// Shared with the quit hook, which takes no arguments and so has to find the log and the dump path
// in globals. fail_allocation sets both before the hook can run.
std::FILE* captured_log = nullptr;
// A writable array because mkstemp replaces the Xs in place. That happens in the death test's
// child process, so the next case starts with the Xs intact.
char dump_path[] = "/tmp/gx_alloc_dump_XXXXXX";

// Rewinds first, because the log was written through a duplicated descriptor that shares its
// offset, which therefore stands at the end.
void copy_to_stderr(std::FILE* file) {
    std::rewind(file);
    int c;
    while ((c = std::fgetc(file)) != EOF) std::fputc(c, stderr);
}

// Standard error gets the screens dumped at key reads, then the log.
void test_quit_hook() {
    // Text still buffered in stdout has to reach the temporary file before that file is read back.
    std::fflush(stdout);
    if (std::FILE* dump = std::fopen(dump_path, "r")) {
        copy_to_stderr(dump);
        std::fclose(dump);
    }
    ::unlink(dump_path);
    // Marks where the screens end and the log begins, so the expected patterns can tell a text on
    // the screen from the same text in the log.
    std::fputs("LOG:\n", stderr);
    copy_to_stderr(captured_log);
    std::fflush(stderr);
    // Does not return, which is what ends the child with the code EXPECT_EXIT checks.
    std::exit(screen_output == 0 && platform::key_typed_ahead() ? 100 : 0);
}

// Runs `call` with the nth allocation of `part` refused.
void fail_allocation(RecordAlloc part, int nth, const std::function<void()>& call, bool screen,
                     const char* keys) {
    // The keys reach the program through a pipe in place of standard input. They are all written
    // before anything reads, so the script must be short enough for the pipe's buffer.
    int pipe_fds[2];
    std::string script(keys);
    if (pipe(pipe_fds) != 0 ||
        write(pipe_fds[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
        std::abort();
    // With the writing end closed, a read past the script meets end of file instead of waiting
    // forever.
    close(pipe_fds[1]);
    dup2(pipe_fds[0], 0);
    std::fflush(stdout);  // what the test runner printed stays out of the log
    // From here on standard output goes to an unnamed temporary file, which serves as the captured
    // log.
    captured_log = std::tmpfile();
    dup2(fileno(captured_log), 1);
    // Only the unique name is wanted, so the descriptor is closed again. The file already exists,
    // though, and stays empty if no screen is dumped.
    int dump_fd = mkstemp(dump_path);
    if (dump_fd < 0) std::abort();
    close(dump_fd);
    ::setenv("GX_SCREEN_DUMP", dump_path, 1);
    platform::con_reset();
    current_window = nullptr;
    screen_output = screen ? 1 : 0;
    set_quit_hook(test_quit_hook);
    int seen = 0;
    // The counter lives in the lambda and moves only for the wanted kind, as && skips ++seen for
    // others. With defense and 10, nine defence blocks are granted and the tenth is refused, so it
    // also covers failure partway through a record.
    set_record_alloc_hook([part, nth, seen](RecordAlloc what) mutable { return what == part && ++seen == nth; });
    call();
    std::fputs("allocation did not fail\n", stderr);
    // Reached only if call returns. 99 differs from the expected 0 and 100, so an allocation that
    // went through cannot pass as a proper exit.
    std::_Exit(99);
}

// One allocator and the block it is refused: part and nth pick the block, call makes it, and
// message and site are the two lines the program has to show. Both go into a regular expression
// unescaped, so they must hold no special characters.
struct Row {
    const char* name;
    RecordAlloc part;
    int nth;
    std::function<void()> call;
    const char* message;
    const char* site;
};

// Statistics blocks are added to an existing player, so one is allocated first; the refused kinds
// do not occur in that step.
void with_player_stats() { alloc_player_stats(alloc_player()); }

// The empty paths are enough, because the refused index allocation ends the program.
void load_roster_index() {
    LEAGUE league;
    league.roster_size = 25;
    load_team_index(league, TEAMPATHS{});
}

// An nth above 1 shows that the later blocks of a series are checked too, such as the second
// batting block or the ninth score sheet. Another test picks the pitcher by its index, so a row
// added before it shifts that index.
const Row kRows[] = {
    {"player record", RecordAlloc::player, 1, [] { alloc_player(); }, "Error allocating player structure",
     "Program failure"},
    {"player facts", RecordAlloc::facts, 1, [] { alloc_player(); }, "Error allocating player facts structure",
     "Program failure"},
    {"player texts", RecordAlloc::ptext, 1, [] { alloc_player(); }, "Error allocating player text structure",
     "Program failure"},
    {"player card", RecordAlloc::card, 1, [] { alloc_player(); }, "Error allocating player card structure",
     "Program failure"},
    {"batting line", RecordAlloc::mlstats, 1, [] { alloc_player(); }, "Error allocating player ML stats structure",
     "Program failure"},
    {"pitching line", RecordAlloc::mlpstats, 1, [] { alloc_player(); },
     "Error allocating player ML pitcher stats structure", "Program failure"},
    {"tenth defence block", RecordAlloc::defense, 10, [] { alloc_player(); },
     "Error allocating player defense structure", "Program failure"},
    {"second batting block", RecordAlloc::stats, 2, with_player_stats, "Error allocating player stats structure",
     "Program failure in I1a"},
    {"first pitching block", RecordAlloc::pstats, 1, with_player_stats, "Error allocating pitcher stats structure",
     "Program failure in I1a"},
    {"fielding block", RecordAlloc::fstats, 1, with_player_stats, "Error allocating fielding stats structure",
     "Program failure in I1a"},
    {"pitcher", RecordAlloc::pitcher, 1, [] { alloc_pitcher(); }, "Error allocating pitcher structure",
     "Program failure in I2"},
    {"lineup slot", RecordAlloc::lineup, 1, [] { alloc_lineup(); }, "Error allocating lineup structure",
     "Program failure in I6a"},
    {"score sheet", RecordAlloc::scoresheet, 1, [] { alloc_lineup(); }, "Error allocating scoresheet structure",
     "Program failure in I6"},
    {"fifth slot of a batting order", RecordAlloc::lineup, 5, [] { alloc_batting_order(); },
     "Error allocating lineup structure", "Program failure in I6a"},
    {"ninth score sheet of a batting order", RecordAlloc::scoresheet, 9, [] { alloc_batting_order(); },
     "Error allocating scoresheet structure", "Program failure in I6"},
    {"base", RecordAlloc::base, 1, [] { alloc_base(); }, "Error allocating base structure", "Program failure in I3"},
    {"status", RecordAlloc::status, 1, [] { alloc_status(); }, "Error allocating status structure",
     "Program failure in I4"},
    {"decision", RecordAlloc::decision, 1, [] { alloc_decision(); }, "Error allocating decision structure",
     "Program failure in I7"},
    {"error info", RecordAlloc::errinfo, 1, [] { alloc_errinfo(); }, "Error allocating error info structure",
     "Program failure in I10"},
    {"team index", RecordAlloc::team_index, 1, load_roster_index, "Failure to allocate index in I8",
     "Program terminating"},
};

// The whole log as the quit hook prints it: the marker, then the two texts on a line each and
// nothing else.
std::string log_of(const Row& row) { return std::string("LOG:\n") + row.message + "\n" + row.site + "\n"; }

TEST(RecordAllocFailure, EveryAllocatorAndPart) {
    // In this style the child runs the test binary afresh instead of going on from a bare fork, so
    // it does not inherit the parent's threads or state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Row& row : kRows) {
        // The texts on rows 1 and 2 of the screen as the wait reads its key,
        // the wait box, then the log.
        std::string expected = std::string("cursor [0-9]+,[0-9]+ ---\n") + row.message + "\n" + row.site +
                               "\n(.*\n)*.*Press <Enter> to continue.*\n(.*\n)*" + log_of(row) + "$";
        // The carriage return answers the Enter wait. The final $ makes the log the last output,
        // so any text printed after it fails the row.
        EXPECT_EXIT(fail_allocation(row.part, row.nth, row.call, true, "\r"), ::testing::ExitedWithCode(0),
                    expected)
            << row.name;
    }
}

TEST(RecordAllocFailure, ExitCodeFollowsScreenAndTypeAhead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Index 10 counts from zero in kRows and has to follow the pitcher's row if the table changes.
    // Which allocator fails does not matter here, as the exit code depends on the mode.
    const Row& row = kRows[10];  // the pitcher
    struct Mode {
        const char* name;
        bool screen;
        const char* keys;
        int code;
        bool waits;
    };
    // The first two modes use the same keys, so the change from 0 to 100 is due to the screen
    // alone. The last two differ only in the keys, which shows that a screen that is off is not
    // enough for 100.
    const Mode modes[] = {
        {"screen on, key typed ahead", true, "\xFF\r", 0, true},
        {"screen off, key typed ahead", false, "\xFF\r", 100, false},
        {"screen off, nothing typed", false, "", 0, false},
    };
    for (const Mode& m : modes) {
        // With the screen off the pattern is anchored at both ends: the log must be the entire
        // output, so neither a screen dump nor the Enter prompt may come before it.
        std::string expected =
            m.waits ? std::string("Press <Enter> to continue.*\n(.*\n)*") + log_of(row) + "$" : "^" + log_of(row) + "$";
        EXPECT_EXIT(fail_allocation(row.part, row.nth, row.call, m.screen, m.keys),
                    ::testing::ExitedWithCode(m.code), expected)
            << m.name;
    }
}

}  // namespace
