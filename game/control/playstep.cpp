/*
 * Prepares each plate appearance and books what it produced. Before the play, bring_up_next_batter
 * must come first, because the positioning in reset_for_new_batter and the runner checks rely on
 * its current_batter and Base records. After the play, after_play turns the play_ fields of STATUS
 * into statistics, scoresheet text and run counts, clears them and tells whether the game is over.
 * The lineups are circular lists in which slots of state 1 are passed over.
 */
#include "game/control/playstep.h"

#include <cstdio>
#include <cstring>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/dialog/help.h"
#include "common/files/optionload.h"
#include "common/files/playerlist.h"
#include "common/records/options.h"
#include "common/screen/window.h"
#include "game/control/alerts.h"
#include "game/control/gamedata.h"
#include "game/control/gamemain.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/control/runner_instruction.h"
#include "game/control/subscreens.h"
#include "game/engine/die.h"
#include "game/engine/fatal.h"
#include "game/engine/manager_iface.h"
#include "game/engine/scoresheet.h"
#include "platform/console.h"

// Indexed by base number, as the loops here use 1 to 3. A null entry is skipped, so panels may be
// absent.
WINDOW* runner_panels[4] = {};

namespace {

// State 2 is an ejected player who still holds his slot and must be replaced. State 1 is a slot
// that the walks through the ring pass over, so it does not count here.
bool disabled(const LINEUP* slot) { return slot->state == 2 || slot->injured; }

// The position picks both the fielder and his rating for that position. If either is absent
// nothing is stored, so callers need not check.
void set_positioning(int position, int value) {
    LINEUP* f = fielders[position];
    if (f && f->player && f->player->defenses[position])
        f->player->defenses[position]->positioning() = static_cast<std::uint8_t>(value);
}

bool occupied(int base) { return Base[base] && Base[base]->player; }

// Without a decision record the mode is 0, which leads to the alerts and menus and not to the
// computer manager.
std::uint8_t batting_mode() { return decision ? decision->batting_mode : 0; }

constexpr int kHomeRunnerColor = 11;
constexpr int kRoadRunnerColor = 10;
constexpr int kRunnerFiguresColor = 7;

// An emptied base must not keep its old runner's lines.
void clear_runner_panels() {
    if (!screen_output) return;
    WINDOW* before = current_window;
    for (int base = 1; base <= 3; ++base) {
        if (!runner_panels[base]) continue;
        select_window(runner_panels[base]);
        clear_window();
    }
    select_window(before);
}

constexpr const char* kBaseNames[4] = {"the cutoff man", "first base", "second base", "third base"};

// One kind of disabled runner on a base, replaced until he is gone.
void replace_runner(int base, bool (*holds)(const LINEUP*), const char* what) {
    // Base[base] is read afresh on each pass because a replacement puts another player there, and
    // he may be disabled too. An empty base or a runner without a lineup slot ends the loop.
    for (;;) {
        PLAYER* runner = Base[base]->player;
        if (!runner || !runner->slot || !holds(runner->slot)) return;
        const std::uint8_t mode = batting_mode();
        const std::int16_t was_on = screen_output;
        if (mode != kComputerManages) {
            screen_output = 1;
            char line[64];
            std::snprintf(line, sizeof line, "The runner on %s has been %s", kBaseNames[base], what);
            show_alert(15, 7, 50, 2, line, "He must be replaced");
        }
        // Mode 1 runs both calls: the manager chooses first, then the menu opens. Mode 0 has only
        // the menu, and kComputerManages only the manager.
        if (mode != 0) am_choose_pinch_runner(static_cast<std::int16_t>(base));
        if (mode != kComputerManages) pinch_run_menu();
        screen_output = was_on;
        // A manager that leaves the same runner would ask for ever.
        if (mode == kComputerManages && Base[base]->player == runner && runner->slot && holds(runner->slot))
            exit_game(kExitReplay);
    }
}

// Example: code 92 to fielder 8 with two runs batted in and close set adds "S8^^|". play_rbi is
// zeroed once written, so a second slot completed for the same play gets no carets, and after_play
// must credit the batter before it calls this.
void append_notation(LINEUP* slot, bool close) {
    append_lineup_scoresheet(slot, play_notation(status->play_code, status->play_fielder).c_str());
    if (status->play_rbi) {
        int carets = status->play_rbi > 4 ? 4 : status->play_rbi;
        for (int i = 0; i < carets; ++i) append_lineup_scoresheet(slot, "^");
        status->play_rbi = 0;
    }
    if (close) append_lineup_scoresheet(slot, "|");
}

bool code_in(int code, std::initializer_list<int> list) {
    for (int c : list)
        if (c == code) return true;
    return false;
}

// Both ends belong to the range.
bool code_between(int code, int low, int high) { return code >= low && code <= high; }

}  // namespace

// Moves current_batter to the next able batter and points the records the play will use at him and
// at the pitcher he faces. Both the ring and the Base records must exist, and at least one slot
// must have a state other than 1, or the skip would not end.
void bring_up_next_batter() {
    for (std::uint8_t& chance : decision->nail_chance) chance = 0;
    status->throw_made = 0;
    status->rbi_allowed = 1;
    status->hit_and_run = 0;
    // A continued at-bat keeps its balls and strikes. One step back here and one forward below
    // land on the same batter; if he has since gone to state 1, the skip moves on to the slot
    // after him.
    if (status->at_bat_continues) {
        status->at_bat_continues = 0;
        current_batter = current_batter->prev;
    } else {
        status->balls = 0;
        status->strikes = 0;
        status->pinch_hitter = 0;
    }
    current_batter = current_batter->next;
    while (current_batter->state == 1) current_batter = current_batter->next;

    // Repeated until the batter is able to play, since the replacement is tested in the same way.
    while (disabled(current_batter)) {
        LINEUP* slot = current_batter;
        PLAYER* player = slot->player;
        const std::uint8_t mode = batting_mode();
        if (mode != kComputerManages) {
            char line[64];
            std::snprintf(line, sizeof line, "You must pinchhit for %.20s", player_last_name(player));
            show_alert(10, 7, 60, 2, line, slot->state == 2 ? "He's been ejected" : "He's been injured");
            if (mode == 1) am_replace_disabled_batter();
            // The road team bats in the top half, so its league supplies the bench.
            LEAGUE* league = status->half == kHalfTop ? road_league : home_league;
            GX_CHECK(league != nullptr, "league != NULL", "GXPLAY");
            list_window = open_window(3, 2, 75, 23, 1);
            {
                // The inner block ends the life of the player list, and its role as the current
                // list, before the window is closed.
                PlayerListHandle list = alloc_player_list();
                ScopedCurrentList listed(list.get());
                show_bench(*league, batting_team_index, 0);
                select_pinch_hitter(*league, batting_team_index);
            }
            status->at_bat_continues = 0;
            close_window(list_window);
            list_window = nullptr;
        } else {
            am_replace_disabled_batter();
            // The manager's replacement moves the game on: look again.
            while (current_batter->state == 1) current_batter = current_batter->next;
            // If the manager left the same disabled player at bat, the loop would ask for ever;
            // the game leaves with kExitReplay instead.
            if (current_batter->player == player && disabled(current_batter)) exit_game(kExitReplay);
        }
    }

    PLAYER* batter = current_batter->player;
    // Base[0] is the batter's own place. batter_record, when there is one, is kept in step with
    // it.
    Base[0]->player = batter;
    if (batter_record) batter_record->player = batter;
    const PLAYER* pitcher = pitcher_now_pitching->player;
    const bool pitcher_left = pitcher->facts && pitcher->facts->throws() == 1;
    // Points stats at the split for this pitcher's throwing hand, so that what is booked later
    // through stats, such as the runs batted in of after_play, goes to the right half. It has to
    // follow the replacements above, or the new batter would be missed.
    auto split = [&](PLAYER* p) {
        if (p) p->stats = pitcher_left ? p->stats_vs_left : p->stats_vs_right;
    };
    split(batter);
    for (int b = 1; b <= 3; ++b) split(Base[b]->player);
    const int bats = batter->facts ? batter->facts->bats() : 0;
    PLAYER* pp = pitcher_now_pitching->player;
    // The pitcher's split follows the side the batter hits from: 1 is left, and 2 is a switch
    // hitter, who takes the side opposite the pitching hand. Against a right-hander he therefore
    // counts as left.
    pp->pstats = bats == 1 || (bats == 2 && !pitcher_left) ? pp->pstats_vs_left : pp->pstats_vs_right;
    Base[0]->earned = 1;
    if (batter_record) batter_record->earned = 1;
    Base[0]->responsible_pitcher = pitcher_now_pitching->player;
    show_batter_box();
    if (current_batter->position == 1) show_pitcher_at_bat();
}

// The runners' decisions are cleared on every call, the fielders' positioning only when
// status->new_batter is set. Every entry of Base must be non-null.
void reset_for_new_batter() {
    for (BASE* b : Base) {
        b->advance_decision = 0;
        b->steal = 0;
    }
    if (!status->new_batter) return;
    const bool two_out = status->outs >= 2;
    if (two_out)
        for (int pos = 7; pos <= 9; ++pos) set_positioning(pos, 0);
    // With a runner on first, positions 4 and 6 get 2 while a double play is still possible, and 0
    // with two out. Position 3 gets 4 only if that runner has a steals rating above 0 and second
    // base is open.
    if (occupied(1)) {
        set_positioning(4, two_out ? 0 : 2);
        set_positioning(6, two_out ? 0 : 2);
        const FACTS* runner = Base[1]->player->facts;
        set_positioning(3, runner && runner->steals() > 0 && !occupied(2) ? 4 : 0);
    } else {
        set_positioning(3, 0);
        set_positioning(4, 0);
        set_positioning(6, 0);
    }
    // The limit belongs to the side in the field, hence the home value in the top half. Example:
    // at a limit of 8 a regular batter needs a sacrifice rating of 8, a pitcher at bat only 3.
    int threshold = 0;
    if (current_flags) threshold = status->half == kHalfTop ? current_flags->home_third_in() : current_flags->road_third_in();
    const FACTS* facts = current_batter->player->facts;
    const int sacrifice = facts ? facts->sacrifice() : 0;
    const int speed = facts ? facts->speed() : 0;
    const bool pitcher_bats = current_batter->position == 1;
    const bool bunter = sacrifice >= threshold || (pitcher_bats && sacrifice >= threshold - 5);
    // Either a runner on first with fewer than two out, or a fast batter who is not the pitcher.
    // The second case holds with two out and with the bases empty as well.
    const bool situation = (!two_out && occupied(1)) || (speed > 6 && !pitcher_bats);
    set_positioning(5, bunter && situation ? 1 : 0);
}

// Each base is tested for an ejected runner first and then for an injured one, so a replacement
// made by the first call is still checked by the second. The instruction is set last, so that it
// belongs to the runner who stays.
void replace_disabled_runners() {
    for (int base = 3; base >= 1; --base) {
        if (!occupied(base)) continue;
        replace_runner(base, [](const LINEUP* s) { return s->state == 2; }, "ejected");
        replace_runner(base, [](const LINEUP* s) { return s->injured != 0; }, "injured");
        set_runner_instruction(Base[base]);
    }
    status->at_bat_continues = 0;
}

// Draws only occupied bases; the panel of an emptied base is wiped by after_play. The window and
// the text attribute are put back, since selecting a panel and setting colors change them for
// everyone.
void show_runner_panels() {
    if (!screen_output || status->outs > 2) return;
    const bool colour = color_on();
    const std::uint8_t saved_attr = platform::con_attribute();
    for (int base = 3; base >= 1; --base) {
        WINDOW* panel = runner_panels[base];
        if (!panel || !occupied(base)) continue;
        WINDOW* before = current_window;
        select_window(panel);
        clear_window();
        const PLAYER* runner = Base[base]->player;
        if (colour) platform::con_text_color(status->half == kHalfBottom ? kHomeRunnerColor : kRoadRunnerColor);
        print_window(1, " %s", player_last_name(runner));
        move_cursor(1, 2);
        if (colour) platform::con_text_color(kRunnerFiguresColor);
        const FACTS* f = runner->facts;
        // Example: speed 7, no instruction, goes 5 and steals 4 print as "7( ):5/4". Missing facts
        // print as zeros.
        print_window(0, "%d(%c):%d/%d", f ? f->speed() : 0, Base[base]->instruction ? Base[base]->instruction : ' ',
                     f ? f->goes() : 0, f ? f->steals() : 0);
        select_window(before);
    }
    platform::con_set_attribute(saved_attr);
}

std::string play_notation(std::int16_t code, std::int16_t fielder) {
    const char* prefix = "??";
    bool numbered = true;  // the fielder's position follows
    if (code_in(code, {20, 57}) || code_between(code, 22, 28)) prefix = "G";
    else if (code_in(code, {15, 38, 39}) || code_between(code, 30, 34)) prefix = "F";
    else if (code_in(code, {18, 19})) prefix = "LD";
    else if (code_in(code, {37, 40})) prefix = "SF";
    else if (code_between(code, 54, 56) || code_between(code, 58, 60)) prefix = "DP";
    else if (code == 44) prefix = "TP";
    else if (code_between(code, 92, 94) || code_between(code, 97, 99) || code_between(code, 104, 106) ||
             code_between(code, 108, 111))
        prefix = "S";
    else if (code == 103) prefix = "IH", numbered = false;
    else if (code == 113 || code_between(code, 115, 119)) prefix = "D";
    else if (code == 120) prefix = "T";
    else if (code == 125) prefix = "HR";
    else if (code_in(code, {90, 91})) prefix = "E";
    else if (code == 80) prefix = "K", numbered = false;
    else if (code == 84) prefix = "HB", numbered = false;
    else if (code_in(code, {85, 86})) prefix = "W", numbered = false;
    else if (code == 87) prefix = "IW", numbered = false;
    else if (code == 8) prefix = "wp", numbered = false;
    else if (code_in(code, {9, 209})) prefix = "bk", numbered = false;
    else if (code_in(code, {10, 13})) prefix = "pb", numbered = false;
    else if (code == 140) prefix = "sb", numbered = false;
    else if (code == 141) prefix = "cs", numbered = false;
    else if (code_in(code, {16, 150})) prefix = "pk", numbered = false;
    else if (code == 0) prefix = "SAC", numbered = false;
    char text[20];
    if (numbered) std::snprintf(text, sizeof text, "%s%d", prefix, fielder);
    else std::snprintf(text, sizeof text, "%s", prefix);
    return text;
}

// must_remove_pitcher reads this run of batters. An unfinished at-bat is not counted, and codes in
// neither list, such as the stolen base 140 or the intentional walk 87, leave the count as it is.
void count_consecutive_reached() {
    if (status->at_bat_continues) return;
    const int c = status->play_code;
    const bool out = code_in(c, {15, 20, 37, 38, 39, 44, 80}) || code_between(c, 18, 19) || code_between(c, 22, 28) ||
                     code_between(c, 30, 34) || code_between(c, 54, 60);
    const bool reached = code_in(c, {84, 85, 86, 98, 103, 113, 125}) || code_between(c, 90, 93) ||
                         code_between(c, 104, 106) || code_between(c, 108, 111) || code_between(c, 115, 120);
    if (out) status->consecutive_reached = 0;
    else if (reached) status->consecutive_reached = static_cast<std::uint8_t>(status->consecutive_reached + 1);
}

// Looks through the side in the field, which is the home ring in the top half. A slot still in the
// game fails with position 0 or above 10; 10 itself passes. The test stands at the end of the loop
// because the ring starts and stops at the same slot.
std::int16_t fielding_slot_without_position() {
    LINEUP* start = status->half == kHalfTop ? home_batting_ring : road_batting_ring;
    if (!start) return 0;
    LINEUP* slot = start;
    do {
        if (slot->state != 1 && (slot->position == 0 || slot->position > 10)) return 1;
        slot = slot->next;
    } while (slot != start);
    return 0;
}

// Returns 1 when the home team has gone ahead in the bottom of the 9th or later, else 0. The steps
// depend on each other: the batter's runs batted in are credited before the notation clears them,
// and the play's runs are added before the lead and the pitcher are judged.
std::int16_t after_play() {
    clear_runner_panels();
    PLAYER* batter = current_batter->player;
    if (batter->stats) batter->stats->rbi() = static_cast<std::uint8_t>(batter->stats->rbi() + status->play_rbi);
    // Two or more outs on one play credit a double play to the pitcher, to the team count kept
    // with the fielder at position 2, and to each fielder marked in handled.
    if (status->play_outs > 1) {
        PLAYER* pitcher = pitcher_now_pitching->player;
        if (pitcher->pstats) pitcher->pstats->dp() = static_cast<std::uint8_t>(pitcher->pstats->dp() + 1);
        if (fielders[2] && fielders[2]->player && fielders[2]->player->fstats)
            fielders[2]->player->fstats->team_dp() = static_cast<std::int16_t>(fielders[2]->player->fstats->team_dp() + 1);
        for (int pos = 1; pos <= 9; ++pos) {
            if (!status->handled[pos]) continue;
            LINEUP* f = fielders[pos];
            if (f && f->player && f->player->fstats)
                f->player->fstats->dp() = static_cast<std::uint8_t>(f->player->fstats->dp() + 1);
        }
    }
    // Done after every play, or the marks of a single out would count in a later double play.
    std::memset(status->handled, 0, sizeof status->handled);

    LINEUP* slot = current_batter;
    // Completes every scoresheet whose text ends in an open mark: '/' gets the notation, '#' and
    // '\\' also a closing bar. The walk starts at the batter, so his entry, if open, takes the
    // carets for the runs batted in.
    do {
        if (slot->state != 1) {
            // The length is bounded by the field size, so a full scoresheet without a terminator
            // is not read past its end. An empty one gives '\0', which matches no mark.
            std::size_t n = strnlen(slot->scoresheet, kScoresheetSize);
            char last = n ? slot->scoresheet[n - 1] : '\0';
            if (last == '/') append_notation(slot, false);
            else if (last == '#' || last == '\\') append_notation(slot, true);
        }
        slot = slot->next;
    } while (slot != current_batter);

    if (status->caught_stretching) play_caught_stretching();

    if (!status->extra_innings && current_flags && current_flags->injuries()) {
        if (status->pitcher_injury_mark) {
            const MLPSTATS* real = pitcher_now_pitching->player->mlpstats;
            // A pitcher with a larger ip() has more chances to lose the mark: 180 gives k = 3, and
            // d(4) must return 1 for the mark to stay; from 250 on it is d(6). Below 50, or
            // without the record, the mark stays without a roll.
            const int k = real ? real->ip() / 50 : 0;
            if (k > 0 && d(k >= 5 ? 6 : static_cast<std::uint32_t>(k + 1)) != 1) status->pitcher_injury_mark = 0;
        }
        if (status->pitcher_injury_mark || status->batter_injury_mark) injure_players();
    }
    // Cleared even when injuries are off, so that a mark does not carry over to the next play.
    status->pitcher_injury_mark = 0;
    status->batter_injury_mark = 0;

    show_status_window();
    status->fatigue_count = static_cast<std::uint8_t>(status->fatigue_count + status->play_runs);
    status->half_runs = static_cast<std::uint8_t>(status->half_runs + status->play_runs);

    if (status->inning > 8 && status->half == kHalfBottom &&
        status->home_runs + status->half_runs > status->road_runs) {
        // The half ends here without a third out, so its runs are booked at once instead of
        // waiting for the change of sides.
        book_inning_runs(status, true, status->inning, status->half_runs);
        show_linescore();
        return 1;
    }
    // Must come before the next step, whose show_pitcher_status sees the pitcher's changed
    // condition and forces the replacement.
    if (must_remove_pitcher()) signal_bullpen();
    status->play_runs = 0;
    status->play_outs = 0;
    show_linescore();
    show_runner_panels();

    if (status->outs > 2) {
        LINEUP* marked = current_batter;
        const int c = status->play_code;
        // After a caught stealing or a pickoff the man at bat has not finished, so the end mark
        // goes to the last active batter before him. A runner caught stretching is different, as
        // the batter has then completed his turn.
        if ((c == 141 || c == 16 || c == 150) && !status->caught_stretching) {
            marked = current_batter->prev;
            while (marked->state == 1) marked = marked->prev;
        }
        char mark[16];
        // The third out of the 7th adds "==7|".
        std::snprintf(mark, sizeof mark, "==%d|", status->inning);
        append_lineup_scoresheet(marked, mark);
    }
    // Cleared last, because the choice of the marked batter above still needs it.
    status->caught_stretching = 0;
    return 0;
}
