// The yes/no and digit questions under key scripts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "support/keys_script.h"
#include "platform/console.h"

namespace {

using namespace std::string_literals;
using gxtest::run_script;

// Asks the yes/no and digit questions under key scripts and checks the answer, the echo on row 1
// and the cursor. The table tests give each case its own scripted run and join what they saw into
// one string. The other two tests take pictures of the complaint box that a wrong key brings up.
// The two prompts differ in what that box does with the key that closes it, so their tables are
// not interchangeable.
struct PromptCase {
    const char* name;
    std::string script;
    int answer;
    std::string echoed;  // row 1 afterwards, as UTF-8
};

TEST(Prompts, YesNo) {
    // A y typed at the complaint box counts as the answer and is not echoed. Enter there only
    // closes the box, so after x a second Enter is needed to mean no.
    const std::vector<PromptCase> cases = {
        {"n", "n", 0, "n"},
        {"N", "N", 0, "N"},
        {"Enter", "\r", 0, ""},
        {"F10", "\0D"s, 0, ""},
        {"Esc", "\x1B", 0, "\u2190"},  // its glyph
        {"y", "y", 1, "y"},
        {"Y", "Y", 1, "Y"},
        {"y at the complaint box", "xy", 1, "x"},
        {"n after the box", "x\rn", 0, "xn"},
        {"Enter after the box", "x\r\r", 0, "x"},
    };
    for (const PromptCase& c : cases) {
        auto run = run_script(c.script, [] {
            set_key_hook(gxtest::context_hook);
            help_context = 5;
            int answer = read_yes_no(1);
            return std::to_string(answer) + "|" + std::to_string(gxtest::context_seen) + "|" +
                   std::to_string(help_context) + "|" + platform::con_row_text(1) + "|" +
                   std::to_string(platform::con_where_x()) + "," + std::to_string(platform::con_where_y());
        });
        EXPECT_EQ(run.exit_code, 0) << c.name << run.err;
        // 27 is the help context during the question and 5 the caller's, restored. 1,2 is column 1
        // of the row below the question.
        EXPECT_EQ(run.result, std::to_string(c.answer) + "|27|5|" + c.echoed + "|1,2")
            << c.name;
    }
}

TEST(Prompts, YesNoComplaintBox) {
    auto run = run_script("xy", [] {
        set_key_hook(gxtest::snapshot_hook);
        return std::to_string(read_yes_no(0));
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "1");
    // One picture shows the question and one the box; y ends both.
    ASSERT_EQ(run.screens.size(), 2u);
    const gxtest::Screen& box = run.screens[1];
    EXPECT_EQ(box.row(7), gxtest::frame_top(20, 40));
    EXPECT_EQ(box.row(8), gxtest::frame_inside(20, 40, "Please answer YES ('y') or NO ('n')..."));
    EXPECT_EQ(box.row(9), gxtest::frame_bottom(20, 40));
    EXPECT_EQ(box.text(50, 23, 25), "Press <Enter> to continue");
}

TEST(Prompts, Digit) {
    // Here the box swallows its key: in x37 the 3 closes the box and 7 is the answer. Enter alone
    // returns 136, which lies outside the digits 0 to 9.
    const std::vector<PromptCase> cases = {
        {"7", "7", 7, "7"},
        {"0", "0", 0, "0"},
        {"9", "9", 9, "9"},
        {"Enter", "\r", 136, ""},
        {"after the box", "x\r3", 3, "x3"},
        {"the box takes a digit", "x37", 7, "x7"},
        {"F10 is no digit", "\0D\r5"s, 5, "5"},
    };
    for (const PromptCase& c : cases) {
        auto run = run_script(c.script, [] {
            int value = read_digit(1);
            return std::to_string(value) + "|" + platform::con_row_text(1) + "|" +
                   std::to_string(platform::con_where_x()) + "," + std::to_string(platform::con_where_y());
        });
        EXPECT_EQ(run.exit_code, 0) << c.name << run.err;
        EXPECT_EQ(run.result, std::to_string(c.answer) + "|" + c.echoed + "|1,2") << c.name;
    }
}

TEST(Prompts, DigitComplaintBox) {
    auto run = run_script("x\r3", [] {
        set_key_hook(gxtest::snapshot_hook);
        return std::to_string(read_digit(0));
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "3");
    // Enter closes the box and the question waits again, hence the third picture.
    ASSERT_EQ(run.screens.size(), 3u);
    EXPECT_EQ(run.screens[1].row(8), gxtest::frame_inside(20, 40, "Please enter a number..."));
    EXPECT_TRUE(run.screens[2].blank()) << "the box closed before the next key";
}

}  // namespace
