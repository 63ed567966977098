// The play-code table, the pitch events, the walk-off rule and the hit
// and run.

#include "game/engine/dispatch.h"

#include <cstdint>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/die.h"
#include "game/engine/scoresheet.h"
#include "game/engine/table.h"
#include "game/engine/tell.h"

namespace {

// How narrate_play acts on a code. The first three values call the pitch events below, `nothing`
// adds no narration from the table, and the last two go through call_routine.
enum class Route { swing_at_ball_four, catcher_visit, foul_ball, nothing, routine, by_first_base };

struct Dispatch {
    int code;
    Route route;
    Routine routine;        // Route::routine, or the other fielders' routine
    Routine first_base;     // Route::by_first_base: fielder 3
    // Handed to the routine; only the row of code 55 uses a value other than 0.
    int argument;
};

// Marks an unused routine column. The routes that leave it there never hand it to call_routine.
constexpr Routine kNone = Routine::count;

// Searched by code from the top, so the order of rows is free, but a second row with the same code
// would never be reached.
constexpr Dispatch kTable[] = {
    {-3, Route::swing_at_ball_four, kNone, kNone, 0},
    {-2, Route::catcher_visit, kNone, kNone, 0},
    {-1, Route::foul_ball, kNone, kNone, 0},
    {0, Route::nothing, kNone, kNone, 0},
    {13, Route::nothing, kNone, kNone, 0},
    {19, Route::nothing, kNone, kNone, 0},
    {23, Route::nothing, kNone, kNone, 0},
    {39, Route::nothing, kNone, kNone, 0},
    {40, Route::nothing, kNone, kNone, 0},
    {44, Route::nothing, kNone, kNone, 0},
    {54, Route::nothing, kNone, kNone, 0},
    {88, Route::nothing, kNone, kNone, 0},
    {90, Route::nothing, kNone, kNone, 0},
    {110, Route::nothing, kNone, kNone, 0},
    {113, Route::nothing, kNone, kNone, 0},
    {140, Route::nothing, kNone, kNone, 0},
    {141, Route::nothing, kNone, kNone, 0},
    {150, Route::nothing, kNone, kNone, 0},
    {209, Route::nothing, kNone, kNone, 0},
    {8, Route::routine, Routine::narrate_wild_pitch, kNone, 0},
    {9, Route::routine, Routine::narrate_balk, kNone, 0},
    {10, Route::routine, Routine::narrate_passed_ball, kNone, 0},
    {14, Route::routine, Routine::narrate_ball_in_dirt, kNone, 0},
    {15, Route::routine, Routine::narrate_pop_up, kNone, 0},
    {16, Route::routine, Routine::narrate_picked_off, kNone, 0},
    {18, Route::routine, Routine::narrate_line_drive_out, kNone, 0},
    {20, Route::by_first_base, Routine::narrate_grounder, Routine::narrate_grounder_to_first, 0},
    {22, Route::routine, Routine::narrate_grounder_runners_advance, kNone, 0},
    {26, Route::routine, Routine::narrate_grounder_runner_held, kNone, 0},
    {27, Route::by_first_base, Routine::narrate_range_grounder, Routine::narrate_range_grounder_to_first, 0},
    {28, Route::routine, Routine::narrate_force_grounder, kNone, 0},
    {30, Route::routine, Routine::narrate_fly_out, kNone, 0},
    {31, Route::routine, Routine::narrate_deep_fly_out, kNone, 0},
    {32, Route::routine, Routine::narrate_medium_fly_out, kNone, 0},
    {33, Route::routine, Routine::narrate_sacrifice_fly, kNone, 0},
    {34, Route::routine, Routine::narrate_wall_fly_out, kNone, 0},
    {37, Route::routine, Routine::narrate_range_long_fly, kNone, 0},
    {38, Route::routine, Routine::narrate_range_deep_fly, kNone, 0},
    {50, Route::routine, Routine::choose_plate_or_double_play, kNone, 0},
    {55, Route::routine, Routine::narrate_double_play, kNone, 1},
    {56, Route::routine, Routine::narrate_home_to_first_double_play, kNone, 0},
    {57, Route::routine, Routine::narrate_play_at_plate, kNone, 0},
    {80, Route::routine, Routine::narrate_strikeout, kNone, 0},
    {84, Route::routine, Routine::narrate_hit_by_pitch, kNone, 0},
    {85, Route::routine, Routine::narrate_walk, kNone, 0},
    {86, Route::routine, Routine::narrate_walk, kNone, 0},
    {87, Route::routine, Routine::narrate_intentional_walk, kNone, 0},
    {92, Route::routine, Routine::narrate_single_past_held_runner, kNone, 0},
    {93, Route::routine, Routine::narrate_pinch_hit_single, kNone, 0},
    {97, Route::routine, Routine::narrate_single_through_infield, kNone, 0},
    {98, Route::routine, Routine::narrate_single_to_outfield, kNone, 0},
    {103, Route::routine, Routine::narrate_infield_hit, kNone, 0},
    {104, Route::routine, Routine::narrate_single, kNone, 0},
    {105, Route::routine, Routine::narrate_single_through, kNone, 0},
    {106, Route::routine, Routine::narrate_single_in_gap, kNone, 0},
    {108, Route::routine, Routine::narrate_two_base_single, kNone, 0},
    {109, Route::routine, Routine::narrate_infield_single, kNone, 0},
    {111, Route::routine, Routine::narrate_line_single, kNone, 0},
    {115, Route::routine, Routine::narrate_gap_double, kNone, 0},
    {116, Route::routine, Routine::narrate_drive_over_head, kNone, 0},
    {117, Route::routine, Routine::narrate_walk_off_drive, kNone, 0},
    {118, Route::routine, Routine::narrate_drive_off_wall, kNone, 0},
    {119, Route::routine, Routine::narrate_double, kNone, 0},
    {120, Route::routine, Routine::narrate_triple, kNone, 0},
    {125, Route::routine, Routine::narrate_home_run, kNone, 0},
    {130, Route::routine, Routine::narrate_single_up_the_middle, kNone, 0},
    {131, Route::routine, Routine::narrate_single_past_corner, kNone, 0},
};
// Adding or removing a row means changing this count as well.
static_assert(sizeof kTable / sizeof kTable[0] == 67);

// These are the codes of Route::nothing plus 16 and 87, which have a routine but no pitch to lead
// up to. A new code that is to pass in silence needs an entry both here and in the table,
// otherwise narrate_before_pitch still speaks for it.
constexpr int kNoPrePitch[] = {0, 13, 16, 19, 23, 39, 40, 44, 54, 87, 88, 90, 110, 113, 140, 141, 150, 209};

const Dispatch* find(int code) {
    for (const Dispatch& row : kTable)
        if (row.code == code) return &row;
    // narrate_play turns this null into a foul ball.
    return nullptr;
}

// Codes told without a fielder of the play.
bool needs_no_fielder(const Dispatch& row) {
    // Pitch events look up their fielders by position and silent codes tell nothing, so
    // play_fielder matters only on the two routine routes.
    if (row.route != Route::routine && row.route != Route::by_first_base) return true;
    switch (row.code) {
    case 8:
    case 9:
    case 10:
    case 14:
    case 16:
    case 80:
    case 84:
    case 85:
    case 86:
    case 87: return true;
    default: return false;
    }
}

PLAYER* batter_player() { return current_batter ? current_batter->player : nullptr; }
PLAYER* pitcher_player() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }

const char* count_word(int balls) {
    static constexpr const char* kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    // A number outside 0..8 reads as "many" instead of indexing past the words.
    return balls >= 0 && balls < 9 ? kWords[balls] : "many";
}

// Seasons are stored as the card year less 1875.
constexpr int kSeason1987 = 1987 - 1875;

void send_runners(int bonus) { call_routine(Routine::send_runners_on_hit_and_run, bonus); }

// Keeps the same batter at the plate after a pitch that settled nothing. The two flags belong
// together: one holds back the next batter, the other keeps the at bat open.
void goes_on() {
    status->new_batter = 0;
    status->at_bat_continues = 1;
}

}  // namespace

bool skips_pre_pitch(int code) {
    for (int listed : kNoPrePitch)
        if (listed == code) return true;
    return false;
}

// The order of steps matters. The lead-up to the pitch is chosen by the code as it came in, then
// the walk-off rule may rewrite the code, and only then is the row looked up, so the table sees
// the final code.
void narrate_play() {
    if (!skips_pre_pitch(status->play_code)) call_routine(Routine::narrate_before_pitch);
    // The home team can end the game with a hit only in the bottom of the ninth or later.
    if (status->inning > 8 && status->half == kHalfBottom) apply_walk_off_rule();
    const Dispatch* row = find(status->play_code);
    bool fielder_ok = status->play_fielder >= 1 && status->play_fielder <= 9;
    // An unknown code, or a play that needs a fielder but has none in 1..9, is told as a foul
    // ball. The at bat then goes on, and the raw numbers are printed to show what arrived.
    if (!row || (!fielder_ok && !needs_no_fielder(*row))) {
        narrate_foul_ball();
        tell("[Play: %d  Position: %d]", status->play_code, status->play_fielder);
        return;
    }
    switch (row->route) {
    case Route::swing_at_ball_four: narrate_swing_at_ball_four(); break;
    case Route::catcher_visit: narrate_catcher_visit(); break;
    case Route::foul_ball: narrate_foul_ball(); break;
    case Route::nothing: break;
    case Route::routine: call_routine(row->routine, row->argument); break;
    case Route::by_first_base:
        // Fielder 3 is the first baseman; codes 20 and 27 have a separate routine for a ball hit
        // to him.
        call_routine(status->play_fielder == 3 ? row->first_base : row->routine, row->argument);
        break;
    }
}

// Two of the three stories add a strike; the third is a foul that leaves the count alone. With two
// strikes already, the first two lead to narrate_strike_three, while after the foul the same
// batter stays up.
void narrate_swing_at_ball_four() {
    status->full_batter_intro = 0;
    const char* batter = player_last_name(batter_player());
    switch (roll(3)) {
    case 0:
        tell("%s swings at a terrible pitch", batter);
        tell_cont("it clearly would have been ball four");
        tell_cont("%s is shaking his head", batter);
        tell_cont("now he steps back in");
        ++status->strikes;
        break;
    case 1:
        tell("Check swing");
        tell_cont("the catcher appeals");
        tell_cont("he went");
        tell_cont("that would have been ball four");
        tell_cont("%s gets some pine tar", batter);
        tell_cont("he's ready for the next pitch");
        ++status->strikes;
        break;
    default:
        tell("He swings");
        tell_cont("bouncing ball");
        tell_cont("foul wide of third");
        tell_cont("that might have been ball four");
        break;
    }
    // True for 9 and 10, so the line comes in about 20% of the calls.
    if (d(10) > 8) tell_cont("there aren't too many pitches %s doesn't like", batter);
    // goes_on is held back until the strikes are known, because after strike three the at bat must
    // not be marked as continuing.
    if (status->strikes <= 2) {
        goes_on();
        return;
    }
    narrate_strike_three();
}

// Reads the ball count into the text but does not change it, so the count must already include
// this pitch.
void narrate_catcher_visit() {
    goes_on();
    status->full_batter_intro = 0;
    const char* catcher = player_last_name(fielder_player(2));
    const char* pitcher = player_last_name(pitcher_player());
    const char* balls = count_word(status->balls);
    switch (roll(3)) {
    case 0:
        tell("Ball %s", balls);
        tell_cont("the catcher %s calls time", catcher);
        tell_cont("he's headed for the mound");
        tell_cont("he's telling %s to just throw strikes", pitcher);
        tell_cont("there's no where to put %s", player_last_name(batter_player()));
        tell_cont("the umpire breaks up the conference");
        tell_cont("and we're ready to go");
        break;
    case 1:
        tell("Way outside");
        tell_cont("nice play by %s", catcher);
        tell_cont("he calls time");
        tell_cont("with %s balls on the batter", balls);
        tell_cont("he wants %s to bear down", pitcher);
        tell_cont("after a brief chat");
        tell_cont("we're ready to play ball");
        break;
    default:
        tell("In the dirt");
        tell_cont("blocked nicely by %s", catcher);
        tell_cont("but it's still ball %s", balls);
        tell_cont("he's motioning to %s", pitcher);
        tell_cont("he wants him to follow through");
        break;
    }
}

// Also the fallback of narrate_play for codes it can't tell. Thirteen stories are equally likely,
// and none changes balls, strikes or outs. Case 11 and the default tell of close pitches instead
// of fouls, with the same effect.
void narrate_foul_ball() {
    goes_on();
    status->full_batter_intro = 0;
    const char* catcher = player_last_name(fielder_player(2));
    PLAYER* batter = batter_player();
    switch (roll(13)) {
    case 0: tell("Fouled straight back to the screen"); break;
    case 1:
        tell("Swing and a miss");
        tell_cont("no, the umpire says foul ball");
        tell_cont("and the catcher %s couldn't hold on", catcher);
        break;
    case 2:
        tell("Bounding ball");
        tell_cont("wide of third...foul ball");
        break;
    case 3:
        tell("Pop fly behind third base");
        tell_cont("%s and %s are giving chase", player_last_name(fielder_player(5)), player_last_name(fielder_player(6)));
        tell_cont("it's going to be a tough play");
        tell_cont("the %s %s might get there", "shortstop", player_last_name(fielder_player(6)));
        tell_cont("it's out of his reach");
        tell_cont("foul ball");
        break;
    case 4:
        tell("Pop foul on the right side");
        tell_cont("there might be a play");
        tell_cont("%s is chasing it down the line", player_last_name(fielder_player(3)));
        tell_cont("here comes %s", player_last_name(fielder_player(4)));
        tell_cont("no...it lands a few rows back");
        tell_cont("foul ball");
        break;
    case 5:
        tell("A towering pop fly");
        tell_cont("the catcher %s is under it", catcher);
        tell_cont("now he's moving to his left");
        tell_cont("he can't get it");
        tell_cont("foul ball");
        break;
    case 6:
        tell("A high pop fly");
        tell_cont("the catcher %s is giving chase", catcher);
        tell_cont("it's in the seats");
        tell_cont("foul ball");
        break;
    case 7:
        tell("Popped foul and out of play");
        // roll(4) is 0..3, so the age runs from 10 to 13.
        tell_cont("great catch by a %d-year old down there", static_cast<int>(10 + roll(4)));
        tell_cont("and the crowd gives him a nice hand");
        break;
    case 8:
        // 0..7 out of 0..9, so the plain version comes about 80% of the time.
        if (roll(10) < 8) {
            tell("Fouled straight back this way");
            tell_cont("right over our heads");
        } else {
            tell("Fouled straight back this");
            tell_cont("LOOK OUT!");
            tell_cont("sorry, fans");
            tell_cont("that one was too close for comfort");
        }
        break;
    case 9:
        tell("Fouled straight back this way");
        // Season values are years less 1875, so the limit is 112. A 1986 card (111) gets the
        // souvenir line; a 1987 card (112) gets the TV booth, as does a batter without a player or
        // facts record.
        if (batter && batter->facts && batter->facts->season() < kSeason1987) {
            tell_cont("a souvenir for yours truly");
        } else {
            tell_cont("someone in the TV booth");
            tell_cont("made a nice play with a fishing net");
        }
        break;
    case 10:
        tell("Long fly ball");
        if (roll(10) < 5) tell_cont("headed for the right field corner");
        else tell_cont("headed for the left field corner");
        tell_cont("no play on this one");
        tell_cont("the fans scramble for it");
        if (d(10) > 8) {
            // The returned string lives until the end of this statement, long enough for the call;
            // the pointer must not be kept beyond it.
            tell_cont("a fat man in a %s jacket", home_nickname().c_str());
            tell_cont("spilled his 'lemonade' but he made the play");
        }
        break;
    case 11:
        tell("Way inside...");
        tell_cont("wait...it may have hit him");
        tell_cont("apparently not");
        tell_cont("that was close");
        break;
    default:
        tell("Down goes %s", player_last_name(batter));
        tell_cont("a little chin music");
        tell_cont("that was close");
        tell_cont("but no harm done");
        break;
    }
}

// Rewrites a hit that brings in the winning run, so that the batter is not credited with more
// bases than the win needs. Home runs (125) are in neither list and keep their code. When the home
// team leads or trails by two or more, nothing changes.
void apply_walk_off_rule() {
    // Runs of this half are not yet in home_runs and have to be added. Road 5, home 3 and
    // half_runs 2 give 5 - (3 + 2) = 0, a tie.
    int trailing = status->road_runs - (status->home_runs + status->half_runs);
    int code = status->play_code;
    bool single = code == 98 || code == 105 || code == 106 || code == 107 || code == 108 || code == 109 ||
                  code == 111 || code == 130 || code == 131;
    bool extra = code == 114 || code == 115 || code == 116 || code == 118 || code == 119 || code == 120;
    if (trailing == 0) {
        // In a tie the runner on third is the winning run, so any listed hit shrinks to the single
        // 104. This is tested before the runner on second, since with both on base the one from
        // third scores first.
        if (single && runner_on(3)) {
            // The batter-runner of a line single no longer gets caught off first.
            if (code == 111) status->caught_stretching = 0;
            status->play_code = 104;
        } else if (extra && runner_on(3)) {
            status->play_code = 104;
        } else if (extra && runner_on(2)) {
            // With third empty the winning run comes from second. Only an extra-base hit is
            // rewritten, to 117; a single keeps its code and its own play on the runner.
            status->play_code = 117;
        }
    } else if (trailing == 1) {
        // One run behind, both runners must score to win, so second and third have to be occupied.
        if (extra && runner_on(2) && runner_on(3)) status->play_code = 117;
    }
}

// Turns the code of the pitch into its hit and run form by the batter's rating, then tells it
// through narrate_play. The branches that return have told the pitch themselves; falling through
// to narrate_play would tell it a second time. Without a batter or his facts, r stays -1 and the
// cases that depend on the rating keep their code.
void resolve_hit_and_run_play() {
    int r = -1;
    if (current_batter && current_batter->player && current_batter->player->facts)
        r = current_batter->player->facts->hit_and_run();
    switch (status->play_code) {
    case 8:
        if (r == 2) status->play_code = 14;
        break;
    case 50:
    case 55:
        // The runners are moving with the pitch, so a double play can be avoided: rating 1 leaves
        // the grounder 20, rating 2 the grounder 22 on which the runners advance. Other ratings
        // keep the double play.
        if (r == 1) status->play_code = 20;
        else if (r == 2) status->play_code = 22;
        break;
    case 80:
        if (r == 0) {
            call_routine(Routine::narrate_strikeout);
            append_lineup_scoresheet(current_batter, "K|");
            // Tested after the strikeout has been told; with three out the half is over and no
            // runner may be sent.
            if (status->outs < 3) send_runners(-5);
            return;
        }
        if (r == 1 || r == 2) {
            // For ratings 1 and 2 the strikeout shrinks to a single miss: the batter stays up, and
            // only the runners' attempt is played out.
            tell("Swing and a miss");
            status->at_bat_continues = 1;
            send_runners(r == 1 ? -5 : -4);
            return;
        }
        break;
    case 85:
        if (r == 0) {
            tell("It's way outside");
            status->at_bat_continues = 1;
            send_runners(-8);
            return;
        }
        if (r == 1 || r == 2) {
            // Here the better ratings reach the wide pitch: the walk becomes a grounder to the
            // second baseman, fielder 4, with the runners advancing. The fielder must be set too,
            // since code 22 is refused without one.
            status->play_code = 22;
            status->play_fielder = 4;
        }
        break;
    case 86:
        // Unlike 85, code 86 becomes a wide pitch for all three ratings, and the rating only
        // changes the bonus passed for the runners.
        if (r >= 0 && r <= 2) {
            tell("It's way outside");
            status->at_bat_continues = 1;
            send_runners(r == 0 ? -8 : r == 1 ? -5 : -4);
            return;
        }
        break;
    // Each code moves one step only: 104 becomes 105 and is not carried on to 108 by the next
    // case. In the same way a home run cut to 115 below does not go on to 116.
    case 104: status->play_code = 105; break;
    case 105:
    case 106: status->play_code = 108; break;
    case 115: status->play_code = 116; break;
    case 125:
        if (r == 0 || r == 1) status->play_code = 115;
        break;
    case 130:
        // The ball up the middle is handed to the right fielder, position 9, because it is now
        // told as the two-base single 108.
        status->play_fielder = 9;
        status->play_code = 108;
        break;
    default: break;
    }
    // The walk-off rule there sees the rewritten code and may change it again. In a tied ninth
    // with the home team up and a runner on third, 104 becomes 105 here and 104 again there.
    narrate_play();
}

// Books a strikeout that came out of a pitch event: the at bat, the strikeout for both batter and
// pitcher, the scoresheet and the out. It needs a current batter and a pitcher with a player
// record.
void narrate_strike_three() {
    tell_cont("That's strike three");
    book_at_bat();
    STATS* hitting = check_batter_stats(current_batter);
    PSTATS* pitching = check_pitcher_stats(pitcher_now_pitching);
    ++hitting->so();
    ++pitching->so();
    PLAYER* pitcher = pitcher_player();
    // The pitcher's strikeouts are split between left and right-handed batters, and either half
    // may be absent. The sum is taken after the increments above so that this strikeout is in the
    // number told.
    int strikeouts = 0;
    if (pitcher->pstats_vs_left) strikeouts += pitcher->pstats_vs_left->so();
    if (pitcher->pstats_vs_right) strikeouts += pitcher->pstats_vs_right->so();
    tell_cont("strikeout number %d for %s", strikeouts, player_last_name(pitcher));
    append_lineup_scoresheet(current_batter, "#");
    record_out(2);
    tell_tag("[K]");
    // The event came in under code -3; code that reads play_code after this must find a strikeout,
    // 80.
    status->play_code = 80;
    // Undoes the 0 set at the start of narrate_swing_at_ball_four, because a new batter comes up
    // next.
    status->full_batter_intro = 1;
}
