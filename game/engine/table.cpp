// The engine table and its fatal stop.

#include "game/engine/table.h"

#include <array>
#include <string>
#include <utility>

#include "game/engine/fatal.h"

namespace {

std::array<RoutineEntry, kRoutineCount>& entries() {
    static auto* table = new std::array<RoutineEntry, kRoutineCount>();
    return *table;
}

constexpr const char* kNames[kRoutineCount] = {
    "narrate_before_pitch",
    "check_fielder_range",
    "resolve_misplay",
    "resolve_unusual_play",
    "send_runners_on_hit_and_run",
    "set_runner_instruction",
    "narrate_wild_pitch",
    "narrate_balk",
    "narrate_passed_ball",
    "narrate_ball_in_dirt",
    "narrate_pop_up",
    "narrate_picked_off",
    "narrate_line_drive_out",
    "narrate_strikeout",
    "narrate_grounder",
    "narrate_grounder_to_first",
    "narrate_grounder_runners_advance",
    "narrate_grounder_runner_held",
    "narrate_range_grounder",
    "narrate_range_grounder_to_first",
    "narrate_force_grounder",
    "narrate_double_play",
    "narrate_home_to_first_double_play",
    "narrate_play_at_plate",
    "choose_plate_or_double_play",
    "narrate_fly_out",
    "narrate_deep_fly_out",
    "narrate_medium_fly_out",
    "narrate_sacrifice_fly",
    "narrate_wall_fly_out",
    "narrate_range_long_fly",
    "narrate_range_deep_fly",
    "narrate_hit_by_pitch",
    "narrate_walk",
    "narrate_intentional_walk",
    "narrate_single_past_held_runner",
    "narrate_pinch_hit_single",
    "narrate_single_through_infield",
    "narrate_single_to_outfield",
    "narrate_infield_single",
    "narrate_infield_hit",
    "narrate_single",
    "narrate_single_through",
    "narrate_single_in_gap",
    "narrate_two_base_single",
    "narrate_single_up_the_middle",
    "narrate_single_past_corner",
    "narrate_line_single",
    "narrate_gap_double",
    "narrate_walk_off_drive",
    "narrate_triple",
    "narrate_home_run",
    "narrate_drive_over_head",
    "narrate_drive_off_wall",
    "narrate_double",
};

}  // namespace

RoutineEntry set_routine(Routine which, RoutineEntry entry) {
    return std::exchange(entries()[static_cast<int>(which)], std::move(entry));
}

const RoutineEntry& routine_entry(Routine which) { return entries()[static_cast<int>(which)]; }

void clear_routines() {
    for (auto& entry : entries()) entry = nullptr;
}

const char* routine_name(Routine which) { return kNames[static_cast<int>(which)]; }

void call_routine(Routine which, int argument) {
    const RoutineEntry& entry = routine_entry(which);
    if (!entry) {
        // The condition text is built once per entry and kept.
        static std::array<std::string, kRoutineCount> texts;
        std::string& text = texts[static_cast<int>(which)];
        if (text.empty()) text = std::string(routine_name(which)) + " != NULL";
        engine_fatal(text.c_str(), "GXENGINE", __LINE__);
    }
    entry(argument);
}
