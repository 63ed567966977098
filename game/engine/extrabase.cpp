/*
 * Tells and books the hits that go deeper: a line single, a double in the gap, a drive that ends
 * the game, a triple and a home run. Each routine opens through open_hit, picks its wording by die
 * roll and field, moves the runners, then the batter, and closes with a tag for the play. Base,
 * status and the current batter's and pitcher's records are shared state, so tests on who is on
 * base depend on where they stand among the moves. The home run also picks a family of lines
 * first, which decides whether the usual shout follows.
 */
#include "game/engine/extrabase.h"

#include <string>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/hitlines.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/ballpark.h"
#include "game/engine/words.h"

namespace {

// Real-season home runs above this open the radio calls.
constexpr int kSluggerHomeRuns = 30;
// Card seasons are stored as the year less 1875; the radio calls need 1957.
constexpr int kSeason1957 = 1957 - 1875;
// A fielder's range below this lets the ball off his head.
constexpr int kHeadRange = 5;
// No case in tell_home_run_family carries this number, so it reaches the default branch, where the
// outfielder deflects the ball or backs up to the wall.
constexpr int kRareFamily = 10;
// The highest face of d(6). Batters who roll d(5) can't reach it.
constexpr int kCallFamily = 6;

// Has to come before any line of the play, since it starts the play's lines. The at-bat and the
// hit are booked here, so the routines below add just what is particular to their hit.
void open_hit() {
    start_play_lines();
    book_at_bat();
    book_hit();
}

// The addition is done in int, so the cast narrows it back to the eight-bit field. In this group a
// single adds 1, a triple 3 and a home run 4.
void add_trouble(int bases) { status->fatigue_count = static_cast<std::uint8_t>(status->fatigue_count + bases); }

// Null when there is no current batter; callers check the result before reading from it.
const PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }

// --- the home run's radio calls ----------------------------------------

// Each call: its lines ('!' first: in high intensity), then its tag.  A
// line with "%s" names the batter.
struct RadioCall {
    // Unused slots are null through aggregate initialization, and the first null ends the telling.
    // A call may fill all eight, because the loop is also bounded by the array.
    const char* lines[8];
    const char* tag;
};

// Picked by roll(6), so the number of calls and that roll must change together.
constexpr RadioCall kRadioCalls[6] = {
    {{"Here's the pitch ... he swings", "a high drive, deep, deep", "way back ... way back", "!HOME RUN!  HOME RUN!",
      "%s has done it again"},
     "[Walt Dunberry, June 9, 1951]"},
    {{"The one-one pitch", "swung on and belted", "it's going, going", "!it's a HOME RUN", "and the crowd is on its feet"},
     "[Gil Hastrow, September 22, 1963]"},
    {{"He connects!", "that ball is hit a mile", "say goodbye to that one", "!HOME RUN %s!", "touch 'em all, big fella"},
     "[Marty Quillen, July 4, 1970]"},
    {{"There's a long one", "it is high", "it is far", "it is ... gone", "a four-bagger for %s"},
     "[Red Ashcombe, April 18, 1958]"},
    {{"Fastball, and he hammers it", "that ball is history", "!HOME RUN!", "I don't believe what I just saw",
      "%s just broke it wide open"},
     "[Lou Penderby, October 2, 1976]"},
    {{"Swing ... and a long drive", "get up, ball, get up", "it's off the top of the wall ... no", "!it's a HOME RUN",
      "unbelievable", "pandemonium in the stands"},
     "[Chet Varnell, May 27, 1985]"},
};

// The mark is stripped and the batter's name put in before the text is spoken. "!HOME RUN %s!"
// thus comes out as a loud "HOME RUN", the name and "!". Only the first "%s" in a line is
// replaced.
void tell_radio_call(const RadioCall& call) {
    for (const char* line : call.lines) {
        if (!line) break;
        const bool loud = line[0] == '!';
        std::string text = loud ? line + 1 : line;
        if (std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, batter_name());
        // The finished text is passed as an argument, not as the format, so a percent sign in it
        // isn't read as a conversion.
        if (loud) say_loud("%s", text.c_str());
        else say("%s", text.c_str());
    }
    tell_tag("%s", call.tag);
}

// Rolls the family in steps, each able to replace the one before. A batter with 31 real home runs
// rolls d(6) and can get a radio call; one with 30 rolls d(5) and can't.
int home_run_family(int f) {
    const PLAYER* hitter = batter();
    bool slugger = hitter && hitter->mlstats && hitter->mlstats->hr() > kSluggerHomeRuns;
    int family = static_cast<int>(slugger ? d(6) : d(5));
    // Family 1 is a ball down the line, and center field has no line.
    if (family == 1 && f == 8) family = 3;
    // 1957 is stored as 82, so a card holding 81 loses the radio call and rolls again among the
    // five plain families. A batter without facts does too.
    if (family == kCallFamily && (!hitter || !hitter->facts || hitter->facts->season() < kSeason1957))
        family = static_cast<int>(d(5));
    // Rolled last, so one home run in eighty becomes the rare scene whatever was chosen above.
    if (d(80) == 80) family = kRareFamily;
    return family;
}

// Families 1 to 4 stop while the ball is still in the air or the fielder is leaping;
// narrate_home_run supplies the shout that settles it. The radio calls carry their own.
void tell_home_run_family(int family, int f) {
    // Kept in a local string so the pointers from c_str() stay valid for the lines below.
    const std::string wall = wall_name(f);
    switch (family) {
    case 1:
        say("A fly ball down the %s line", place_word(f));
        say("if it stays fair, it's out of here");
        break;
    case 2:
        say("Swing and a high, fly ball");
        say("the %s %s is drifting back", position_word(f), fielder_name(f));
        say("on the warning track");
        say("to the wall");
        say("he leaps");
        break;
    case 3:
        say("He got all of it");
        say("it's a long fly ball to %s", place_word(f));
        say("%s is racing back for it", fielder_name(f));
        say("he's at the base of %s", wall.c_str());
        say("he leaps");
        break;
    case 4:
        say("It's a long fly ball towards %s", place_word(f));
        say("%s is after it", fielder_name(f));
        say("he looks up");
        break;
    case 5:
        switch (roll(5)) {
        case 0:
            say("A long drive");
            say("well hit");
            say("%s got all of it", batter_name());
            say("even %s can't hold it", wall.c_str());
            say("it's out of here");
            break;
        case 1:
            say("Swing and a high fly ball");
            say("back");
            say("back");
            say("over %s and into %s", wall.c_str(), seats_name(f).c_str());
            break;
        case 2:
            say("A mighty swing");
            say("%s unleashed a screamer", batter_name());
            say("headed over %s", wall.c_str());
            say("that one got into %s in a hurry", seats_name(f).c_str());
            break;
        case 3:
            say("Big swing");
            say("%s crunched it", batter_name());
            say("sailing towards %s", wall.c_str());
            if (home_half()) say("get out of here");
            break;
        default:
            say("Big swing");
            say("%s crunched it", batter_name());
            say("sailing towards %s", wall.c_str());
            say("%s is after it", fielder_name(f));
            say("did %s get it all?", batter_name());
            say("yes indeed");
            break;
        }
        break;
    case kCallFamily: tell_radio_call(kRadioCalls[roll(6)]); break;
    default: {
        const PLAYER* fielder = fielder_player(f);
        const DEFENSE* rating = fielder ? fielder->defense(f) : nullptr;
        // A fielder without a rating counts as range 0, which is below kHeadRange.
        const int range = rating ? rating->range() : 0;
        const int scene = static_cast<int>(roll(4));
        // Scene 3 splits by range: at 5 or more the fielder just drifts back to the wall, at 4 or
        // less the ball goes off his head. Scenes 0 to 2 go off his glove at any range.
        if (scene == 3 && range >= kHeadRange) {
            say("A fly ball to %s", place_word(f));
            say("the %s %s is drifting back", position_word(f), fielder_name(f));
            say("still going");
            say("still going");
            say("at the wall");
            break;
        }
        say("There's a long fly ball to %s", place_word(f));
        say("the %s %s is after it", position_word(f), fielder_name(f));
        say("at the track");
        say("to the wall");
        say("he leaps");
        if (scene < 3) {
            say("it's off his glove and over the wall");
        } else {
            say("it's off his HEAD and over the wall");
            say("it hit him in the head");
            say("the umpire is signaling");
        }
        break;
    }
    }
}

// Adds the batter's home runs against left- and right-handed pitchers. Either block may be missing
// and then adds nothing; a null player gives 0.
int game_home_runs(const PLAYER* player) {
    int n = 0;
    if (player)
        for (const STATS* block : {player->stats_vs_left, player->stats_vs_right})
            if (block) n += block->hr();
    return n;
}

}  // namespace

void narrate_line_single() {
    open_hit();
    const int f = fielder_of_play();
    if (roll(4) == 3) {
        say("Swing and a drive to %s", place_word(f));
        say("%s is not going to get there", fielder_name(f));
    } else {
        say("There's a line drive to %s", place_word(f));
        say("and it's sinking fast");
        say("%s dives", fielder_name(f));
        say("he gets a glove on it");
        say("but he can't make the catch");
    }
    // Runners move from third backwards, so each base is cleared before the next man needs it.
    if (runner_on(3)) move_runner(3, 4, 1);
    if (runner_on(2)) move_runner(2, Base[2]->instruction == 'C' ? 3 : 4, 1);
    // Base 3 is tested after the man from second has moved. If he stopped there on a 'C', the
    // runner from first must stop at second; if he scored, the runner from first takes third
    // unless he has a 'C' himself.
    if (runner_on(1)) move_runner(1, runner_on(3) || Base[1]->instruction == 'C' ? 2 : 3, 1);
    move_runner(kBaseBatter, 1, 1);
    add_trouble(1);
    tell_batter_day();
    tell_tag(f == 8 ? "[Scs]" : f == 7 ? "[SvL]" : "[SvR]");
}

// Shares its shape with narrate_double, but passes false for the drive's wording and leaves the
// play on the runners to send_runners_on_play instead of testing for an 'A' on third.
void narrate_gap_double() {
    open_hit();
    const int f = fielder_of_play();
    if (single_stretched_to_double()) narrate_stretched_single();
    else narrate_two_base_drive(false);
    // The batter hasn't moved yet, so this asks about the runners alone.
    if (!bases_empty()) {
        advance_runners_two_bases(1);
        const int relay = f == 7 ? 6 : 4;
        say("the %s %s has it", position_word(relay), fielder_name(relay));
        say("he turns to throw");
        send_runners_on_play(2, 0, 0, 1, 1);
    } else {
        say("but it's a double");
    }
    move_runner(kBaseBatter, 2, 1);
    book_double();
    tell_batter_day();
    tell_tag("[D%d?]", f);
}

// The throw home is told as late in every variant, and the runners take two bases without a look
// at their instructions. The batter is still credited with a double.
void narrate_walk_off_drive() {
    open_hit();
    const int f = fielder_of_play();
    switch (roll(3)) {
    case 0:
        say("It's a long fly ball towards %s", place_word(f));
        say("%s is after it", fielder_name(f));
        say("but he's not going to get there");
        break;
    case 1:
        say("There's a drive in the gap...");
        if (roll(10) > 5) say("this could do it");
        // The string returned by wall_name lives until the end of this statement, long enough for
        // say to use its pointer.
        say("it's going all the way to %s", wall_name(f).c_str());
        break;
    default:
        if (f == 7) {
            say("Line drive");
            say("into left field...base hit");
            say("it's slicing into the corner");
        } else if (f == 8) {
            say("There's a drive in the gap...");
            if (roll(10) > 5) say("that'll go for extra bases");
            say("it's going all the way to %s", wall_name(8).c_str());
        } else if (f == 9) {
            say("Line drive");
            say("ripped down the right field line");
            say("into the corner");
            say("%s rounds first and he's headed for second", batter_name());
        }
        break;
    }
    say("the %s %s is up with it", position_word(f), fielder_name(f));
    say("he's throwing home");
    say("but it won't be in time");
    advance_runners_two_bases(1);
    move_runner(kBaseBatter, 2, 1);
    book_double();
    tell_batter_day();
    tell_tag("[D%d?]", f);
}

void narrate_triple() {
    open_hit();
    const int f = fielder_of_play();
    // Two case labels share each of the first two tellings, so the chances are 40, 40 and 20
    // percent.
    switch (roll(5)) {
    case 0:
    case 1:
        say("%s uncorks a screamer", batter_name());
        say("it's headed for %s", place_word(f));
        if (roll(2) == 0) {
            say("no one is going to get this one");
        } else {
            say("%s comes out of nowhere", fielder_name(f));
            say("he reaches out");
            say("but it's past him");
        }
        break;
    case 2:
    case 3:
        if (f == 7 || f == 9) {
            say("Line drive");
            say("down the line into %s", place_word(f));
            say("it rolls along the base of the wall");
            say("and gets by %s", fielder_name(f));
        } else if (f == 8) {
            say("Line drive");
            say("into the left center field gap");
            say("the %s %s is after it", position_word(8), fielder_name(8));
            say("he dives");
            say("but it's by him and headed for %s", wall_name(8).c_str());
            // The ball is past the center fielder in the gap on the left side, so the left fielder
            // runs it down.
            say("the %s %s is running it down", position_word(7), fielder_name(7));
        }
        break;
    default:
        say("Swing and a high, fly ball");
        say("the %s %s is drifting back", position_word(f), fielder_name(f));
        say("on the warning track");
        say("to the wall");
        say("he leaps");
        say("it's off the wall");
        say("the ball is rolling away from %s", fielder_name(f));
        break;
    }
    say("%s is around second", batter_name());
    // Every runner scores on a triple, and they go ahead of the batter so third is free for him.
    advance_runners_three_bases(1);
    say("%s's headed for third", batter_name());
    say("the throw won't be in time");
    say("he's in there with a triple");
    move_runner(kBaseBatter, 3, 1);
    ++check_batter_stats(current_batter)->triples();
    ++check_pitcher_stats(pitcher_now_pitching)->triples();
    add_trouble(3);
    tell_batter_day();
    tell_tag("[T%d]", f);
}

void narrate_home_run() {
    open_hit();
    const int f = fielder_of_play();
    const int family = home_run_family(f);
    tell_home_run_family(family, f);
    // Remembered now because the runners are sent home further down, while the slam counts and the
    // remark about a walk still need to know.
    const bool loaded = bases_loaded();
    // A radio call has already announced the home run, so the shout would repeat it.
    if (family != kCallFamily) {
        if (loaded) {
            say_loud("it's GONE");
            say_loud("it's a GRAND SLAM!!!!!");
        } else {
            say_loud("it's GONE ... a HOME RUN!!!");
        }
    }
    // Only 18, 19 and 20 of the 21 results add a remark, so most home runs get none.
    switch (roll(21)) {
    case 18: say("%s is just shaking his head", pitcher_name()); break;
    case 19: say("%s would like to have that pitch back", pitcher_name()); break;
    case 20:
        // The regret about a walk fits when first base was open, or when the bases were full and
        // the hit cost four runs.
        if (!runner_on(1) || loaded) say("maybe they should've walked him");
        break;
    default: break;
    }

    STATS* hitting = check_batter_stats(current_batter);
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    if (loaded) {
        ++hitting->slam();
        ++pitching->slam();
    }
    // Must be tested before anyone moves: empty bases make it a solo home run, otherwise the
    // runners score ahead of the batter.
    if (bases_empty()) {
        ++hitting->shr();
        ++pitching->shr();
    } else {
        advance_runners_three_bases(1);
    }
    ++hitting->hr();
    ++pitching->hr();
    if (status->pinch_hitter) ++hitting->phhr();
    move_runner(kBaseBatter, 4, 1);
    add_trouble(4);

    // Counted after hr() has gone up, so this home run is included. A batter with one earlier in
    // the game gets 2 here and the ordinal for 2; a first one gets no line, nor does one that has
    // won the game.
    const int homers = game_home_runs(batter());
    if (!status->game_won && homers > 1) {
        const char* name = batter_name();
        const char* ordinal = ordinal_word(homers);
        switch (roll(3)) {
        case 0: say("...that's %s's %s home run of the game", name, ordinal); break;
        case 1: say("...that's the %s home run of the game for %s", ordinal, name); break;
        default: say("...that's %s's %s big blast of the game", name, ordinal); break;
        }
    }
    tell_tag("[HR%d]", f);
}
