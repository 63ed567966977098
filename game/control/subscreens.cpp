// The substitution screens of the human manager.

#include "game/control/subscreens.h"

#include <cstdio>
#include <cstring>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/files/playerlist.h"
#include "common/files/roster.h"
#include "common/input/keys.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/ingame_calls.h"
#include "game/control/pitcher_condition.h"
#include "game/control/playstep.h"
#include "game/control/substitution.h"
#include "game/engine/fatal.h"
#include "game/engine/words.h"
#include "platform/console.h"

// Runs the keyboard screens for pitching changes, pinch hitters, pinch runners, defensive
// replacements and position moves. A menu routine opens its window and makes a player list
// current, a selection routine gets an index into that list, and the chosen entry goes to the
// substitution routines that change the game. The screens share current_list and the list, prompt
// and pitching-change windows, so a list must be current before a pick, and those window pointers
// go back to null once closed. Which team bats or fields is worked out from the half inning at
// each use.
WINDOW* pitching_change_window = nullptr;

namespace {

constexpr const char* kModule = "GXSUBST";

constexpr std::int16_t kHelpPinchHit = 6;
constexpr std::int16_t kHelpPinchRun = 7;
constexpr std::int16_t kHelpSlotMenu = 21;
constexpr std::int16_t kHelpPosition = 22;
constexpr std::int16_t kHelpBenchPick = 23;

constexpr int kDesignatedHitter = 10;

// Sets the help context for a block and puts the previous one back on leaving it, early returns
// included. Nested scopes unwind in reverse, so the slot menu's help returns when a position
// prompt ends. Copying is deleted because a copy would restore the context a second time.
class ScopedHelp {
public:
    explicit ScopedHelp(std::int16_t context) : saved_(help_context) { help_context = context; }
    ~ScopedHelp() { help_context = saved_; }
    ScopedHelp(const ScopedHelp&) = delete;
    ScopedHelp& operator=(const ScopedHelp&) = delete;

private:
    std::int16_t saved_;
};

// F7 in the screens' lists shows the player card.
void card_of(PLAYER* player) { show_player_card(player); }

// The card hook is swapped just for the pick, so lists shown elsewhere keep their own. A negative
// result means nothing was picked, and callers must test for it before indexing current_list.
int pick_with_card(int page_lines) {
    const PlayerCardHook replaced = set_list_card_hook(card_of);
    const int picked = pick_player(page_lines, 0, 0);
    set_list_card_hook(replaced);
    return picked;
}

// Where the bench was listed: the list window, else the current window.
WINDOW* listing_window() { return list_window ? list_window : current_window; }

bool top_half() { return status && status->half == kHalfTop; }

// The home team fields in the top half, so this choice must stay the opposite of batting_league().
LEAGUE& fielding_league() {
    LEAGUE* league = top_half() ? home_league : road_league;
    GX_CHECK(league != nullptr, "league != NULL", kModule);
    return *league;
}

LEAGUE& batting_league() {
    LEAGUE* league = top_half() ? road_league : home_league;
    GX_CHECK(league != nullptr, "league != NULL", kModule);
    return *league;
}

LINEUP* fielding_ring() { return top_half() ? home_batting_ring : road_batting_ring; }

// True needs both a BASE and a player on it. Code that has seen true goes on to read
// Base[base]->player without another test.
bool occupied(int base) { return Base[base] && Base[base]->player; }

// A null player or a missing defense record counts as unrated, so callers can pass a lookup result
// straight in.
bool rated_at(const PLAYER* player, int position) {
    const DEFENSE* d = player ? player->defense(position) : nullptr;
    return d && d->rated() != 0;
}

// Window of the substitution prompts: selected, cleared with the screen on.
void fresh_prompt() {
    // clear_window() takes no window and works on the selected one, so the selection has to come
    // first.
    select_window(prompt_window);
    if (screen_output) clear_window();
}

void use_pitching_menu() {
    print_window(1, "%s", "Please use the Pitch/Change menu");
    print_window(1, "%s", "or 'Substitute with Pitcher' option");
    print_window(1, "%s", "to make a pitching change");
}

// A framed one-line box with a yes/no question.
bool ask_in_box(const char* question) {
    WINDOW* box = open_window(10, 19, 60, 1, 1);
    print_window(0, "%s", question);
    const bool yes = read_yes_no(1) != 0;
    close_window(box);
    return yes;
}

const char* base_situation() {
    static constexpr const char* kWords[8] = {
        "Bases empty",           "Runner on first",        "Runner on second",
        "Runners on first and second", "Runner on third",  "Runners on the corners",
        "Runners on second and third", "Bases loaded"};
    // First counts 1, second 2 and third 4, and the sum indexes kWords: runners on first and third
    // give 1 + 4 = 5, "Runners on the corners". The order of the table depends on this.
    const int bits = (occupied(1) ? 1 : 0) | (occupied(2) ? 2 : 0) | (occupied(3) ? 4 : 0);
    return kWords[bits];
}

void print_pitching_header(bool critical) {
    if (critical) {
        print_window(0, "%21s", "");
        // The attribute is saved before the highlight and set again after it, so that the lines
        // below print normally.
        const std::uint8_t attr = platform::con_attribute();
        if (screen_output) platform::con_high_video();
        print_window(1, "%s", "CRITICAL SITUATION");
        platform::con_set_attribute(attr);
    } else {
        print_window(1, "%19s%s", "", "Non-critical Situation");
    }
    const bool home_fields = top_half();
    const int fielding = home_fields ? status->home_runs : status->road_runs;
    // Runs of the current half are kept apart in half_runs and must be added before comparing. In
    // the top half with home 3, road 2 and 2 runs in, batting is 4 against 3, and the fielding
    // manager reads "Trailing by 1 run".
    const int batting = (home_fields ? status->road_runs : status->home_runs) + status->half_runs;
    const int margin = fielding > batting ? fielding - batting : batting - fielding;
    const char* plural = margin == 1 ? "" : "s";
    if (batting > fielding) print_window(1, "%20sTrailing by %d run%s", "", margin, plural);
    else if (fielding > batting) print_window(1, "%22sAhead by %d run%s", "", margin, plural);
    else print_window(1, "%25sScore tied", "");
    char line[64];
    std::snprintf(line, sizeof line, "Inning: %d   %s", status->inning, base_situation());
    // Centres the text on column 30: a line of 30 characters starts at column 15.
    move_cursor(30 - static_cast<int>(std::strlen(line)) / 2, 3);
    print_window(1, "%s", line);
    print_window(0, "%s", "      Select new pitcher -- F10 to exit/<F7> to Look");
}

constexpr const char* kBaseWords[4] = {"plate", "first", "second", "third"};

// Covers the letters set_runner_instruction() gives; another value prints as nothing.
const char* instruction_word(std::uint8_t letter) {
    switch (letter) {
        case 'A': return "AGGRESSIVE";
        case 'N': return "NORMAL";
        case 'C': return "CONSERVATIVE";
        default: return "";
    }
}

// Repaints the name in the row numbered like the base, where choose_runner() drew it. Padding and
// cutting to 15 characters makes it cover the old name exactly and leave the rest of the row
// alone. The base must be occupied.
void print_runner_name(int base, bool high) {
    move_cursor(1, base);
    const std::uint8_t attr = platform::con_attribute();
    if (high && screen_output) platform::con_high_video();
    print_window(0, "%-15.15s", player_last_name(Base[base]->player));
    platform::con_set_attribute(attr);
}

}  // namespace

// Returns null when the pitcher may not leave yet or when no new one is picked, so callers must
// test the result before using the slot.
LINEUP* change_pitcher() {
    GX_CHECK(status != nullptr, "status != NULL", kModule);
    pitching_change_window = open_window(3, 2, 75, 20, 1);
    auto close_change_window = [] {
        close_window(pitching_change_window);
        pitching_change_window = nullptr;
    };
    const PITCHER* departing = pitcher_now_pitching;
    if (!pitcher_may_leave(departing)) {
        print_window(1, "The pitcher %s must face at least one batter",
                     player_last_name(departing ? departing->player : nullptr));
        print_window(1, "%s", "...or finish this inning");
        print_window(1, "%s", "...before he can be removed");
        wait_for_enter();
        close_change_window();
        return nullptr;
    }

    LEAGUE& league = fielding_league();
    PlayerListHandle list = alloc_player_list();
    // Declared after the handle and so destroyed before it: the scope ends while the list still
    // exists.
    ScopedCurrentList listed(list.get());
    show_bullpen(league, fielding_team_index, fielding_ring(), 0, 0, 0);
    bool emergency = false;
    // The second listing, with its last argument 1, is tried only if the first came out empty and
    // the pitcher has to go. A pitcher taken from it is then handed to pitch_without_rest().
    if (current_list->count == 0 && must_remove_pitcher()) {
        show_bullpen(league, fielding_team_index, fielding_ring(), 0, 0, 1);
        emergency = true;
    }
    LINEUP* brought_in = select_new_pitcher(league, fielding_team_index);
    if (emergency) pitch_without_rest(brought_in);
    close_change_window();
    return brought_in;
}

LINEUP* select_new_pitcher(const LEAGUE& league, IDXENTRY* index) {
    GX_CHECK(status != nullptr, "status != NULL", kModule);
    // Critical needs the 8th inning or later as well as a save situation. Through the 7th the &&
    // skips check_save_situation(), which also means that the pitcher's save_situation is not
    // rewritten here.
    const bool critical = status->inning > 7 && check_save_situation() != 0;
    // Noted before the header opens, so that the list's window can be selected again for the pick.
    // The caller must already have made the bullpen the current list.
    WINDOW* list_in = pitching_change_window ? pitching_change_window : current_window;
    WINDOW* header = open_window(10, 19, 60, 4, 1);
    print_pitching_header(critical);
    select_window(list_in);
    const int picked = pick_with_card(12);
    if (picked < 0) {
        close_window(header);
        return nullptr;
    }
    LINEUP* slot = bring_in_pitcher(league, index, &current_list->entries[picked]);
    close_window(header);
    return slot;
}

void select_pinch_hitter(const LEAGUE& league, IDXENTRY* index) {
    GX_CHECK(current_batter != nullptr, "current_batter != NULL", kModule);
    // Read before the header opens: without a list window this falls back on the current window,
    // which has to be the one showing the bench.
    WINDOW* list_in = listing_window();
    WINDOW* header = open_window(5, 20, 70, 1, 1);
    print_window(0, "Select pinch hitter for %s -- F10 to exit/<F7> to look",
                 player_last_name(current_batter->player));
    select_window(list_in);
    const int picked = pick_with_card(14);
    close_window(header);
    if (picked < 0) {
        // Backing out sets the flag here; after a pick this routine leaves it alone.
        status->at_bat_continues = 1;
        return;
    }
    pinch_hit(league, &current_list->entries[picked], index);
}

void select_pinch_runner(const LEAGUE& league, IDXENTRY* index) {
    // Runners who are already pinch runners are not offered. A 0 covers both nobody to offer and a
    // cancelled choice.
    const int base = choose_runner(kNoPinchRunners);
    if (base == 0) return;
    WINDOW* list_in = listing_window();
    WINDOW* header = open_window(5, 19, 70, 5, 1);
    show_runner_coaching(base);
    print_window(1, "%s", "");
    print_window(1, "%s", "");
    print_window(0, "%s", "  Select pinch runner -- F10 to exit/<F7> to look");
    select_window(list_in);
    const int picked = pick_with_card(13);
    if (picked >= 0) {
        // Kept before pinch_run(), because afterwards Base[base] is read for the new man and the
        // announcement needs both names.
        PLAYER* replaced_runner = Base[base]->player;
        LINEUP* replaced = pinch_run(league, &current_list->entries[picked], index, base);
        select_window(header);
        if (screen_output) clear_window();
        announce_pinch_runner(Base[base]->player, replaced_runner, replaced->slot_number);
        wait_for_enter();
    }
    close_window(header);
}

namespace {

// The bench of the batting team in the list window for `choose`.
void with_listed_bench(int purpose, void (*choose)(const LEAGUE&, IDXENTRY*)) {
    LEAGUE& league = batting_league();
    list_window = open_window(3, 2, 75, 23, 1);
    {
        // The inner block ends the list's life before its window closes, and choose() has to run
        // inside it because it picks from current_list.
        PlayerListHandle list = alloc_player_list();
        ScopedCurrentList listed(list.get());
        show_bench(league, batting_team_index, purpose);
        choose(league, batting_team_index);
    }
    close_window(list_window);
    list_window = nullptr;
}

}  // namespace

void pinch_hit_menu() {
    ScopedHelp help(kHelpPinchHit);
    with_listed_bench(0, select_pinch_hitter);
}

void pinch_run_menu() {
    ScopedHelp help(kHelpPinchRun);
    GX_CHECK(status != nullptr, "status != NULL", kModule);
    // Set before the bases are looked at, so the at-bat goes on even when there is nobody to run
    // for.
    status->at_bat_continues = 1;
    if (!occupied(1) && !occupied(2) && !occupied(3)) return;
    with_listed_bench(1, select_pinch_runner);
    // The batting team's column: 0 for the road team in the top half, 1 for the home team in the
    // bottom half.
    show_lineup_column(top_half() ? 0 : 1);
    show_runner_panels();
}

void defensive_substitution(const LEAGUE& league, LINEUP* ring) {
    prompt_window = open_window(3, 20, 75, 5, 1);
    if (screen_output) clear_window();
    print_window(0, "%s", "Change what batting slot (1-9, Return to Exit): ");
    const std::int16_t order = read_digit(1);
    // A result outside 1 to 9 changes nothing and just closes the prompt.
    if (order >= 1 && order <= 9) {
        ScopedHelp help(kHelpSlotMenu);
        substitution_choice(league, order, ring, 1);
    }
    close_window(prompt_window);
    prompt_window = nullptr;
}

// Needs prompt_window open, and for a bench replacement also list_window and a current list of the
// bench. With move_allowed 0 the player has to be replaced, so the move line is left out.
void substitution_choice(const LEAGUE& league, int order, LINEUP* from, int move_allowed) {
    LINEUP* slot = find_batting_slot(from, order);
    const char* name = player_last_name(slot->player);
    std::int16_t key = 0;
    for (;;) {
        fresh_prompt();
        print_window(1, "%s", "");
        print_window(1, "  <r> Replace %s", name);
        if (move_allowed) print_window(1, "  <m> Move %s to a different defensive position", name);
        if (rated_at(slot->player, 1)) print_window(1, "  <p> Replace %s with pitcher or move %s to pitcher", name, name);
        else print_window(1, "  <p> Replace %s with pitcher", name);
        print_window(0, "%s", "Your choice: ");
        key = read_key(1);
        // Only a refused 'M' repeats the menu. The prompts show small letters but the tests use
        // capitals, so this relies on read_key(1) giving capitals. An unknown key also leaves the
        // loop and ends in the default case without a change.
        if (move_allowed || key != 'M') break;
        fresh_prompt();
        print_window(1, "%s must be replaced", name);
        wait_for_enter();
    }
    print_window(1, "%s", "");
    switch (key) {
        case 'M':
            // Moving the designated hitter to another position gives up the DH, so it needs a yes;
            // a no returns before anything has changed.
            if (slot->position == kDesignatedHitter && !ask_in_box("Terminate DH (y/n)? ")) return;
            choose_new_position(slot);
            break;
        case 'P':
            GX_CHECK(pitcher_now_pitching != nullptr && pitcher_now_pitching->player != nullptr,
                     "pitcher_now_pitching->player != NULL", kModule);
            // Order 0 means the current pitcher is not in the batting order, so he can be offered
            // for this slot. If he already bats, only a new pitcher can take it.
            if (pitcher_now_pitching->player->order == 0) replace_with_pitcher(slot);
            else replace_with_new_pitcher(slot);
            // The pitcher routines open and close windows of their own, so the prompt window is
            // selected again.
            select_window(prompt_window);
            break;
        case 'R': replace_from_bench(league, slot); break;
        default: break;
    }
}

void replace_from_bench(const LEAGUE& league, LINEUP* slot) {
    int picked = -1;
    {
        ScopedHelp help(kHelpBenchPick);
        select_window(list_window);
        picked = pick_with_card(14);
        select_window(prompt_window);
    }
    if (picked < 0) return;
    // A copy, so his id and name stay usable whatever happens to the list afterwards.
    const IDXENTRY chosen = current_list->entries[picked];
    // A cancel leaves him on the bench: the index does not count him in.
    auto cancel = [&] { unmark_in_game(league, chosen.id, fielding_team_index); };

    ScopedHelp help(kHelpPosition);
    print_window(0, "%s", "Enter position for substitute (2-9, Return to exit):");
    const std::int16_t position = read_digit(1);
    print_window(1, "%s", "");
    if (position < 1 || position > 9) {
        cancel();
        return;
    }
    // Position 1 passes the range test so that it can be answered with a pointer to the pitching
    // menu instead of a silent exit.
    if (position == 1) {
        use_pitching_menu();
        cancel();
        wait_for_enter();
        return;
    }
    if (!rated_at(player_of_entry(&chosen), position)) {
        print_window(1, "%s is not rated for %s", chosen.name, position_word(position));
        print_window(0, "%s", "Do you want him to play there? ");
        if (!read_yes_no(1)) {
            cancel();
            return;
        }
    }
    // substitute_player() is given the team index's entry, found by id, and not the local copy.
    IDXENTRY* own = own_index_entry(league, fielding_team_index, chosen.id);
    // Taken before the substitution, since the note at the end names the outgoing player.
    const PLAYER* replaced = slot->player;
    LINEUP* now = substitute_player(league, own, slot, position);
    fresh_prompt();
    note_defensive_replacement(player_last_name(now->player), player_last_name(replaced), position);
}

void choose_new_position(LINEUP* slot) {
    const char* name = player_last_name(slot->player);
    // An injured player can only be replaced, so the move stops before a position is asked for.
    if (slot->injured) {
        print_window(1, "You must replace %s", name);
        print_window(1, "%s", "He has been injured");
        wait_for_enter();
        return;
    }
    ScopedHelp help(kHelpPosition);
    print_window(0, "%s", "Enter new position (2-9, Return to Exit): ");
    const std::int16_t position = read_digit(1);
    print_window(1, "%s", "");
    if (position < 1 || position > 9) return;
    if (position == 1) {
        use_pitching_menu();
        wait_for_enter();
        return;
    }
    if (!rated_at(slot->player, position)) {
        // A pitcher is refused outright at a position he is not rated for; other players may go
        // there once the manager confirms.
        if (slot->position == 1) {
            print_window(1, "%s", "You cannot move a pitcher to a position");
            print_window(1, "%s", "for which he is not rated.");
            wait_for_enter();
            return;
        }
        print_window(1, "%s is not rated for %s", name, position_word(position));
        print_window(0, "%s", "Do you want him to play there? ");
        if (!read_yes_no(1)) return;
    }
    move_to_position(slot, position);
    // The fielding team's column, so the numbers are the reverse of those in pinch_run_menu().
    show_lineup_column(top_half() ? 1 : 0);
    fresh_prompt();
}

void replace_with_pitcher(LINEUP* slot) {
    // A no here is not a cancel: it goes on to the pitching change, where the manager can still
    // back out.
    if (ask_in_box("Replace with current pitcher (y/n)? ")) current_pitcher_bats(slot);
    else replace_with_new_pitcher(slot);
}

void replace_with_new_pitcher(LINEUP* slot) {
    // change_pitcher() makes a list of its own current, so the caller's list is kept and set again
    // whether or not a pitcher was brought in.
    PLAYERLIST* const kept = current_list;
    if (LINEUP* pitcher = change_pitcher()) pitcher_into_slot(slot, pitcher);
    set_current_list(kept);
}

// Returns the base from 1 to 3, or 0 when nobody can be chosen or the manager backs out. A lone
// runner is returned without asking, except under kNoPinchRunners, where he is shown first because
// he may be a pinch runner already.
std::int16_t choose_runner(std::int16_t flag) {
    int runners = 0;
    int only = 0;
    for (int base = 1; base <= 3; ++base)
        if (occupied(base)) {
            ++runners;
            only = base;
        }
    if (runners == 0) return 0;
    if (runners == 1 && flag != kNoPinchRunners) return static_cast<std::int16_t>(only);

    bool listed[4] = {};
    WINDOW* window = open_window(5, 19, 70, 4, 1);
    int cursor = 0;
    for (int base = 1; base <= 3; ++base) {
        listed[base] = occupied(base) && (flag != kNoPinchRunners || !Base[base]->pinch_runner);
        if (!listed[base]) continue;
        if (!cursor) cursor = base;
        move_cursor(1, base);
        show_runner_coaching(base);
    }
    // Besides having nothing to show, the search for the next listed base further down would never
    // end with none listed.
    if (!cursor) {
        close_window(window);
        return 0;
    }
    std::int16_t key = 0;
    for (;;) {
        print_runner_name(cursor, true);
        key = read_key(0);
        print_runner_name(cursor, false);
        if (key == KEY_ENTER || key == KEY_F10 || key == KEY_ESC) break;
        const int step = key == KEY_UP || key == KEY_PGUP ? 2 : key == KEY_DOWN || key == KEY_PGDN ? 1 : 0;
        if (!step) continue;
        // Steps around the three bases, where 2 forward is the same as 1 back. Up from first gives
        // (1 - 1 + 2) % 3 + 1 = 3, third. Bases not listed are passed over, and with one listed
        // the cursor comes back to it.
        do cursor = (cursor - 1 + step) % 3 + 1;
        while (!listed[cursor]);
    }
    close_window(window);
    // F10 and Esc leave the loop as Enter does, so the key decides whether the cursor counts as a
    // choice.
    return key == KEY_ENTER ? static_cast<std::int16_t>(cursor) : 0;
}

// Prints at the cursor, so the caller places it first. The name takes the first 15 columns, which
// lets print_runner_name() repaint it alone. Missing facts show as speed 0.
void show_runner_coaching(int base) {
    GX_CHECK(base >= 1 && base <= 3 && Base[base] != nullptr, "base <= 3", kModule);
    const BASE* on = Base[base];
    const PLAYER* runner = on->player;
    const int speed = runner && runner->facts ? runner->facts->speed() : 0;
    print_window(0, "%-15.15s", player_last_name(runner));
    print_window(0, "[%-11.11s]  ", kBaseWords[base]);
    print_window(0, "Speed:%2d Coached:", speed);
    print_window(0, "%s", instruction_word(on->instruction));
}
