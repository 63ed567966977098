// Plays at the plate, the ground out that holds the runner on third and
// the pickoff at first.

#include "game/engine/plateplays.h"

#include <cstdint>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/decisions.h"
#include "game/engine/die.h"
#include "game/engine/grounders.h"
#include "game/engine/hitlines.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"
#include "game/engine/words.h"

namespace {

constexpr int kFirstBaseman = 3;
constexpr int kGrounderCode = 20;
constexpr int kDoublePlayCode = 55;
constexpr int kLeftHanded = 1;
// Seasons are stored as the card year less 1875.
constexpr int kSeason1970 = 1970 - 1875;

// The choice window over the field of the game screen, and the
// recommendation under its text.
constexpr int kChoiceX = 5, kChoiceY = 2, kChoiceWidth = 70, kChoiceRows = 6;
constexpr int kAdviceX = 5, kAdviceY = 7, kAdviceWidth = 70;

const char* runner_name(int base) { return player_last_name(Base[base]->player); }

PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
// A missing batter or missing facts counts as speed 0, so callers need no check of their own.
int batter_speed() { return batter() && batter()->facts ? batter()->facts->speed() : 0; }

// The fielder's assist and his mark of having handled the ball.
void credit_assist(int position) {
    PLAYER* player = fielder_player(position);
    if (player && player->fstats) ++player->fstats->a();
    // The mark is set even when the position has no player or no fielding record. The test keeps
    // the index within 1..9.
    if (position >= 1 && position <= 9) status->handled[position] = 1;
}

void tag_double_play() { tell_tag("[DP%d]", fielder_of_play()); }

// The batter's race to first against the catcher's throw on the dribbler:
// d10 + speed, 3 less when he swings right-handed, against twice the
// catcher's range.
bool batter_beats_catcher_throw() {
    PLAYER* catcher = fielder_player(kCatcher);
    const DEFENSE* rating = catcher ? catcher->defense(kCatcher) : nullptr;
    const int target = 2 * (rating ? rating->range() : 0);
    // With a catcher of range 5 the target is 10. A right-handed hitter of speed 6 who rolls 8
    // makes 8 + 6 - 3 = 11 and is safe; a roll of 7 makes 10, and the tie goes to the defence.
    int race = static_cast<int>(d(10)) + batter_speed() - (batter_hits_right_handed() ? 3 : 0);
    if (race < 0) race = 0;
    return race > target;
}

// Tells the play up to the throw to first and leaves the outs to the caller. An infielder gets his
// assist for the throw home here. The catcher who fields the ball himself gets none for the out at
// the plate; his assist for the throw to first depends on the race and is booked by the caller.
void dribbler_scene() {
    const int f = fielder_of_play();
    if (f == kCatcher) {
        if (d(3) <= 2) {
            say("A dribble in front of the plate");
            say("the catcher %s has it", fielder_name(kCatcher));
            say("he steps on home for one");
            say("throws to first");
        } else {
            say("A little tap down the third base line");
            say("the catcher %s picks it up", fielder_name(kCatcher));
            say("he tags %s coming down from third", runner_name(3));
            say("turns and throws to first");
        }
        return;
    }
    say("Smash to the %s %s", position_word(f), fielder_name(f));
    say("he fires home for one");
    credit_assist(f);
    say("%s throws down to first", fielder_name(kCatcher));
}

// Shared by the direct play and by the choice play, so it prints no opening and books no at bat.
// Both branches end in the same out at the plate; only the infielder's throw home earns an assist.
void play_at_plate_lines() {
    // From here on STATUS carries the plain grounder code, whichever code led to this play.
    status->play_code = kGrounderCode;
    const int f = fielder_of_play();
    if (f != kCatcher) {
        say("The %s %s is up with it ", position_word(f), fielder_name(f));
        say("he fires home");
        say("they got him");
        // The sentence goes out in three pieces so that OUT alone is highlighted. The runner must
        // still be on third when his name is read, so this comes before he is retired.
        tell_part(TellKind::cont, 0, "%s is ", runner_name(3));
        tell_highlight("OUT");
        tell_part(TellKind::nodelay, 1, "%s", " at the plate");
        credit_assist(f);
    } else {
        say("Topped out in front of the plate");
        say("%s is going to try to score", runner_name(3));
        say("the catcher %s is on it quickly", fielder_name(kCatcher));
        say("he may have a play");
        say("they both dive for the plate");
        say("the umpire waits");
        say_pause();
        say("%s holds up the ball", fielder_name(kCatcher));
        tell_part(TellKind::cont, 0, "and the ump bangs %s ", runner_name(3));
        tell_highlight("OUT");
        // Sends the same closing piece as the other branch, with no words after OUT.
        tell_part(TellKind::nodelay, 1, "%s", "");
    }
    // The order matters: the runner from third is retired before the others move up, or he would
    // be advanced home with them, and the batter takes first only after the runner there has left
    // it.
    retire_runner_on_fielders_choice(3, kCatcher);
    advance_runners_one_base(1);
    move_runner(kBaseBatter, 1, 1);
    tag_double_play();
}

// The question, and with mode 1 the recommendation until Enter; the
// question stays open for the answer.
WINDOW* choice_window() {
    // Returns the open question window, which the caller must close. The recommendation window is
    // opened and closed within this call.
    prompt_human("[Hit <ENTER> for a defensive decision]");
    WINDOW* box = open_window(kChoiceX, kChoiceY, kChoiceWidth, kChoiceRows, 1);
    print_window(1, "%s", "Play at the plate or Double play");
    print_window(1, "%s", "");
    print_window(1, "%s", "Do you want to:");
    print_window(1, "%s", "   <p> take the sure out at the PLATE, or");
    print_window(0, "%s", "   <d> try for the DOUBLE PLAY");
    if (decision->fielding_mode == 1) {
        WINDOW* advice = open_window(kAdviceX, kAdviceY, kAdviceWidth, 1, 1);
        // Follows the same rule as the computer's own answer in `plate_or_double_play`: the plate
        // with nobody out, otherwise the double play. The two must be changed together.
        print_window(0, "Recommend: %s", status->outs == 0 ? "Throw Home (P)" : "Go for the Double Play (D)");
        // The answer keys are not read until the manager has dismissed the recommendation.
        wait_for_enter();
        close_window(advice);
    }
    return box;
}

// The out at first on the held-runner grounder, by a roll of the throw.
void throw_to_first_for_the_out() {
    // Words only; the out and the assist are booked by `narrate_grounder_runner_held`. The first
    // baseman makes the play unassisted, so no throw is told for him.
    const int f = fielder_of_play();
    if (f == kFirstBaseman) {
        say("%s steps on first for the out", fielder_name(f));
        return;
    }
    switch (roll(6)) {
    case 0: say("and he throws to first for the out"); break;
    case 1:
        say("throws to first");
        say("JUST got him");
        break;
    case 2:
        say("fires to first");
        say("and %s is out of there", batter_name());
        break;
    case 3:
        say(d(10) >= 9 ? "unleashes a bullet" : "he throws");
        say("in time");
        break;
    case 4: {
        say("the throw to first");
        // Ordered from the slowest batter to the fastest, so the play sounds closer as speed
        // rises. Speed 1 reads the first entry and speed 4 reads "in time".
        static const char* const kBySpeed[] = {
            "in plenty of time", "with time to spare", "got him by a step and a half",
            "in time",           "got him by a step",  "just in time",
            "it's close but he's out", "got him by half a step", "nicked him...he's out",
        };
        const int speed = batter_speed();
        // The table covers speeds 1..9 only. Speed 10 has its own lines below, and speed 0 adds
        // nothing after "the throw to first".
        if (speed >= 1 && speed <= 9) {
            say("%s", kBySpeed[speed - 1]);
        } else if (speed == 10) {
            // One time in ten the fastest batter gets the disputed call. He is out either way; the
            // roll changes only the words.
            if (d(10) == 10) {
                say("SAFE...no, he's OUT");
                // The replay is told for seasons from 1971 on, stored as 96 and up. Earlier
                // seasons, and batters without facts, get the argument instead.
                if (batter() && batter()->facts && batter()->facts->season() > kSeason1970) {
                    say("let's see the replay");
                    say("nope...he didn't get there");
                    say("the ump made the right call");
                } else {
                    say("the coach can't believe it");
                    say("%s can't believe it", batter_name());
                    say("but that's the call");
                }
            } else {
                say_pause();
                say("oh so close");
                say("but he's out of there");
            }
        }
        break;
    }
    default:
        say("throws to first");
        say("and he got him");
        break;
    }
}

// Brings the ball only as far as the fielder's glove. `runner_held_line` and
// `throw_to_first_for_the_out` carry on the same play, so no line here may mention a throw or an
// out.
void held_runner_scene() {
    const int f = fielder_of_play();
    if (f == kCatcher) {
        if (d(2) == 1) {
            say("A little tap up the first base line");
            say("%s bounds from behind the plate", fielder_name(kCatcher));
            say("he has it");
        } else {
            say("%s swings", batter_name());
            say("he drives the ball straight down");
            say("it bounces high in the air");
            say("%s gloves it", fielder_name(kCatcher));
        }
        return;
    }
    const char* word = position_word(f);
    const char* name = fielder_name(f);
    switch (d(5)) {
    case 1:
        say("Ground ball");
        say("right at the the %s %s", word, name);
        break;
    case 2:
        say("Ground ball");
        say("smothered by the %s %s", word, name);
        break;
    case 3:
        if (d(10) >= 8) {
            say("Ground ball");
            say("the %s %s has it", word, name);
        } else {
            say("Hard hit grounder");
            say("diving stop by the %s %s", word, name);
            say("he scrambles to his feet");
        }
        break;
    case 4:
        say("Bouncing ball");
        say("gloved by the %s %s", word, name);
        break;
    default:
        // The first baseman has his own wording, split evenly between two versions by the die.
        if (f != kFirstBaseman) {
            say("Routine ground ball");
            say("the %s %s is up with it", word, name);
        } else if (d(10) >= 6) {
            say("Ground ball");
            say("picked up by the %s %s", word, name);
        } else {
            say("A little grounder towards first");
            say("%s comes in", name);
        }
        break;
    }
}

void runner_held_line() {
    switch (roll(4)) {
    case 0: say("he looks the runner back"); break;
    case 1: say("%s retreats to the bag", runner_name(3)); break;
    case 2: say("%s can't score", runner_name(3)); break;
    default: say("he freezes he runner on third"); break;
    }
}

}  // namespace

// The runner from third is out in either case; the race to first decides whether there is a second
// out. The at bat is booked before the scene, and the scene names the runner on third, so it has
// to run before he is retired.
void narrate_home_to_first_double_play() {
    start_play_lines();
    book_at_bat();
    dribbler_scene();
    retire_runner_on_fielders_choice(3, kCatcher);
    if (batter_beats_catcher_throw()) {
        say("%s beats the throw", batter_name());
        // Only the out at the plate stands: the other runners move up first, which clears first
        // base for the batter.
        advance_runners_one_base(1);
        move_runner(kBaseBatter, 1, 1);
        // With one out made, the play ends as a plain grounder. The code changes after the runners
        // have moved, unlike in `play_at_plate_lines`, where it changes first.
        status->play_code = kGrounderCode;
    } else {
        say("they got him");
        // This assist is for the throw to first, so it is credited only when that throw gets the
        // batter.
        credit_assist(kCatcher);
        append_lineup_scoresheet(current_batter, "#");
        record_out(kFirstBaseman);
        ++check_batter_stats(current_batter)->dp();
        // The trouble count starts each half-inning at 0 and never goes
        // below.
        if (status->fatigue_count > 0) --status->fatigue_count;
        // With one out before the play, the two outs here end the half-inning and nobody moves up.
        // With none out, the runners left on base still advance.
        if (status->outs < 3) advance_runners_one_base(1);
    }
    tag_double_play();
}

void narrate_play_at_plate() {
    start_play_lines();
    continue_play_at_plate();
}

// Leaves out `start_play_lines`, because the caller has already opened the play. The at bat is
// booked here, so a caller must not book it as well.
void continue_play_at_plate() {
    book_at_bat();
    play_at_plate_lines();
}

// The computer's answer depends only on the outs and opens no window.
char plate_or_double_play() {
    if (decision->fielding_mode == kComputerManages) return status->outs == 0 ? 'P' : 'D';
    WINDOW* box = choice_window();
    // Keys come upper-cased.
    std::int16_t key = 0;
    // Any other key is ignored, so the question cannot be left without an answer.
    do key = read_key(0);
    while (key != 'P' && key != 'D');
    close_window(box);
    return static_cast<char>(key);
}

// Tells the opening, then hands the play over. It books nothing itself: the at bat on the plate
// branch is booked by `continue_play_at_plate`.
void choose_plate_or_double_play() {
    start_play_lines();
    say("Hot smash up the middle");
    say("snared by the pitcher");
    if (plate_or_double_play() == 'D') {
        // The code is set before the call, so the double play routine starts with 55 in STATUS
        // instead of the code of the choice.
        status->play_code = kDoublePlayCode;
        call_routine(Routine::narrate_double_play, 0);
    } else {
        continue_play_at_plate();
    }
}

// No at bat is booked, because the batter has not finished his turn; `at_bat_continues` keeps him
// at the plate.
void narrate_picked_off() {
    start_play_lines();
    status->at_bat_continues = 1;
    PLAYER* pitcher = fielder_player(kPitcher);
    // A left-hander on the mound already faces first, so he needs no turn. A pitcher without facts
    // gets the turning version.
    if (pitcher && pitcher->facts && pitcher->facts->throws() == kLeftHanded) say("Flip throw to first");
    else say("%s turns and throws to first", pitcher_name());
    say("they got him");
    // The name is read from first base, so this line must come before the runner is retired.
    say("%s is picked off", runner_name(1));
    retire_runner(1, kFirstBaseman);
    credit_assist(kPitcher);
    if (pitcher && pitcher->fstats) ++pitcher->fstats->pko();
    // As after a pitch event, the play loop looks at the fielders again, and the same batter gets
    // only a brief introduction.
    status->new_batter = 1;
    status->full_batter_intro = 0;
}

// The three scene calls form one continuous account: the ball fielded, the runner on third held,
// the throw to first. They must stay in this order, and the booking follows once the out has been
// told.
void narrate_grounder_runner_held() {
    start_play_lines();
    book_at_bat();
    held_runner_scene();
    runner_held_line();
    throw_to_first_for_the_out();
    record_out(kFirstBaseman);
    // A first baseman who steps on the bag himself gets no assist; any other fielder gets one for
    // his throw.
    if (fielder_of_play() != kFirstBaseman) credit_assist(fielder_of_play());
    append_lineup_scoresheet(current_batter, "#");
    // Runners are moved only if this out was not the third and somebody is on base.
    if (status->outs < 3 && !bases_empty()) advance_runners_on_ground_out(1);
    tag_double_play();
}
