/*
 * Tells and books two plays: a double to the outfield, and a ground ball on which a runner is
 * forced. Both work from shared state, not arguments: the fielder comes from fielder_of_play, the
 * runners from Base, the outs and play code from status. Die rolls choose the wording, while the
 * bookings and runner moves around it settle the play. Names and base states are read before the
 * runners they describe are moved or retired, so the order of calls matters. Here d(n) is used as
 * a roll from 1 to n, and roll(n) as one from 0 to n-1.
 */
#include "game/engine/doubles.h"

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/hitlines.h"
#include "game/engine/runners.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"
#include "game/engine/words.h"

namespace {

// The ground ball the force play becomes with nobody on first.
constexpr int kGrounderRunnersAdvance = 22;

// Odd positioning codes play the fielder in.
bool playing_in(int position) {
    // A position with no player, or a player with no rating there, counts as not playing in.
    const PLAYER* fielder = fielder_player(position);
    const DEFENSE* rating = fielder ? fielder->defense(position) : nullptr;
    return rating && (rating->positioning() & 1) != 0;
}

bool middle_infielder(int position) { return position == kSecondBase || position == kShortstop; }

// The base must be occupied, since Base[base] is dereferenced unchecked. Both force routines call
// this while the runner still stands on his base, before he is retired.
const char* runner_name(int base) { return player_last_name(Base[base]->player); }

bool only_first_occupied() { return runner_on(1) && !runner_on(2) && !runner_on(3); }

// The batter hits left-handed against this pitcher.
bool batter_hits_left() {
    // Bats code 1 is left against any pitcher; code 2 is left only when the pitcher's throws code
    // is 0. A missing batter, pitcher or facts record gives false, which sends the cover to the
    // second baseman.
    const PLAYER* hitter = current_batter ? current_batter->player : nullptr;
    const PLAYER* thrower = pitcher_now_pitching ? pitcher_now_pitching->player : nullptr;
    if (!hitter || !hitter->facts) return false;
    int bats = hitter->facts->bats();
    if (bats == 1) return true;
    return bats == 2 && thrower && thrower->facts && thrower->facts->throws() == 0;
}

// Both wordings take the position and then the name, so one argument list serves either. The
// barehanded one needs a 10 on d(10), one play in ten.
void softly_hit(int f) {
    say("Softly hit ground ball");
    say(d(10) <= 9 ? "scooped up by the %s %s" : "barehanded by the %s %s", position_word(f), fielder_name(f));
}

}  // namespace

// The battery's, the corner infielders' and the middle infielders' covers;
// an outfielder (or any other fielder) throws to the second baseman.
int force_cover_at_second(int fielder) {
    switch (fielder) {
    case kPitcher: return batter_hits_left() ? kShortstop : kSecondBase;
    case kFirstBase:
    // A second baseman who fields the ball can't take his own throw, so the shortstop covers. The
    // shortstop, third baseman and catcher fall to the default and throw to the second baseman.
    case kSecondBase: return kShortstop;
    default: return kSecondBase;
    }
}

void narrate_double() {
    start_play_lines();
    book_at_bat();
    book_hit();
    const int f = fielder_of_play();
    if (single_stretched_to_double()) narrate_stretched_single();
    else narrate_two_base_drive(true);
    // Tested while the batter is still at the plate, so he doesn't count as a runner: the relay
    // throw is told only if somebody was on before the hit.
    if (!bases_empty()) {
        advance_runners_two_bases(1);
        const int relay = f == 7 ? kShortstop : kSecondBase;
        say("the %s %s has it", position_word(relay), fielder_name(relay));
        say("he turns to throw");
        // Base 3 is looked at after the two-base advance. With men on first and second, the man
        // from second has scored and the one now on third started on first; an 'A' sends him home
        // as well.
        if (runner_on(3) && Base[3]->instruction == 'A') {
            say("it's cut off");
            move_runner(3, 4, 1);
        } else {
            say("but there's no play");
        }
    } else {
        say("but it's a double");
    }
    // The batter goes last, once the runners ahead of him have moved on and second base is free.
    move_runner(kBaseBatter, 2, 1);
    book_double();
    tell_batter_day();
    tell_tag("[D%d?]", f);
}

void narrate_force_grounder() {
    if (!runner_on(1)) {
        // The code is changed before the other routine runs, so status already describes the play
        // being told. Returning here leaves this routine's at-bat, assist and batter move undone.
        status->play_code = kGrounderRunnersAdvance;
        call_routine(Routine::narrate_grounder_runners_advance);
        return;
    }
    book_at_bat();
    const int f = fielder_of_play();
    if (bases_loaded() && (playing_in(f) || f == kPitcher || f == kCatcher)) narrate_force_at_home();
    else narrate_force_at_second();
    if (PLAYER* fielder = fielder_player(f); fielder && fielder->fstats) ++fielder->fstats->a();
    // The bounds check keeps the write within positions 1 to 9 of handled.
    if (f >= 1 && f <= 9) status->handled[f] = 1;
    // Read after the force. With two out beforehand the force is the third out, so no runner
    // advances and the batter isn't placed on first.
    if (status->outs < 3) {
        // The forced man is already gone. If he was alone on first the bases are now empty and
        // there is nobody to advance; otherwise the others move before the batter takes first.
        if (!bases_empty()) advance_runners_on_ground_out(1);
        // He takes the forced runner's earned mark (the fielder's choice).
        move_runner(kBaseBatter, 1, Base[kBaseBatter]->earned);
    }
    tell_tag("[G%df]", f);
}

// Needs a runner on third, which the bases_loaded test in narrate_force_grounder guarantees. The
// first switch tells how the ball is fielded, the second how the throw beats the runner.
void narrate_force_at_home() {
    start_play_lines();
    const int f = fielder_of_play();
    const char* word = position_word(f);
    const char* name = fielder_name(f);
    // The seventh pattern, the default case, is a ball up the middle. Only the second baseman and
    // shortstop roll high enough to get it; d(6) for the others stops at 6.
    switch (middle_infielder(f) ? d(7) : d(6)) {
    case 1:
        say("Ground ball");
        say("picked up by the %s %s", word, name);
        break;
    case 2:
        say("A ground ball");
        say("the %s %s has it", word, name);
        break;
    case 3:
        if (d(10) >= 8) {
            say("Ground ball");
            say("there's still be a play");
        } else {
            say("Hard hit grounder");
            say("%s has it", name);
        }
        break;
    case 4:
        say("Bouncing ball");
        say("hit right at the %s %s", word, name);
        say("he's got it");
        break;
    case 5:
        if (f == kFirstBase) {
            if (d(10) >= 6) {
                say("Ground ball");
                say("the %s %s takes two steps to his right", word, name);
                say("he's got it");
            } else {
                say("A little grounder to the left of %s", pitcher_name());
                say("the %s %s comes in", word, name);
            }
        } else if (d(10) >= 8) {
            say("Routine ground ball");
            say("the %s %s is up with it", word, name);
        }
        break;
    case 6: softly_hit(f); break;
    default:
        if (d(2) == 1) {
            say("Bouncing ball up the middle");
            say("grabbed behind the mound by %s", name);
        } else {
            say("Line drive");
            say("the %s %s has it on one hop", word, name);
        }
        break;
    }
    // All six endings lead to the same out, so the roll changes only the words.
    switch (roll(6)) {
    case 0:
        say("he throws home");
        say("got him");
        break;
    case 1:
        say("the play at the plate");
        say("JUST got him");
        break;
    case 2:
        say("fires home");
        say("and %s is out of there", runner_name(3));
        break;
    case 3:
        say(d(10) <= 8 ? "he throws to the plate" : "coming home");
        say("in time for the force");
        break;
    case 4:
        say("the throw home");
        say("they force him at the plate");
        say("oh so close");
        say("but he's out of there");
        break;
    default:
        say("throwing home");
        say("got him");
        break;
    }
    // Retired after the lines, because one ending names the man on third through Base[3].
    retire_runner_on_fielders_choice(3, kCatcher);
}

// Needs a runner on first, which narrate_force_grounder has checked. Unlike the force at home, it
// may also tell why no second out follows.
void narrate_force_at_second() {
    start_play_lines();
    const int f = fielder_of_play();
    const char* word = position_word(f);
    const char* name = fielder_name(f);
    switch (middle_infielder(f) ? d(7) : d(6)) {
    case 1:
        say("Slow roller");
        say("picked up by the %s %s", word, name);
        break;
    case 2:
        say("Line drive");
        say("knocked down by the %s %s", word, name);
        break;
    case 3:
        if (d(10) >= 8) {
            say("Ground ball");
            say("the %s %s plays it off his chest", word, name);
            say("there may still be a play");
        } else {
            say("Hard hit grounder");
            say("diving stop by the %s %s", word, name);
            say("he scrambles to his feet");
        }
        break;
    case 4:
        say("Bouncing ball");
        say("it handcuffs the %s %s", word, name);
        say("he picks it up");
        break;
    case 5:
        if (f == kFirstBase) {
            if (d(10) <= 5) {
                say("A little grounder to the left of %s", pitcher_name());
                say("the %s %s comes in", word, name);
            } else {
                say("Ground ball");
                say("the %s %s ranges far to his right", word, name);
                say("he's got it");
            }
        } else if (d(10) >= 8) {
            say("Routine ground ball");
            say("the %s %s is up with it", word, name);
            say("he drops it");
            say("picks it up");
        } else {
            say("Hard hit ground ball headed for the outfield");
            say("the %s %s extends", word, name);
            say("he's got it");
        }
        break;
    case 6: softly_hit(f); break;
    default:
        switch (roll(3)) {
        case 0:
            say("Bouncing ball up the middle");
            say("grabbed by the %s %s", word, name);
            break;
        case 1:
            say("Line drive");
            say("the %s %s knocks it down", word, name);
            say("he scrambles after it");
            break;
        default:
            say("Ground ball");
            say("headed for center field");
            say("the %s %s ranges deep behind the bag", word, name);
            say("he's got it");
            break;
        }
        break;
    }
    // Worked out once, so the man named in the lines below is also the one credited at second.
    const int cover = force_cover_at_second(f);
    // Taken before the runner is retired. With another man on second or third, the runner from
    // first isn't the lead runner and the neutral wording is used.
    const bool lead_alone = only_first_occupied();
    switch (roll(6)) {
    case 0:
        say("he throws to second");
        say(lead_alone ? "they get the lead runner" : "got him");
        break;
    case 1:
        say("goes for the force");
        say("JUST got him");
        break;
    case 2:
        say("fires to second");
        say("and %s is out of there", runner_name(1));
        break;
    case 3:
        say(d(10) <= 8 ? "he throws" : "unleashes a bullet towards second");
        say("in time for the force");
        break;
    case 4:
        say("the throw to second");
        say(lead_alone ? "they force the lead runner" : "oh so close");
        say("but he's out of there");
        break;
    default:
        say("throws to second");
        say("got him");
        break;
    }
    // The outs here are those before the force. With two out the force ends the inning, so talk of
    // a missed double play would make no sense. Otherwise a 1 or 2 on d(10) adds nothing.
    if (status->outs < 2) {
        switch (d(10)) {
        case 3:
        case 4: say("that's all they get"); break;
        case 5: say("and down goes %s", fielder_name(cover)); break;
        case 6: say("and %s makes him eat the ball", runner_name(1)); break;
        case 7:
        case 8: say("%s breaks up the double play", runner_name(1)); break;
        case 9:
        case 10: say("no chance to get %s at first", batter_name()); break;
        default: break;
        }
    }
    retire_runner_on_fielders_choice(1, cover);
}
