/*
 * Fills the routine table that connects Routine keys to the functions telling and booking the
 * plays. Each entry is a small lambda that calls one function, so code holding a key can start a
 * play without including the header that declares it. The functions find what they need in the
 * shared game state rather than in arguments; the double play alone is handed a value. The table
 * has to be filled before a play is looked up in it.
 */
#include "game/engine/routines.h"

#include "game/engine/doubles.h"
#include "game/engine/extrabase.h"
#include "game/engine/flyouts.h"
#include "game/engine/grounders.h"
#include "game/engine/infield_singles.h"
#include "game/engine/longflies.h"
#include "game/engine/pitchevents.h"
#include "game/engine/plateplays.h"
#include "game/engine/popups.h"
#include "game/engine/prepitch.h"
#include "game/engine/rangecheck.h"
#include "game/engine/singles.h"
#include "game/engine/table.h"
#include "game/engine/walks.h"

// The entries share one signature taking an int, and the lambdas adapt the functions to it. The
// parameter is left unnamed where it is ignored. The lambdas capture nothing, so no entry depends
// on an object that must outlive this call. A new play needs its Routine key, its header above and
// an entry here.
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
    // The one entry that uses its argument: the caller's number goes through as the opening of the
    // double play. Dropping it here would lose the caller's choice.
    set_routine(Routine::narrate_double_play, [](int opening) { narrate_double_play(opening); });
    // Extra-base hits, home runs, doubles and the force-play grounder.
    set_routine(Routine::narrate_line_single, [](int) { narrate_line_single(); });
    set_routine(Routine::narrate_gap_double, [](int) { narrate_gap_double(); });
    set_routine(Routine::narrate_walk_off_drive, [](int) { narrate_walk_off_drive(); });
    set_routine(Routine::narrate_triple, [](int) { narrate_triple(); });
    set_routine(Routine::narrate_home_run, [](int) { narrate_home_run(); });
    set_routine(Routine::narrate_double, [](int) { narrate_double(); });
    set_routine(Routine::narrate_force_grounder, [](int) { narrate_force_grounder(); });

    // Walks, hit batsmen, infield hits and singles; singles through the
    // infield.
    set_routine(Routine::narrate_walk, [](int) { narrate_walk(); });
    set_routine(Routine::narrate_intentional_walk, [](int) { narrate_intentional_walk(); });
    set_routine(Routine::narrate_hit_by_pitch, [](int) { narrate_hit_by_pitch(); });
    set_routine(Routine::narrate_infield_hit, [](int) { narrate_infield_hit(); });
    set_routine(Routine::narrate_single, [](int) { narrate_single(); });
    set_routine(Routine::narrate_single_through, [](int) { narrate_single_through(); });
    set_routine(Routine::narrate_single_in_gap, [](int) { narrate_single_in_gap(); });
    set_routine(Routine::narrate_two_base_single, [](int) { narrate_two_base_single(); });
    set_routine(Routine::narrate_single_up_the_middle, [](int) { narrate_single_up_the_middle(); });
    set_routine(Routine::narrate_single_past_corner, [](int) { narrate_single_past_corner(); });
    set_routine(Routine::narrate_single_through_infield, [](int) { narrate_single_through_infield(); });
    set_routine(Routine::narrate_single_to_outfield, [](int) { narrate_single_to_outfield(); });
    set_routine(Routine::narrate_pinch_hit_single, [](int) { narrate_pinch_hit_single(); });
    set_routine(Routine::narrate_single_past_held_runner, [](int) { narrate_single_past_held_runner(); });
    set_routine(Routine::narrate_infield_single, [](int) { narrate_infield_single(); });

    // Fly-ball outs.
    set_routine(Routine::narrate_fly_out, [](int) { narrate_fly_out(); });
    set_routine(Routine::narrate_deep_fly_out, [](int) { narrate_deep_fly_out(); });
    set_routine(Routine::narrate_medium_fly_out, [](int) { narrate_medium_fly_out(); });
    set_routine(Routine::narrate_sacrifice_fly, [](int) { narrate_sacrifice_fly(); });
    set_routine(Routine::narrate_wall_fly_out, [](int) { narrate_wall_fly_out(); });

    // Pop-ups, strikeouts, line-drive outs and the fielder's range check.
    set_routine(Routine::narrate_pop_up, [](int) { narrate_pop_up(); });
    set_routine(Routine::narrate_strikeout, [](int) { narrate_strikeout(); });
    set_routine(Routine::narrate_line_drive_out, [](int) { narrate_line_drive_out(); });
    // Unlike its neighbours this one tells nothing. It rewrites play_code, and on some misses
    // play_fielder, so it has to run before the routine for the resulting play is chosen. Calling
    // it again for the same ball would draw another die and count another chance.
    set_routine(Routine::check_fielder_range, [](int) { check_fielder_range(); });

    // Long flies and drives to the wall; plays at the plate, the ground out
    // holding the runner on third and the pickoff at first.
    set_routine(Routine::narrate_range_long_fly, [](int) { narrate_range_long_fly(); });
    set_routine(Routine::narrate_range_deep_fly, [](int) { narrate_range_deep_fly(); });
    set_routine(Routine::narrate_drive_over_head, [](int) { narrate_drive_over_head(); });
    set_routine(Routine::narrate_drive_off_wall, [](int) { narrate_drive_off_wall(); });
    set_routine(Routine::narrate_home_to_first_double_play, [](int) { narrate_home_to_first_double_play(); });
    set_routine(Routine::narrate_play_at_plate, [](int) { narrate_play_at_plate(); });
    set_routine(Routine::choose_plate_or_double_play, [](int) { choose_plate_or_double_play(); });
    set_routine(Routine::narrate_picked_off, [](int) { narrate_picked_off(); });
    set_routine(Routine::narrate_grounder_runner_held, [](int) { narrate_grounder_runner_held(); });
}
