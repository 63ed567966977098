// Play-code dispatch: `narrate_play` runs the one routine that narrates
// and books the play left in STATUS, after the pre-pitch narration and the
// walk-off rule; the three pitch-level events that let the plate
// appearance go on; the hit-and-run adjustment.
#pragma once

void narrate_play();
void narrate_swing_at_ball_four();
void narrate_catcher_visit();
void narrate_foul_ball();
// "That's strike three" on a pitch that was not put in play: the at-bat,
// the strikeouts and their count, the out to the catcher, tag "[K]".
void narrate_strike_three();
void apply_walk_off_rule();
void resolve_hit_and_run_play();

// Codes after which no pre-pitch narration is told.
bool skips_pre_pitch(int code);
