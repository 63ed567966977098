/*
 * Brings the program's option and path globals up from disk in one pass, load_option_files, which
 * clears earlier values first. The order matters: the environment before the series screen, the
 * current directory before the paths, and the series record before the league and team paths that
 * its names select. The flags, envflags and series pointers refer to records private to this file,
 * so they stay valid from one load to the next while the contents change.
 */
#include "common/files/optionload.h"

#include "common/files/optionfile.h"
#include "platform/dospath.h"

FLAGS* current_flags = nullptr;
SERIES* current_series = nullptr;
LEAGUEPATHS home_league_paths;
LEAGUEPATHS road_league_paths;
TEAMPATHS home_team_paths;
TEAMPATHS road_team_paths;
std::string cwd_text;
PROGPATHS program_table;
std::string players_path;

namespace {

FLAGS flags_record;
ENVFLAGS envflags_record;
SERIES series_record;

int no_series_edit() { return 1; }
void no_series_save() {}

EditSeriesHook edit_series_options = no_series_edit;
SaveSeriesHook save_series_options = no_series_save;

}  // namespace

SeriesHooks set_series_hooks(EditSeriesHook edit, SaveSeriesHook save) {
    const SeriesHooks replaced{edit_series_options, save_series_options};
    // The stored hooks are never null, so load_option_files calls them without a test.
    edit_series_options = edit ? edit : no_series_edit;
    save_series_options = save ? save : no_series_save;
    return replaced;
}

bool build_program_table() {
    free_program_table();
    const std::optional<std::string> cwd = platform::dos_cwd();
    if (!cwd) return false;
    cwd_text = *cwd;
    program_table = make_program_table(cwd_text, current_series);
    return true;
}

void free_program_table() {
    cwd_text.clear();
    program_table = PROGPATHS{};
}

int load_option_files(std::string* problem) {
    if (problem) problem->clear();
    flags_record = FLAGS{};
    envflags_record = ENVFLAGS{};
    series_record = SERIES{};
    current_flags = &flags_record;
    envflags = &envflags_record;
    current_series = nullptr;

    // The environment first: the series screen below shows in its colours.
    const auto environ_bytes = read_option_file(environ_file_name, ENVFLAGS_SIZE);
    if (environ_bytes) {
        envflags_record = decode_envflags(*environ_bytes);
        clamp_envflags(envflags_record);
    }
    for (LEAGUEPATHS* p : {&home_league_paths, &road_league_paths}) free_league_paths(p);
    for (TEAMPATHS* p : {&home_team_paths, &road_team_paths}) free_team_paths(p);
    players_path.clear();
    if (!build_program_table()) {
        if (problem) *problem = cwd_refused_message;
        return 0;
    }
    players_path = make_players_path(cwd_text);

    // Set before the hooks run, so they find the zeroed record through current_series. The edit
    // hook repeats until it returns non-zero, then the save hook runs once.
    current_series = &series_record;
    if (std::optional<SERIES> read = read_series_file()) {
        series_record = *read;
    } else {
        while (!edit_series_options()) {
        }
        save_series_options();
    }
    // Built a second time because make_program_table also takes the series record, which was null
    // on the first call.
    build_program_table();

    std::string why;
    const bool usable = series_usable(series_record, &why);
    // An unusable series skips only the paths. The options are still merged below, so flags and
    // environment are filled in even when 0 is returned.
    if (usable) {
        home_league_paths.name = series_text(series_record, SeriesField::home_league);
        road_league_paths.name = series_text(series_record, SeriesField::road_league);
        home_team_paths.abbr = series_text(series_record, SeriesField::home_team);
        road_team_paths.abbr = series_text(series_record, SeriesField::road_team);
        build_league_paths(cwd_text, home_league_paths);
        build_league_paths(cwd_text, road_league_paths);
        build_team_paths(home_league_paths, home_team_paths);
        build_team_paths(road_league_paths, road_team_paths);
    }

    OPTION_FILES files = read_option_files(home_league_paths, home_team_paths);
    files.environ = environ_bytes;
    const OPTION_RECORDS merged = merge_option_files(files);
    envflags_record = merged.env;
    flags_record = merged.flags;
    if (usable) return 1;
    if (problem) *problem = why;
    return 0;
}
