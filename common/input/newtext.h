// New zero-terminated copies of texts in buffers of a given size, for
// routines that hand an owned buffer on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// A new buffer of `size` bytes (at least the text and its terminator when
// `size` is 0), zero-filled, holding as much of the text as fits before
// the last byte.
inline std::unique_ptr<char[]> new_text(std::string_view text, std::size_t size = 0) {
    if (size == 0) size = text.size() + 1;
    auto out = std::make_unique<char[]>(size);
    if (!text.empty()) std::memcpy(out.get(), text.data(), std::min(text.size(), size - 1));
    return out;
}
