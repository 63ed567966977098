// The two-letter position words of the lineup displays and of a score
// sheet's first cell, by position number 0..12 (0 none, 1 pitcher .. 9
// right field, 10 designated hitter, 11 pinch hitter, 12 pinch runner).
#pragma once

// Two blanks for a number outside 0..12.
const char* position_abbreviation(int position);
