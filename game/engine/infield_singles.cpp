// Singles through or off the infield.

#include "game/engine/infield_singles.h"

#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/singles.h"
#include "game/engine/tell.h"
#include "game/engine/words.h"

namespace {

// Batting sides and pitching arms as the facts store them.
constexpr int kBatsRight = 0;
constexpr int kBatsBoth = 2;
constexpr int kThrowsLeft = 1;

// Null when nobody is at bat, so the facts must be reached through a check, as pulls_to_left does.
PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }

void tell_in_the_hole_right() {
    tell("Ground ball");
    tell_cont("in the hole on the right side");
    tell_cont("through for a base hit");
}

void tell_grounder_headed_for_center(int diver) {
    tell("Ground ball");
    tell_cont("headed for center field");
    tell_cont("the %s %s dives", position_word(diver), fielder_last_name(diver));
    tell_cont("but it's through for a base hit");
}

// The batter is played to pull the ball down the line.
bool pulls_to_left() {
    PLAYER* hitter = batter();
    PLAYER* arm = pitcher();
    // A batter without facts counts as right-handed, and a pitcher without facts as not
    // left-handed. An unknown batter therefore gives true, while a switch hitter facing an unknown
    // pitcher gives false.
    int bats = hitter && hitter->facts ? hitter->facts->bats() : kBatsRight;
    bool lefty = arm && arm->facts && arm->facts->throws() == kThrowsLeft;
    return bats == kBatsRight || (bats == kBatsBoth && lefty);
}

// Missing flags count as grass.
bool on_turf() { return current_flags && current_flags->turf(); }

// Prints the scene without booking anything or changing play_fielder, which narrate_infield_single
// still needs for its tag.
void tell_infield_single_scene() {
    const int position = status->play_fielder;
    const char* word = position_word(position);
    const char* name = fielder_last_name(position);
    switch (position) {
    case kPitcher:
        tell("Hard hit grounder to the %s %s", word, name);
        tell_cont("off his glove");
        tell_cont("the shortstop %s is up with it", fielder_last_name(kShortstop));
        tell_cont("but there's no play");
        // Raised in the scenes where the fielder touches the ball but fails to hold it. The other
        // scenes leave the flag as they found it rather than clearing it.
        status->scoring_decision_pending = 1;
        break;
    case kCatcher:
        tell("Baltimore chop");
        tell_cont("the %s %s bounds out from behind the plate", word, name);
        tell_cont("he waits for it to come down");
        tell_cont("grabs it and fires to first");
        tell_cont("not in time");
        break;
    case kFirstBase:
        tell("A smash down the first base line");
        tell_cont("the firstbaseman %s gets a glove on it", name);
        tell_cont("but he can't come up with it");
        status->scoring_decision_pending = 1;
        break;
    case kSecondBase:
    case kShortstop:
        // Two faces in five run the ball down, two field it in the hole, and the last one has it
        // mishandled, which is the one that leaves a scoring decision.
        switch (d(5)) {
        case 1:
        case 2:
            tell("Ground ball");
            tell_cont("headed for center field");
            tell_cont("run down by the %s %s", word, name);
            tell_cont("throws to first");
            tell_cont("but there is no chance to get %s", player_last_name(batter()));
            break;
        case 3:
        case 4:
            tell("Ground ball in the hole");
            if (on_turf()) tell_cont("grabbed off the turf");
            else tell_cont("grabbed on the outfield grass");
            tell_cont("the %s %s turns to throw", word, name);
            tell_cont("but there's no play");
            break;
        default:
            tell("One hopper in the hole");
            tell_cont("the %s %s gets a glove on it", word, name);
            tell_cont("but he can't find the handle");
            status->scoring_decision_pending = 1;
            break;
        }
        break;
    // Position 5 is the third baseman in baseball's standard numbering.
    case 5:
        tell("Ground ball");
        tell_cont("a diving stop by the %s %s", word, name);
        tell_cont("the ball rolls away");
        tell_cont("he's got it...but there's no play");
        status->scoring_decision_pending = 1;
        break;
    case kLeftField:
        tell("A smash down the third base line");
        tell_cont("the %s %s is over quickly", word, name);
        if (pulls_to_left()) tell_cont("he had him played that way");
        tell_cont("%s fires in to the cut off man", name);
        break;
    // Taken by the center and right fielders, for whom the ball is told as a fly that drops in.
    default:
        tell("It's a fly ball towards %s", place_word(position));
        tell_cont("%s is after it", name);
        tell_cont("he might get there");
        tell_cont("no...it drops for a base hit");
        break;
    }
}

}  // namespace

void book_single_through_infield() {
    book_at_bat();
    book_hit();
    if (!bases_empty()) {
        // Runners move from the lead base back, so that each base is vacated before the next man
        // needs it. Base 4 is home.
        if (runner_on(3)) move_runner(3, 4, 1);
        if (runner_on(2)) move_runner(2, Base[2]->instruction == 'C' ? 3 : 4, 1);
        // Third is tested after the man from second has moved. With runners on first and second, a
        // 'C' on second stops at third, so even an 'A' on first gets just second; if the man from
        // second scores, third is open and the 'A' takes it.
        if (runner_on(1)) move_runner(1, !runner_on(3) && Base[1]->instruction == 'A' ? 3 : 2, 1);
    }
    // The batter goes last, once first base has been cleared.
    move_runner(kBaseBatter, 1, 1);
    ++status->fatigue_count;
    tell_batter_line();
}

void narrate_single_through_infield() {
    // Kept because the scenes below overwrite play_fielder with the outfielder who ends up with
    // the ball, while the tag must name the man whose range was checked. A grounder past the
    // shortstop is booked with the center fielder but tagged with the shortstop.
    const int entry = status->play_fielder;
    switch (entry) {
    case kPitcher:
        tell("Hard hit grounder up the middle");
        tell_cont("the %s %s throws a glove at it", position_word(entry), fielder_last_name(entry));
        tell_cont("but it's straight on through into center field");
        // Set before the booking call, so whatever reads play_fielder from there on finds the
        // outfielder.
        status->play_fielder = kCenterField;
        break;
    case kSecondBase:
    case kShortstop:
        tell_grounder_headed_for_center(entry);
        status->play_fielder = kCenterField;
        break;
    case kRightField: tell_in_the_hole_right(); break;
    case kFirstBase:
        tell_ball_past_first(static_cast<int>(d(5)), kFirstBase, kFirstBase, kFirstBase);
        status->play_fielder = kRightField;
        break;
    case 5:
        tell_ball_past_third(static_cast<int>(d(6)), 5);
        status->play_fielder = kLeftField;
        break;
    default: break;
    }
    book_single_through_infield();
    // Entries for the catcher and the right fielder did not come from an infielder's range, so
    // they carry the ERA tag instead.
    if (entry == kCatcher || entry == kRightField) tell_tag("[Catcher's ERA check]");
    else tell_tag("[Range check: %s]", position_word(entry));
}

// The play already belongs to an outfielder here, so play_fielder stays unchanged and also names
// the tag.
void narrate_single_to_outfield() {
    const int position = status->play_fielder;
    switch (position) {
    case kLeftField: tell_ball_past_third(static_cast<int>(d(6)), kShortstop); break;
    case kCenterField:
        if (d(2) == 1) {
            tell("Hard hit grounder up the middle");
            tell_cont("%s throws a glove at it", player_last_name(pitcher()));
            tell_cont("but it's straight on through into center field");
        } else {
            tell_grounder_headed_for_center(kCenterField);
        }
        break;
    case kRightField: {
        // A 1 is the ball in the hole. Rolls of 2 to 6 are shifted down to 1 to 5, the same span
        // of scenes that narrate_single_through_infield draws with d(5).
        int scene = static_cast<int>(d(6));
        if (scene == 1) tell_in_the_hole_right();
        else tell_ball_past_first(scene - 1, kSecondBase, kFirstBase, kSecondBase);
        break;
    }
    default: break;
    }
    book_single_through_infield();
    tell_tag("[S%sa]", position_word(position));
}

void narrate_pinch_hit_single() {
    // This prints the opening line, so the specialist's line after it has to be a continuation.
    tell_in_the_hole_right();
    tell_cont("the pinchitting specialist %s does it again", player_last_name(batter()));
    book_single_through_infield();
    tell_tag("[Sph]");
}

void narrate_single_past_held_runner() {
    const char* first_baseman = fielder_last_name(kFirstBase);
    int scene = static_cast<int>(d(5));
    switch (scene) {
    case 1:
        tell("Bouncing ball through the hole");
        tell_cont("into right field for a hit");
        tell_cont("%s could have gotten to it", first_baseman);
        tell_cont("but he was holding the runner");
        break;
    case 2:
        tell("Ground ball to the right side");
        tell_cont("and through into right field...a base hit");
        tell_cont("%s exploited the hole", player_last_name(batter()));
        tell_cont("where %s was holding the runner", first_baseman);
        break;
    // Faces 1 and 2 have their own text above, so 3 to 5 are passed on unshifted and the first two
    // scenes of tell_ball_past_first do not occur from here.
    default: tell_ball_past_first(scene, kFirstBase, kFirstBase, kFirstBase); break;
    }
    // Whoever had the play on entry, the ball ends in right field; this is set before the booking.
    status->play_fielder = kRightField;
    book_single_through_infield();
    tell_tag("[S/1b?]");
}

// Books the at-bat and the hit itself and must not also call book_single_through_infield, or both
// would count twice. Runners move up one base whatever their instruction, and the batter follows
// onto first.
void narrate_infield_single() {
    book_at_bat();
    book_hit();
    tell_infield_single_scene();
    const int position = status->play_fielder;
    if (!bases_empty()) advance_runners_one_base(1);
    move_runner(kBaseBatter, 1, 1);
    ++status->fatigue_count;
    // Tested after the runners have moved, so a man on third now is one who came up from second.
    // On a single through the infield he would have scored unless his instruction was 'C', and
    // that is the run saved.
    if (runner_on(3) && position != kCenterField && position != kRightField) tell_cont("that play saved a run");
    tell_batter_line();
    tell_tag("[Range check: %s]", position_word(position));
}
