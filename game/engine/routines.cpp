#include "game/engine/routines.h"

#include "game/engine/grounders.h"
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
    // Ground-ball outs and the double play.
    set_routine(Routine::narrate_grounder, [](int) { narrate_grounder(); });
    set_routine(Routine::narrate_grounder_to_first, [](int) { narrate_grounder_to_first(); });
    set_routine(Routine::narrate_range_grounder, [](int) { narrate_range_grounder(); });
    set_routine(Routine::narrate_range_grounder_to_first, [](int) { narrate_range_grounder_to_first(); });
    set_routine(Routine::narrate_grounder_runners_advance, [](int) { narrate_grounder_runners_advance(); });
    set_routine(Routine::narrate_double_play, [](int opening) { narrate_double_play(opening); });
}
