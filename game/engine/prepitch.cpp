/*
 * Announces the situation before a pitch, in a fixed order: the fielding manager, the runners, the
 * batter, the windup and the hit and run. The wording is picked by dice and by the game state in
 * status, Base, fielders and current_batter. Two status flags carry over between calls: one holds
 * back a second mound visit, the other turns the batter's introduction from the short form to the
 * full one. The whole sequence is skipped, dice included, when the display is off.
 */
#include "common/records/player.h"
#include "game/engine/prepitch.h"

#include <string>

#include "common/dialog/help.h"
#include "common/records/gamestate.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/manager_iface.h"
#include "game/engine/score.h"
#include "game/engine/tell.h"

namespace {

// A first baseman's positioning with this bit holds the runner on.
constexpr int kHoldingRunner = 4;
// Runners faster than this are "speedy" or "fast".
constexpr int kQuickRunner = 6;
// While play_code holds this value, tell_runners leaves out the scene with the runner dancing off
// third and does not roll for it.
constexpr int kUnusualPlay = 88;


// Gives nullptr for an unfilled position, so callers that read the player must test it.
PLAYER* fielder(int position) { return fielders[position] ? fielders[position]->player : nullptr; }
const char* pitcher_name() { return player_last_name(pitcher_now_pitching ? pitcher_now_pitching->player : nullptr); }
const char* catcher_name() { return player_last_name(fielder(2)); }
const char* batter_name() { return player_last_name(current_batter ? current_batter->player : nullptr); }
// Base[base] is read without a test, here and in quick. Call them only for a base that runner_on
// has reported occupied.
const char* runner_name(int base) { return player_last_name(Base[base]->player); }

// Strictly above the limit: speed 7 is quick, 6 is not. A runner without facts counts as not
// quick.
bool quick(int base) {
    const PLAYER* runner = Base[base]->player;
    return runner && runner->facts && runner->facts->speed() > kQuickRunner;
}

// Looks up the first baseman's rating block for position 3 and tests one bit of his positioning.
// With no player or no block there, nobody is holding the runner.
bool first_baseman_holds() {
    PLAYER* first_baseman = fielder(3);
    DEFENSE* block = first_baseman ? first_baseman->defense(3) : nullptr;
    return block && (block->positioning() & kHoldingRunner) != 0;
}

bool home_bats() { return status->half == kHalfBottom; }

// --- the manager ------------------------------------------------------

void manager_nerves(const char* manager) {
    // From the sixth inning on, cases 4 and 5 switch to the bullpen telephone and the prayer book.
    const bool late = status->inning >= 6;
    switch (roll(9)) {
    case 0: tell("The manager %s is starting to squirm", manager); break;
    case 1: tell("The manager %s heads for the water cooler", manager); break;
    case 2: tell("The manager %s can't look", manager); break;
    case 3:
        if (roll(10) < 9) tell("The manager %s is chewing his nails", manager);
        else tell("It's Maalox time for the manager %s", manager);
        break;
    case 4:
        if (late) {
            tell("Manager %s's on the phone to the bullpen", manager);
        } else if (roll(10) > 8) {
            // Before the sixth inning, case 4 rolls again for each test. A 9 gives the signs, one
            // in ten. The remaining nine tenths are halved by a fresh roll, so talking to himself
            // and talking to the coach come to 45 in 100 each.
            tell("Manager %s's sending signs to the defense", manager);
            tell_cont("or maybe suffering a nervous breakdown");
        } else if (roll(10) < 5) {
            tell("Manager %s is talking to himself", manager);
        } else {
            tell("Manager %s is talking to the pitching coach", manager);
        }
        break;
    case 5:
        if (late) tell("The manager %s has the prayer book out", manager);
        else tell("Manager %s kicks the water cooler", manager);
        break;
    case 6:
        tell("Manager %s has aged twenty years", manager);
        tell_cont("in the last five minutes");
        break;
    case 7: tell("Manager %s has seen happier times", manager); break;
    default:
        tell("There's activity in the dugout");
        tell_cont("the manager %s has begun to pace", manager);
        break;
    }
}

void mound_visit(const char* manager) {
    // tell_manager tests this flag, so there is no second visit for as long as it stays set.
    status->mound_visit_made = 1;
    switch (roll(3)) {
    case 0: tell("Manager %s saunters out to the mound", manager); break;
    case 1: tell("%s has earned a visit from %s", pitcher_name(), manager); break;
    default:
        tell("The catcher %s goes out to the mound", catcher_name());
        tell_cont("here comes the manager %s", manager);
        break;
    }
    tell_cont("after a little chit-chat");
    tell_cont("the umpire comes out to break it up");
    tell_cont("and we're ready to go");
    // The visit is a scene of its own: the player reads it and presses Enter, then the window is
    // cleared before the runners and the batter are told.
    wait_for_enter();
    clear_window();
}

void tell_manager() {
    // The name is held in a local string so that the pointer from c_str() stays valid through the
    // call. An empty name ends the step before a die is drawn.
    const std::string manager = fielding_manager_name();
    if (manager.empty()) return;
    // Both counts are matched exactly. The second batter in a row to reach makes the manager
    // nervous if the score is within 2, the third and fourth do nothing, and the fifth brings him
    // out whatever the score. If the visit has already been made, the fifth passes in silence.
    if (!status->mound_visit_made && status->consecutive_reached == 5) mound_visit(manager.c_str());
    else if (status->consecutive_reached == 2 && is_score_within(2)) manager_nerves(manager.c_str());
}

// --- the runners ------------------------------------------------------

// The runners share one line, "..." between them.
class RunnerLine {
public:
    // Adds one piece, and last says whether the line ends with it. With men on third and first,
    // the first call opens the line and leaves "..." at its end, and the second joins on with
    // nodelay and closes it. Passing last as false with nothing to follow would leave the line
    // open.
    void say(const std::string& text, bool last) {
        TellKind kind = open_ ? TellKind::nodelay : started_ ? TellKind::cont : TellKind::first;
        tell_part(kind, last ? 1 : 0, "%s%s", text.c_str(), last ? "" : "...");
        open_ = !last;
        started_ = true;
    }
    // Ends the line without "..." even though more may follow. The next piece then starts a
    // continuation line, because open_ is false and started_ is true.
    void line(const std::string& text) {
        TellKind kind = open_ ? TellKind::nodelay : started_ ? TellKind::cont : TellKind::first;
        tell_part(kind, 1, "%s", text.c_str());
        open_ = false;
        started_ = true;
    }

private:
    bool open_ = false;
    bool started_ = false;
};

void tell_runners() {
    const bool third_only = runner_on(3) && !runner_on(2) && !runner_on(1);
    // Needs a man on third alone and a 28 or 29 on roll(30), two chances in thirty. The scene
    // takes the place of the usual list of runners.
    if (third_only && status->play_code != kUnusualPlay && roll(30) >= 28) {
        tell("%s is dancing off third", runner_name(3));
        tell_cont("%s looks at him", pitcher_name());
        tell_cont("%s looks back", runner_name(3));
        return;
    }
    const bool tied = is_score_within(0);
    RunnerLine out;
    if (runner_on(3)) {
        const bool more = runner_on(2) || runner_on(1);
        // "The speedy" is added only in a tied game. The std::string around the first part is
        // needed because two character pointers cannot be joined with +.
        std::string text = std::string(tied && quick(3) ? "The speedy " : "") + runner_name(3) + " on third";
        // In the ninth or later, tied, with the home side batting, the man on third would end the
        // game by scoring. His name gets a line to himself, and the remark that follows stays open
        // if there are other runners.
        if (status->inning >= 9 && home_bats() && tied) {
            out.line(text);
            out.say("the winning run is 90 feet away", !more);
        } else {
            out.say(text, !more);
        }
    }
    // The bases are told from third down to first, so this piece is the last one unless first is
    // occupied.
    if (runner_on(2)) out.say(std::string(quick(2) ? "The fast " : "") + runner_name(2) + " on second", !runner_on(1));
    if (runner_on(1)) {
        std::string text;
        // The roll(3) for the wording is drawn only when the runner is being held.
        if (first_baseman_holds()) {
            const char* first_baseman = player_last_name(fielder(3));
            switch (roll(3)) {
            case 0: text = std::string(runner_name(1)) + " on first held by " + first_baseman; break;
            case 1: text = std::string(first_baseman) + " is keeping " + runner_name(1) + " close at first"; break;
            default: text = std::string(first_baseman) + " is holding " + runner_name(1) + " on at first"; break;
            }
        } else {
            text = std::string(runner_name(1)) + " on first";
        }
        out.say(text, true);
    }
}

// --- the batter -------------------------------------------------------

// The batter's game so far, both split blocks added.
struct DayLine {
    int ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, so = 0, others = 0;
};

// Either block may be absent, and no batter gives a line of zeros. others gathers the trips that
// are not at-bats, so that a lone at-bat can be told from a lone trip to the plate.
DayLine day_line(const PLAYER* batter) {
    DayLine day;
    if (!batter) return day;
    for (const STATS* block : {batter->stats_vs_left, batter->stats_vs_right}) {
        if (!block) continue;
        day.ab += block->ab();
        day.h += block->h();
        day.doubles += block->doubles();
        day.triples += block->triples();
        day.hr += block->hr();
        day.so += block->so();
        day.others += block->walks() + block->hb() + block->sh() + block->sf();
    }
    return day;
}

void introduce_by_slot() {
    const char* batter = batter_name();
    switch (current_batter ? current_batter->slot_number : 0) {
    case 1:
        // Runs in the half show that the side has batted around. When the lead-off man comes up
        // again nine men have batted, with at most two out and three on base, so at least four
        // have scored.
        if (status->inning == 1 && status->half_runs == 0) tell("Leading off: %s", batter);
        else if (roll(2) == 0) tell("The lead-off hitter: %s", batter);
        else tell("Back to the top of the order with %s", batter);
        return;
    case 4: tell("The clean-up hitter: %s", batter); return;
    default: break;
    }
    // 0 to 11 fall to the default, so "Now batting" is heard 12 times in 20. The paired cases have
    // two chances in 20 and the single ones one.
    switch (roll(20)) {
    case 12: tell("%s stands in", batter); break;
    case 13: tell("%s to face %s", batter, pitcher_name()); break;
    case 14:
    case 15: tell("Here's %s", batter); break;
    case 16:
    case 17: tell("Next up is %s", batter); break;
    case 18:
    case 19: tell("That'll bring up %s", batter); break;
    default: tell("Now batting: %s", batter); break;
    }
}

void tell_day_so_far() {
    const DayLine day = day_line(current_batter ? current_batter->player : nullptr);
    // "First time up" is true only with one at-bat and no walk, hit batsman or sacrifice. After a
    // walk and a single the test fails, and the last branch says 1 for 1. A first at-bat that was
    // an out but no strikeout is passed over.
    if (day.ab == 1 && day.others == 0) {
        if (day.h == 1) {
            if (day.doubles) tell_cont("he doubled his first time up");
            else if (day.triples) tell_cont("he tripled his first time up");
            else if (day.hr) tell_cont("he homered his first time up");
            else tell_cont("he singled his first time up");
        } else if (day.so == 1) {
            tell_cont("he struck out his first time up");
        }
        return;
    }
    // Four hits or more in at most six at-bats, and then a roll of 4 to 9. When the roll fails the
    // home-run remark gets its own roll, and after that the plain count. A batter without a hit,
    // say 0 for 3, gets no remark.
    if (day.ab < 7 && day.h > 3 && roll(10) > 3) {
        tell_cont("%s calls time", catcher_name());
        tell_cont("he's on his way to the mound");
        tell_cont("they've been having trouble with %s all day", batter_name());
    } else if (day.hr > 1 && roll(10) > 3) {
        tell_cont("%s wants %s to keep the ball down", catcher_name(), pitcher_name());
        tell_cont("%s has %d home runs in today's game", batter_name(), day.hr);
    } else if (day.ab >= 1 && day.h >= 1) {
        tell_cont("%s is %d for %d", batter_name(), day.h, day.ab);
    }
}

void tell_tying_run() {
    if (status->inning < 7) return;
    switch (classify_batter_run()) {
    case 1: tell_cont("%s represents the tying run", batter_name()); break;
    case 2:
        // A lead taken by the home side in the ninth or later ends the game, so only then is the
        // run called the winning one.
        if (status->inning >= 9 && home_bats()) tell_cont("%s is the potential winning run", batter_name());
        else tell_cont("%s is the potential go-ahead run", batter_name());
        break;
    default: break;
    }
}

void tell_batter() {
    // The call that finds the flag unset gives the short introduction and sets it. Later calls go
    // on to the full one while it remains set.
    if (!status->full_batter_intro) {
        tell("Now batting: %s", batter_name());
        status->full_batter_intro = 1;
        return;
    }
    introduce_by_slot();
    tell_day_so_far();
    tell_tying_run();
}

// --- the pitch --------------------------------------------------------

void windup_with_runners(const char* pitcher) {
    // Used when a man is on base, so several lines have the pitcher come to the set position. The
    // default takes the 7.
    switch (roll(8)) {
    case 0: tell("%s rocks and deals", pitcher); break;
    case 1:
        tell("%s sets", pitcher);
        tell_cont("and throws");
        break;
    case 2:
        tell("%s leans in to get his sign", pitcher);
        tell_cont("he sets...and delivers");
        break;
    case 3:
        tell("%s grabs some rosin", pitcher);
        tell_cont("leans back...and fires");
        break;
    case 4: tell("The pitch"); break;
    case 5:
        tell("%s asks for a new ball", pitcher);
        tell_cont("now he's ready");
        tell_cont("and here's the pitch");
        break;
    case 6:
        tell("%s roughs up the ball", pitcher);
        tell_cont("comes set");
        tell_cont("and pitches");
        break;
    default:
        tell("%s comes set", pitcher);
        tell_cont("and here's the pitch");
        break;
    }
}

void windup_bases_empty(const char* pitcher) {
    switch (roll(8)) {
    case 0:
        // The rosin needs case 0 and then an 8 or 9, so it comes up once in 40 windups. The wiped
        // brow in case 3 needs a 9, once in 80.
        if (roll(10) < 8) {
            tell("%s rocks and deals", pitcher);
        } else {
            tell("%s gets some rosin", pitcher);
            tell_cont("now he's ready");
            tell_cont("and he throws");
        }
        break;
    case 1:
        tell("Here's the windup...");
        tell_cont("and the pitch");
        break;
    case 2:
        tell("%s leans in to get his sign", pitcher);
        tell_cont("he winds and delivers");
        break;
    case 3:
        if (roll(10) < 9) {
            tell("%s kicks", pitcher);
            tell_cont("and throws");
        } else {
            tell("%s wipes his brow", pitcher);
            tell_cont("yanks down his cap");
            tell_cont("leans back...and fires");
        }
        break;
    case 4: tell("The pitch"); break;
    case 5: tell("%s's next offering", pitcher); break;
    case 6:
        tell("%s is into his motion", pitcher);
        tell_cont("and the pitch is on the way");
        break;
    default:
        tell("%s kicks the rubber", pitcher);
        tell_cont("now he's ready");
        tell_cont("and here's the pitch");
        break;
    }
}

void tell_hit_and_run() {
    if (!status->hit_and_run) return;
    // Third is not tested, so with men on first and third the runner on first is still the one
    // named. With second occupied, or first empty, the general line is used.
    if (runner_on(1) && !runner_on(2)) {
        switch (roll(3)) {
        case 0: tell("%s breaks for second", runner_name(1)); break;
        case 1: tell("%s is off with the pitch", runner_name(1)); break;
        default: tell("they're attempting the hit and run"); break;
        }
    } else {
        tell("the runners are moving");
    }
}

}  // namespace

void narrate_before_pitch() {
    // With the display off nothing is told and no die is drawn; the
    // setting holds for the whole game, so a replay draws the same dice.
    if (!status->trace_on) return;
    // The manager comes first because a mound visit clears the window, and text told before it
    // would be wiped away.
    tell_manager();
    tell_runners();
    tell_batter();
    if (bases_empty()) windup_bases_empty(pitcher_name());
    else windup_with_runners(pitcher_name());
    // Told after the windup, since the runners break with the pitch.
    tell_hit_and_run();
}
