// Walks: the bookkeeping of a batter put on first by ball four.
#pragma once

// "%s walks", the walk counters and "walk number %d off %s", the forced
// runners up, the batter to first, the trouble count, tag "[W]".  It
// follows the lines of the scene that gave ball four.
void book_walk();
