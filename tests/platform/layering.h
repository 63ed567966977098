// The layer table of the source tree and the check of its includes: a
// source may include its own layer and any lower one, never a higher one,
// and never a sibling program's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gxtest {

// One include that breaks the table, or one source or include the table
// does not place.
struct LayerBreak {
    std::string file;     // the including source, relative to the root
    std::string include;  // the text between the quotes
    std::string why;
};

// The layer of a source or include path relative to the root (forward
// slashes): 0 for platform/ up to the top layer of sample/, demo/, bench/
// and tests/; -1 for a path the table does not place.
int layer_of(const std::string& path);
// The program a path belongs to ("" for none): the files directly in
// game/ are the game program's, a program folder's files its own.
std::string program_of(const std::string& path);

// Reads the `#include "..."` lines of every .h and .cpp below `root`,
// leaving out tests/, build/ and hidden folders, and lists what breaks the
// table.  `checked` counts the sources read.
std::vector<LayerBreak> check_layers(const std::filesystem::path& root, int* checked = nullptr);

}  // namespace gxtest
