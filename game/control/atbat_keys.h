// The manager's keys at the plate and the pitch itself.
#pragma once

#include <cstdint>

// What the keys at the plate lead to.
enum class AtBatAction {
    read_again,       // a key without use while the fielding side may act
    menu_used,        // a fielding menu ran: the step ends with 0
    read_batting_key, // the human manager bats: one more key decides
    pitch,
    batting_menu,
    defense_menu,
    look_menu,
    pitching_menu,
    options,
    quit,
    stay,             // nothing happened: the same batter stays up
};

// The translation of the keys, a function of the two decisions and the
// key only.  `key` is the key read while the computer bats and the human
// fields (offense non-zero, defense 0), or the human batter's key
// (offense 0); it is not looked at otherwise.
AtBatAction translate_at_bat_key(std::int16_t offense, std::int16_t defense, std::int16_t key);

// The step's result: 0 to go on, non-zero ends the game.
std::int16_t handle_at_bat_keys(std::int16_t offense, std::int16_t defense);
// 0, or 1 when the play ended the game.
std::int16_t deliver_pitch();
