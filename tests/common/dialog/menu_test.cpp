// Hot-key menus, driven by key scripts in a child.

#include "common/dialog/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/gxwindow.h"
#include "common/input/keys.h"
#include "support/keys_script.h"
#include "support/screen_helpers.h"

namespace {

using namespace std::string_literals;
using platform::con_row_text;

// An extended key arrives as two bytes, a zero and then its code. The s suffix keeps that leading
// zero, since a plain character pointer would end the string there and the key would be lost from
// the script.
const std::string kUp = "\0H"s, kDown = "\0P"s, kPgUp = "\0I"s, kPgDn = "\0Q"s, kShiftTab = "\0\x0F"s, kF10 = "\0D"s,
                  kEnter = "\r", kTab = "\t", kEsc = "\x1B";

struct Item {
    char key;
    const char* text;
    int value;
};

// Runs the menu in a window of count + 3 rows; returns its result.
gxtest::Run run_menu(const std::vector<Item>& items, const std::string& keys) {
    return gxtest::run_script(keys, [&items] {
        int count = static_cast<int>(items.size());
        // For two items the height is 5. The death test below opens a window one row lower and
        // ends in an assertion that names count + 3, so this is the least height the menu takes.
        GXwindow w(20, 5, 40, count + 3, 1);
        std::vector<GXmenu> menu(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) menu[i].set(items[i].key, items[i].text, items[i].value);
        // The result leaves the script as text, so the cases compare it with std::to_string of the
        // number they expect.
        return std::to_string(run_hotkey_menu(menu.data(), count));
    });
}

TEST(HotkeyMenu, Cases) {
    const std::vector<Item> two = {{'t', "Team", 84}, {'p', "Pitcher", 80}};
    // Exit carries -1, the same number that Esc and F10 give, so a caller cannot tell the two
    // apart by the result alone.
    const std::vector<Item> gap = {{'t', "Team", 84}, {' ', "", 0}, {'p', "Pitcher", 80}, {'x', "Exit", -1}};
    // The three values differ, so a result of 1 shows that Enter took the first entry even though
    // it is a separator.
    const std::vector<Item> blanks = {{' ', "", 1}, {' ', "", 2}, {' ', "", 3}};
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::string keys;
        int result;
    };
    // The highlight starts on the first item and wraps at both ends. Three times Up in gap goes
    // Team, Exit, Pitcher, Team and gives 84; Tab, Tab, Shift-Tab in two goes Pitcher, Team,
    // Pitcher and gives 80.
    const Case cases[] = {
        {"a hot key", two, "p", 80},
        {"a hot key in upper case", two, "P", 80},
        {"Enter on the first item", two, kEnter, 84},
        {"Up on the first highlights the last", two, kUp + kEnter, 80},
        {"Down on the last highlights the first", two, kDown + kDown + kEnter, 84},
        {"Tab and Shift-Tab", two, kTab + kTab + kShiftTab + kEnter, 80},
        {"Down skips a separator", gap, kDown + kEnter, 80},
        {"Up skips a separator", gap, kUp + kUp + kUp + kEnter, 84},
        {"PgDn goes to the last", gap, kPgDn + kEnter, -1},
        {"PgUp goes to the first", gap, kPgDn + kPgUp + kEnter, 84},
        {"F10 leaves", two, kDown + kF10, -1},
        {"Esc leaves", two, kEsc, -1},
        {"an unknown key is ignored", two, "z" + kDown + kEnter, 80},
        {"a typed blank does nothing", gap, " " + kEnter, 84},
        {"a hot key whose value is -1", gap, "x", -1},
        {"all separators: Up and Down end", blanks, kUp + kDown + kTab + kShiftTab + kEsc, -1},
        {"all separators: Enter on the first", blanks, kDown + kEnter, 1},
    };
    for (const Case& c : cases) {
        gxtest::Run r = run_menu(c.items, c.keys);
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        EXPECT_EQ(r.result, std::to_string(c.result)) << c.name;
    }
}

TEST(HotkeyMenu, EmptyMenuReadsNoKey) {
    // With no items the script holds no key either, so the call has to return -1 by itself.
    gxtest::Run r = gxtest::run_script("", [] { return std::to_string(run_hotkey_menu(nullptr, 0)); });
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.result, "-1");
}

TEST(HotkeyMenu, RowsAndHighlight) {
    gxtest::Run r = gxtest::run_script(kDown + kDown + kEsc, [] {
        GXwindow w(20, 5, 40, 6, 1);
        GXmenu items[3] = {{'T', "Team", 84}, {' ', "", 0}, {'p', "Pitcher", 80}};
        std::string out;
        // The observer runs as a key is read, before that key has its effect. Three keys therefore
        // give three groups: H-- at the start, --H after Down passed the separator, H-- after the
        // second Down wrapped.
        gxtest::observe_keys([&out] {
            // The items start two rows below the window's top row, 5, and so fill rows 7 to 9. Bit
            // 0x08 is the bright bit of a text attribute.
            for (int row = 7; row <= 9; ++row) out += platform::con_cell(20, row).attr & 0x08 ? "H" : "-";
            out += " ";
        });
        run_hotkey_menu(items, 3);
        // This last look comes after the menu has returned and expects no bright row: the menu
        // takes its highlight away on leaving.
        for (int row = 7; row <= 9; ++row) out += platform::con_cell(20, row).attr & 0x08 ? "H" : "-";
        return out + "|" + gxtest::row_bytes(7, 20, 33) + "|" + gxtest::row_bytes(8, 20, 33) + "|" +
               gxtest::row_bytes(9, 20, 33);
    });
    EXPECT_EQ(r.result,
              "H-- --H H-- ---|"
              "  <t>  Team   |"
              "              |"
              "  <p>  Pitcher")
        << r.err;
}

TEST(HotkeyMenu, Items) {
    GXmenu empty;
    EXPECT_EQ(empty.key(), 0);
    EXPECT_EQ(empty.text(), nullptr);
    EXPECT_EQ(empty.value(), -1);
    GXmenu item('t', "Team", 84);
    // The key is held in upper case and matched in either case, while drawing shows it in lower
    // case as <t>.
    EXPECT_EQ(item.key(), 'T');
    EXPECT_EQ(item.match('t'), 84);
    EXPECT_EQ(item.match('T'), 84);
    EXPECT_EQ(item.match('p'), -1);
    item.set('q', "Quit", 7);
    EXPECT_STREQ(item.text(), "Quit");
    EXPECT_EQ(item.match('Q'), 7);
    GXmenu separator(' ', "", 5);
    EXPECT_TRUE(separator.separator());
    // A blank key marks a separator, and match refuses it although the item has a value of its
    // own, 5.
    EXPECT_EQ(separator.match(' '), -1);
}

using MenuItems = gxtest::BlankScreen;

TEST_F(MenuItems, Drawing) {
    GXmenu item('T', "Team", 84);
    // A nonzero argument ends the line after the item and zero leaves the cursor on it. The three
    // calls therefore fill rows 1 to 3, and the cursor stays on row 3.
    item.draw(1);
    GXmenu separator(' ', "ignored", 0);
    separator.draw(1);
    item.draw(0);
    EXPECT_EQ(con_row_text(1), "  <t>  Team");
    EXPECT_EQ(con_row_text(2), "");
    EXPECT_EQ(con_row_text(3), "  <t>  Team");
    EXPECT_EQ(platform::con_where_y(), 3);
}

#ifndef NDEBUG
// This runs without run_script, so it sets up the console and the window globals itself before it
// opens a window.
void menu_in_a_short_window() {
    platform::con_reset();
    screen_output = 1;
    current_window = nullptr;
    GXwindow w(20, 5, 40, 4, 1);
    GXmenu items[2] = {{'a', "A", 1}, {'b', "B", 2}};
    run_hotkey_menu(items, 2);
}

TEST(HotkeyMenuDeath, WindowWithoutRoomForTheItems) {
    // The threadsafe style starts the test program afresh for the child, which then runs only this
    // test up to the death statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is a regular expression, hence the escaped plus sign. The assertion exists only
    // in builds without NDEBUG, as does this test.
    EXPECT_DEATH(menu_in_a_short_window(), "count \\+ 3");
}
#endif

}  // namespace
