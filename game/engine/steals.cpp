// Stolen bases: the jump and success chances from the steal tables, the
// steal order (who goes, with his jump), the human's question, the hit
// and run's runners and the catcher's throw.

#include "game/engine/steals.h"

#include <algorithm>
#include <cstdint>

#include "common/dialog/prompts.h"
#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "common/records/options.h"
#include "common/records/player.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/decisions.h"
#include "game/engine/die.h"
#include "game/engine/hitlines.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "game/engine/tell.h"
#include "game/engine/words.h"

namespace {

// Settles steals in two steps that meet in Base[].steal and the chances kept in decision.
// attempt_steals or send_runners_on_hit_and_run marks the runners who go and stores each one's
// success chance; resolve_steal_throws then uses up the marks, picks the base thrown to, rolls
// against the stored chance, moves the runners and books the result. attempt_steals stops at the
// marks, so the throw needs its own call, while the hit and run goes straight on to it. Runners
// are marked and moved from the lead runner back, since a trailing runner may go only if the base
// ahead is empty or being left.
constexpr int kStealHome = 14;
constexpr int kSteal = 140;
constexpr int kCaughtStealing = 141;
constexpr int kWildPitch = 8;
constexpr int kError = 90;
// Jump chance of a runner trailing one who already goes: a d(100) roll cannot exceed 101, so he is
// sure of his jump.
constexpr int kMustGo = 101;
constexpr std::uint8_t kHoldingRunner = 4;  // the positioning bit of the first baseman holding the runner
constexpr int kWildThrowDie = 10;

// The question's window lies over the play window.
constexpr int kAskX = 20, kAskY = 12, kAskWidth = 40, kAskRows = 3;

// The jump chance in percent: row hold + 10, column the runner's goes.
constexpr std::uint8_t kGoTable[21][31] = {
    {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 14, 23, 33, 43, 52, 62, 71, 81, 90, 90},
    {0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11, 12, 13, 14, 14, 14, 23, 33, 42, 52, 62, 71, 81, 90, 90, 90},
    {0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 23, 23, 23, 32, 42, 52, 62, 71, 81, 90, 90, 92, 92},
    {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 18, 19, 21, 23, 25, 26, 28, 30, 32, 32, 32, 41, 51, 61, 71, 81, 90, 90, 92, 93, 93},
    {0, 2, 5, 7, 9, 11, 14, 16, 18, 20, 23, 25, 27, 29, 32, 34, 36, 38, 41, 41, 41, 51, 60, 71, 81, 90, 90, 92, 93, 94, 94},
    {0, 3, 6, 8, 11, 14, 17, 19, 22, 25, 28, 30, 33, 36, 39, 41, 44, 47, 50, 50, 50, 60, 70, 80, 90, 90, 92, 93, 94, 95, 95},
    {0, 3, 7, 10, 13, 16, 20, 23, 26, 29, 33, 36, 39, 42, 46, 49, 52, 55, 59, 59, 59, 69, 79, 89, 90, 92, 93, 94, 95, 95, 95},
    {0, 4, 8, 11, 15, 19, 23, 26, 30, 34, 38, 41, 45, 49, 53, 56, 60, 64, 68, 68, 68, 78, 88, 90, 92, 93, 94, 95, 95, 95, 95},
    {0, 4, 9, 13, 17, 21, 26, 30, 34, 38, 43, 47, 51, 55, 60, 64, 68, 72, 77, 77, 77, 87, 90, 92, 93, 94, 95, 95, 95, 95, 95},
    {0, 5, 10, 14, 19, 24, 29, 33, 38, 43, 48, 52, 57, 62, 67, 71, 76, 81, 86, 86, 86, 90, 92, 93, 94, 95, 95, 95, 95, 95, 95},
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 90, 90, 92, 93, 94, 95, 95, 95, 95, 95, 95, 95},
    {1, 5, 11, 16, 21, 26, 32, 37, 42, 47, 53, 58, 63, 68, 74, 79, 84, 86, 87, 91, 92, 93, 94, 95, 95, 95, 95, 95, 95, 95, 95},
    {2, 6, 12, 17, 23, 29, 35, 40, 46, 52, 58, 63, 69, 75, 81, 86, 87, 87, 91, 92, 93, 94, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {3, 6, 13, 19, 25, 31, 38, 44, 50, 56, 63, 69, 75, 81, 88, 88, 88, 88, 92, 93, 94, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {4, 7, 14, 20, 27, 34, 41, 47, 54, 61, 68, 74, 81, 88, 89, 89, 89, 89, 93, 94, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {5, 7, 15, 22, 29, 36, 44, 51, 58, 65, 73, 80, 87, 90, 90, 90, 90, 90, 94, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {6, 8, 16, 23, 31, 39, 47, 54, 62, 70, 78, 85, 91, 91, 91, 91, 91, 91, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {7, 8, 17, 25, 33, 41, 50, 58, 66, 74, 83, 91, 92, 92, 92, 92, 92, 92, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {8, 9, 18, 26, 35, 44, 53, 61, 70, 79, 88, 93, 93, 93, 93, 93, 93, 93, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {9, 9, 19, 28, 37, 46, 56, 65, 74, 83, 93, 94, 94, 94, 94, 94, 94, 94, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
    {10, 10, 20, 29, 39, 49, 59, 68, 78, 88, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95},
};

// The success chance in percent: row arm + 5, column steals - 12.
constexpr std::uint8_t kStealTable[11][10] = {
    {44, 47, 51, 55, 58, 62, 66, 69, 69, 69},
    {48, 52, 56, 60, 64, 68, 72, 76, 76, 76},
    {52, 56, 60, 65, 69, 73, 77, 82, 82, 82},
    {55, 60, 64, 69, 74, 78, 83, 87, 87, 87},
    {58, 62, 67, 72, 77, 82, 86, 91, 91, 91},
    {60, 65, 70, 75, 80, 85, 90, 95, 95, 95},
    {62, 68, 73, 78, 83, 88, 94, 95, 95, 95},
    {65, 70, 76, 81, 86, 92, 95, 95, 95, 95},
    {69, 75, 81, 86, 92, 95, 95, 95, 95, 95},
    {72, 77, 83, 88, 92, 95, 95, 95, 96, 97},
    {75, 79, 85, 90, 93, 95, 96, 97, 98, 99},
};

PLAYER* pitcher() { return pitcher_now_pitching ? pitcher_now_pitching->player : nullptr; }
PLAYER* catcher() { return fielder_player(kCatcher); }
PLAYER* runner(int base) { return Base[base]->player; }
const char* runner_name(int base) { return player_last_name(runner(base)); }
bool going(int base) { return Base[base]->player && Base[base]->steal; }
// attempt_steals clears on_base_flag when a runner misses his jump, which rules him out here for
// as long as the flag stays 0.
bool may_steal(int base) { return Base[base]->player && Base[base]->player->on_base_flag; }

// Null when nobody plays the position. The ratings read through it then count as 0, and an absent
// first baseman counts as not holding the runner, which adds 20 to both chances for second.
const DEFENSE* rating(int position) {
    PLAYER* fielder = fielder_player(position);
    return fielder ? fielder->defense(position) : nullptr;
}

bool first_baseman_holding() {
    const DEFENSE* block = rating(kFirstBase);
    return block && (block->positioning() & kHoldingRunner) != 0;
}

int range_rating(int position) { return rating(position) ? rating(position)->range() : 0; }
int catcher_arm() { return rating(kCatcher) ? rating(kCatcher)->arm() : 0; }
int catcher_error_rating() { return rating(kCatcher) ? rating(kCatcher)->error_rating() : 0; }

// The batter hits from the left side: a left-handed batter, or a switch
// hitter facing a right-handed pitcher.
bool batter_left_side() {
    PLAYER* batter = current_batter ? current_batter->player : nullptr;
    // A batter without facts counts as 0 and so as right-handed.
    int bats = batter && batter->facts ? batter->facts->bats() : 0;
    PLAYER* thrower = pitcher();
    // An unknown pitcher counts as right-handed, which puts a switch hitter on the left side.
    bool lefty_pitching = thrower && thrower->facts && thrower->facts->throws() == 1;
    return bats == 1 || (bats == 2 && !lefty_pitching);
}

// The base must be occupied: only missing facts are caught here, not a missing runner.
int goes_of(int base) { return runner(base)->facts ? runner(base)->facts->goes() : 0; }
int steals_of(int base) { return runner(base)->facts ? runner(base)->facts->steals() : 0; }
int pitcher_hold() { return pitcher() && pitcher()->facts ? pitcher()->facts->hold() : 0; }

// The helpers take the base the runner stands on, the compute functions the base he tries for,
// hence base + 1.
int go_chance_of(int base) { return compute_go_chance(goes_of(base), steals_of(base), pitcher_hold(), base + 1); }
int steal_chance_of(int base) { return compute_steal_chance(steals_of(base), catcher_arm(), base + 1); }

// Both arrays start at 0 for the runner on first. The values fit a byte: the jump chance peaks at
// 95 + 20 = 115, the success chance at 95.
void store_chances(int base, int go, int success) {
    decision->steal_chance[base - 1] = static_cast<std::uint8_t>(go);
    decision->steal_rating[base - 1] = static_cast<std::uint8_t>(success);
}

// The chances must be stored before this call, because ask_steal shows them. A yes comes back as
// Base[base]->steal, which the callers read through going().
void ask_about(int base) {
    decision->advance_base = static_cast<std::uint8_t>(base);
    consult_manager(3);
}

void send(int base) { Base[base]->steal = 1; }

// The runner on second gets no jump.
void narrate_held_lead() {
    // The fielder behind the runner follows the batter's side, the second baseman for a right-side
    // batter and the shortstop for a left-side one, the same split runner_out uses for the putout
    // at second.
    if (!batter_left_side()) {
        say("%s sneaks in behind the runner", player_last_name(fielder_player(kSecondBase)));
        say("%s dives back to the bag", runner_name(2));
        say("as %s fakes a throw", player_last_name(pitcher()));
        say("%s takes a smaller lead", runner_name(2));
    } else {
        say("%s sneaks in behind the runner", player_last_name(fielder_player(kShortstop)));
        say("%s can't get a good lead", runner_name(2));
    }
}

// Expects someone on base: with third and second empty, the last branch takes the runner on first
// for granted. attempt_steals makes sure of it by returning early when nobody may steal.
void narrate_nobody_goes() {
    const char* pitcher_name = player_last_name(pitcher());
    if (runner(3)) {
        say("%s takes a long look at %s on third", pitcher_name, runner_name(3));
        say("he steps off the rubber");
    } else if (runner(2)) {
        say("%s bluffs a throw to second", pitcher_name);
        say("%s dives back to the bag", runner_name(2));
    } else {
        say("%s throws to first", pitcher_name);
        say("%s is back safely", runner_name(1));
    }
}

// Attempts (and with `stolen` steals) of the base `target` 2..4.
void book_attempt(STATS* stats, int target, bool stolen) {
    if (!stats) return;
    switch (target) {
    case 2:
        ++stats->sba2();
        if (stolen) ++stats->sb2();
        break;
    case 3:
        ++stats->sba3();
        if (stolen) ++stats->sb3();
        break;
    default:
        ++stats->sbah();
        if (stolen) ++stats->sbh();
        break;
    }
}

FSTATS* catcher_block() { return catcher() ? catcher()->fstats : nullptr; }

// A steal against the battery: the catcher's and the pitcher's attempts
// against.
void book_attempt_against() {
    // The catcher's line is skipped when he has no fielding block; the pitcher is charged either
    // way.
    if (FSTATS* block = catcher_block()) ++block->sba();
    ++check_pitcher_stats(pitcher_now_pitching)->sba();
}

// A stolen base: the runner's steals and attempts, the battery's attempts
// against, "sb" on his sheet.
void credit_steal(PLAYER* player, int target) {
    // sb() is the total over all bases; book_attempt adds the attempt and the steal for the one
    // base.
    if (player->stats) ++player->stats->sb();
    book_attempt(player->stats, target, true);
    book_attempt_against();
}

// Books the caught stealing for runner, catcher and pitcher before retire_runner takes him off.
// The player is fetched once at the top, so every line is booked to the same man.
void runner_out(int base, int target) {
    PLAYER* player = runner(base);
    status->play_code = kCaughtStealing;
    tell_part(TellKind::cont, 0, "...%s is ", player_last_name(player));
    tell_highlight("OUT ");
    tell_part(TellKind::nodelay, 1, "at %s", base_name(target));
    if (player->stats) ++player->stats->cs();
    FSTATS* block = catcher_block();
    if (block) {
        ++block->sba();
        ++block->cs();
        // The assist is for the throw to another fielder. On a play at home the catcher makes the
        // putout himself, so the last branch below takes it back.
        ++block->a();
    }
    status->handled[kCatcher] = 1;
    PSTATS* against = check_pitcher_stats(pitcher_now_pitching);
    ++against->sba();
    ++against->cs();
    int putout = kCatcher;
    // The shortstop covers second with a left-side batter, the second baseman otherwise.
    if (target == 2) putout = batter_left_side() ? kShortstop : kSecondBase;
    else if (target == 3) putout = kThirdBase;
    else if (block) --block->a();
    book_attempt(player->stats, target, false);
    retire_runner(base, putout);
}

void runner_safe(int base, int target) {
    // Kept in a local because the sheet is written after move_runner, when this base need no
    // longer hold him.
    PLAYER* player = runner(base);
    status->play_code = kSteal;
    tell_part(TellKind::cont, 0, "...%s is ", player_last_name(player));
    tell_highlight("SAFE ");
    tell_part(TellKind::nodelay, 1, "at %s", base_name(target));
    credit_steal(player, target);
    move_runner(base, target, 1);
    append_player_scoresheet(player, "sb");
}

// The fielding side's choice of the runner to throw at: each going runner
// is offered as trying for his next base.
int choose_steal_target() {
    // Must run while the steal marks are still set: the same going() test picks the runners to
    // flag here and to unflag after the choice. nail_chance is indexed by the base itself, unlike
    // steal_chance and steal_rating, which use base - 1.
    for (int base = 1; base <= 3; ++base)
        if (going(base)) {
            Base[base]->advance_decision = 1;
            decision->nail_chance[base] = 0;
        }
    consult_manager(1);
    for (int base = 1; base <= 3; ++base)
        if (going(base)) Base[base]->advance_decision = 0;
    return decision->throw_target;
}

// Charges the error to the catcher, his team and the half inning, and replaces the play code left
// by the steal with kError.
void book_catcher_error() {
    if (FSTATS* block = catcher_block()) ++block->e();
    ++status->fatigue_count;
    if (fielding_team_totals) ++fielding_team_totals->e();
    status->scoring_decision = kCatcher;
    ++status->half_errors;
    status->scoring_decision_pending = 1;
    status->play_code = kError;
    status->play_fielder = kCatcher;
}

// A throw whose die was low gets away.
void wild_throw(int target) {
    if (target == 4) {
        // The runner from third has already scored, so with nobody else on there is no one to move
        // and no wild pitch is charged.
        if (bases_empty()) return;
        tell_cont("the throw gets away from %s", player_last_name(catcher()));
        // A throw lost at home goes down as the pitcher's wild pitch, while one lost at second or
        // third is the catcher's error.
        advance_runners_one_base(1);
        status->scoring_decision_pending = 1;
        status->play_code = kWildPitch;
        ++check_pitcher_stats(pitcher_now_pitching)->wp();
        return;
    }
    // A second roll decides: with an error rating of 15, a roll of 1 to 15 ends the matter and 16
    // to 20 lets the throw sail.
    if (static_cast<int>(d(20)) <= catcher_error_rating()) return;
    tell_cont("%s's throw sails into the outfield", player_last_name(catcher()));
    advance_runners_one_base(0);
    book_catcher_error();
}

}  // namespace

int compute_go_chance(int goes, int steals, int hold, int base) {
    // The clamps keep the index inside the table: hold 10 is the last row, 20, and goes 30 the
    // last column.
    hold = std::clamp(hold, -10, 10);
    goes = std::clamp(goes, 0, 30);
    int c = kGoTable[hold + 10][goes];
    // Halved before the bonus for second, so that bonus counts in full. Hold 0 and goes 10 give
    // 50; with the sum above 5 that is 25, and an unheld runner on first ends at 45.
    if (status->start_lead + status->half_runs > 5) c /= 2;
    if (base == 2 && !first_baseman_holding()) c += 20;
    if (base == 3) {
        // For third, a low rating in either goes or steals caps the chance at 5. Otherwise a range
        // above 7 at second or short takes off 10, which can push it below zero: hold -10 and goes
        // 4 give 1 - 10 = -9, returned as 0.
        if (goes < 4 || steals < 16) c = std::min(c, 5);
        else if (range_rating(kSecondBase) > 7 || range_rating(kShortstop) > 7) c -= 10;
    }
    // attempt_steals reads 0 as "does not go", so a steals rating of 0 rules a runner out unless
    // he trails one who goes.
    if (c < 0 || steals == 0) return 0;
    return c;
}

int compute_steal_chance(int steals, int arm, int base) {
    steals = std::clamp(steals, 0, 21);
    arm = std::clamp(arm, -5, 5);
    if (steals == 0) return 0;
    // Steals ratings of 12 and below share the first column, and 21 reaches the last.
    int s = kStealTable[arm + 5][std::max(steals - 12, 0)];
    if (current_flags && current_flags->grass()) s -= 3;
    if (current_flags && current_flags->turf()) s += 4;
    bool left = batter_left_side();
    // Steals 17 against arm 0 gives 85. On grass, with a right-side batter and the runner held,
    // second comes to 85 - 3 - 5 = 77 and home to 85 - 3 - 50 = 32.
    if (base == 2) {
        s += left ? 5 : -5;
        if (!first_baseman_holding()) s += 20;
    } else if (base == 3) {
        if (left) s -= 15;
    } else if (base == 4) {
        s -= left ? 60 : 50;
    }
    // Even the worst case keeps 15 percent and the best stops at 95; only the early return above
    // gives 0.
    return std::clamp(s, 15, 95);
}

void attempt_steals(int ask, int code) {
    start_play_lines();
    if (!may_steal(1) && !may_steal(2) && !may_steal(3)) {
        say("There are no runners who may steal");
        return;
    }
    // Old marks must go first, since going() is used below to tell whether the runner ahead has
    // been sent.
    for (int base = 1; base <= 3; ++base) Base[base]->steal = 0;
    bool candidate = false;

    if (may_steal(3)) {
        int g = go_chance_of(3);
        if (g > 0) {
            candidate = true;
            store_chances(3, g, steal_chance_of(3));
            // Code 14 sends him; any other nonzero code leaves him on third, though he still
            // counts as a candidate. With no code he is asked about if ask is set, or if first is
            // occupied and second open, and is sent otherwise. The code is looked at for this
            // runner only.
            if (code == kStealHome) send(3);
            else if (code != 0) {
            } else if (ask || (runner(1) && !runner(2))) ask_about(3);
            else send(3);
        }
    }
    if (may_steal(2) && (!runner(3) || going(3))) {
        // With the runner on third going, this one needs no rating of his own to go, though with
        // ask set he can still be kept back.
        int g = going(3) ? kMustGo : go_chance_of(2);
        if (g > 0) {
            candidate = true;
            store_chances(2, g, steal_chance_of(2));
            if (ask) ask_about(2);
            else send(2);
        } else {
            narrate_held_lead();
        }
    }
    if (may_steal(1) && (!runner(2) || going(2))) {
        int g = going(2) || going(3) ? kMustGo : go_chance_of(1);
        if (g > 0) {
            candidate = true;
            store_chances(1, g, steal_chance_of(1));
            if (ask) ask_about(1);
            else send(1);
        }
    }

    static const char* const kStealing[] = {"", "...he's stealing second", "...he's stealing third",
                                            "...he's stealing home"};
    // Third comes first so that a lead runner who misses his jump holds those behind him. With men
    // on first and second both sent, a failed roll at second also keeps the man on first, even
    // with his chance of 101.
    for (int base = 3; base >= 1; --base) {
        if (!going(base)) continue;
        // A runner may not run into the base of one who stays.
        if (base < 3 && runner(base + 1) && !Base[base + 1]->steal) {
            Base[base]->steal = 0;
            continue;
        }
        if (base == 3) say("%s has the green light at third", runner_name(base));
        else if (base == 2) say("%s has the green light", runner_name(base));
        else say("...%s has the green light", runner_name(base));
        // A chance of 45 fails on rolls of 46 to 100.
        if (static_cast<int>(d(100)) > decision->steal_chance[base - 1]) {
            narrate_no_jump();
            Base[base]->steal = 0;
            runner(base)->on_base_flag = 0;
        } else {
            say("%s", kStealing[base]);
        }
    }

    // Both lines can appear: the first when no runner had any chance, the second whenever nobody
    // ends up going, such as after a no from the human or a missed jump.
    if (!candidate) say("There is no one on base who may steal");
    if (!going(1) && !going(2) && !going(3)) narrate_nobody_goes();
}

void attempt_steals_asking() { attempt_steals(1, 0); }
void attempt_steals_all() { attempt_steals(0, 0); }

// Only a yes writes the mark; a no leaves the 0 that attempt_steals set beforehand. A base outside
// 1 to 3 or an empty one is ignored.
void ask_steal() {
    int base = decision->advance_base;
    if (base < 1 || base > 3 || !runner(base)) return;
    WINDOW* box = open_window(kAskX, kAskY, kAskWidth, kAskRows, 1);
    print_window(1, "%s on %s", runner_name(base), base_name(base));
    print_window(1, "Goes: %d%%  Steals: %d%%", decision->steal_chance[base - 1], decision->steal_rating[base - 1]);
    print_window(0, "%s", "Attempt to steal? ");
    if (read_yes_no(1)) Base[base]->steal = 1;
    close_window(box);
}

void narrate_no_jump() {
    const char* name = player_last_name(pitcher());
    switch (roll(5)) {
    case 0: say("but he can't get a jump off %s", name); break;
    case 1: say("but he can't figure out %s", name); break;
    case 2: say("but %s has him leaning back toward the base", name); break;
    case 3: say("but %s is keeping him too close", name); break;
    default: say("but he's having trouble reading %s", name); break;
    }
}

// There is no jump roll and no look at on_base_flag, and a runner on third is not sent. Second is
// settled before first, whose runner may depend on it.
void send_runners_on_hit_and_run(int bonus) {
    for (int base = 1; base <= 3; ++base) Base[base]->steal = 0;
    for (int base = 2; base >= 1; --base) {
        // Second only ahead of an empty third; first only when second is
        // empty or its runner goes.
        bool sent = base == 2 ? runner(2) && !runner(3) : runner(1) && (!runner(2) || going(2));
        if (!sent) continue;
        send(base);
        int chance = steal_chance_of(base);
        // A runner with goes under 3 loses 65 and gets no bonus. From a chance of 80, a bonus of 4
        // gives 100, which no d(100) roll beats, while the slow runner drops to 15.
        int success = goes_of(base) < 3 ? chance - 65 : bonus * 5 + chance;
        decision->steal_rating[base - 1] = static_cast<std::uint8_t>(std::clamp(success, 15, 255));
    }
    resolve_steal_throws();
}

void resolve_steal_throws() {
    int count = 0;
    for (int base = 1; base <= 3; ++base)
        if (going(base)) ++count;
    if (count == 0) return;
    status->play_code = kSteal;
    status->new_batter = 1;

    int target;
    // A runner going home draws the throw. A lone runner with third empty is thrown at on his own
    // next base; with several going, or someone staying on third, the fielding side chooses.
    if (going(3)) target = 4;
    else if (count == 1 && !runner(3)) target = going(1) ? 2 : 3;
    else target = choose_steal_target();
    decision->throw_target = static_cast<std::uint8_t>(target);
    status->rbi_allowed = 0;

    bool thrown = false;
    bool thrown_out = false;
    int die = 0;
    // Runners not thrown at, by starting base. They are remembered before the move because their
    // booking waits for the outcome of the throw. Slot 3 stays empty, since a runner leaving third
    // is always the target.
    PLAYER* unopposed[4] = {};
    // Lead runner first, so each base is vacated before the next runner moves up to it.
    for (int base = 3; base >= 1; --base) {
        if (!going(base)) continue;
        Base[base]->steal = 0;
        if (base + 1 == target) {
            thrown = true;
            tell_cont("here's the throw...");
            die = static_cast<int>(d(100));
            // Out when the roll beats the rating: at 77, rolls of 78 to 100.
            if (die > decision->steal_rating[base - 1]) {
                thrown_out = true;
                runner_out(base, target);
            } else {
                runner_safe(base, target);
            }
        } else {
            unopposed[base] = runner(base);
            move_runner(base, base + 1, 1);
        }
    }

    // After a third out the other runners' advances are not booked at all.
    if (status->outs < 3) {
        for (int base = 1; base <= 2; ++base) {
            if (!unopposed[base]) continue;
            // With one runner thrown out, the others' advances count as no steal; if all are safe,
            // each gets a full steal, and the battery is charged an attempt for each.
            if (thrown_out) {
                append_player_scoresheet(unopposed[base], "cs");
            } else {
                status->play_code = kSteal;
                credit_steal(unopposed[base], base + 1);
                append_player_scoresheet(unopposed[base], "sb");
            }
        }
    }

    // Comes last so that the error or wild pitch code is not overwritten by the steal code above.
    // The thrown test is needed because die is still 0, which would pass as a low roll, when no
    // throw was made. Any rating of 15 or more makes a roll this low a safe runner first.
    if (thrown && die <= kWildThrowDie && status->outs < 3) wild_throw(target);
}
