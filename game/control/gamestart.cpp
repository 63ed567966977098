// The game start: from the switches to the state before the first step.

#include "game/control/gamestart.h"

#include <cstdio>

#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/files/optionfile.h"
#include "common/files/optionload.h"
#include "common/records/posabbr.h"
#include "common/records/recalloc.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/gxassert.h"
#include "game/control/ingame_calls.h"
#include "game/control/play.h"
#include "game/control/runner_instruction.h"
#include "game/control/startpitcher.h"
#include "game/control/welcome.h"
#include "game/engine/fatal.h"
#include "game/engine/manager_iface.h"
#include "game/engine/routines.h"
#include "game/engine/table.h"
#include "platform/atomic.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/dospath.h"
#include "platform/random.h"

namespace {

constexpr std::size_t kFrontEndPathSize = 128;
constexpr std::size_t kOrderFormLine = 78;  // 77 characters a line
constexpr const char* kOrderForm = "orderfrm.txt";
constexpr const char* kSeedFile = "seed.gxg";
constexpr const char* kVersion = "3.24";

const char* const kTitleLines[] = {
    "        Korvanel Baseball (TM)",
    "   the game of cards and dice",
    "   Game design: Marten Ossolby",
    "   Screens and play: Lise Marrowby",
    "   (C) Korvanel Games",
};

// The batting slots the two starting pitchers were given before the
// orders were numbered.
LINEUP* home_pitcher_slot = nullptr;
LINEUP* road_pitcher_slot = nullptr;

}  // namespace

// Must run before anything that may fail a check or call the engine table. A base outside 1 to 3
// is ignored, so Base is not indexed with it.
void wire_engine() {
    set_fatal_hook([](const char* condition, const char* module, int line) {
        assertion_failed(condition, module, line);
    });
    set_routine(Routine::set_runner_instruction, [](int base) {
        if (base >= 1 && base <= 3) set_runner_instruction(Base[base]);
    });
    install_play_routines();
}

// Called by start_game and again by load_game_data, because the second call follows the release of
// the records. The overrides must come after the files, which would otherwise replace them. A
// failed load still runs the remaining steps and is reported only by the result.
bool load_start_options() {
    std::string problem;
    const int usable = load_option_files(&problem);
    if (!usable) print_window(1, "%s", problem.c_str());
    apply_start_overrides();
    set_runner_thresholds(current_flags);
    return usable != 0;
}

void refuse_start_options() {
    // Starts with the message about the current directory; when a series record exists,
    // series_usable gets the same string to put its own reason in.
    std::string why = cwd_refused_message;
    if (current_series) series_usable(*current_series, &why);
    screen_output = 1;
    WINDOW* w = open_window(10, 10, 60, 1, 1);
    print_failure(0, "%s", why.c_str());
    wait_for_enter();
    close_window(w);
    quit_program();
}

namespace {

// False while no environment options are loaded, so the caller then leaves the screen as it is.
bool both_computer_managed() {
    return envflags && envflags->home_manager() == kComputerManages && envflags->road_manager() == kComputerManages;
}

// The form is optional: without the file nothing is shown and no key is awaited.
void show_order_form() {
    platform::TextReader form = platform::TextReader::open(kOrderForm);
    if (!form) return;
    WINDOW* page = open_window(1, 1, 80, 25, 0);
    // A long line arrives in pieces of up to 77 characters: one of 100 makes rows of 77 and 23,
    // while one of exactly 77 makes a single row because its line end is swallowed below.
    while (std::optional<std::string> line = form.read_line(kOrderFormLine)) {
        if (!line->empty() && line->back() == '\n') {
            line->pop_back();
        } else if (line->size() == kOrderFormLine - 1) {
            // A full piece: the line end right after it belongs to it and
            // makes no row of its own.
            const int after = form.get();
            if (after != '\n') form.unget(after);
        }
        print_window(1, "%s", line->c_str());
    }
    form.close();
    wait_for_enter();
    WINDOW* box = open_window(20, 7, 40, 1, 1);
    print_window(0, "%s", "Form is in ORDERFRM.TXT");
    wait_for_enter();
    close_window(box);
    close_window(page);
}

// Seconds since 1970 of the date and time as the clock gives them.
std::uint32_t clock_seconds() {
    const platform::DateTime now = platform::clock_now();
    int y = now.year;
    const int m = now.month;
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year.
    y -= m <= 2;
    // Splits the year into 400-year blocks, rounding down for negative years too, so `yoe` stays
    // within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Days since 1 March. The month term gives 0 for March, 31 for April and 306 for January.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + now.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A block of 400 years has 146097 days, and the subtraction moves day 0 to 1 January 1970.
    // That date gives y = 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 =
    // 0.
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return static_cast<std::uint32_t>(days * 86400 + now.hour * 3600 + now.minute * 60 + now.second);
}

void write_seed_file(std::uint16_t seed) {
    // Removed first so that a failed write cannot leave the seed of an earlier game behind. The
    // failure itself is only logged and the game goes on. current_series must be loaded, as it is
    // dereferenced below.
    platform::dos_remove(kSeedFile);
    const std::string text = seed_file_text(seed, game_date.value_or(""), start_options.home_game,
                                            start_options.road_game, *current_series);
    if (platform::FileResult written = platform::atomic_replace(kSeedFile, text); !written) {
        std::printf("Cannot write %s: %s\n", kSeedFile, written.error.c_str());
        std::fflush(stdout);
    }
}

// The clock seeds the generator just for the one draw; start_game then seeds it again with the
// result. The seed file is written for a drawn seed only, and the same number given with "/seed"
// starts the generator at the same point.
std::uint16_t choose_seed() {
    platform::gen_seed(clock_seconds());
    if (start_options.seed_given) return start_options.seed;
    const std::uint16_t seed = seed_from_draw(platform::gen_next());
    write_seed_file(seed);
    return seed;
}

// The slot of each starter is taken from fielders[1] directly after his pick, before the other
// team's pick can change it. Before each lineup pick both pitcher_now_pitching and fielders[1] are
// set back to that team's starter.
void pick_computer_starters() {
    home_current_pitcher = am_pick_starting_pitcher(envflags->home_manager(), 1);
    home_pitcher_slot = fielders[1];
    road_current_pitcher = am_pick_starting_pitcher(envflags->road_manager(), 0);
    road_pitcher_slot = fielders[1];
    pitcher_now_pitching = home_current_pitcher;
    fielders[1] = home_pitcher_slot;
    home_batting_ring = am_pick_lineup(1);
    pitcher_now_pitching = road_current_pitcher;
    fielders[1] = road_pitcher_slot;
    road_batting_ring = am_pick_lineup(0);
}

void pick_starters_and_lineups() {
    if (envflags->home_manager() == 0 || envflags->road_manager() == 0) {
        // The pregame setup screen of a human side.
        engine_fatal("pregame_setup != NULL", "GXSTART", __LINE__);
    }
    pick_computer_starters();
}

// The saved table of one team from its ring; the ring then stands one slot back.
void save_fielders(LINEUP*& ring, LINEUP* (&saved)[kFielderEntries], PITCHER* pitcher, LINEUP* pitcher_slot) {
    pitcher_now_pitching = pitcher;
    fielders[1] = pitcher_slot;
    LINEUP* slot = ring;
    // The ring is circular and must not be empty; the test at the end lets the starting slot be
    // visited too.
    do {
        // A slot whose position lies outside the table still bats but gets no fielder entry.
        if (slot->position < kFielderEntries) saved[slot->position] = slot;
        slot = slot->next;
    } while (slot != ring);
    // No slot in the batting order has position 1 when the pitcher does not bat, so his own slot
    // fills the entry.
    if (!saved[1]) saved[1] = pitcher_slot;
    // One step back, so that number_batting_order, which moves before it numbers, gives 1 to the
    // first man picked.
    ring = ring->prev;
}

void mark_score_sheets(LINEUP*& ring) {
    // Nine steps bring a ring of nine back to where it stood, so the step back made by
    // save_fielders is kept for the numbering.
    for (int i = 0; i < 9; ++i) {
        LINEUP* slot = ring;
        if (PLAYER* player = slot->player) {
            player->slot = slot;
            if (player->fstats) player->fstats->pos() = slot->position;
        }
        // A one-letter abbreviation is padded to two places. The closing '|' makes close_cells
        // treat the fresh sheet as already closed.
        std::snprintf(slot->scoresheet, kScoresheetSize, "[%2s]|", position_abbreviation(slot->position));
        ring = ring->next;
    }
}

// In a ring of nine this ends on number 9, so the next step forward brings up the lead-off man.
void number_batting_order(LINEUP*& ring) {
    for (int i = 1; i <= 9; ++i) {
        ring = ring->next;
        ring->slot_number = static_cast<std::uint8_t>(i);
        if (ring->player) ring->player->order = static_cast<std::uint8_t>(i);
    }
}

// Runs after mark_score_sheets, which writes positions only for men in the batting order and would
// otherwise overwrite this one.
void pitcher_plays_first_position(const PITCHER* pitcher) {
    if (pitcher && pitcher->player && pitcher->player->fstats) pitcher->player->fstats->pos() = 1;
}

// The order matters: the saved tables come from the prepared rings, the numbering relies on the
// step back made while saving, and the field is filled from the road table at the end.
void set_up_batting_orders() {
    prepare_lineup_for_game(*home_league, home_team_index, home_batting_ring);
    prepare_lineup_for_game(*road_league, road_team_index, road_batting_ring);

    save_fielders(home_batting_ring, home_saved_fielders, home_current_pitcher, home_pitcher_slot);
    save_fielders(road_batting_ring, road_saved_fielders, road_current_pitcher, road_pitcher_slot);

    mark_score_sheets(home_batting_ring);
    mark_score_sheets(road_batting_ring);
    pitcher_plays_first_position(home_current_pitcher);
    pitcher_plays_first_position(road_current_pitcher);

    number_batting_order(home_batting_ring);
    number_batting_order(road_batting_ring);
    // The road team takes the field because the game starts in the bottom half, with the home side
    // nominally batting.
    for (int i = 1; i <= 9; ++i) fielders[i] = road_saved_fielders[i];

    current_batter = home_batting_ring;
    Base[kBaseBatter]->player = road_batting_ring->player;
    pitcher_now_pitching = road_current_pitcher;
}

STATS* alloc_team_batting() {
    return alloc_record<STATS>(RecordAlloc::stats, "Error allocating player stats structure", "Program failure in I1a");
}

FSTATS* alloc_team_fielding() {
    return alloc_record<FSTATS>(RecordAlloc::fstats, "Error allocating fielding stats structure",
                                "Program failure in I1a");
}

void open_starters_games() {
    // Kept apart from the current pitchers, which change_sides reassigns as the game goes on.
    home_starter = home_current_pitcher;
    road_starter = road_current_pitcher;
    for (PITCHER* starter : {home_starter, road_starter}) {
        if (!starter || !starter->player || !starter->player->pstats_vs_right) continue;
        starter->player->pstats_vs_right->g() = 1;
        starter->player->pstats_vs_right->gs() = 1;
    }
}

// A game whose counter is not recorded is not played.
void raise_game_counter() {
    // Raised in memory first and then written. When the write fails the program ends with
    // kExitReplay before the first step.
    ++current_series->game_counter;
    const platform::FileResult written = write_series_file(*current_series);
    if (written) return;
    screen_output = 1;
    WINDOW* w = open_window(10, 10, 60, 3, 1);
    print_failure(1, "%s", "**** Error writing series.opt ****");
    print_failure(1, "%.58s", written.error.c_str());
    print_failure(0, "%s", "The game cannot be played.");
    wait_for_enter();
    close_window(w);
    exit_game(kExitReplay);
}

}  // namespace

// The switches work one way: "/mono" only clears its byte and "/script" only sets its own, so
// leaving a switch out keeps the loaded option.
void apply_start_overrides() {
    if (!envflags) return;
    if (start_options.mono) envflags->bytes[0] = 0;
    if (start_options.script) envflags->bytes[1] = 1;
}

void show_title() {
    WINDOW* w = open_window(20, 10, 40, 7, 1);
    for (const char* line : kTitleLines) print_window(1, "%s", line);
    print_window(0, "             version %s", kVersion);
    wait_for_enter();
    close_window(w);
}

void start_game(int argc, char** argv) {
    game_running = 1;
    platform::con_set_cursor(platform::CursorShape::hidden);
    forget_status_reference();
    wire_engine();
    start_options = read_start_switches(argc, argv);
    const bool usable = load_start_options();
    // Taken before a refusal can end the program, because exit_game in menu mode starts whatever
    // frontend_path names. A path longer than 128 characters is cut.
    frontend_path = program_table.path[PROG_OSTRAND].substr(0, kFrontEndPathSize);
    if (!usable) refuse_start_options();

    // Only a game between two computer managers can be silenced here; with a human side
    // screen_output keeps its value.
    if (both_computer_managed()) screen_output = envflags->view_computer_games() ? 1 : 0;
    if (screen_output) {
        platform::con_set_window(1, 1, platform::kScreenWidth, platform::kScreenHeight);
        platform::con_clear_window();
    }
    show_title();
    show_order_form();
    load_game_data();

    // Comes after load_game_data, since the seed file needs the series record, and before the
    // picks, so that any draws they make follow from the seed.
    platform::gen_seed(choose_seed());
    pick_starters_and_lineups();
    set_up_batting_orders();

    if (screen_output) {
        show_welcome();
    } else {
        envflags->set_message_delay(0);
    }
    // The game screen is built here once it exists; then both lineup columns.
    show_lineup_column(0);
    show_lineup_column(1);

    // Both starters begin as pitchers of record; end_half_inning replaces them with the current
    // pitchers whenever the score is tied.
    status->home_pitcher_of_record = home_current_pitcher ? home_current_pitcher->player : nullptr;
    status->road_pitcher_of_record = road_current_pitcher ? road_current_pitcher->player : nullptr;
    status->new_batter = 1;
    // The game opens as if a bottom half were ending: the home side bats and the road side fields,
    // as the totals below also say. The first end_half_inning then turns this into a top half and
    // raises the inning.
    status->half = kHalfBottom;
    status->at_bat_continues = 0;

    home_batting_totals = alloc_team_batting();
    road_batting_totals = alloc_team_batting();
    home_fielding_totals = alloc_team_fielding();
    road_fielding_totals = alloc_team_fielding();
    batting_team_totals = home_batting_totals;
    fielding_team_totals = road_fielding_totals;

    open_starters_games();
    // Left until the picks and all questions of the load are done, so a start abandoned at one of
    // them does not use up a game number.
    raise_game_counter();
    if (screen_output) status->trace_on = 1;
}
