// The score as the narration and the positioning menus judge it.
#pragma once

// The fielding side's runs against the batting side's total with this
// half's runs: true when they differ by at most `margin`.
bool is_score_within(int margin);
