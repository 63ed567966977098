// The batting team's standing instruction for a runner: 'C', 'N' or 'A' by
// his speed against the team's two thresholds of the game options.
#pragma once

struct BASE;
struct FLAGS;

// The game options the thresholds come from; null reads thresholds of 0.
void set_runner_thresholds(const FLAGS* options);

// Nothing for an empty base or a coached runner.  Otherwise speed (plus 3
// with two outs) below the first threshold is 'C', below the second 'N',
// else 'A'; the road team's thresholds in the top half, the home team's in
// the bottom half.
void set_runner_instruction(BASE* base);
