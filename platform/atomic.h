// Checked whole-file writers on DOS path texts.
//
// atomic_replace writes a new temporary beside the file (created
// exclusively), syncs it, gives it the old file's mode, renames it over the
// file and syncs the directory.  On failure the old file stays as it was,
// no temporary is left, and the result says what failed.  Only when the
// directory sync alone fails are the new contents in place; the result
// says so.  A symbolic link is replaced at its target.
// checked_append notes the file's size, appends, syncs, and on failure
// cuts the file back to that size (by rewriting its old bytes when the
// cut itself fails); a file the append created is removed again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileResult {
    bool ok = true;
    std::string error;  // what failed, with the DOS path, when !ok
    explicit operator bool() const { return ok; }
};

FileResult atomic_replace(std::string_view dos_path, std::string_view bytes);
FileResult checked_append(std::string_view dos_path, std::string_view bytes);
// Copies a file's bytes to another path by atomic_replace, in pieces.
FileResult copy_file(std::string_view from_dos_path, std::string_view to_dos_path);

// A new empty file with a unique name in the directory ("" for the current
// one), made by mkstemp; its DOS path, or nullopt.  The caller removes it.
std::optional<std::string> make_temp_file(std::string_view dos_directory);

}  // namespace platform
