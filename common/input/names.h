// The one check for names that become parts of a path: names read from
// files (series record, league file) and names typed by the user.  A name
// that fails it is never built into a path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The kinds of names and their longest lengths.
enum class NameKind {
    name,          // league, file or series-record name: 1..8 characters
    abbreviation,  // team abbreviation: 1..3
    series_id,     // series identifier: 1..6
    letter,        // game letter: exactly 1
};

// The longest name of the kind.
std::size_t name_max_length(NameKind kind);

// True for a character allowed in a name: letters, digits and _ $ ~ ! # % & -.
bool is_name_char(char c);

// True when the text is 1..max characters, each allowed.
bool valid_name(std::string_view text, NameKind kind = NameKind::name);

// The text as a message may show it: bytes outside 32..126 become '?'.
std::string shown_name(std::string_view text);
