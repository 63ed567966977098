/*
 * Turns a play into lines of text and holds the scenes and booking for a two-base hit. Text from
 * say and say_loud is formatted here and goes out as either the opening line of a play or a
 * continuation, depending on one flag shared by the whole program. start_play_lines clears that
 * flag, so a routine has to call it before its first line, or the new play is printed as a
 * continuation of the last one. Scenes read the fielder from STATUS and the batter from
 * current_batter at the moment each line is built, and they book nothing; the counting is left to
 * book_double.
 */
#include "game/engine/hitlines.h"

#include <cstdarg>
#include <cstdio>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/ballpark.h"
#include "game/engine/words.h"

namespace {

// Lines sent straight to tell or tell_cont bypass this flag, so mixing them with say in one play
// can give it two opening lines.
bool play_opened = false;

void say_kind(bool loud, const char* text) {
    TellKind kind = play_opened ? TellKind::cont : TellKind::first;
    play_opened = true;
    if (loud) {
        // The finished text goes through "%s" so that a percent sign in it is not read as a second
        // format.
        tell_highlight_line(kind, "%s", text);
    } else if (kind == TellKind::first) {
        tell("%s", text);
    } else {
        tell_cont("%s", text);
    }
}

constexpr int kFastBatter = 7;

}  // namespace

void start_play_lines() { play_opened = false; }

void say(const char* format, ...) {
    char text[256];
    std::va_list args;
    va_start(args, format);
    // Text beyond 255 characters is cut off, and the result is still terminated.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    say_kind(false, text);
}

void say_loud(const char* format, ...) {
    char text[256];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    say_kind(true, text);
}

void say_pause() {
    // A pause counts as output, so a say that follows it continues the play even if no line came
    // before.
    play_opened = true;
    tell_pause();
}

const char* fielder_name(int position) { return player_last_name(fielder_player(position)); }
// With no current batter a null player is passed on, and the choice of words is left to
// player_last_name.
const char* batter_name() { return player_last_name(current_batter ? current_batter->player : nullptr); }
const char* pitcher_name() { return player_last_name(pitcher_now_pitching ? pitcher_now_pitching->player : nullptr); }
int fielder_of_play() { return status->play_fielder; }
bool home_half() { return status->half == kHalfBottom; }

void tell_batter_day() {
    int hits = 0;
    int at_bats = 0;
    const PLAYER* batter = current_batter ? current_batter->player : nullptr;
    // A missing batter gives 0 for 0 and a missing split block is skipped. One for two against
    // left-handers and one for one against right-handers prints as 2 for 3. The hit just made
    // shows up here if it was booked before the call.
    if (batter)
        for (const STATS* block : {batter->stats_vs_left, batter->stats_vs_right})
            if (block) {
                hits += block->h();
                at_bats += block->ab();
            }
    say("%s is %d for %d", batter_name(), hits, at_bats);
}

bool single_stretched_to_double() {
    if (!bases_empty()) return false;
    // Drawn before the batter is looked at, so the die is used up whether or not he is fast
    // enough; 8, 9 and 10 pass.
    bool wide_turn = d(10) >= 8;
    const PLAYER* batter = current_batter ? current_batter->player : nullptr;
    return wide_turn && batter && batter->facts && batter->facts->speed() >= kFastBatter;
}

void narrate_stretched_single() {
    say("Ground ball");
    say("into %s...base hit", place_word(fielder_of_play()));
    say("%s takes a wide turn", batter_name());
    say("and he's headed for second");
    say("here's the throw");
    say("not in time");
}

namespace {

void drive_in_the_gap() {
    say("There's a drive in the gap...");
    if (d(10) >= 7) say("that'll go for extra bases");
    say("it's going all the way to the wall");
}

}  // namespace

// Expects an outfielder (7, 8 or 9) as fielder of the play: scene 2 has lines for those three
// alone. The scenes break out to the two closing lines, where that fielder picks the ball up.
void narrate_two_base_drive(bool pauses) {
    const int f = fielder_of_play();
    auto pause = [pauses] {
        if (pauses) say_pause();
    };
    switch (roll(8)) {
    case 0:
        say("It's a long fly ball towards %s", place_word(f));
        say("%s is after it", fielder_name(f));
        say("but he's not going to get there");
        break;
    case 1: drive_in_the_gap(); break;
    case 2:
        if (f == 7) {
            say("Line drive");
            say("into left field...base hit");
            say("it's slicing into the corner");
        } else if (f == 8) {
            drive_in_the_gap();
        } else if (f == 9) {
            say("Line drive");
            say("ripped down the right field line");
            say("into the corner");
            say("%s rounds first and he's headed for second", batter_name());
        }
        break;
    case 3:
        say("There's a drive in the gap");
        if (f == 9) {
            say("%s and %s are after it", fielder_name(8), fielder_name(9));
            say("%s dives...", fielder_name(8));
        } else {
            say("%s and %s are after it", fielder_name(8), fielder_name(7));
            // The man who dives and misses is the other one of the pair: 8 dives when 7 or 9 has
            // the play, 7 when 8 has it. The closing line can then send the fielder of the play
            // after the ball.
            say("%s dives...", fielder_name(f == 8 ? 7 : 8));
        }
        pause();
        say("but it's just out of his reach");
        break;
    case 4: {
        say("Line drive");
        say(f == 9 ? "into the right center field gap" : "into the left center field gap");
        // Same rule as the dive above: the man who jumps in vain differs from the one who is up
        // with the ball.
        const int chaser = f == 8 ? 7 : 8;
        say("the %s %s is after it", position_word(chaser), fielder_name(chaser));
        say("he jumps");
        pause();
        say("but it's over his head");
        break;
    }
    case 5:
        say("Big swing");
        say("%s crunched it", batter_name());
        say("sailing towards %s", wall_name(f).c_str());
        if (home_half()) say("get out of here");
        // The die is drawn in both halves. In the home half a 6 or more repeats the cry; in the
        // visitors' half it prints nothing.
        if (d(10) <= 5) say("did %s get it all?", batter_name());
        else if (home_half()) say("get out of here");
        pause();
        say("it's off the wall");
        break;
    case 6:
        say("It's a long fly ball towards %s", place_word(f));
        say("%s turns around and heads for the wall", fielder_name(f));
        switch (roll(3)) {
        case 0:
            say("he's not going to catch up with this one");
            say("it's in there for extra bases");
            break;
        case 1:
            say("the ball lands on the warning track");
            say("it bounces up against the wall");
            break;
        default: say("the ball lands at the base of the wall"); break;
        }
        break;
    default:
        say("Swing and a high, fly ball");
        say("the %s %s is drifting back", position_word(f), fielder_name(f));
        say("on the warning track");
        say("to the wall");
        say("he leaps");
        pause();
        say("it's off the wall");
        break;
    }
    say("the %s %s is up with it", position_word(f), fielder_name(f));
    say("he throws it in");
}

void book_double() {
    ++check_batter_stats(current_batter)->doubles();
    ++check_pitcher_stats(pitcher_now_pitching)->doubles();
    // The sum is cut back to one byte, so 254 + 2 would wrap to 0. The at-bat and the hit are not
    // counted here; callers book them separately.
    status->fatigue_count = static_cast<std::uint8_t>(status->fatigue_count + 2);
}
