// A whole small file read into memory, for the readers of fixed records.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/atomic.h"

// At most `limit` bytes of the file at the DOS path; nothing when it does
// not open (an empty path never opens).
std::optional<std::string> read_file_bytes(std::string_view dos_path, std::size_t limit);

// The file's text as a DOS text stream reads it: line ends as "\n",
// ended by Ctrl-Z; nothing when it does not open.
std::optional<std::string> read_file_text(std::string_view dos_path);

// Replaces the file with the bytes (atomic replace).  An empty path (a
// refused name) writes nothing and fails.
platform::FileResult write_file_bytes(std::string_view dos_path, std::string_view bytes);
