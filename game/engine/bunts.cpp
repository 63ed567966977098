// Bunts and squeeze plays.

#include "game/engine/bunts.h"

#include <cstdint>
#include <cstdio>

#include "common/dialog/prompts.h"
#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "common/screen/window.h"
#include "game/engine/atbat.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/dispatch.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"
#include "game/engine/throws.h"
#include "game/engine/trace.h"
#include "game/engine/words.h"

namespace {

// Indexes run from 0 to 30. The die, the batter's sacrifice rating and the grass shift can add up
// to more, so look_up_bunt caps the row at the last one.
constexpr int kRows = 31;
constexpr int kLastRow = kRows - 1;
// Stands in a row's threshold to say that the fielder's error rating decides, not his range.
constexpr int kErrorRow = -1;
// Rows read two further on grass.
constexpr int kGrassRows = 2;
// Infielders and outfielders not playing in lose this much range on a bunt.
constexpr int kDepthRange = 3;
// A runner faster than this steals home on the missed squeeze.
constexpr int kStealHomeSpeed = 7;
// The batter-runner of an error home needs this speed to try for second.
constexpr int kWideTurnSpeed = 7;

// Play codes the bunt leaves in STATUS.
constexpr int kBuntForm = 0;
constexpr int kPopUp = 15;
constexpr int kGrounder = 20;
// Serves also as a result for play_result: resolve_bunt falls back on it when the rolled result
// does not fit the batter, the bases or the outs.
constexpr int kGrounderRunnersAdvance = 22;
constexpr int kDoublePlay = 55;
// Serves also as a result: pitcher_card_result returns it for a card value of 7 when no squeeze is
// on.
constexpr int kStrikeout = 80;
constexpr int kError = 90;
constexpr int kStealOfHome = 140;
constexpr int kCaughtStealingHome = 141;

// Result a goes to a fielder whose adjusted range is above the threshold, b to one at or below it.
// In {3, 2, 58, 24} a first baseman with 3 gives 58 and one with 2 gives 24.
struct Row {
    std::int16_t fielder;
    std::int16_t threshold;
    std::int16_t a;
    std::int16_t b;
};

// Per kind (sacrifice, runner on second, squeeze): fielder, threshold (-1
// an error row), results A and B.  Rows 0 and 1 are no play.
constexpr Row kTables[3][kRows] = {
    {
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {3, 2, 58, 24},
        {5, 2, 58, 24},
        {5, 3, 58, 24},
        {3, 3, 58, 24},
        {1, 4, 58, 24},
        {5, 4, 58, 24},
        {3, 5, 58, 24},
        {5, 5, 58, 24},
        {2, 5, 58, 24},
        {5, -1, 22, 91},
        {3, -1, 22, 91},
        {3, 2, 24, 22},
        {5, 2, 24, 22},
        {3, 4, 24, 22},
        {1, 5, 20, 22},
        {5, 4, 20, 22},
        {3, 7, 20, 22},
        {1, -1, 22, 91},
        {3, 7, 24, 22},
        {5, 7, 24, 22},
        {5, 2, 22, 94},
        {3, 2, 22, 94},
        {5, 5, 22, 94},
        {3, 5, 22, 94},
        {5, 5, 22, 94},
        {3, 5, 22, 94},
        {5, 7, 22, 94},
        {3, 7, 22, 94},
        {5, 7, 22, 94},
    },
    {
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {3, 2, 59, 25},
        {5, 2, 59, 25},
        {5, 5, 59, 25},
        {3, 5, 59, 25},
        {3, 5, 59, 25},
        {5, 5, 59, 25},
        {3, 7, 59, 25},
        {5, 7, 59, 25},
        {2, 5, 59, 25},
        {5, -1, 22, 91},
        {3, -1, 22, 91},
        {3, 3, 25, 22},
        {5, 3, 25, 22},
        {3, 6, 25, 22},
        {1, 5, 8, 8},
        {5, 4, 20, 22},
        {3, 4, 20, 22},
        {1, -1, 22, 91},
        {3, 7, 84, 84},
        {5, 9, 25, 22},
        {5, 1, 22, 94},
        {3, 1, 22, 94},
        {5, 1, 22, 94},
        {3, 4, 22, 94},
        {5, 3, 22, 94},
        {3, 4, 22, 94},
        {5, 7, 22, 94},
        {3, 6, 22, 94},
        {5, 7, 22, 94},
    },
    {
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {3, 1, 60, 57},
        {1, 1, 60, 57},
        {5, 3, 60, 57},
        {3, 5, 60, 57},
        {1, 5, 60, 57},
        {5, 5, 60, 57},
        {3, 6, 60, 57},
        {1, 6, 60, 57},
        {5, 0, 5, 5},
        {1, 0, 5, 5},
        {3, 0, 5, 5},
        {1, 2, 57, 22},
        {5, 3, 57, 22},
        {3, 6, 4, 4},
        {1, 4, 57, 22},
        {5, 7, 57, 22},
        {3, 7, 57, 22},
        {3, 0, 6, 6},
        {1, 6, 17, 22},
        {5, 7, 57, 22},
        {1, 0, 4, 4},
        {3, 3, 22, 99},
        {5, 3, 22, 99},
        {3, 6, 4, 4},
        {1, 5, 22, 99},
        {1, -1, 22, 89},
        {3, 7, 22, 99},
        {1, 7, 22, 99},
        {5, 7, 22, 99},
    },
};

// The squeeze is on for this bunt (kind 3, fewer than two outs).
bool squeeze_on = false;

PLAYER* batter() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }
const DEFENSE* defense_at(int position) {
    PLAYER* player = fielder_player(position);
    return player ? player->defense(position) : nullptr;
}
const char* name_at(int position) { return player_last_name(fielder_player(position)); }
const char* batter_name() { return player_last_name(batter()); }
const char* runner_name(int base) { return player_last_name(Base[base]->player); }
// A missing player or facts record counts as speed 0, which fails each speed test in the bunt
// plays.
int batter_speed() {
    PLAYER* player = batter();
    return player && player->facts ? player->facts->speed() : 0;
}
// Base[base] is read without a check, so the caller must know that the base record exists.
int runner_speed(int base) {
    PLAYER* player = Base[base]->player;
    return player && player->facts ? player->facts->speed() : 0;
}
// May be null for a runner without a stats block; callers test it before booking.
STATS* runner_stats(int base) {
    PLAYER* player = Base[base]->player;
    return player ? player->stats : nullptr;
}
bool on_grass() { return current_flags && current_flags->grass(); }
// The batter is the pitcher: his lineup slot plays position 1.
bool pitcher_batting() { return current_batter && current_batter->position == kPitcher; }
bool runners_on() { return !bases_empty(); }
// Runners on and fewer than two outs: the bunt may be a sacrifice.
bool sacrifice_situation() { return runners_on() && status->outs < 2; }

void set_play(int code) { status->play_code = static_cast<std::int16_t>(code); }
// The fielder of the play: "the <position word> <name>".
const char* play_word() { return position_word(status->play_fielder); }
const char* play_name() { return name_at(status->play_fielder); }

// An empty base is skipped, so resolve_bunt can give its letters without checking which bases are
// taken.
void set_instruction(int base, char letter) {
    if (runner_on(base)) Base[base]->instruction = static_cast<std::uint8_t>(letter);
}

// Undoes the attempts resolve_bunt books before the pitch, for pitches that turn out to give no
// chance to bunt. It relies on squeeze_on being unchanged since then.
void take_back_attempts() {
    STATS* stats = check_batter_stats(current_batter);
    --stats->saca();
    if (squeeze_on) --stats->sqa();
}

// The sacrifice: the batter's and the pitcher's sacrifices, a squeeze
// when it was on, and no at-bat.  The at-bat has been booked already.
void credit_sacrifice() {
    ++check_batter_stats(current_batter)->sh();
    ++check_pitcher_stats(pitcher_now_pitching)->sh();
    if (squeeze_on) ++check_batter_stats(current_batter)->sq();
    unbook_at_bat();
}

// Charges the fielder in play_fielder, who must be set by now, and his team. It leaves the scoring
// decision pending on his position, bars the RBI and replaces the table result with the error code
// 90.
void book_error() {
    const int position = status->play_fielder;
    PLAYER* fielder = fielder_player(position);
    if (fielder && fielder->fstats) ++fielder->fstats->e();
    ++status->fatigue_count;
    if (fielding_team_totals) ++fielding_team_totals->e();
    status->scoring_decision = static_cast<std::uint8_t>(position);
    ++status->half_errors;
    status->scoring_decision_pending = 1;
    status->rbi_allowed = 0;
    set_play(kError);
}

// The runner from third out at the plate on a missed squeeze.
void runner_out_at_home() {
    tell_cont("he's out");
    set_play(kCaughtStealingHome);
    // The caught stealing is booked while the runner still stands on third, because runner_stats
    // finds him through the base.
    if (STATS* stats = runner_stats(3)) {
        ++stats->cs();
        ++stats->sbah();
    }
    retire_runner(3, kCatcher);
}

// Common end of the squeeze plays: the runner from third has been retired or brought home by now,
// so this moves up those left behind him and the same batter stays at the plate.
void squeeze_ends() {
    advance_runners_one_base(1);
    status->at_bat_continues = 1;
}

void missed_squeeze_lines() {
    tell_cont("%s misses the pitch", batter_name());
    tell_cont("here comes %s from third", runner_name(3));
    tell_cont("%s is waiting with the ball", name_at(kCatcher));
    tell_cont("%s slides", runner_name(3));
    tell_cont("there's a cloud of dust");
}

void missed_squeeze() {
    missed_squeeze_lines();
    runner_out_at_home();
    squeeze_ends();
}

void pitchout() {
    tell_cont("%s pitches out", player_last_name(pitcher()));
    tell_cont("%s attempts to steal home", runner_name(3));
    tell_cont("%s is waiting with the ball", name_at(kCatcher));
    runner_out_at_home();
    squeeze_ends();
}

void steal_of_home() {
    missed_squeeze_lines();
    // Speed 8 or more is safe and 7 is out. The three steal counts are booked before the runner
    // leaves third, through which his stats are found.
    if (runner_speed(3) > kStealHomeSpeed) {
        tell_cont("he's safe");
        if (STATS* stats = runner_stats(3)) {
            ++stats->sb();
            ++stats->sbh();
            ++stats->sbah();
        }
        // Cleared before the runner is moved home, so that the batter gets no RBI for the steal.
        status->rbi_allowed = 0;
        move_runner(3, 4, 1);
        set_play(kStealOfHome);
    } else {
        runner_out_at_home();
    }
    squeeze_ends();
}

void fouled_off() {
    tell_cont("he fouls off the pitch");
    ++status->strikes;
    // A foul bunt counts as a strike even with two on the batter: a count of 2 becomes 3 here and
    // the at-bat ends as a strikeout. Below that he stays up.
    if (status->strikes > 2) {
        narrate_strike_three();
        return;
    }
    status->at_bat_continues = 1;
    status->new_batter = 0;
}

void pitch_event(int code) {
    switch (code) {
    case 8:
        // The routine is run with the bunt form in the play code, so 8 has to be put back
        // afterwards as the code of the play.
        set_play(kBuntForm);
        call_routine(Routine::narrate_wild_pitch);
        set_play(8);
        status->play_fielder = kCatcher;
        // A runner on third is given the letter 'N' before the runners are sent, and the check
        // also guards the read of Base[3].
        if (runner_on(3)) {
            Base[3]->instruction = 'N';
            send_runners_on_play(2, 0, 0, 1, 1);
        }
        tell_tag("[wp]");
        break;
    case 9: call_routine(Routine::narrate_balk); break;
    case 10: call_routine(Routine::narrate_passed_ball); break;
    default: call_routine(Routine::narrate_picked_off); break;
    }
}

void picked_off_third() {
    tell_cont("he takes the pitch");
    tell_cont("snap throw to third");
    tell_cont("%s picked him off", name_at(kCatcher));
    // The name is told before the runner is retired, since it is looked up through the base he
    // stands on.
    tell_cont("%s is out of there", runner_name(3));
    retire_runner(3, kThirdBase);
    credit_assist(kCatcher);
    status->at_bat_continues = 1;
}

// Results 20 and 22: the bunt form of the ground ball, a sacrifice or the
// ground-ball code.
void bunt_grounder() {
    // The situation and the outs are noted before the narration, which can change both the outs
    // and the bases.
    const bool sacrifice = sacrifice_situation();
    const int outs = status->outs;
    set_play(kBuntForm);
    call_routine(Routine::narrate_grounder);
    // No sacrifice if the play made an out and left someone on first: from no outs to one with
    // first occupied, it is scored as an ordinary 20. Otherwise the booked at-bat is taken back.
    if (sacrifice && (!runner_on(1) || status->outs == outs)) credit_sacrifice();
    else set_play(kGrounder);
}

void bunt_runners_advance() {
    // Read before the routine runs, because the runners will have moved by the time the sacrifice
    // is credited.
    const bool sacrifice = sacrifice_situation();
    set_play(kBuntForm);
    call_routine(Routine::narrate_grounder_runners_advance);
    if (sacrifice) credit_sacrifice();
    else set_play(kGrounderRunnersAdvance);
}

void force_at_second() {
    set_play(kGrounder);
    tell_cont("the %s %s is up with it", play_word(), play_name());
    tell_cont("he makes the play to second");
    tell_cont("%s is out", runner_name(1));
    credit_assist(status->play_fielder);
    // The at-bat is booked before the runner is retired so that he still counts among the runners
    // on. The batter takes first last, once it is free.
    book_at_bat();
    retire_runner_on_fielders_choice(1, kShortstop);
    move_runner(0, 1, 1);
}

void out_at_third() {
    set_play(kGrounder);
    tell_cont("the %s %s is up with it", play_word(), play_name());
    tell_cont("he tries for the runner at third");
    tell_cont("got him");
    credit_assist(status->play_fielder);
    book_at_bat();
    retire_runner(2, kShortstop);
    // With the runner from second out, the one on first is forced ahead before the batter is
    // placed there.
    force_runners_ahead(1);
    move_runner(0, 1, 1);
}

void bunt_double_play() {
    // With two outs there is no second out to get, so the bunt is played as result 22.
    if (status->outs == 2) {
        set_play(kGrounderRunnersAdvance);
        call_routine(Routine::narrate_grounder_runners_advance);
        return;
    }
    tell_cont("not a good bunt");
    tell_cont("the %s %s pounces on it", play_word(), play_name());
    tell_cont("he makes the play to second");
    tell_cont("got him");
    credit_assist(status->play_fielder);
    book_at_bat();
    // The runner goes out first and the batter second, following the throw. The putout on the
    // batter is booked to the second baseman, with the assist to the shortstop.
    retire_runner(1, kShortstop);
    tell_cont("%s turns and throws to first", name_at(kShortstop));
    tell_cont("in time ... double play ");
    credit_assist(kShortstop);
    append_lineup_scoresheet(current_batter, "#");
    record_out(kSecondBase);
    ++check_batter_stats(current_batter)->dp();
    set_play(kDoublePlay);
}

// Results 59 and 60: the bunt popped up and the runner on `base` doubled
// up.
void popped_up(int base) {
    // With nobody to double up, or two already out, the pop-up is an ordinary one with code 15.
    // Past this point a runner must stand on `base`, as his name is read from it.
    if (bases_empty() || status->outs == 2) {
        set_play(kPopUp);
        call_routine(Routine::narrate_pop_up);
        return;
    }
    tell_cont("he pops it up");
    tell_cont("the %s %s snares it", play_word(), play_name());
    if (base == 2) {
        tell_cont("there's a play at second");
        tell_cont("he throws");
        tell_cont("in time");
        tell_cont("%s is doubled up", runner_name(2));
    } else {
        tell_cont("he throws to third");
        tell_cont("and %s is doubled up", runner_name(3));
    }
    credit_assist(status->play_fielder);
    // Booked before either out so that the doubled-up runner still counts as on base. The batter's
    // out on the catch is recorded ahead of the runner's.
    book_at_bat();
    append_lineup_scoresheet(current_batter, "#");
    record_out(status->play_fielder);
    retire_runner(base, kShortstop);
    set_play(kDoublePlay);
}

// The error mark on the batter's sheet and the at-bat: a sacrifice with
// runners on and fewer than two outs.  True for the sacrifice.
bool error_mark() {
    // For an error by the first baseman the mark reads SAC+E3 on a sacrifice and E3 otherwise.
    char mark[16];
    const bool sacrifice = sacrifice_situation();
    std::snprintf(mark, sizeof mark, sacrifice ? "SAC+E%d" : "E%d", status->play_fielder);
    append_lineup_scoresheet(current_batter, mark);
    // The at-bat is booked first even on a sacrifice, because credit_sacrifice takes it back
    // again.
    book_at_bat();
    if (sacrifice) credit_sacrifice();
    return sacrifice;
}

void error_home() {
    tell_cont("the %s %s grabs the ball", play_word(), play_name());
    tell_cont("he throws home");
    tell_cont("and it goes to the backstop");
    tell_cont("everybody's safe");
    book_error();
    error_mark();
    // The runners move up before the batter takes first, which must be free for him. The error is
    // booked ahead of this, so the RBI is already barred.
    advance_runners_one_base(0);
    move_runner(0, 1, 0);
    tell_cont("%s takes a wide turn around first", batter_name());
    // Checked after the advance: a runner who began on first may now hold second and keep the
    // batter at first. Speed 7 is enough to try, 6 is not.
    if (batter_speed() < kWideTurnSpeed || runner_on(2)) {
        tell_cont("but he's not going");
        return;
    }
    // Base[1] now holds the batter, who was moved there just above.
    Base[1]->instruction = 'N';
    send_runners_on_play(2, 1, 0, 0, 1);
}

void error_first() {
    tell_cont("the %s %s grabs the ball", play_word(), play_name());
    tell_cont("he throws to first...it's in the dirt");
    tell_cont("and %s can't come up with it...", name_at(kFirstBase));
    tell_cont("everybody's safe");
    book_error();
    // The sacrifice mark must be settled before anyone moves, since it depends on the runners and
    // the outs at the time of the bunt.
    if (error_mark()) advance_runners_on_ground_out(1);
    move_runner(0, 1, 0);
}

void bunt_for_hit(int result) {
    // Result 94 is a hit from speed 7 up, 99 from speed 8 up. A pitcher at bat does not beat out a
    // bunt whatever his speed.
    const int needed = result == 94 ? 6 : 7;
    if (batter_speed() > needed && !pitcher_batting()) {
        // At-bat and hit are both booked before the advance, because each reads the bases for its
        // situation counts.
        book_at_bat();
        book_hit();
        tell_cont("%s lays down a perfect bunt", batter_name());
        tell_cont("there's no play");
        tell_cont("base hit");
        advance_runners_one_base(1);
        move_runner(0, 1, 1);
        STATS* stats = check_batter_stats(current_batter);
        ++stats->b1b();
        if (squeeze_on) ++stats->sq();
        ++status->fatigue_count;
        tell_tag("[Bunt:S%d]", status->play_fielder);
        return;
    }
    // A batter too slow for the hit still gets the sacrifice if runners were on with fewer than
    // two outs. The test comes before the narration moves them.
    if (sacrifice_situation()) {
        set_play(kBuntForm);
        call_routine(Routine::narrate_grounder_runners_advance);
        credit_sacrifice();
        return;
    }
    call_routine(Routine::narrate_grounder_runners_advance);
}

// Takes results from the table and from the pitcher's card alike. The result goes in as the play
// code first, and many of the handlers then replace it with the code the play is to leave.
void play_result(int result) {
    set_play(result);
    switch (result) {
    case 3: missed_squeeze(); break;
    case 4: fouled_off(); break;
    case 5: pitchout(); break;
    case 6: steal_of_home(); break;
    case 8:
    case 9:
    case 10:
    case 16: pitch_event(result); break;
    case 17: picked_off_third(); break;
    case 20: bunt_grounder(); break;
    case 22: bunt_runners_advance(); break;
    case 24: force_at_second(); break;
    case 25: out_at_third(); break;
    case 57: call_routine(Routine::narrate_play_at_plate); break;
    case 58: bunt_double_play(); break;
    case 59: popped_up(2); break;
    case 60: popped_up(3); break;
    case 80: call_routine(Routine::narrate_strikeout); break;
    case 84:
        call_routine(Routine::narrate_hit_by_pitch);
        // A hit batsman had no pitch to bunt, so the attempts booked before the pitch come off
        // again.
        take_back_attempts();
        break;
    case 89: error_home(); break;
    case 91: error_first(); break;
    case 94:
    case 99: bunt_for_hit(result); break;
    default:
        // A result with no case is shown with its fielder and the at-bat goes on, with no out
        // recorded and no runner moved here.
        tell_cont("Unknown bunting result.");
        tell_cont("Play: %d  Position: %d", result, status->play_fielder);
        status->at_bat_continues = 1;
        break;
    }
}

// What the pitcher's card leaves for the bunt: 0 the bunt is played off
// the table, else a result of its own.
int pitcher_card_result(int value) {
    // On a squeeze 7 and 8 both mean a missed pitch, result 3. Without one, 7 is a strikeout and 8
    // goes to the table like the other values below 10.
    if (value == 7 || value == 8) return squeeze_on ? 3 : (value == 7 ? kStrikeout : 0);
    if (value < 10) return 0;
    // The units digit is dropped, so 164 belongs to family 160; unlike in a normal at-bat, it
    // plays no part here.
    const int family = value - value % 10;
    switch (family) {
    case 110:
    case 120:
    case 140: return squeeze_on ? 3 : 0;
    case 80:
    case 90:
    case 100:
    case 160: {
        // These families need runners, and 160 needs one on first. An 83 with a runner on gives
        // result 8; with the bases empty the bunt goes to the table.
        if (bases_empty()) return 0;
        const int code = family / 10;
        if (code == 16 && !runner_on(1)) return 0;
        // The play happens before the bunt, so the attempts are taken back here, ahead of the play
        // itself.
        take_back_attempts();
        return code;
    }
    default: return 0;
    }
}

}  // namespace

// The bases settle the kind except with runners on first and third alone, where the decision or
// the prompt chooses. So the sacrifice table has a runner on first unless the bases are empty, the
// second table has one on second and the squeeze has one on third.
int choose_bunt_type(int decision) {
    if (!runner_on(3)) return runner_on(2) ? kBuntRunnerOnSecond : kBuntSacrifice;
    if (runner_on(2) || !runner_on(1)) return kBuntSqueeze;
    if (decision == 0) {
        print_window(0, "%s", "Squeezing or ");
        print_window(0, "%s", "bunting the runner ");
        print_window(0, "%s", "to second [s|b]? ");
        const std::int16_t key = read_key(1);
        print_window(1, "%s", "");
        // Any key other than S or s picks the sacrifice.
        return key == 'S' || key == 's' ? kBuntSqueeze : kBuntSacrifice;
    }
    return decision == kDecisionSacrifice ? kBuntSacrifice : kBuntSqueeze;
}

int look_up_bunt(int kind) {
    const int die = static_cast<int>(d(20));
    if (status->trace_on) append_roll_trace(status->b_trace, die - 1);
    PLAYER* hitter = batter();
    // The batter's rating shifts the die down the table: a die of 15 with a rating of 3 reads row
    // 18, or row 20 on grass.
    int row = die + (hitter && hitter->facts ? hitter->facts->sacrifice() : 0);
    if (on_grass()) row += kGrassRows;
    if (row > kLastRow) row = kLastRow;
    // Kinds count from 1, so the kind must be 1, 2 or 3 to stay inside the table.
    const Row& entry = kTables[kind - 1][row];
    status->play_fielder = entry.fielder;
    int result = 0;
    if (entry.fielder == 0) {
        result = 0;
    } else if (entry.threshold == kErrorRow) {
        // The error rating must reach a new d20: with a rating of 8, a die of 8 gives result a and
        // a die of 9 gives b, the error. No rating counts as 0.
        const int again = static_cast<int>(d(20));
        const DEFENSE* rating = defense_at(entry.fielder);
        result = (rating ? rating->error_rating() : 0) >= again ? entry.a : entry.b;
    } else {
        const DEFENSE* rating = defense_at(entry.fielder);
        int v = rating ? rating->range() : 0;
        const bool plays_in = rating && (rating->positioning() & 1) != 0;
        // The pitcher and the catcher keep their full range. A third baseman with range 8 playing
        // back counts as 5, so in the row {5, 5, 22, 94} he gives 94, while playing in he gives
        // 22.
        if (entry.fielder != kPitcher && entry.fielder != kCatcher && !plays_in) v -= kDepthRange;
        result = entry.threshold >= v ? entry.b : entry.a;
    }
    set_play(result);
    return result;
}

void resolve_bunt(int kind) {
    // Set before anything else, because the bookings and several of the plays below read it. With
    // two outs the squeeze table is still used, but no squeeze is counted.
    squeeze_on = kind == kBuntSqueeze && status->outs < 2;
    STATS* stats = check_batter_stats(current_batter);
    // The attempt is booked before the pitch is known; the plays in which no bunt was possible
    // take it back.
    ++stats->saca();
    if (squeeze_on) ++stats->sqa();

    call_routine(Routine::narrate_before_pitch);
    tell("........%s squares to bunt", batter_name());

    if (kind == kBuntSacrifice) {
        set_instruction(1, 'N');
        set_instruction(3, 'C');
    } else if (kind == kBuntRunnerOnSecond) {
        set_instruction(1, 'N');
        set_instruction(2, 'N');
    } else {
        set_instruction(1, 'N');
        set_instruction(3, 'N');
    }

    // The card must be rolled before the table: it can settle the pitch by itself, and it clears
    // the traces to which look_up_bunt adds its die.
    int result = pitcher_card_result(roll_pitcher_card(pitcher_now_pitching, Base[0]));
    if (result == 0) {
        result = look_up_bunt(kind);
        // A pitcher cannot bunt for a hit, so both hit results become 22, the grounder that moves
        // the runners.
        if ((result == 94 || result == 99) && pitcher_batting()) result = kGrounderRunnersAdvance;
        // Results 24 and 58 retire a runner from first, whom they look up through the base, so
        // they must not be played with the bases empty.
        if (bases_empty() && (result == 24 || result == 58)) result = kGrounderRunnersAdvance;
        // With two outs there is no play at the plate from this table; the ball is played as
        // result 22.
        if (status->outs == 2 && result == 57) result = kGrounderRunnersAdvance;
    }
    play_result(result);
}
