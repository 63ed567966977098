// Window objects on the grid: geometry, titles, alerts, questions and the
// cursor guard.

#include "common/dialog/gxwindow.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen/envflags.h"
#include "common/input/keys.h"
#include "support/screen_helpers.h"
#include "support/keys_script.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace {

using platform::con_cell;
using platform::con_row_text;
using platform::con_screen_text;

using ScreenClasses = gxtest::BlankScreen;

// Draws windows, alerts and questions on the text grid and reads characters, colours and cursor
// state back from it. The ScreenClasses tests call the classes directly on a blank screen. The
// ScreenClassesKeys tests need typed keys, so they work inside a key script and return a line of
// words, which is compared outside. Much of the checking is about what remains after a window
// closes: the covered text comes back, and the current window and the cursor end in a known state.
TEST_F(ScreenClasses, PlacesAndSizes) {
    struct Case {
        const char* name;
        int margins;  // 0: the whole screen, else (5, 3)
        int x, y, width, height, framed;
    };
    // Margins are taken off on both sides: 80 - 2 * 5 = 70 columns and 25 - 2 * 3 = 19 rows.
    const Case cases[] = {
        {"margins", 1, 5, 3, 70, 19, 1},
        {"whole screen", 0, 1, 1, 80, 25, 0},
    };
    for (const Case& c : cases) {
        GXwindow* w = c.margins ? new GXwindow(5, 3) : new GXwindow();
        WINDOW* h = w->handle();
        ASSERT_NE(h, nullptr) << c.name;
        EXPECT_EQ(h->x, c.x) << c.name;
        EXPECT_EQ(h->y, c.y) << c.name;
        EXPECT_EQ(h->width, c.width) << c.name;
        EXPECT_EQ(h->height, c.height) << c.name;
        EXPECT_EQ(h->framed, c.framed) << c.name;
        if (c.framed) {
            // The left border stands two columns out, with a blank column before the text, while
            // the right border follows the last column directly. In the margins case the two
            // corners are at column 3, row 2 and column 75, row 22.
            EXPECT_EQ(con_cell(c.x - 2, c.y - 1).ch, 0xC9) << c.name;
            EXPECT_EQ(con_cell(c.x + c.width, c.y + c.height).ch, 0xBC) << c.name;
        }
        // Deleting the window closes it; a blank screen then reads as 25 bare line ends.
        delete w;
        EXPECT_EQ(con_screen_text(), std::string(25, '\n')) << c.name;
    }
}

TEST_F(ScreenClasses, PrintIsLiteral) {
    GXwindow w(10, 10, 20, 2, 1);
    w.print(0, "%d%s");
    EXPECT_EQ(gxtest::row_bytes(10, 10, 13), "%d%s");
}

TEST_F(ScreenClasses, PrintKeepsTheCurrentWindow) {
    GXwindow a(10, 10, 20, 2, 0);
    GXwindow b(40, 10, 20, 2, 0);
    // b was opened last and so is the current window. Printing into a must reach a's rows without
    // changing that.
    a.print(0, "into a");
    EXPECT_EQ(current_window, b.handle());
    EXPECT_EQ(gxtest::row_bytes(10, 10, 15), "into a");
}

TEST_F(ScreenClasses, TitleInTheTopBorder) {
    use_colour();
    GXwindow w(20, 5, 40, 10, 1);
    std::string frame_only = con_screen_text();
    w.setTitle("Pick");
    EXPECT_EQ(current_window, w.handle());
    EXPECT_EQ(con_cell(35, 4).ch, 0xCD);
    // Pick and its two brackets take 6 of the frame's 43 columns, 18 to 60. Centred, that leaves
    // 18 columns on the left, so the bracket is at 36 and the text at 37 to 40.
    EXPECT_EQ(con_cell(36, 4).ch, 0xB5);
    EXPECT_EQ(gxtest::row_bytes(4, 37, 40), "Pick");
    EXPECT_EQ(con_cell(41, 4).ch, 0xC6);
    EXPECT_EQ(con_cell(42, 4).ch, 0xCD);
    EXPECT_EQ(con_cell(36, 4).attr, 0x09);
    EXPECT_EQ(con_cell(37, 4).attr, 0x07);
    EXPECT_EQ(con_cell(40, 4).attr, 0x07);
    EXPECT_EQ(con_cell(41, 4).attr, 0x09);
    EXPECT_EQ(platform::con_attribute() & 0x0F, 0x07) << "the foreground returns to light grey";
    std::string titled = con_screen_text();

    // A longer second title replaces the first in full.
    w.setTitle("Choose one");
    EXPECT_EQ(con_cell(33, 4).ch, 0xB5);
    EXPECT_EQ(gxtest::row_bytes(4, 34, 43), "Choose one");
    EXPECT_EQ(con_cell(44, 4).ch, 0xC6);
    w.setTitle("Pick");

    // Closed, the screen comes back; opened again, it is drawn with the title.
    w.close();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(con_screen_text(), std::string(25, '\n'));
    w.open();
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(current_window, w.handle());
    EXPECT_NE(con_screen_text(), frame_only);
    std::string reopened = con_screen_text();
    EXPECT_NE(reopened.find("\u2561Pick\u255E"), std::string::npos) << reopened;
}

TEST_F(ScreenClasses, TitleOfAnUnframedWindowIsNotDrawn) {
    platform::con_write("under");
    std::string before = con_screen_text();
    GXwindow w(1, 1, 30, 3, 0);
    std::string opened = con_screen_text();
    w.setTitle("Pick");
    EXPECT_EQ(con_screen_text(), opened);
    w.close();
    // The title was set while the window was open; opening it again must not draw it either.
    w.open();
    EXPECT_EQ(con_screen_text(), opened);
    w.close();
    EXPECT_EQ(con_screen_text(), before);
}

TEST_F(ScreenClasses, ClearHomesTheCursor) {
    GXwindow w(10, 10, 20, 2, 1);
    print_window(0, "text");
    w.clear();
    EXPECT_EQ(con_row_text(10).find("text"), std::string::npos);
    EXPECT_EQ(platform::con_where_x(), 1);
    EXPECT_EQ(platform::con_where_y(), 1);
}

TEST_F(ScreenClasses, ScreenOffOpensNothing) {
    screen_output = 0;
    GXwindow w(10, 10, 20, 2, 1);
    EXPECT_EQ(w.handle(), nullptr);
    // Being open is kept apart from having a handle: with output off the window counts as open
    // although no handle exists.
    EXPECT_TRUE(w.isOpen());
    w.setTitle("T");
    w.print(1, "x");
    w.clear();
    // Output is on again but w still has no handle. Its calls must do nothing, since falling back
    // to the current window would draw into a window that is not its own.
    screen_output = 1;
    w.print(1, "x");
    w.clear();
    EXPECT_EQ(con_screen_text(), std::string(25, '\n')) << "nothing drawn into another window";
}

TEST_F(ScreenClasses, CursorControl) {
    platform::con_set_attribute(0x1E);
    {
        // The guard works by its lifetime: the cursor is hidden until the block ends.
        cursorControl guard;
        EXPECT_EQ(platform::con_cursor_shape(), platform::CursorShape::hidden);
        EXPECT_EQ(platform::con_attribute(), 0x07);
    }
    EXPECT_EQ(platform::con_cursor_shape(), platform::CursorShape::normal);
}

TEST(ScreenClassesKeys, AlertWaitsForOneKey) {
    // The a ends the alert, and b must still be there afterwards, read as 98.
    gxtest::Run r = gxtest::run_script("ab", [] {
        std::string out;
        std::string before = con_screen_text();
        std::string text(24, 'x');
        {
            GXalert alert(text.c_str(), 5);
            // 24 letters give 28 columns inside, and (80 - 28) / 2 = 26 is where the text starts.
            // The frame then stands at columns 24 and 54.
            out += gxtest::row_bytes(4, 24, 24) == "\xC9" ? "frame-left " : "no-frame-left ";
            out += gxtest::row_bytes(4, 54, 54) == "\xBB" ? "frame-right " : "no-frame-right ";
            out += gxtest::row_bytes(6, 24, 24) == "\xC8" && gxtest::row_bytes(6, 54, 54) == "\xBC" ? "bottom " : "no-bottom ";
            out += gxtest::row_bytes(4, 23, 23) == " " && gxtest::row_bytes(4, 55, 55) == " " ? "" : "wide ";
            out += gxtest::row_bytes(5, 25, 25) == " " && gxtest::row_bytes(5, 26, 49) == text ? "text " : "no-text ";
            // The observer is set after the alert is built and still sees the wait, because the
            // alert waits for its key when it is destroyed at the end of the block.
            gxtest::observe_keys([&out] {
                out += con_row_text(23).find("Press <Enter> to continue") != std::string::npos ? "box " : "no-box ";
            });
        }
        out += con_screen_text() == before ? "restored " : "not-restored ";
        out += std::to_string(platform::key_read_byte());
        return out;
    });
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "frame-left frame-right bottom text box restored 98");
}

TEST(ScreenClassesKeys, TextsTooLongForTheScreenAreClipped) {
    gxtest::Run r = gxtest::run_script("a", [] {
        std::string out;
        std::string text(100, 'x');
        {
            GXalert alert(text.c_str(), 5);  // inside from column -12
            // The 100 letters are cut to 79 columns: starting at -12 they reach column 66, and 67
            // to 80 stay blank.
            out += gxtest::row_bytes(5, 1, 66) == std::string(66, 'x') ? "clipped " : "not-clipped ";
            out += gxtest::row_bytes(5, 67, 80) == std::string(14, ' ') ? "79 " : "more ";
        }
        out += con_screen_text() == std::string(25, '\n') ? "restored " : "not-restored ";
        {
            GXwindow corner(1, 1, 10, 2, 1);  // the frame's top and left lie off the screen
            corner.print(0, "in");
            out += gxtest::row_bytes(1, 1, 3) == "in " ? "inside " : "outside ";
            // Only the right and bottom edges are visible, at column 1 + 10 = 11 and row 1 + 2 =
            // 3.
            out += gxtest::row_bytes(1, 11, 11) == "\xBA" && gxtest::row_bytes(3, 1, 11) == std::string(10, '\xCD') + "\xBC"
                       ? "frame"
                       : "no-frame";
        }
        out += con_screen_text() == std::string(25, '\n') ? " restored" : " not-restored";
        return out;
    });
    EXPECT_EQ(r.result, "clipped 79 restored inside frame restored") << r.err;
}

TEST(ScreenClassesKeys, Questions) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        bool digit;
        int row;  // 0: the overload without a row
        std::string keys;
        int answer;
    };
    const Case cases[] = {
        {"n", false, 0, "n", 0},
        {"N", false, 7, "N", 0},
        {"y", false, 0, "y", 1},
        {"Y", false, 12, "Y", 1},
        {"Enter", false, 0, "\r", 0},
        {"F10", false, 0, "\0D"s, 0},
        {"Esc", false, 0, "\x1B", 0},
        {"digit 7", true, 0, "7", 7},
        {"digit 0 on a row", true, 9, "0", 0},
        {"digit Enter", true, 0, "\r", KEY_ENTER},
    };
    for (const Case& c : cases) {
        // The z is one key more than the question needs; reading it back as 122 shows that it was
        // left alone.
        gxtest::Run r = gxtest::run_script(c.keys + "z", [&c] {
            std::string out;
            // A full-screen window with text gives the question both a grid and a current window
            // to restore.
            GXwindow under(1, 1, 80, 25, 0);
            print_window(0, "underneath");
            std::vector<std::uint8_t> before = gxtest::grid();
            WINDOW* was = current_window;
            // Without a row the question stands on row 2, with the top of its frame on the row
            // above.
            int row = c.row ? c.row : 2;
            gxtest::observe_keys([&out, row] {
                // Only the first wait is recorded, while the question is up; later calls find out
                // already filled.
                if (!out.empty()) return;
                bool frame = gxtest::row_bytes(row - 1, 8, 8) == "\xC9" && gxtest::row_bytes(row - 1, 70, 70) == "\xBB";
                bool question = gxtest::row_bytes(row, 10, 14) == "Quest";
                bool cursor = platform::con_cursor_shape() == platform::CursorShape::normal;
                out += std::string(frame ? "frame " : "no-frame ") + (question ? "question " : "no-question ") +
                       (cursor ? "cursor " : "no-cursor ");
            });
            std::int16_t answer;
            // digit_answer selects the constructor that asks for a digit. Each query is a
            // temporary, destroyed at the end of its statement, so the box is already closed when
            // the grid is compared below.
            if (c.digit)
                answer = c.row ? GXquery(digit_answer, c.row, "Question?").answer()
                               : GXquery(digit_answer, "Question?").answer();
            else
                answer = c.row ? GXquery(c.row, "Question?").answer() : GXquery("Question?").answer();
            out += "answer " + std::to_string(answer);
            out += gxtest::grid() == before ? " restored" : " not-restored";
            out += current_window == was ? " current" : " other-current";
            out += platform::con_cursor_shape() == platform::CursorShape::hidden ? " hidden" : " shown";
            out += " next " + std::to_string(platform::key_read_byte());
            return out;
        });
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        EXPECT_EQ(r.result, "frame question cursor answer " + std::to_string(c.answer) + " restored current hidden next 122")
            << c.name;
    }
}

}  // namespace
