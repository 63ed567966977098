#include "common/records/player.h"
#include "game/engine/pitchevents.h"

#include "common/records/gamestate.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/walks.h"

namespace {

// Runners faster than this take the extra base on a ball in the dirt.
constexpr int kFastRunner = 7;


PLAYER* catcher() { return fielders[2] ? fielders[2]->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }

bool fast_runner_on(int base) {
    PLAYER* runner = Base[base]->player;
    return runner && runner->facts && runner->facts->speed() > kFastRunner;
}

// Every runner up one base; no run of the play earns an RBI.
void runners_move_up(int earned) {
    status->rbi_allowed = 0;
    advance_runners_one_base(earned);
}

// The plate appearance goes on after the event, and the pitcher's trouble
// count grows.
void batter_stays() {
    status->at_bat_continues = 1;
    ++status->fatigue_count;
}

// The end of every event: the play loop looks at the fielders again, and
// while the same batter stays at the plate the next pitch introduces him
// briefly.
void end_event(bool walked) {
    status->new_batter = 1;
    if (!walked) status->full_batter_intro = 0;
}

// A ball of the count, then the ball-four check.
bool count_ball() {
    ++status->balls;
    return check_ball_four();
}

void wild_pitch_booked() {
    status->scoring_decision_pending = 1;
    runners_move_up(1);
    ++check_pitcher_stats(pitcher_now_pitching)->wp();
    batter_stays();
}

}  // namespace

bool check_ball_four() {
    if (status->balls <= 3) return false;
    tell_cont("that's ball four");
    status->at_bat_continues = 0;
    book_walk();
    return true;
}

void narrate_wild_pitch() {
    const char* catcher_name = player_last_name(catcher());
    switch (roll(4)) {
    case 0:
        tell("%s breaks off a fifty-five foot curve ball", player_last_name(pitcher()));
        tell_cont("%s can't come up with it", catcher_name);
        break;
    case 1: tell("The pitch gets away from %s", catcher_name); break;
    case 2: tell("Way inside ... off %s's glove", catcher_name); break;
    default:
        tell("%s lunges for it", catcher_name);
        tell_cont("but it's by him");
        break;
    }
    wild_pitch_booked();
    end_event(count_ball());
}

void narrate_ball_in_dirt() {
    status->play_code = 8;
    tell("The ball's in the dirt");
    tell_cont("it bounces off %s's shin guard", player_last_name(catcher()));
    tell_cont("and he can't find it");
    wild_pitch_booked();
    ++status->balls;
    if (fast_runner_on(3)) {
        tell_cont("%s is going to try to score", player_last_name(Base[3]->player));
        tell_cont("%s is covering the plate", player_last_name(pitcher()));
        tell_cont("but there's no play");
        move_runner(3, 4, 1);
        if (runner_on(2)) move_runner(2, 3, 1);
    }
    if (fast_runner_on(2) && !runner_on(3)) {
        tell_cont("%s is trying for third", player_last_name(Base[2]->player));
        tell_cont("but there won't be a play");
        move_runner(2, 3, 1);
    }
    end_event(check_ball_four());
}

void narrate_balk() {
    tell("Balk");
    runners_move_up(1);
    ++check_pitcher_stats(pitcher_now_pitching)->bk();
    batter_stays();
    tell_tag("[bk]");
    end_event(false);
}

void narrate_passed_ball() {
    tell("The ball is past %s", player_last_name(catcher()));
    tell_cont("it rolls all the way to the screen");
    status->scoring_decision_pending = 1;
    // The catcher's misplay: the advance does not count in the error-free
    // reconstruction of the inning.
    runners_move_up(0);
    PLAYER* guilty = catcher();
    if (guilty && guilty->fstats) ++guilty->fstats->pb();
    batter_stays();
    bool walked = count_ball();
    if (!walked && pitcher_now_pitching && pitcher_now_pitching->knuckleballer && d(20) >= 19) {
        tell_cont("the best way to catch a knuckleball");
        tell_cont("is to wait until it stops rolling");
        tell_cont("and pick it up");
        tell_cont("[as Dutch Wendover always said]");
    }
    end_event(walked);
}
