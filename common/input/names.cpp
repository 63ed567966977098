/*
 * Tests a text against the length limit of its kind and a fixed ASCII character set, and
 * separately makes texts of any content printable.
 */
#include "common/input/names.h"

std::size_t name_max_length(NameKind kind) {
    switch (kind) {
    case NameKind::name: return 8;
    case NameKind::abbreviation: return 3;
    case NameKind::series_id: return 6;
    case NameKind::letter: return 1;
    }
    // A value outside the enum gets limit 0, with which valid_name refuses every text.
    return 0;
}

bool is_name_char(char c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 'a' && c <= 'z') return true;
    if (c >= '0' && c <= '9') return true;
    return std::string_view("_$~!#%&-").find(c) != std::string_view::npos;
}

bool valid_name(std::string_view text, NameKind kind) {
    if (text.empty() || text.size() > name_max_length(kind)) return false;
    for (char c : text)
        if (!is_name_char(c)) return false;
    return true;
}

std::string shown_name(std::string_view text) {
    std::string shown(text);
    // Where char is signed, bytes from 128 up are negative and fall under the lower bound.
    for (char& c : shown)
        if (c < 32 || c > 126) c = '?';
    return shown;
}
