// DOS path texts resolved on the host file system, component by component.

#include "platform/dospath.h"


#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

// Turns DOS path texts into host paths and runs file operations on the result. A path is stripped
// of its drive and split into components, then resolve tries the exact spelling and falls back to
// a walk that accepts another case for each missing component. The public operations differ mainly
// in whether they ask for an existing entry or for one that may be created. Resolution failures
// are reported as ENOENT by the operations that set errno themselves.
bool is_separator(char c) { return c == '\\' || c == '/'; }

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Folds ASCII letters only; other bytes must be equal.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Only a letter before the colon counts as a drive. "C:a" becomes "a", relative to the current
// directory. The result is a view into the caller's text.
std::string_view without_drive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.remove_prefix(2);
    return path;
}

struct SplitPath {
    bool absolute = false;
    std::vector<std::string> components;  // empty ones left out
};

SplitPath split(std::string_view dos_path) {
    SplitPath out;
    std::string_view path = without_drive(dos_path);
    out.absolute = !path.empty() && is_separator(path[0]);
    std::size_t start = 0;
    // Runs one step past the end so that the last component is closed without a trailing
    // separator. "\a\\b\" gives absolute with "a" and "b"; the empty pieces are skipped.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !is_separator(path[i])) continue;
        if (i > start) out.components.emplace_back(path.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

bool entry_exists(const std::string& host_path) {
    struct stat st;
    // lstat does not follow links, so a dangling link still occupies its name.
    return ::lstat(host_path.c_str(), &st) == 0;
}

// The entry of `directory` ("" for the current one) whose name equals
// `name` ignoring case; of several, the first by bytes.
std::optional<std::string> case_variant(const std::string& directory, const std::string& name) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (!same_ignoring_case(candidate, name)) continue;
        // Keeping the smallest name makes the choice independent of the order in which readdir
        // delivers entries.
        if (!best || candidate < *best) best = std::string(candidate);
    }
    ::closedir(dir);
    return best;
}

// Matters only for a path without components and for a last component that is missing.
enum class Want { existing, create };

std::optional<std::string> resolve(std::string_view dos_path, Want want) {
    SplitPath path = split(dos_path);
    // "", "C:" and "\" end here: they can stand for an existing directory but name nothing to
    // create.
    if (path.components.empty()) {
        if (want == Want::create) return std::nullopt;
        std::string here = path.absolute ? "/" : ".";
        if (!entry_exists(here)) return std::nullopt;
        return here;
    }
    const std::string prefix = path.absolute ? "/" : "";
    std::string exact = prefix;
    for (std::size_t i = 0; i < path.components.size(); ++i)
        exact += (i ? "/" : "") + path.components[i];
    // If the full spelling exists, so does each prefix of it, and the walk would return the same
    // text; this saves the lookups per component.
    if (entry_exists(exact)) return exact;

    std::string directory = prefix;  // "" or ends with "/"
    std::string resolved;
    // With only "DATA" present, creating "data\new.txt" gives "DATA/new.txt". A component once
    // chosen is not reconsidered: if "a" and "A" both exist, "a\x" is looked for in "a" alone.
    for (std::size_t i = 0; i < path.components.size(); ++i) {
        const std::string& name = path.components[i];
        const bool last = i + 1 == path.components.size();
        resolved = directory + name;
        // "." and ".." are taken as they stand, since case_variant skips those entries.
        if (name != "." && name != ".." && !entry_exists(resolved)) {
            std::optional<std::string> variant = case_variant(directory, name);
            if (variant)
                resolved = directory + *variant;
            else if (!(last && want == Want::create))
                return std::nullopt;
        }
        directory = resolved + "/";
    }
    return resolved;
}

// stat follows links, unlike entry_exists, so a dangling link resolves but is neither a file nor a
// directory to the callers.
bool stat_of(std::string_view dos_path, struct stat& st) {
    std::optional<std::string> host = resolve_existing(dos_path);
    return host && ::stat(host->c_str(), &st) == 0;
}

}  // namespace

// Repeated and trailing separators are kept; only the drive and the backslashes change.
std::string host_spelling(std::string_view dos_path) {
    std::string out(without_drive(dos_path));
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::optional<std::string> resolve_existing(std::string_view dos_path) {
    return resolve(dos_path, Want::existing);
}

std::optional<std::string> resolve_for_create(std::string_view dos_path) {
    return resolve(dos_path, Want::create);
}

int dos_open(std::string_view dos_path, int flags, int mode) {
    std::optional<std::string> host =
        (flags & O_CREAT) ? resolve_for_create(dos_path) : resolve_existing(dos_path);
    if (!host) {
        // Set by hand because resolve reports failure only through nullopt and may leave any errno
        // behind.
        errno = ENOENT;
        return -1;
    }
    return ::open(host->c_str(), flags | O_CLOEXEC, mode);
}

bool file_exists(std::string_view dos_path) {
    struct stat st;
    return stat_of(dos_path, st) && S_ISREG(st.st_mode);
}

bool directory_exists(std::string_view dos_path) {
    struct stat st;
    return stat_of(dos_path, st) && S_ISDIR(st.st_mode);
}

// A link is removed itself, not its target, and unlink refuses directories.
bool dos_remove(std::string_view dos_path) {
    std::optional<std::string> host = resolve_existing(dos_path);
    if (!host) {
        errno = ENOENT;
        return false;
    }
    return ::unlink(host->c_str()) == 0;
}

bool dos_mkdir(std::string_view dos_path) {
    // When "LOGS" exists, "logs" resolves to it, so mkdir meets the existing entry and fails.
    std::optional<std::string> host = resolve_for_create(dos_path);
    if (!host) {
        errno = ENOENT;
        return false;
    }
    return ::mkdir(host->c_str(), 0777) == 0;
}

bool dos_rename(std::string_view from_dos_path, std::string_view to_dos_path) {
    std::optional<std::string> from = resolve_existing(from_dos_path);
    std::optional<std::string> to = resolve_for_create(to_dos_path);
    if (!from || !to) {
        errno = ENOENT;
        return false;
    }
    // Must come before the existence test, which would find the source itself and fail. Nothing is
    // renamed in this case: the entry keeps its spelling on disk.
    if (*from == *to) return true;  // the same name in another case
    // rename would silently replace an existing file, so the refusal has to be made here.
    if (entry_exists(*to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from->c_str(), to->c_str()) == 0;
}

// "/home/x" gives "\home\x". A backslash inside a host name would later be read as a separator,
// hence the refusal.
std::optional<std::string> dos_cwd_from(std::string_view host_directory) {
    if (host_directory.find('\\') != std::string_view::npos) return std::nullopt;
    std::string out(host_directory);
    for (char& c : out)
        if (c == '/') c = '\\';
    while (!out.empty() && out.back() == '\\') out.pop_back();
    return out;
}

std::optional<std::string> dos_cwd() {
    // With a null buffer and size 0 the C library allocates the text, which must be freed after
    // dos_cwd_from has copied it.
    char* here = ::getcwd(nullptr, 0);
    if (!here) return std::nullopt;
    std::optional<std::string> out = dos_cwd_from(here);
    ::free(here);
    return out;
}

// False also when the directory does not resolve or cannot be opened, so false does not prove that
// it has entries.
bool directory_is_empty(std::string_view dos_path) {
    std::optional<std::string> host = resolve_existing(dos_path);
    if (!host) return false;
    DIR* dir = ::opendir(host->c_str());
    if (!dir) return false;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

// A string_view need not end in a zero byte; the temporary string supplies one and lives until the
// call returns.
bool redirect_stdout_to(std::string_view dos_path) { return log_redirect_stdout(std::string(dos_path).c_str()); }

}  // namespace platform
