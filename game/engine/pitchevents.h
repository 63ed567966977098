// Pitch events with runners on: the wild pitch (play code 8), the ball in
// the dirt that gets past the catcher (14, booked as 8), the balk (9) and
// the passed ball (10).  Every runner moves up one base and the batter
// stays at the plate; but for the balk the pitch is a ball, and ball four
// walks him.
#pragma once

void narrate_wild_pitch();
void narrate_ball_in_dirt();
void narrate_balk();
void narrate_passed_ball();

// After a pitch that counted as a ball: on ball four (balls above 3)
// "that's ball four", the plate appearance ends and the batter walks
// (`book_walk`).  True on ball four.
bool check_ball_four();
