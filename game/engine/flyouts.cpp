// Fly-ball outs, tag-ups and sacrifice flies.

#include "game/engine/flyouts.h"

#include <string>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/records/stats.h"
#include "game/engine/ballpark.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/words.h"

namespace {

// Plays out the caught fly: the at-bat is booked, a die picks the wording, the catch is booked,
// the runners move and a tag closes the play. The fielder is read afresh from status->play_fielder
// wherever he is named, so it must be set before a narration starts and stay unchanged until the
// tag. The wording never decides the out. The catch is booked before the runners move because
// their steps first test status->outs. A run on the catch turns the booked at-bat into a sacrifice
// fly and the play code into 37.
constexpr int kSacrificeFlyCode = 37;

// Kinds of the runners' advance step.
constexpr int kLongFly = 1;
constexpr int kWallFly = 4;
constexpr int kSacrificeFly = 11;
constexpr int kMediumFly = 12;
constexpr int kDeepFly = 13;

int fielder() { return status->play_fielder; }

// The range is tested before fielders is indexed. A position outside 1..9 or an empty slot hands a
// null player to player_last_name.
const char* name_at(int position) {
    LINEUP* slot = position >= 1 && position <= 9 ? fielders[position] : nullptr;
    return player_last_name(slot ? slot->player : nullptr);
}
const char* fielder_name() { return name_at(fielder()); }
const char* batter_name() { return player_last_name(current_batter ? current_batter->player : nullptr); }
const char* position() { return position_word(fielder()); }
const char* place() { return place_word(fielder()); }

// The runner on third tags up earned when he stands on third in the
// error-free reconstruction too.
int tag_up_earned() { return runner_on(3) && Base[3]->shadow_base > 2 ? 1 : 0; }

bool runners_on() { return !bases_empty(); }

}  // namespace

// Takes back the at-bat that the narration booked on entry, then counts one sacrifice fly for the
// batter and one for the pitcher. It must follow book_at_bat and run at most once a play: a second
// call would take back another at-bat and count the fly twice.
void book_sacrifice_fly() {
    unbook_at_bat();
    ++check_batter_stats(current_batter)->sf();
    ++check_pitcher_stats(pitcher_now_pitching)->sf();
}

// Belongs between the telling and the runners' moves. The tests of status->outs that follow must
// already count this catch, or runners would tag up on the third out.
void catch_booked() {
    append_lineup_scoresheet(current_batter, "#");
    record_out(fielder());
}

namespace {

// A caught fly with only the runner on third free to tag up.
void tag_up_from_third(int kind) {
    // The catch is already counted here, so a fly that makes the third out leaves the runners
    // alone and no run can come of it.
    if (status->outs < 3 && runners_on()) {
        send_runners_on_play(kind, 0, 0, 1, tag_up_earned());
        // Whether the fly was a sacrifice is known only after the runner step: play_runs above 0
        // means that a man scored. Otherwise the at-bat and the play code stay as they were.
        if (status->play_runs > 0) {
            book_sacrifice_fly();
            status->play_code = kSacrificeFlyCode;
        }
    }
    // Stands outside the outs test, so on a hit and run the runners' return is told after a third
    // out as well.
    if (status->hit_and_run) narrate_runners_return();
}

void still_coming() {
    // The faces of roll start at 0, so one call in three goes on. Half of those say the line
    // twice, which is 1 call in 6.
    if (roll(3) != 2) return;
    tell_cont("still coming");
    if (roll(2) == 1) tell_cont("still coming");
}

void pop_fly_chase() {
    // Only the three outfield positions have a chase. For another position nothing is added to the
    // caller's opening.
    switch (fielder()) {
    case 7:
        tell_cont("the shortstop %s is going back", name_at(6));
        tell_cont("the left fielder %s is coming in", fielder_name());
        tell_cont("%s calls for it...and makes the catch", fielder_name());
        break;
    case 8:
        tell_cont("%s and %s are giving chase", name_at(6), name_at(4));
        tell_cont("the center fielder %s is charging in", fielder_name());
        tell_cont("he slides");
        tell_cont("and makes the catch");
        break;
    case 9:
        tell_cont("the second baseman %s is backing up", name_at(4));
        tell_cont("the rightfielder %s waves him off", fielder_name());
        tell_cont("he's under it");
        tell_cont("and makes the catch");
        break;
    default: break;
    }
}

// The out about to be made, by number.
void out_number() {
    // This die is thrown before the runner test, so it is used up with a runner on third too. With
    // third base empty, faces 6 to 10 let the line through, half of the time.
    bool told = d(10) >= 6;
    if (!told || runner_on(3)) return;
    // Counts the coming out in advance: with 1 out on the board n is 2, for "out number" and for
    // "the ... out of the inning" alike.
    int n = status->outs + 1;
    switch (d(3)) {
    case 1: tell_cont("for out number %s", cardinal_word(n)); break;
    case 2: tell_cont("for the %s out of the inning", ordinal_word(n)); break;
    default: tell_cont("and that's out number %s", cardinal_word(n)); break;
    }
}

void sacrifice_fly_at_the_wall() {
    // A string of its own keeps the wall's name alive for the c_str() calls of the whole scene.
    std::string wall = wall_name(fielder());
    switch (roll(4)) {
    case 0:
        tell("A long drive");
        tell_cont("well hit");
        tell_cont("%s got all of it", batter_name());
        tell_cont("%s waits at the base of %s", fielder_name(), wall.c_str());
        tell_cont("and hauls it in");
        break;
    case 1:
        tell("Swing and a high fly ball");
        tell_cont("back");
        tell_cont("back");
        tell_cont("%s is under it", fielder_name());
        tell_cont("and makes the catch in front of %s", wall.c_str());
        break;
    case 2:
        tell("A mighty swing");
        tell_cont("%s unleashed a screamer", batter_name());
        tell_cont("%s goes back to %s", fielder_name(), wall.c_str());
        tell_cont("and makes the catch");
        break;
    default:
        // A second die splits this quarter of the rolls. Faces 9 and 10 give the rarer scene, so
        // it comes up in 1/4 x 2/10, or 5 calls of 100.
        if (d(10) >= 9) {
            tell("Big swing");
            tell_cont("%s crunched it", batter_name());
            tell_cont("sailing towards %s", wall.c_str());
            tell_cont("%s is back there", fielder_name());
            tell_cont("he makes the catch");
        } else {
            tell("Swing and a high fly ball");
            tell_cont("it's deep");
            tell_cont("but %s has room", fielder_name());
            tell_cont("back to %s", wall.c_str());
            tell_cont("he makes the catch");
        }
        break;
    }
}

}  // namespace

void narrate_fly_out() {
    book_at_bat();
    // Eight faces taken in pairs make four scenes of equal chance; 6 and 7 fall to the default.
    switch (roll(8)) {
    case 0:
    case 1:
        tell("Flare towards the %s %s", position(), fielder_name());
        tell_cont("he charges in...and makes the catch");
        break;
    case 2:
    case 3:
        tell("Line drive");
        tell_cont("right at the %s %s", position(), fielder_name());
        tell_cont("he makes the catch");
        break;
    case 4:
    case 5:
        tell("Pop fly");
        pop_fly_chase();
        break;
    default:
        tell("Popped into short %s", place());
        tell_cont("here comes %s", fielder_name());
        still_coming();
        tell_cont("and he makes the catch");
        break;
    }
    catch_booked();
    tag_up_from_third(kLongFly);
    tell_tag("[F%d]", fielder());
}

void narrate_medium_fly_out() {
    book_at_bat();
    switch (roll(5)) {
    case 0:
        tell("Fly ball to %s", place());
        tell_cont("%s comes in a few steps", fielder_name());
        if (d(10) >= 9) tell_cont("pounds the glove a few times");
        tell_cont("and makes the catch");
        break;
    case 1:
        tell("A high fly ball");
        tell_cont("the %s %s drifts over", position(), fielder_name());
        tell_cont("camps under it");
        tell_cont("he's got it");
        break;
    case 2:
        tell("Swing and a fly ball to %s", place());
        tell_cont("%s's under it", fielder_name());
        tell_cont("and makes the catch");
        break;
    case 3:
        tell("It's a fly ball towards %s", place());
        tell_cont("%s is after it", fielder_name());
        tell_cont("he might get there");
        tell_cont("and he makes the catch");
        break;
    default:
        tell("Swing and a high, fly ball");
        tell_cont("the %s %s is drifting back", position(), fielder_name());
        tell_cont("he's there");
        tell_cont("and he makes the catch");
        break;
    }
    // Must stay ahead of catch_booked, because out_number adds the coming out itself and would
    // otherwise name one too many.
    out_number();
    catch_booked();
    tag_up_from_third(kMediumFly);
    tell_tag("[F%d?]", fielder());
}

void narrate_deep_fly_out() {
    book_at_bat();
    switch (roll(4)) {
    case 0:
        tell("Fly ball to %s", place());
        tell_cont("%s backs up a few steps", fielder_name());
        if (d(10) >= 8) tell_cont("he waits for it");
        tell_cont("and makes the catch");
        break;
    case 1:
        tell("A high fly ball");
        tell_cont("the %s %s drifts over", position(), fielder_name());
        tell_cont("back a few steps");
        tell_cont("camps under it");
        tell_cont("and makes the catch");
        break;
    case 2:
        tell("Swing and a fly ball to %s", place());
        tell_cont("%s has a bead on it", fielder_name());
        tell_cont("he gets there");
        tell_cont("and makes the catch");
        break;
    default:
        tell("Swing and a high, fly ball");
        tell_cont("the %s %s is drifting back", position(), fielder_name());
        tell_cont("on the warning track");
        tell_cont("he's there");
        tell_cont("and he makes the catch");
        break;
    }
    catch_booked();
    // For the runners this fly differs from the other two only in the kind handed on; the rule
    // that makes it a sacrifice is the same.
    tag_up_from_third(kDeepFly);
    tell_tag("[F%dt]", fielder());
}

void narrate_sacrifice_fly() {
    book_at_bat();
    switch (roll(6)) {
    case 0:
        tell("Line drive");
        tell_cont("it's long run for the %s %s", position(), fielder_name());
        tell_cont("he gets there and makes the catch");
        break;
    case 1:
        tell("A long fly ball");
        tell_cont("the %s %s is going back for it", position(), fielder_name());
        tell_cont("he stops just short of the warning track");
        tell_cont("and makes the catch");
        break;
    case 2: {
        bool opened = true;
        // Left and right field get the drive down the line and center field the gap. Any other
        // position leaves the opening out.
        if (fielder() == 7 || fielder() == 9) tell("A long fly ball down the line");
        else if (fielder() == 8) tell("A long fly ball in the gap");
        else opened = false;
        // Without an opening the fielder's line starts the play.
        tell_part(opened ? TellKind::cont : TellKind::first, 1, "the %s %s may get there", position(),
                  fielder_name());
        tell_cont("he does");
        tell_cont("and he makes the catch");
        break;
    }
    case 3:
        // The catch is not booked yet, so fewer than two outs here means that the runners can
        // still tag up after it. With two outs or empty bases the diving catch is told instead; it
        // books nothing, so the booking after the switch serves both.
        if (runners_on() && status->outs < 2) {
            tell("%s hits a long fly ball", batter_name());
            tell_cont("the %s %s is going back for it", position(), fielder_name());
            tell_cont("and makes the catch");
        } else {
            narrate_diving_catch();
        }
        break;
    case 4: sacrifice_fly_at_the_wall(); break;
    default:
        tell("Swing and a high, fly ball");
        tell_cont("the %s %s is drifting back", position(), fielder_name());
        tell_cont("on the warning track");
        tell_cont("to the wall");
        tell_cont("and he makes the catch");
        break;
    }
    catch_booked();
    if (status->outs < 3 && runners_on()) {
        // Remembers that the sacrifice was counted for the man on third, so that play_runs above 0
        // after the runner step does not count it a second time.
        bool booked = false;
        // A man on third with instruction 'C' is not sent home here but left to the runner step
        // below, and the sacrifice is then booked only if a run comes of it.
        if (runner_on(3) && Base[3]->instruction != 'C') {
            book_sacrifice_fly();
            booked = true;
            // The earned value looks at the man on third, so it has to be worked out while he
            // still stands there. As an argument it is evaluated before the move.
            move_runner(3, kBaseHome, tag_up_earned());
            status->play_code = kSacrificeFlyCode;
        }
        send_runners_on_play(kSacrificeFly, 0, 1, 1, 1);
        // A runner who tags and scores on the throw's call earns it too.
        if (!booked && status->play_runs > 0) {
            book_sacrifice_fly();
            status->play_code = kSacrificeFlyCode;
        }
    }
    if (status->hit_and_run) narrate_runners_return();
    tell_tag("[F%da]", fielder());
}

void narrate_wall_fly_out() {
    book_at_bat();
    // Two faces of three give the leap at the wall, the third the diving catch.
    if (d(3) <= 2) {
        std::string wall = wall_name(fielder());
        tell("He got all of it");
        tell_cont("it's a long fly ball to %s", place());
        tell_cont("%s is racing back for it", fielder_name());
        tell_cont("he's at the base of %s", wall.c_str());
        tell_cont("he leaps");
        tell_pause();
        tell_cont("and makes the catch");
    } else {
        narrate_diving_catch();
    }
    catch_booked();
    // Here the return is told before any runner moves, while the other flies tell it after the
    // runner step.
    if (status->hit_and_run) narrate_runners_return();
    if (status->outs < 3 && runners_on()) {
        // The man on third scores whatever his instruction, and 1 is passed without the test of
        // his shadow base that the shorter flies make.
        if (runner_on(3)) {
            book_sacrifice_fly();
            move_runner(3, kBaseHome, 1);
            status->play_code = kSacrificeFlyCode;
        }
        // Comes after the move from third, so that base is free for him. Instruction 'C' keeps him
        // at second.
        if (runner_on(2) && Base[2]->instruction != 'C') move_runner(2, 3, 1);
        // Tested after the move above, so it holds when second was empty or has just been left. A
        // man who stayed there blocks the way, and the runner step for those behind him is
        // skipped.
        if (!runner_on(2)) send_runners_on_play(kWallFly, 1, 0, 0, 1);
    }
    tell_tag("[F%d+]", fielder());
}

void narrate_diving_catch() {
    switch (roll(6)) {
    case 0:
    case 1:
        tell("There's a line drive to %s", place());
        tell_cont("and it's sinking fast");
        tell_cont("%s dives", fielder_name());
        tell_pause();
        tell_cont("and makes the catch");
        break;
    case 2:
    case 3:
        tell("Line drive");
        // Only position 9 gets the right center gap; center field shares the left center wording
        // with the rest.
        tell_cont(fielder() == 9 ? "into the right center field gap" : "into the left center field gap");
        tell_cont("the %s %s is after it", position(), fielder_name());
        tell_cont("he jumps");
        tell_pause();
        tell_cont("and makes a great catch");
        break;
    case 4:
        tell("%s uncorks a screamer", batter_name());
        tell_cont("it's headed for %s", place());
        tell_cont("%s comes out of nowhere", fielder_name());
        tell_cont("he reaches out");
        tell_pause();
        tell_cont("and makes the catch");
        break;
    default:
        tell("There's a line drive to %s", place());
        tell_cont("and it's sinking fast");
        tell_cont("%s dives", fielder_name());
        tell_cont("he gets a glove on it");
        tell_pause();
        tell_cont("and comes up with it!");
        tell_cont("what a catch by %s", fielder_name());
        // One face in ten within a scene that has one face in six, so about 1 call in 60.
        if (d(10) == 10) tell_cont("never thought he'd get there");
        break;
    }
}
