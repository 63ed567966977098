// The fielder's range check: one d10 against the range rating of the
// fielder of the play (STATUS play_fielder), adjusted for his positioning,
// the hit and run and artificial turf, decides whether he makes the play.
// It rewrites STATUS play_code (and for some misses play_fielder), counts
// the chance and the out in his fielding block and marks who made or
// missed the play (range_play_marks[0] made it, [1] missed it).  It
// narrates nothing.
#pragma once

// Without a fielder at the position, or without his ratings there, nothing
// changes: no roll, no count, the play code stays.
void check_fielder_range();
