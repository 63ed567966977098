// The directory search for a DOS pattern ("dir\*.LG").
//
// Patterns match 8.3 names with the base and the extension apart: in each
// part "*" stands for the rest of the part and "?" for one character or
// none at the part's end; a pattern without "." matches names without an
// extension; "*.*" matches every name.  Letters match in either case.
// Only regular files whose names are 8.3 names are found (no dot files,
// no directories, no long names), sorted by the upper-cased name, then by
// the bytes of the name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Names (without directory) matching "dir\pattern"; a spec without a
// separator searches the current directory.  Empty when the directory
// does not resolve.
std::vector<std::string> find_files(std::string_view spec);
// The same with the directory apart: directory + "\" + pattern, or the
// pattern alone in the current directory when `directory` is "".
std::vector<std::string> find_files(std::string_view directory, std::string_view pattern);
// The first of find_files (directory, pattern), or "" when none matches.
std::string find_first_file(std::string_view directory, std::string_view pattern);

bool is_8_3_name(std::string_view name);
bool matches_8_3(std::string_view pattern, std::string_view name);

}  // namespace platform
