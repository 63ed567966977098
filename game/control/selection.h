// Judgements of the selection lists that the play loop also needs.
#pragma once

#include <cstdint>

// A save situation for the fielding side: the 9th inning (or the 8th when
// the pitcher now pitching has a card season before 1994), never in extra
// innings, with the fielding side ahead by 1 to 3 runs or by no more than
// the runners on base plus 2.  Stored in the pitcher now pitching's
// `save_situation` and returned.
std::int16_t check_save_situation();
