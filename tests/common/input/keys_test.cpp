// Key codes through map_key and read_key, help on F1 and the hint for keys
// without use, fed as key scripts to a child process.

#include "common/input/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/screen/window.h"
#include "support/keys_script.h"
#include "platform/console.h"

namespace {

using namespace std::string_literals;
using gxtest::frame_bottom;
using gxtest::frame_inside;
using gxtest::frame_top;
using gxtest::run_script;

// Keeps the key's bytes as a std::string because extended keys start with a zero byte, which a
// plain character pointer would take as the end of the text. For the same reason the two-byte
// cases need the s suffix on their literals. The two expected codes differ only for small letters:
// read_key turns 'a' into 'A', the hook does not.
struct KeyCase {
    const char* name;
    std::string bytes;
    int hooked;  // key_hook / map_key
    int read;    // read_key
};

const std::vector<KeyCase>& key_cases() {
    // An extended key is a zero byte and then a scan byte: "\0H" gives 130. A code does not name
    // one key, though, since the typed byte 0x82 is 130 as well, the same as Up.
    static const std::vector<KeyCase> cases = {
        {"F10", "\0D"s, 129, 129},       {"Up", "\0H"s, 130, 130},         {"Down", "\0P"s, 131, 131},
        {"Left", "\0K"s, 132, 132},      {"Right", "\0M"s, 133, 133},      {"PgUp", "\0I"s, 134, 134},
        {"PgDn", "\0Q"s, 135, 135},      {"Enter", "\r", 136, 136},        {"Ins", "\0R"s, 137, 137},
        {"Del", "\0S"s, 138, 138},       {"End", "\0O"s, 139, 139},        {"Home", "\0G"s, 140, 140},
        {"F2", "\0<"s, 142, 142},        {"F3", "\0="s, 143, 143},         {"F4", "\0>"s, 144, 144},
        {"F5", "\0?"s, 145, 145},        {"F6", "\0@"s, 146, 146},         {"F7", "\0A"s, 147, 147},
        {"F8", "\0B"s, 148, 148},        {"F9", "\0C"s, 149, 149},         {"Backspace", "\b", 151, 151},
        {"Esc", "\x1B", 152, 152},       {"Tab", "\t", 153, 153},          {"Shift-Tab", "\0\x0F"s, 154, 154},
        {"small letter", "a", 'a', 'A'}, {"capital letter", "Q", 'Q', 'Q'}, {"last small letter", "z", 'z', 'Z'},
        {"digit", "7", '7', '7'},        {"brace", "{", '{', '{'},          {"byte above 127", "\x82", 130, 130},
        {"byte 225", "\xE1", 225, 225},
    };
    return cases;
}

// Reads one key per case with `reader`, all from one script.
std::vector<int> read_all_cases(std::int16_t (*reader)(int)) {
    std::string script;
    // The table order is the script order, and the callers match codes to cases by index, so one
    // key taken too many or too few shifts every later result.
    for (const KeyCase& c : key_cases()) script += c.bytes;
    auto run = run_script(script, [reader] {
        std::string out;
        // The blank after each number, the last one included, is what the loop below splits on.
        for (std::size_t i = 0; i < key_cases().size(); ++i) out += std::to_string(reader(0)) + " ";
        return out;
    });
    std::vector<int> codes;
    std::size_t pos = 0;
    // While pos is inside the result there is still a blank ahead, so the search succeeds. An
    // empty result skips the loop and gives no codes, which the size checks of the calling test
    // report.
    while (pos < run.result.size()) {
        std::size_t end = run.result.find(' ', pos);
        codes.push_back(std::stoi(run.result.substr(pos, end - pos)));
        pos = end + 1;
    }
    // An ASSERT macro returns without a value and would not compile here, since this function
    // returns a vector. The codes go back even if the child failed.
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return codes;
}

TEST(Keys, CodesThroughTheHookAndReadKey) {
    std::vector<int> hooked = read_all_cases([](int echo) { return key_hook(echo); });
    std::vector<int> read = read_all_cases(read_key);
    // Both sizes must hold before the loop below indexes the two vectors by case number.
    ASSERT_EQ(hooked.size(), key_cases().size());
    ASSERT_EQ(read.size(), key_cases().size());
    for (std::size_t i = 0; i < key_cases().size(); ++i) {
        EXPECT_EQ(hooked[i], key_cases()[i].hooked) << key_cases()[i].name;
        EXPECT_EQ(read[i], key_cases()[i].read) << key_cases()[i].name;
    }
}

// Every extended scan byte: the table's keys give their codes, F1 and the
// keys without use open a window that one Enter closes, then "z" is read.
TEST(Keys, EveryExtendedKeyGivesACodeOrTheHint) {
    // Indexed by scan byte; 0 stands for a key without a code of its own, which works because no
    // case expects code 0.
    std::vector<int> table(256, 0);
    // Only the two-byte cases with a leading zero are extended keys, so typed bytes stay out of
    // the table. The cast keeps the index from going negative where char is signed.
    for (const KeyCase& c : key_cases())
        if (c.bytes.size() == 2 && c.bytes[0] == 0) table[static_cast<std::uint8_t>(c.bytes[1])] = c.read;
    std::string script;
    for (int scan = 1; scan < 256; ++scan) {
        script += '\0';
        script += static_cast<char>(scan);
        // Scan 72 ('H') has 130 in the table and gets no further bytes. Scan 59 (';', F1) has 0,
        // so Enter closes its window and "z" makes read_key return 'Z'. Without these two bytes
        // the window would eat the next key of the script.
        if (!table[scan]) script += "\rz";
    }
    auto run = run_script(script, [] {
        std::string out;
        // One read for each scan byte, windows included: the Enter is used up inside read_key, so
        // 255 calls empty the script.
        for (int scan = 1; scan < 256; ++scan) out += std::to_string(read_key(0)) + " ";
        return out;
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::size_t pos = 0;
    for (int scan = 1; scan < 256; ++scan) {
        std::size_t end = run.result.find(' ', pos);
        // Stops the test if the child gave fewer numbers than expected; otherwise pos would wrap
        // to 0 and the first codes would be compared again.
        ASSERT_NE(end, std::string::npos);
        int code = std::stoi(run.result.substr(pos, end - pos));
        pos = end + 1;
        EXPECT_EQ(code, table[scan] ? table[scan] : 'Z') << "scan " << scan;
        // 141 and 150 are the two gaps in the table's run of codes from 129 to 154, and no scan
        // byte may produce them.
        EXPECT_NE(code, 141) << "scan " << scan;
        EXPECT_NE(code, 150) << "scan " << scan;
    }
}

// help_context is 0 in the child; these run with 42 to see it restored.
struct HelpCase {
    const char* name;
    std::string script;
    // The code of the letter typed after the window closes, which read_key returns in place of the
    // help key.
    int expected;
    std::vector<std::string> lines;  // the help window's first rows
};

TEST(Keys, HelpAndHintWindows) {
    const std::vector<std::string> hint = {
        "That key is not used in this",
        "Korvanel Baseball (TM) product",
        "Please refer to the documentation",
        "for more information",
        "Hint: <F10> and <ESC> can often be used",
        "  screens and forms.  If you're stuck,",
        "  try <F10> first.",
    };
    // Each script has three keys: the one that opens the window, Enter to close it, and a small
    // letter that comes back as a capital.
    const std::vector<HelpCase> cases = {
        {"F1", "\0;\rq"s, 'Q', {"Sorry, no help available"}},
        {"Alt-X", "\0-\rb"s, 'B', hint},
        {"F11", "\0\x85\rb"s, 'B', hint},
    };
    for (const HelpCase& c : cases) {
        auto run = run_script(c.script, [] {
            // The hook leaves one screen for each of the three keys, which is where the count of 3
            // below comes from.
            set_key_hook(gxtest::snapshot_hook);
            help_context = 42;
            int k = read_key(0);
            return std::to_string(k) + " " + std::to_string(help_context);
        });
        ASSERT_EQ(run.exit_code, 0) << c.name << run.err;
        EXPECT_EQ(run.result, std::to_string(c.expected) + " 42") << c.name;
        // Screens: before the key, in the help window, after it.
        ASSERT_EQ(run.screens.size(), 3u) << c.name;
        EXPECT_TRUE(run.screens[0].blank()) << c.name;
        const gxtest::Screen& help = run.screens[1];
        EXPECT_EQ(help.row(4), frame_top(10, 60)) << c.name;
        // Checks all 17 rows inside the frame, 5 to 21. Rows past the expected lines must be
        // empty, so leftover text fails the test too.
        for (int i = 0; i < 17; ++i) {
            std::string text = i < static_cast<int>(c.lines.size()) ? c.lines[static_cast<std::size_t>(i)] : "";
            EXPECT_EQ(help.row(5 + i), frame_inside(10, 60, text)) << c.name << " row " << 5 + i;
        }
        // 25 is the length of the expected prompt.
        EXPECT_EQ(help.text(50, 23, 25), "Press <Enter> to continue") << c.name;
        EXPECT_TRUE(run.screens[2].blank()) << c.name << ": the help window closed";
    }
}

TEST(Keys, HelpShowsNothingWhileTheScreenIsOff) {
    // The script has no Enter after F1 or Alt-X. A wait inside the help would take the q or the r,
    // and the reads would no longer give 81 ('Q') and 82 ('R').
    auto run = run_script("\0;q\0-r"s, [] {
        screen_output = 0;
        int a = read_key(0);
        int b = read_key(0);
        return std::to_string(a) + " " + std::to_string(b);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "81 82") << "no wait inside help: the next key is the answer";
}

// The key after F1 goes through the installed hook, not map_key itself.
std::int16_t digits_to_letters(int echo) {
    std::int16_t k = map_key(echo);
    return k >= '0' && k <= '9' ? static_cast<std::int16_t>(k - '0' + 'a') : k;
}

TEST(Keys, AfterHelpTheNextKeyComesThroughTheHook) {
    auto run = run_script("\0;\r2\0;\r3"s, [] {
        set_key_hook(digits_to_letters);
        // map_key only reports the F1, and resolve_key_requests then shows the help and fetches
        // the next key through the hook, so '2' arrives as 'c'. read_key does both steps and also
        // capitalizes, so '3' arrives as 'D'.
        int through_map = resolve_key_requests(map_key(0), 0);
        int through_read = read_key(0);
        return std::to_string(through_map) + " " + std::to_string(through_read);
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, std::to_string('c') + " " + std::to_string('D'));
}

// The decoder opens no window: F1, Alt-X and keys without use come back
// as request codes (no typed byte has one), and no key after them is read.
TEST(Keys, TheDecoderGivesRequestCodesAndShowsNothing) {
    auto run = run_script("\0;\0-\0\x85\0\x01q"s, [] {
        std::string out;
        // Four calls for four extended keys, with no Enter in the script: a window opened here
        // would take a later key and change the numbers.
        for (int i = 0; i < 4; ++i) out += std::to_string(map_key(0)) + " ";
        // 25 line feeds and nothing else are the text of 25 empty rows.
        out += platform::con_screen_text() == std::string(25, '\n') ? "blank " : "drawn ";
        out += std::to_string(read_key(0));
        return out;
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, std::to_string(KEY_HELP_REQUEST) + " " + std::to_string(KEY_ALT_X) + " " +
                              std::to_string(KEY_NO_USE) + " " + std::to_string(KEY_NO_USE) + " blank 81");
    // Starts at 1 because a zero byte leads an extended key and is no typed character. If a typed
    // byte shared a request code, typing it would bring up help or the hint.
    for (int byte = 1; byte < 256; ++byte) {
        EXPECT_NE(plain_key_code(byte), KEY_HELP_REQUEST) << byte;
        EXPECT_NE(plain_key_code(byte), KEY_ALT_X) << byte;
        EXPECT_NE(plain_key_code(byte), KEY_NO_USE) << byte;
    }
}

TEST(Keys, EchoWritesAtTheCursorWhileTheScreenIsOn) {
    // The echo shows the byte as typed, not the code returned: read_key gives 66 ('B') for b, yet
    // the row reads "ab". The final column of 1 shows that Enter moved the cursor back and that d,
    // read without echo, did not move it on.
    auto run = run_script("ab\0Hc\rd"s, [] {
        std::string out;
        out += std::to_string(read_raw_key(1)) + " ";
        out += std::to_string(read_key(1)) + " ";
        out += std::to_string(read_key(1)) + " ";  // Up: neither byte shows
        screen_output = 0;
        out += std::to_string(read_key(1)) + " ";  // c, hidden
        screen_output = 1;
        out += std::to_string(read_key(1)) + " ";  // Enter: column 1
        out += std::to_string(read_key(0)) + "|";  // d, no echo
        out += platform::con_row_text(1) + "|" + std::to_string(platform::con_where_x());
        return out;
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "97 66 130 67 136 68|ab|1");
}

TEST(Keys, WaitingTestSeesOnlyMarkedKeys) {
    // The 0xFF byte marks the key after it as already waiting and is not itself returned as a key,
    // so only the test before b says yes. The literal is split because b and c are hex digits and
    // would otherwise be read as part of the escape.
    auto run = run_script("a\xFF" "b" "c"s, [] {
        std::string out;
        out += key_waiting() ? "y" : "n";
        read_key(0);
        out += key_waiting() ? "y" : "n";
        read_key(0);
        out += key_waiting() ? "y" : "n";
        return out;
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "nyn");
}

TEST(Keys, EndedScriptExits250) {
    // The script holds one key for two reads. The second read ends the child with code 250 and a
    // message on its error output, so the lambda does not get to its return.
    auto run = run_script("a", [] {
        read_key(0);
        read_key(0);
        return std::string("not reached");
    });
    EXPECT_EQ(run.exit_code, 250);
    EXPECT_NE(run.err.find("key input ended"), std::string::npos);
}

}  // namespace
