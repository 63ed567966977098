/*
 * Puts the batter on first without a ball in play and books it for batter and pitcher. The four
 * entry points share the helpers above them: one picks a scene at random, another tells the
 * pitcher's walk total, another moves the runners. Order matters, because the total is read back
 * from the pitcher's statistics and is right only after the new walk has been added. Forced
 * runners are moved before the batter, so that first is free for him. The tag is told last.
 */
#include "common/records/player.h"
#include "game/engine/walks.h"

#include "common/records/gamestate.h"
#include "game/engine/argument.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/words.h"

namespace {

// Adds the walks against left- and right-handed batters, so the number told is the pitcher's total
// and not the one for this batter's side. A missing block counts as none; the pitcher himself must
// not be null.
int walks_allowed(const PLAYER* pitcher) {
    int n = 0;
    for (const PSTATS* block : {pitcher->pstats_vs_left, pitcher->pstats_vs_right})
        if (block) n += block->walks();
    return n;
}

// Up to this many walks the count may be told as an ordinal.
constexpr int kOrdinalWalks = 10;

PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }
PLAYER* catcher() { return fielders[2] ? fielders[2]->player : nullptr; }

void tell_walk_number() {
    PLAYER* by = pitcher();
    tell_cont("walk number %d off %s", walks_allowed(by), player_last_name(by));
}

// The walk's number, as a count or (on the second face, while the
// pitcher has walked few) as an ordinal.
void tell_walk_number_either_way() {
    PLAYER* by = pitcher();
    int n = walks_allowed(by);
    // The die is rolled just for counts up to ten; from the eleventh walk on, the test stops
    // before d(2) and the plain number is told.
    if (n <= kOrdinalWalks && d(2) == 2) tell_cont("the %s walk off %s", ordinal_word(n), player_last_name(by));
    else tell_cont("walk number %d off %s", n, player_last_name(by));
}

// The forced runners up and the batter on first.
void batter_to_first() {
    // The runners must leave before the batter arrives, or he would be moved onto an occupied
    // first base.
    if (!bases_empty()) force_runners_ahead(1);
    move_runner(kBaseBatter, 1, 1);
}

void tell_ball_four() {
    const char* hitter = player_last_name(batter());
    switch (roll(8)) {
    case 0: tell("Ball four...he's on"); break;
    case 1: tell("Just missed inside...ball four"); break;
    case 2:
        tell("Check swing");
        tell_cont("the catcher appeals");
        tell_cont("he didn't go...ball four");
        break;
    case 3:
        tell("Low");
        tell_cont("he lost him");
        break;
    case 4:
        tell("%s looks at ball four", hitter);
        tell_cont("he drew a walk");
        break;
    case 5: tell("Way outside...ball four"); break;
    case 6:
        // Inside this scene a second roll picks the close pitch three times in ten, else the one
        // in the dirt.
        if (d(10) <= 3) {
            tell("The pitch bears in on %s", hitter);
            tell_cont("he dives out of the way");
            tell_cont("%s gloves it", player_last_name(catcher()));
            tell_cont("but %s is on with a walk", hitter);
        } else {
            tell("In the dirt");
            tell_cont("blocked nicely by %s", player_last_name(catcher()));
            tell_cont("but it's still ball four");
        }
        break;
    // Takes the one face left, 7.
    default:
        tell("Too close to take");
        tell_cont("but it's a walk");
        break;
    }
}

void tell_hit_by_pitch() {
    const char* hitter = player_last_name(batter());
    const char* thrower = player_last_name(pitcher());
    switch (roll(4)) {
    case 0:
        tell("The pitch bears in on %s", hitter);
        tell_cont("it plunks him on the back");
        break;
    case 1:
        tell("The pitch gets away from %s", thrower);
        tell_cont("but it finds %s...he's on", hitter);
        break;
    case 2:
        tell("Way inside...");
        tell_cont("wait...it may have hit him");
        tell_cont("it did");
        break;
    default:
        tell("The pitch is down and in");
        tell_cont("it got him on the foot");
        // The staring match comes up on two rolls in ten.
        if (d(10) <= 2) {
            tell_cont("%s glares out to the mound", hitter);
            tell_cont("%s glares back", thrower);
            tell_cont("it's good you didn't see that last gesture");
            tell_cont("the umpire jumps out");
            tell_cont("he escorts %s to first", hitter);
        } else {
            tell_cont("that will sting");
        }
        break;
    }
}

}  // namespace

void book_walk() {
    // Counts hit batsmen as well as walks, since narrate_hit_by_pitch raises it too; the
    // intentional walk leaves it alone.
    ++status->half_walks;
    tell_cont("%s walks", player_last_name(current_batter ? current_batter->player : nullptr));
    STATS* batting = check_batter_stats(current_batter);
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++pitching->bf();
    ++batting->walks();
    ++pitching->walks();
    // Comes after the increment above so that the number includes this walk: a pitcher with two
    // walks before it is told as "walk number 3".
    tell_walk_number();
    batter_to_first();
    ++status->fatigue_count;
    tell_tag("[W]");
}

void narrate_walk() {
    ++status->half_walks;
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++pitching->bf();
    tell_ball_four();
    // The walk is booked between the scene and the numbered line, so that the line already counts
    // it.
    ++check_batter_stats(current_batter)->walks();
    ++pitching->walks();
    tell_walk_number_either_way();
    batter_to_first();
    ++status->fatigue_count;
    // The umpire check waits here until the runners have moved; after a hit batsman it comes
    // before the moves.
    check_argument();
    tell_tag("[W]");
}

void narrate_intentional_walk() {
    tell("%s is issued an intentional walk", player_last_name(batter()));
    STATS* batting = check_batter_stats(current_batter);
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++pitching->bf();
    ++batting->walks();
    // An intentional walk is booked twice, in walks() and in iw(), so the told total includes it.
    ++batting->iw();
    ++pitching->walks();
    ++pitching->iw();
    tell_walk_number();
    batter_to_first();
    tell_tag("[IW]");
}

void narrate_hit_by_pitch() {
    ++status->half_walks;
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++pitching->bf();
    tell_hit_by_pitch();
    check_argument();
    // The same moves as batter_to_first, written out because the statistics are booked between the
    // forced runners and the batter. No walks() count is raised, so the pitcher's walk number is
    // unchanged.
    if (!bases_empty()) force_runners_ahead(1);
    ++check_batter_stats(current_batter)->hb();
    ++pitching->hb();
    move_runner(kBaseBatter, 1, 1);
    ++status->fatigue_count;
    tell_tag("[HB]");
}
