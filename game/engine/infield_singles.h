// Singles through or off the infield: the scene by the fielder of the
// play, the single booked with its runners and the tag (window only).
#pragma once

// The at-bat and hit, the runners (third scores, second scores unless
// conservative, first to third when it is open and he is aggressive), the
// batter on first, the trouble count and the batter's line.
void book_single_through_infield();

void narrate_single_through_infield();
void narrate_single_to_outfield();
void narrate_pinch_hit_single();
void narrate_single_past_held_runner();
// The infield single: its own booking, every runner up one base.
void narrate_infield_single();
