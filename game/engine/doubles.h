// The double to the outfield and the force-play ground ball.  The fielder
// is STATUS play_fielder.
#pragma once

// Batter to second, every runner two bases; the relay may score a
// runner who now stands on third with the letter 'A'.
void narrate_double();
// The lead runner forced, at home (bases loaded, the fielder playing in
// or the battery fielding) or at second; the batter reaches first.  With
// nobody on first there is no force: it becomes play code 22 and its
// routine tells it.
void narrate_force_grounder();
// The two forces: the lines, then the forced runner retired.
void narrate_force_at_home();
void narrate_force_at_second();
// The fielder who takes the throw at second on a force from `fielder`.
int force_cover_at_second(int fielder);
