// The game's data load: records, options, both teams with their leagues,
// indexes and players, and the two questions about statistics left over.

#include <cctype>
#include <new>
#include <span>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/files/indexfile.h"
#include "common/input/keys.h"
#include "common/records/league.h"
#include "common/files/leaguedata.h"
#include "common/files/leaguefile.h"
#include "common/screen/narration.h"
#include "common/files/optionload.h"
#include "common/records/recalloc.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/gamestart.h"
#include "game/engine/context.h"
#include "game/engine/manager_iface.h"
#include "platform/dosfile.h"
#include "platform/dospath.h"

namespace {

// The play-by-play script while the game writes one.
platform::TextWriter script_writer;

// The nothrow new reports a full heap as null instead of throwing, so record_alloc_failure gets
// the message and the site the caller names. T{} zeroes plain fields, so pointers in a new record
// start as null.
template <typename T>
T* alloc_plain(const char* message, const char* site) {
    T* record = new (std::nothrow) T{};
    if (!record) record_alloc_failure(message, site);
    return record;
}

// Overwrites the global references without looking at them, so free_game_data must have run first
// or the old records would leak.
void alloc_game_records() {
    for (BASE*& base : Base) base = alloc_base();
    batter_record = alloc_base();
    status = alloc_status();
    decision = alloc_decision();
    home_league = alloc_plain<LEAGUE>("Error allocating 'LEAGUE' structure", "Program failure in I9");
    road_league = alloc_plain<LEAGUE>("Error allocating 'LEAGUE' structure", "Program failure in I9");
    home_team_record = alloc_plain<TEAM>("Error allocating 'TEAM' structure", "Program failure in I20");
    road_team_record = alloc_plain<TEAM>("Error allocating 'TEAM' structure", "Program failure in I20");
    errinfo = alloc_errinfo();
}

void upper_case(std::string& text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a signed char above 127 would give.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// script_writer owns the file and script_file is only its borrowed stream. When the open fails
// script_file stays null, a box tells the user, and the game goes on without a script.
void open_script_file() {
    const std::string& path = program_table.path[PROG_PBP];
    script_writer = platform::TextWriter::open(path, platform::FileMode::write);
    script_file = script_writer.stream();
    if (script_file) return;
    const std::int16_t saved = screen_output;
    // Forced on so that the box shows even in a silent game; the saved value goes back once the
    // user has answered.
    screen_output = 1;
    WINDOW* w = open_window(20, 7, 40, 3, 1);
    print_failure(1, "%s", "Failed to open script file");
    print_failure(1, "%.40s", path.c_str());
    print_failure(0, "%s", "Will continue.");
    // Clears the same byte that "/script" sets in apply_start_overrides, so the options no longer
    // ask for a script.
    envflags->bytes[1] = 0;
    pause_or_quit();
    screen_output = saved;
    close_window(w);
}

// The lines of a question box, the last one without a line feed; with
// `log` also into the failure log.
void print_question_lines(std::span<const char* const> lines, bool log) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (log) log_failure_line(lines[i]);
        print_window(i + 1 < lines.size() ? 1 : 0, "%s", lines[i]);
    }
}

const char* const kReusedSeriesLines[] = {
    "Game ID is 1 and a stat file exists",
    "This means you are reusing a series ID",
    "You can either:",
    "  <d> Delete the series stat file",
    "  <x> Abort the game",
    "Your choice:",
};

const char* const kStatFileLeftLines[] = {
    "   The Kelvane Show has not been run",
    "since the last time a Baseball Game",
    "was played.",
    "   Continuing with this game will destroy",
    "the statistics from the previous game.",
    "",
    "   Continue the game anyway? ",
};

// Asks only when the series record marks game '1' and a statistics file for that series ID already
// exists; a missing series record or an empty path skips the question.
void check_series_id() {
    if (!current_series || current_series->game_letter[0] != '1') return;
    const std::string path =
        series_stats_path(home_league_paths, series_text(*current_series, SeriesField::series_id));
    if (path.empty() || !platform::file_exists(path)) return;
    // Only 'D' and 'X' lead out of the loop. After another key the box is closed and opened again,
    // and `first` keeps the repeated question out of the failure log.
    for (bool first = true;; first = false) {
        const std::int16_t saved = screen_output;
        screen_output = 1;
        WINDOW* w = open_window(20, 7, 40, 6, 1);
        print_question_lines(kReusedSeriesLines, first);
        const std::int16_t key = read_key(0);
        close_window(w);
        screen_output = saved;
        if (key == 'D') {
            platform::dos_remove(path);
            return;
        }
        if (key == 'X') quit_program();
    }
}

// The steps build on each other: the league record goes through open_league_data before the index
// load uses it, and the roster load needs both the open player file and the index.
IDXENTRY* load_team(const LEAGUEPATHS& league_paths, LEAGUE& league, const TEAMPATHS& team_paths, int home) {
    platform::BinaryFile players = open_league_data(league_paths, league);
    IDXENTRY* index = load_team_index(league, team_paths);
    load_active_roster(players, league, index, envflags->roster_check() ? 1 : 0, home);
    players.close();
    return index;
}

}  // namespace

void close_script_file() {
    // The borrowed stream is dropped before its owner closes it, so script_file never points at a
    // closed file.
    script_file = nullptr;
    script_writer.close();
}

// Must follow the roster load, and `index` must hold at least roster_size entries. Masking out
// IDX_ACTIVE leaves the other status bits as they were; a null index is ignored.
void disable_injured_players(IDXENTRY* index, const LEAGUE& league) {
    if (!index) return;
    for (int i = 0; i < league.roster_size; ++i) {
        IDXENTRY& entry = index[i];
        if (is_active(entry) && entry.injury != 0) entry.status = static_cast<std::uint8_t>(entry.status & ~IDX_ACTIVE);
    }
}

// The mere existence of the file raises the question; its content is not read.
void check_stat_file_left() {
    platform::BinaryFile left = platform::BinaryFile::open(program_table.path[PROG_STG], platform::FileMode::read);
    if (!left) return;
    const std::int16_t saved = screen_output;
    screen_output = 1;
    WINDOW* w = open_window(18, 8, 44, 10, 1);
    print_question_lines(kStatFileLeftLines, true);
    const std::int16_t yes = read_yes_no(1);
    close_window(w);
    // screen_output is still 1 here, so interrupted() is false in game_quit_program and the exit
    // code is kExitAbandoned.
    if (!yes) quit_program();
    screen_output = saved;
    left.close();
}

void load_game_data() {
    // free_game_data also clears the date text, which came from the command line and could not be
    // loaded again, so a copy is carried across the call.
    const std::optional<std::string> date = game_date;
    free_game_data();
    game_date = date;

    alloc_game_records();
    // start_game has loaded the options once already, but free_game_data released those records.
    // Loading through the same function applies the switch overrides again.
    if (!load_start_options()) refuse_start_options();

    // The abbreviations are raised before the team files are read and before the pointers below
    // are taken from these strings.
    upper_case(home_team_paths.abbr);
    upper_case(road_team_paths.abbr);
    if (!schedule_mode) check_stat_file_left();
    if (envflags->script()) open_script_file();

    read_team_file(*home_team_record, home_team_paths);
    read_team_file(*road_team_record, road_team_paths);
    home_team_facts = home_team_record;
    road_team_facts = road_team_record;
    // These point into the strings of the team paths, so changing either `abbr` later would leave
    // its pointer dangling.
    home_team_abbreviation = home_team_paths.abbr.c_str();
    road_team_abbreviation = road_team_paths.abbr.c_str();
    check_series_id();

    home_team_index = load_team(home_league_paths, *home_league, home_team_paths, 1);
    road_team_index = load_team(road_league_paths, *road_league, road_team_paths, 0);
    // Runs only once both indexes are filled, and before the managers load and start_game picks
    // pitchers and lineups.
    if (current_flags->injuries_carry()) {
        disable_injured_players(home_team_index, *home_league);
        disable_injured_players(road_team_index, *road_league);
    }
    if (computer_manager_loaded(true) || computer_manager_loaded(false)) load_game_managers();
}
