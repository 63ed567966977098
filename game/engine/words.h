// The word tables of the play-by-play: a fielder's position word, the
// place word of his part of the field, ordinals and cardinals.  Outside
// their ranges every table gives "".
#pragma once

// "pitcher" .. "right fielder" for positions 1..9.
const char* position_word(int position);
// "pitcher", "catcher", "first base" .. "short", "left field" .. "right
// field" for positions 1..9.
const char* place_word(int position);
// "first" .. "tenth" for 1..10.
const char* ordinal_word(int n);
// "one" .. "eight" for 1..8.
const char* cardinal_word(int n);
