// Counts and decimals as text, and their columns in a window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/screen/numbers.h"
#include "common/screen/window.h"
#include "platform/console.h"

namespace {

TEST(Numbers, FormatCount) {
    // Zero is shown as two dots. INT32_MIN is included because its positive counterpart does not
    // fit in 32 bits, so negating it first would not give its digits.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, ".."},
        {12, "12"},
        {1, "1"},
        {2147483647, "2147483647"},
        {-5, "-5"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(std::string(format_count(count)), text) << count;
        EXPECT_EQ(format_count_new(count), text) << count;
    }
}

TEST(Numbers, FormatCountReusesItsBuffer) {
    // Both calls return the same address, so the first text is overwritten by the second. Callers
    // have to copy or print a result before formatting the next.
    const char* first = format_count(12);
    const char* second = format_count(345);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(first), "345");
}

TEST(Numbers, FormatDecimal) {
    struct Case {
        float value;
        int decimals;
        std::string text;
    };
    // With three decimals a value below 1 shows a blank for its leading 0, which keeps the text
    // five characters wide. Negative values give five dashes whatever their size, and very large
    // ones are written out in full.
    const std::vector<Case> cases = {
        {0.3f, 3, " .300"},
        {0.0f, 3, " .000"},
        {1.25f, 2, "1.25"},
        {0.5f, 2, "0.50"},  // only three decimals lose the leading 0
        {1.0f, 3, "1.000"},
        {-0.5f, 3, "-----"},
        {-1234.0f, 1, "-----"},
        {12.5f, 0, "12"},
        {1e20f, 3, "100000002004087734272.000"},
        {3.4028235e38f, 1, "340282346638528859811704183484516925440.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_decimal(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(Numbers, Columns) {
    platform::con_reset();
    screen_output = 1;
    current_window = nullptr;
    WINDOW* w = open_window(1, 1, 80, 3, 0);
    // Each column is right-aligned to its width and followed by one blank: 0.3 in width 6 gives "
    // .300 ", and 0 in width 4 gives "  .. ".
    print_decimal_column(0.3f, 3, 6);
    print_count_column(0, 4);
    print_count_column(123, 4);
    print_decimal_column(-2.0f, 3, 3);  // wider than the column: all of it
    // The bar makes the blank after the last column visible, since the row text drops trailing
    // blanks.
    print_window(0, "|");
    EXPECT_EQ(platform::con_row_text(1), "  .300   ..  123 ----- |");
    close_window(w);
}

TEST(Numbers, IsAlphanumeric) {
    // The single punctuation marks are the direct neighbours of the ranges 0-9, A-Z and a-z, so a
    // bound that is off by one fails here. An empty text counts as alphanumeric, and bytes above
    // 0x7F do not.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 1}, {"A1", 1}, {"zZ09", 1}, {"A-", 0}, {"A B", 0}, {"\x81", 0}, {"\xC3\xA9", 0}, {"@", 0}, {"[", 0},
        {"`", 0}, {"{", 0}, {"/", 0}, {":", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(is_alphanumeric(text.c_str()), expected) << text;
}

}  // namespace
