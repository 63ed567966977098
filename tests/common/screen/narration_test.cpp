// The narration printers: screen, message delay and script.

#include "common/screen/narration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen/envflags.h"
#include "common/screen/window.h"
#include "platform/clock.h"
#include "platform/console.h"

namespace {

// Names the printer a table row exercises; `call` below turns it into the actual function call.
enum class Call { narration, nodelay, cont, script_only };

struct Case {
    const char* name;
    Call call;
    int newline;
    // Stored into byte 1 of the options, which decides whether text also goes to the script.
    bool script_flag;
    std::int16_t delay;
    bool screen;
    std::string rows[2];     // rows 1 and 2 of the screen
    std::string script;      // bytes written to the script
    // Measured as a difference on the virtual clock, since the clock runs on from one case to the
    // next.
    std::uint64_t waited;    // virtual ms
};

// The text is passed as an argument to "%s", so a percent sign in it would be printed and not
// taken as a format.
void call(Call c, int newline, const char* text) {
    switch (c) {
    case Call::narration: print_narration(newline, "%s", text); break;
    case Call::nodelay: print_narration_nodelay(newline, "%s", text); break;
    case Call::cont: print_narration_cont(newline, "%s", text); break;
    case Call::script_only: print_script_only(newline, "%s", text); break;
    }
}

// The printers work from globals: the screen switch, the current window, the script stream and the
// options. The fixture sets all four before a test so that results do not depend on the order of
// tests.
class Narration : public ::testing::Test {
protected:
    void SetUp() override {
        platform::con_reset();
        screen_output = 1;
        current_window = nullptr;
        script_file = std::tmpfile();
        envflags = &flags;
    }
    void TearDown() override {
        // The stream may be null here, and `fclose` must not be given a null pointer.
        if (script_file) std::fclose(script_file);
        script_file = nullptr;
        // `envflags` points into the fixture object, which is destroyed after the test, so the
        // global must not keep that address.
        envflags = nullptr;
        screen_output = 1;
    }
    // Returns the whole script from its first byte. Reading runs to the end of the file, so a
    // later write would be appended after the text already there.
    std::string script_text() {
        std::fflush(script_file);
        std::rewind(script_file);
        std::string s;
        // An int, so that EOF stays distinct from the byte 0xFF.
        int c;
        while ((c = std::fgetc(script_file)) != EOF) s += static_cast<char>(c);
        return s;
    }
    ENVFLAGS flags;
};

TEST_F(Narration, Printers) {
    // The rows show that the three outputs are independent: with the screen off the script is
    // still written and the delay still waited. The leading "..." of the continued form appears on
    // the screen but not in the script.
    const Case cases[] = {
        {"cont with newline", Call::cont, 1, true, 250, true, {"...and he's in there", ""},
         "and he's in there\n", 250},
        {"narration, screen off", Call::narration, 1, true, 250, false, {"", ""}, "and he's in there\n", 250},
        {"nodelay", Call::nodelay, 0, true, 250, true, {"and he's in there", ""}, "and he's in there", 0},
        {"script only", Call::script_only, 1, true, 250, true, {"", ""}, "and he's in there\n", 0},
        {"script flag off", Call::narration, 1, false, 100, true, {"and he's in there", ""}, "", 100},
        {"delay 0", Call::narration, 0, false, 0, true, {"and he's in there", ""}, "", 0},
        {"delay negative", Call::narration, 0, false, -5, true, {"and he's in there", ""}, "", 0},
    };
    for (const Case& c : cases) {
        // Each row needs a blank screen and an empty script. TearDown comes first because the
        // fixture has already opened a stream that would otherwise be left open.
        TearDown();
        SetUp();
        flags.bytes[1] = c.script_flag ? 1 : 0;
        flags.set_message_delay(c.delay);
        screen_output = c.screen ? 1 : 0;
        std::uint64_t start = platform::clock_virtual_ms();
        call(c.call, c.newline, "and he's in there");
        EXPECT_EQ(platform::con_row_text(1), c.rows[0]) << c.name;
        EXPECT_EQ(platform::con_row_text(2), c.rows[1]) << c.name;
        EXPECT_EQ(script_text(), c.script) << c.name;
        EXPECT_EQ(platform::clock_virtual_ms() - start, c.waited) << c.name;
    }
}

TEST_F(Narration, TwoCallsMakeOneScriptLine) {
    flags.bytes[1] = 1;
    // No newline yet, so the second call continues on the same row and in the same script line.
    print_narration(0, "Ball one, ");
    print_narration(1, "count %d-%d", 1, 0);
    EXPECT_EQ(script_text(), "Ball one, count 1-0\n");
    EXPECT_EQ(platform::con_row_text(1), "Ball one, count 1-0");
    EXPECT_EQ(platform::con_where_y(), 2);
}

TEST_F(Narration, LongLinesWrapOnScreenAndStayWholeInTheScript) {
    flags.bytes[1] = 1;
    flags.set_message_delay(0);
    WINDOW* w = open_window(3, 2, 70, 10, 1);
    std::string text(300, 'n');
    text.back() = 'E';
    print_narration(1, "%s", text.c_str());
    // Flushed per call: readable while the stream is still open.
    EXPECT_EQ(script_text(), text + "\n");
    // The window's inside starts at column 3, row 2 and is 70 wide. 300 characters fill four rows
    // and 20 cells of the fifth, so the final 'E' is at column 3 + 20 - 1 = 22, row 2 + 4 = 6.
    EXPECT_EQ(platform::con_cell(3 + 300 % 70 - 1, 2 + 300 / 70).ch, 'E');
    close_window(w);
}

TEST_F(Narration, NoOptionsMeansNoDelayAndNoScript) {
    // The script stream stays open here, so the empty script comes from the missing options alone.
    envflags = nullptr;
    std::uint64_t start = platform::clock_virtual_ms();
    print_narration(1, "quiet");
    EXPECT_EQ(script_text(), "");
    EXPECT_EQ(platform::clock_virtual_ms(), start);
    EXPECT_EQ(platform::con_row_text(1), "quiet");
}

TEST_F(Narration, ScriptFlagWithoutAStreamWritesNothing) {
    std::fclose(script_file);
    script_file = nullptr;
    flags.bytes[1] = 1;
    print_narration(1, "no stream");
    // With no stream this printer has nowhere to write; row 1 must still hold just the earlier
    // text.
    print_script_only(1, "none");
    EXPECT_EQ(platform::con_row_text(1), "no stream");
    script_file = std::tmpfile();
}

}  // namespace
