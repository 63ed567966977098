// The end of the game.

#include "game/control/endgame.h"

#include <cerrno>
#include <iterator>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "common/files/optionload.h"
#include "common/files/statstream.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/gamestart.h"
#include "game/control/play.h"
#include "game/engine/manager_iface.h"
#include "platform/atomic.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/dospath.h"

namespace {

constexpr std::int16_t kEndReplay = 100;
// Both limits are exclusive: 18 outs with 3 runs count as a quality start, while 17 outs or 4 runs
// do not.
constexpr int kQualityOuts = 17;
constexpr int kQualityRuns = 4;

const char* const kRightsLines[] = {
    "The accounts and descriptions of this",
    "game are the property of Korvanel",
    "Games.  They are meant for the",
    "enjoyment of the players and may not",
    "be reproduced, broadcast or otherwise",
    "used without the express written",
    "consent of Korvanel Games.",
    "",
};

// Wins, losses and saves are booked in the right-hand split, the other pitching credits in the
// block that current_block returns. Either may be null, so callers test the result.
PSTATS* right_block(PLAYER* player) { return player ? player->pstats_vs_right : nullptr; }
PSTATS* current_block(PITCHER* pitcher) {
    return pitcher && pitcher->player ? pitcher->player->pstats : nullptr;
}

// Outs and runs are summed over both splits, a missing split counting as nothing, but the mark
// goes into the current block.
void book_quality_start(PITCHER* starter) {
    PSTATS* block = current_block(starter);
    if (!block) return;
    const PLAYER* p = starter->player;
    int outs = 0;
    int runs = 0;
    for (const PSTATS* split : {p->pstats_vs_right, p->pstats_vs_left}) {
        if (!split) continue;
        outs += split->outs();
        runs += split->r();
    }
    if (outs > kQualityOuts && runs < kQualityRuns) block->qs() = 1;
}

// A starter who is still pitching at the end gets the complete game, and the shutout too if the
// opponents did not score. Otherwise, a pitcher of record who did not start has his win or loss
// copied as a relief decision. With no starter known, the pitcher of record counts as a reliever.
void book_finish(PITCHER* current, PITCHER* starter, PLAYER* of_record, int opponent_runs) {
    if (current && current == starter) {
        if (PSTATS* block = current_block(starter)) {
            block->cg() += 1;
            if (opponent_runs == 0) block->sho() += 1;
        }
    } else if (of_record && (!starter || of_record != starter->player)) {
        if (PSTATS* block = right_block(of_record)) {
            // Copies what decide_winner has just booked, so W and L must be set before this runs.
            block->rw() = block->w();
            block->rl() = block->l();
        }
    }
}

// Whether `pitcher`'s player stands in an earlier entry of the list of
// pitchers from `starter` (a player already in the game who went back to
// the mound): his statistics belong to that first entry.
bool pitched_earlier(const PITCHER* starter, const PITCHER* pitcher) {
    // The walk stops at the entry itself, so a first appearance is not matched. In a list A, B, A
    // the last entry finds the first and yields true.
    for (const PITCHER* earlier = starter; earlier && earlier != pitcher; earlier = earlier->next)
        if (earlier->player == pitcher->player) return true;
    return false;
}

// Both teams' batting and pitching totals, each counter at its own width.
struct TeamTotals {
    STATS batting{};
    PSTATS pitching{};
};

// Batting is summed once around the ring, pitching along the null-ended list. An empty ring or
// list leaves zeros, and slots or entries without a player are passed over.
TeamTotals team_totals(LINEUP* ring, PITCHER* starter) {
    TeamTotals t;
    if (LINEUP* slot = ring) {
        do {
            if (PLAYER* p = slot->player) {
                for (const STATS* split : {p->stats_vs_right, p->stats_vs_left}) {
                    if (!split) continue;
                    t.batting.r() += split->r();
                    t.batting.h() += split->h();
                    t.batting.hr() += split->hr();
                    t.batting.walks() += split->walks();
                    t.batting.so() += split->so();
                }
            }
            slot = slot->next;
        } while (slot && slot != ring);
    }
    for (PITCHER* pitcher = starter; pitcher; pitcher = pitcher->next) {
        const PLAYER* p = pitcher->player;
        // Both entries of a returning pitcher point to the same player, so counting him again
        // would double his numbers and upset the balance.
        if (!p || pitched_earlier(starter, pitcher)) continue;
        for (const PSTATS* split : {p->pstats_vs_right, p->pstats_vs_left}) {
            if (!split) continue;
            t.pitching.r() += split->r();
            t.pitching.h() += split->h();
            t.pitching.hr() += split->hr();
            t.pitching.walks() += split->walks();
            t.pitching.so() += split->so();
        }
    }
    return t;
}

// The first of five causes from `base` where the batting and the pitching
// totals differ.
int first_difference(const STATS& batting, const PSTATS& pitching, int base) {
    // The two arrays must keep the same order, as the index gives the cause: with base 11, a
    // difference in home runs, index 2, returns 13.
    const int batting_values[5] = {batting.r(), batting.h(), batting.hr(), batting.walks(), batting.so()};
    const int pitching_values[5] = {pitching.r(), pitching.h(), pitching.hr(), pitching.walks(), pitching.so()};
    for (int i = 0; i < 5; ++i)
        if (batting_values[i] != pitching_values[i]) return base + i;
    return 0;
}

// The stream is detached first so that it does not point to a closed file, and the file is closed
// before removal because some systems refuse to delete an open one.
void close_and_remove(platform::BinaryFile& file, const std::string& path) {
    set_stat_stream(nullptr);
    file.close();
    platform::dos_remove(path);
}

// Takes the error as an argument because the window and print calls below could change errno
// before it is shown.
[[noreturn]] void stat_file_failed(int error) {
    // Turned on even for a silent game, so that the box can be seen before the program ends.
    screen_output = 1;
    WINDOW* w = open_window(15, 5, 50, 5, 1);
    print_failure(1, "%s", "   **** PROBLEM OPENING STAT FILE ****");
    print_failure(1, "%s", "----   Statistics cannot be written  ----");
    print_failure(1, "DOS Error code: %d", error);
    print_failure(0, "%s", "Please report to Korvanel (TM) ");
    wait_for_enter();
    close_window(w);
    exit_game(kExitReplay);
}

[[noreturn]] void totals_do_not_balance(int cause, platform::BinaryFile& file, const std::string& path) {
    screen_output = 1;
    WINDOW* w = open_window(15, 5, 50, 5, 1);
    print_failure(1, "%s", "Stats do not balance");
    const std::string road = current_series ? series_text(*current_series, SeriesField::road_team) : "";
    const std::string home = current_series ? series_text(*current_series, SeriesField::home_team) : "";
    print_failure(1, "%s @ %s", road.c_str(), home.c_str());
    print_failure(0, "Cause: %d", cause);
    // Removed before the wait, so the unbalanced file is already gone while the box is up.
    close_and_remove(file, path);
    wait_for_enter();
    close_window(w);
    exit_game(kExitReplay);
}

// The directory part of a DOS path ("" for none).
std::string directory_of(const std::string& path) {
    // Cuts at the last backslash: "A\B\GAME.STG" gives "A\B", a bare "GAME.STG" gives "".
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::int16_t decide_winner() {
    // A level score falls to the road side here, and the same test in write_line_score_record must
    // agree with it.
    const bool home_won = status->home_runs > status->road_runs;
    PLAYER* winner = home_won ? status->home_pitcher_of_record : status->road_pitcher_of_record;
    PLAYER* loser = home_won ? status->road_pitcher_of_record : status->home_pitcher_of_record;
    // Booked first: book_finish copies these two counters, and the line score looks for the save
    // set below.
    if (PSTATS* block = right_block(winner)) block->w() = 1;
    if (PSTATS* block = right_block(loser)) block->l() = 1;

    PITCHER* closer = home_won ? home_current_pitcher : road_current_pitcher;
    // The winning side's last pitcher gets the save if he had the opportunity and is not himself
    // the winner.
    if (closer && closer->save_opportunity && closer->player != winner)
        if (PSTATS* block = right_block(closer->player)) block->sv() = 1;

    // The road side's zero credits the home pitcher who finished, and the reverse. In a scoreless
    // game only the first branch runs.
    if (status->road_runs == 0) {
        if (PSTATS* block = current_block(home_current_pitcher)) block->team_shutouts() += 1;
    } else if (status->home_runs == 0) {
        if (PSTATS* block = current_block(road_current_pitcher)) block->team_shutouts() += 1;
    }
    // Run support is the pitcher's own team's score, booked to the starter even if he left early.
    if (PSTATS* block = current_block(home_starter)) block->rs() = status->home_runs;
    if (PSTATS* block = current_block(road_starter)) block->rs() = status->road_runs;
    book_quality_start(home_starter);
    book_quality_start(road_starter);
    book_finish(home_current_pitcher, home_starter, status->home_pitcher_of_record, status->road_runs);
    book_finish(road_current_pitcher, road_starter, status->road_pitcher_of_record, status->home_runs);
    return home_won ? kExitHomeWin : kExitRoadWin;
}

void show_rights_notice() {
    WINDOW* w = open_window(20, 10, 41, 8, 1);
    // The last line ends without a line feed: one would scroll the first
    // line out of the eight rows.
    const std::size_t count = std::size(kRightsLines);
    for (std::size_t i = 0; i < count; ++i) print_window(i + 1 < count ? 1 : 0, "%s", kRightsLines[i]);
    wait_for_enter();
    close_window(w);
}

int balance_cause() {
    // Each side's batting is checked against the other side's pitching. The home batters are
    // compared first, so when both pairs differ only their cause is reported. Nine home hits
    // against eight allowed by the road pitchers give 12.
    const TeamTotals home = team_totals(home_batting_ring, home_starter);
    const TeamTotals road = team_totals(road_batting_ring, road_starter);
    if (int cause = first_difference(home.batting, road.pitching, 11)) return cause;
    return first_difference(road.batting, home.pitching, 21);
}

bool write_line_score_record() {
    LINESCORE line{};
    STATHEAD head = make_stat_head(1, 0, home_team_paths, road_team_paths);
    line.game_counter() = current_series ? current_series->game_counter : 0;
    line.set_home_league(home_league_paths.name);
    line.set_road_league(road_league_paths.name);
    line.set_home_team(home_team_paths.abbr);
    line.set_road_team(road_team_paths.abbr);

    int innings = status->inning;
    // A game that ended with a bottom half has already moved on to the top of the next inning. A
    // status of inning 10, top, is therefore set back to 9, in the status as well as in the
    // record.
    if (status->half == kHalfTop && innings > 0) {
        --innings;
        status->inning = static_cast<std::uint8_t>(innings);
    }
    // Keeps the copy inside the record's inning entries. Longer games lose their later innings
    // from the line, but the inning count below is not cut.
    const int last = innings < LINESCORE::kInningEntries - 1 ? innings : LINESCORE::kInningEntries - 1;
    for (int i = 0; i <= last; ++i) {
        line.home_line()[i] = status->home_line[i];
        line.road_line()[i] = status->road_line[i];
    }
    line.innings() = static_cast<std::uint8_t>(innings);
    line.home_r() = status->home_runs;
    line.home_h() = static_cast<std::uint8_t>(home_batting_totals ? home_batting_totals->h() : 0);
    line.home_e() = home_fielding_totals ? home_fielding_totals->e() : 0;
    line.road_r() = status->road_runs;
    line.road_h() = static_cast<std::uint8_t>(road_batting_totals ? road_batting_totals->h() : 0);
    line.road_e() = road_fielding_totals ? road_fielding_totals->e() : 0;
    line.home_starter() = home_starter && home_starter->player ? home_starter->player->id : 0;
    line.road_starter() = road_starter && road_starter->player ? road_starter->player->id : 0;

    const bool home_won = status->home_runs > status->road_runs;
    PLAYER* winner = home_won ? status->home_pitcher_of_record : status->road_pitcher_of_record;
    PLAYER* loser = home_won ? status->road_pitcher_of_record : status->home_pitcher_of_record;
    line.winner() = winner ? winner->id : 0;
    line.loser() = loser ? loser->id : 0;
    PITCHER* closer = home_won ? home_current_pitcher : road_current_pitcher;
    PSTATS* closer_block = closer ? right_block(closer->player) : nullptr;
    // Relies on decide_winner having booked the save; without that the record names no saver.
    line.saver() = closer_block && closer_block->sv() == 1 ? closer->player->id : 0;
    // The silent game's Win/Loss/Save panel is filled here once the game
    // screen exists.
    return write_linescore(head, line);
}

// A null ring returns null. Otherwise the search goes round at most once, and a ring without a
// match gives back its starting slot, so the caller can still walk it from there.
LINEUP* find_leadoff_slot(LINEUP* from) {
    if (!from) return nullptr;
    LINEUP* slot = from;
    do {
        if (slot->player && slot->player->order == 1 && !slot->substitute) return slot;
        slot = slot->next;
    } while (slot && slot != from);
    return from;
}

// Batters go first, from the lead-off slot round the ring, then the pitchers in order of
// appearance. The first failed write stops the work, leaving errno for the caller to read. An
// empty batting order still lets the pitchers be written.
bool write_team_records(int home, LINEUP* order, PITCHER* starter, const TEAMPATHS& paths,
                        const TEAMPATHS& opponent) {
    if (LINEUP* first = find_leadoff_slot(order)) {
        LINEUP* slot = first;
        do {
            PLAYER* player = slot->player;
            const STATHEAD head = make_stat_head(home, player ? player->id : 0, paths, opponent);
            if (!write_gamenote(slot, nullptr, head)) return false;
            // The game played must be set before the batting record is written, or the record
            // would lack it.
            if (player && player->stats_vs_right) player->stats_vs_right->g() = 1;
            if (!write_batting_stats(head, slot) || !write_fielding_stats(head, player)) return false;
            slot = slot->next;
        } while (slot && slot != first);
    }
    for (PITCHER* pitcher = starter; pitcher; pitcher = pitcher->next) {
        PLAYER* player = pitcher->player;
        // His statistics went out with his first entry, so a second one would write them twice.
        if (player && pitched_earlier(starter, pitcher)) continue;
        const STATHEAD head = make_stat_head(home, player ? player->id : 0, paths, opponent);
        if (!write_gamenote(nullptr, pitcher, head) || !write_pitching_stats(head, pitcher)) return false;
        // A pitcher without a batting slot was not reached by the loop above, so his fielding is
        // written here; one with a slot already has his record.
        if (player && !player->slot && !write_fielding_stats(head, player)) return false;
    }
    return true;
}

void write_game_stat_file() {
    const std::string path = program_table.path[PROG_STG];
    // The old file goes first, so that a failure later on cannot leave an earlier game's results
    // under this name.
    platform::dos_remove(path);
    const std::optional<std::string> temp = platform::make_temp_file(directory_of(path));
    if (!temp) stat_file_failed(errno);
    platform::BinaryFile file = platform::BinaryFile::open(*temp, platform::FileMode::write);
    if (!file) {
        // Saved before the removal, which may change errno.
        const int error = errno;
        platform::dos_remove(*temp);
        stat_file_failed(error);
    }
    set_stat_stream(&file);
    bool written = write_line_score_record();
    // The balance matters only if the line score was written. After a failed write the cause is
    // ignored and the failure is reported as a file error further down.
    if (int cause = balance_cause(); written && cause != 0) totals_do_not_balance(cause, file, *temp);
    written = written && write_team_records(1, home_batting_ring, home_starter, home_team_paths, road_team_paths);
    written = written && write_team_records(0, road_batting_ring, road_starter, road_team_paths, home_team_paths);
    // Read straight after the writes, before detaching and closing the stream can replace it.
    int error = written ? 0 : errno;
    set_stat_stream(nullptr);
    // Cleared so that a failing close does not report a leftover code. If a write had failed
    // already, its own error is kept.
    errno = 0;
    if (!file.close() && written) {
        written = false;
        error = errno;
    }
    // Renamed only after a successful close, so a file under the final name is complete. Any other
    // way out removes the temporary file and ends the program.
    if (written && platform::dos_rename(*temp, path)) return;
    if (written) error = errno;
    platform::dos_remove(*temp);
    stat_file_failed(error);
}

std::int16_t end_game_menu() {
    if (!screen_output) return 0;
    // Opened without saving what lies beneath, since nothing is restored afterwards: end_game
    // resets the window to the full screen and clears it.
    WINDOW* box = open_window_nosave(20, 10, 41, 10, 1);
    discard_window(box);
    print_window(1, "%s", "End game");
    print_window(1, "%s", "");
    print_window(1, "%s", "  <s> View stats");
    print_window(1, "%s", "  <g> Game sheet");
    if (schedule_mode) {
        print_window(1, "%s", "  <e> End Replay");
        print_window(1, "%s", "");
        print_window(0, "%s", "  <q> Quit game and Return to Schedule");
    } else {
        print_window(0, "%s", "  <q> Quit (Return to MAIN MENU)");
    }
    for (;;) {
        // Keys are compared in upper case, although the menu prints them in lower case. Unlisted
        // keys are ignored and the menu waits for another.
        const std::int16_t key = read_key(0);
        // The box score (S) and the score sheet (G) are shown from here once
        // they exist; the menu then waits for the next key.
        if (key == 'E') return kEndReplay;
        if (key == 'Q' || key == KEY_F10 || key == KEY_ESC) return 0;
    }
}

// The order matters: the decisions are booked before the statistics file is written, and the
// records, the flags and the managers are used before free_game_data releases them.
std::int16_t end_game() {
    if (decision) decision->batting_mode = 0;
    const std::int16_t result = decide_winner();
    show_rights_notice();
    write_game_stat_file();
    const std::int16_t menu = end_game_menu();
    // The full screen is selected first, so that clearing covers more than the last box.
    platform::con_set_window(1, 1, platform::kScreenWidth, platform::kScreenHeight);
    if (screen_output) platform::con_clear_window();
    if (envflags && envflags->script()) close_script_file();
    advance_manager_rotations();
    free_game_data();
    platform::con_set_cursor(platform::CursorShape::normal);
    // The sum carries both answers: a home win is 10, or 110 with End Replay; a road win is 1, or
    // 101.
    return static_cast<std::int16_t>(result + menu);
}
