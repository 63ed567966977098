// Pop-ups, strikeouts and line-drive outs.

#include "game/engine/popups.h"

#include "common/records/gamestate.h"
#include "game/engine/argument.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/words.h"

namespace {

// Card seasons are stored as the season minus 1875: 85 is 1960.
constexpr int kSpaceAgeSeason = 85;
// A batter with more real-season home runs than this breaks his bat.
constexpr int kBatBreakerHomeRuns = 22;

// These accessors give nullptr when there is no batter or pitcher, or when he has no player
// record. Callers that go on to read a field must test the result first, as card_season and
// real_home_runs do.
PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }
const char* name_at(int position) { return player_last_name(fielder_player(position)); }
const char* batter_name() { return player_last_name(batter()); }
const char* pitcher_name() { return player_last_name(pitcher()); }
bool knuckleballer() { return pitcher_now_pitching && pitcher_now_pitching->knuckleballer; }

// Gives 0 when there is no batter or he has no facts. 0 lies below kSpaceAgeSeason, so an unknown
// season keeps the orbit joke out.
int card_season() {
    PLAYER* p = batter();
    return p && p->facts ? p->facts->season() : 0;
}
// Missing real-season statistics count as 0 home runs, which puts the batter among those who fail
// to break the bat.
int real_home_runs() {
    PLAYER* p = batter();
    return p && p->mlstats ? p->mlstats->hr() : 0;
}

// The caller has already checked that the fielder of the play is 5 or 6, so the man named as
// making the catch is one of the two giving chase.
void behind_third() {
    tell("Pop fly behind third base");
    tell_cont("%s and %s are giving chase", name_at(5), name_at(6));
    tell_cont("it's going to be a tough play");
    tell_cont("the %s %s might get there", position_word(status->play_fielder), name_at(status->play_fielder));
    tell_cont("he makes an over the shoulder catch");
    // The home side is in the field in the top half, so the catch is one the home crowd cheers.
    if (status->half == kHalfTop) tell_cont("and the crowd goes wild");
}

// Counterpart of behind_third for fielders 3 and 4. Both men are named in the chase, then
// play_fielder decides which of them makes the catch.
void foul_on_right_side() {
    tell("Pop foul on the right side");
    tell_cont("there might be a play");
    tell_cont("%s is chasing it down the line", name_at(3));
    tell_cont("here comes %s", name_at(4));
    tell_cont("and the %s %s makes the catch", position_word(status->play_fielder), name_at(status->play_fielder));
}

void pop_up_opening() {
    // roll counts from 0, so roll(6) gives 0 to 5 and the default takes the 5. Some openings draw
    // a further d(10), so the number of dice used depends on the opening chosen.
    switch (roll(6)) {
    case 0: tell("A major league pop fly"); break;
    case 1: tell("A towering pop fly"); break;
    case 2:
        tell("You might say he got under this one");
        // The die stands before the season test and is therefore drawn for old and new cards
        // alike. The stored season must be above 85: 86, which is 1961, passes and 1960 does not.
        if (d(10) == 10 && card_season() > kSpaceAgeSeason) {
            tell_cont("it may go into orbit");
            tell_cont("but just in case...");
        }
        break;
    case 3:
        tell("%s jammed him", pitcher_name());
        tell_cont("he pops it up");
        if (d(10) == 10) {
            // The limit itself is not enough: with 23 home runs the bat breaks, with 22 he tries
            // and fails.
            if (real_home_runs() > kBatBreakerHomeRuns) {
                tell_cont("%s breaks his bat in disgust", batter_name());
            } else {
                tell_cont("%s tries to break his bat", batter_name());
                tell_cont("and fails");
            }
        }
        break;
    case 4: tell("He popped him up"); break;
    default:
        tell("Pop fly");
        if (d(10) == 10) tell_cont("%s throws his bat in disgust", batter_name());
        break;
    }
}

void ordinary_pop_up() {
    const int p = status->play_fielder;
    pop_up_opening();
    // The outs are those before this catch, because record_out runs later in narrate_pop_up. Third
    // base is not tested, so bases loaded qualifies as well as first and second. With two out the
    // rule cannot apply, and a d(10) of 7 or more gives the inning-ending remark instead.
    if (status->outs < 2 && runner_on(1) && runner_on(2) && p >= 3 && p <= 9) {
        tell_cont("the infield fly rule is in effect");
        tell_cont("%s is out", batter_name());
    } else if (status->outs == 2 && d(10) >= 7) {
        tell_cont("this should do it");
    }
    tell_cont("the %s %s is under it", position_word(p), name_at(p));
    if (p == 2) {
        // The catcher gets a line about his mask or the screen on 0 to 4. A 5 or 6 adds nothing
        // and the text goes straight on to the catch.
        switch (roll(7)) {
        case 0: tell_cont("he flips his mask aside"); break;
        case 1: tell_cont("off with the mask"); break;
        case 2: tell_cont("he throws his mask away"); break;
        case 3:
            tell_cont("it's back near the screen");
            tell_cont("it may be out of play");
            tell_cont("it's coming back towards him");
            break;
        case 4: tell_cont("he drops his mask"); break;
        default: break;
        }
    }
    tell_cont("and he makes the catch");
}

void knuckleball_remark() {
    // The knuckleball test comes first, so no die is drawn for other pitchers. For a knuckleballer
    // 8, 9 and 10 pass, which makes a remark three times in ten.
    if (!knuckleballer() || d(10) < 8) return;
    switch (d(3)) {
    case 1: tell_cont("that knuckleball will get 'em every time"); break;
    case 2:
        tell_cont("even though you know you should");
        tell_cont("you just can't wait for that knuckler");
        break;
    default:
        tell_cont("hitting the knuckleball");
        tell_cont("is like playing catch on a trampoline");
        break;
    }
}

// The dropped third strike; the batter is thrown out at first.
void dropped_third_strike() {
    // Whichever scene is told ends with the catcher's throw retiring the batter at first.
    // narrate_strikeout books the out to match, so a new scene here must end the same way.
    const char* catcher = name_at(2);
    // The default takes both 0 and 3, so the big swing comes up half the time and the other two
    // scenes a quarter each.
    switch (roll(4)) {
    case 1:
        tell("The ball's in the dirt");
        tell_cont("%s swings anyway ... that's strike three", batter_name());
        tell_cont("the catcher %s can't find it", catcher);
        tell_cont("%s breaks down the first base line", batter_name());
        tell_cont("%s finds it ... and throws him out", catcher);
        break;
    case 2:
        tell("%s takes a half swing", batter_name());
        tell_cont("the umpire rings up strike three");
        tell_cont("the catcher %s drops it", catcher);
        tell_cont("they're yelling at %s to run", batter_name());
        tell_cont("he finally gets the message");
        tell_cont("%s is chasing him", catcher);
        tell_cont("%s gives up and tosses to first for the out", catcher);
        break;
    default:
        tell("Big swing and a miss");
        tell_cont("the ball gets away from the catcher %s", catcher);
        tell_cont("%s heads for first", batter_name());
        tell_cont("%s retrieves the ball", catcher);
        tell_cont("he throws to first in plenty of time");
        break;
    }
}

void strikeout_scene() {
    const char* b = batter_name();
    const char* p = pitcher_name();
    // One scene in fifteen, with 14 falling to the default. Several scenes split again on a second
    // die, and the texts leave the booking to narrate_strikeout. None of them may send the batter
    // to first, since the out goes to the catcher.
    switch (roll(15)) {
    case 0:
        tell("Swing and a miss");
        tell_cont("strike three");
        break;
    case 1: tell("On the corner...strike three"); break;
    case 2:
        if (d(10) <= 6) {
            tell("%s pulls the string", p);
            tell_cont("and %s is way out in front of it", b);
            tell_cont("strike three");
        } else {
            tell("Check swing");
            tell_cont("the catcher appeals");
            tell_cont("and he's out of there...strike three");
        }
        break;
    case 3:
        tell("A mighty swing");
        tell_cont("but he gets nothing but air");
        tell_cont("he struck him out");
        break;
    case 4: tell("At the knees...strike three"); break;
    case 5:
        tell("He froze him with a curve ball");
        if (d(10) >= 9) tell_cont("you should have seen his knees buckle");
        tell_cont("he struck him out");
        break;
    case 6:
        tell("Got him ");
        tell_cont("strike three");
        break;
    case 7:
        if (d(10) >= 8) {
            tell("Right down main street");
            tell_cont("%s takes strike three", b);
        } else {
            tell("%s tries to hold up", b);
            tell_cont("but he went too far");
        }
        break;
    case 8:
        // The ball-game song needs a 20 on the second die: one in fifteen times one in twenty, or
        // once in 300 strikeouts told here.
        if (d(20) <= 19) {
            tell("Strike three");
            tell_cont("%s strikes out", b);
        } else {
            tell("And it's one");
            tell_cont("two");
            tell_cont("three strikes you're out");
            tell_cont("at the ol' ball game");
        }
        break;
    case 9:
        if (d(10) <= 5) {
            tell("%s hits the corner", p);
            tell_cont("and %s hits the bench", b);
        } else {
            tell("Too close to take");
            tell_cont("and he shouldn't have");
            tell_cont("strike three");
        }
        break;
    case 10:
        if (d(10) <= 7) {
            tell("He paints the corner for strike three");
            tell_cont("%s is out of there", b);
        } else if (bases_empty() || status->outs == 2) {
            // The tag is told only with the bases empty or two out, when a batter may run on a
            // third strike the catcher has not caught. With runners on and fewer than two out, the
            // plain call is used.
            tell("The balls in the dirt");
            tell_cont("%s swings anyway ... that's strike three", b);
            tell_cont("the catcher %s picks it up", name_at(2));
            tell_cont("he tags %s for the out", b);
        } else {
            tell("Steeerike Three");
            tell_cont("that's all for %s", b);
        }
        break;
    case 11:
        // Scenes 11 and 12 name the pitch, so they must ask what the pitcher throws. A
        // knuckleballer gets the floater or the knuckleball, others the heater or the fastball.
        if (knuckleballer()) {
            tell("He throws the floater");
            tell_cont("%s swings and misses", b);
            tell_cont("and the pitch crosses the plate");
            tell_cont("that's strike three");
            if (d(10) == 10) {
                tell_cont("there's something about a 47 mph 'fastball'");
                tell_cont("that drives people crazy");
            }
        } else {
            tell("The heater");
            tell_cont("swing and a miss...strike three");
        }
        break;
    case 12:
        if (knuckleballer()) {
            tell("A knuckleball");
            tell_cont("%s swings and misses", b);
            tell_cont("if %s doesn't know where it's going", p);
            tell_cont("that's strike three");
            tell_cont("how do you expect %s to", b);
        } else {
            tell("The fastball");
            tell_cont("strike three");
            tell_cont("and %s can't catch up with it", b);
        }
        break;
    case 13: tell("Got him looking"); break;
    default: tell("Called strike three"); break;
    }
}

// The pitcher's strikeouts of the game, both splits.
int game_strikeouts(const PLAYER* p) {
    // A pitcher's statistics are kept in two blocks, against left-handed and right-handed batters,
    // and either may be absent. 4 in one and 3 in the other give 7; no pitcher gives 0.
    int n = 0;
    if (p && p->pstats_vs_left) n += p->pstats_vs_left->so();
    if (p && p->pstats_vs_right) n += p->pstats_vs_right->so();
    return n;
}

}  // namespace

// Tells the catch, then marks the score sheet and books the out. The telling has to come before
// record_out because ordinary_pop_up words its remarks by the outs before the catch.
void narrate_pop_up() {
    const int p = status->play_fielder;
    book_at_bat();
    bool scene = false;
    // The special scenes need empty bases and a 9 or 10 on the die. The die is drawn inside the
    // branch, so with runners on, or with another fielder, none is used. A failed roll leaves
    // scene false and the ordinary pop-up is told.
    if (bases_empty() && (p == 5 || p == 6)) {
        if ((scene = d(10) >= 9)) behind_third();
    } else if (bases_empty() && (p == 3 || p == 4)) {
        if ((scene = d(10) >= 9)) foul_on_right_side();
    }
    if (!scene) ordinary_pop_up();
    knuckleball_remark();
    append_lineup_scoresheet(current_batter, "#");
    record_out(p);
    // On the hit and run the runners left with the pitch, so they have to go back once the ball is
    // caught.
    if (status->hit_and_run) narrate_runners_return();
    // The catcher's pop-up has a tag of its own. Other fielders show their position number, so one
    // caught by the shortstop reads [PO6].
    if (p == 2) tell_tag("[Catcher's ERA check]");
    else tell_tag("[PO%d]", p);
}

void narrate_strikeout() {
    book_at_bat();
    // Needs empty bases and a 30 on a d(30). With a runner on, the test stops before the die is
    // drawn. The result is kept because it chooses both the scene here and the way the out is
    // credited below.
    const bool dropped = bases_empty() && d(30) == 30;
    if (dropped) dropped_third_strike();
    else strikeout_scene();
    // Both counts go up before game_strikeouts is read, so that the number announced includes this
    // strikeout.
    ++check_batter_stats(current_batter)->so();
    ++check_pitcher_stats(pitcher_now_pitching)->so();
    const int n = game_strikeouts(pitcher());
    // Above ten the figure is used and the d(2) is not drawn, so ordinal_word is asked for nothing
    // higher than ten. Up to ten the die chooses between the figure and the word.
    if (n > 10 || d(2) == 1) tell_cont("strikeout number %d for %s", n, pitcher_name());
    else tell_cont("%s's %s strikeout", pitcher_name(), ordinal_word(n));
    append_lineup_scoresheet(current_batter, "#");
    if (dropped) {
        // Scored as catcher to first base: the out goes to position 3 and the assist to the
        // catcher, if he has a fielding block. handled[2] is marked with or without that block.
        record_out(3);
        PLAYER* catcher = fielder_player(2);
        if (catcher && catcher->fstats) ++catcher->fstats->a();
        status->handled[2] = 1;
    } else {
        // By the scoring rules the catcher gets the putout on an ordinary strikeout.
        record_out(2);
    }
    remark_on_strikeouts();
    check_argument();
    tell_tag("[K]");
}

// Uses the fielder already set in play_fielder, and copies his number first so that the text, the
// out and the tag agree.
void narrate_line_drive_out() {
    const int p = status->play_fielder;
    book_at_bat();
    tell("Line drive");
    if (d(2) == 1) tell_cont("snared by the %s %s", position_word(p), name_at(p));
    else tell_cont("right at the %s %s", position_word(p), name_at(p));
    append_lineup_scoresheet(current_batter, "#");
    record_out(p);
    // The outs are read after record_out has booked the catch. If that was the third out the half
    // is over, and nobody can be doubled off.
    if (status->outs < 3 && !bases_empty()) resolve_doubled_off();
    tell_tag("[LD%d]", p);
}
