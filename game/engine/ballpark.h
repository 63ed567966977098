// The home ballpark's outfield: the names of the wall and of the seats of
// left, center and right field (7, 8, 9) as the home team's record holds
// them.  An empty text, no home record or any other field gives "the wall"
// and "the bleachers".
#pragma once

#include <string>

std::string wall_name(int field);
std::string seats_name(int field);
