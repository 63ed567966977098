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

constexpr std::size_t base_width = 8;
constexpr std::size_t extension_width = 3;

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_name_char(char c) {
    if (c <= ' ' || c > '~') return false;
    return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

struct NameParts {
    std::string_view base;
    std::string_view extension;
    bool has_dot;
};

NameParts parts_of(std::string_view text) {
    std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {text, {}, false};
    return {text.substr(0, dot), text.substr(dot + 1), true};
}

// A pattern part as a fixed-width field: "*" becomes "?" up to the width,
// the rest is padded with blanks (as a name part is).
std::string field_of(std::string_view part, std::size_t width, bool is_pattern) {
    std::string out;
    for (char c : part) {
        if (out.size() == width) break;
        if (is_pattern && c == '*') {
            out.append(width - out.size(), '?');
            break;
        }
        out += c;
    }
    out.append(width - out.size(), ' ');
    return out;
}

bool fields_match(const std::string& pattern, const std::string& name) {
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != '?' && fold(pattern[i]) != fold(name[i])) return false;
    return true;
}

bool sorts_before(const std::string& a, const std::string& b) {
    std::string ua = a, ub = b;
    std::transform(ua.begin(), ua.end(), ua.begin(), fold);
    std::transform(ub.begin(), ub.end(), ub.begin(), fold);
    if (ua != ub) return ua < ub;
    return a < b;
}

bool is_regular(int dir_fd, const dirent* entry) {
    if (entry->d_type == DT_REG) return true;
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
    return valid(parts.base) && valid(parts.extension);
}

bool matches_8_3(std::string_view pattern, std::string_view name) {
    NameParts p = parts_of(pattern);
    NameParts n = parts_of(name);
    return fields_match(field_of(p.base, base_width, true), field_of(n.base, base_width, false)) &&
           fields_match(field_of(p.extension, extension_width, true),
                        field_of(n.extension, extension_width, false));
}

std::vector<std::string> find_files(std::string_view spec) {
    std::string_view directory, pattern = spec;
    std::size_t cut = spec.find_last_of("\\/");
    if (cut != std::string_view::npos) {
        directory = spec.substr(0, cut == 0 ? 1 : cut);
        pattern = spec.substr(cut + 1);
    } else if (spec.size() >= 2 && spec[1] == ':') {
        pattern = spec.substr(2);  // a drive alone: its current directory
    }
    std::optional<std::string> host =
        directory.empty() ? std::optional<std::string>(".") : resolve_existing(directory);
    std::vector<std::string> found;
    if (!host) return found;
    DIR* dir = ::opendir(host->c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.empty() || name[0] == '.' || !is_8_3_name(name) || !matches_8_3(pattern, name)) continue;
        if (is_regular(::dirfd(dir), entry)) found.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), sorts_before);
    return found;
}

std::vector<std::string> find_files(std::string_view directory, std::string_view pattern) {
    if (directory.empty()) return find_files(pattern);
    std::string spec(directory);
    if (!is_separator(spec.back())) spec += '\\';
    spec += pattern;
    return find_files(spec);
}

std::string find_first_file(std::string_view directory, std::string_view pattern) {
    std::vector<std::string> found = find_files(directory, pattern);
    return found.empty() ? std::string() : found.front();
}

}  // namespace platform
