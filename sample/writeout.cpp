// The sample league's files, written through the suite's own writers.

#include "sample/writeout.h"

#include <cstring>
#include <system_error>

#include "common/files/filebytes.h"
#include "common/files/indexfile.h"
#include "common/files/leaguefile.h"
#include "common/files/optionfile.h"
#include "common/records/paths.h"
#include "common/files/playerfile.h"
#include "platform/dospath.h"
#include "sample/managers.h"

namespace sample {

namespace {

std::string join(const std::string& dir, const char* name) { return dir + "\\" + name; }

bool make_directory(const std::string& path, std::string& error) {
    if (platform::dos_mkdir(path)) return true;
    error = "cannot make the directory " + path;
    return false;
}

// Turns a writer's result into a bool plus error text, so that writes can be chained with || and
// the first failure keeps its own message.
bool written(const platform::FileResult& result, std::string& error) {
    if (result) return true;
    error = result.error;
    return false;
}

// The club's manager file in its directory, {NAME}.MGR by the name its
// team file gives, built from a manager that starts from the defaults.
bool write_manager_file(const SampleLeague& sample, int c, const TEAMPATHS& team, std::string& error) {
    const SampleClub& club = sample.clubs[static_cast<std::size_t>(c)];
    // The manager is handed a pointer into this copy. It is declared before the manager and
    // therefore destroyed after it, and the club's own index stays untouched.
    std::vector<IDXENTRY> index = club.index;  // the manager takes the index it reads as its own
    reset_component_mode();
    GXManager manager(team, club.team.manager_file, &sample.league, index.data());
    reset_component_mode();
    // An empty file name is how the manager reports a name it does not accept. The test must come
    // before the name is used as a path.
    if (manager.fileName()[0] == '\0') {
        error = std::string("the manager name ") + club.team.manager_file + " is refused";
        return false;
    }
    // The settings have to be in place before fileBytes is called, because its result is what goes
    // into the file.
    set_sample_manager(manager, sample, c);
    return written(write_file_bytes(manager.fileName(), manager.fileBytes(false)), error);
}

template <std::size_t N>
std::string_view record_bytes(const std::array<std::uint8_t, N>& bytes) {
    // The view owns nothing. It may be built on a temporary array, but only for use within the
    // same full expression, as in the writes below.
    return {reinterpret_cast<const char*>(bytes.data()), N};
}

void copy_field(char* field, std::size_t size, const std::string& text) {
    // Clearing first and copying at most size - 1 bytes leaves every field terminated, with zeros
    // behind the text. A longer text is cut; size must be at least 1.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

ENVFLAGS sample_environment(const SampleOptions& options) {
    ENVFLAGS env;
    env.bytes[0] = 1;  // colour
    // Bytes 7, 8 and 9 and the message delay change together with the one option; colour and the
    // roster check are the same in both modes.
    env.bytes[7] = options.unattended ? 0 : 1;
    env.set_message_delay(options.unattended ? 0 : 250);
    env.bytes[8] = options.unattended ? 2 : 0;
    env.bytes[9] = options.unattended ? 2 : 0;
    env.bytes[10] = 1;  // check each club against the active roster size
    return env;
}

SERIES sample_series(const SampleLeague& league) {
    SERIES series;
    const std::string home = league.clubs.front().abbr;
    // The index equals the number of clubs in a division, so with three per division it is club 3,
    // the first of the second division. The league must have more clubs than that.
    const std::string road = league.clubs[static_cast<std::size_t>(league.league.teams_per_division)].abbr;
    copy_field(series.home_league, sizeof series.home_league, kSampleLeagueName);
    copy_field(series.home_team, sizeof series.home_team, home);
    copy_field(series.road_league, sizeof series.road_league, kSampleLeagueName);
    copy_field(series.road_team, sizeof series.road_team, road);
    copy_field(series.series_id, sizeof series.series_id, home + "01");
    copy_field(series.game_letter, sizeof series.game_letter, "A");
    return series;
}

bool check_target_directory(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no directory given";
        return false;
    }
    // A missing directory is made at once and needs no further test. Otherwise it must be known to
    // be a directory before its contents are looked at.
    if (!platform::resolve_existing(dir)) return make_directory(dir, error);
    if (!platform::directory_exists(dir)) {
        error = dir + " is not a directory";
        return false;
    }
    if (!platform::directory_is_empty(dir)) {
        error = dir + " is not empty";
        return false;
    }
    return true;
}

// Writes from the outside in: directories, league files, each club, then the players. The first
// failure ends the run with its reason in error, and what was already written stays, so
// check_target_directory will refuse that directory afterwards.
bool write_sample_league(const std::string& dir, const SampleLeague& sample, const SampleOptions& options,
                         std::string& error) {
    const LEAGUE& league = sample.league;
    LEAGUEPATHS paths;
    // The name is an input of build_league_paths and must be set before the call, as the
    // abbreviation is for build_team_paths below.
    paths.name = kSampleLeagueName;
    if (!build_league_paths(dir, paths)) {
        error = "the league name is refused";
        return false;
    }
    const std::string players = make_players_path(dir);
    // The league's directory comes before those inside it, since a directory can be made only when
    // its parent exists.
    for (const std::string& d : {paths.dir, paths.teams, paths.lineups, paths.stats, players, join(dir, "reports")})
        if (!make_directory(d, error)) return false;

    if (!written(write_file_bytes(join(dir, environ_file_name), record_bytes(encode_envflags(sample_environment(options)))), error) ||
        !written(write_file_bytes(join(dir, series_file_name), record_bytes(encode_series(sample_series(sample)))), error) ||
        !written(write_flags_file(join(dir, suite_flags_name), default_flags()), error) ||
        !written(write_flags_file(paths.opt, default_flags()), error) ||
        !written(write_league_file(paths, league, true), error))
        return false;

    for (std::size_t c = 0; c < sample.clubs.size(); ++c) {
        const SampleClub& club = sample.clubs[c];
        TEAMPATHS team;
        team.abbr = club.abbr;
        if (!build_team_paths(paths, team)) {
            error = "the abbreviation " + club.abbr + " is refused";
            return false;
        }
        // The club's directory must exist before the manager's file is written into it at the end
        // of the loop.
        if (!make_directory(team.dir, error) || !written(write_team_file(team, club.team, true), error) ||
            !written(write_flags_file(team.opt, club.flags), error))
            return false;
        // This call returns a plain bool without a reason, so the message is put together here.
        if (!save_team_index(club.index.data(), team, league)) {
            error = "cannot write " + team.idx;
            return false;
        }
        if (!write_manager_file(sample, static_cast<int>(c), team, error)) return false;
    }

    // One file takes the players of all clubs. The list holds pointers to them, not copies, so the
    // sample must outlive the write.
    const std::vector<const PLAYER*> all = sample.players();
    return written(write_player_file(league_data_path(players, league.short_name), all), error);
}

}  // namespace sample
