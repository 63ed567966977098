// Infield hits and singles: the scene of the hit, the at-bat and the hit
// booked first, the runners moved (some sent on by the throw step), the
// batter on first (on a throw in the gap, on second), the pitcher's
// trouble count, the batter's line of the game and the play's tag.
#pragma once

void narrate_infield_hit();
void narrate_single();
void narrate_single_through();
void narrate_single_in_gap();
void narrate_single_up_the_middle();
void narrate_single_past_corner();
void narrate_two_base_single();

// The last name of the fielder at `position` 1..9 ("" for none).
const char* fielder_last_name(int position);
// "%s is %d for %d": the batter's hits and at-bats of the game.
void tell_batter_line();
// The ball past the first baseman, scenes 1..5: down the line, through
// the right side, over a leaping `leaper`, beyond the range of `ranger`,
// by the diving `diver` (positions).
void tell_ball_past_first(int scene, int leaper, int ranger, int diver);
// The ball past the third baseman, scenes 1..6; `diver` dives for the
// ball through the left side in scene 2.
void tell_ball_past_third(int scene, int diver);
