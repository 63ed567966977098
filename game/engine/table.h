// The engine table: the play routines and services that the kernel calls
// by name.  Each entry is filled by the module that owns the routine; an
// entry left empty stops the game through the fatal path, naming it.
// Tests put doubles there.
#pragma once

#include <functional>

// The routines, each with the name of the one value it is called with
// (`none`: called without one, it gets 0).  The enum, the names and the
// value names all come from this one list.
#define GX_ENGINE_ROUTINES(X) \
    X(narrate_before_pitch, none) \
    X(check_fielder_range, none) \
    X(resolve_misplay, none) \
    X(resolve_unusual_play, none) \
    X(send_runners_on_hit_and_run, hit_and_run_bonus) \
    X(set_runner_instruction, base_of_new_runner) \
    X(narrate_wild_pitch, none) \
    X(narrate_balk, none) \
    X(narrate_passed_ball, none) \
    X(narrate_ball_in_dirt, none) \
    X(narrate_pop_up, none) \
    X(narrate_picked_off, none) \
    X(narrate_line_drive_out, none) \
    X(narrate_strikeout, none) \
    X(narrate_grounder, none) \
    X(narrate_grounder_to_first, none) \
    X(narrate_grounder_runners_advance, none) \
    X(narrate_grounder_runner_held, none) \
    X(narrate_range_grounder, none) \
    X(narrate_range_grounder_to_first, none) \
    X(narrate_force_grounder, none) \
    X(narrate_double_play, with_opening_lines) \
    X(narrate_home_to_first_double_play, none) \
    X(narrate_play_at_plate, none) \
    X(choose_plate_or_double_play, none) \
    X(narrate_fly_out, none) \
    X(narrate_deep_fly_out, none) \
    X(narrate_medium_fly_out, none) \
    X(narrate_sacrifice_fly, none) \
    X(narrate_wall_fly_out, none) \
    X(narrate_range_long_fly, none) \
    X(narrate_range_deep_fly, none) \
    X(narrate_hit_by_pitch, none) \
    X(narrate_walk, none) \
    X(narrate_intentional_walk, none) \
    X(narrate_single_past_held_runner, none) \
    X(narrate_pinch_hit_single, none) \
    X(narrate_single_through_infield, none) \
    X(narrate_single_to_outfield, none) \
    X(narrate_infield_single, none) \
    X(narrate_infield_hit, none) \
    X(narrate_single, none) \
    X(narrate_single_through, none) \
    X(narrate_single_in_gap, none) \
    X(narrate_two_base_single, none) \
    X(narrate_single_up_the_middle, none) \
    X(narrate_single_past_corner, none) \
    X(narrate_line_single, none) \
    X(narrate_gap_double, none) \
    X(narrate_walk_off_drive, none) \
    X(narrate_triple, none) \
    X(narrate_home_run, none) \
    X(narrate_drive_over_head, none) \
    X(narrate_drive_off_wall, none) \
    X(narrate_double, none)

enum class Routine {
#define GX_ROUTINE_ENUM(name, argument) name,
    GX_ENGINE_ROUTINES(GX_ROUTINE_ENUM)
#undef GX_ROUTINE_ENUM
    count
};

inline constexpr int kRoutineCount = static_cast<int>(Routine::count);

// What an entry is called with.
using RoutineEntry = std::function<void(int argument)>;

// Puts `entry` in the table; returns the entry it replaced.
RoutineEntry set_routine(Routine which, RoutineEntry entry);
const RoutineEntry& routine_entry(Routine which);
const char* routine_name(Routine which);
// The name of the value the entry is called with, "none" for none.
const char* routine_argument(Routine which);

// Runs an entry; an empty one stops with "<name> != NULL".
void call_routine(Routine which, int argument = 0);
