// The computer manager as the game calls it: fifteen operations by name.
// The program installs one implementation at start; with none installed
// `free_game_managers` and `advance_manager_rotations` do nothing and every
// other manager call stops through the engine's fatal hook, naming the
// operation ("am_choose_throw != NULL", exit 125).
//
// Contract of an implementation:
// - after a game the in-game copy of a manager is never written back;
//   `advance_manager_rotations` (only from the 9th inning on) reads a fresh
//   copy of each loaded manager from its file, advances its rotation and
//   saves that copy; `free_game_managers` releases the managers and writes
//   nothing;
// - the start options "/home" and "/road" give a game number; the manager
//   uses number - 1 as its rotation slot, a number below 1 meaning none;
// - a manager call may re-enter `bring_up_next_batter` through its
//   replacements: callers cache no batter, slot or pitcher across a call.
//
// `classify_batter_run` and `parse_int` need no manager and are always
// real.
#pragma once

#include <cstdint>

#include "common/input/parseint.h"

struct PITCHER;
struct LINEUP;

class ComputerManager {
public:
    virtual ~ComputerManager() = default;
    // Batting side: 10 swing, 12/13/14 steal 2nd/3rd/home, 20 sacrifice,
    // 21 squeeze, 30 hit and run; 40 after a pinch hitter, 50 after a
    // pinch runner (the substitution is made).
    virtual std::int16_t am_get_offensive_decision() = 0;
    // Fielding side: 1 intentional walk, -1 none.
    virtual std::int16_t am_get_defensive_decision() = 0;
    virtual void am_make_defensive_substitutions() = 0;
    // mode: the fielding side's manager mode (1 or 2); the forced
    // replacement passes flag 0.  Returns the list index chosen, or the
    // list's size for none.
    virtual std::int16_t am_change_pitchers(std::int16_t mode, std::int16_t flag) = 0;
    virtual void am_choose_pinch_runner(std::int16_t base) = 0;
    // Returns an offense code (40 after a pinch hitter).
    virtual std::int16_t am_replace_disabled_batter() = 0;
    // `level` is not used; home 1 home team, 0 road team.
    virtual PITCHER* am_pick_starting_pitcher(std::int16_t level, std::int16_t home) = 0;
    virtual LINEUP* am_pick_lineup(std::int16_t home) = 0;
    virtual void load_game_managers() = 0;
    virtual void advance_manager_rotations() = 0;
    virtual void free_game_managers() = 0;
    // 0 no throw, 1..3 a base, 4 home plate.
    virtual std::int16_t am_choose_throw() = 0;
    // base 1..3, chance the nail chance 0..10; 1 when the runner goes.
    virtual std::int16_t am_decide_advance(std::int16_t base, std::int16_t chance) = 0;
};

// Null removes the installed one.  The caller keeps ownership.  Returns
// the manager it replaced.
ComputerManager* install_computer_manager(ComputerManager* manager);
ComputerManager* installed_computer_manager();

// The operations as the game calls them.
std::int16_t am_get_offensive_decision();
std::int16_t am_get_defensive_decision();
void am_make_defensive_substitutions();
std::int16_t am_change_pitchers(std::int16_t mode, std::int16_t flag);
void am_choose_pinch_runner(std::int16_t base);
std::int16_t am_replace_disabled_batter();
PITCHER* am_pick_starting_pitcher(std::int16_t level, std::int16_t home);
LINEUP* am_pick_lineup(std::int16_t home);
void load_game_managers();
void advance_manager_rotations();
void free_game_managers();
std::int16_t am_choose_throw();
std::int16_t am_decide_advance(std::int16_t base, std::int16_t chance);

// The batting side's deficit D (fielding runs - batting runs - half_runs)
// against R, the occupied bases among first, second and third: 1 when
// D = R + 1 (the batter is the tying run), 2 when D = R (the go-ahead
// run), else 0.
std::int16_t classify_batter_run();

// "Computer-managed" in its two senses.  Both sides decide by computer
// (both DECISION modes 2): the silent decisions and the waits that pass
// after three message delays.
bool computer_decides_both_sides();
// The side's manager level (ENVFLAGS byte 8 home, 9 road) is non-zero:
// its manager is loaded and the setup screen passes it by.
bool computer_manager_loaded(bool home);
