// How a pitcher tires: the fatigue table by endurance and innings since
// he entered, the condition points with their bonuses, the fading and
// tired steps, the rule that forces a pitcher out, and the pitcher's
// status with its notices.
#pragma once

#include <cstdint>

struct PITCHER;

// 99: no limit yet; -1: spent.  Endurance 1..10 is clamped into range,
// innings 0..9 (9 for nine and more).
std::int8_t fatigue_table(int endurance, int innings);

// Points of the pitcher now pitching; -1 when he is tired.
int compute_current_pitcher_condition();
// Points of `pitcher` at `inning`; -1 when his condition is not 0.  The
// bonus tests look at the pitcher now pitching.
int compute_pitcher_condition(PITCHER* pitcher, int inning);
// After a finished plate appearance and at the start of a half-inning.
void check_pitcher_fatigue();
// 1 "%s is fading", 2 "%s is tired".
void show_fatigue_notice(int kind);
// 1 when the pitcher now pitching must leave the game.
std::int16_t must_remove_pitcher();
// 1 when the pitcher now pitching must be replaced (signalled from the
// bullpen, his slot left the game, he is ejected or injured); unless
// `show_only`.  Otherwise 0, after the pitcher panel and the
// critical-situation notice.
std::int16_t show_pitcher_status(int show_only);
