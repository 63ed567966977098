// DOS path texts on a Linux file system.
//
// The programs speak DOS paths: backslashes, an optional drive ("C:"), names
// in any case.  Here a path text becomes a host path: "\" and "/" both
// separate components, a leading drive is dropped, a path that does not
// start with a separator is relative to the current directory.
//
// Each component is looked up exactly first; when that entry does not exist,
// a case-insensitive (ASCII) match in the directory is taken, the first by
// bytes when several match.  So opening, writing, deleting or making
// "series.opt" where "SERIES.OPT" exists uses "SERIES.OPT", and a new name
// is created as it is spelled.  Every descriptor opened here is close-on-exec.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host spelling of a DOS path text, without any lookup:
// "C:\a\b" -> "/a/b", "a\b" -> "a/b", "" -> "".
std::string host_spelling(std::string_view dos_path);

// Host path of an existing entry (every component resolved), or nullopt.
std::optional<std::string> resolve_existing(std::string_view dos_path);

// Host path to create or replace: every directory component must exist;
// the last one is the existing entry that matches it, else as spelled.
// nullopt when a directory component is missing or the path names no entry.
std::optional<std::string> resolve_for_create(std::string_view dos_path);

// open(2) on a DOS path, O_CLOEXEC added.  With O_CREAT the path resolves as
// for creating, otherwise it must exist.  -1 with errno on failure (ENOENT
// when the path does not resolve).
int dos_open(std::string_view dos_path, int flags, int mode = 0666);

bool file_exists(std::string_view dos_path);       // an existing regular file
bool directory_exists(std::string_view dos_path);  // an existing directory
// An existing directory with no entries at all (dot files count as entries).
bool directory_is_empty(std::string_view dos_path);
bool dos_remove(std::string_view dos_path);        // deletes a file
bool dos_mkdir(std::string_view dos_path);         // fails when the name exists in any case
// Renames a file; fails, as on DOS, when the new name exists in any case.
bool dos_rename(std::string_view from_dos_path, std::string_view to_dos_path);

// The current directory as a DOS text: the host directory with "/" shown as
// "\" and no trailing "\" ("/" gives "").  nullopt when it cannot be read or
// holds a backslash (it could not be spoken as a DOS path).
std::optional<std::string> dos_cwd();
std::optional<std::string> dos_cwd_from(std::string_view host_directory);

// Standard output goes to the file (created anew).  When it cannot be
// created, output is lost (sent nowhere) and the result is false.
bool redirect_stdout_to(std::string_view dos_path);

}  // namespace platform
