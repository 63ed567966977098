// Walks and hit batsmen: the batter put on first by ball four, an
// intentional walk or a pitch that hits him.
#pragma once

// "%s walks", the walk counters and "walk number %d off %s", the forced
// runners up, the batter to first, the trouble count, tag "[W]".  It
// follows the lines of the scene that gave ball four.
void book_walk();

// A walk off the batter's chart or the pitcher's card: a ball-four scene,
// the numbered walk, the umpire chance, tag "[W]".
void narrate_walk();
// The walk the fielding manager ordered: no ball-four scene, no free-pass
// or trouble count, no umpire chance, tag "[IW]".
void narrate_intentional_walk();
// The batter hit by the pitch, tag "[HB]".
void narrate_hit_by_pitch();
