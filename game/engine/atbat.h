// At-bat resolution: one pitch becomes a play code and a fielder position
// in STATUS, by a die on the pitcher's card and a die on the batter's
// chart, adjusted for the fielders, the hands and the situation.  Nothing
// is narrated here.
#pragma once

#include <cstdint>

struct BASE;
struct PITCHER;

void resolve_at_bat(PITCHER* pitcher, BASE* batter);
// A pitching value 0..9, or a special value from 10 up.
int roll_pitcher_card(PITCHER* pitcher, BASE* batter);
void resolve_card_special(int value, PITCHER* pitcher, BASE* batter);
void roll_batter_chart(BASE* batter, int column, PITCHER* pitcher);
