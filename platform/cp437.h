// Code page 437 glyphs as Unicode.  Every byte has a visible glyph: the
// control range shows the DOS symbols, 0 and 255 show as blanks.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

char32_t cp437_to_unicode(std::uint8_t byte);
// UTF-8 form of the glyph (1..3 bytes).
std::string cp437_to_utf8(std::uint8_t byte);

}  // namespace platform
