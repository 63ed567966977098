// The substitution operations of the game, shared by the human manager's
// screens and the computer manager: the batting-order primitives, the
// defensive replacement and move, the pitcher's entry (new PITCHER, its
// place on the field and in the order, the designated-hitter rule) and the
// pinch hitter and pinch runner.
//
// With screen output off none of them reads a key or draws.  A slot,
// player or index entry they need and cannot find stops the game through
// the engine's fatal path (module GXSUBST).  Every player who enters is
// marked in the game by id in the team's own index.
#pragma once

#include <cstdint>

struct IDXENTRY;
struct LEAGUE;
struct LINEUP;
struct PITCHER;
struct PLAYER;

// From `from` once round the ring, skipping slots that left: the slot of
// batting-order position `order` (1..9).
LINEUP* find_batting_slot(LINEUP* from, int order);
// The entry of player `id` in the team's index.
IDXENTRY* own_index_entry(const LEAGUE& league, IDXENTRY* index, std::int32_t id);

// The new slot takes the old one's place in the batting order: the old
// slot leaves (state 1, position 0), the new one gets an empty cell for
// every played cell of the old sheet, the old player's order and slot
// number, the substitute mark and the may-steal flag, and is linked in
// behind the old slot.  Nothing when both are the same slot.  A new slot
// already linked into a ring stops the game.
LINEUP* replace_lineup_slot(LINEUP* old_slot, LINEUP* new_slot);

// An entering player takes a position (1..10): the slot, his current
// fielding block and the fielders-table entry; the slot number; the mark
// "[%s.%d]|" in place of the sheet's last character.
void assign_position(LINEUP* slot, int position, int slot_number);

// A player in the game moves to position 2..9: whoever held it loses it,
// his former entry empties, the mark "|[%s.%d]" and a new fielding block
// at the new position; an unrated catcher gets arm 5.
void move_to_position(LINEUP* slot, int position);

// A bench player (his entry in the fielding team's index) takes the
// replaced slot's place at `position`; returns his new slot.
LINEUP* substitute_player(const LEAGUE& league, IDXENTRY* entry, LINEUP* replaced, int position);

// The pitcher now pitching takes `slot` in the batting order; the
// designated hitter ends.
void current_pitcher_bats(LINEUP* slot);
// A new pitcher's LINEUP takes `slot` in the batting order; the
// designated hitter ends.  A fielder's LINEUP (already in the order)
// moves to the mound and leaves `slot` as it is.
void pitcher_into_slot(LINEUP* slot, LINEUP* pitcher_lineup);
// From `slot` once round the ring: the first slot at position 10 gets
// position 0 and the fielders-table entry 10 empties.
void end_designated_hitter(LINEUP* slot);

// The fielding team's new pitcher of the chosen entry (of the fielding
// team's index): his PITCHER becomes the pitcher now pitching and his
// team's current pitcher, linked behind the departing one.  Returns his
// LINEUP without a position: a new one, or his own slot when he is a
// fielder of the batting order.  The departing pitcher's LINEUP loses
// position 1 and the fielders-table entry 1 empties.
LINEUP* bring_in_pitcher(const LEAGUE& league, IDXENTRY* index, IDXENTRY* entry);

// Places the pitcher bring_in_pitcher returned: a new LINEUP takes the
// old pitcher's batting slot when he batted (with a designated hitter it
// bats nowhere and the game's release frees it); a fielder coming in
// leaves the old pitcher's slot without a position and his former
// fielders-table entry empty.  Then position 1.
void place_relief_pitcher(PITCHER* old_pitcher, LINEUP* pitcher_lineup);

// 1 when the pitcher may be taken out now: he has faced a batter, or he
// has recorded an out and a new inning starts (bases empty, no outs).
int pitcher_may_leave(const PITCHER* pitcher);

// After an emergency list: the pitcher brought in (a LINEUP returned)
// pitches without rest.  Without a pitcher brought in nothing changes.
void pitch_without_rest(LINEUP* brought_in);

// 1 when the pitcher's card holds a passed-ball result (100..109).
int is_knuckleballer(const PITCHER* pitcher);

// The rating a pitcher entering now announces, and whether he enters in
// a save situation (`save` the save test's result).
struct Endurance {
    std::uint8_t endurance;
    std::uint8_t save_situation;
};
Endurance relief_endurance(const PLAYER* player, int inning, bool save);

// A save opportunity for a reliever entering now: the fielding side
// ahead after the 5th inning, by the inning, outs and runners on base.
bool save_opportunity(int lead, int inning, int outs, int runners);

// The batter now up: the entry's player takes his slot and comes to the
// plate (position 10 for the designated hitter, else 11).
void pinch_hit(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index);

// The runner on `base` (1..3) is replaced by the entry's player (position
// 10 for the designated hitter, else 12); returns the replaced slot.
LINEUP* pinch_run(const LEAGUE& league, IDXENTRY* entry, IDXENTRY* index, int base);

// The narration of a pinch runner, and the play-by-play line of a
// defensive replacement (the script only).
void announce_pinch_runner(const PLAYER* runner, const PLAYER* replaced, int slot_number);
void note_defensive_replacement(const char* new_name, const char* replaced_name, int position);
