/*
 * Checks that parse_int skips leading blanks, takes a sign only directly before its digits, stops
 * at the first other character, clamps to the signed 16-bit range and gives 0 without a number.
 */
#include "common/input/parseint.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    int expected;
};

TEST(ParseInt, LeadingNumberSignAndClamp) {
    const Case cases[] = {
        {" -12x", -12}, {"+7", 7},        {"abc", 0},         {"", 0},
        {"99999", 32767}, {"-99999", -32768}, {"32767", 32767}, {"-32768", -32768},
        {"\t 42 7", 42},  {"- 5", 0},         {"0012", 12},      {"123456789012345", 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_int(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(parse_int(nullptr), 0);
}

}  // namespace
