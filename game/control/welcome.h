// The title window and the broadcast's welcome before the first pitch.
#pragma once

struct PITCHER;

// What the welcome says of a pitcher before his name: "knuckleballer ",
// "hard throwing ", "crafty " or "".
const char* pitcher_description(const PITCHER& pitcher);

// The weather lines for a d20 of `roll` (1..20) on a grass field; the
// 17 needs a home pitcher's card season above 90.  Null-ended list, or
// null for none.
const char* const* weather_lines(int roll, int home_season);

// The welcome window: the park or the two teams, the two starting
// pitchers, the weather on grass (one d20), the sponsors, then the Enter
// wait.
void show_welcome();
