#include "game/engine/routines.h"

#include "game/engine/pitchevents.h"
#include "game/engine/popups.h"
#include "game/engine/prepitch.h"
#include "game/engine/rangecheck.h"
#include "game/engine/table.h"

void install_play_routines() {
    // Pre-pitch narration.
    set_routine(Routine::narrate_before_pitch, [](int) { narrate_before_pitch(); });
    // Pitch events.
    set_routine(Routine::narrate_wild_pitch, [](int) { narrate_wild_pitch(); });
    set_routine(Routine::narrate_ball_in_dirt, [](int) { narrate_ball_in_dirt(); });
    set_routine(Routine::narrate_balk, [](int) { narrate_balk(); });
    set_routine(Routine::narrate_passed_ball, [](int) { narrate_passed_ball(); });
    // Pop-ups, strikeouts, line-drive outs and the fielder's range check.
    set_routine(Routine::narrate_pop_up, [](int) { narrate_pop_up(); });
    set_routine(Routine::narrate_strikeout, [](int) { narrate_strikeout(); });
    set_routine(Routine::narrate_line_drive_out, [](int) { narrate_line_drive_out(); });
    set_routine(Routine::check_fielder_range, [](int) { check_fielder_range(); });
}
