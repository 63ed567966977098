/*
 * Builds lists of players from a roster index or the batting ring, draws them by the page and lets
 * the user pick one by key. The show functions print a header, zero the count of current_list,
 * call the matching build function and draw the first page; the build functions only append. A
 * listed place pairs an entry copied from the index with a text line, which is composed only while
 * screen_output is set. pick_player works on whatever the current list holds and returns a place
 * number. The save tests at the end read the live game state.
 */
#include "common/files/playerlist.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/files/optionload.h"
#include "common/input/keys.h"
#include "common/records/gamestate.h"
#include "common/records/league.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/records/posabbr.h"
#include "common/screen/envflags.h"
#include "common/screen/window.h"
#include "platform/console.h"

PLAYERLIST* current_list = nullptr;
WINDOW* list_window = nullptr;
WINDOW* prompt_window = nullptr;
WINDOW* order_numbers_window = nullptr;
// Set afresh by pick_player: 0 unless the user left with F8 or F9. It keeps that key even when the
// confirmation is then answered with no.
std::int16_t list_exit_key = 0;

namespace {

PlayerCardHook card_hook = nullptr;

constexpr int kYellow = 14;
constexpr int kBullpenPage = 12;
constexpr int kBenchPage = 14;
constexpr int kLineupPage = 10;
constexpr const char* kMore = " **** MORE **** ";
// As wide as kMore, so printing it wipes a marker left by the page shown before.
constexpr const char* kNoMore = "                ";
constexpr int kHeaderIndent = 19;
// A ring longer than this is damaged: its walks stop there.
constexpr int kRingWalkLimit = 64;

// With no option records loaded the rule counts as off, so nobody is filtered by rest.
bool rest_rules_on() { return current_flags && current_flags->rest_rules(); }
bool all_relievers_listed() { return current_flags && current_flags->all_relievers(); }
int inning_now() { return status ? status->inning : 1; }

bool has_name(const IDXENTRY& e) { return e.name[0] != 0; }
bool in_game(const IDXENTRY& e) { return (e.status & IDX_IN_GAME) != 0; }
// A missing player or missing facts read as 0, so callers see the same as a zero rating.
std::uint8_t fact(const PLAYER* p, int byte) { return p && p->facts ? p->facts->bytes[byte] : 0; }
bool marked(const PLAYER* p, std::uint8_t mark) { return (fact(p, 29) & mark) != 0; }

bool rated_at(const PLAYER* p, int pos) {
    const DEFENSE* d = p->defense(pos);
    return d && d->rated() != 0;
}
bool rated_in_field(const PLAYER* p) {
    for (int pos = 2; pos <= 9; ++pos)
        if (rated_at(p, pos)) return true;
    return false;
}
int real_hits_allowed(const PLAYER* p) { return p->mlpstats ? p->mlpstats->h() : 0; }

// A line under construction: appends stop at kListLineLength characters.
class LineText {
public:
    // The member function's hidden first argument makes the format number 2 and its values start
    // at 3 in the attribute. The kListMark characters count towards the line limit although
    // print_line does not show them.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char piece[160];
        std::va_list args;
        va_start(args, format);
        std::vsnprintf(piece, sizeof piece, format, args);
        va_end(args);
        text_ += piece;
        if (text_.size() > static_cast<std::size_t>(kListLineLength)) text_.resize(kListLineLength);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The next place of the current list with its entry, or null when full.
// The line is emptied.
IDXENTRY* next_place(const IDXENTRY& from) {
    // Claims the place without counting it: list->count moves on only after the caller has stored
    // the line, so both steps address the same place. Status, rest, workload and injury are not
    // copied here; list_pitcher and list_player fill them in with changes of their own.
    PLAYERLIST* list = current_list;
    if (!list || list->count >= kListPlaces) return nullptr;
    IDXENTRY* entry = &list->entries[list->count];
    std::memcpy(entry->name, from.name, IDX_NAME_SIZE);
    entry->id = from.id;
    entry->kind = from.kind;
    entry->player = from.player;
    list->line(list->count)[0] = 0;
    return entry;
}

// Needs a successful next_place before it and must run before the count is advanced. The extra
// byte copied is the terminating zero.
void store_line(const LineText& line) {
    PLAYERLIST* list = current_list;
    std::memcpy(list->line(list->count), line.text().c_str(), line.text().size() + 1);
}

void add_name(LineText& line, const IDXENTRY& e) { line.add("%-20.20s", e.name); }

// Each position takes two visible characters and a separator, with bars after the catcher (2) and
// the shortstop (6). kListMark adds a character to the stored text but none on the screen, so
// marked and unmarked ranges line up.
void add_defense_columns(LineText& line, const PLAYER* p) {
    for (int pos = 2; pos <= 9; ++pos) {
        const DEFENSE* d = p->defense(pos);
        if (!d || d->rated() == 0)
            line.add("  ");
        else if (d->marked())
            line.add("%c%2d", kListMark, d->range());
        else
            line.add("%2d", d->range());
        line.add(pos == 2 || pos == 6 ? "|" : " ");
    }
}

void add_bench_line(LineText& line, const IDXENTRY& e) {
    const PLAYER* p = e.player;
    add_name(line, e);
    static const char* const bats[3] = {"R ", "L ", "B "};
    const std::uint8_t b = fact(p, 2);
    line.add("%s", b < 3 ? bats[b] : "  ");
    // A player who holds a lineup slot shows his position there; the others show FACTS byte 13 in
    // the same width.
    if (p->slot)
        line.add("  %2.2s ", position_abbreviation(p->slot->position));
    else
        line.add("  %2d ", fact(p, 13));
    // Without real games, 14 blanks replace three four-character averages and the two spaces
    // between them, which keeps the columns to the right in place.
    if (p->mlstats && p->mlstats->g() != 0)
        line.add("%4.4s %4.4s %4.4s", p->mlstats->average(), p->mlstats->slugging(), p->mlstats->on_base());
    else
        line.add("%14s", "");
    line.add(" %2d/%-2d ", fact(p, 10), fact(p, 11));
    add_defense_columns(line, p);
}

void add_real_pitching(LineText& line, const PLAYER* p) {
    const MLPSTATS* s = p->mlpstats;
    // The 35 blanks equal the width of the formatted figures, so what the caller adds next starts
    // in the same column either way.
    if (s && s->g() != 0)
        line.add(" %5.5s  %2d %3d %3d %3d %2d %3d %3d  ", s->era(), s->g(), s->gs(), s->ip(), s->h(), s->hr(),
                 real_season_walks(p), real_season_strikeouts(p));
    else
        line.add("%35s", "");
}

// Builds the two relief figures, then the workload as innings and games. In the 5th, FACTS byte 8
// of 2 with its B mark and byte 9 of 1 give "2B/1"; in the 11th the first figure is raised to 3,
// the B is dropped and the second stays blank, giving "3/". In a save situation the first figure
// is left out. Seven outs over two games print as "2.1(2)".
void add_relief_figures(LineText& line, const IDXENTRY& e, bool save) {
    const PLAYER* p = e.player;
    const int inning = inning_now();
    char first[16] = "";
    if (!save) {
        // FACTS byte 7 is used only in the first two innings and only when it is non-zero;
        // otherwise byte 8 serves.
        int figure = inning <= 2 && fact(p, 7) != 0 ? fact(p, 7) : fact(p, 8);
        if (inning >= 10 && figure < 3) figure = 3;
        std::snprintf(first, sizeof first, "%d%s/", figure, inning < 10 && marked(p, kMarkReliefB) ? "B" : "");
    }
    char second[16] = "";
    if (inning < 10) std::snprintf(second, sizeof second, "%d%s", fact(p, 9), marked(p, kMarkSaveReliefB) ? "B" : "");
    line.add("%3.3s%-2.2s %2d.%d(%d)", first, second, e.work_outs / 3, e.work_outs % 3, e.work_games);
}

void add_bullpen_line(LineText& line, const IDXENTRY& e, bool starter_mode, bool save) {
    const PLAYER* p = e.player;
    add_name(line, e);
    line.add("%s", fact(p, 3) == 1 ? "LHP" : "RHP");
    add_real_pitching(line, p);
    if (starter_mode) {
        char endurance[16];
        std::snprintf(endurance, sizeof endurance, "%d%s", fact(p, 7), marked(p, kMarkEnduranceB) ? "B" : "");
        line.add("%3s %3d  ", endurance, fact(p, 6));
        // Any non-zero rest reads as Shaky, but only while the rest rules are on. A waiver given
        // to the list builder does not reach this test.
        line.add("%s", e.rest != 0 && rest_rules_on() ? "Shaky" : "Fresh");
    } else {
        add_relief_figures(line, e, save);
    }
}

// Whether the pitcher of the index may be listed (rules 1 to 4).
bool bullpen_eligible(const IDXENTRY& e, bool starter_mode, bool allow_tired, bool rest_waived) {
    if (!is_active(e) || in_game(e)) return false;
    const bool rules = rest_rules_on() && !rest_waived;
    // A starter needs no logged outs and a rest of at most 1. A reliever with rest 0 passes
    // whatever his workload; at 1 or 2 he passes only without logged outs or with allow_tired;
    // above 2 he is refused. So rest 1 with four outs depends on allow_tired, and rest 3 does not.
    if (rules) {
        if (starter_mode) {
            if (e.work_outs != 0 || e.rest > 1) return false;
        } else {
            if (e.rest > 2) return false;
            if (e.rest != 0 && e.work_outs != 0 && !allow_tired) return false;
        }
    }
    // Applies even when the rest rules are off or waived: someone with no real hits allowed is not
    // listed as a pitcher. It also establishes the non-null player that the code below and the
    // line builders rely on.
    if (!has_name(e) || !e.player || real_hits_allowed(e.player) == 0) return false;
    if (rules) {
        const PLAYER* p = e.player;
        const int g = p->mlpstats ? p->mlpstats->g() : 0;
        const int gs = p->mlpstats ? p->mlpstats->gs() : 0;
        if (starter_mode) {
            if (gs == 0) return false;
        } else if (!all_relievers_listed()) {
            // Having relieved means more games than starts: 30 games with 28 starts qualifies, 30
            // with 30 does not. Someone with no real games at all qualifies through a non-zero
            // FACTS byte 8.
            const bool relieved = g != 0 && g != gs;
            if (!relieved && !(g == 0 && fact(p, 8) != 0)) return false;
        }
    }
    return true;
}

void list_pitcher(const IDXENTRY& e, bool starter_mode, bool save, bool fielder) {
    IDXENTRY* entry = next_place(e);
    if (!entry) return;
    // A fielder keeps the in-game bit but gets rest 255, which makes listed_in_game false, so
    // pick_player lets him be chosen. His true rest remains in the index, not in the list.
    entry->status = static_cast<std::uint8_t>(fielder ? e.status | IDX_IN_GAME : e.status & ~IDX_IN_GAME);
    entry->rest = fielder ? 255 : e.rest;
    entry->work_outs = e.work_outs;
    entry->work_games = e.work_games;
    entry->injury = e.injury;
    // Without screen output the line stays empty, but the place is still counted, so the entries
    // can be used without a display.
    if (screen_output) {
        LineText line;
        add_bullpen_line(line, e, starter_mode, save);
        store_line(line);
    }
    ++current_list->count;
}

void list_player(const IDXENTRY& e, void (*add_line)(LineText&, const IDXENTRY&)) {
    IDXENTRY* entry = next_place(e);
    if (!entry) return;
    entry->status = static_cast<std::uint8_t>(e.status & ~IDX_IN_GAME);
    entry->rest = e.rest;
    entry->work_outs = e.work_outs;
    entry->work_games = e.work_games;
    entry->injury = e.injury;
    if (screen_output) {
        LineText line;
        add_line(line, e);
        store_line(line);
    }
    ++current_list->count;
}

void add_defense_line(LineText& line, const IDXENTRY& e) {
    static const char* const bats[3] = {"R  ", "L  ", "S  "};
    add_name(line, e);
    line.add(" ");
    const std::uint8_t b = fact(e.player, 2);
    line.add("%s", b < 3 ? bats[b] : "   ");
    add_defense_columns(line, e.player);
}

void print_header(const char* header) {
    if (!screen_output) return;
    clear_window();
    move_cursor(1, 1);
    // The 19 blanks push the titles past the name column, which has no title of its own.
    print_window(0, "%*s%s", kHeaderIndent, "", header);
}

// Splits the line at each kListMark, drops the mark and prints what follows it in yellow when
// colour is on. The attribute is restored after each lit piece, so the rest of the line keeps the
// window's colours.
void print_line(const char* text) {
    const std::uint8_t attr = platform::con_attribute();
    const char* run = text;
    while (*run) {
        const char* mark = std::strchr(run, kListMark);
        if (!mark) {
            print_window(0, "%s", run);
            break;
        }
        if (mark > run) print_window(0, "%.*s", static_cast<int>(mark - run), run);
        const char* lit = mark + 1;
        // One character is lit, or two when the second is a digit. A marked range of 3 is stored
        // as the mark, a blank and the 3, so both characters are lit. A mark at the very end gives
        // 0 and leaves the run on the terminator, which ends the loop.
        int n = *lit ? 1 : 0;
        if (n && std::isdigit(static_cast<unsigned char>(lit[1]))) n = 2;
        if (n) {
            if (color_on()) platform::con_text_color(kYellow);
            print_window(0, "%.*s", n, lit);
            platform::con_set_attribute(attr);
        }
        run = lit + n;
    }
}

// Redraws only the name, so moving the highlight leaves the rest of the line, lit ranges included,
// as show_list_page drew it.
void print_entry_name(int row, const IDXENTRY& e, bool highlighted) {
    if (!screen_output) return;
    const std::uint8_t attr = platform::con_attribute();
    move_cursor(1, row);
    if (highlighted) {
        platform::con_text_color(0);
        platform::con_text_background(7);
    }
    print_window(0, "%.20s", e.name);
    platform::con_set_attribute(attr);
}

int upper(int c) { return std::toupper(static_cast<unsigned char>(c)); }

// The next entry after `from` whose name begins with the key's character,
// searching to the end and then from the first; `from` when none.
int search_letter(const PLAYERLIST& list, int from, int key) {
    // Starting after the current entry makes a repeated key step through the matches. With names
    // beginning A, B, B, C, the key b goes from place 1 to 2, and from 2 back round to 1.
    const int wanted = upper(key);
    for (int i = from + 1; i < list.count; ++i)
        if (upper(list.entries[i].name[0]) == wanted) return i;
    for (int i = 0; i <= from; ++i)
        if (upper(list.entries[i].name[0]) == wanted) return i;
    return from;
}

void show_already_in_game(const IDXENTRY& e) {
    WINDOW* box = open_window(15, 9, 50, 1, 1);
    print_window(0, "%s is already in the game", entry_name(e).c_str());
    wait_for_enter();
    if (box) close_window(box);
}

bool confirm_entry(const IDXENTRY& e) {
    WINDOW* box = open_window(7, 20, 64, 1, 1);
    print_window(0, "%s entering the game.  Is that what you want?", entry_name(e).c_str());
    const std::int16_t yes = read_yes_no(1);
    if (box) close_window(box);
    return yes != 0;
}

// The slot whose player bats first, walking once round from `from`; `from`
// when none does.
LINEUP* first_in_order(LINEUP* from) {
    LINEUP* at = from;
    for (int steps = 0; at && steps < kRingWalkLimit; ++steps) {
        if (at->player && at->player->order == 1) return at;
        at = at->next;
        if (at == from) break;
    }
    return from;
}

}  // namespace

void free_player_list(PLAYERLIST* list) {
    if (!list) return;
    delete[] list->entries;
    delete list;
}

PlayerListHandle alloc_player_list() {
    // The handle takes the list before the entries are allocated, so a throw from the second new
    // does not leak it.
    PlayerListHandle list(new PLAYERLIST{});
    list->entries = new IDXENTRY[kListPlaces]{};
    return list;
}

// The list is borrowed, not owned: the caller must keep it alive while it is current and can put
// the returned one back afterwards.
PLAYERLIST* set_current_list(PLAYERLIST* list) {
    PLAYERLIST* replaced = current_list;
    current_list = list;
    return replaced;
}

PlayerCardHook set_list_card_hook(PlayerCardHook hook) {
    PlayerCardHook replaced = card_hook;
    card_hook = hook;
    return replaced;
}

// The rest test excludes fielders listed as possible pitchers, whom list_pitcher marks with 255.
bool listed_in_game(const IDXENTRY& entry) { return in_game(entry) && entry.rest < 128; }

void show_list_page(int first, int count) {
    if (!screen_output || !current_list) return;
    const PLAYERLIST& list = *current_list;
    // List lines begin at window row 3, with the markers on row 2 and on the row after the last
    // line: a page of 12 uses rows 3 to 14 and 15. Rows beyond the end of the list are still
    // cleared, so nothing of a longer page remains.
    for (int row = 0; row < count; ++row) {
        move_cursor(1, 3 + row);
        platform::con_clear_eol();
        const int i = first + row;
        if (i >= 0 && i < list.count) print_line(list.line(i));
    }
    move_cursor(1, 2);
    print_window(0, "%s", first >= 1 ? kMore : kNoMore);
    move_cursor(1, count + 3);
    print_window(0, "%s", first + count < list.count ? kMore : kNoMore);
}

int pick_player(int page_lines, int confirm, int start) {
    list_exit_key = 0;
    if (!current_list || current_list->count == 0) return -1;
    const PLAYERLIST& list = *current_list;
    const int count = list.count;
    const int n = page_lines < 1 ? 1 : page_lines;
    // An out-of-range start is pulled to the nearest end. The page then advances in whole steps
    // and is drawn back if it would run past the last entry: with 20 entries, 12 lines and start
    // 13, top goes to 12 and then to 8, showing places 8 to 19.
    int current = start < 0 ? 0 : (start >= count ? count - 1 : start);
    int top = 0;
    while (current >= top + n && top + n < count) top += n;
    if (top > count - n) top = count - n < 0 ? 0 : count - n;
    show_list_page(top, n);

    std::int16_t key = 0;
    for (;;) {
        print_entry_name(3 + current - top, list.entries[current], true);
        key = read_key(0);
        print_entry_name(3 + current - top, list.entries[current], false);
        if (key == KEY_F10 || key == KEY_ESC || key == KEY_F8 || key == KEY_F9) break;
        switch (key) {
            case KEY_UP: current = current == 0 ? count - 1 : current - 1; break;
            case KEY_DOWN: current = current == count - 1 ? 0 : current + 1; break;
            case KEY_HOME: current = 0; break;
            case KEY_END: current = count - 1; break;
            case KEY_PGUP: current = current - n < 0 ? 0 : current - n; break;
            case KEY_PGDN: current = current + n > count - 1 ? count - 1 : current + n; break;
            case KEY_ENTER:
                // For a player who may be chosen this break leaves only the switch, and the Enter
                // test after it ends the loop. For one already in the game, the message is shown
                // and the loop reads another key.
                if (!listed_in_game(list.entries[current])) break;
                show_already_in_game(list.entries[current]);
                continue;
            case KEY_F7:
                if (card_hook) card_hook(list.entries[current].player);
                break;
            default:
                if (key >= 32 && key < 127) current = search_letter(list, current, key);
                break;
        }
        if (key == KEY_ENTER) break;
        // The page scrolls just far enough to show the current entry and is redrawn only when it
        // moved. With 12 lines and top 0, stepping down to place 12 sets top to 1.
        const int old_top = top;
        if (current < top) top = current;
        if (current >= top + n) top = current - n + 1;
        if (top != old_top) show_list_page(top, n);
    }
    if (key == KEY_F10 || key == KEY_ESC) return -1;
    if (key == KEY_F8 || key == KEY_F9) list_exit_key = key;
    const IDXENTRY& chosen = list.entries[current];
    // Enter never gets here with a player already in the game, so the second test matters for F8
    // and F9, which return him without asking. A no to the question gives -1 like Esc.
    if (!confirm || listed_in_game(chosen)) return current;
    return confirm_entry(chosen) ? current : -1;
}

void build_bullpen_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batting_order, int starter_mode,
                        int allow_tired, int rest_waived) {
    if (!current_list || !index) return;
    const bool starter = starter_mode != 0;
    // The save state only selects the figures shown, so it is worked out only when lines are
    // drawn. check_save_situation reads status without a test, hence the check before it, and it
    // also records its result on the current pitcher.
    const bool save = !starter && screen_output && status && check_save_situation() != 0;
    for (int i = 0; i < league.roster_size; ++i)
        if (bullpen_eligible(index[i], starter, allow_tired != 0, rest_waived != 0))
            list_pitcher(index[i], starter, save, false);
    if (starter || !batting_order) return;
    LINEUP* at = batting_order;
    for (int steps = 0; at && steps < kRingWalkLimit; ++steps) {
        const PLAYER* p = at->player;
        // The second pass adds men in the batting ring at positions other than 1 who have real
        // hits allowed and a non-zero FACTS byte 8. The first pass cannot list them while their
        // in-game bit is set.
        if (at->state == 0 && p && real_hits_allowed(p) != 0 && fact(p, 8) != 0 && at->position != 1) {
            const IDXENTRY* e = find_index_entry(league, index, p->id);
            // The relievers' rest rule again, but allow_tired is not consulted: a fielder with
            // rest 1 and logged outs stays off unless the rules are off or waived.
            const bool rested = !rest_rules_on() || rest_waived || (e && e->rest <= 2 && !(e->rest && e->work_outs));
            if (e && rested) list_pitcher(*e, false, save, true);
        }
        at = at->next;
        if (at == batting_order) break;
    }
}

void build_bench_list(const LEAGUE& league, IDXENTRY* index, int purpose) {
    if (!current_list || !index) return;
    for (int i = 0; i < league.roster_size; ++i) {
        const IDXENTRY& e = index[i];
        if (!is_active(e) || in_game(e) || !has_name(e) || !e.player) continue;
        const PLAYER* p = e.player;
        // Anyone rated at positions 2 to 9, or with FACTS byte 8 at zero, is listed. The others
        // get in only by purpose: for 0 when byte 28 is non-zero, for 1 when byte 13 is 4 or more.
        if (rated_in_field(p) || fact(p, 8) == 0 || (purpose == 0 && fact(p, 28) != 0) ||
            (purpose == 1 && fact(p, 13) > 3))
            list_player(e, add_bench_line);
    }
}

void build_defense_list(const LEAGUE& league, IDXENTRY* index, int include_inactive) {
    if (!current_list || !index) return;
    for (int i = 0; i < league.roster_size; ++i) {
        const IDXENTRY& e = index[i];
        if ((!is_active(e) && !include_inactive) || in_game(e) || !has_name(e) || !e.player) continue;
        const PLAYER* p = e.player;
        // Someone without a field rating is listed only if FACTS bytes 8 and 6 are both zero.
        if (rated_in_field(p) || (fact(p, 8) == 0 && fact(p, 6) == 0)) list_player(e, add_defense_line);
    }
}

void build_lineup_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batter_slot) {
    if (!current_list || !batter_slot) return;
    // The walk starts at the man batting first, not at the slot passed in, so the lines run in
    // batting order whoever is up. That slot is needed later only to place the marker.
    LINEUP* first = first_in_order(batter_slot);
    LINEUP* at = first;
    for (int steps = 0; at && steps < kRingWalkLimit; ++steps) {
        if (at->state != 1 && at->player) {
            const IDXENTRY* found = index ? find_index_entry(league, index, at->player->id) : nullptr;
            // Declared outside the test below because e may refer to it until the line is stored.
            // Being zeroed, it ends a short copied name with a zero.
            IDXENTRY stand_in{};
            if (!found) {
                // Not in the index: the line is made from the player himself.
                if (at->player->ptext && at->player->ptext->name) {
                    const char* name = at->player->ptext->name;
                    std::memcpy(stand_in.name, name, strnlen(name, IDX_NAME_SIZE));
                }
                stand_in.id = at->player->id;
                stand_in.kind = at->kind;
                stand_in.player = at->player;
            }
            const IDXENTRY& e = found ? *found : stand_in;
            PLAYERLIST* list = current_list;
            if (next_place(e)) {
                if (screen_output) {
                    LineText line;
                    add_bench_line(line, e);
                    store_line(line);
                    char* text = list->line(list->count);
                    if (at == batter_slot) {
                        const std::size_t length = std::strlen(text);
                        if (length < 22) {
                            std::memset(text + length, ' ', 22 - length);
                            text[22] = 0;
                        }
                        // The name fills indexes 0 to 19 and the batting side is at 20, so the
                        // marker replaces the blank after that letter and shifts no column.
                        text[21] = kNextBatterMarker;
                    }
                }
                ++list->count;
            }
        }
        at = at->next;
        if (at == first) break;
    }
}

void show_bullpen(const LEAGUE& league, IDXENTRY* index, LINEUP* batting_order, int starter_mode, int allow_tired,
                  int rest_waived) {
    if (!current_list) return;
    char header[80];
    std::snprintf(header, sizeof header, "%s%s", "       ERA  G   GS  IP  H  HR  W   K  ",
                  starter_mode ? " DST RST STATUS" : "  RAT   IP(G)");
    print_header(header);
    current_list->count = 0;
    build_bullpen_list(league, index, batting_order, starter_mode, allow_tired, rest_waived);
    show_list_page(0, kBullpenPage);
}

void show_bench(const LEAGUE& league, IDXENTRY* index, int purpose) {
    if (!current_list) return;
    print_header("Bat  Sp BAVG SLUG  OBP Go/St  C 1B 2B 3B SS LF CF RF");
    current_list->count = 0;
    build_bench_list(league, index, purpose);
    show_list_page(0, kBenchPage);
}

void show_defense_list(const LEAGUE& league, IDXENTRY* index) {
    if (!current_list) return;
    print_header(" Bat  C 1B 2B 3B SS LF CF RF ");
    current_list->count = 0;
    build_defense_list(league, index, 0);
    show_list_page(0, kBenchPage);
}

void show_lineup_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batter_slot) {
    if (!current_list) return;
    print_header("Bat Pos BAVG SLUG  OBP Go/St  C 1B 2B 3B SS LF CF RF");
    current_list->count = 0;
    build_lineup_list(league, index, batter_slot);
    show_list_page(0, kLineupPage);
    if (!screen_output) return;
    // Row 14 lies just below the lower marker, which show_list_page puts on row 13 for a page of
    // ten.
    move_cursor(1, kLineupPage + 4);
    print_window(1, "%s", "");
    print_window(1, "%s", "");
    print_window(0, "Note: Next batter marked by %c near his batting side", kNextBatterMarker);
}

namespace {

// The inning rule of both save tests.
bool save_inning() {
    // Needs status to be set. Without a pitcher or his facts the season counts as 0, which is
    // below 119, so the 8th inning qualifies as well as the 9th; from season 119 on only the 9th
    // does. Extra innings never qualify.
    const PITCHER* p = pitcher_now_pitching;
    const int season = p && p->player && p->player->facts ? p->player->facts->season() : 0;
    return !status->extra_innings && (status->inning == 9 || (status->inning == 8 && season < 119));
}

int runners_on() {
    int runners = 0;
    for (int b = 1; b <= 3; ++b)
        if (Base[b] && Base[b]->player) ++runners;
    return runners;
}

// A lead of 1 to 3 qualifies with the bases empty. A larger one needs runners: 4 needs two, 5
// needs all three, and 6 never qualifies.
bool safe_lead(int lead) { return lead >= 1 && (lead <= 3 || lead <= runners_on() + 2); }

// Runs of the fielding side minus the batting side's (the half's runs in).
int fielding_lead() {
    // The runs of the current half are kept apart from the batting side's total and have to be
    // added. In the top half with the home side at 5, the road side at 2 and 1 run in, the lead is
    // 5 - (2 + 1) = 2.
    const bool home_fields = status->half == kHalfTop;
    const int fielding = home_fields ? status->home_runs : status->road_runs;
    const int batting = (home_fields ? status->road_runs : status->home_runs) + status->half_runs;
    return fielding - batting;
}

}  // namespace

// Besides answering, this stores the result on the current pitcher, so each call overwrites his
// save_situation, also with 0. The caller must make sure that status is set.
std::int16_t check_save_situation() {
    const std::int16_t result = save_inning() && safe_lead(fielding_lead()) ? 1 : 0;
    if (pitcher_now_pitching) pitcher_now_pitching->save_situation = static_cast<std::uint8_t>(result);
    return result;
}

// The same test seen from the other side, by negating the lead: a fielding side 2 behind gives a
// lead of 2 here. Nothing is stored, and the inning rule still uses the season of the pitcher now
// on the mound.
std::int16_t is_batting_side_save() { return save_inning() && safe_lead(-fielding_lead()) ? 1 : 0; }

// The new window is returned and not stored in order_numbers_window, so the caller has to keep the
// pointer.
WINDOW* open_order_numbers(int right) {
    WINDOW* w = open_window(right ? 60 : 19, 2, 2, 9, 0);
    if (screen_output) platform::con_set_cursor(platform::CursorShape::hidden);
    for (int k = 1; k <= 9; ++k) print_window(k < 9 ? 1 : 0, "%d", k);
    return w;
}
