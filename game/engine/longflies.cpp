// Long flies caught at the end of the fielder's range, and the drives to
// the wall that go for doubles.

#include "game/engine/longflies.h"

#include <string>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/ballpark.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/flyouts.h"
#include "game/engine/hitlines.h"
#include "game/engine/runners.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/words.h"

namespace {

// The two codes are written to STATUS play_code once the out is booked, to record how the fly
// ended.
constexpr int kFlyOutCode = 30;
constexpr int kSacrificeFlyCode = 37;
constexpr int kCenterFielder = 8;
constexpr int kLeftFielder = 7;
constexpr int kRightFielder = 9;

// Fielder, place and wall are looked up anew for each line, so play_fielder must not change in the
// middle of a scene.
const char* place() { return place_word(fielder_of_play()); }
const char* fielder() { return fielder_name(fielder_of_play()); }
// Returns a string by value; its c_str() is good until the end of the say call that uses it and
// must not be stored.
std::string wall() { return wall_name(fielder_of_play()); }

void range_check_tag() { tell_tag("[Range check: %s]", position_word(fielder_of_play())); }

// Stops before the outcome, because a catch and a double both start this way; the caller adds the
// ending.
void long_drive_heading_back() {
    say("A long drive");
    say("well hit");
    say("%s got all of it", batter_name());
    say("%s heads toward %s", fielder(), wall().c_str());
}

// The fielder plays the ball off the wall or runs it down.
void off_the_wall_leap() {
    say("He got all of it");
    say("it's a long fly ball to %s", place());
    say("%s is racing back for it", fielder());
    say("he's at the wall");
    say("he leaps");
    say_pause();
    say("it's off %s", wall().c_str());
    say("%s has it...and throws it in", fielder());
}

void line_drive_to_the_wall() {
    say("A line drive to %s", place());
    say("%s turns and heads for the wall", fielder());
    say("he's not going to get there");
    say("%s plays it off %s", fielder(), wall().c_str());
}

// The five scenes all end in a catch, so the caller can book the out without knowing which one was
// drawn.
void deep_fly_scene() {
    switch (roll(5)) {
    case 0: narrate_diving_catch(); break;
    case 1:
        long_drive_heading_back();
        say("he makes the catch");
        break;
    case 2:
        say("Big swing");
        say("%s crunched it", batter_name());
        say("sailing towards %s", wall().c_str());
        say("%s is after it", fielder());
        say("did %s get it all?", batter_name());
        say_pause();
        // A 9 or 10, two chances in ten, gives the circus catch.
        if (d(10) >= 9) say("%s makes a circus catch up against %s", fielder(), wall().c_str());
        else say("no! %s makes the catch", fielder());
        break;
    case 3:
        say("It's a long fly ball towards %s", place());
        say("%s is after it", fielder());
        say("he's going to get there");
        say("and he makes the catch");
        break;
    default: {
        // Picks the partner so that the fielder of the play is one of the two men named: 9 pairs
        // with 8, while 7 and 8 give the pair 8 and 7. He makes the catch himself, unlike in the
        // gap scene of the double.
        const int other = fielder_of_play() == kRightFielder ? kRightFielder : kLeftFielder;
        say("There's a drive in the gap");
        say("%s and %s are after it", fielder_name(kCenterFielder), fielder_name(other));
        if (d(2) == 2) {
            say("%s dives...", fielder());
            say_pause();
        } else {
            say("%s gets there", fielder());
        }
        say("and makes the catch");
        break;
    }
    }
}

// The batter into second with a double: his mark, the doubles and the
// trouble count.
void batter_into_second() {
    // Call this after the runners have been advanced, so that second base is free for him.
    move_runner(kBaseBatter, 2, 1);
    book_double();
}

}  // namespace

void narrate_range_long_fly() {
    start_play_lines();
    book_at_bat();
    say("It's a long fly ball towards %s", place());
    say("%s is after it", fielder());
    say("%s just got under it", batter_name());
    // Asked before the catch is booked, hence the limit of 2 here against 3 below. With one out
    // the line is printed, the catch makes two, and the run scores; with two out the catch ends
    // the inning and neither happens.
    if (runner_on(3) && status->outs < 2) say("but it should get the run home");
    say("%s gets there", fielder());
    say("and makes the catch");
    catch_booked();
    if (runner_on(3) && status->outs < 3) {
        book_sacrifice_fly();
        // Earned when he stands on third in the error-free reconstruction.
        move_runner(3, 4, Base[3]->shadow_base > 2 ? 1 : 0);
    } else {
        status->play_code = kFlyOutCode;
    }
    if (status->hit_and_run) narrate_runners_return();
    range_check_tag();
}

void narrate_range_deep_fly() {
    start_play_lines();
    book_at_bat();
    deep_fly_scene();
    catch_booked();
    // The count already includes this catch. On a third out nobody advances and the play stays a
    // plain fly out.
    if (status->outs >= 3) {
        status->play_code = kFlyOutCode;
    } else {
        if (runner_on(3)) {
            book_sacrifice_fly();
            // Scoring decides by his own mark: one who reached on an
            // error scores unearned.
            move_runner(3, 4, 1);
            status->play_code = kSacrificeFlyCode;
        } else {
            status->play_code = kFlyOutCode;
        }
        // Comes after the man on third has gone, so that base is free. It also applies when third
        // was empty, and the code then remains the fly out. A runner on first holds.
        if (runner_on(2)) move_runner(2, 3, 1);
    }
    if (status->hit_and_run) narrate_runners_return();
    range_check_tag();
}

void narrate_drive_over_head() {
    start_play_lines();
    book_at_bat();
    book_hit();
    const int scene = static_cast<int>(roll(10));
    // Of the ten values, 0 to 2 send the ball over his head, 3 to 7 are the line drive and 8 and 9
    // the leap at the wall: three, five and two chances in ten.
    if (scene <= 2) {
        long_drive_heading_back();
        say("but it's over his head");
        say("it bounces on the warning track");
        say("%s runs it down", fielder());
        say("turns and throws");
    } else if (scene <= 7) {
        line_drive_to_the_wall();
    } else {
        off_the_wall_leap();
    }
    // Three bases bring home even a runner from first, so the bases are clear before the batter is
    // put on second.
    advance_runners_three_bases(1);
    say("the batter cruises into second with a double");
    batter_into_second();
    if (status->hit_and_run) tell_tag("[D%d?]", fielder_of_play());
    else tell_tag("[Dcl]");
}

void narrate_drive_off_wall() {
    start_play_lines();
    book_at_bat();
    book_hit();
    if (d(10) <= 3) off_the_wall_leap();
    else line_drive_to_the_wall();
    // A 'C' on first holds the advance to two bases: he stops at third, while runners from second
    // and third still score. Otherwise he scores too. The base is checked for a runner before his
    // instruction is read.
    if (runner_on(1) && Base[1]->instruction == 'C') advance_runners_two_bases(1);
    else advance_runners_three_bases(1);
    say("there's a play at second");
    say("%s slides", batter_name());
    say("he's in there");
    batter_into_second();
    range_check_tag();
}
