// Ground balls the infield turns into outs, and the double play.  Each
// routine narrates the play of STATUS play_code at play_fielder, books the
// at-bat and the outs (through the runner steps when runners can move) and
// shows its tag.  Play code 0 in STATUS marks a bunt fielded for an out.
#pragma once

// Code 20 (the fielder not the first baseman; the pitcher on code 22 with a
// runner held on third; bunts).
void narrate_grounder();
// Code 20 to the first baseman.
void narrate_grounder_to_first();
// Code 27 from the range check; the first baseman's form.
void narrate_range_grounder();
void narrate_range_grounder_to_first();
// Code 22: the runners advance on the out, or (bottom of the ninth or
// later, tie game, winning run on third) the game ends on the fielder's
// choice.
void narrate_grounder_runners_advance();
// Code 55; `opening` 1 prints the opening lines, 0 leaves them to the
// caller.  Without a double play the play code becomes 20.
void narrate_double_play(int opening);

// The fielders' side of the double-play race: the fielder's and the pivot
// man's double-play ratings (the catcher: his range), +1 at double-play
// depth.  An outfielder counts as the second baseman.
int double_play_pivot_value(int position);
// The batter at the plate swings right-handed: he bats right, or both ways
// against a left-handed pitcher.
bool batter_hits_right_handed();
