// Form fields and the line editor, driven by key scripts in a child.

#include "common/dialog/field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/dialog/gxwindow.h"
#include "common/input/keys.h"
#include "support/screen_helpers.h"
#include "support/keys_script.h"
#include "platform/console.h"

namespace {

using namespace std::string_literals;
using platform::con_cell;
using platform::con_row_text;

// Console forms of the keys in scripts.
const std::string kUp = "\0H"s, kDown = "\0P"s, kLeft = "\0K"s, kRight = "\0M"s, kPgUp = "\0I"s, kPgDn = "\0Q"s,
                  kIns = "\0R"s, kDel = "\0S"s, kEnd = "\0O"s, kHome = "\0G"s, kShiftTab = "\0\x0F"s, kF10 = "\0D"s,
                  kF2 = "\0<"s, kF3 = "\0="s, kF9 = "\0C"s, kEnter = "\r", kTab = "\t", kEsc = "\x1B", kBack = "\b";

// Runs the editor over `text` in a field of `length`; returns the value
// and the exit key as "value|key".
gxtest::Run edit(const std::string& text, int length, const std::string& keys) {
    // The editor runs inside the script's callback, so value and key come back joined in one
    // string. The captured references stay good because run_script returns its result before edit
    // ends.
    return gxtest::run_script(keys, [&text, length] {
        // The window is one column wider than the field, which leaves the cursor a place behind
        // the last character.
        WINDOW* w = open_window(10, 10, length + 1, 1, 0);
        // The zeros also terminate the text, as the copy below brings no terminator. The text must
        // not be longer than length.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
        std::memcpy(buffer.data(), text.data(), text.size());
        char* result = edit_field(w, buffer.data(), length);
        return std::string(result) + "|" + std::to_string(last_exit_key);
    });
}

// Each case feeds keys to a fresh editor and compares the stored text and the key that ended it.
// Many cases turn on the first key: a character typed first replaces the whole text, while any
// other key keeps it for editing.
TEST(LineEditor, Cases) {
    struct Case {
        const char* name;
        std::string text;
        int length;
        std::string keys;
        std::string value;
        int exit_key;
    };
    // Two cases traced: with length 3, Ins and Right put the cursor on B, Z moves B right and C is
    // lost, giving "AZB". With "A" in length 2, the first Right reaches column 2, the second adds
    // a blank there, the third does nothing and X finds no room, giving "A ".
    const Case cases[] = {
        {"a character first replaces the text", "ABC", 5, "X" + kEnter, "X", KEY_ENTER},
        {"End then a character appends", "ABC", 5, kEnd + "X" + kEnter, "ABCX", KEY_ENTER},
        {"Right first, then overwrite", "ABC", 5, kRight + "Z" + kEnter, "AZC", KEY_ENTER},
        {"insert moves the rest right", "ABC", 5, kIns + kRight + "Z" + kEnter, "AZBC", KEY_ENTER},
        {"insert loses what passes the length", "ABC", 3, kIns + kRight + "Z" + kEnter, "AZB", KEY_ENTER},
        {"a full field stores nothing more", "ABC", 3, kEnd + "X" + kEnter, "ABC", KEY_ENTER},
        {"Del at the end changes nothing", "ABC", 5, kEnd + kDel + kDel + kEnter, "ABC", KEY_ENTER},
        {"Backspace in column 1 changes nothing", "ABC", 5, kBack + kBack + kHome + kBack + kEnter, "ABC", KEY_ENTER},
        {"PgUp and PgDn change nothing", "ABC", 5, kEnd + kPgUp + kPgDn + kEnter, "ABC", KEY_ENTER},
        {"an ignored first key keeps the text, cursor home", "ABC", 5, kPgUp + "X" + kEnter, "XBC", KEY_ENTER},
        {"Del first removes the first character", "ABC", 5, kDel + kEnter, "BC", KEY_ENTER},
        {"Del under the cursor", "ABC", 5, kRight + kDel + kEnter, "AC", KEY_ENTER},
        {"Backspace removes before the cursor", "ABC", 5, kEnd + kBack + kEnter, "AB", KEY_ENTER},
        {"Backspace after Right", "ABC", 5, kRight + kBack + kEnter, "BC", KEY_ENTER},
        {"Left then overwrite", "ABC", 5, kEnd + kLeft + "X" + kEnter, "ABX", KEY_ENTER},
        {"Left stops at column 1", "ABC", 5, kHome + kLeft + kLeft + "X" + kEnter, "XBC", KEY_ENTER},
        {"Home after End", "ABC", 5, kEnd + kHome + "X" + kEnter, "XBC", KEY_ENTER},
        {"Right past the end keeps the blank", "AB", 5, kEnd + kRight + kEnter, "AB ", KEY_ENTER},
        {"Right past the end, then a character", "AB", 5, kEnd + kRight + "X" + kEnter, "AB X", KEY_ENTER},
        {"Right stops at the field's end", "A", 2, kRight + kRight + kRight + "X" + kEnter, "A ", KEY_ENTER},
        {"Right first over an empty text", "", 5, kRight + "Z" + kEnter, " Z", KEY_ENTER},
        {"Ins twice is overwrite again", "ABC", 5, kIns + kIns + "X" + kEnter, "XBC", KEY_ENTER},
        {"insert at the end appends", "AB", 5, kIns + kEnd + "X" + kEnter, "ABX", KEY_ENTER},
        {"a typed blank is stored", "ABC", 5, kEnd + " X" + kEnter, "ABC X", KEY_ENTER},
        {"bytes outside 32..126 are never stored", "ABC", 5, kEnd + "\x7F\xA0\x9F" + kEnter, "ABC", KEY_ENTER},
        {"key codes without a use are never stored", "ABC", 5, kEnd + "\x8D\x96" + kEnter, "ABC", KEY_ENTER},
        {"typing over a long field", "", 10, "hello world" + kEnter, "hello worl", KEY_ENTER},
    };
    for (const Case& c : cases) {
        gxtest::Run r = edit(c.text, c.length, c.keys);
        // A run that ended badly is reported with its error text, which tells it apart from a
        // wrong value below.
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        EXPECT_EQ(r.result, c.value + "|" + std::to_string(c.exit_key)) << c.name;
    }
}

// Covers the ten keys that end the editor, each pressed once on an untouched text and once after a
// change. Leaving by Esc keeps the edit too: the editor itself does not undo.
TEST(LineEditor, EveryExitKeyEndsAndIsStored) {
    struct Case {
        const char* name;
        std::string key;
        int code;
    };
    const Case cases[] = {
        {"F10", kF10, KEY_F10}, {"Up", kUp, KEY_UP},   {"Down", kDown, KEY_DOWN}, {"Enter", kEnter, KEY_ENTER},
        {"F2", kF2, KEY_F2},    {"F3", kF3, KEY_F3},   {"F9", kF9, KEY_F9},       {"Esc", kEsc, KEY_ESC},
        {"Tab", kTab, KEY_TAB}, {"Shift-Tab", kShiftTab, KEY_SHIFT_TAB},
    };
    // The z behind the key shows that the editor stopped there. If the key were ignored, z would
    // go into the text and the result would differ.
    for (const Case& c : cases) {
        // As the first key the text stays; after an edit the edit is kept.
        gxtest::Run first = edit("ABC", 5, c.key + "z");
        EXPECT_EQ(first.result, "ABC|" + std::to_string(c.code)) << c.name << first.err;
        // End keeps the text and D is appended, so "ABCD" must come back whichever key follows.
        gxtest::Run later = edit("ABC", 5, kEnd + "D" + c.key + "z");
        EXPECT_EQ(later.result, "ABCD|" + std::to_string(c.code)) << c.name << later.err;
    }
}

TEST(LineEditor, ShowsTheWorkTextAndTheCursor) {
    // Ins comes first so that Q is inserted before "ABC" instead of replacing it; the second Ins
    // goes back to overwriting before Enter ends the editor.
    gxtest::Run r = gxtest::run_script(kIns + "Q" + kIns + kEnter, [] {
        std::string out;
        WINDOW* w = open_window(10, 10, 6, 1, 0);
        char buffer[6] = "ABC";
        // The observer takes a snapshot for each key read, before that key has its effect. Four
        // keys therefore give four snapshots, each with screen columns 10 to 13, the cursor column
        // and the cursor shape.
        gxtest::observe_keys([&out] {
            out += gxtest::row_bytes(10, 10, 13) + "@" + std::to_string(platform::con_where_x()) + ":" +
                   std::to_string(static_cast<int>(platform::con_cursor_shape())) + " ";
        });
        edit_field(w, buffer, 5);
        out += "end:" + std::to_string(static_cast<int>(platform::con_cursor_shape()));
        return out;
    });
    // Shapes: 0 hidden, 1 normal, 2 solid.
    // The editor draws nothing before the first key: its caller shows the value.
    EXPECT_EQ(r.result, "    @1:1 ABC @1:2 QABC@2:2 QABC@2:1 end:0") << r.err;
}

using Fields = gxtest::BlankScreen;

// The value starts in column 20 and column 19 stays blank, so the five characters of "Name:" take
// columns 14 to 18.
TEST_F(Fields, LabelEndsOneColumnLeftOfTheValue) {
    GXwindow back(1, 1, 80, 25, 0);
    // Kept to show that neither create nor setText leaves the field's own window selected, so
    // later output still goes where the caller expects.
    WINDOW* was = current_window;
    GXfield f;
    f.create(20, 5, 6, "Name:");
    EXPECT_EQ(current_window, was);
    EXPECT_EQ(gxtest::row_bytes(5, 14, 19), "Name: ");
    f.setText("Zed");
    EXPECT_EQ(gxtest::row_bytes(5, 20, 22), "Zed");
    EXPECT_EQ(current_window, was);
}

// The stored text and the screen must agree on the cut: a field of length 4 keeps four characters
// whether they come from a text or a number.
TEST_F(Fields, ValueTexts) {
    GXfield f;
    f.create(20, 5, 4, "N:");
    f.setText("ABCDEFG");
    EXPECT_STREQ(f.text(), "ABCD");
    // Reads one column more than the field's length, so a fifth character drawn past the value
    // would show up.
    EXPECT_EQ(gxtest::row_bytes(5, 20, 24), "ABCD ");
    // A null pointer is accepted and empties the field.
    f.setText(nullptr);
    EXPECT_STREQ(f.text(), "");
    f.setNumber(-123);
    EXPECT_STREQ(f.text(), "-123");
    // The digits are cut on the right, so the text is no longer the number that was set: 12345 is
    // kept as 1234.
    f.setNumber(12345);
    EXPECT_STREQ(f.text(), "1234") << "cut to the length";
    f.marked = 1;
    // Clearing takes away the mark along with the text, and blanks the cell on the screen.
    f.clear();
    EXPECT_STREQ(f.text(), "");
    EXPECT_EQ(f.marked, 0);
    EXPECT_EQ(con_cell(20, 5).ch, ' ');
}

// Checks which attribute the value gets in its passive and its active state. The mark makes a
// difference only in colour and only while the field is passive; the active look depends on the
// colour option alone.
TEST_F(Fields, ShowColours) {
    struct Case {
        const char* name;
        bool colour;
        bool marked;
        std::uint8_t attr;
    };
    const Case cases[] = {
        {"marked in colour", true, true, 0x4E},
        {"marked monochrome", false, true, 0x0F},
        {"plain in colour", true, false, 0x0F},
        {"plain monochrome", false, false, 0x0F},
    };
    for (const Case& c : cases) {
        // Every case starts from a reset console without a current window, so attributes and
        // windows of the case before cannot influence it.
        platform::con_reset();
        current_window = nullptr;
        use_colour(c.colour);
        GXfield f;
        f.create(20, 5, 4, "N:");
        f.marked = c.marked ? 1 : 0;
        f.setText("AB");
        EXPECT_EQ(con_cell(20, 5).attr, c.attr) << c.name;
        // Drawing must put the console's attribute back, or text printed afterwards would take on
        // the field's colours.
        EXPECT_EQ(platform::con_attribute(), 0x07) << c.name;
        f.showActive();
        EXPECT_EQ(con_cell(20, 5).attr, c.colour ? 0x70 : 0x07) << c.name;
        // Column 24 is the fifth column of a field of length 4: the window's extra column for the
        // cursor is coloured as well.
        EXPECT_EQ(con_cell(24, 5).attr, c.colour ? 0x70 : 0x07) << c.name << ": the whole window";
        EXPECT_EQ(platform::con_attribute(), 0x07) << c.name;
        f.clearMark();
        EXPECT_EQ(f.marked, 0);
    }
}

// Checks that a field gives back what it covered, both when its label becomes shorter and when the
// field itself goes away.
TEST_F(Fields, SetLabelThenDestructionRestoresTheScreen) {
    GXwindow back(1, 1, 80, 25, 0);
    // Gives each row its own letter, so that a restored cell can be told from a blank and from
    // another row; screen row 10 is filled with 'j'. The last column is left free and the last row
    // gets a different first argument.
    for (int row = 0; row < 25; ++row) print_window(row < 24, "%s", std::string(79, static_cast<char>('a' + row % 26)).c_str());
    WINDOW* was = current_window;
    // Taken after the background is drawn and before the field exists; the grid must be the same
    // again once the field is gone.
    std::vector<std::uint8_t> before = gxtest::grid();
    {
        GXfield f;
        f.create(40, 10, 8, "Short:");
        f.setText("value");
        // The label has 20 characters, so it starts in column 40 - 1 - 20 = 19. The value has to
        // survive the change of label.
        f.setLabel("A much longer label:");
        EXPECT_EQ(current_window, was);
        EXPECT_EQ(gxtest::row_bytes(10, 19, 39), "A much longer label: ");
        EXPECT_EQ(gxtest::row_bytes(10, 40, 44), "value");
        f.setLabel("L:");
        // "L:" needs only columns 37 and 38, with the blank in 39. The 18 columns from 19 to 36
        // must show the background again, not blanks or the old label.
        EXPECT_EQ(gxtest::row_bytes(10, 19, 39), std::string(18, 'j') + "L: ") << "the longer label's cells came back";
    }
    EXPECT_TRUE(gxtest::grid() == before);
    EXPECT_EQ(current_window, was);
}

// With the value in column 10 and the blank in column 9, eight columns are left for the label. Of
// the 30 letters eight are shown, and the value keeps its place.
TEST_F(Fields, LongLabelsAreClipped) {
    GXfield f;
    std::string label(30, 'L');
    f.create(10, 3, 4, label.c_str());
    EXPECT_EQ(gxtest::row_bytes(3, 1, 9), std::string(8, 'L') + " ");
    f.setText("ok");
    EXPECT_EQ(gxtest::row_bytes(3, 10, 11), "ok");
}

// Positions count from the corner of the current window, frame included: column 3, row 2 of a
// window at (10, 5) is 10 + 3 - 1 = 12 and 5 + 2 - 1 = 6 on the screen.
TEST_F(Fields, ScreenFieldsArePlacedInTheCurrentWindow) {
    struct Case {
        const char* name;
        bool root;       // a window is open and the root selected
        bool window;     // the window (10, 5) is current
        int screen_x, screen_y;
    };
    const Case cases[] = {
        {"no window at all", false, false, 1, 1},
        {"the root", true, false, 1, 1},
        {"inside a framed window", false, true, 12, 6},
    };
    for (const Case& c : cases) {
        platform::con_reset();
        current_window = nullptr;
        WINDOW* w = nullptr;
        // The root case opens the window as well and then selects the one before it, which shows
        // that the current window counts and not the one opened last.
        if (c.root || c.window) w = open_window(10, 5, 30, 5, 1);
        if (c.root) select_window(w->previous);
        int x = c.window ? 3 : 1, y = c.window ? 2 : 1;
        {
            // The inner block destroys the field before the window below it is closed.
            SCfield f(x, y, 3, "", 0);
            f.setText("Z");
            EXPECT_EQ(con_cell(c.screen_x, c.screen_y).ch, 'Z') << c.name;
        }
        if (w) close_window(w);
    }
}

// Puts the four arguments in front of the text, so the test sees that edit passes them on, and in
// the right order. The extra byte holds the terminator; the caller owns the result.
std::unique_ptr<char[]> words_picker(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d) {
    std::string s = std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d) + "-picked-text";
    auto out = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(out.get(), s.c_str(), s.size() + 1);
    return out;
}

// The word CLEAR works as a command to empty the field and is not stored as text. Six bytes are
// its five letters and the terminator.
std::unique_ptr<char[]> clear_picker(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
    auto out = std::make_unique<char[]>(6);
    std::memcpy(out.get(), "CLEAR", 6);
    return out;
}

std::unique_ptr<char[]> null_picker(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return nullptr; }

// A field with a picker takes its new value from that function. The three cases are a text, the
// clearing word and no text at all.
TEST_F(Fields, PickersReplaceTheEditor) {
    struct Case {
        const char* name;
        FieldPicker picker;
        const char* value;
    };
    // The first picker builds "1234-picked-text" from the arguments 1 to 4, and nine characters of
    // it fit.
    const Case cases[] = {
        {"the text, cut to the length", words_picker, "1234-pick"},
        {"CLEAR empties", clear_picker, ""},
        {"no text keeps the value", null_picker, "old"},
    };
    for (const Case& c : cases) {
        GXfield f;
        f.create(20, 5, 9, "P:");
        f.setText("old");
        f.picker = c.picker;
        f.edit(1, 2, 3, 4);  // no key is read: the test has no key script
        EXPECT_STREQ(f.text(), c.value) << c.name;
        // The expected text is padded to the field's nine columns, so letters of "old" left on the
        // screen would fail the CLEAR case.
        EXPECT_EQ(gxtest::row_bytes(5, 20, 28), (c.value + std::string(9, ' ')).substr(0, 9)) << c.name;
    }
}

// Follows one edit through the field itself: the active colours while keys are read, then the
// trimmed value, the passive colours and the caller's window again.
TEST(FieldEdit, ActiveWhileEditingThenTrimmed) {
    // End and two Rights add two blanks behind "AB". The editor keeps such blanks, so their
    // absence in the result shows that the field trims them.
    gxtest::Run r = gxtest::run_script(kEnd + kRight + kRight + kEnter, [] {
        ENVFLAGS colour;
        colour.bytes[0] = 1;
        // The global points at a local object, which is good only while this callback runs. It is
        // set before any window is drawn so that the colours apply from the start.
        envflags = &colour;
        GXwindow back(1, 1, 80, 25, 0);
        WINDOW* was = current_window;
        GXfield f;
        f.create(20, 5, 6, "N:");
        f.setText("AB");
        std::string out;
        gxtest::observe_keys([&out] { out += std::to_string(con_cell(20, 5).attr) + " "; });
        f.edit(0, 0, 0, 0);
        out += std::string(f.text()) + "|" + gxtest::row_bytes(5, 20, 22);
        out += "|" + std::to_string(con_cell(20, 5).attr);
        out += current_window == was ? "|current" : "|other";
        out += platform::con_attribute() == 0x07 ? "|colours" : "|changed";
        return out;
    });
    // 112 is 0x70, the active attribute, seen at each of the four keys; afterwards the cell has
    // attribute 7.
    EXPECT_EQ(r.result, "112 112 112 112 AB|AB |7|current|colours") << r.err;
}

TEST(TrimRight, Cases) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The first character is never removed: three blanks become one, not an empty text. Blanks in
    // front and between words stay.
    const Case cases[] = {{"AB  ", "AB"}, {"   ", " "}, {"", ""}, {"A", "A"}, {" A ", " A"}, {"A B", "A B"}};
    for (const Case& c : cases) {
        std::string s = c.in;
        // The text is cut in place, so it needs a writable copy with its own terminator.
        std::vector<char> buf(s.begin(), s.end());
        buf.push_back('\0');
        EXPECT_STREQ(trim_right(buf.data()), c.out) << '"' << c.in << '"';
    }
}

// A prefix of three columns stands before the name: blanks when not selected, the number set right
// in two columns, or a star when a selected entry has the number 0.
TEST_F(Fields, PickEntries) {
    struct Case {
        const char* name;
        std::int16_t selected;
        std::int16_t sequence;
        std::string shown;
    };
    const Case cases[] = {
        {"not selected", 0, 0, "   Runs"},
        {"selected with a number", 1, 3, " 3 Runs"},
        {"selected with a two-digit number", 1, 12, "12 Runs"},
        {"selected without a number", 1, 0, " * Runs"},
    };
    for (const Case& c : cases) {
        platform::con_reset();
        current_window = nullptr;
        PickEntry e;
        e.selected = c.selected;
        e.sequence = c.sequence;
        std::memcpy(e.name, "Runs", 4);
        // The second argument moves the cursor to the next row, which the check of row 2 below
        // confirms.
        print_pick_entry(e, 1);
        EXPECT_EQ(con_row_text(1), c.shown) << c.name;
        EXPECT_EQ(platform::con_where_y(), 2) << c.name;
    }
    // A full name has no terminator: exactly 30 characters are shown.
    platform::con_reset();
    PickEntry full;
    std::memset(full.name, 'N', sizeof full.name);
    // The entry is not selected, so this number must not appear: three blanks are expected before
    // the 30 letters.
    full.sequence = 0x4242;
    print_pick_entry(full, 0);
    EXPECT_EQ(con_row_text(1), "   " + std::string(30, 'N'));
}

}  // namespace

namespace {

// Reads an attribute as two colours and sets it again from them. 0x9F has its top bit set, which
// must survive the split as well.
TEST(CurrentColours, RestoreTheAttribute) {
    for (std::uint8_t attr : {std::uint8_t{0x07}, std::uint8_t{0x1E}, std::uint8_t{0x4E}, std::uint8_t{0x70},
                              std::uint8_t{0x9F}}) {
        platform::con_set_attribute(attr);
        int fg = current_foreground(), bg = current_background();
        // Clears the attribute in between, so that setters without effect could not pass by
        // leaving the old value in place.
        platform::con_set_attribute(0x00);
        platform::con_text_color(fg);
        platform::con_text_background(bg);
        EXPECT_EQ(platform::con_attribute(), attr) << int{attr};
    }
    // Leaves the console in its starting state for the tests that follow.
    platform::con_reset();
}

}  // namespace
