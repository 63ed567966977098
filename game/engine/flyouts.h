// The fly-ball outs of the cards (play codes 30..34): the catch told by a
// roll, the batter's mark and the out for the catching fielder
// (`play_fielder`), the runners tagging up, the sacrifice fly when a run
// scores on the catch (play code 37 afterwards) and the tag.
#pragma once

void narrate_fly_out();         // 30 "[F%d]"
void narrate_deep_fly_out();    // 31 "[F%dt]"
void narrate_medium_fly_out();  // 32 "[F%d?]"
void narrate_sacrifice_fly();   // 33 "[F%da]"
void narrate_wall_fly_out();    // 34 "[F%d+]"

// The batter's at-bat becomes a sacrifice fly, for him and the pitcher.
void book_sacrifice_fly();
// The catch: the batter's out mark and the out for `play_fielder`.
void catch_booked();

// The great catch of a sinking liner or a drive in the gap: narration only,
// the caller books the catch.
void narrate_diving_catch();
