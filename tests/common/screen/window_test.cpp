// Text windows on the grid: frames, the stack, colours, failures.

#include "common/screen/window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/screen/envflags.h"
#include "platform/console.h"
#include "support/scoped_common.h"
#include "support/screen_helpers.h"

namespace {

using platform::con_cell;
using platform::con_row_text;

class Windows : public gxtest::BlankScreen {
protected:
    // Holds a null allocation hook during each test, so no allocation is made to fail unless a
    // test installs its own.
    gxtest::ScopedWindowAllocHook no_failing_allocation{nullptr};
};

TEST_F(Windows, FramedGeometry) {
    // Position and size describe the inside: columns 3 to 12 on row 2. The frame lies around it,
    // with the left bar at x - 2 = 1, a blank margin at 2, the right bar at 3 + 10 = 13, and its
    // horizontal lines on rows 1 and 3.
    WINDOW* w = open_window(3, 2, 10, 1, 1);
    ASSERT_NE(w, nullptr);
    // The empty `std::string` in the middle makes this a string concatenation, because two
    // literals cannot be added. Row text is compared as Unicode, while single cells hold one-byte
    // codes such as 0xBA for the same double bar.
    EXPECT_EQ(con_row_text(1), "\u2554" + std::string() + "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2557");
    EXPECT_EQ(con_cell(1, 2).ch, 0xBA);
    EXPECT_EQ(con_cell(2, 2).ch, ' ') << "blank margin";
    EXPECT_EQ(con_cell(13, 2).ch, 0xBA) << "right bar touches the inside";
    EXPECT_EQ(con_cell(1, 3).ch, 0xC8);
    EXPECT_EQ(con_cell(13, 3).ch, 0xBC);
    EXPECT_EQ(con_cell(14, 1).ch, ' ');
    print_window(0, "Hello");
    EXPECT_EQ(con_cell(3, 2).ch, 'H');
    close_window(w);
    // A blank screen reads as 25 newlines, one for each row with its trailing blanks dropped.
    EXPECT_EQ(platform::con_screen_text(), std::string(25, '\n'));
}

TEST_F(Windows, FrameOnTheLastRowDoesNotScroll) {
    // The inside covers rows 2 to 24, so the bottom line falls on row 25, the last one. The right
    // bar is at 3 + 75 = 78, which leaves 76 line characters between the corners.
    WINDOW* w = open_window(3, 2, 75, 23, 1);
    std::string bottom = "\u255A";
    for (int i = 0; i < 76; ++i) bottom += "\u2550";
    bottom += "\u255D";
    EXPECT_EQ(con_row_text(25), bottom);
    EXPECT_EQ(con_cell(1, 1).ch, 0xC9) << "the top row was not scrolled away";
    close_window(w);
}

TEST_F(Windows, WindowsAtTheScreenEdgeAreClipped) {
    struct Case {
        const char* name;
        int x, y;
        std::string row1, row2;  // screen rows 1 and 2 while open
    };
    // With x 1 the inside is columns 1 to 10 and the right bar is at 11, so row 1 shows "Hi",
    // eight blanks and the bar. The top line would be on row 0 and does not appear.
    const Case cases[] = {
        // The frame's left bar and margin lie in columns -1 and 0.
        {"framed at x 1", 1, 1, "Hi        \u2551", "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u255D"},
        {"wholly off the screen", 90, 1, "", ""},
    };
    for (const Case& c : cases) {
        platform::con_reset();
        // Dropped together with the screen, so that each case begins with no window open.
        current_window = nullptr;
        WINDOW* w = open_window(c.x, c.y, 10, 1, 1);
        // Read before the close, because `w` must not be used once it has been closed.
        WINDOW* below = w->previous;
        print_window(0, "Hi");
        EXPECT_EQ(con_row_text(1), c.row1) << c.name;
        EXPECT_EQ(con_row_text(2), c.row2) << c.name;
        EXPECT_EQ(con_row_text(3), "") << c.name;
        close_window(w);
        EXPECT_EQ(platform::con_screen_text(), std::string(25, '\n')) << c.name;
        EXPECT_EQ(current_window, below) << c.name;
    }
}

TEST_F(Windows, ScreenOutputOffDrawsNothing) {
    platform::con_write("keep");
    std::string before = platform::con_screen_text();
    screen_output = 0;
    // With output off, opening yields null. The calls below then run with null windows and no
    // current window, and must neither draw nor change anything.
    WINDOW* a = open_window(5, 5, 10, 3, 1);
    WINDOW* b = open_window_nosave(5, 5, 10, 3, 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    print_window(1, "hidden");
    clear_window();
    move_cursor(3, 3);
    close_window(a);
    select_window(b);
    EXPECT_EQ(platform::con_screen_text(), before);
    EXPECT_EQ(current_window, nullptr);
}

TEST_F(Windows, StackedWindowsRestoreScreenAndCursors) {
    platform::con_write("background text");
    // The cursor is put away from the corner so that its return after the last close can be
    // recognised.
    platform::con_goto(7, 4);
    std::string screen = platform::con_screen_text();
    WINDOW* a = open_window(5, 3, 30, 10, 1);
    ASSERT_NE(current_window, nullptr);
    // Opening the first window puts a record for the bare screen beneath it, which holds the
    // cursor position from before.
    WINDOW* root = a->previous;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->x, 0);
    EXPECT_EQ(root->cursor_x, 7);
    EXPECT_EQ(root->cursor_y, 4);
    print_window(1, "in A");
    move_cursor(4, 2);
    // Taken after the text was printed into A. B overlaps A's lower right part, so closing B has
    // to bring back A's cells as they were at that moment.
    std::string screen_a = platform::con_screen_text();
    WINDOW* b = open_window(20, 8, 30, 5, 0);
    print_window(0, "in B");
    close_window(b);
    EXPECT_EQ(platform::con_screen_text(), screen_a);
    EXPECT_EQ(current_window, a);
    // Cursor positions count from the window's own corner, so this is the 4, 2 set in A before B
    // was opened.
    EXPECT_EQ(platform::con_where_x(), 4);
    EXPECT_EQ(platform::con_where_y(), 2);
    close_window(a);
    EXPECT_EQ(platform::con_screen_text(), screen);
    EXPECT_EQ(current_window, root);
    int l, t, r, btm;
    // The output region must be the full 80 by 25 screen again, not the inside of the closed
    // window.
    platform::con_get_window(l, t, r, btm);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(r, 80);
    EXPECT_EQ(btm, 25);
    EXPECT_EQ(platform::con_where_x(), 7);
    EXPECT_EQ(platform::con_where_y(), 4);
}

TEST_F(Windows, ClosingAWindowNotOnTopRepointsTheOneAbove) {
    WINDOW* a = open_window(5, 5, 10, 3, 1);
    WINDOW* below_a = a->previous;
    WINDOW* b = open_window(8, 8, 10, 3, 1);
    // B still points at A when A is closed. The link has to move on to the record below A, or
    // closing B would make an already closed window current.
    close_window(a);
    EXPECT_EQ(b->previous, below_a);
    close_window(b);
    EXPECT_EQ(current_window, below_a);
}

TEST_F(Windows, SelectHomesTheCursor) {
    WINDOW* w = open_window(1, 1, 10, 3, 0);
    // Moves the cursor off the corner first, so that the return to 1, 1 can be attributed to the
    // selection.
    move_cursor(3, 2);
    select_window(w);
    EXPECT_EQ(platform::con_where_x(), 1);
    EXPECT_EQ(platform::con_where_y(), 1);
    close_window(w);
}

TEST_F(Windows, NosaveRecordStaysUsableUnderAWindowAbove) {
    WINDOW* box = open_window_nosave(10, 10, 20, 4, 1);
    EXPECT_EQ(box->saved_cells, nullptr);
    EXPECT_EQ(box->previous, nullptr);
    // The record remains in use after this call: the next window opened finds it beneath, and it
    // becomes current again when that window closes.
    discard_window(box);
    WINDOW* top = open_window(12, 11, 5, 1, 0);
    EXPECT_EQ(top->previous, box);
    close_window(top);
    EXPECT_EQ(current_window, box);
    // The text lands at the box's own inside corner, so its position is in force again after the
    // upper window closed.
    print_window(0, "x");
    EXPECT_EQ(con_cell(10, 10).ch, 'x');
    close_window(box);  // nothing to restore: a no-op
    EXPECT_EQ(con_cell(10, 10).ch, 'x');
}

TEST_F(Windows, FrameColours) {
    struct Case {
        const char* name;
        bool nosave;
        bool colour;
        std::uint8_t frame_attr;
        std::uint8_t text_attr;
    };
    const Case cases[] = {
        {"framed in colour", false, true, 0x09, 0x07},
        {"nosave in colour", true, true, 0x01, 0x07},
        {"framed monochrome", false, false, 0x07, 0x07},
    };
    for (const Case& c : cases) {
        platform::con_reset();
        current_window = nullptr;
        // Null options stand for monochrome: the frame then keeps 0x07 instead of getting a colour
        // of its own.
        envflags = c.colour ? &colour : nullptr;
        WINDOW* w = c.nosave ? open_window_nosave(5, 5, 10, 2, 1) : open_window(5, 5, 10, 2, 1);
        // For a window at 5, 5 the frame's upper left corner is at 5 - 2 = 3, 5 - 1 = 4.
        EXPECT_EQ(con_cell(3, 4).attr, c.frame_attr) << c.name;
        print_window(0, "t");
        EXPECT_EQ(con_cell(5, 5).attr, c.text_attr) << c.name;
        close_window(w);
    }
}

TEST_F(Windows, AlertColours) {
    use_colour();
    WINDOW* w = open_alert_window(10, 5, 20, 2, 1);
    // The two cells checked are opposite corners of the inside, columns 10 to 29 and rows 5 to 6,
    // so the whole area was filled. In a text attribute the high half is the background: 0x4F is
    // bright white on red.
    EXPECT_EQ(con_cell(10, 5).attr, 0x4F);
    EXPECT_EQ(con_cell(29, 6).attr, 0x4F);
    EXPECT_EQ(con_cell(8, 4).attr, 0x09) << "frame stays light blue";
    close_alert_window(w);
    EXPECT_EQ(platform::con_attribute(), 0x07);

    envflags = nullptr;
    // An attribute other than the default 0x07, so that colours left alone differ visibly from
    // colours reset.
    platform::con_set_attribute(0x1E);
    w = open_alert_window(10, 5, 20, 2, 1);
    EXPECT_EQ(con_cell(10, 5).attr, 0x1E) << "monochrome keeps the colours";
    close_alert_window(w);
    EXPECT_EQ(platform::con_attribute(), 0x1E);
}

TEST_F(Windows, LoadedOptionsWithoutColourKeepMonochrome) {
    // Options that are present but have the colour byte clear must behave like no options at all,
    // for ordinary and alert windows alike.
    ENVFLAGS plain;  // byte 0 clear
    envflags = &plain;
    platform::con_set_attribute(0x1E);
    WINDOW* w = open_window(5, 5, 10, 2, 1);
    EXPECT_EQ(con_cell(3, 4).attr, 0x1E) << "frame in the current colours";
    close_window(w);
    w = open_alert_window(10, 5, 20, 2, 1);
    EXPECT_EQ(con_cell(10, 5).attr, 0x1E);
    close_alert_window(w);
    EXPECT_EQ(platform::con_attribute(), 0x1E);
}

TEST_F(Windows, PrintWindowKeepsTo79Characters) {
    WINDOW* w = open_window(1, 1, 80, 5, 0);
    // The text is cut to 79 characters even though the window is 80 wide. The last column stays
    // free, so the cursor does not wrap and the newline moves down exactly one row.
    print_window(1, "%s", std::string(100, 'x').c_str());
    EXPECT_EQ(con_row_text(1), std::string(79, 'x'));
    EXPECT_EQ(platform::con_where_y(), 2);
    print_window(1, "%s", std::string(80, 'y').c_str());
    EXPECT_EQ(con_row_text(2), std::string(79, 'y'));
    EXPECT_EQ(platform::con_where_y(), 3);
    close_window(w);

    // A full-width text wraps to the next row, then the newline leaves it empty.
    w = open_window(1, 1, 10, 5, 0);
    print_window(1, "%s", "0123456789");
    print_window(0, "next");
    EXPECT_EQ(con_row_text(1), "0123456789");
    EXPECT_EQ(con_row_text(2), "");
    EXPECT_EQ(con_row_text(3), "next");
    close_window(w);
}

// Failure lines go to the failure log, screen output on or off, and to
// the screen only while it is on; plain window text never goes there.
TEST_F(Windows, FailureLinesInTheLog) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    // The call returns the log that was set before, which lets a caller put it back later.
    EXPECT_EQ(set_failure_log(log), nullptr);  // none by default
    WINDOW* w = open_window(1, 1, 80, 5, 0);
    print_failure(1, "shown %d", 1);
    print_window(1, "%s", "not a failure");
    close_window(w);
    // With the screen off the next two lines must still reach the log, the first through the
    // printer and the second directly.
    screen_output = 0;
    print_failure(0, "%s", "silent");
    log_failure_line("asked");
    screen_output = 1;
    // The log is taken out before "after" is printed, so that line must appear on the screen and
    // be absent from the file.
    EXPECT_EQ(set_failure_log(nullptr), log);
    print_failure(0, "%s", "after");

    std::rewind(log);
    char text[256] = {};
    // `fread` returns the number of bytes read, at most 255 here, so the terminator falls directly
    // behind the text and inside the array.
    text[std::fread(text, 1, sizeof text - 1, log)] = 0;
    std::fclose(log);
    EXPECT_STREQ(text, "shown 1\nsilent\nasked\n");
    EXPECT_EQ(con_row_text(1), "after");  // the window's text was restored at its close
}

// Allocation failures end the program with 3 after one key; the screen
// dump goes to standard error so the lines can be matched.
void fail_allocation(WindowAlloc site, bool nosave) {
    int keys[2];
    // An abort is not an exit with 3, so a failed setup cannot pass for the expected ending.
    if (pipe(keys) != 0 || write(keys[1], "x", 1) != 1) std::abort();
    // Makes the pipe the standard input, so the one "x" in it answers the final key prompt. This
    // runs in the death test's child process and leaves the input of the test program itself
    // alone.
    dup2(keys[0], 0);
    close(keys[1]);  // the waits look for keys typed ahead: end the input here
    ::setenv("GX_SCREEN_DUMP", "/dev/stderr", 1);
    // Answering true for the chosen site makes that allocation fail, while the others go through.
    // `site` is captured by value because the hook is called after this statement has ended.
    set_window_alloc_hook([site](WindowAlloc what) { return what == site; });
    if (nosave)
        open_window_nosave(5, 5, 40, 10, 1);
    else
        open_window(5, 5, 40, 10, 1);
}

// The window layer hands the failure to the hook the dialogue layer
// installs, then ends the program with 3 whatever the hook does.
void report_failure(const WindowFailure& failure) {
    // Written to standard error because that is the stream the death tests match. The pieces are
    // joined with slashes so that one pattern covers both texts and the flag.
    std::fprintf(stderr, "hooked %s / %s / %d\n", failure.first_line, failure.site, failure.nosave ? 1 : 0);
}

void fail_through_hook(WindowAlloc site, bool nosave) {
    // The screen dump is sent to /dev/null on this path, so the matched output does not depend on
    // the drawn screen.
    set_window_failure_hook(report_failure);
    ::setenv("GX_SCREEN_DUMP", "/dev/null", 1);
    set_window_alloc_hook([site](WindowAlloc what) { return what == site; });
    if (nosave)
        open_window_nosave(5, 5, 40, 10, 1);
    else
        open_window(5, 5, 40, 10, 1);
}

TEST_F(Windows, AllocationFailuresGoToTheFailureHook) {
    // In this style the child runs the test binary anew up to the checked statement, instead of
    // continuing in a copy of a process that may have several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The last number is the `nosave` flag, so the three cases together tell the two kinds of
    // window apart as well as the failing allocation. The pattern may match anywhere in the
    // output.
    EXPECT_EXIT(fail_through_hook(WindowAlloc::record, false), ::testing::ExitedWithCode(3),
                "hooked Error allocating window structure / Program failure in W1 / 0");
    EXPECT_EXIT(fail_through_hook(WindowAlloc::saved_cells, false), ::testing::ExitedWithCode(3),
                "hooked Error allocating hidden window structure / Program failure in W1 / 0");
    EXPECT_EXIT(fail_through_hook(WindowAlloc::nosave_record, true), ::testing::ExitedWithCode(3),
                "hooked Error allocating window structure / Program failure in W3 / 1");
}

TEST_F(Windows, AllocationFailuresEndTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(fail_allocation(WindowAlloc::record, false), ::testing::ExitedWithCode(3),
                "Error allocating window structure\nProgram failure in W1\nThis is a memory problem\n"
                "You may be able to avoid this problem\n  if you reboot with no accessories\n"
                "The program cannot finished\nPress any key to exit\n");
    // Matches just the opening lines; the wording that differs from the case above is "hidden
    // window structure".
    EXPECT_EXIT(fail_allocation(WindowAlloc::saved_cells, false), ::testing::ExitedWithCode(3),
                "Error allocating hidden window structure\nProgram failure in W1\nThis is a memory problem");
    // For a window without saved cells the report ends after two lines. The doubled newline
    // requires the third screen row to be empty, so the memory advice must not follow.
    EXPECT_EXIT(fail_allocation(WindowAlloc::nosave_record, true), ::testing::ExitedWithCode(3),
                "Error allocating window structure\nProgram failure in W3\n\n");
}

}  // namespace
