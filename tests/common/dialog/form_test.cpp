// The form loop over arrays of fields, driven by key scripts in a child.

#include "common/dialog/form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog/gxwindow.h"
#include "common/input/keys.h"
#include "support/keys_script.h"
#include "support/screen_helpers.h"

namespace {

using namespace std::string_literals;

// Runs the field-editing loop on small forms and checks which field was current at each key, what
// the loop returned and what the fields hold afterwards. run_form builds the fields, replays a key
// script and packs all this into one string for the table of cases. The other tests cover the
// callback's arguments, ranges, pointer arrays and clearing. The s suffix matters for extended
// keys: they begin with a zero byte, where a plain literal would end and give an empty string.
const std::string kUp = "\0H"s, kDown = "\0P"s, kShiftTab = "\0\x0F"s, kF10 = "\0D"s, kF2 = "\0<"s, kF3 = "\0="s,
                  kF9 = "\0C"s, kEnter = "\r", kTab = "\t", kEsc = "\x1B";

constexpr int kFirstRow = 5;  // field i stands on row kFirstRow + i

// pick_callback leaves its arguments here. The test reads them inside the script lambda, because
// the form runs there and only the returned string comes back.
std::int16_t pick_words[4];

std::unique_ptr<char[]> pick_callback(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d) {
    pick_words[0] = a;
    pick_words[1] = b;
    pick_words[2] = c;
    pick_words[3] = d;
    // Seven bytes are the six letters and the closing zero, without which the text would not end
    // as a C string.
    auto text = std::make_unique<char[]>(7);
    std::memcpy(text.get(), "PICKED", 7);
    return text;
}

// A null result stands for empty text: in the case that uses it, the field loses its old b.
std::unique_ptr<char[]> empty_callback(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return nullptr; }

struct Form {
    int count;
    int picker_field;  // the field with picker mode 1, -1 for none
    // 0 moves to the next field, 1 picks on a field with picker mode and moves on from others, and
    // 2 leaves Enter without effect.
    int enter_mode;
    FieldPicker pick;
};

// Runs the form over fields holding "a", "b", ...; returns
// "visited|return|values" with the fields visited as their indexes.
gxtest::Run run_form(const Form& form, const std::string& keys) {
    return gxtest::run_script(keys, [&form] {
        std::vector<AMfield> fields(static_cast<std::size_t>(form.count));
        for (int i = 0; i < form.count; ++i) {
            fields[static_cast<std::size_t>(i)].create(20, kFirstRow + i, 6, "F:");
            fields[static_cast<std::size_t>(i)].setText(std::string(1, static_cast<char>('a' + i)).c_str());
            fields[static_cast<std::size_t>(i)].setPickerMode(i == form.picker_field ? 1 : 0);
        }
        std::string visited;
        gxtest::observe_keys([&visited] {
            // The field being edited owns the current window, so the row gives the index: row 7 is
            // field 2. Staying on a field repeats its digit with the next key.
            if (current_window) visited += std::to_string(current_window->y - kFirstRow);
        });
        // 7 to 10 are the words for the picker. The result is the field count in each table case,
        // even when F10 leaves from field 0.
        std::int16_t r = edit_fields(fields.data(), form.count, form.enter_mode, form.pick, 7, 8, 9, 10);
        std::string values;
        for (AMfield& f : fields) values += std::string(f.text()) + ",";
        return visited + "|" + std::to_string(r) + "|" + values;
    });
}

TEST(FormLoop, Cases) {
    struct Case {
        const char* name;
        Form form;
        std::string keys;
        std::string result;
    };
    // The two-field form ends when Tab, Enter or Down moves past its last field. The longer ones
    // stay on the last field, so their scripts need Esc or F10 to finish.
    const Form two{2, -1, 0, nullptr}, three{3, -1, 0, nullptr}, five{5, -1, 0, nullptr};
    // Each key adds one index. For F3, Tab is read on field 0, F3 on field 1 and Esc still on
    // field 1, which gives 011, with only b cleared.
    const Case cases[] = {
        {"two fields left by Tab", two, kTab + kTab, "01|2|a,b,"},
        {"two fields left by Enter in mode 0", two, kEnter + kEnter, "01|2|a,b,"},
        {"two fields left by Down", two, kDown + kDown, "01|2|a,b,"},
        {"five fields stay on the last", five, kTab + kTab + kTab + kTab + kTab + kEnter + kF10, "0123444|5|"
                                                                                                 "a,b,c,d,e,"},
        {"three fields stay on the last", three, kTab + kTab + kTab + kEsc, "0122|3|a,b,c,"},
        {"Up on the first stays", two, kUp + kTab + kTab, "001|2|a,b,"},
        {"Shift-Tab goes back", three, kTab + kShiftTab + kEsc, "010|3|a,b,c,"},
        {"Up goes back", three, kTab + kTab + kUp + kF10, "0121|3|a,b,c,"},
        {"F10 leaves at once", five, kF10, "0|5|a,b,c,d,e,"},
        {"typed values are kept", two, "X" + kTab + "Y" + kTab, "0011|2|X,Y,"},
        {"F2 clears all and returns to the first", three, kTab + kTab + kF2 + kEsc, "0120|3|,,,"},
        {"F3 clears one", three, kTab + kF3 + kEsc, "011|3|a,,c,"},
        {"Enter in another mode does nothing", Form{2, -1, 2, nullptr}, kEnter + kEsc, "00|2|a,b,"},
        {"F9 with picker mode and a callback fills", Form{2, 1, 0, pick_callback}, kTab + kF9 + kEsc,
         "011|2|a,PICKED,"},
        {"a callback with no text empties", Form{2, 1, 0, empty_callback}, kTab + kF9 + kEsc, "011|2|a,,"},
        {"F9 without a callback does nothing", Form{2, 1, 0, nullptr}, kTab + kF9 + kEsc, "011|2|a,b,"},
        {"F9 on a field without picker mode does nothing", Form{2, 1, 0, pick_callback}, kF9 + kEsc, "00|2|a,b,"},
        {"Enter mode 1 picks", Form{2, 1, 1, pick_callback}, kEnter + kEnter + kEsc, "011|2|a,PICKED,"},
        {"Enter mode 1 moves on from a plain field", Form{2, -1, 1, pick_callback}, kEnter + kEnter, "01|2|a,b,"},
        {"Enter mode 1 F9 on a plain field does nothing", Form{2, -1, 1, pick_callback}, kF9 + kEsc, "00|2|a,b,"},
    };
    for (const Case& c : cases) {
        gxtest::Run r = run_form(c.form, c.keys);
        EXPECT_EQ(r.exit_code, 0) << c.name << r.err;
        EXPECT_EQ(r.result, c.result) << c.name;
    }
}

TEST(FormLoop, PickCallbackGetsTheFourWords) {
    gxtest::Run r = gxtest::run_script(kF9 + kEsc, [] {
        AMfield f(20, 5, 6, "F:", 1);
        edit_fields(&f, 1, 0, pick_callback, 7, 8, 9, 10);
        return std::to_string(pick_words[0]) + std::to_string(pick_words[1]) + std::to_string(pick_words[2]) +
               std::to_string(pick_words[3]) + f.text();
    });
    EXPECT_EQ(r.result, "78910PICKED") << r.err;
}

TEST(FormLoop, RangesAndPointerArrays) {
    // A range edits only its fields; pointer arrays and screen fields serve
    // the same loop.
    gxtest::Run r = gxtest::run_script("X" + kTab + "Y" + kTab + "Z" + kTab, [] {
        GXwindow w(10, 10, 40, 5, 1);
        SCfield fields[3] = {{10, 1, 4, "A:", 0}, {10, 2, 4, "B:", 0}, {10, 3, 4, "C:", 0}};
        // Both bounds count: X goes to field 1 and Y to field 2, and the result 3 is the last
        // index plus one.
        std::int16_t range = edit_field_range(fields, 1, 2, 0, nullptr);
        AMfield* ptrs[2] = {&fields[0], &fields[2]};
        // With a count of 1 the second pointer is not used, so Z lands in field 0 and field 2
        // keeps Y.
        std::int16_t ptr = edit_field_ptrs(ptrs, 1, 0, nullptr);
        return std::to_string(range) + std::to_string(ptr) + fields[0].text() + fields[1].text() + fields[2].text();
    });
    EXPECT_EQ(r.result, "31ZXY") << r.err;
}

TEST(FormLoop, ClearingArrays) {
    // There is no scripted run here, so the test itself resets the console and drops a window
    // pointer that an earlier test may have left.
    platform::con_reset();
    current_window = nullptr;
    AMfield am[3] = {{20, 5, 4, "A:", 0}, {20, 6, 4, "B:", 0}, {20, 7, 4, "C:", 0}};
    for (AMfield& f : am) f.setText("v");
    EXPECT_EQ(clear_field_range(am, 1, 2), 3);
    EXPECT_STREQ(am[0].text(), "v");
    EXPECT_STREQ(am[1].text(), "");
    EXPECT_EQ(clear_fields(am, 3), 3);
    EXPECT_STREQ(am[0].text(), "");

    // The pointers run against the array order, so index 0 clears am[2]. am[1] is in no slot and
    // keeps its w.
    AMfield* ptrs[2] = {&am[2], &am[0]};
    for (AMfield& f : am) f.setText("w");
    EXPECT_EQ(clear_field_ptr_range(ptrs, 0, 0), 1);
    EXPECT_STREQ(am[2].text(), "");
    EXPECT_STREQ(am[0].text(), "w");
    EXPECT_EQ(clear_field_ptrs(ptrs, 2), 2);
    EXPECT_STREQ(am[0].text(), "");
    EXPECT_STREQ(am[1].text(), "w");

    GXfield plain[2];
    plain[0].create(20, 10, 4, "P:");
    plain[1].create(20, 11, 4, "Q:");
    plain[0].setText("p");
    plain[1].setText("q");
    // Set beforehand so that the last check can show that clearing resets the mark too.
    plain[1].marked = 1;
    EXPECT_EQ(clear_gxfield_range(plain, 0, 1), 2);
    EXPECT_STREQ(plain[0].text(), "");
    EXPECT_STREQ(plain[1].text(), "");
    EXPECT_EQ(plain[1].marked, 0);
}

}  // namespace
