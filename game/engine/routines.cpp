#include "game/engine/routines.h"

#include "game/engine/doubles.h"
#include "game/engine/extrabase.h"
#include "game/engine/pitchevents.h"
#include "game/engine/prepitch.h"
#include "game/engine/table.h"

void install_play_routines() {
    // Pre-pitch narration.
    set_routine(Routine::narrate_before_pitch, [](int) { narrate_before_pitch(); });
    // Pitch events.
    set_routine(Routine::narrate_wild_pitch, [](int) { narrate_wild_pitch(); });
    set_routine(Routine::narrate_ball_in_dirt, [](int) { narrate_ball_in_dirt(); });
    set_routine(Routine::narrate_balk, [](int) { narrate_balk(); });
    set_routine(Routine::narrate_passed_ball, [](int) { narrate_passed_ball(); });
    // Extra-base hits, home runs, doubles and the force-play grounder.
    set_routine(Routine::narrate_line_single, [](int) { narrate_line_single(); });
    set_routine(Routine::narrate_gap_double, [](int) { narrate_gap_double(); });
    set_routine(Routine::narrate_walk_off_drive, [](int) { narrate_walk_off_drive(); });
    set_routine(Routine::narrate_triple, [](int) { narrate_triple(); });
    set_routine(Routine::narrate_home_run, [](int) { narrate_home_run(); });
    set_routine(Routine::narrate_double, [](int) { narrate_double(); });
    set_routine(Routine::narrate_force_grounder, [](int) { narrate_force_grounder(); });
}
