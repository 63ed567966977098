// The umpire-argument check after a play: a strikeout, a walk, a hit
// batsman or a runner put out on a close play (STATUS argument_candidate).
// For now it starts no argument: the candidate stays recorded and nothing
// else happens.
#pragma once

void check_argument();

// The remark on a batter's strikeouts of the game, after every strikeout.
// For now it says nothing.
void remark_on_strikeouts();
