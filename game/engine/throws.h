// Throws and runner advances: which runners try for the next base on a
// play (by the kind of play and each runner's instruction letter), the
// throw at one of them with its roll against the nail chance, SAFE or OUT,
// the doubled-off check after a caught line drive, and the runners going
// back after a caught ball.  The caller sets STATUS play_code and
// play_fielder (the fielder with the ball) first.
#pragma once

// An assist to the fielder at `position` (1..9), who has handled the ball.
void credit_assist(int position);

// The runner on `base` must go (his nail chance stored).
void runner_must_try(int base);
// His manager decides (the advance decision).
void ask_runner_advance(int base);
// He goes and cannot be thrown out.
void runner_takes_base_free(int base);

// kind: 1..4 base hits, caught line drives and long flies; 11..13 other
// caught fly balls with a runner who may tag up from third; any other kind
// sends nobody.  first/second/third: may that runner try.  Then the throw.
void send_runners_on_play(int kind, int first, int second, int third, int earned);
// The ground-ball forms: the batter runs to first (a sure out there), the
// runner on first always goes.
void send_runners_on_ground_ball(int first, int second, int third, int earned);
void send_runners_lead_held(int first, int second, int third, int earned);
void send_runners_lead_free(int first, int second, int third, int earned);

// The throw at the going runners, SAFE or OUT, and the runners' moves.
void resolve_advance_throw(int earned);
// After a caught line drive: the runners off their bases and the throw back.
void resolve_doubled_off();
// After a caught ball with the hit and run on.
void narrate_runners_return();
