// The batting team's standing instruction for a runner.  This belongs to
// the play-loop step; it lives here until that module provides it, and
// moves there unchanged.
#pragma once

#include <cstdint>

struct BASE;

// The game options record (14 bytes) the thresholds come from; null reads
// thresholds of 0.
extern const std::uint8_t* game_option_bytes;

// Nothing for a coached runner; else 'C', 'N' or 'A' by his speed (plus 3
// with two outs) against the batting team's two thresholds.
void set_runner_instruction(BASE* base);
