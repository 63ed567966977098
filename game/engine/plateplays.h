// Plays at the plate and at first: the bases-loaded dribbler turned home to
// first (play code 56), the runner from third out at the plate (57), the
// smash back to the pitcher with the defence's choice between the plate
// and the double play (50), the ground out that holds the runner on third
// (26) and the pickoff at first (16).  Each narrates, books the play and
// shows its tag.
#pragma once

void narrate_home_to_first_double_play();  // 56 "[DP%d]"
void narrate_play_at_plate();              // 57 "[DP%d]"
// The play at the plate after another play's opening lines: its first
// line continues them.
void continue_play_at_plate();
void choose_plate_or_double_play();  // 50
void narrate_picked_off();           // 16, no tag
void narrate_grounder_runner_held(); // 26 "[DP%d]"

// The defence's answer on code 50: 'P' the sure out at the plate, 'D' the
// double play.  The computer takes the out at the plate with nobody out;
// a human manager answers on the choice window (with DECISION fielding
// mode 1 after the computer's recommendation).
char plate_or_double_play();
