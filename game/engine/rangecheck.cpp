// The fielder's range check.

#include "game/engine/rangecheck.h"

#include <algorithm>

#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "game/engine/die.h"

namespace {

// Fielder positioning codes; an odd code plays the fielder in.
constexpr int kDoublePlayDepth = 2;
constexpr int kHoldingRunner = 4;
constexpr int kGuardingLine = 8;

// Batters faster than this stretch a ball past an outfielder on turf into
// a triple.
constexpr int kTurfTripleSpeed = 6;

// Result codes of the check.
constexpr int kRangeGroundOut = 27;
constexpr int kPopUp = 15;
constexpr int kLongFlyRunnerScores = 37;
constexpr int kLongFlyAtWall = 38;
constexpr int kSingleUpTheMiddle = 97;
constexpr int kSingleToLeft = 104;
constexpr int kTwoOutSingle = 108;
constexpr int kInfieldSingle = 109;
constexpr int kDoubleDownTheLine = 115;
constexpr int kOffTheWall = 118;
constexpr int kTriple = 120;

bool turf() { return current_flags && current_flags->turf(); }

// Right-handed: bats right, or a switch hitter against a left-handed
// pitcher.
bool hits_right_handed(const FACTS* batter) {
    // With no batter facts, bats falls back to 0 and the answer is right-handed. A switch hitter
    // with no pitcher to judge by counts as left-handed.
    const FACTS* pitcher =
        pitcher_now_pitching && pitcher_now_pitching->player ? pitcher_now_pitching->player->facts : nullptr;
    const int bats = batter ? batter->bats() : 0;
    if (bats == 2) return pitcher && pitcher->throws() == 1;
    return bats == 0;
}

int adjusted_range(int p, const DEFENSE& rating, const FACTS* batter) {
    int r = rating.range();
    const int positioning = rating.positioning();
    // One positioning rule applies at most. Playing in takes the whole range from anyone but the
    // pitcher and catcher. Holding a runner halves it, rounding up, so 5 becomes 3.
    if (positioning % 2 == 1 && p >= 3) {
        r = 0;
    } else if (positioning == kDoublePlayDepth) {
        r -= 2;
    } else if (positioning == kHoldingRunner) {
        r = (r + 1) / 2;
    } else if (positioning == kGuardingLine) {
        r -= 1;
    }
    if (status->hit_and_run && batter && batter->hit_and_run() == 2) {
        // A batter rated 2 on the hit and run takes 5 off the second baseman if he hits
        // right-handed, off the shortstop if left-handed.
        const bool right = hits_right_handed(batter);
        if ((right && p == 4) || (!right && p == 6)) r -= 5;
    }
    if (turf() && (p == 1 || p == 3 || p == 4 || p == 5 || p == 6)) r -= 1;
    // The deductions add up, so the floor is needed: range 4 at double-play depth on turf against
    // such a batter is 4 - 2 - 5 - 1, which becomes 0.
    return std::max(r, 0);
}

void set_play(int code) { status->play_code = static_cast<std::int16_t>(code); }

}  // namespace

void check_fielder_range() {
    const int p = status->play_fielder;
    if (p < 1 || p > 9 || !fielders[p] || !fielders[p]->player) return;
    PLAYER* fielder = fielders[p]->player;
    const DEFENSE* rating = fielder->defense(p);
    if (!rating) return;
    const FACTS* batter = current_batter && current_batter->player ? current_batter->player->facts : nullptr;

    // Counted before the die, so it covers plays made and missed.
    if (fielder->fstats) ++fielder->fstats->rck();
    const int r = adjusted_range(p, *rating, batter);
    const int v = static_cast<int>(d(10));
    // A die no higher than the range makes the play. Range 6 and a 9 miss by 3.
    int miss = std::max(v - r, 0);
    // On turf an outfielder's miss by 2 is raised to 3, which takes it out of the near misses
    // below.
    if (p >= 7 && turf() && miss == 2) miss = 3;

    if (miss == 0) {
        status->range_play_marks[0] = static_cast<std::uint8_t>(p);
        if (fielder->fstats) ++fielder->fstats->str();
        set_play(p == 2 ? kPopUp : p == 7 ? kLongFlyRunnerScores : p >= 8 ? kLongFlyAtWall : kRangeGroundOut);
        return;
    }

    status->range_play_marks[1] = static_cast<std::uint8_t>(p);
    const bool near_miss = miss <= 2;
    const bool turf_triple = turf() && v == 10 && batter && batter->speed() > kTurfTripleSpeed;
    switch (p) {
    case 2: {
        // The ball goes to the batter's pull field.
        const int field = hits_right_handed(batter) ? 7 : 9;
        // The ball now belongs to the outfielder. The mark set above keeps the catcher as the man
        // who missed it.
        status->play_fielder = static_cast<std::int16_t>(field);
        set_play(field == 7 ? kSingleToLeft : kSingleUpTheMiddle);
        break;
    }
    case 3:
    case 5:
        set_play(near_miss ? kInfieldSingle : kSingleUpTheMiddle);
        // A 10 replaces either single with a double and hands the ball to the outfielder on that
        // side, unless the line is being guarded.
        if (v == 10 && rating->positioning() != kGuardingLine) {
            set_play(kDoubleDownTheLine);
            status->play_fielder = static_cast<std::int16_t>(p == 3 ? 9 : 7);
        }
        break;
    case 7:
    case 8:
    case 9:
        set_play(near_miss ? (status->outs < 2 ? kInfieldSingle : kTwoOutSingle) : kOffTheWall);
        // Set last so that it overrides both the near miss and the drive off the wall.
        if (turf_triple) set_play(kTriple);
        break;
    default:  // pitcher, second baseman, shortstop
        set_play(near_miss ? kInfieldSingle : kSingleUpTheMiddle);
        break;
    }
}
