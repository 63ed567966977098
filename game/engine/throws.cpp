// Sending runners, the throw at them and the doubled-off check.

#include "common/records/player.h"
#include "game/engine/throws.h"

#include <cstdint>

#include "common/records/gamestate.h"
#include "game/engine/argument.h"
#include "game/engine/booking.h"
#include "game/engine/decisions.h"
#include "game/engine/die.h"
#include "game/engine/nailchance.h"
#include "game/engine/runners.h"
#include "game/engine/tell.h"

namespace {

// Play code 106 is compared in resolve_advance_throw, where it sends even a lone candidate past
// the automatic throw.
constexpr int kOutfieldSingle = 106;
constexpr int kRelay = 115;
// A throw retires the runner when d(10) is not above his chance, so a chance of 10 cannot miss and
// a chance of 0 cannot hit.
constexpr int kSureOut = 10;


// Both parts matter: a decision left set on an empty base must not count as a runner.
bool going(int base) { return Base[base]->player && Base[base]->advance_decision; }

// What the letter rules say for a runner: M must try, D his manager
// decides, blank he holds; X must try with fewer than two outs, else D.
// Columns: kinds 1, 2, 3, 4, 11, 12, 13.
constexpr int kKinds[7] = {1, 2, 3, 4, 11, 12, 13};
struct LetterRule {
    int base;
    char letter;
    const char* by_kind;
};
constexpr LetterRule kLetterRules[] = {
    {3, 'A', "DMMDDMM"}, {3, 'N', " DMDDDM"}, {3, 'C', "    DDD"},
    {2, 'A', "DMMDD  "}, {2, 'N', " DXDD  "}, {2, 'C', "       "},
    {1, 'A', "DMMD   "}, {1, 'N', " DMD   "}, {1, 'C', "       "},
};

// Looks up the rule by base and instruction letter; a letter without a row stays blank and the
// runner holds. For kind 3 (column 2), a runner on second with 'N' finds "X": with one out he must
// try, with two outs his manager is asked.
void apply_letter_rule(int kind_column, int base) {
    char rule = ' ';
    for (const LetterRule& row : kLetterRules)
        if (row.base == base && row.letter == Base[base]->instruction) rule = row.by_kind[kind_column];
    if (rule == 'X') rule = status->outs < 2 ? 'M' : 'D';
    if (rule == 'M') runner_must_try(base);
    else if (rule == 'D') ask_runner_advance(base);
}

enum class Grounder { plain, lead_held, lead_free };

// Settles the runners from third back to first, because the test for second reads the decision
// just made for third. The forms differ in how letter and force are weighed. The batter is then
// entered as the runner from base 0 and the throw is resolved.
void send_on_grounder(Grounder form, int first, int second, int third, int earned) {
    if (third && runner_on(3)) {
        char letter = static_cast<char>(Base[3]->instruction);
        // The batter is running to first, so the man on third is forced when first and second are
        // both occupied.
        bool forced = runner_on(1) && runner_on(2);
        switch (form) {
        case Grounder::plain:
            if (letter == 'A' || forced) runner_must_try(3);
            else if (letter == 'N') ask_runner_advance(3);
            break;
        case Grounder::lead_held:
            // The force is tested before the letter here, so a forced runner goes without his
            // manager being asked.
            if (forced) runner_must_try(3);
            else if (letter == 'A') ask_runner_advance(3);
            else if (status->outs < 2) tell_cont("he looks the lead runner back");
            break;
        case Grounder::lead_free:
            // The letter comes before the force: a forced runner with 'A' goes free, while one
            // with 'N' must try and can be thrown out.
            if (letter == 'A') runner_takes_base_free(3);
            else if (forced) runner_must_try(3);
            else if (letter == 'N') ask_runner_advance(3);
            else tell_cont("he looks the lead runner back");
            break;
        }
    }
    // The runner on second may not start while third stays occupied by a man who holds.
    if (second && runner_on(2) && (!runner_on(3) || Base[3]->advance_decision)) {
        char letter = static_cast<char>(Base[2]->instruction);
        bool forced = runner_on(1);
        switch (form) {
        case Grounder::plain:
            if (letter == 'A' || forced) runner_must_try(2);
            else if (letter == 'N') ask_runner_advance(2);
            break;
        case Grounder::lead_held:
            // A forced runner cannot be held: the runner from first comes.
            if (forced) runner_must_try(2);
            else if (letter == 'A') ask_runner_advance(2);
            else tell_cont("he looks the runner on second back");
            break;
        case Grounder::lead_free:
            if (letter == 'A' || letter == 'N') runner_takes_base_free(2);
            else if (forced) runner_must_try(2);
            else tell_cont("he looks the runner on second back");
            break;
        }
    }
    if (first && runner_on(1)) runner_must_try(1);
    // The batter counts as a going runner with a chance of 10, so resolve_advance_throw finds at
    // least one candidate after a grounder.
    Base[0]->advance_decision = 1;
    decision->nail_chance[0] = kSureOut;
    resolve_advance_throw(earned);
}

// The putout of a runner thrown out at `target`.
int putout_fielder(int target) { return target == 4 ? 2 : target + 2; }

// Rolls for the runner who left `base`. With a chance of 3, rolls 1 to 3 put him out and 4 to 10
// leave him safe. A safe runner is not moved here: his decision stays set and
// resolve_advance_throw advances him afterwards.
void throw_at(int base) {
    BASE* runner = Base[base];
    int nail = decision->nail_chance[base];
    int target = base + 1;
    if (static_cast<int>(d(10)) > nail) {
        tell_part(TellKind::cont, 0, "%s is ", player_last_name(runner->player));
        tell_highlight("SAFE");
        tell_part(TellKind::nodelay, 1, "%s", "");
        return;
    }
    tell_part(TellKind::cont, 0, "%s is ", player_last_name(runner->player));
    tell_highlight("OUT ");
    tell_part(TellKind::nodelay, 1, "at %s", base_name(target));
    credit_assist(status->play_fielder);
    // On this play code an outfielder's throw passes through a middle infielder, who gets an
    // assist besides the outfielder: 6 for left and center, 4 for right.
    if (status->play_code == kRelay) {
        if (status->play_fielder == 7 || status->play_fielder == 8) credit_assist(6);
        else if (status->play_fielder == 9) credit_assist(4);
    }
    // An out made against a chance below 2 names the runner as argument candidate; the check
    // itself waits until the play has been resolved.
    if (nail < 2) status->argument_candidate = runner->player;
    retire_runner_on_fielders_choice(base, putout_fielder(target));
}

}  // namespace

// The text shows the chance of making it, as 10 minus the nail chance followed by a literal zero:
// a chance of 3 prints "(70%)". A sure out gets the line without a figure, which would otherwise
// read "(00%)".
void runner_must_try(int base) {
    BASE* runner = Base[base];
    int chance = next_base_nail_chance(base);
    if (chance == kSureOut)
        tell_cont("%s must try for %s", player_last_name(runner->player), base_name(base + 1));
    else
        tell_cont("%s must try for %s (%d0%%)", player_last_name(runner->player), base_name(base + 1), 10 - chance);
    runner->advance_decision = 1;
    decision->nail_chance[base] = static_cast<std::uint8_t>(chance);
}

void ask_runner_advance(int base) {
    // The consult call carries no base, so the runner in question has to be stored first.
    decision->advance_base = static_cast<std::uint8_t>(base);
    consult_manager(2);
}

void runner_takes_base_free(int base) {
    BASE* runner = Base[base];
    // The 10 followed by the literal zero prints "(100%)".
    tell_cont("%s must try for %s (%d0%%)", player_last_name(runner->player), base_name(base + 1), 10);
    runner->advance_decision = 1;
    // With a chance of 0 he is no candidate for the throw, yet he still advances because his
    // decision is set.
    decision->nail_chance[base] = 0;
}

void send_runners_on_play(int kind, int first, int second, int third, int earned) {
    int column = -1;
    for (int i = 0; i < 7; ++i)
        if (kKinds[i] == kind) column = i;
    if (column >= 0) {
        // Lead runner first: the two tests below let a trailing runner go when the base ahead is
        // empty or its runner has already decided to leave.
        if (third && runner_on(3)) apply_letter_rule(column, 3);
        if (second && runner_on(2) && (!runner_on(3) || Base[3]->advance_decision)) apply_letter_rule(column, 2);
        if (first && runner_on(1) && (!runner_on(2) || Base[2]->advance_decision)) apply_letter_rule(column, 1);
    }
    resolve_advance_throw(earned);
}

void send_runners_on_ground_ball(int first, int second, int third, int earned) {
    send_on_grounder(Grounder::plain, first, second, third, earned);
}
void send_runners_lead_held(int first, int second, int third, int earned) {
    send_on_grounder(Grounder::lead_held, first, second, third, earned);
}
void send_runners_lead_free(int first, int second, int third, int earned) {
    send_on_grounder(Grounder::lead_free, first, second, third, earned);
}

// Picks a target among the going runners, then plays out the throw and the moves. Decisions and
// nail chances must be stored for the runners beforehand.
void resolve_advance_throw(int earned) {
    status->argument_candidate = nullptr;
    int candidates = 0;
    int lowest = -1;
    for (int base = 3; base >= 0; --base)
        if (going(base) && decision->nail_chance[base] > 0) {
            ++candidates;
            // The loop runs downward, so this ends as the rearmost candidate; it is used when he
            // is the sole one.
            lowest = base;
        }
    if (candidates == 0) {
        // Moving from third downward vacates a base before the next runner arrives on it.
        for (int base = 3; base >= 0; --base)
            if (going(base)) move_runner(base, base + 1, earned);
        return;
    }
    if (candidates == 1 && status->play_code != kOutfieldSingle) {
        narrate_throw(lowest + 1);
        decision->throw_target = static_cast<std::uint8_t>(lowest + 1);
    } else if (going(0) && decision->nail_chance[0] == kSureOut && status->outs == 2) {
        tell_cont("throwing to first base");
        decision->throw_target = 1;
    } else {
        consult_manager(1);
    }
    // The chosen target is the base being run to, so its runner stands one base behind: target 4
    // needs a going runner on third. A target without such a runner becomes 0, meaning no throw.
    int target = decision->throw_target;
    if (target < 1 || target > 4 || !going(target - 1)) target = 0;
    decision->throw_target = static_cast<std::uint8_t>(target);
    status->throw_made = target != 0;
    // With two outs the throw is settled first: a third out ends the play
    // before anyone ahead of it crosses a base (no run on the force).
    bool throw_first = target != 0 && status->outs == 2;
    if (throw_first) throw_at(target - 1);
    // With fewer than two outs the throw comes at its runner's turn, after those ahead have moved.
    // With men on first and third and a throw to second, the man from third is moved home before
    // the roll at the man from first.
    for (int base = 3; base >= 0; --base) {
        if (!throw_first && target == base + 1 && going(base)) throw_at(base);
        // The outs are read again after the throw, so a third out stops the remaining moves.
        if (status->outs < 3 && going(base)) move_runner(base, base + 1, earned);
    }
    if (status->argument_candidate) check_argument();
}

// Here the target is the base a runner must get back to, not the one ahead as in
// resolve_advance_throw. His decision flag means that he is off the base.
void resolve_doubled_off() {
    status->argument_candidate = nullptr;
    int off = 0;
    int lowest = -1;
    // The batter stands on base 0 after the catch: only the runners can be off.
    for (int base = 3; base >= 1; --base) {
        BASE* runner = Base[base];
        if (!runner->player) continue;
        if (runner->instruction == 'A') {
            decision->nail_chance[base] = kSureOut;
        } else if (runner->instruction == 'N') {
            decision->nail_chance[base] =
                static_cast<std::uint8_t>(compute_nail_chance(status->play_code, status->play_fielder, base, base));
        } else {
            // Clearing the flag makes going() reject him if the manager's target names his base.
            runner->advance_decision = 0;
            continue;
        }
        runner->advance_decision = 1;
        ++off;
        lowest = base;
    }
    if (off == 0) return;
    if (off == 1) {
        tell_cont("trying for %s", base_name(lowest));
        decision->throw_target = static_cast<std::uint8_t>(lowest);
    } else {
        consult_manager(1);
    }
    int target = decision->throw_target;
    if (target >= 1 && target <= 3 && going(target)) {
        BASE* runner = Base[target];
        int nail = decision->nail_chance[target];
        if (static_cast<int>(d(10)) > nail) {
            tell_cont("%s is BACK SAFELY", player_last_name(runner->player));
        } else {
            tell_part(TellKind::cont, 0, "%s is ", player_last_name(runner->player));
            tell_highlight("DOUBLED OFF ");
            tell_part(TellKind::nodelay, 1, "%s", base_name(target));
            credit_assist(status->play_fielder);
            // The usual baseman covers, except that when the second baseman made the play at
            // second the shortstop takes the throw.
            int covering = status->play_fielder == 4 && target == 2 ? 6 : target + 2;
            if (nail < 2) status->argument_candidate = runner->player;
            retire_runner(target, covering);
        }
    }
    if (status->argument_candidate) check_argument();
}

void narrate_runners_return() {
    if (status->outs >= 3) return;
    // With second empty, the one runner is taken to be on first and is named from there.
    if (runner_on(2)) {
        tell_cont("the runners return to first and second");
        return;
    }
    const char* runner = player_last_name(Base[1]->player);
    if (roll(3) < 2) tell_cont("%s returns to first", runner);
    else tell_cont("%s has to retreat to first", runner);
}

void credit_assist(int position) {
    // Out-of-range positions are ignored, which keeps both arrays below within bounds.
    if (position < 1 || position > 9) return;
    LINEUP* slot = fielders[position];
    if (slot && slot->player && slot->player->fstats) ++slot->player->fstats->a();
    // Set even when the fielder has no player or fstats block to credit.
    status->handled[position] = 1;
}
