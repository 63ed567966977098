// The console grid: DOS text-write semantics, clipping, rectangles.

#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The text of cells (x..x+n-1, y), control bytes as they are.
std::string cells_text(int x, int y, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(con_cell(x + i, y).ch);
    return s;
}

// The grid, window, attribute and cursor are shared by the whole process, so each test starts from
// con_reset().
class Console : public ::testing::Test {
protected:
    void SetUp() override { con_reset(); }
};

struct WriteCase {
    const char* name;
    int right, bottom;  // window (1,1)-(right,bottom)
    std::string input;
    std::vector<std::string> rows;  // expected rows of the window
    int cursor_x, cursor_y;
};

class ConsoleWrite : public Console, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ConsoleWrite, CellsAndCursor) {
    const WriteCase& c = GetParam();
    con_set_window(1, 1, c.right, c.bottom);
    con_write(c.input);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(cells_text(1, static_cast<int>(i) + 1, c.right), c.rows[i]) << "row " << i + 1;
    EXPECT_EQ(con_where_x(), c.cursor_x);
    EXPECT_EQ(con_where_y(), c.cursor_y);
}

// The cursor moves on as soon as a character is written: the fifth of ABCDE scrolls a window of
// one row, while ABCD stops at column 5. A line feed keeps the column, so C after AB lands in
// column 3. A backspace moves left without erasing, and a bell takes no cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleWrite,
    ::testing::Values(WriteCase{"wrap", 5, 3, "ABCDEFG", {"ABCDE", "FG   ", "     "}, 3, 2},
                      WriteCase{"full_row_scrolls", 5, 1, "ABCDE", {"     "}, 1, 1},
                      WriteCase{"one_short", 5, 1, "ABCD", {"ABCD "}, 5, 1},
                      WriteCase{"lf_without_cr", 5, 3, "AB\nC", {"AB   ", "  C  "}, 4, 2},
                      WriteCase{"cr", 5, 1, "AB\rC", {"CB   "}, 2, 1},
                      WriteCase{"bs", 5, 1, "AB\bC", {"AC   "}, 3, 1},
                      WriteCase{"bell", 5, 1, "A\aB", {"AB   "}, 3, 1},
                      WriteCase{"escape_is_a_glyph", 5, 1, "\x1b", {"\x1b    "}, 2, 1},
                      WriteCase{"scroll", 5, 2, "A\n\rB\n\rC", {"B    ", "C    "}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Console, ScrollKeepsAttributeOfScrolledRows) {
    con_set_window(1, 1, 5, 2);
    con_set_attribute(0x1E);
    con_write("A\n\rB");
    con_set_attribute(0x4F);
    // The line feed on the last row moves B up with its 0x1E. The row opened below is blank in
    // 0x4F, which shows at (2,2), where nothing is written.
    con_write("\n\rC");
    EXPECT_EQ(con_cell(1, 1).ch, 'B');
    EXPECT_EQ(con_cell(1, 1).attr, 0x1E);
    EXPECT_EQ(con_cell(1, 2).attr, 0x4F);
    EXPECT_EQ(con_cell(2, 2).attr, 0x4F) << "new row blank in the current attribute";
    EXPECT_EQ(con_cell(6, 1).attr, 0x07) << "outside the window untouched";
}

TEST_F(Console, AutoscrollOffPutsCursorOnLastRow) {
    con_set_window(3, 2, 77, 25);
    con_set_autoscroll(false);
    // Cell (75,24) of this 75 by 24 window is its last one, screen cell (77,25). Writing there
    // returns the cursor to column 1 but keeps the row.
    con_goto(75, 24);
    con_put_char(0xBC);
    EXPECT_EQ(con_cell(77, 25).ch, 0xBC);
    EXPECT_EQ(con_cell(3, 2).ch, ' ') << "nothing scrolled";
    EXPECT_EQ(con_where_x(), 1);
    EXPECT_EQ(con_where_y(), 24);
}

TEST_F(Console, MovesOutsideTheWindowAreIgnored) {
    con_set_window(10, 5, 19, 7);
    con_goto(4, 2);
    // Each pair is one step outside the 10 by 3 window. The cursor stays put and is not moved to
    // the nearest edge.
    for (auto [x, y] : {std::pair{0, 1}, {11, 1}, {1, 4}, {1, 0}}) {
        con_goto(x, y);
        EXPECT_EQ(con_where_x(), 4);
        EXPECT_EQ(con_where_y(), 2);
    }
}

TEST_F(Console, ClearWindowAndClearEol) {
    con_write("XXXXXXXXXX");
    con_set_window(2, 1, 6, 1);
    con_set_attribute(0x17);
    // The window starts at screen column 2, so its column 3 is screen column 4, and columns 4 to 6
    // are cleared.
    con_goto(3, 1);
    con_clear_eol();
    EXPECT_EQ(cells_text(1, 1, 10), "XXX   XXXX");
    EXPECT_EQ(con_cell(4, 1).attr, 0x17);
    con_clear_window();
    EXPECT_EQ(cells_text(1, 1, 10), "X     XXXX");
    EXPECT_EQ(con_where_x(), 1);
}

TEST_F(Console, ColourOperationsKeepTheOtherHalf) {
    con_set_attribute(0x07);
    con_text_background(4);
    EXPECT_EQ(con_attribute(), 0x47);
    // The argument is 0xBF, of which 0x8F is used; with background 4 kept, that makes 0xCF. Low
    // and high video then clear and set bit 3.
    con_text_color(0x8F | 0x30);  // background bits of the argument dropped
    EXPECT_EQ(con_attribute(), 0xCF);
    con_low_video();
    EXPECT_EQ(con_attribute(), 0xC7);
    con_high_video();
    EXPECT_EQ(con_attribute(), 0xCF);
    con_text_background(9);
    EXPECT_EQ(con_attribute(), 0x9F);
}

TEST_F(Console, SaveRestoreOfARectanglePartlyOffScreen) {
    for (int y = 1; y <= kScreenHeight; ++y) {
        con_goto(1, y);
        con_set_attribute(static_cast<std::uint8_t>(y));
        // The last row gets 79 characters because an 80th would scroll the screen. Letter and
        // attribute differ from row to row, so a row restored to the wrong place shows.
        con_write(std::string(y == kScreenHeight ? 79 : 80, static_cast<char>('a' + y % 26)));
    }
    std::string before = con_screen_text();
    std::vector<Cell> cells_before;
    for (int y = 1; y <= kScreenHeight; ++y)
        for (int x = 1; x <= kScreenWidth; ++x) cells_before.push_back(con_cell(x, y));

    const int l = 70, t = 20, r = 85, b = 28;
    // Room for 16 by 9 cells of two bytes, 288 in all. The last byte belongs to cell (85,28),
    // which is off screen, so it must keep its 0xEE.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>((r - l + 1) * (b - t + 1) * 2), 0xEE);
    con_save_rect(l, t, r, b, buffer.data());
    EXPECT_EQ(buffer.back(), 0xEE) << "off-screen cells leave the buffer alone";
    con_set_window(l, t, r, b);
    con_set_attribute(0x70);
    con_clear_window();
    con_write("overwritten");
    con_restore_rect(l, t, r, b, buffer.data());
    EXPECT_EQ(con_screen_text(), before);
    std::size_t i = 0;
    for (int y = 1; y <= kScreenHeight; ++y)
        for (int x = 1; x <= kScreenWidth; ++x, ++i) {
            ASSERT_EQ(con_cell(x, y).ch, cells_before[i].ch);
            ASSERT_EQ(con_cell(x, y).attr, cells_before[i].attr);
        }
}

TEST_F(Console, ClippedWindowWritesOnlyVisibleCells) {
    // A window starting at column -1: its first two columns are off screen.
    con_set_window(-1, 24, 3, 26);
    // A and B fall in columns -1 and 0 and are not shown, but they still move the cursor: after E
    // it wraps to column 1 of window row 2.
    con_write("ABCDE");
    EXPECT_EQ(cells_text(1, 24, 4), "CDE ");
    EXPECT_EQ(con_where_x(), 1);
    EXPECT_EQ(con_where_y(), 2);
    // FGHIJ fills window row 2 and KLMNO row 3, and the O then scrolls. HIJ moves up to screen row
    // 24, and row 25 is left blank.
    con_write("FGHIJ" "KLMNO");  // rows 2 and 3 (row 26 is off screen), then a scroll
    EXPECT_EQ(cells_text(1, 24, 3), "HIJ");
    EXPECT_EQ(cells_text(1, 25, 3), "   ") << "an off-screen row keeps nothing to scroll up";
    EXPECT_EQ(con_where_y(), 3);
    EXPECT_EQ(con_cell(0, 25).ch, 0) << "off-screen reads give nothing";
}

// The window lies wholly beyond the 80 by 25 screen. A blank row is reduced to its line end, hence
// 25 newlines.
TEST_F(Console, EmptyWindowTakesNoWrites) {
    con_set_window(90, 30, 95, 31);
    con_write("hidden text");
    con_clear_window();
    EXPECT_EQ(con_screen_text(), std::string(25, '\n'));
}

TEST_F(Console, RowTextIsUtf8WithTrailingBlanksCut) {
    con_write("\xC9\xCD\xBB  ");
    EXPECT_EQ(con_row_text(1), "\u2554\u2550\u2557");
    EXPECT_EQ(con_row_text(2), "");
}

TEST_F(Console, StartStateIsBlankInLightGrey) {
    EXPECT_EQ(con_cell(1, 1).ch, ' ');
    EXPECT_EQ(con_cell(80, 25).attr, 0x07);
    EXPECT_EQ(con_attribute(), 0x07);
    EXPECT_TRUE(con_autoscroll());
    EXPECT_EQ(con_cursor_shape(), CursorShape::normal);
    EXPECT_TRUE(con_headless());
}

// A static object's destructor and an exit handler still write to the
// grid; the dump taken at exit shows both, after its header line.
void write_late() { con_write(" late"); }

void exit_with_late_writers() {
    ::setenv("GX_SCREEN_DUMP", "/dev/stderr", 1);
    struct Writer {
        Writer() { con_write("made"); }
        ~Writer() { con_write(" gone"); }
    };
    // Exit work runs in reverse order of registration. The destructor is registered here and
    // write_late after it, so "late" comes before "gone": 14 characters, which puts the cursor at
    // 15.
    static Writer writer;
    std::atexit(write_late);
    std::exit(0);
}

TEST(ConsoleExit, UsableFromStaticObjectsAndExitHandlers) {
    // This style runs the test program again for the child instead of just forking, so the exit
    // starts from a fresh process. EXPECT_EXIT matches the child's standard error, which is where
    // the dump is sent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exit_with_late_writers(), ::testing::ExitedWithCode(0),
                "--- screen \\(exit\\) cursor 15,1 ---\nmade late gone\n\n");
}

}  // namespace
