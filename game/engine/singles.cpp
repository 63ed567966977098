// Infield hits and singles.

#include "game/engine/singles.h"

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/words.h"

namespace {

// Kinds of base hit for the throw step.
constexpr int kSingleKind = 1;
constexpr int kSingleThroughKind = 2;
constexpr int kGapSingleKind = 3;

constexpr int kBigTurnFaces = 30;

const char* batter_name() { return player_last_name(current_batter ? current_batter->player : nullptr); }
const char* pitcher_name() {
    return player_last_name(pitcher_now_pitching ? pitcher_now_pitching->player : nullptr);
}

// Read anew at each call, so once a scene changes play_fielder, the name, word and place helpers
// follow the new fielder. Lines about the old one are told before the change.
int fielder() { return status->play_fielder; }
const char* fielder_name() { return fielder_last_name(fielder()); }
const char* fielder_word() { return position_word(fielder()); }
const char* fielder_place() { return place_word(fielder()); }

// The narrators call this before any telling, so the hit is booked by the time tell_batter_line
// reads the batter's blocks.
void book_the_hit() {
    book_at_bat();
    book_hit();
}

// The batter on first and the pitcher's trouble count.
void batter_reaches(int base) {
    // Runners have to be off the target base before this, since move_runner stops the game when it
    // finds a player there.
    move_runner(kBaseBatter, base, 1);
    ++status->fatigue_count;
}

// Every runner up one base, then the throw step for the runners now on
// second and third.
void runners_on_single(int kind) {
    if (bases_empty()) return;
    advance_runners_one_base(1);
    send_runners_on_play(kind, 0, 1, 1, 1);
}

// With the bases empty, now and then the batter takes a big turn.
bool big_turn_coming() { return bases_empty() && d(kBigTurnFaces) == kBigTurnFaces; }

// Narration alone: each of the three scenes leaves the batter on the base where batter_reaches put
// him, so no state changes here.
void tell_big_turn() {
    const char* batter = batter_name();
    tell_cont("%s takes a big turn", batter);
    switch (roll(3)) {
    case 0:
        tell_cont("he stumbles");
        tell_cont("here's a throw as he scrambles back to the base");
        tell_cont("he's safe");
        break;
    case 1:
        tell_cont("%s comes up throwing", fielder_name());
        tell_cont("%s dives back to the bag...in time", batter);
        break;
    default:
        tell_cont("%s throws behind the runner", fielder_name());
        tell_cont("%s scoots back to the bag", batter);
        break;
    }
}

void turn_or_line(bool big_turn) {
    // The big turn takes the place of the hits and at-bats line, so a play tells one or the other.
    if (big_turn) tell_big_turn();
    else tell_batter_line();
}

// The gap single's runners: up one, the throw step, and the batter takes
// second behind a throw when the base is free.
void runners_and_batter_in_gap() {
    // Taken before the advance, because a lone runner who scores leaves the bases empty again.
    bool runners = !bases_empty();
    // Cleared so that a throw from an earlier play can't send the batter to second.
    status->throw_made = 0;
    runners_on_single(kGapSingleKind);
    // Example: the runner from first is moved to second and then goes on to third behind a throw;
    // second is free, so the batter takes it. If the runner stays on second, the batter stops at
    // first.
    batter_reaches(runners && status->throw_made && !runner_on(2) ? 2 : 1);
}

// Enters with an infielder in play_fielder and leaves with the outfielder who gets the ball:
// position 3 gives way to right field, 1, 4 and 6 to center. Any other position tells nothing and
// stays.
void tell_up_the_middle() {
    const char* word = fielder_word();
    const char* name = fielder_name();
    switch (fielder()) {
    case 1:
        switch (roll(3)) {
        case 0:
            tell("Smashed through the box");
            tell_cont("the %s %s waves at it on the way by", word, name);
            break;
        case 1:
            tell("Line drive");
            tell_cont("the %s %s hits the dirt", word, name);
            tell_cont("and the ball continues on into centerfield");
            tell_cont("base hit");
            break;
        default:
            tell("Bouncing ball");
            tell_cont("over the mound");
            tell_cont("past second base");
            tell_cont("into center field...a base hit");
            break;
        }
        status->play_fielder = kCenterField;
        break;
    case 3:
        tell("Ground ball");
        tell_cont("past the diving %s %s", word, name);
        tell_cont("into right field...a base hit");
        status->play_fielder = kRightField;
        break;
    case 4:
    case 6:
        switch (roll(3)) {
        case 0:
            tell("Bouncing ball up the middle");
            tell_cont("beyond the reach of the %s %s", word, name);
            tell_cont("into center field...a base hit");
            break;
        case 1:
            tell("Line drive");
            tell_cont("off the %s %s's glove", word, name);
            tell_cont("and on into center field");
            // The two scenes in which the ball touches the fielder's glove are marked for a
            // scoring decision; the one beyond his reach is not.
            status->scoring_decision_pending = 1;
            break;
        default:
            tell("Ground ball");
            tell_cont("headed for center field");
            tell_cont("the %s %s ranges deep behind the bag", word, name);
            tell_cont("he dives");
            tell_cont("but it's off his glove");
            tell_cont("and into centerfield");
            status->scoring_decision_pending = 1;
            break;
        }
        status->play_fielder = kCenterField;
        break;
    default: break;
    }
}

}  // namespace

const char* fielder_last_name(int position) { return player_last_name(fielder_player(position)); }

// Adds up the hits and at-bats of both blocks: 1 for 2 and 1 for 1 are told as 2 for 3. A missing
// block is skipped, and without a batter the line says 0 for 0.
void tell_batter_line() {
    PLAYER* batter = current_batter ? current_batter->player : nullptr;
    int hits = 0;
    int at_bats = 0;
    if (batter) {
        for (const STATS* block : {batter->stats_vs_left, batter->stats_vs_right})
            if (block) {
                hits += block->h();
                at_bats += block->ab();
            }
    }
    tell_cont("%s is %d for %d", player_last_name(batter), hits, at_bats);
}

// The three positions let the caller choose who appears: leaper in scene 3, ranger in scene 4,
// diver in any scene outside 1 to 4. Scenes 1 and 2 name no one. It only tells; the caller sets
// play_fielder.
void tell_ball_past_first(int scene, int leaper, int ranger, int diver) {
    switch (scene) {
    case 1:
        tell("Bouncing ball down the first base line");
        tell_cont("hits the bag and bounds into right field");
        break;
    case 2:
        tell("Ground ball to the right side");
        tell_cont("and through into right field...a base hit");
        break;
    case 3:
        tell("Line drive");
        tell_cont("%s leaps", fielder_last_name(leaper));
        tell_cont("it's just out of his reach");
        tell_cont("and bounds into right field for a hit");
        break;
    case 4:
        tell("Ground ball");
        tell_cont("the %s %s ranges far to his right", position_word(ranger), fielder_last_name(ranger));
        tell_cont("but he can't come up with it");
        tell_cont("into right field...base hit");
        break;
    default:
        tell("Ground ball");
        tell_cont("the %s %s dives for it", position_word(diver), fielder_last_name(diver));
        tell_cont("it's by him");
        tell_cont("into right field for a base hit");
        break;
    }
}

// The fielder at position 5 is fixed in the text, and diver counts in scene 2 alone. Scene 5 and
// the default also name the shortstop. Like its counterpart for first base it leaves play_fielder
// to the caller.
void tell_ball_past_third(int scene, int diver) {
    const char* word = position_word(5);
    const char* name = fielder_last_name(5);
    switch (scene) {
    case 1:
        tell("Ripped down the third base line");
        tell_cont("the %s %s reaches out a glove", word, name);
        tell_cont("but it's by him into left field...a base hit");
        break;
    case 2:
        tell("Ground ball to the left side");
        tell_cont("the %s %s dives", position_word(diver), fielder_last_name(diver));
        tell_cont("but it's through into left field...a base hit");
        break;
    case 3:
        tell("Line drive");
        tell_cont("the %s %s leaps for it", word, name);
        tell_cont("just out of his reach");
        tell_cont("it bounds into left field for a hit");
        break;
    case 4:
        tell("Ground ball");
        tell_cont("the %s %s ranges far to his left", word, name);
        tell_cont("but he can't come up with it");
        tell_cont("into left field...base hit");
        break;
    case 5:
        tell("Bouncing ball");
        tell_cont("under the %s %s's glove", word, name);
        tell_cont("the shortstop %s dives for it", fielder_last_name(kShortstop));
        tell_cont("he can't come up with it");
        tell_cont("it's a base hit");
        if (d(10) >= 9) tell_cont("that ball had eyes");
        break;
    default:
        tell("Ground ball towards the hole");
        tell_cont("by the %s %s", word, name);
        tell_cont("the %s %s can't get it", position_word(kShortstop), fielder_last_name(kShortstop));
        tell_cont("it's a base hit");
        break;
    }
}

// Books the hit, tells one of five scenes, then clears first base for the batter. Unlike the other
// singles told here it makes no throw step, so a runner gains one base at most.
void narrate_infield_hit() {
    book_the_hit();
    switch (roll(5)) {
    case 0:
        tell("A mighty swing");
        tell_cont("but just a little dribbler");
        tell_cont("the third baseman and the pitcher converge on it");
        tell_cont("but there's no play");
        break;
    case 1:
        tell("Slow roller");
        tell_cont("the third baseman %s grabs it", fielder_last_name(5));
        tell_cont("but there's no play");
        break;
    case 2:
        tell("Slow roller");
        tell_cont("picked up by the second baseman %s", fielder_last_name(4));
        tell_cont("tosses to first");
        tell_cont("SAFE...%s beat the throw", batter_name());
        break;
    case 3:
        tell("%s jammed him", pitcher_name());
        tell_cont("it rolls to the third base side of the mound");
        tell_cont("%s gets to it", pitcher_name());
        tell_cont("but he's never going to get %s", batter_name());
        break;
    default:
        tell("Ground ball");
        tell_cont("the %s %s plays it off his chest", position_word(kShortstop), fielder_last_name(kShortstop));
        tell_cont("there may still be a play");
        tell_cont("throw to first");
        tell_cont("SAFE...%s beat the throw", batter_name());
        status->scoring_decision_pending = 1;
        break;
    }
    // With two outs every runner goes, whatever his instruction.
    if (status->outs == 2) {
        advance_runners_one_base(1);
    } else {
        // A runner going on contact takes an open base; then the force.
        for (int base = 3; base >= 1; --base)
            if (runner_on(base) && Base[base]->instruction == 'A' && (base == 3 || !runner_on(base + 1)))
                move_runner(base, base + 1, 1);
        // The loop above runs from third down, so a base vacated by the lead runner is open to the
        // next. With 'A' on second and 'N' on first, the loop sends the lead runner to third and
        // this call moves the other to second. Either way first is empty afterwards, as
        // batter_reaches needs.
        force_runners_ahead(1);
    }
    batter_reaches(1);
    tell_tag("[IH]");
}

void narrate_single() {
    book_the_hit();
    switch (roll(5)) {
    case 0:
        tell("A drive into %s...base hit", fielder_place());
        tell_cont("%s picks it up on the second bounce", fielder_name());
        tell_cont("he comes up throwing");
        break;
    case 1:
    case 2:
    case 3:
        tell("Line drive");
        tell_cont("right at the %s %s", fielder_word(), fielder_name());
        if (d(10) <= 5) tell_cont("he won't get it");
        else tell_cont("it's sinking fast");
        tell_cont("%s plays it on the first hop", fielder_name());
        tell_cont("base hit");
        break;
    default:
        tell("Popped into short %s", fielder_place());
        tell_cont("here comes %s", fielder_name());
        if (roll(3) == 2) {
            tell_cont("still coming");
            tell_cont("still coming");
        }
        tell_cont("but he can't get there");
        tell_cont("it drops for a base hit");
        break;
    }
    // The runners go first: a man still on first would block the batter.
    runners_on_single(kSingleKind);
    batter_reaches(1);
    tell_batter_line();
    tell_tag("[S%d]", fielder());
}

void narrate_single_through() {
    // Decided before anything moves, because bases_empty is false once the batter is on first. The
    // die is rolled only with the bases empty.
    bool big_turn = big_turn_coming();
    book_the_hit();
    switch (roll(3)) {
    case 0:
        tell("Ground ball");
        tell_cont("into %s...base hit", fielder_place());
        break;
    case 1:
        tell("Bouncing ball");
        tell_cont("on into %s for a base hit", fielder_place());
        break;
    default:
        tell("There's a drive into %s", fielder_place());
        tell_cont("base hit");
        break;
    }
    runners_on_single(kSingleThroughKind);
    batter_reaches(1);
    turn_or_line(big_turn);
    tell_tag("[S%d?]", fielder());
}

void narrate_single_in_gap() {
    bool big_turn = big_turn_coming();
    book_the_hit();
    if (roll(2) == 0) {
        tell("There's a base hit in the gap");
        tell_cont("cutoff by the %s %s", fielder_word(), fielder_name());
    } else {
        tell("%s hits a flare into short %s", batter_name(), fielder_place());
        tell_cont("%s is charging in", fielder_name());
        tell_cont("but he isn't going to get there");
        tell_cont("it drops for a base hit");
    }
    // The batter can reach second here only if there were runners, while a big turn needs empty
    // bases, so the two never meet in one play.
    runners_and_batter_in_gap();
    turn_or_line(big_turn);
    tell_tag("[S%dt]", fielder());
}

void narrate_single_up_the_middle() {
    // Set before the booking and the moves, so that whatever reads play_code during them, as
    // score_runner does, sees 106.
    status->play_code = 106;
    book_the_hit();
    tell_up_the_middle();
    runners_and_batter_in_gap();
    tell_batter_line();
    // tell_up_the_middle has already replaced the infielder, so this separates balls that went to
    // center, from positions 1, 4 and 6, from the one past position 3, which gets the other tag.
    if (fielder() == kCenterField) tell_tag("[S%dt/range check]", fielder());
    else tell_tag("[S%dt/1B?]", fielder());
}

// Expects position 3 or 5 in play_fielder. With any other value no scene is told and the number
// stays, yet the hit, the moves and the tag still follow.
void narrate_single_past_corner() {
    status->play_code = 105;
    book_the_hit();
    switch (fielder()) {
    case 3:
        tell_ball_past_first(static_cast<int>(d(4)), 3, 3, 3);
        // The tag at the end reads play_fielder, so it shows the outfielder and not the man the
        // ball got by.
        status->play_fielder = kRightField;
        break;
    case 5:
        tell_ball_past_third(static_cast<int>(d(5)), 5);
        status->play_fielder = kLeftField;
        break;
    default: break;
    }
    runners_on_single(kSingleThroughKind);
    batter_reaches(1);
    tell_batter_line();
    tell_tag("[S%d?/range check]", fielder());
}

// Runners take two bases with no throw step: from first to third, from second or third home. The
// batter still stops at first.
void narrate_two_base_single() {
    book_the_hit();
    if (roll(2) == 0) {
        tell("There's a line drive to %s", fielder_place());
        tell_cont("and it's sinking fast");
        tell_cont("%s dives...but he can't come up with it", fielder_name());
    } else {
        tell("A drive headed for the gap");
        tell_cont("it's cut off by the %s %s", fielder_word(), fielder_name());
        tell_cont("he turns and throws to the cutoff man");
    }
    if (!bases_empty()) advance_runners_two_bases(1);
    batter_reaches(1);
    tell_batter_line();
    tell_tag("[S%d/2 bases]", fielder());
}
