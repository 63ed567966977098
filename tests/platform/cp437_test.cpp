/*
 * Checks the code page 437 conversions in two ways: a table of sample bytes compared in both
 * output forms, and a sweep over all 256 byte values that rules out control characters.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, GlyphTable) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
        const char* utf8;
    };
    const Case cases[] = {
        {0xC9, 0x2554, "\u2554"}, {0xCD, 0x2550, "\u2550"}, {0xBB, 0x2557, "\u2557"},
        {0xBA, 0x2551, "\u2551"}, {0xC8, 0x255A, "\u255A"}, {0xBC, 0x255D, "\u255D"},
        {0xC4, 0x2500, "\u2500"}, {0xB3, 0x2502, "\u2502"}, {249, 0x2219, "\u2219"},
        {254, 0x25A0, "\u25A0"},  {27, 0x2190, "\u2190"},   {0, 0x20, " "},
        {255, 0xA0, "\u00A0"},    {'A', 'A', "A"},          {0x81, 0xFC, "\u00FC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::cp437_to_unicode(c.byte), c.glyph) << int(c.byte);
        EXPECT_EQ(platform::cp437_to_utf8(c.byte), c.utf8) << int(c.byte);
    }
}

TEST(Cp437, NoByteMapsToAControlCharacter) {
    // The counter is an int because a std::uint8_t wraps from 255 to 0, so the loop would not end.
    for (int b = 0; b < 256; ++b) {
        char32_t g = platform::cp437_to_unicode(static_cast<std::uint8_t>(b));
        EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << b;
    }
}

}  // namespace
