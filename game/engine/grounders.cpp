// Ground-ball outs, the game-ending fielder's choice and the double play.

#include "game/engine/grounders.h"

#include <cstdint>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/words.h"

namespace {

// Plays out the ground ball from the opening line to the tag. Dice pick most of the wording, and
// the outs and the bases decide who finishes the play. With fewer than two outs and men on, the
// plain grounders leave the rest to the runner step; otherwise the batter's out is booked here.
// The double play is settled by comparing numbers, and whenever no double play comes of it the
// play code drops to that of a plain grounder. Outs and bases are shared state that booking
// changes, so tests on them must keep their place before or after it.
constexpr int kBunt = 0;
constexpr int kGrounder = 20;
constexpr int kDoublePlayDepth = 2;
// Card seasons are stored as the year less 1875; up to this one the call
// is an old-time argument, after it there is a replay.
constexpr int kLastSeasonWithoutReplay = 1970 - 1875;
constexpr int kFastest = 10;

// The range test comes first so that fielders is never indexed outside 1..9. Null stands for a bad
// position or an empty slot, and callers have to expect it.
PLAYER* at_position(int position) {
    if (position < 1 || position > 9 || !fielders[position]) return nullptr;
    return fielders[position]->player;
}
// Null when nobody stands at the position, so every reader tests the result before using it.
DEFENSE* rating(int position) {
    PLAYER* player = at_position(position);
    return player ? player->defense(position) : nullptr;
}
// A fielder without a rating counts as 0 here and adds nothing to the pivot value.
int dp_rating(int position) { return rating(position) ? rating(position)->dp_rating() : 0; }
int range_rating(int position) { return rating(position) ? rating(position)->range() : 0; }
bool at_double_play_depth(int position) { return rating(position) && rating(position)->positioning() == kDoublePlayDepth; }

PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }
const char* batter_name() { return player_last_name(batter()); }
const char* pitcher_name() { return player_last_name(pitcher()); }
// Missing facts give speed 0. That matches no case in speed_line, so nothing is told, and it adds
// nothing in the double play race.
int batter_speed() {
    PLAYER* player = batter();
    return player && player->facts ? player->facts->speed() : 0;
}

// The fielder of the play: position, position word and last name.
struct Fielder {
    int position;
    const char* word;
    const char* name;
};
// Takes a copy of the position, word and name at the start of the play. A later change of
// status->play_fielder would not show in it, though batter_thrown_out reads the status again for
// the assist.
Fielder the_fielder() {
    int p = status->play_fielder;
    return {p, position_word(p), player_last_name(at_position(p))};
}

bool runners_on() { return !bases_empty(); }
// Fewer than two outs with runners on: the ground-ball runner step takes
// the play over after the opening lines.
bool hand_off_due() { return status->outs < 2 && runners_on(); }
// The choice belongs before any out is booked. After this call the callers add no out, assist or
// batter's mark of their own.
void hand_off() { send_runners_on_ground_ball(1, 1, 1, 1); }

void mark_batter_out() { append_lineup_scoresheet(current_batter, "#"); }
// The batter out on the fielder's throw to `receiver`.
void batter_thrown_out(int receiver) {
    // The man who takes the throw gets the out and the fielder of the play the assist. An out made
    // without a throw must not come through here, or it would carry an assist.
    record_out(receiver);
    credit_assist(status->play_fielder);
    mark_batter_out();
}

void season_call_lines() {
    PLAYER* player = batter();
    // The limit works out as 95, so a card stored as 95 (1970) gets the argument and one stored as
    // 96 (1971) the replay. A batter without facts gets the replay too.
    if (player && player->facts && player->facts->season() <= kLastSeasonWithoutReplay) {
        tell_cont("the coach can't believe it");
        tell_cont("%s can't believe it", batter_name());
        tell_cont("but that's the call");
    } else {
        tell_cont("let's see the replay");
        tell_cont("nope...he didn't get there");
        tell_cont("the ump made the right call");
    }
}

// How close the throw beat the batter, by his speed; `advance_form` is the
// wording of the grounder that moves the runners up.
void speed_line(bool advance_form) {
    // Speeds 7 and 8 share two wordings, which the two forms use in opposite order. A speed
    // outside 1..10 adds no line after the throw.
    switch (batter_speed()) {
    case 1: tell_cont("in plenty of time"); break;
    case 2: tell_cont("with time to spare"); break;
    case 3: tell_cont("got him by a step and a half"); break;
    case 4: tell_cont("in time"); break;
    case 5: tell_cont("got him by a step"); break;
    case 6: tell_cont("just in time"); break;
    case 7: tell_cont("%s", advance_form ? "it's close but he's out" : "got him by half a step"); break;
    case 8: tell_cont("%s", advance_form ? "got him by half a step" : "it's close but he's out"); break;
    case 9: tell_cont("nicked him...he's out"); break;
    case kFastest:
        // In the ordinary form the fastest batter gets the disputed call each time, with the
        // argument line on half of them. In the advance form it takes a 10 on the die, so nine
        // times in ten he is simply out.
        if (!advance_form) {
            tell_cont("SAFE...no, he's OUT");
            if (d(10) >= 6) tell_cont("there'll be an argument about this one");
            season_call_lines();
        } else if (d(10) == 10) {
            tell_cont("SAFE...no, he's OUT");
            season_call_lines();
        } else {
            tell_pause();
            tell_cont("oh so close");
            tell_cont("but he's out of there");
        }
        break;
    default: break;
    }
}

// A word on the fielder after the out: only the surest and the shakiest
// gloves get one, on a roll of 24 or 25.
void fielder_remark(std::uint32_t faces) {
    Fielder f = the_fielder();
    // Needed because range_rating gives 0 for an unrated man, which the test below would take for
    // one of the shakiest gloves.
    if (!rating(f.position)) return;
    int range = range_rating(f.position);
    // Ranges 3 to 7 leave without throwing a die. For the others the number of faces sets how rare
    // the remark is: 2 of 25 makes 8 in 100, 2 of 40 makes 5 in 100.
    if (range > 7) {
        std::uint32_t k = d(faces);
        if (k == 24) tell_cont("%s made it look easy", f.name);
        else if (k == 25) tell_cont("%s is so smooth out there", f.name);
    } else if (range < 3) {
        std::uint32_t k = d(faces);
        if (k == 24) {
            tell_cont("%s is no Skip Varnell, but he made the play", f.name);
        } else if (k == 25) {
            tell_cont("the word smooth may not apply");
            tell_cont("but an out is an out");
        }
    }
}

bool middle_infielder(int position) { return position == 4 || position == 6; }

// Openings 1..9 of the ordinary grounder (1..7 of the range grounder);
// true when the line named the fielder.
bool grounder_opening(int k, const Fielder& f) {
    // Most fielders draw from the first five; the middle infielders draw from seven, which lets in
    // the balls near second base. The last two, in front of home plate, are the catcher's. The
    // result must match the words told, since the fielding line relies on it to introduce the man
    // or just say "he".
    switch (k) {
    case 1: tell("Ground ball"); return false;
    case 2: tell("Ground ball to the %s %s", f.word, f.name); return true;
    case 3: tell("Ground ball to %s", f.word); return true;
    case 4: tell("Bouncing ball"); return false;
    case 5: tell("Routine ground ball"); return false;
    case 6: tell("Bouncing ball up the middle"); return false;
    case 7: tell("Ground ball to the %s %s behind the bag", f.word, f.name); return true;
    case 8: tell("A little bouncer out in front of home plate"); return false;
    default: tell("Bouncing ball out in front of home plate"); return false;
    }
}

void grounder_fielding(int k, bool named, const Fielder& f) {
    // The fielder is already known to the listener here, so the lines say "he". Below, the same
    // eight actions carry his position and name.
    if (named) {
        switch (k) {
        case 1: tell_cont("he's up with it"); break;
        case 2: tell_cont("he snatches it"); break;
        case 3: tell_cont("he has it"); break;
        case 4: tell_cont("he backhands it"); break;
        case 5: tell_cont("he gloves it"); break;
        case 6: tell_cont("he handles it"); break;
        case 7: tell_cont("%s", d(10) <= 9 ? "he scoops it up" : "he barehands it"); break;
        default:
            tell_cont("he knocks it down");
            tell_cont("there may still be a play");
            break;
        }
        return;
    }
    switch (k) {
    case 1: tell_cont("the %s %s is up with it", f.word, f.name); break;
    case 2: tell_cont("cut off by the %s %s", f.word, f.name); break;
    // The catcher's line: narrate_grounder fixes k at 3 for him, and his openings never name him.
    case 3: tell_cont("the %s %s has it", f.word, f.name); break;
    case 4: tell_cont("backhanded by the %s %s", f.word, f.name); break;
    case 5: tell_cont("gloved by the %s %s", f.word, f.name); break;
    case 6: tell_cont("handled by the %s %s", f.word, f.name); break;
    case 7:
        if (d(10) <= 9) tell_cont("scooped up by the %s %s", f.word, f.name);
        else tell_cont("barehanded by the %s %s", f.word, f.name);
        break;
    default:
        tell_cont("the %s %s knocks it down", f.word, f.name);
        tell_cont("there may still be a play");
        break;
    }
}

void bunt_fielded(const Fielder& f) {
    // The catcher has a scene of his own, the default, and no die is thrown for him. The others
    // draw 1 to 3 and so never leap from behind the plate.
    int scene = f.position == 2 ? 4 : static_cast<int>(d(3));
    switch (scene) {
    case 1:
        tell("%s lays down a bunt", batter_name());
        tell_cont("it's a little harder than he would have liked");
        tell_cont("the %s %s picks it up", f.word, f.name);
        break;
    case 2:
        tell("%s bunts a little flare", batter_name());
        tell_cont("the %s %s plays it on the first hop", f.word, f.name);
        break;
    case 3:
        tell("%s gets his bat on it", batter_name());
        tell_cont("the %s %s gets there quickly", f.word, f.name);
        break;
    default:
        tell("%s bunts, but it doesn't go very far", batter_name());
        tell_cont("the %s %s leaps from behind the plate", f.word, f.name);
        tell_cont("he's got it");
        break;
    }
}

// The first baseman fielding a bunt: with runners on the throw goes to
// second, else to the pitcher covering first.  The receiving position.
int first_baseman_bunt_throw(bool runners_advance_form) {
    // Tells the throw but books nothing. The position returned is the man whom batter_thrown_out
    // credits with the out, 4 here and 1 below, while the first baseman gets the assist.
    if (status->play_code == kBunt && runners_on()) {
        tell_cont("he flips to the second baseman covering");
        tell_cont("%s is out", batter_name());
        // Reads the outs before the batter's own is booked. From narrate_grounder this branch is
        // reached only with two outs, as fewer would have gone to the runner step, so the line
        // belongs to the play that moves the runners up.
        if (status->outs < 2) tell_cont("sacrifice complete");
        return 4;
    }
    if (runners_advance_form) {
        tell_cont("his underhand toss leads the pitcher %s", pitcher_name());
        tell_cont("%s steps on the bag for the out", pitcher_name());
    } else {
        tell_cont("he tosses to the pitcher %s covering", pitcher_name());
        tell_cont("in time");
    }
    return 1;
}

void he_throws_in_time(const char* ordinary) {
    // Faces 9 and 10 swap in the bullet. The text goes through "%s" so that it is never read as a
    // format itself.
    tell_cont("%s", d(10) <= 8 ? ordinary : "unleashes a bullet");
    tell_cont("in time");
}

void throw_to_first() {
    // The die picks words only: the batter is out in each case, and the caller books it
    // afterwards. The last case alone looks at his speed, to say how close it was.
    switch (roll(5)) {
    case 0: tell_cont("and he throws to first for the out"); break;
    case 1:
        tell_cont("throws to first");
        tell_cont("JUST got him");
        break;
    case 2:
        tell_cont("fires to first");
        tell_cont("and %s is out of there", batter_name());
        break;
    case 3: he_throws_in_time("he throws"); break;
    default:
        tell_cont("the throw to first");
        speed_line(false);
        break;
    }
}

void long_throw_to_first() {
    // Same five-way choice as throw_to_first with wording for a longer throw; the result does not
    // depend on it here either.
    switch (roll(5)) {
    case 0: tell_cont("and he fires to first for the out"); break;
    case 1:
        tell_cont("guns it to first");
        tell_cont("JUST got him");
        break;
    case 2:
        tell_cont("fires to first");
        tell_cont("and %s is out of there", batter_name());
        break;
    case 3: he_throws_in_time("long throw"); break;
    default:
        tell_cont("the long throw to first");
        speed_line(false);
        break;
    }
}

void range_fielding(bool named, const Fielder& f) {
    // As with the ordinary grounder, a fielder already named is only "he". The two lists differ in
    // length, so the die has four faces here and six below.
    if (named) {
        switch (roll(4)) {
        case 0: tell_cont("he reaches out ... and grabs it"); break;
        case 1: tell_cont("he extends ... and snatches it"); break;
        case 2:
            tell_cont("he has it");
            tell_cont("what a play!");
            break;
        default:
            tell_cont("he backhands it");
            tell_cont("sets himself");
            break;
        }
        return;
    }
    switch (roll(6)) {
    case 0: tell_cont("the %s %s comes up with it", f.word, f.name); break;
    case 1:
        tell_cont("cut off by the %s %s", f.word, f.name);
        tell_cont("a fine play");
        break;
    case 2: tell_cont("the %s %s gets to it", f.word, f.name); break;
    case 3:
        tell_cont("backhanded by the %s %s", f.word, f.name);
        tell_cont("sets himself");
        break;
    case 4: tell_cont("gloved by the %s %s", f.word, f.name); break;
    default:
        if (d(10) <= 9) {
            tell_cont("scooped up by the %s %s", f.word, f.name);
        } else {
            tell_cont("barehanded by the %s %s", f.word, f.name);
            tell_cont("still a chance to make the play");
        }
        tell_cont("he may have time");
        break;
    }
}

void first_base_grounder(bool range_play) {
    book_at_bat();
    Fielder f = the_fielder();
    if (range_play) tell("%s", roll(2) == 0 ? "Ground ball headed for right field" : "Bouncing ball in the hole on the right side");
    else tell("%s", roll(2) == 0 ? "Ground ball" : "Bouncing ball");
    // Faces 0 to 4 are told by one of the two lists. Face 5 is passed over by both and told once
    // below, since knocking the ball down reads the same in either play.
    int k = static_cast<int>(roll(6));
    if (range_play) {
        switch (k) {
        case 0: tell_cont("the %s %s makes a fabulous play", f.word, f.name); break;
        case 1:
            tell_cont("the %s %s dives", f.word, f.name);
            tell_cont("he's got it");
            break;
        case 2: tell_cont("great play by the %s %s", f.word, f.name); break;
        case 3: tell_cont("snared by the %s %s", f.word, f.name); break;
        case 4: tell_cont("stabbed by the %s %s", f.word, f.name); break;
        default: break;
        }
    } else {
        switch (k) {
        case 0: tell_cont("the %s %s is up with it", f.word, f.name); break;
        case 1: tell_cont("cut off by the %s %s", f.word, f.name); break;
        case 2: tell_cont("the %s %s has it", f.word, f.name); break;
        case 3: tell_cont("backhanded by the %s %s", f.word, f.name); break;
        case 4: tell_cont("gloved by the %s %s", f.word, f.name); break;
        default: break;
        }
    }
    if (k == 5) {
        tell_cont("the %s %s knocks it down", f.word, f.name);
        tell_cont("picks it up");
    }
    if (hand_off_due()) {
        hand_off();
    } else {
        tell_cont("he takes it himself");
        // An unassisted out: the first baseman gets the out and no assist is credited, which is
        // why batter_thrown_out is not used here.
        record_out(3);
        mark_batter_out();
        // Forty faces instead of 25 make the remark rarer after this easy out.
        fielder_remark(40);
    }
    if (range_play) tell_tag("[Range check: %s]", f.word);
    else tell_tag("[1b?]");
}

bool winning_run_on_third() {
    // The runs of the current half are added to the home total before comparing: 3 and 1 against 4
    // is a tie, so the man on third wins the game. Innings after the ninth count too, but with two
    // outs the play is an ordinary one.
    return status->outs < 2 && status->half == kHalfBottom && status->inning >= 9 &&
           status->home_runs + status->half_runs == status->road_runs && runner_on(3);
}

void narrate_winning_run_scores() {
    // Books the at-bat itself, so it must be called before the caller does. No out, assist or
    // batter's mark follows, because the throw home is late.
    book_at_bat();
    Fielder f = the_fielder();
    if (f.position == 2) {
        tell("A little tap out in front of the mound");
        tell_cont("the pitcher %s is after it", pitcher_name());
        tell_cont("%s bounds from behind the plate", f.name);
        tell_cont("the catcher has it");
        tell_cont("he swings towards the plate to make the tag");
    } else {
        tell("Slow roller");
        tell_cont("picked up by the %s %s", f.word, f.name);
        tell_cont("he throws home");
    }
    tell_pause();
    tell_highlight("SAFE!!");
    tell_part(TellKind::nodelay, 1, "%s", "");
    // The men on base move first, which brings in the run from third and clears first base for the
    // batter on the next line.
    advance_runners_one_base(1);
    move_runner(kBaseBatter, 1, 1);
    tell_tag("[G%da]", f.position);
}

void runners_advance_bunt(const Fielder& f) {
    if (f.position == 2) return;
    switch (d(4)) {
    // Four scenes of equal chance that end with the ball in hand; the throw is told by the caller.
    // The line about the only play needs somebody on base, or there would be no other play to rule
    // out.
    case 1:
        tell("%s lays down a bunt", batter_name());
        tell_cont("the %s %s picks it up", f.word, f.name);
        if (runners_on()) tell_cont("his only play is to first");
        break;
    case 2:
        tell("%s drops a perfect bunt", batter_name());
        tell_cont("the %s %s plays it", f.word, f.name);
        tell_cont("it's going to be close at first");
        break;
    case 3:
        tell("%s gets his bat on it", batter_name());
        tell_cont("the %s %s barehands it", f.word, f.name);
        break;
    default:
        tell("%s bunts out in front of the plate", batter_name());
        tell_cont("the %s %s has it", f.word, f.name);
        tell_cont("he's got it");
        break;
    }
}

void runners_advance_scene(const Fielder& f) {
    if (f.position == 2) {
        if (roll(2) == 0) {
            tell("A little tap out in front of the mound");
            tell_cont("the pitcher %s is after it", pitcher_name());
            tell_cont("%s bounds from behind the plate", f.name);
            tell_cont("the catcher has it");
        } else {
            tell("%s swings", batter_name());
            tell_cont("he drives the ball straight down");
            tell_cont("it bounces high in the air");
            tell_cont("%s gloves it", f.name);
        }
        return;
    }
    // The middle infielders have a seventh face, which leads to the default and its three plays
    // around second base, each 1 in 21. For the others the die stops at 6 and the default is never
    // reached.
    switch (middle_infielder(f.position) ? d(7) : d(6)) {
    case 1:
        tell("Slow roller");
        tell_cont("picked up by the %s %s", f.word, f.name);
        break;
    case 2:
        tell("Line drive");
        tell_cont("knocked down by the %s %s", f.word, f.name);
        if (runners_on()) tell_cont("his only play is at first");
        break;
    case 3:
        if (d(10) >= 8) {
            tell("Ground ball");
            tell_cont("the %s %s plays it off his chest", f.word, f.name);
            tell_cont("there may still be a play");
        } else {
            tell("Hard hit grounder");
            tell_cont("diving stop by the %s %s", f.word, f.name);
            tell_cont("he scrambles to his feet");
            if (runners_on()) tell_cont("his only play is at first");
        }
        break;
    case 4:
        tell("Bouncing ball");
        tell_cont("it handcuffs the %s %s", f.word, f.name);
        tell_cont("he picks it up");
        break;
    case 5:
        // The first baseman gets plays of his own on this face, half of them coming in and half
        // going to his right. The other infielders share the two scenes below.
        if (f.position == 3) {
            if (d(10) <= 5) {
                tell("A little grounder to the left of %s", pitcher_name());
                tell_cont("the %s %s comes in", f.word, f.name);
            } else {
                tell("Ground ball");
                tell_cont("the %s %s ranges far to his right", f.word, f.name);
                tell_cont("he's got it");
                tell_cont("from his knees");
            }
        } else if (d(10) <= 7) {
            tell("Hard hit ground ball headed for the outfield");
            tell_cont("the %s %s extends", f.word, f.name);
            tell_cont("he's got it");
            tell_cont("he turns");
        } else {
            tell("Routine ground ball");
            tell_cont("the %s %s is up with it", f.word, f.name);
            tell_cont("he drops it");
            tell_cont("picks it up");
        }
        break;
    case 6:
        tell("Softly hit ground ball");
        if (d(10) <= 9) tell_cont("scooped up by the %s %s", f.word, f.name);
        else tell_cont("barehanded by the %s %s", f.word, f.name);
        break;
    default:
        switch (roll(3)) {
        case 0:
            tell("Bouncing ball up the middle");
            tell_cont("grabbed by the %s %s", f.word, f.name);
            break;
        case 1:
            tell("Line drive");
            tell_cont("the %s %s knocks it down", f.word, f.name);
            tell_cont("he scrambles after it");
            break;
        default:
            tell("Ground ball");
            tell_cont("headed for center field");
            tell_cont("the %s %s ranges deep behind the bag", f.word, f.name);
            tell_cont("he's got it");
            break;
        }
        break;
    }
}

void runners_advance_throw(const Fielder& f) {
    switch (roll(6)) {
    case 0:
        // Told only with the bases empty, so no runner has to move after time is called. The
        // batter's out is still booked by the caller as a throw to first.
        if (f.position == 2 && bases_empty()) {
            tell_cont("throws down to first");
            tell_cont("and drills %s right in the back", batter_name());
            tell_cont("the umpire is calling time out");
            tell_cont("%s was running inside the baseline", batter_name());
            tell_cont("he's out");
        } else {
            tell_cont("and he throws to first for the out");
        }
        break;
    case 1:
        tell_cont("throws to first");
        tell_cont("JUST got him");
        break;
    case 2:
        tell_cont("fires to first");
        tell_cont("and %s is out of there", batter_name());
        break;
    case 3: he_throws_in_time("he throws"); break;
    case 4:
        tell_cont("the throw to first");
        speed_line(true);
        break;
    default:
        tell_cont("throws to first");
        tell_cont("and he got him");
        break;
    }
}

// The man who takes the throw at second.  An outfielder is placed by the
// second baseman's rules.
int pivot_man(int position) { return position == 1 || position == 5 || position == 6 ? 4 : 6; }

// A switch hitter, bats 2, turns right-handed against a left-hander, throws 1. Without facts bats
// is 0, so an unknown batter counts as right-handed; an unknown pitcher counts as not left-handed.
bool hits_right_handed() {
    PLAYER* player = batter();
    int bats = player && player->facts ? player->facts->bats() : 0;
    PLAYER* thrower = pitcher();
    bool lefty_pitching = thrower && thrower->facts && thrower->facts->throws() == 1;
    return bats == 0 || (bats == 2 && lefty_pitching);
}

// The runner from first is out at second; does the batter beat the relay?
void double_play_race(int position) {
    tell_cont("throws to second for one");
    credit_assist(position);
    int pivot = pivot_man(position);
    // The out at second is certain once this race starts; only the batter's fate is open. It also
    // takes the man off first base before the batter may be put there.
    retire_runner_on_fielders_choice(1, pivot);
    tell_cont("throwing to first.....");
    tell_pause();
    int pivot_value = double_play_pivot_value(position);
    // A die of 6 and speed 5 give 11, or 8 for a right-handed hitter, who loses 3. Against a pivot
    // value of 8 the left-handed hitter is safe and the right-handed one out.
    int batter_value = static_cast<int>(d(10)) + batter_speed() - (hits_right_handed() ? 3 : 0);
    // The lowest sum, 1 + 0 - 3 = -2, is lifted to 0.
    if (batter_value < 0) batter_value = 0;
    // The batter has to be strictly better; a tie goes to the defense.
    if (batter_value > pivot_value) {
        status->play_code = kGrounder;
        tell_cont("he beats the throw");
        // The others move up before the batter takes first, so that nobody is run into from
        // behind.
        if (runners_on()) advance_runners_one_base(1);
        move_runner(kBaseBatter, 1, 1);
        return;
    }
    tell_cont("they got him");
    // The pivot man gets an assist for the relay on top of his out at second, which with the first
    // fielder's assist completes a play such as 6-4-3.
    credit_assist(pivot);
    mark_batter_out();
    record_out(3);
    ++check_batter_stats(current_batter)->dp();
    // The trouble count starts each half-inning at 0 and never goes below.
    if (status->fatigue_count > 0) --status->fatigue_count;
    if (runners_on()) {
        // Has to be cleared before the runners move, so that a run coming in on the double play is
        // not batted in by the hitter.
        status->rbi_allowed = 0;
        advance_runners_one_base(1);
    }
}

}  // namespace

bool batter_hits_right_handed() { return hits_right_handed(); }

// The strength of the pair turning the play: a shortstop rated 4 and a second baseman rated 5 at
// double play depth make 4 + 5 + 1 = 10. The higher the sum, the more the batter needs to beat the
// relay.
int double_play_pivot_value(int position) {
    switch (position) {
    case 1:
    case 5:
    case 6: return dp_rating(position) + dp_rating(4) + (at_double_play_depth(4) ? 1 : 0);
    // The catcher enters with his range instead of a double play rating.
    case 2: return range_rating(2) + dp_rating(6) + (at_double_play_depth(4) ? 1 : 0);
    default: return dp_rating(position) + dp_rating(6) + (at_double_play_depth(6) ? 1 : 0);
    }
}

void narrate_grounder() {
    book_at_bat();
    Fielder f = the_fielder();
    if (status->play_code == kBunt) {
        bunt_fielded(f);
    } else {
        int opening;
        // Turns faces 1 and 2 into openings 8 and 9, the two balls in front of home plate.
        if (f.position == 2) opening = static_cast<int>(d(2)) - 1 + 8;
        else opening = static_cast<int>(middle_infielder(f.position) ? d(7) : d(5));
        bool named = grounder_opening(opening, f);
        grounder_fielding(f.position == 2 ? 3 : static_cast<int>(d(8)), named, f);
    }
    if (hand_off_due()) {
        hand_off();
    } else {
        int receiver = 3;
        // A first baseman cannot throw to himself, so the receiver comes from the telling of his
        // toss. For everybody else it stays 3.
        if (f.position == 3) receiver = first_baseman_bunt_throw(false);
        else throw_to_first();
        batter_thrown_out(receiver);
        fielder_remark(25);
    }
    // Looked at only after the play is finished. Under any other code no tag is shown here, which
    // leaves it to a caller such as narrate_grounder_runners_advance to show its own.
    if (status->play_code == kGrounder) tell_tag("[G%d?]", f.position);
}

void narrate_grounder_to_first() { first_base_grounder(false); }

void narrate_range_grounder() {
    book_at_bat();
    Fielder f = the_fielder();
    bool named = grounder_opening(static_cast<int>(middle_infielder(f.position) ? d(7) : d(5)), f);
    // The opening only decides how the fielder is spoken of; whether the ball is reached is not in
    // question here.
    range_fielding(named, f);
    if (hand_off_due()) {
        hand_off();
    } else {
        long_throw_to_first();
        batter_thrown_out(3);
        fielder_remark(25);
    }
    tell_tag("[Range check:%s]", f.word);
}

void narrate_range_grounder_to_first() { first_base_grounder(true); }

void narrate_grounder_runners_advance() {
    Fielder f = the_fielder();
    // With the pitcher fielding and a man on third the play is told as an ordinary grounder, and
    // the runner step takes it over because fewer than two are out. The test comes ahead of the
    // one for the winning run and so takes such a play from it.
    if (status->outs < 2 && f.position == 1 && runner_on(3) && status->play_code != kBunt) {
        narrate_grounder();
        tell_tag("[G%da]", f.position);
        return;
    }
    // This and the branch above return before book_at_bat below, as both plays book the at-bat
    // themselves and it would count twice.
    if (winning_run_on_third()) {
        narrate_winning_run_scores();
        return;
    }
    book_at_bat();
    if (status->play_code == kBunt) runners_advance_bunt(f);
    else runners_advance_scene(f);
    int receiver = 3;
    if (f.position == 3) receiver = first_baseman_bunt_throw(true);
    else runners_advance_throw(f);
    batter_thrown_out(receiver);
    // Tested after the batter's out is booked: with two outs before the play this was the third,
    // and the runners stay.
    if (status->outs < 3 && runners_on()) advance_runners_on_ground_out(1);
    tell_tag("[G%da]", f.position);
}

void narrate_double_play(int opening) {
    book_at_bat();
    Fielder f = the_fielder();
    // Zero leaves out the opening lines and goes straight to the play, for a caller that has
    // already told how the ball was fielded.
    if (opening) {
        if (f.position == 2) {
            tell("Topped out in front of the plate");
            tell_cont("the catcher %s is up with it", f.name);
        } else {
            switch (roll(3)) {
            case 0: tell("Hard hit grounder to the %s %s", f.word, f.name); break;
            case 1:
                tell("Ground ball");
                tell_cont("the %s %s is up with it", f.word, f.name);
                break;
            default:
                tell("A one hopper");
                tell_cont("snared by the %s %s", f.word, f.name);
                break;
            }
        }
    }
    if (runners_on() && status->outs < 2) {
        // Only a man on first can be forced at second. Without him there is no double play to try,
        // and the play goes on as a plain grounder.
        if (runner_on(1)) {
            double_play_race(f.position);
        } else {
            status->play_code = kGrounder;
            // The right side lets the lead runner go; an outfielder plays
            // it as the second baseman would.
            int p = f.position;
            // Positions 3, 4 and anything outside 1 to 6 let the lead runner go; the pitcher, the
            // catcher, the third baseman and the shortstop hold him.
            if (p == 3 || p == 4 || p < 1 || p > 6) send_runners_lead_free(1, 1, 1, 1);
            else send_runners_lead_held(1, 1, 1, 1);
        }
    } else {
        status->play_code = kGrounder;
        // A man on first here means that the test above failed on the outs, so the force at second
        // ends the inning. The second baseman gets the out.
        if (runner_on(1) && (f.position == 5 || f.position == 6)) {
            tell_cont("he flips it to second for the force");
            tell_cont("and that retires the side");
            credit_assist(f.position);
            retire_runner_on_fielders_choice(1, 4);
            // The runner was retired and not the batter, who therefore gets no out mark and is put
            // on first.
            move_runner(kBaseBatter, 1, 1);
        } else {
            mark_batter_out();
            // The first baseman makes the out alone; anyone else earns an assist for the toss. The
            // out itself goes to position 3 either way.
            if (f.position == 3) {
                tell_cont("he takes it himself");
            } else {
                tell_cont("tosses to first for the out");
                credit_assist(f.position);
            }
            record_out(3);
        }
    }
    // Shown on every path, also where the play code has dropped to 20.
    tell_tag("[DP%d]", f.position);
}
