// The directory search: 8.3 pattern matching over a resolved directory.

#include "platform/dosfind.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/dospath.h"

namespace platform {
namespace {

// Searches a directory for names that fit a DOS wildcard pattern. A spec is cut at its last
// separator; the directory part is resolved to a host path and the rest becomes the pattern.
// Pattern and candidate names are both turned into the same 11-character upper-cased field, so
// matching is a comparison position by position. Matches are sorted before they are returned, so
// the order in which the file system lists entries does not show.
constexpr std::size_t base_width = 8;
constexpr std::size_t extension_width = 3;

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Control characters, the blank and bytes above '~' go out first. That also keeps a zero byte away
// from strchr, which would find it as the terminator of the list.
bool is_name_char(char c) {
    if (c <= ' ' || c > '~') return false;
    return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

struct NameParts {
    std::string_view base;
    std::string_view extension;
    // Tells "A." from "A", which both have an empty extension.
    bool has_dot;
};

// Splits at the first dot: "a.b.c" gives the extension "b.c", which is_8_3_name then refuses
// because a dot is no name character.
NameParts parts_of(std::string_view text) {
    std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {text, {}, false};
    return {text.substr(0, dot), text.substr(dot + 1), true};
}

// A name or pattern as the fixed 8 + 3 field of a directory entry: parts
// padded with blanks; in a pattern "*" becomes "?" up to the part's end.
struct Field {
    char chars[base_width + extension_width];
};

void fill_part(char* out, std::string_view part, std::size_t width, bool is_pattern) {
    std::size_t i = 0;
    for (; i < width && i < part.size(); ++i) {
        if (is_pattern && part[i] == '*') break;
        out[i] = fold(part[i]);
    }
    const char rest = i < part.size() && is_pattern && part[i] == '*' ? '?' : ' ';
    for (; i < width; ++i) out[i] = rest;
}

Field field_of(std::string_view text, bool is_pattern) {
    NameParts parts = parts_of(text);
    Field out;
    fill_part(out.chars, parts.base, base_width, is_pattern);
    fill_part(out.chars + base_width, parts.extension, extension_width, is_pattern);
    return out;
}

// A "?" also accepts a padding blank, so "A?.TXT" matches "A.TXT".
bool fields_match(const Field& pattern, const Field& name) {
    for (std::size_t i = 0; i < sizeof pattern.chars; ++i)
        if (pattern.chars[i] != '?' && pattern.chars[i] != name.chars[i]) return false;
    return true;
}

// A found name with its sort key: the upper-cased name, then the bytes.
struct Found {
    std::string key;
    std::string name;
    // The byte comparison settles names that differ only in case: "A.LG" comes before "a.lg".
    bool operator<(const Found& other) const {
        return key != other.key ? key < other.key : name < other.name;
    }
};

Found found_of(std::string_view name) {
    Found out{std::string(name), std::string(name)};
    std::transform(out.key.begin(), out.key.end(), out.key.begin(), fold);
    return out;
}

bool is_regular(int dir_fd, const dirent* entry) {
    if (entry->d_type == DT_REG) return true;
    // Some file systems leave the type unknown, and a link's type says nothing about its target.
    // Both are settled by fstatat, which follows links here, so a link to a regular file counts
    // and a dangling one does not.
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK) return false;
    struct stat st;
    return ::fstatat(dir_fd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool is_8_3_name(std::string_view name) {
    NameParts parts = parts_of(name);
    if (parts.base.empty() || parts.base.size() > base_width) return false;
    if (parts.has_dot && (parts.extension.empty() || parts.extension.size() > extension_width))
        return false;
    auto valid = [](std::string_view part) { return std::all_of(part.begin(), part.end(), is_name_char); };
    // An empty extension passes, as all_of is true for an empty range.
    return valid(parts.base) && valid(parts.extension);
}

// The name is not checked: parts that are too long are cut to the field, so "LONGFILENAME"
// compares as "LONGFILE".
bool matches_8_3(std::string_view pattern, std::string_view name) {
    return fields_match(field_of(pattern, true), field_of(name, false));
}

std::vector<std::string> find_files(std::string_view spec) {
    std::string_view directory, pattern = spec;
    std::size_t cut = spec.find_last_of("\\/");
    if (cut != std::string_view::npos) {
        // The root keeps its separator: "\x" and "C:\x" search "/".
        const bool root = cut == 0 || (cut == 2 && spec[1] == ':');
        // Without its separator the root would become "" or "C:", and both mean the current
        // directory.
        directory = spec.substr(0, root ? cut + 1 : cut);
        pattern = spec.substr(cut + 1);
    } else if (spec.size() >= 2 && spec[1] == ':') {
        pattern = spec.substr(2);  // a drive alone: its current directory
    }
    std::optional<std::string> host =
        directory.empty() ? std::optional<std::string>(".") : resolve_existing(directory);
    std::vector<std::string> names;
    // A directory that does not resolve or cannot be opened gives the same empty list as a search
    // without matches.
    if (!host) return names;
    DIR* dir = ::opendir(host->c_str());
    if (!dir) return names;
    const Field wanted = field_of(pattern, true);
    std::vector<Found> found;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.empty() || name[0] == '.' || !is_8_3_name(name) ||
            !fields_match(wanted, field_of(name, false)))
            continue;
        // Tested last because it may need a system call. found_of copies the name, which the next
        // readdir may overwrite.
        if (is_regular(::dirfd(dir), entry)) found.push_back(found_of(name));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    names.reserve(found.size());
    for (Found& f : found) names.push_back(std::move(f.name));
    return names;
}

std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) {
    if (directory.empty()) return find_files(pattern);
    std::string spec(directory);
    if (!is_separator(spec.back())) spec += '\\';
    spec += pattern;
    return find_files(spec);
}

// First in sorted order, so the whole directory is read even for one name. "" cannot be a found
// name, since an 8.3 name needs a base.
std::string find_first_file(std::string_view directory, std::string_view pattern) {
    std::vector<std::string> found = find_files(directory, pattern);
    return found.empty() ? std::string() : found.front();
}

}  // namespace platform
