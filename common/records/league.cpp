#include "common/records/league.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "common/input/names.h"

const char* const league_file_error = "**** E1 Error opening league info file ****";

namespace {

// Line reads over a file's bytes: at most n bytes, stopping after a line
// feed (kept).
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    // False when the file ended before n bytes or a line feed.
    bool read(std::size_t n, std::string& out) {
        std::size_t take = std::min(n, rest_.size());
        std::size_t lf = rest_.substr(0, take).find('\n');
        if (lf != std::string_view::npos) take = lf + 1;
        out.assign(rest_.substr(0, take));
        rest_.remove_prefix(take);
        return out.size() == n || (!out.empty() && out.back() == '\n');
    }

    // Exactly n raw bytes; false when the file ends first.
    bool read_raw(std::size_t n, std::string& out) {
        if (rest_.size() < n) return false;
        out.assign(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }

    // A whole line to its line feed, without it and a carriage return
    // before it.  False when no line feed follows.
    bool read_line(std::string& out) {
        std::size_t lf = rest_.find('\n');
        if (lf == std::string_view::npos) return false;
        out.assign(rest_.substr(0, lf));
        rest_.remove_prefix(lf + 1);
        if (!out.empty() && out.back() == '\r') out.pop_back();
        return true;
    }

private:
    std::string_view rest_;
};

void store(char* field, std::size_t size, std::string_view text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

LEAGUE_READ refused(LeagueRefusal why, int value = 0, std::string name = {}) {
    return LEAGUE_READ{why, value, std::move(name)};
}

}  // namespace

LEAGUE_READ parse_league_file(std::string_view bytes, LEAGUE& league) {
    LineReader in(bytes);
    LEAGUE read = league;
    std::string text;
    if (!in.read_line(text)) return refused(LeagueRefusal::ends_early);
    text.resize(std::min<std::size_t>(text.size(), 8));
    if (!valid_name(text)) return refused(LeagueRefusal::bad_short_name, 0, text);
    store(read.short_name, sizeof read.short_name, text);
    if (!in.read_line(text)) return refused(LeagueRefusal::ends_early);
    store(read.long_name, sizeof read.long_name, text);
    if (!in.read_raw(4, text)) return refused(LeagueRefusal::ends_early);
    read.division_count = static_cast<std::uint8_t>(text[0]);
    read.teams_per_division = static_cast<std::uint8_t>(text[1]);
    read.roster_size = static_cast<std::uint8_t>(text[2]);
    read.active_roster_size = static_cast<std::uint8_t>(text[3]);
    if (read.division_count < 1 || read.division_count > MAX_DIVISIONS)
        return refused(LeagueRefusal::bad_division_count, read.division_count);
    if (read.teams_per_division < 1 || read.teams_per_division > MAX_TEAMS_PER_DIVISION)
        return refused(LeagueRefusal::bad_team_count, read.teams_per_division);
    if (read.roster_size > MAX_ROSTER_SIZE) return refused(LeagueRefusal::bad_roster_size, read.roster_size);
    for (int d = 0; d < read.division_count; ++d) {
        if (!in.read(8, text)) return refused(LeagueRefusal::ends_early);
        store(read.division_names[d], sizeof read.division_names[d], text);
        for (int t = 0; t < read.teams_per_division; ++t) {
            if (!in.read(3, text)) return refused(LeagueRefusal::ends_early);
            text.resize(std::min(text.find('\0'), text.size()));
            while (!text.empty() && text.back() == ' ') text.pop_back();
            // An empty abbreviation is a slot without a team.
            if (!text.empty() && !valid_name(text, NameKind::abbreviation))
                return refused(LeagueRefusal::bad_abbreviation, 0, text);
            store(read.abbreviations[d][t], sizeof read.abbreviations[d][t], text);
        }
    }
    league = read;
    return {};
}

std::string league_refusal_line(std::string_view file, const LEAGUE_READ& read) {
    char cause[80] = "";
    const std::string name = shown_name(read.name);
    switch (read.refusal) {
    case LeagueRefusal::none: break;
    case LeagueRefusal::ends_early: std::snprintf(cause, sizeof cause, "the file ends early"); break;
    case LeagueRefusal::bad_division_count:
        std::snprintf(cause, sizeof cause, "%d divisions (1 to 8 allowed)", read.value);
        break;
    case LeagueRefusal::bad_team_count:
        std::snprintf(cause, sizeof cause, "%d teams per division (1 to 12 allowed)", read.value);
        break;
    case LeagueRefusal::bad_roster_size:
        std::snprintf(cause, sizeof cause, "roster size %d (at most 40 allowed)", read.value);
        break;
    case LeagueRefusal::bad_short_name:
        std::snprintf(cause, sizeof cause, "short name \"%.8s\" is not a valid name", name.c_str());
        break;
    case LeagueRefusal::bad_abbreviation:
        std::snprintf(cause, sizeof cause, "team abbreviation \"%.3s\" is not a valid name", name.c_str());
        break;
    }
    return shown_name(file) + ": " + cause;
}

std::string format_league_file(const LEAGUE& league, bool crlf) {
    const char* end = crlf ? "\r\n" : "\n";
    std::string out(league.short_name, strnlen(league.short_name, 8));
    out += end;
    out.append(league.long_name, strnlen(league.long_name, 30));
    out += end;
    out += static_cast<char>(league.division_count);
    out += static_cast<char>(league.teams_per_division);
    out += static_cast<char>(league.roster_size);
    out += static_cast<char>(league.active_roster_size);
    const int divisions = std::min<int>(league.division_count, MAX_DIVISIONS);
    const int teams = std::min<int>(league.teams_per_division, MAX_TEAMS_PER_DIVISION);
    for (int d = 0; d < divisions; ++d) {
        // The name field as the reader takes it: 8 bytes, or up to a line feed.
        std::string_view name(league.division_names[d], 8);
        std::size_t lf = name.find('\n');
        out += name.substr(0, lf == std::string_view::npos ? 8 : lf + 1);
        for (int t = 0; t < teams; ++t) {
            std::string abbr(league.abbreviations[d][t], strnlen(league.abbreviations[d][t], 3));
            abbr.resize(3, abbr.empty() ? '\0' : ' ');
            out += abbr;
        }
    }
    return out;
}

std::string picked_league_name(std::string_view picked) {
    std::string name(picked.substr(0, std::min(picked.find('.'), std::size_t{8})));
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

namespace {

struct TeamLine {
    std::size_t offset;
    std::size_t size;
    std::size_t limit;  // characters kept of the line
};

// The team file's lines in order: the field each fills, its size and the
// characters kept.
constexpr TeamLine team_lines[] = {
    {offsetof(TEAM, city), sizeof(TEAM::city), 31},
    {offsetof(TEAM, manager), sizeof(TEAM::manager), 31},
    {offsetof(TEAM, line3), sizeof(TEAM::line3), 31},
    {offsetof(TEAM, line4), sizeof(TEAM::line4), 31},
    {offsetof(TEAM, line5), sizeof(TEAM::line5), 31},
    {offsetof(TEAM, line6), sizeof(TEAM::line6), 11},
    {offsetof(TEAM, manager_file), sizeof(TEAM::manager_file), 9},
    {offsetof(TEAM, nickname), sizeof(TEAM::nickname), 31},
    {offsetof(TEAM, park), sizeof(TEAM::park), 31},
    {offsetof(TEAM, lf_wall), sizeof(TEAM::lf_wall), 31},
    {offsetof(TEAM, lf_bleachers), sizeof(TEAM::lf_bleachers), 31},
    {offsetof(TEAM, cf_wall), sizeof(TEAM::cf_wall), 31},
    {offsetof(TEAM, cf_bleachers), sizeof(TEAM::cf_bleachers), 31},
    {offsetof(TEAM, rf_wall), sizeof(TEAM::rf_wall), 31},
    {offsetof(TEAM, rf_bleachers), sizeof(TEAM::rf_bleachers), 31},
};
constexpr int team_line_count = sizeof team_lines / sizeof team_lines[0];
static_assert(team_line_count == 15);

char* team_field(TEAM& team, const TeamLine& line) { return reinterpret_cast<char*>(&team) + line.offset; }

const char* team_field(const TEAM& team, const TeamLine& line) {
    return reinterpret_cast<const char*>(&team) + line.offset;
}

}  // namespace

std::size_t team_line_limit(int line) {
    return line >= 1 && line <= team_line_count ? team_lines[line - 1].limit : 0;
}

std::vector<std::string> split_text_lines(std::string_view text) {
    std::vector<std::string> lines;
    text = text.substr(0, text.find('\x1A'));
    while (!text.empty()) {
        std::size_t lf = text.find('\n');
        std::string line(text.substr(0, lf));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return lines;
}

void parse_team_lines(const std::vector<std::string>& lines, TEAM& team) {
    const int count = std::min<int>(static_cast<int>(lines.size()), team_line_count);
    for (int i = 0; i < count; ++i) {
        const TeamLine& line = team_lines[i];
        char* field = team_field(team, line);
        std::memset(field, 0, line.size);
        std::memcpy(field, lines[i].data(), std::min(lines[i].size(), line.limit));
    }
}

std::string format_team_file(const TEAM& team, bool crlf) {
    std::string out;
    for (const TeamLine& line : team_lines) {
        out.append(team_field(team, line), strnlen(team_field(team, line), line.limit));
        out += crlf ? "\r\n" : "\n";
    }
    return out;
}
