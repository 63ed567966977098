// The computer manager of each sample club, as its manager file holds it:
// lineups against right- and left-handed starters from the club's
// regulars, a rotation of its five starters with every reliever in a role
// of the bullpen, and the standard tendencies with their success tables.
#pragma once

#include "game/manager/manager.h"
#include "sample/league.h"

namespace sample {

// The club that bats a designated hitter in place of its pitcher.
inline constexpr int kDesignatedHitterClub = 5;

// The first club with a left-handed reliever other than its closer: he
// is its left-handed specialist.  -1 when no club has one.
int left_specialist_club(const SampleLeague& league);

// Fills a manager that holds the defaults with club `c`'s settings.
void set_sample_manager(GXManager& manager, const SampleLeague& league, int c);

}  // namespace sample
