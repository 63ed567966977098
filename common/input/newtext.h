// New zero-terminated copies of texts, for routines whose results the
// caller frees with delete[].
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// A new buffer of `size` bytes (at least the text and its terminator when
// `size` is 0), zero-filled, holding as much of the text as fits before
// the last byte.
inline char* new_text(std::string_view text, std::size_t size = 0) {
    if (size == 0) size = text.size() + 1;
    char* out = new char[size]();
    if (!text.empty()) std::memcpy(out, text.data(), std::min(text.size(), size - 1));
    return out;
}
