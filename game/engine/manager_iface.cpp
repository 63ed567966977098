/*
 * Forwards the game's manager calls to one `ComputerManager` object, held in a single file-level
 * pointer that this code never deletes. An implementation has to be installed before the game asks
 * for a decision, because most wrappers fetch the object through `manager()`, which treats a null
 * pointer as fatal. Releasing the managers and advancing the rotations test the pointer themselves
 * and can be called at any time. The queries at the end bypass the object and read shared game
 * state and setup flags.
 */
#include "game/engine/manager_iface.h"

#include <utility>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "game/engine/fatal.h"

namespace {

ComputerManager* installed = nullptr;

// The text in `absent` is all that tells one missing operation from another, since `__LINE__` is
// the same for every caller. The dereference below relies on `engine_fatal` not returning.
ComputerManager& manager(const char* absent) {
    if (installed == nullptr) engine_fatal(absent, "GXMANAGE", __LINE__);
    return *installed;
}

}  // namespace

// The previous pointer goes back to the caller, who can reinstall it later or dispose of it.
ComputerManager* install_computer_manager(ComputerManager* fresh) { return std::exchange(installed, fresh); }
ComputerManager* installed_computer_manager() { return installed; }

std::int16_t am_get_offensive_decision() {
    return manager("am_get_offensive_decision != NULL").am_get_offensive_decision();
}
std::int16_t am_get_defensive_decision() {
    return manager("am_get_defensive_decision != NULL").am_get_defensive_decision();
}
void am_make_defensive_substitutions() {
    manager("am_make_defensive_substitutions != NULL").am_make_defensive_substitutions();
}
std::int16_t am_change_pitchers(std::int16_t mode, std::int16_t flag) {
    return manager("am_change_pitchers != NULL").am_change_pitchers(mode, flag);
}
void am_choose_pinch_runner(std::int16_t base) {
    manager("am_choose_pinch_runner != NULL").am_choose_pinch_runner(base);
}
std::int16_t am_replace_disabled_batter() {
    return manager("am_replace_disabled_batter != NULL").am_replace_disabled_batter();
}
PITCHER* am_pick_starting_pitcher(std::int16_t level, std::int16_t home) {
    return manager("am_pick_starting_pitcher != NULL").am_pick_starting_pitcher(level, home);
}
LINEUP* am_pick_lineup(std::int16_t home) {
    return manager("am_pick_lineup != NULL").am_pick_lineup(home);
}
void load_game_managers() { manager("load_game_managers != NULL").load_game_managers(); }
void advance_manager_rotations() {
    if (installed != nullptr) installed->advance_manager_rotations();
}
void free_game_managers() {
    if (installed != nullptr) installed->free_game_managers();
}
std::int16_t am_choose_throw() { return manager("am_choose_throw != NULL").am_choose_throw(); }
std::int16_t am_decide_advance(std::int16_t base, std::int16_t chance) {
    return manager("am_decide_advance != NULL").am_decide_advance(base, chance);
}

std::int16_t classify_batter_run() {
    const bool home_bats = status->half == kHalfBottom;
    const int fielding = home_bats ? status->road_runs : status->home_runs;
    const int batting = home_bats ? status->home_runs : status->road_runs;
    // The runs of the current half are added to the batting side's total. Fielding side 5, batting
    // side 3 and `half_runs` 1 leave a deficit of 1.
    const int deficit = fielding - (batting + status->half_runs);
    int occupied = 0;
    for (int b = 1; b <= 3; ++b)
        if (Base[b] != nullptr && Base[b]->player != nullptr) ++occupied;
    // With a deficit of 1, empty bases give 1 and one runner on gives 2. A tied game with the
    // bases empty also gives 2, since both sides of the second test are 0.
    if (deficit == occupied + 1) return 1;
    if (deficit == occupied) return 2;
    return 0;
}

bool computer_decides_both_sides() { return both_sides_computer_managed(); }

// Before the flags exist, neither side counts as having a manager loaded.
bool computer_manager_loaded(bool home) {
    if (envflags == nullptr) return false;
    return (home ? envflags->home_manager() : envflags->road_manager()) != 0;
}
