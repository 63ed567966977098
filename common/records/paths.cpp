#include "common/records/paths.h"

#include "common/input/names.h"

namespace {

std::string join(std::string_view dir, std::string_view name) {
    std::string path(dir);
    path += '\\';
    path += name;
    return path;
}

// The series' text of the kind when it passes the check, else "".
std::string checked_text(const SERIES* series, SeriesField field, NameKind kind) {
    if (!series) return {};
    std::string text = series_text(*series, field);
    return valid_name(text, kind) ? text : std::string();
}

}  // namespace

const char* const cwd_refused_message = "The current directory cannot be named as a DOS path";

const char* const file_extensions[EXT_COUNT] = {
    ".DAT", ".TM",  ".IDX", ".LG",  ".LNP", ".STG", ".STS", ".STY", ".STC", ".SCO",
    ".LST", ".BAK", ".RPF", ".RPC", ".SCH", ".LGB", ".LGP", ".LGF", ".LGG", ".LGL",
    ".DOC", ".OPT", ".KEY", ".ROT", ".DEP", ".TND", ".MGR", ".AMS", ".PBP", ".MEX",
};

PROGPATHS make_program_table(std::string_view cwd, const SERIES* series) {
    static constexpr struct {
        ProgSlot slot;
        const char* file;
    } programs[] = {
        {PROG_PICKWELL, "pickwell.exe"}, {PROG_GXFILEVW, "gxfilevw.exe"}, {PROG_GXV30, "gxv30.exe"},
        {PROG_KELVANE, "kelvane.exe"},   {PROG_OSTRAND, "ostrand.exe"},   {PROG_GXOPTS, "gxopts.exe"},
        {PROG_LEDGIN, "ledgin.exe"},     {PROG_CADDEL, "caddel.exe"},     {PROG_GXSCHED, "gxsched.exe"},
    };
    const std::string id = checked_text(series, SeriesField::series_id, NameKind::series_id);
    const std::string letter = checked_text(series, SeriesField::game_letter, NameKind::letter);
    PROGPATHS table;
    table.path[PROG_STG] = join(cwd, id + file_extensions[EXT_STG]);
    table.path[PROG_PBP] = join(cwd, id + letter + file_extensions[EXT_PBP]);
    for (const auto& p : programs) table.path[p.slot] = join(cwd, p.file);
    return table;
}

bool build_league_paths(std::string_view cwd, LEAGUEPATHS& league) {
    const std::string name = league.name;
    free_league_paths(&league);
    league.name = name;
    if (!valid_name(name)) return false;
    league.dir = join(cwd, name);
    league.lg = join(cwd, name + file_extensions[EXT_LG]);
    league.idx = join(league.dir, name + file_extensions[EXT_IDX]);
    league.opt = join(league.dir, "BASEBALL.OPT");
    league.teams = join(league.dir, "teams");
    league.lineups = join(league.dir, "lineups");
    league.stats = join(league.dir, "stats");
    return true;
}

bool build_team_paths(const LEAGUEPATHS& league, TEAMPATHS& team) {
    const std::string abbr = team.abbr;
    free_team_paths(&team);
    team.abbr = abbr;
    if (league.teams.empty() || !valid_name(abbr, NameKind::abbreviation)) return false;
    team.tm = join(league.teams, abbr + file_extensions[EXT_TM]);
    team.idx = join(league.teams, abbr + file_extensions[EXT_IDX]);
    team.opt = join(league.teams, abbr + file_extensions[EXT_OPT]);
    team.dir = join(league.teams, abbr);
    return true;
}

void free_league_paths(LEAGUEPATHS* league) {
    if (league) *league = LEAGUEPATHS{};
}

void free_team_paths(TEAMPATHS* team) {
    if (team) *team = TEAMPATHS{};
}

std::string make_players_path(std::string_view cwd) { return join(cwd, "players"); }

std::string league_data_path(std::string_view players, std::string_view short_name) {
    if (!valid_name(short_name)) return {};
    return join(players, std::string(short_name) + file_extensions[EXT_DAT]);
}

std::string series_stats_path(const LEAGUEPATHS& league, std::string_view series_id) {
    if (league.stats.empty() || !valid_name(series_id, NameKind::series_id)) return {};
    return join(league.stats, std::string(series_id) + file_extensions[EXT_STS]);
}
