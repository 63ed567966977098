// The nail-chance table and its adjustments.

#include "game/engine/nailchance.h"

#include <algorithm>
#include <cstdint>

#include "common/records/gamestate.h"

namespace {

// Rows: adjusted runner speed 0..13; columns: adjusted fielder rating 0..12.
constexpr std::int8_t kNailChance[14][13] = {
    {4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10},
    {3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10},
    {2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10},
    {1, 2, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 10},
    {0, 1, 1, 2, 3, 4, 5, 7, 8, 9, 10, 10, 10},
    {0, 0, 1, 2, 2, 3, 4, 5, 6, 8, 9, 10, 10},
    {0, 0, 1, 1, 2, 2, 3, 4, 5, 7, 8, 9, 10},
    {0, 0, 0, 0, 1, 1, 2, 3, 4, 6, 7, 9, 10},
    {0, 0, 0, 0, 1, 1, 2, 2, 3, 5, 6, 8, 9},
    {0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 7, 8},
    {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7},
    {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5},
};

constexpr std::uint8_t kHoldingRunner = 4;  // the positioning bit of a fielder holding the runner

// Null covers a position outside 1..9, an empty slot and a slot without a player. The three
// readers below turn it into 0, so a missing fielder rates lowest instead of stopping the game.
const DEFENSE* defense_at(int position) {
    if (position < 1 || position > 9) return nullptr;
    LINEUP* slot = fielders[position];
    return slot && slot->player ? slot->player->defense(position) : nullptr;
}

int positioning_of(int position) {
    const DEFENSE* block = defense_at(position);
    return block ? block->positioning() : 0;
}
int range_of(int position) {
    const DEFENSE* block = defense_at(position);
    return block ? block->range() : 0;
}
int arm_of(int position) {
    const DEFENSE* block = defense_at(position);
    return block ? block->arm() : 0;
}

bool plays_in(int position) { return (positioning_of(position) & 1) != 0; }

int runner_speed(int base) {
    const PLAYER* runner = base >= 0 && base <= 3 ? Base[base]->player : nullptr;
    return runner && runner->facts ? runner->facts->speed() : 0;
}

int batter_hit_and_run_rating() {
    const PLAYER* batter = current_batter ? current_batter->player : nullptr;
    return batter && batter->facts ? batter->facts->hit_and_run() : 0;
}

// Starts from the arm and adjusts it for the length of the throw. On code 115 a throw that matches
// no target case takes the average of the arm and the relay man's range, rounded up: shortstop for
// left field, second baseman for the other two. Range 4 and arm 3 give (4 + 3 + 1) / 2 = 4.
int outfield_rating(int code, int fielder, int target) {
    int r = arm_of(fielder);
    if (code == 30) r += 3;
    switch (fielder) {
    case 7:
        if (target == 1) r = std::max(r - 3, 0);
        else if (code == 115) r = (range_of(6) + r + 1) / 2;
        break;
    case 8:
        if (target == 1) r = std::max(r - 1, 0);
        else if (target == 2) r += 1;
        else if (code == 115) r = (range_of(4) + r + 1) / 2;
        break;
    default:
        if (target == 2) r += 2;
        else if (target == 3) r = std::max(r - 3, 0);
        else if (code == 115) r = (range_of(4) + r + 1) / 2;
        break;
    }
    return r;
}

}  // namespace

// Adjustments to `s` move down the table and favour the runner; those to `r` move right and favour
// the defence. Take speed 5 on second, a center fielder with arm 5 throwing home, and a code with
// no rule of its own: with one out, row 5, column 5 gives 4. With two outs the row becomes 8 and
// the chance drops to 1.
int compute_nail_chance(int code, int fielder, int base, int target) {
    int s = runner_speed(base);
    // A batter rated 0 for the hit and run still gives the runner one step; any other rating gives
    // two.
    if (status->outs < 2 && code == 105 && status->hit_and_run) s += batter_hit_and_run_rating() == 0 ? 1 : 2;
    // A runner on first gains a step unless the first baseman holds him. With no first baseman the
    // positioning reads 0, which counts as not holding.
    if (base == 1 && (positioning_of(3) & kHoldingRunner) == 0) s += 1;
    if (code == 20 || code == 27) {
        std::uint8_t letter = base >= 0 && base <= 3 ? Base[base]->instruction : 0;
        if (letter == 'A') s += 1;
        else if (letter == 'C') s -= 1;
    }
    // Codes 30 to 40 inclusive get no two-out bonus.
    if (status->outs == 2 && (code < 30 || code > 40)) s += 3;

    bool infielder = fielder >= 1 && fielder <= 6;
    int r = 0;
    if (infielder) {
        r = range_of(fielder);
        if (target == 4 && (plays_in(fielder) || fielder == 1 || fielder == 2)) r += 3;
        // This can take the rating below 0; the clamp further down brings it back.
        if (fielder == 3 && target == 3) r -= 4;
    } else if (fielder >= 7 && fielder <= 9) {
        r = outfield_rating(code, fielder, target);
    }
    // Both values must be clamped before they index the table, because the bonuses can pass its
    // edges: speed 10 on first, not held, with two outs makes 14 and is cut to 13.
    s = std::clamp(s, 0, 13);
    r = std::clamp(r, 0, 12);
    int chance = kNailChance[s][r];
    // The bonus never revives a chance of 0, and it stops at 10, so 7 becomes 10. Corner and
    // middle infielders who play in are left out; pitcher and catcher qualify wherever they play.
    if (infielder && chance > 0 && (!plays_in(fielder) || fielder <= 2) && is_short_throw(fielder, target))
        chance = std::min(chance + 4, 10);
    return chance;
}

int next_base_nail_chance(int base) {
    return compute_nail_chance(status->play_code, status->play_fielder, base, base + 1);
}

// The catcher's throw to second is not short, and outfielders have no short throws.
bool is_short_throw(int fielder, int target) {
    switch (fielder) {
    case 1: return target >= 1 && target <= 4;
    case 2: return target == 1 || target == 3 || target == 4;
    case 3:
    case 4: return target == 1 || target == 2;
    case 5:
    case 6: return target == 2 || target == 3;
    default: return false;
    }
}
