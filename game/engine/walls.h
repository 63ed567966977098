// The home ballpark's outfield walls and seats as the narration names
// them: the home team's texts for left, center and right field (fielder
// positions 7, 8, 9), "the wall" and "the bleachers" where a text is empty,
// no home team is loaded or the position is not an outfield one.
#pragma once

const char* wall_name(int field);
const char* seats_name(int field);
