// The line single against the pitcher's hand, the drive into the gap, the
// walk-off drive, the triple and the home run: each books the at-bat and
// the hit first, tells the play, moves the runners, adds the hit's bases
// to the pitcher's trouble count and shows its tag.  The fielder is STATUS
// play_fielder.
#pragma once

void narrate_line_single();
void narrate_gap_double();
void narrate_walk_off_drive();
void narrate_triple();
void narrate_home_run();
