/*
 * Joins the record parsers and formatters to the disk: each reader fetches the whole file and then
 * parses it, and each writer formats the whole record before the file is replaced. Only the league
 * reader shows its failures; the others leave that to the caller through their results.
 */
#include "common/files/leaguefile.h"

#include "common/files/filebytes.h"
#include "common/screen/window.h"

namespace {

// Far more than the largest well-formed league information file.
constexpr std::size_t league_file_limit = 64 * 1024;

}  // namespace

bool read_league_info(const LEAGUEPATHS& paths, LEAGUE& league) {
    const std::optional<std::string> bytes = read_file_bytes(paths.lg, league_file_limit);
    if (!bytes) {
        print_failure(1, "%s", league_file_error);
        return false;
    }
    const LEAGUE_READ read = parse_league_file(*bytes, league);
    if (read.refusal == LeagueRefusal::none) return true;
    // A refused file shows the same general line as a missing one, then a second line with the
    // cause taken from the parse result.
    print_failure(1, "%s", league_file_error);
    print_failure(1, "%s", league_refusal_line(paths.lg, read).c_str());
    return false;
}

bool read_team_file(TEAM& team, const TEAMPATHS& paths) {
    const std::optional<std::string> text = read_file_text(paths.tm);
    if (!text) return false;
    parse_team_lines(split_text_lines(*text), team);
    return true;
}

platform::FileResult write_league_file(const LEAGUEPATHS& paths, const LEAGUE& league, bool crlf) {
    return write_file_bytes(paths.lg, format_league_file(league, crlf));
}

platform::FileResult write_team_file(const TEAMPATHS& paths, const TEAM& team, bool crlf) {
    return write_file_bytes(paths.tm, format_team_file(team, crlf));
}
