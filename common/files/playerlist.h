// Selection lists: a list of players to choose from (one display line and
// one copied index entry each), its page display and picker, the builders
// of the bullpen, bench, defence and lineup lists, the save-situation
// tests and the small window of batting-order numbers.
//
// With screen output off the builders make the entry copies only (no line
// text, no drawing, no key), so the computer manager uses them silently.
#pragma once

#include <cstdint>
#include <memory>

#include "common/records/teamindex.h"

struct LEAGUE;
struct LINEUP;
struct PLAYER;
struct WINDOW;

inline constexpr int kListPlaces = 40;      // players a list holds
inline constexpr int kListLineStride = 80;  // line i starts at character 80 * i
inline constexpr int kListLineLength = 79;  // characters of a line, a zero after them
inline constexpr int kListTextSize = 3240;

// Within a line: the next character (and a digit after it) is highlighted.
inline constexpr char kListMark = 16;
// The lineup list's marker of the next batter (code page 437 glyph).
inline constexpr char kNextBatterMarker = 17;

struct PLAYERLIST {
    char lines[kListTextSize];
    std::uint8_t count;
    IDXENTRY* entries;  // kListPlaces entries: entry i belongs to line i

    char* line(int i) { return lines + kListLineStride * i; }
    const char* line(int i) const { return lines + kListLineStride * i; }
};

void free_player_list(PLAYERLIST* list);  // frees the entries too; null is ignored

struct PlayerListDeleter {
    void operator()(PLAYERLIST* list) const { free_player_list(list); }
};
// The owning handle of a list: its maker holds it.
using PlayerListHandle = std::unique_ptr<PLAYERLIST, PlayerListDeleter>;

// A zero-filled list with its entries.
PlayerListHandle alloc_player_list();

// The list the builders fill and the display and picker work on.  Never
// owning: whoever changes it puts the one before back (ScopedCurrentList).
extern PLAYERLIST* current_list;
// Returns the reference it replaced.
PLAYERLIST* set_current_list(PLAYERLIST* list);

class ScopedCurrentList {
public:
    explicit ScopedCurrentList(PLAYERLIST* list) : replaced_(set_current_list(list)) {}
    ~ScopedCurrentList() { set_current_list(replaced_); }
    ScopedCurrentList(const ScopedCurrentList&) = delete;
    ScopedCurrentList& operator=(const ScopedCurrentList&) = delete;

private:
    PLAYERLIST* replaced_;
};

// The substitution screens' windows, program-wide: whoever opens one
// closes it and clears its reference.
extern WINDOW* list_window;
extern WINDOW* prompt_window;
extern WINDOW* order_numbers_window;

// The key that ended the last pick when it was F8 or F9, else 0.
extern std::int16_t list_exit_key;

// F7 in the picker shows the entry's player card through this hook (none
// by default: the key does nothing).  Returns the hook it replaced.
using PlayerCardHook = void (*)(PLAYER* player);
PlayerCardHook set_list_card_hook(PlayerCardHook hook);

// Lines first .. first + count - 1 of the current list (not past its
// count) in rows 3 on of the current window; the MORE markers in row 2
// and row count + 3.  A mark byte is not drawn: the character after it
// (and a digit after that) shows in yellow on colour screens.
void show_list_page(int first, int count);

// The picker over the current list with pages of `page_lines`, starting
// on entry `start`: the index of the chosen entry, or -1 (F10, Esc, a
// "no" to the confirmation, an empty list).
int pick_player(int page_lines, int confirm, int start);

// An entry the picker refuses: already in the game, not a fielder offered
// as a pitcher.
bool listed_in_game(const IDXENTRY& entry);

// The builders add to the current list (whose count the caller set to 0),
// at most kListPlaces players.
//
// The bullpen: pitchers of the index; in relief mode then the fielders in
// the batting order (walked once round from `batting_order`) who can
// pitch.  `rest_waived` lists every pitcher whatever his rest (the
// emergency list).
void build_bullpen_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batting_order, int starter_mode,
                        int allow_tired, int rest_waived);
// Purpose 0 pinch hitter, 1 pinch runner.
void build_bench_list(const LEAGUE& league, IDXENTRY* index, int purpose);
void build_defense_list(const LEAGUE& league, IDXENTRY* index, int include_inactive);
// The batting order from the slot of order 1, skipping slots that left;
// the batter slot's line carries the next-batter marker at column 22.
void build_lineup_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batter_slot);

// Header, a fresh fill of the current list and its first page.
void show_bullpen(const LEAGUE& league, IDXENTRY* index, LINEUP* batting_order, int starter_mode, int allow_tired,
                  int rest_waived);
void show_bench(const LEAGUE& league, IDXENTRY* index, int purpose);
void show_defense_list(const LEAGUE& league, IDXENTRY* index);
void show_lineup_list(const LEAGUE& league, IDXENTRY* index, LINEUP* batter_slot);

// A save situation for the fielding side: the 9th inning (or the 8th when
// the pitcher now pitching has a card season before 1994), never in extra
// innings, with the fielding side ahead by 1 to 3 runs or by no more than
// the runners on base plus 2 (the half-inning's runs counted).  Stored in
// the pitcher now pitching's `save_situation` and returned.
std::int16_t check_save_situation();
// The same test for the batting side; nothing stored.
std::int16_t is_batting_side_save();

// The unframed window of "1" .. "9" at row 2, column 60 (right) or 19.
WINDOW* open_order_numbers(int right);
