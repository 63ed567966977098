// The word tables of the play-by-play: a fielder's position word, the
// place word of his part of the field, ordinals and cardinals.  Outside
// their ranges every table gives "".
#pragma once

// The fielding positions by number.
inline constexpr int kPitcher = 1;
inline constexpr int kCatcher = 2;
inline constexpr int kFirstBase = 3;
inline constexpr int kSecondBase = 4;
inline constexpr int kThirdBase = 5;
inline constexpr int kShortstop = 6;
inline constexpr int kLeftField = 7;
inline constexpr int kCenterField = 8;
inline constexpr int kRightField = 9;

// "pitcher" .. "right fielder" for positions 1..9.
const char* position_word(int position);
// "pitcher", "catcher", "first base" .. "short", "left field" .. "right
// field" for positions 1..9.
const char* place_word(int position);
// "first" .. "tenth" for 1..10.
const char* ordinal_word(int n);
// "one" .. "eight" for 1..8.
const char* cardinal_word(int n);
