/*
 * Writes a small two-club league to disk and starts the game on it, in this process or in a forked
 * child. write_suite produces the league, player, series and option files from one Suite, and
 * edit_series changes the series file afterwards. Once the game has loaded them, StartManager
 * picks starters and lineups from the global team indexes, relying on the roster places write_team
 * laid out. run_child feeds keys through standard input and collects the result text, the error
 * output and the exit code; run_program uses it to run the real executable.
 */
#include "support/start_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/files/optionload.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/files/playerfile.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"
#include "common/files/statstream.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/engine/die.h"
#include "game/engine/fatal.h"
#include "game/control/startpitcher.h"
#include "platform/console.h"
#include "support/blank_screen.h"
#include "support/tempdir.h"

namespace gxtest {

namespace {

void put(const fs::path& path, const std::string& bytes) { gxtest::write_file(path, bytes); }

template <std::size_t N>
std::string bytes_of(const std::array<std::uint8_t, N>& a) {
    // The length is passed explicitly, so zero bytes inside a record survive.
    return std::string(reinterpret_cast<const char*>(a.data()), a.size());
}

// Fills the field with zeros, then copies at most width bytes. Text as long as the width leaves no
// terminator within it: "HOM" in a width of 3 uses all three bytes.
void set_text(char* field, std::size_t width, const std::string& text) {
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

// Indexed by roster place, so kRoster may not exceed these twelve names.
const char* const kFirstNames[] = {"Abel", "Brann", "Cato", "Dorin", "Elko", "Fenn",
                                   "Galt", "Hume", "Ivo", "Jory", "Kell", "Lorn"};

// The place number at the end keeps names distinct: home place 0 is "Abel Hasker0", road place 3
// is "Dorin Rudmoor3".
std::string entry_text(bool home, int k) {
    return std::string(kFirstNames[k]) + (home ? " Hasker" : " Rudmoor") + std::to_string(k);
}

PLAYER* make_player(bool home, int k, const Suite& suite) {
    PLAYER* p = alloc_player();
    // The index entry for the same place gets its id from the same call, which ties the two
    // records together.
    p->id = player_id(home, k);
    p->facts->season() = home ? suite.home_season : 80;
    p->facts->speed() = 10;
    // Place 0 is the one StartManager starts, so only he takes the suite's endurance.
    p->facts->endurance() = k == 0 ? suite.starter_endurance : 5;
    // Real-season line: innings 200, strikeouts 100, earned run average 3.50.
    p->mlpstats->g() = 30;
    p->mlpstats->ip() = 200;
    p->mlpstats->so() = 100;
    // Exactly four characters go to bytes 3 to 6, without a terminator.
    std::memcpy(p->mlpstats->bytes + 3, "3.50", 4);
    return p;
}

// Writes the club's team file and index, and appends its players to the caller's list. They are
// not freed here, because write_suite still has to put both clubs into one player file.
void write_team(const fs::path& dir, bool home, const Suite& suite, std::vector<PLAYER*>& players) {
    const std::string abbr = home ? "HOM" : "ROA";
    TEAM team;
    set_text(team.city, 36, home ? "Port Elsby" : "Varrow");
    set_text(team.nickname, 31, home ? "Gulls" : "Foxes");
    if (home) set_text(team.park, 31, suite.home_park);
    put(dir / "TESTLG" / "teams" / (abbr + ".TM"), format_team_file(team, true));

    std::vector<IDXENTRY> entries(kRoster);
    for (int k = 0; k < kRoster; ++k) {
        IDXENTRY& e = entries[k];
        std::string name = entry_text(home, k);
        std::memcpy(e.name, name.data(), name.size());
        // Places 0 to 2 are of kind 1; am_pick_lineup takes its batters from place 3 on.
        e.kind = k < 3 ? 1 : 0;
        e.id = player_id(home, k);
        e.status = IDX_ACTIVE;
        if (k == 0) e.rest = suite.starter_rest;
        // An injured_place outside the roster matches no k and leaves everybody fit.
        if (home && k == suite.injured_place) e.injury = 3;
        players.push_back(make_player(home, k, suite));
    }
    const std::vector<std::uint8_t> idx = encode_team_index(entries);
    put(dir / "TESTLG" / "teams" / (abbr + ".IDX"), std::string(idx.begin(), idx.end()));
}

}  // namespace

void write_suite(const fs::path& dir, const Suite& suite) {
    // The directories come first, since the files below are written into them.
    for (const char* sub : {"TESTLG/teams", "TESTLG/stats", "TESTLG/lineups", "players"})
        fs::create_directories(dir / sub);

    LEAGUE league;
    set_text(league.short_name, 8, "TESTLG");
    set_text(league.long_name, 30, "Test League");
    league.division_count = 1;
    league.teams_per_division = 2;
    league.roster_size = kRoster;
    league.active_roster_size = kRoster;
    set_text(league.division_names[0], 8, "East");
    set_text(league.abbreviations[0][0], 3, "HOM");
    set_text(league.abbreviations[0][1], 3, "ROA");
    put(dir / "TESTLG.LG", format_league_file(league, true));

    std::vector<PLAYER*> players;
    write_team(dir, true, suite, players);
    write_team(dir, false, suite, players);
    std::string data;
    std::string error;
    // player_file_bytes takes pointers to const players, and a vector of plain pointers does not
    // convert to that by itself.
    std::vector<const PLAYER*> view(players.begin(), players.end());
    player_file_bytes(view, data, error);
    put(dir / "players" / "TESTLG.DAT", data);
    // The players can go now: their contents are in the data string.
    for (PLAYER* p : players) free_player(p);

    SERIES series;
    set_text(series.home_league, 8, "TESTLG");
    set_text(series.home_team, 3, "HOM");
    set_text(series.road_league, 8, "TESTLG");
    set_text(series.road_team, 3, "ROA");
    set_text(series.series_id, 6, suite.series_id);
    series.game_letter[0] = suite.game_letter;
    series.game_counter = suite.game_counter;
    put(dir / "series.opt", bytes_of(encode_series(series)));

    ENVFLAGS env;
    env.bytes[0] = suite.colour ? 1 : 0;
    env.bytes[1] = suite.script ? 1 : 0;
    env.set_message_delay(0);
    env.bytes[7] = suite.watch ? 1 : 0;
    env.bytes[8] = suite.home_manager;
    env.bytes[9] = suite.road_manager;
    put(dir / "environ.opt", bytes_of(encode_envflags(env)));

    // Starts from the program's defaults and changes three bytes. The league and the home club get
    // identical flags, so both files give the same settings.
    FLAGS flags = default_flags();
    flags.bytes[1] = suite.grass ? 1 : 0;
    flags.bytes[11] = suite.rest_rules ? 1 : 0;
    flags.bytes[13] = suite.injuries_carry ? 1 : 0;
    put(dir / "TESTLG" / "BASEBALL.OPT", bytes_of(encode_flags(flags)));
    put(dir / "TESTLG" / "teams" / "HOM.OPT", bytes_of(encode_flags(flags)));
}

// Always starts place 0 and logs the call, so a test can check the order of picks. It also sets
// pitcher_now_pitching, which am_pick_lineup reads when there is no designated hitter; a side's
// starter must therefore be picked before its lineup.
PITCHER* StartManager::am_pick_starting_pitcher(std::int16_t, std::int16_t home) {
    calls.push_back(home ? "starter home" : "starter road");
    IDXENTRY* index = home ? home_team_index : road_team_index;
    const LEAGUE& league = home ? *home_league : *road_league;
    PITCHER* p = make_starting_pitcher(league, &index[0], index);
    p->knuckleballer = knuckleballer ? 1 : 0;
    pitcher_now_pitching = p;
    return p;
}

LINEUP* StartManager::am_pick_lineup(std::int16_t home) {
    calls.push_back(home ? "lineup home" : "lineup road");
    IDXENTRY* index = home ? home_team_index : road_team_index;
    const LEAGUE& league = home ? *home_league : *road_league;
    LINEUP* ring = alloc_batting_order();
    LINEUP* slot = ring;
    // Batting order: places 3..10 at positions 2..9, the ninth slot the
    // pitcher or the designated hitter.
    for (int i = 0; i < 9; ++i, slot = slot->next) {
        if (i < 8) {
            // The first slot takes place 3 at position 2, the eighth takes place 10 at position 9.
            IDXENTRY& e = index[3 + i];
            slot->player = player_of_entry(&e);
            slot->kind = e.kind;
            slot->position = static_cast<std::uint8_t>(2 + i);
            mark_in_game(league, e.id, index);
        } else if (designated_hitter) {
            // The designated hitter is place 11, so the roster needs at least twelve entries.
            IDXENTRY& e = index[11];
            slot->player = player_of_entry(&e);
            slot->kind = e.kind;
            slot->position = 10;
            mark_in_game(league, e.id, index);
        } else {
            slot->player = pitcher_now_pitching->player;
            slot->kind = index[0].kind;
            slot->position = 1;
        }
        // Position 10 is not a fielding position. With a designated hitter, the pitcher's entry in
        // fielders is therefore not set here.
        if (slot->position <= 9) fielders[slot->position] = slot;
    }
    return ring;
}

namespace {

// Puts the program name in front of args and returns pointers into its strings, closed by a null.
// The caller must keep args alive and unchanged while argv is in use.
std::vector<char*> argv_of(std::vector<std::string>& args) {
    args.insert(args.begin(), "gxv30");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

void SuiteTest::SetUp() {
    old_cwd_ = fs::current_path();
    blank_screen();
    schedule_mode = 0;
    game_date.reset();
}

// These globals belong to the whole process, so whatever a test leaves in them would reach the
// next one.
void SuiteTest::TearDown() {
    free_game_data();
    set_runner_thresholds(nullptr);
    set_stat_stream(nullptr);
    screen_output = 1;
    fs::current_path(old_cwd_);
}

void run_start(std::vector<std::string> args) {
    std::vector<char*> argv = argv_of(args);
    // args.size() now includes the program name: two arguments give a count of 3.
    start_game(static_cast<int>(args.size()), argv.data());
}

void run_main(std::vector<std::string> args, std::int16_t (*step)()) {
    std::vector<char*> argv = argv_of(args);
    // The real start and end surround the caller's step, so a test can replace the play alone.
    game_main(static_cast<int>(args.size()), argv.data(), GamePlay{start_game, step, end_game});
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body in a forked child with dir as its current directory. The child reads keys as standard
// input, and the string body returns comes back through a pipe. If a pipe can't be made, a default
// ChildRun is returned.
ChildRun run_child(const fs::path& dir, const std::string& keys, const std::function<std::string()>& body) {
    int result_pipe[2];
    int err_pipe[2];
    int key_pipe[2];
    if (pipe(result_pipe) != 0 || pipe(err_pipe) != 0 || pipe(key_pipe) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        // The child drops the ends it doesn't use. If it kept the writing end of the key pipe, its
        // own standard input would never reach end of file.
        close(result_pipe[0]);
        close(err_pipe[0]);
        close(key_pipe[1]);
        dup2(key_pipe[0], 0);
        close(key_pipe[0]);
        dup2(err_pipe[1], 2);
        close(err_pipe[1]);
        if (chdir(dir.c_str()) != 0) _exit(90);
        setenv("GX_SCREEN_DUMP", "screen.out", 1);
        blank_screen();
        std::string text = body();
        if (write(result_pipe[1], text.data(), text.size()) < 0) _exit(92);
        close(result_pipe[1]);
        // _exit skips the exit handlers and stream flushing inherited from the test program, which
        // belong to the parent.
        _exit(0);
    }
    // The parent must give up its writing ends, or the reads below would never see end of file.
    close(result_pipe[1]);
    close(err_pipe[1]);
    close(key_pipe[0]);
    // A child that ends without reading its keys closes the pipe: the
    // write then fails instead of ending the test program.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    if (!keys.empty() && write(key_pipe[1], keys.data(), keys.size()) < 0) keys.size();
    sigaction(SIGPIPE, &before, nullptr);
    // Closing the pipe gives the child end of file after the last key.
    close(key_pipe[1]);
    ChildRun run;
    run.result = gxtest::read_to_end(result_pipe[0]);
    run.err = gxtest::read_to_end(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Decodes the whole record and encodes it again, so fields that change doesn't touch keep their
// values.
void edit_series(const fs::path& dir, const std::function<void(SERIES&)>& change) {
    const std::string bytes = gxtest::read_file(dir / "series.opt");
    SERIES series = decode_series(ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    change(series);
    put(dir / "series.opt", bytes_of(encode_series(series)));
}

ChildRun run_program(const fs::path& dir, const std::vector<std::string>& args, const std::string& keys) {
    std::string program = std::string(GX_BIN_DIR) + "/gxv30";
    return run_child(dir, keys, [&]() -> std::string {
        std::vector<char*> argv = {program.data()};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        setenv("GX_HEADLESS", "1", 1);
        // On success execv doesn't return, so body yields no text and exit_code is the program's
        // own. Exit code 91 below is reached only when the program can't be started.
        execv(program.c_str(), argv.data());
        _exit(91);
    });
}

}  // namespace gxtest
