// Stolen bases: the runners' chances of a good jump ("Goes") and of
// beating the throw ("Steals"), who goes on a steal order, the human's
// question for one runner, the runners of the hit and run, and the
// catcher's throw with its outcome and booking.
#pragma once

// base: the base stolen (2, 3 or 4).  Ratings outside their tables are
// held to them first (hold -10..10, goes 0..30, arm -5..5, steals 0..21).
int compute_go_chance(int goes, int steals, int hold, int base);
// 15..95, or 0 for a steals rating of 0.
int compute_steal_chance(int steals, int arm, int base);

// ask 1 asks the human about each runner; decision 0 for the human
// manager, else the computer manager's code (12, 13, 14 steal second,
// third, home).
void attempt_steals(int ask, int decision);
void attempt_steals_asking();
void attempt_steals_all();
// The human's question for the runner on DECISION advance_base.
void ask_steal();
void narrate_no_jump();
// The runners on second and first go on the hit and run, their chances
// raised by bonus x 5; then the throw.
void send_runners_on_hit_and_run(int bonus);
void resolve_steal_throws();
