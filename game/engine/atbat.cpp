// The pitcher's card, the batter's chart and the chart adjustments.

#include "game/engine/atbat.h"

#include <cstring>

#include "common/records/gamestate.h"
#include "game/engine/booking.h"
#include "game/engine/die.h"
#include "game/engine/table.h"
#include "game/engine/trace.h"

namespace {

// The 0-based die that gave the pitcher-card value of this pitch.
int pitch_die = 0;

// Positions run from 1 to 9. A play_fielder of 0 means no fielder has been named, and the
// adjustments that depend on one are then skipped.
bool fielder_known(int position) { return position >= 1 && position <= 9; }

// An unknown position, an empty slot or a player with no defense block for the position gives 0,
// which callers read as an ordinary position, not playing in.
int positioning_of(int position) {
    if (!fielder_known(position)) return 0;
    LINEUP* slot = fielders[position];
    if (!slot || !slot->player) return 0;
    DEFENSE* block = slot->player->defense(position);
    return block ? block->positioning() : 0;
}

// The fielder at the play's position plays in; the pitcher and the
// catcher always do.
bool playing_in() {
    int position = status->play_fielder;
    if (position == 1 || position == 2) return true;
    // The lowest bit marks playing in, so positionings 1 and 3 count and 2 and 4 do not.
    return (positioning_of(position) & 1) != 0;
}

// A pitcher with no player or facts record counts as not throwing left, so the hand-dependent
// results take their other branch.
bool throws_left(PITCHER* pitcher) {
    return pitcher && pitcher->player && pitcher->player->facts && pitcher->player->facts->throws() == 1;
}

FACTS* facts_of(BASE* record) { return record && record->player ? record->player->facts : nullptr; }

// Within a batter's 1-based range lo..hi; a hi of 0 (the percent form)
// never holds.
bool die_in_range(int low, int high) {
    if (high == 0) return false;
    // The die is 0-based and the range 1-based, hence the shift: a range of 3..5 holds for a
    // pitch_die of 2, 3 or 4.
    return pitch_die >= low - 1 && pitch_die <= high - 1;
}

void set_play(int code, int fielder) {
    status->play_code = static_cast<std::int16_t>(code);
    status->play_fielder = static_cast<std::int16_t>(fielder);
}

// The catcher's conference with the bases loaded: code -2 while the balls
// stay below four, else the walk stands.
void catcher_conference() {
    if (!bases_loaded()) return;
    int rating = 0;
    LINEUP* catcher = fielders[2];
    if (catcher && catcher->player && catcher->player->defense(2)) rating = catcher->player->defense(2)->range();
    // Without a catcher or his block the rating is still 0. The draw must fall below the rating,
    // so a higher range makes the conference work more often.
    if (static_cast<int>(d(10)) < rating) {
        // The two balls are added before the test: a count of 1 becomes 3 and the at-bat goes on
        // with code -2, while a count of 2 becomes 4 and the walk code set by the caller stays.
        status->balls = static_cast<std::uint8_t>(status->balls + 2);
        status->new_batter = 0;
        if (status->balls < 4) {
            status->play_code = -2;
            status->at_bat_continues = 1;
        }
    }
}

// Refines code 55 by the runners and the depth of the fielder; any path that sets nothing leaves
// 55 standing. The tests run from the most specific situation down, so their order decides the
// result.
void double_play_rule() {
    bool in = playing_in();
    if (status->outs < 2 && bases_loaded()) {
        if (in) status->play_code = 56;
        return;
    }
    // Besides ending the two-out case, this guards the reads of Base[3] below, which need a runner
    // on third.
    if (status->outs >= 2 || !runner_on(3)) return;
    if (Base[3]->instruction == 'C') {
        if (in) status->play_code = 26;
        return;
    }
    // Tested before the general playing-in case because the pitcher counts as playing in, so a
    // ball to him would otherwise become 20 or 57.
    if (runner_on(1) && status->play_fielder == 1 && positioning_of(6) == 2) {
        status->play_code = 50;
        return;
    }
    if (in) status->play_code = Base[3]->instruction == 'A' ? 20 : 57;
}

void chart_walk_rule(PITCHER* pitcher, int column) {
    FACTS* facts = pitcher && pitcher->player ? pitcher->player->facts : nullptr;
    bool flagged = facts && facts->nowalk_mark(column) != 0;
    int percent = facts ? facts->no_walks_allowed() : 0;
    // A marked column denies the walk without drawing the d100. Otherwise the draw must fall below
    // the batter's percentage, which is 0 when he has no facts.
    if (flagged || static_cast<int>(d(100)) < percent) {
        status->at_bat_continues = 1;
        status->play_code = -1;
        return;
    }
    catcher_conference();
}

// The code is read once, so a result is adjusted a single time: a 33 to a fielder playing in
// becomes 104 and is not passed on to the 104 case, which would make it 30.
void adjust_chart_result(BASE* batter, int column, PITCHER* pitcher) {
    int code = status->play_code;
    bool known = fielder_known(status->play_fielder);
    FACTS* batter_facts = facts_of(batter);
    switch (code) {
    case 20:
        if (status->hit_and_run && batter_facts && batter_facts->hit_and_run() > 0) status->play_code = 22;
        break;
    case 22:
        if (known && playing_in()) status->play_code = 20;
        break;
    case 28:
        if (!runner_on(1)) status->play_code = 22;
        break;
    case 33:
        if (known && playing_in()) status->play_code = 104;
        break;
    case 55:
        if (known) double_play_rule();
        break;
    case 85: chart_walk_rule(pitcher, column); break;
    case 88: call_routine(Routine::resolve_unusual_play); break;
    case 90: call_routine(Routine::resolve_misplay); break;
    case 92: {
        // The first baseman's positioning decides: 1 or 4 lets the ball through to right field as
        // 92, anything else makes it a 20 to first base.
        int held = positioning_of(3);
        if (held == 1 || held == 4) set_play(92, 9);
        else set_play(20, 3);
        break;
    }
    case 93:
        if (status->pinch_hitter) set_play(93, 9);
        else set_play(20, 1);
        break;
    case 95:
        if (known) call_routine(Routine::check_fielder_range);
        break;
    case 96: {
        if (!known) break;
        // The range check moves a ball down the line to the outfielder;
        // the corner man of the card still decides the single.
        const std::int16_t charted = status->play_fielder;
        call_routine(Routine::check_fielder_range);
        // Other codes left by the range check stand. A ball charted to neither corner becomes 108
        // with two outs and 109 with fewer.
        if (status->play_code == 115 || status->play_code == 118) {
            if (charted == 3 || charted == 5) status->play_code = 105;
            else status->play_code = status->outs == 2 ? 108 : 109;
        }
        break;
    }
    case 98:
    case 105:
        if (known && playing_in()) call_routine(Routine::check_fielder_range);
        break;
    case 101:
        // Results 101 and 102 mirror each other by the pitcher's hand: 101 is a 111 to left
        // against a left-hander, 102 a 111 to right against the others. Codes 123 and 124 below
        // follow the same pattern.
        if (throws_left(pitcher)) set_play(111, 7);
        else set_play(15, 6);
        break;
    case 102:
        if (!throws_left(pitcher)) set_play(111, 9);
        else set_play(15, 4);
        break;
    case 104:
        if (known && playing_in()) status->play_code = 30;
        break;
    case 107:
        set_play(111, 8);
        status->caught_stretching = 1;
        break;
    case 114:
        if (runner_on(2) || runner_on(3)) set_play(116, 8);
        else set_play(30, 8);
        break;
    case 123:
        if (throws_left(pitcher)) set_play(125, 7);
        else set_play(34, 9);
        break;
    case 124:
        if (!throws_left(pitcher)) set_play(125, 9);
        else set_play(34, 7);
        break;
    default: break;
    }
}

// A card cell read with its injury mark removed (and noted in `mark`).
std::int16_t marked_cell(const PLAYER* owner, int column, int row, std::uint8_t& mark) {
    const CARD* card = owner ? owner->card : nullptr;
    std::int16_t value = card ? card->cell(column, row) : 0;
    // The sign is tested first because a negative cell has its high bits set and could seem to
    // carry the mark. The mark is set here but not cleared; a missing card reads as 0.
    if (value > 0 && (value & kInjuryMark)) {
        value = static_cast<std::int16_t>(value & ~kInjuryMark);
        mark = 1;
    }
    return value;
}

std::int16_t chart_cell(BASE* batter, int column, int row) {
    return marked_cell(batter ? batter->player : nullptr, column, row, status->batter_injury_mark);
}

std::int16_t pitch_cell(PITCHER* pitcher, int column, int row) {
    return marked_cell(pitcher ? pitcher->player : nullptr, column, row, status->pitcher_injury_mark);
}

// Chart column 4 in place of the card's result for a pitcher who is not
// fresh.
bool tired_column(PITCHER* pitcher, BASE* batter) {
    // True means the chart has already set the play code and the fielder, so the caller must not
    // set its own. The pitcher must not be null.
    if (pitcher->condition == 0) return false;
    roll_batter_chart(batter, 4, pitcher);
    return true;
}

}  // namespace

// The pitcher's card comes first: 0 to 6 names the column of the batter's chart, and 7 or more is
// a result the card settles itself. The fielder is cleared beforehand because some card results
// set a code alone.
void resolve_at_bat(PITCHER* pitcher, BASE* batter) {
    status->play_fielder = 0;
    int v = roll_pitcher_card(pitcher, batter);
    if (v >= 7) {
        resolve_card_special(v, pitcher, batter);
        return;
    }
    // A condition above 2 moves columns 3 to 6 down by two, so 5 is read as 3; columns 0, 1 and 2
    // stay.
    if (pitcher->condition > 2 && v > 2) v -= 2;
    roll_batter_chart(batter, v, pitcher);
}

// Both traces are cleared here, so this must run before any roll on the batter's side of the same
// pitch. The bunt code calls it for the same card value.
int roll_pitcher_card(PITCHER* pitcher, BASE* batter) {
    std::memset(status->p_trace, 0, kTraceSize);
    std::memset(status->b_trace, 0, kTraceSize);
    bool left = throws_left(pitcher);
    pitch_die = static_cast<int>(roll(20));
    if (status->trace_on) append_roll_trace(status->p_trace, pitch_die);
    std::int16_t v = pitch_cell(pitcher, 7, pitch_die);
    if (status->trace_on) append_pitch_trace(v, left);
    // A 0 in column 7 sends the pitch to column 8 with a new die, and pitch_die then keeps that
    // second die for the batter's ranges. A second 0 is returned as it is.
    if (v == 0) {
        pitch_die = static_cast<int>(roll(20));
        if (status->trace_on) append_roll_trace(status->p_trace, pitch_die);
        v = pitch_cell(pitcher, 8, pitch_die);
        if (status->trace_on) append_pitch_trace(v, left);
    }
    int value = v;
    if (value < 0) {
        value = -value;
        // A negative cell splits by the batter's side: -35 gives 3 when bats() is 1 and 5
        // otherwise, including for a batter without facts.
        int t = value / 10;
        int u = value % 10;
        FACTS* facts = facts_of(batter);
        return facts && facts->bats() == 1 ? t : u;
    }
    // A two-digit cell splits by the bases: 42 gives 4 with the bases empty and 2 with a runner
    // on. Values outside 11..76 pass through whole.
    if (value >= 11 && value <= 76) return bases_empty() ? value / 10 : value % 10;
    return value;
}

void resolve_card_special(int value, PITCHER* pitcher, BASE* batter) {
    FACTS* facts = facts_of(batter);
    if (value == 7) {
        set_play(80, status->play_fielder);
        // Tiredness is tried first, so the batter's no-strikeout range counts just for a pitcher
        // whose condition is 0.
        if (tired_column(pitcher, batter)) return;
        if (facts && die_in_range(facts->no_k_low(), facts->no_k_high())) set_play(22, 4);
        return;
    }
    if (value == 8) {
        status->play_code = 86;
        if (facts && die_in_range(facts->no_walk_low(), facts->no_walk_high())) status->play_code = -3;
        // The conference is held only if the no-walk range has not already turned the walk into
        // -3.
        if (status->play_code == 86) catcher_conference();
        return;
    }
    if (value == 9) {
        status->play_code = 84;
        return;
    }
    // The value splits into a family and a units digit, 125 into 120 and 5. The family is stored
    // first, so one with no case below remains as the play code.
    int u = value % 10;
    int f = value - u;
    status->play_code = static_cast<std::int16_t>(f);
    bool by_units = false;
    switch (f) {
    case 80:
    case 90:
    case 100:
        // With a runner on, 80, 90 and 100 become codes 8, 9 and 10. With the bases empty the
        // units digit is played instead, so 83 rolls chart column 3.
        if (!bases_empty()) status->play_code = static_cast<std::int16_t>(f / 10);
        else by_units = true;
        break;
    case 160:
        if (runner_on(1)) status->play_code = 16;
        else by_units = true;
        break;
    case 110:
        if (!tired_column(pitcher, batter)) set_play(32, u);
        break;
    case 120:
        if (!tired_column(pitcher, batter)) set_play(facts && facts->dp_as_ground() ? 20 : 55, u);
        break;
    case 130: set_play(105, u); break;
    case 140:
        if (!tired_column(pitcher, batter)) set_play(15, u);
        break;
    default: break;
    }
    if (!by_units) return;
    if (u == 7) {
        status->play_code = 80;
        tired_column(pitcher, batter);
    } else if (u >= 1 && u <= 6) {
        roll_batter_chart(batter, u, pitcher);
    } else if (u == 8 || u == 9) {
        // This recursion goes one level deep, since 8 and 9 return before the value is split.
        resolve_card_special(u, pitcher, batter);
    } else {
        roll_batter_chart(batter, 0, pitcher);
    }
}

void roll_batter_chart(BASE* batter, int column, PITCHER* pitcher) {
    int die = static_cast<int>(roll(20));
    if (status->trace_on) append_roll_trace(status->b_trace, die);
    // Column 0 has no cell to read and yields the fixed result 4, though the die is still rolled
    // and traced.
    std::int16_t r = column == 0 ? 4 : chart_cell(batter, column, die);
    if (status->trace_on) append_chart_trace(r);
    // Results 1 and 2 send the roll to column 7 or 8 with a new die. What that second cell holds
    // is final, even another 1 or 2.
    if (r == 1 || r == 2) {
        int again = static_cast<int>(roll(20));
        if (status->trace_on) append_roll_trace(status->b_trace, again);
        r = chart_cell(batter, r == 1 ? 7 : 8, again);
        if (status->trace_on) append_chart_trace(r);
    }
    // The code and the fielder must be in STATUS before the adjustment, which reads both from
    // there.
    set_play(card_result_kind(r), card_result_fielder(r));
    adjust_chart_result(batter, column, pitcher);
}
