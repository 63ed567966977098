// Throw and advance decisions: the computer manager's answers, the human's
// screens and the default throw.

#include "common/records/player.h"
#include "game/engine/decisions.h"

#include <cstdint>
#include <cstdio>

#include "common/dialog/help.h"
#include "common/dialog/prompts.h"
#include "common/input/keys.h"
#include "common/records/gamestate.h"
#include "common/screen/window.h"
#include "game/engine/manager_iface.h"
#include "game/engine/context.h"
#include "game/engine/fatal.h"
#include "game/engine/nailchance.h"
#include "game/engine/runners.h"
#include "game/engine/tell.h"
#include "platform/console.h"

namespace {

constexpr const char* kModule = "GXENGINE";
constexpr int kLineDrive = 18;
constexpr int kGroundBall = 20;
constexpr int kOutfieldSingle = 106;
constexpr int kRelay = 115;
constexpr int kSteal = 140;
// Nail chances count in tenths from 0 to 10, so 10 is a certain out.
constexpr int kSureOut = 10;
constexpr std::uint8_t kReverse = 0x70;

// The windows lie over the field of the game screen.
constexpr int kAdviceX = 21, kAdviceY = 11, kAdviceWidth = 38;
constexpr int kThrowX = 9, kThrowY = 9, kThrowWidth = 64, kThrowRows = 7;
constexpr int kAskX = 16, kAskY = 11, kAskWidth = 48;


// The flag counts only with a player on the base; one left on an empty base is ignored.
bool going(int base) { return Base[base]->player && Base[base]->advance_decision; }

// The base a throw at the runner on `base` goes to: the next one, or his
// own on a line drive (to double him off).
int throw_base_for(int base) { return status->play_code == kLineDrive ? base : base + 1; }

// The lead runner who tries, with the chance `only` when it is 0..10;
// -1 when there is none.
int lead_runner_trying(int only = -1) {
    // Searching from third down makes the runner nearest home win when several try.
    for (int base = 3; base >= 0; --base)
        if (going(base) && (only < 0 || decision->nail_chance[base] == only)) return base;
    return -1;
}

// A small window with the computer's advice; the manager presses Enter.
void show_advice(const char* text) {
    WINDOW* box = open_window(kAdviceX, kAdviceY, kAdviceWidth, 1, 1);
    print_window(0, "%s", text);
    wait_for_enter();
    close_window(box);
}

}  // namespace

void prompt_human(const char* text) {
    if (screen_output) {
        std::uint8_t saved = platform::con_attribute();
        platform::con_set_attribute(kReverse);
        print_window(0, "%s", text);
        platform::con_set_attribute(saved);
        print_window(1, "%s", "");
    }
    // Read even when screen_output is off, so a prompt takes one key either way.
    read_key(0);
}

namespace {

// The runner a row of the throw screen concerns: on base row - 1, or on a
// line drive on base row; -1 for none.
int runner_of_row(int row) {
    // On a line drive row 2 is the runner on second, who can be doubled off there; on other plays
    // it is the runner on first, heading for second. The range test below drops what falls
    // outside: row 4 on a line drive gives base 4, row 0 on another play gives base -1.
    int base = status->play_code == kLineDrive ? row : row - 1;
    return base >= 0 && base <= 3 && Base[base]->player ? base : -1;
}

bool row_tries(int row) {
    int base = runner_of_row(row);
    return base >= 0 && (Base[base]->advance_decision || Base[base]->steal);
}

// The labels follow what choose_throw does with target 0. A steal ends there, code 106 gets no
// throw unless some runner is a sure out, and other codes get a default base.
const char* row_zero_label() {
    if (status->play_code == kOutfieldSingle) return "the cutoff man";
    if (status->play_code == kSteal) return "no play";
    return "best play";
}

void draw_throw_row(int row) {
    move_cursor(1, row + 1);
    if (row == 0) {
        print_window(0, "%-15.15s         ", row_zero_label());
        print_window(0, "%s", "  [Highlight target base and hit return]");
        return;
    }
    int base = runner_of_row(row);
    // The row stays blank without a runner, and also when he neither steals nor tries.
    if (base < 0) return;
    BASE* runner = Base[base];
    if (runner->steal) {
        // steal_rating starts with the runner on first, so base 1 reads entry 0. It is the
        // runner's chance in percent, and the screen shows the fielders' side of it: a rating of
        // 65 prints as 35%.
        int rating = base >= 1 ? decision->steal_rating[base - 1] : 0;
        print_window(0, "%-15.15s  %-15.15s  Chance to gun down: %d%%", base_name(row), player_last_name(runner->player),
                     100 - rating);
    } else if (runner->advance_decision) {
        // The literal 0 after %d turns tenths into percent: a chance of 7 prints as 70%.
        print_window(0, "%-15.15s  %-15.15s  Chance to nail: %d0%%", base_name(row), player_last_name(runner->player),
                     decision->nail_chance[base]);
    }
}

// The bar is just the row drawn again in high video, so the row must be drawn with `on` false
// before the bar moves elsewhere.
void draw_bar(int row, bool on) {
    if (on) platform::con_high_video();
    draw_throw_row(row);
    if (on) platform::con_low_video();
}

int step_row(int row, int direction) {
    // Adding 5 keeps the remainder from going negative: up from row 0 is (0 - 1 + 5) % 5 = 4. Row
    // 0 is accepted whatever the runners do, so the loop ends even when nobody tries.
    do row = (row + direction + 5) % 5;
    while (row != 0 && !row_tries(row));
    return row;
}

void draw_throw_screen() {
    for (int row = 0; row <= 4; ++row) draw_throw_row(row);
    move_cursor(1, 6);
    bool second_runs = Base[2]->player && Base[2]->instruction != 'C';
    if (status->play_code == kOutfieldSingle && second_runs)
        print_window(0, "%s", "A throw allows the batter to move to second");
    else
        print_window(0, "%47s", "");
    move_cursor(1, 7);
    // Runs of the current half and play are not yet in the team totals, so they are added to the
    // side at bat. With road_runs 3, half_runs 1 and play_runs 1 in the top half, the road team
    // shows 5.
    int batting_runs = status->half_runs + status->play_runs;
    bool road_bats = status->half == kHalfTop;
    print_window(0, "%-3.3s:%2d %-3.3s:%2d Inn:%2d", road_team_abbreviation ? road_team_abbreviation : "",
                 status->road_runs + (road_bats ? batting_runs : 0),
                 home_team_abbreviation ? home_team_abbreviation : "",
                 status->home_runs + (road_bats ? 0 : batting_runs), status->inning);
}

}  // namespace

void narrate_throw(int target) {
    if (status->play_code == kRelay) tell_cont("the relay to %s", base_name(target));
    else tell_cont("throwing to %s", base_name(target));
}

void consult_manager(int kind) {
    switch (kind) {
    case 1: choose_throw(); break;
    case 2: decide_advance(); break;
    default: engine_fatal("ask_steal != NULL", kModule, __LINE__);
    }
}

// Settles throw_target in stages. With nobody trying it is 0; a sure out on the chosen runner is
// taken without asking; otherwise the computer or the human answers, and an answer of 0 falls
// through to the default throw at the end.
void choose_throw() {
    // With two out a sure out on any runner ends the half, so it goes before the lead runner. If
    // the runner from second tries at chance 4 and the one from first at 10, the throw goes to
    // second base.
    int lead = status->outs == 2 ? lead_runner_trying(kSureOut) : -1;
    if (lead < 0) lead = lead_runner_trying();
    if (lead < 0) {
        decision->throw_target = 0;
        return;
    }
    if (decision->nail_chance[lead] == kSureOut) {
        decision->throw_target = static_cast<std::uint8_t>(throw_base_for(lead));
        narrate_throw(decision->throw_target);
        return;
    }
    // Only the full computer mode skips the screen; mode 1 also goes to ask_throw_target, which
    // shows the advice first.
    int target = decision->fielding_mode == kComputerManages ? am_choose_throw() : ask_throw_target();
    if (target < 0 || target > 4) target = 0;
    decision->throw_target = static_cast<std::uint8_t>(target);
    if (target != 0) {
        narrate_throw(target);
        return;
    }
    // On a steal 0 is a real answer: the target stays 0 and no throw is told.
    if (status->play_code == kSteal) return;
    // The lead runner is no sure out at this point, but one behind him may be, and he is the
    // better default. Without one, code 106 ends with no throw, while other codes throw at the
    // lead runner whatever his chance.
    int hopeless = lead_runner_trying(kSureOut);
    if (hopeless >= 0) {
        decision->throw_target = static_cast<std::uint8_t>(throw_base_for(hopeless));
    } else if (status->play_code == kOutfieldSingle) {
        tell_cont("no play...");
        return;
    } else {
        decision->throw_target = static_cast<std::uint8_t>(throw_base_for(lead));
    }
    narrate_throw(decision->throw_target);
}

// Shows the advice or a prompt, then runs the bar over row 0 and the rows whose runner tries.
// Enter takes the row under the bar; Esc and F10 take row 0.
int ask_throw_target() {
    if (decision->fielding_mode == 1) {
        int advice = am_choose_throw();
        char text[64];
        if (advice >= 1 && advice <= 4)
            std::snprintf(text, sizeof text, "Recommend: Throw for %s", base_name(advice));
        else
            std::snprintf(text, sizeof text, "%s",
                          status->play_code == kGroundBall ? "Recommend: Sure out" : "Recommend: Don't throw");
        show_advice(text);
    } else {
        prompt_human("[Hit <ENTER> for a defensive decision]");
    }
    WINDOW* screen = open_window(kThrowX, kThrowY, kThrowWidth, kThrowRows, 1);
    // The flag outlives this screen: from here on lead_runner_trying counts the stealing runners
    // too.
    for (int row = 1; row <= 4; ++row) {
        int base = runner_of_row(row);
        if (base >= 0 && Base[base]->steal) Base[base]->advance_decision = 1;
    }
    draw_throw_screen();
    int row = 0;
    int chosen = -1;
    while (chosen < 0) {
        draw_bar(row, true);
        std::int16_t key = read_key(0);
        // The row goes back to plain before the key is handled, because the key may move the bar.
        draw_bar(row, false);
        switch (key) {
        case KEY_UP:
        case KEY_PGUP: row = step_row(row, -1); break;
        case KEY_DOWN:
        case KEY_PGDN: row = step_row(row, 1); break;
        case KEY_ENTER: chosen = row; break;
        case KEY_F10:
        case KEY_ESC: chosen = 0; break;
        default: break;
        }
    }
    close_window(screen);
    return chosen;
}

// Does nothing unless advance_base is 1..3 with a runner on it. A chance of 0 is a free base, so
// he goes without anyone being asked.
void decide_advance() {
    int base = decision->advance_base;
    if (base < 1 || base > 3 || !Base[base]->player) return;
    BASE* runner = Base[base];
    int chance = next_base_nail_chance(base);
    if (chance == 0) {
        if (base == 3) tell_cont("%s will score", player_last_name(runner->player));
        else tell_cont("%s will go to %s", player_last_name(runner->player), base_name(base + 1));
        runner->advance_decision = 1;
    } else if (decision->batting_mode == kComputerManages) {
        runner->advance_decision = am_decide_advance(static_cast<std::int16_t>(base), static_cast<std::int16_t>(chance)) ? 1 : 0;
    } else {
        ask_advance(base, chance);
    }
    // Stored whatever the answer was; choose_throw reads it for the runners whose flag is set.
    decision->nail_chance[base] = static_cast<std::uint8_t>(chance);
}

// A yes sets the runner's flag; a no, or his return to the base, leaves the flag as it was.
void ask_advance(int base, int chance) {
    BASE* runner = Base[base];
    // A certain out is not offered to a runner who can go back. When he can't, or the hit and run
    // is on, the manager is asked all the same.
    if (chance == kSureOut && may_return_to_base(base) && !status->hit_and_run) {
        tell_cont("%s returns to %s", player_last_name(runner->player), base_name(base));
        return;
    }
    if (decision->batting_mode == 1) {
        char text[64];
        if (am_decide_advance(static_cast<std::int16_t>(base), static_cast<std::int16_t>(chance)))
            std::snprintf(text, sizeof text, "Recommend: Go for %s", base_name(base + 1));
        else
            std::snprintf(text, sizeof text, "%s", "Recommend: Don't go");
        show_advice(text);
    } else {
        prompt_human("[Hit <ENTER> for an offensive decision]");
    }
    WINDOW* box = open_window(kAskX, kAskY, kAskWidth, 2, 1);
    print_window(1, "Option: %s try for %s:", player_last_name(runner->player), base_name(base + 1));
    // The nail chance is turned round into the runner's chance: 3 gives 10 - 3 = 7, printed as
    // 70%.
    print_window(0, " %d0%% chance of making it.  Go [y|n]?: ", 10 - chance);
    if (read_yes_no(1)) runner->advance_decision = 1;
    close_window(box);
}

// Decides from the runners ahead. From second he may go back only with third empty; from first
// only with second empty and no runner trying from third. From third nobody is ahead, so he always
// may.
bool may_return_to_base(int base) {
    switch (base) {
    case 3: return true;
    case 2: return !Base[3]->player;
    case 1: return !Base[2]->player && (!Base[3]->player || !Base[3]->advance_decision);
    default: return false;
    }
}
