#include "game/engine/routines.h"

#include "game/engine/flyouts.h"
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
    // Fly-ball outs.
    set_routine(Routine::narrate_fly_out, [](int) { narrate_fly_out(); });
    set_routine(Routine::narrate_deep_fly_out, [](int) { narrate_deep_fly_out(); });
    set_routine(Routine::narrate_medium_fly_out, [](int) { narrate_medium_fly_out(); });
    set_routine(Routine::narrate_sacrifice_fly, [](int) { narrate_sacrifice_fly(); });
    set_routine(Routine::narrate_wall_fly_out, [](int) { narrate_wall_fly_out(); });
}
