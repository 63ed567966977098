// Pieces the extra-base hit and force-play routines share: the play's
// lines (the first one opens the play, the rest continue it), the players
// a line names, the batter's day after a hit, and the scenes and booking of
// a two-base hit.
#pragma once

struct PLAYER;

// A new play: its next line opens it.
void start_play_lines();
// One line of the play, plain or in high intensity.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say_loud(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An empty pause line (no line break).
void say_pause();

const char* fielder_name(int position);
const char* batter_name();
const char* pitcher_name();
// STATUS play_fielder.
int fielder_of_play();
bool home_half();

// "%s is %d for %d": the batter's hits and at-bats of this game over both
// split blocks.
void tell_batter_day();

// A double whose batter takes a wide turn: with the bases empty a d10 of 8
// or more and a batter of speed 7 or more (the die is drawn only with the
// bases empty).  Then its lines.
bool single_stretched_to_double();
void narrate_stretched_single();
// The eight drives of a two-base hit by roll(8) and the fielder's throw in;
// `pauses`: the empty pause lines before the ball's end.
void narrate_two_base_drive(bool pauses);
// The batter's doubles and the pitcher's doubles allowed, trouble count + 2.
void book_double();
